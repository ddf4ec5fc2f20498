/*
 * Carries the actor at the head of the queue through the opening of its turn, one call per step. A
 * call that queues numbers returns early and leaves a mark in other_flg; later calls find the
 * mark, wait until the numbers have played, apply them and carry on from that stage. The stages
 * keep a fixed order: instant falls, recoveries, ailment damage, duration checks, lost turns. The
 * outcome leaves through btl_pha, which the helpers set to the action end, the aftermath or the
 * decision, and the decision runs within the same call.
 */
#include "battle/flow/turn_start.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "battle/flow/action_end.h"
#include "battle/flow/decision.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/effects.h"
#include "battle/rules/enemy_name.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/message_log.h"
#include "battle/rules/status_counters.h"
#include "battle/rules/status_rules.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/motion_queues.h"
#include "state/equipment.h"
#include "ui/widgets/chr_names.h"

namespace game {

namespace {

constexpr int32_t kEffDeath = 123;
constexpr int32_t kEffIdle = 274;

constexpr int32_t kJewelDeadEnd = 336;    // 25 % a turn to fall at once
constexpr int32_t kJewelHpRestore = 339;  // HP + max HP / 10 a turn
constexpr int32_t kJewelSpRestore = 340;  // SP + max SP / 10 a turn
constexpr int32_t kJewelSpDrain = 352;    // SP - SP / 2 a turn
constexpr int32_t kArmourShy = 252;       // 15 % a turn too embarrassed to move

constexpr int32_t kBackRow = 2;
constexpr int32_t kNumTime = 14;  // frames a turn-start number shows
constexpr int32_t kLostWait = 12;
constexpr int32_t kMsgTime = 30;
constexpr int32_t kDeathMsgTime = 28;

// Integer division makes the cap seamless: a max HP of 100,009 still gives 100,009 / 10 = 10,000,
// while 100,010 would be the first to give 10,001, so the flat amount takes over there.
constexpr int32_t kRegenCapFrom = 100'010;  // from this max HP regeneration gives a flat amount
constexpr int32_t kRegenCap = 10'000;

// Status counter slots read here.
constexpr int32_t kSlotRage = 0;
constexpr int32_t kSlotPoison = 1;
constexpr int32_t kSlotParalysis = 2;
constexpr int32_t kSlotIdle = 3;
constexpr int32_t kSlotSleep = 4;
constexpr int32_t kSlotFever = 5;
constexpr int32_t kSlotConfusion = 6;
constexpr int32_t kSlotFatigue = 7;
constexpr int32_t kSlotShrunk = 28;
constexpr int32_t kSlotRegeneration = 29;
constexpr int32_t kSlotFloat = 21;

// Which word a duration check clears its bits in.
enum Word : int32_t { kWordStat = 0, kWordFlg = 1, kWordFlg2 = 2, kWordFlg3 = 3 };

// `bits` may join several flags: one set bit is enough for the state to be checked, and the whole
// mask goes to the check. The mask is signed, so the entry for the top bit needs a cast from its
// unsigned literal.
struct TimedState {
  int32_t slot;
  int32_t bits;
  Word word;
};
// The timed states checked at every turn start, in order (the ailments that
// cost the turn, Rage and Idle come after them).
constexpr std::array<TimedState, 18> kTimedStates = {{
    {kSlotFloat, stat_float, kWordStat},
    {kStatSlotReflect, flg_reflect, kWordFlg},
    {15, flg_magic_shield, kWordFlg},
    {27, 0x20000, kWordFlg2},
    {24, 0x100900, kWordFlg2},
    {25, 0x10800, kWordFlg},
    {18, 0x14000, kWordFlg2},
    {20, 0x8080, kWordFlg2},
    {16, static_cast<int32_t>(0x80000000u), kWordFlg2},
    {22, 0x800000, kWordFlg},
    {23, 0x200000, kWordFlg},
    {9, stat_buff_str, kWordStat},
    {10, stat_buff_def, kWordStat},
    {11, stat_buff_agl, kWordStat},
    {12, stat_buff_mnd, kWordStat},
    {kSlotShrunk, 0x2000000, kWordFlg2},
    {30, flg2_half_charge, kWordFlg2},
    {26, 0x8, kWordFlg2},
}};

// The fatigue and confusion lines, party then enemies.  The party's
// English fatigue lines carry their own leading space.
struct Line {
  std::string_view ja, en;
};
constexpr std::array<Line, 3> kFatigueParty = {{
    {"ため息が押し寄せてくる", " is sighing..."},
    {"疲れで笑いが止まらない", " cannot stop laughing from fatigue..."},
    {"寝ているのか起きているのか分らない･･", " is asleep or awake or both...?"},
}};
constexpr std::array<Line, 3> kFatigueEnemy = {{
    {"やる気が出ない･･", "has lost the will to do anything..."},
    {"諦めたようだ･･", "has given up hope..."},
    {"逃げようとしている･･", "is trying to run away..."},
}};
constexpr std::array<Line, 6> kConfusedParty = {{
    {"ひゃあああああ！と奇声をあげた･･", "let out a high-pitched squeal..."},
    {"主食は水溜りだとささやいてくる･･", "is whispering their favorite drink is puddle water..."},
    {"純情な感情を抑えきれない･･", "cannot contain their emotions..."},
    {"太ももの筋肉をいじめている･･", "is teasing and poking their thighs..."},
    {"土に返りたい･･", "wants to return to the earth whence they came..."},
    {"つまづいて激しく１回転！", "took a tumble and fell hard on their face!"},
}};
constexpr std::array<Line, 6> kConfusedEnemy = {{
    {"おびえている", "is scared of something..."},
    {"ボーッとしている", "is staring off into the distance..."},
    {"クルクルと回りだした", "has started twirling in circles..."},
    {"微動だにしない", "is standing absolutely still..."},
    {"こちらに見とれている", "is staring this way as if infatuated with someone..."},
    {"足元の石で遊び始めた", "has begun dribbling a small stone along the ground..."},
}};

std::string_view pick(const gameSystem& gs, Line l) {
  return gs.japan ? l.ja : l.en;
}

// Party members hold the indices below btl_ply_max and enemies follow them. A negative index would
// pass as party, so btl_turn_start_step turns it away before any helper sees it.
bool is_party(const GameLib& app, int32_t a) {
  return a < app.btl_ply_max;
}

// Jewels count on the party only.
bool wears_jewel(const GameLib& app, int32_t a, int32_t item) {
  return is_party(app, a) && ace_soubi_chk(app, a, item) > 0;
}

// Returns a reference into the live word, so duration_checks tests each state against what the
// previous check left there. A value outside the enum falls back to the status word.
int32_t& word_of(GameLib& app, int32_t a, Word w) {
  switch (w) {
    case kWordFlg:
      return app.btl_chr_flg[at(a)];
    case kWordFlg2:
      return app.btl_chr_flg2[at(a)];
    case kWordFlg3:
      return app.btl_chr_flg3[at(a)];
    case kWordStat:
    default:
      return app.btl_chr_stat[at(a)];
  }
}

// One duration check of counter `slot` at the turn start, the bits in word `word`.
int32_t turn_duration_check(gameSystem& gs, GameLib& app, int32_t idx, int32_t slot, int32_t bits,
                            Word word) {
  // Callers read 0 as "the state lasts on" and 1 as "its counter has run out". A 0 alone does not
  // prove that the actor carries the state, which is why ailment_damage tests the bit again
  // afterwards.
  return stat_counter_reset(gs, app, idx, slot, bits, word);
}

bool effect_alive(const gameSystem& gs, const GameLib& app) {
  // A negative index means no effect is watched, and a slot holding -1 is free. An index past the
  // table counts as finished too, so a wait for the effect cannot hang on it.
  const int32_t s = app.battle_efe_idx;
  if (s < 0 || at(s) >= gs.shared_data->efe_buff_data_efe_no.size()) return false;
  return gs.shared_data->efe_buff_data_efe_no[at(s)] != -1;
}

// The numbers queued on an earlier pass are still on their way.
bool numbers_showing(const gameSystem& gs, const GameLib& app) {
  return effect_alive(gs, app) || app.draw_dam_num_chk;
}

// Once the numbers a pass queued (marked `shown` in other_flg) have played,
// they are applied; an actor they felled (the knock-out marks the fall in
// other_flg) has its turn over.  True when the turn goes on.
bool shown_numbers_applied(gameSystem& gs, GameLib& app, int32_t a, int32_t shown) {
  // Returning false while the numbers play leaves both the mark and btl_pha as they are, so the
  // next step arrives here again.
  if (numbers_showing(gs, app)) return false;
  app.other_flg = static_cast<int16_t>(app.other_flg & ~shown);
  btl_act_end(gs, app, 1);
  if (app.btl_chr_hp[at(a)] < 1) {
    app.btl_pha = bpha::kAftermath;
    app.other_flg = static_cast<int16_t>(app.other_flg | other::kActorFell);
    return false;
  }
  // The phase is written after btl_act_end on both paths, so the value set here is the one that
  // stands. With true the caller goes on to the next stage in the same call, which matters because
  // the mark is already gone.
  app.btl_pha = bpha::kTurnStart;
  return true;
}

void effect_on_actor(gameSystem& gs, GameLib& app, int32_t no, int32_t a) {
  int32_t pos[3];
  efe_pos_set(gs, app, a, 0, pos);
  // battle_efe_idx holds one index, the one effect_alive watches. A second request moves the watch
  // to the newer effect.
  app.battle_efe_idx = static_cast<int16_t>(effect_request(gs, app, no, pos[0], pos[1], pos[2], a + 1, 0,
                                                           btl_efe_size_get(gs, app, a), 0, 0, 0, 0, 0, 0));
}

void queue(gameSystem& gs, GameLib& app, int32_t a, int32_t value, int32_t kind, int32_t delay) {
  dam_draw_req(gs, app, a, value, kind, kNumTime, delay);
}

// The actor's name in the battle's lines.
std::string actor_name(gameSystem& gs, GameLib& app, int32_t a) {
  if (is_party(app, a)) {
    const int32_t chr = btl_ply_chr_no(app, a);
    // A negative character number gives an empty name instead of a lookup.
    return chr >= 0 ? get_chr_name(gs, app, chr) : std::string{};
  }
  return emy_name_get(gs, app, a);
}

// Step 3: the instant knock-out of formation 12 and jewel 336, and the end
// of a death countdown.  True when the actor falls (the action end knocks
// it out).
bool falls_at_once(gameSystem& gs, GameLib& app, int32_t a) {
  const bool absolute = btl_jinkei_no_get(app) == jinkei_absolute && is_party(app, a);
  std::string_view line;
  // One roll serves both causes and the formation takes precedence: a jewel wearer in it falls on
  // 0 to 32, not 0 to 24, and gets the formation's line. Without either cause no random number is
  // drawn.
  if ((absolute || wears_jewel(app, a, kJewelDeadEnd)) && srnd(app) % 100 < (absolute ? 33 : 25)) {
    line =
        absolute
            ? (gs.japan ? "陣形：絶対にパート１の効果発動･･･" : "Formation: Absolute's effects unleashed...")
            : (gs.japan ? "デッドエンドジュエルの効果発動･･･" : "Dead End Jewel's effects unleashed...");
  } else if (!app.death_set_flg && (app.btl_chr_flg[at(a)] & flg_death_count) != 0 &&
             turn_duration_check(gs, app, a, kStatSlotDeathCount, flg_death_count, kWordFlg) == 1) {
    // The countdown is checked only if the roll above did not already fell the actor, and
    // death_set_flg is tested first so that a fall already set does not check the counter again.
    line = gs.japan ? "戦闘不能カウントが0になった･･･" : "Countdown has reached 0...";
  } else {
    return false;
  }
  effect_on_actor(gs, app, kEffDeath, a);
  app.death_set_flg = true;
  app.btl_pha = bpha::kActEnd;
  btl_msg_log_set2(gs, app, line, kDeathMsgTime);
  return true;
}

// Step 4: regeneration and the other recoveries.  False when the step ends
// here (numbers queued or still showing, or the actor fell).
bool recoveries(gameSystem& gs, GameLib& app, int32_t a) {
  const size_t c = at(a);
  const bool party = is_party(app, a);
  const bool regen = (app.btl_chr_flg2[c] & flg2_regeneration) != 0;
  const bool restore = !party && btl_leader_kouka_get(app) == leader_auto_restore;
  const bool blood = party && btl_jinkei_no_get(app) == jinkei_blood_pool && app.btl_chr_pos[c] == kBackRow;
  const bool hp_jewel = wears_jewel(app, a, kJewelHpRestore);
  const bool sp_jewel = wears_jewel(app, a, kJewelSpRestore);
  // The ailment mark means the recoveries are already behind this turn. Without that test they
  // would be queued again on each pass that waits for the ailment numbers.
  if (!(regen || restore || blood || hp_jewel || sp_jewel) || (app.other_flg & other::kAilmentShown) != 0)
    return true;

  // (The blood pool's HP price can fell the actor.)
  if ((app.other_flg & other::kRecoveryShown) != 0)
    return shown_numbers_applied(gs, app, a, other::kRecoveryShown);
  // An actor that has already chosen its action gets no new recoveries; numbers queued before are
  // still handled above.
  if ((app.btl_chr_flg[c] & flg_chosen) != 0) return true;

  const int32_t hp_max = app.btl_chr_hp_max[c];
  const int32_t sp_max = app.btl_chr_sp_max[c];
  // Every recovery goes through here, so the mark is set exactly when a number is queued. The next
  // pass relies on it to wait instead of queuing again.
  const auto add = [&](int32_t value, int32_t kind, int32_t delay) {
    app.other_flg = static_cast<int16_t>(app.other_flg | other::kRecoveryShown);
    app.btl_damage_point = dam_draw_req(gs, app, a, value, kind, kNumTime, delay);
  };
  // `d` spaces the numbers 10 frames apart. Regeneration, blood pool and both jewels together show
  // at 6, 16 (SP gain), 26 (HP price), 36 and 46; without regeneration the same row starts at 6
  // with the blood pool.
  int32_t d = 0;
  if (regen && turn_duration_check(gs, app, a, kSlotRegeneration, flg2_regeneration, kWordFlg2) == 0) {
    add(hp_max >= kRegenCapFrom ? kRegenCap : hp_max / 10, dam_kind::kPlain, 6);
    d = 10;
  }
  if (blood) {
    add(sp_max / 5, dam_kind::kMp, d + 6);
    add(-(hp_max / 20), dam_kind::kPlain, d + 16);
    d += 20;
  }
  if (hp_jewel) {
    add(hp_max / 10, dam_kind::kPlain, d + 6);
    d += 10;
  }
  if (sp_jewel) {
    add(sp_max / 10, dam_kind::kMp, d + 6);
    d += 10;
  }
  // Auto restore works for enemies only, while the blood pool and the jewels are for the party, so
  // it can follow only regeneration: at frame 16 then, at 6 alone.
  if (restore) {
    add(hp_max / 10, dam_kind::kPlain, d + 6);
    return false;
  }
  // `d` is still 0 when regeneration was the sole cause and has just run out. Nothing was queued,
  // so the turn goes on without a wait.
  return d == 0;
}

// Step 5: poison, fever and the draining jewel.  False when the step ends
// here.
bool ailment_damage(gameSystem& gs, GameLib& app, int32_t a) {
  const size_t c = at(a);
  const auto has = [&](int32_t bit) { return (app.btl_chr_stat[c] & bit) != 0; };
  const bool drain = wears_jewel(app, a, kJewelSpDrain);
  if (!(has(stat_poison) || has(stat_fever) || drain)) return true;

  // (Ailment damage leaves at least 1 HP: a fall here comes from another
  // number of the pass.)
  if ((app.other_flg & other::kAilmentShown) != 0)
    return shown_numbers_applied(gs, app, a, other::kAilmentShown);
  if ((app.btl_chr_flg[c] & flg_chosen) != 0) return true;

  const auto mark = [&] { app.other_flg = static_cast<int16_t>(app.other_flg | other::kAilmentShown); };
  bool hurt = false;
  int32_t d = 0;
  // The check is made without testing for poison first, since fever or the jewel may be what led
  // here; the bit test inside keeps an unpoisoned actor from losing HP.
  if (turn_duration_check(gs, app, a, kSlotPoison, stat_poison, kWordStat) == 0) {
    mark();
    if (has(stat_poison)) {
      // The loss is 3 to 5 % of max HP, at least 1 and at most 200. With 2,000 max HP and a roll
      // giving 4, v = 8,000 and the loss is 80; with 5,000 and a 5, v = 25,000 and the loss is
      // held at 200. The product is 64 bits wide so that a large max HP cannot overflow it.
      const int64_t v = static_cast<int64_t>(srnd(app) % 3 + 3) * app.btl_chr_hp_max[c];
      const int32_t loss = v > 20'099 ? 200 : v <= 99 ? 1 : static_cast<int32_t>(v / 100);
      queue(gs, app, a, -loss, dam_kind::kNoFall, 8);
      d = 5;
      hurt = true;
    }
  }
  if (turn_duration_check(gs, app, a, kSlotFever, stat_fever, kWordStat) == 0) {
    mark();
    if (has(stat_fever)) {
      // Fever takes a quarter of btl_chr_hp_write and btl_chr_sp_write, not of the maximum,
      // rounded down but at least 1: 90 HP loses 22, 3 HP loses 1.
      queue(gs, app, a, -std::max(app.btl_chr_hp_write[c] / 4, 1), dam_kind::kNoFall, d + 8);
      queue(gs, app, a, -std::max(app.btl_chr_sp_write[c] / 4, 1), dam_kind::kMndDown, d + 13);
      d += 10;
      hurt = true;
    }
  }
  if (drain) {
    // With poison and fever before it, `d` is 15 here, so the row shows at 8 (poison), 13 and 18
    // (fever) and 23 (jewel). The jewel always queues a number, hence the plain false.
    queue(gs, app, a, -std::max(app.btl_chr_sp_write[c] / 2, 1), dam_kind::kMndDown, d + 8);
    mark();
    return false;
  }
  // When the ailments ran out on this check nothing was queued, and the turn goes on in the same
  // call.
  return !hurt;
}

// Step 7: one duration check of every timed state the actor carries.
void duration_checks(gameSystem& gs, GameLib& app, int32_t a) {
  for (const TimedState& t : kTimedStates) {
    if ((word_of(app, a, t.word) & t.bits) == 0) continue;
    // Only a state that has run out gets past this line, and two of them have something more to
    // undo.
    if (turn_duration_check(gs, app, a, t.slot, t.bits, t.word) == 0) continue;
    // Float has a second flag in another word, which the check on the status word does not cover.
    if (t.slot == kSlotFloat) app.btl_chr_flg2[at(a)] &= ~flg2_float;
    // The model goes back to the first of its kept scale values, passed in hundredths: 1.0 becomes
    // 100.
    if (t.slot == kSlotShrunk)
      btl_chr_scale_req_set(app, a, static_cast<int32_t>(app.btl_chr_scale_kp[at(a)][0] * 100.0f), 30, 10);
  }
}

// `clear` drops rival reasons and `why` is added after it, so when several statuses strike in one
// turn the later one replaces the earlier. The short wait put in moji_time is then overwritten by
// lost_turn_line, whose message sets it to 30 + 5 = 35; btlaniTime stays at 12.
void lose_turn(GameLib& app, int32_t why, int32_t clear) {
  app.btl_pha = bpha::kAftermath;
  app.mahi_sleep_flg = true;
  app.btlaniTime = kLostWait;
  app.moji_time = kLostWait;
  app.btl_moji_flg = (app.btl_moji_flg & ~clear) | why;
}

// Step 8.1-8.5: the statuses that cost the turn, and Rage turning to Idle.
// True when one cost it.
bool status_costs_turn(gameSystem& gs, GameLib& app, int32_t a) {
  const auto has = [&](int32_t bit) { return (app.btl_chr_stat[at(a)] & bit) != 0; };
  bool lost = false;
  // The order of the conditions matters: the roll comes only after the check says that confusion
  // lasts, so confusion that ends now cannot cost this turn. It costs 20 turns in 100, on 0 to 19;
  // fatigue below follows the same pattern with 25.
  if (has(stat_confusion) &&
      turn_duration_check(gs, app, a, kSlotConfusion, stat_confusion, kWordStat) == 0 &&
      srnd(app) % 100 <= 19) {
    lose_turn(app, moji::kConfused, moji::kLostTurn | moji::kFatigued | moji::kOther);
    lost = true;
  }
  if (has(stat_fatigue) && turn_duration_check(gs, app, a, kSlotFatigue, stat_fatigue, kWordStat) == 0 &&
      srnd(app) % 100 <= 24) {
    lose_turn(app, moji::kFatigued, moji::kLostTurn | moji::kConfused | moji::kOther);
    lost = true;
  }
  // An idle actor has its Idle counter checked and its Rage counter left alone. Rage that runs out
  // brings on Idle but does not itself cost the turn.
  if (has(stat_idle)) {
    turn_duration_check(gs, app, a, kSlotIdle, stat_idle, kWordStat);
  } else if (has(stat_rage) && turn_duration_check(gs, app, a, kSlotRage, stat_rage, kWordStat) == 1) {
    kyoutuu_stat_set(gs, app, a, 8, 0, 200, 0, 0);
    effect_on_actor(gs, app, kEffIdle, a);
  }
  // Sleep and paralysis cost the turn without a roll for as long as they last. They are checked
  // even if an earlier status has already cost it, so that their counters are not skipped.
  if (has(stat_sleep) && turn_duration_check(gs, app, a, kSlotSleep, stat_sleep, kWordStat) == 0) {
    lose_turn(app, moji::kAsleep, moji::kLostTurn | moji::kConfused | moji::kOther);
    lost = true;
  }
  if (has(stat_paralysis) &&
      turn_duration_check(gs, app, a, kSlotParalysis, stat_paralysis, kWordStat) == 0) {
    lose_turn(app, moji::kLostTurn, moji::kFatigued | moji::kConfused | moji::kOther);
    lost = true;
  }
  return lost;
}

// Leaves btl_moji_flg alone, because the callers post their own line or none. A wait of 0 also
// leaves both timers as they were; any other must fit the signed byte of btlaniTime, so at most
// 127.
void lose_turn_quietly(GameLib& app, int32_t wait) {
  app.btl_pha = bpha::kAftermath;
  app.mahi_sleep_flg = true;
  if (wait == 0) return;
  app.btlaniTime = static_cast<int8_t>(wait);
  app.moji_time = wait;
}

// Step 8.6: a model still turned away, embarrassment, the lingering
// monsters and a leader nobody respects.  True when the turn is lost.
bool other_costs_turn(gameSystem& gs, GameLib& app, int32_t a) {
  const size_t c = at(a);
  // The causes are tried in order and the first that applies ends the search, so later ones
  // neither roll nor write a line. A model still turned away costs the turn without a message.
  if (app.btl_chr_vector[c] != 0) {
    btl_chr_turn_back(gs, app, a);
    lose_turn_quietly(app, 0);
    return true;
  }
  if (chr_amr_chk(app, a, kArmourShy) && srnd(app) % 100 < 15) {
    btl_msg_log_set(
        gs, app,
        gs.japan ? "恥ずかしさがこみ上げてきて動けない･･･" : " is too filled with embarrassment to move...",
        "", kMsgTime);
    // Must follow the message: btl_msg_log_set puts 35 in moji_time, and this brings it down to
    // 30.
    lose_turn_quietly(app, kMsgTime);
    return true;
  }
  // The causes below need an enemy slot, so an actor without one is done here.
  const int32_t slot = btl_chr_emy_slot(app, a);
  if (slot < 0) return false;
  const int32_t mon = app.btl_emy_no[at(slot)];
  if (app.btl_chr_agl[c] == 0 && mon >= 150 && mon <= 167) {
    btl_msg_log_set(gs, app, emy_name_get(gs, app, a),
                    gs.japan ? "は静かに佇んでいる･･" : " is lingering around quietly...", kMsgTime);
    lose_turn_quietly(app, kMsgTime);
    return true;
  }
  // Half of the turns are lost, on 0 to 49. The leader itself is exempt, and so is an enemy with
  // no agility.
  if (app.btl_chr_agl[c] != 0 && btl_leader_kouka_get(app) == leader_hooky &&
      (app.btl_chr_flg2[c] & flg2_leader) == 0 && srnd(app) % 100 <= 49) {
    btl_msg_log_set(
        gs, app,
        gs.japan ? "隊長を尊敬できずなまけている。" : " cannot respect the leader and is doing nothing.", "",
        kMsgTime);
    lose_turn_quietly(app, kMsgTime);
    return true;
  }
  return false;
}

// Step 9: a new side at the turn breaks the running combo count.
void turn_bookkeeping(GameLib& app, int32_t a) {
  // Compares sides, not actors. With a party of 5, going from 2 to 3 keeps the combo and going
  // from 3 to 6 ends it. act_chr_idx has to be read here before it is overwritten below.
  if ((a >= app.btl_ply_max) != (app.act_chr_idx >= app.btl_ply_max)) {
    app.skl_combo_num = 0;
    app.skl_combo_draw_num_sub = 0;
  }
  app.act_chr_idx = static_cast<int16_t>(a);
}

// Step 10: the line that tells why the turn is lost.
void lost_turn_line(gameSystem& gs, GameLib& app, int32_t a) {
  const bool party = is_party(app, a);
  const std::string name = actor_name(gs, app, a);
  const int32_t why = app.btl_moji_flg;
  // The test order settles what the masks in lose_turn leave over: sleep does not clear kFatigued
  // and paralysis does not clear kAsleep, so paralysis is asked first, then sleep, then the other
  // two.
  if (why & moji::kLostTurn) {
    btl_msg_log_set(gs, app, name, gs.japan ? "は麻痺して動けない！" : " is paralyzed and cannot move!",
                    kMsgTime);
  } else if (why & moji::kAsleep) {
    btl_msg_log_set(gs, app, name, gs.japan ? "は眠っている･･" : " is asleep...", kMsgTime);
  } else if (why & (moji::kFatigued | moji::kConfused)) {
    Line line;
    if (why & moji::kFatigued) {
      const auto& lines = party ? kFatigueParty : kFatigueEnemy;
      // The remainders 3 here and 6 below have to match the sizes of the line tables.
      line = lines[at(srnd(app) % 3)];
    } else {
      const auto& lines = party ? kConfusedParty : kConfusedEnemy;
      line = lines[at(srnd(app) % 6)];
    }
    // The English lines need one space after the name, and the party's fatigue lines already bring
    // it; adding another would double it.
    const bool own_space = party && (why & moji::kFatigued) != 0;
    const std::string who = gs.japan ? name + "は" : own_space ? name : name + " ";
    btl_msg_log_set(gs, app, who, pick(gs, line), kMsgTime);
  }
}

// Step 11: the actor chooses, in this same step.
void to_decision(gameSystem& gs, GameLib& app) {
  app.stat_icon_draw_time.fill(0);
  app.btlaniTime = 30;
  app.moji_time = 30;
  // Set before the call, so that a phase chosen by btl_decide_step is not overwritten.
  app.btl_pha = bpha::kDecide;
  btl_decide_step(gs, app);
}

}  // namespace

void btl_turn_start_step(gameSystem& gs, GameLib& app) {
  app.btl_com_dat = btl_act::kDeciding;
  const int32_t a = btl_actor(app);
  // With nobody at the head of the queue there is no index to read states from, so the decision
  // step takes over at once.
  if (a < 0) {
    to_decision(gs, app);
    return;
  }
  const size_t c = at(a);
  // A lambda rather than a stored value, because the statuses may change between its uses.
  const auto still = [&] { return (app.btl_chr_stat[c] & (stat_sleep | stat_paralysis)) != 0; };

  // An excluded actor skips the falls, recoveries and ailments unless it is asleep or paralysed.
  if ((app.btl_chr_flg[c] & flg_excluded) == 0 || still()) {
    // The marks keep a resumed turn from rolling for the fall, or checking the countdown, a second
    // time.
    if ((app.btl_chr_flg[c] & flg_chosen) == 0 &&
        (app.other_flg & (other::kRecoveryShown | other::kAilmentShown)) == 0 && falls_at_once(gs, app, a))
      return;
    if (!recoveries(gs, app, a)) return;
    if (!ailment_damage(gs, app, a)) return;
  }

  const bool chosen = (app.btl_chr_flg[c] & flg_chosen) != 0;
  const bool excluded = (app.btl_chr_flg[c] & flg_excluded) != 0;
  // Duration checks are for an actor that is neither chosen nor excluded, or for a chosen one that
  // sleep or paralysis holds. A chosen actor free to move, or an excluded one yet to choose, goes
  // straight to the decision.
  if (!((!chosen && !excluded) || (chosen && still()))) {
    turn_bookkeeping(app, a);
    to_decision(gs, app);
    return;
  }

  duration_checks(gs, app, a);
  const bool status_lost = status_costs_turn(gs, app, a);
  const bool other_lost = !status_lost && other_costs_turn(gs, app, a);
  // A turn lost to a status leaves act_chr_idx and the combo count untouched; one lost for another
  // reason still counts as a change of actor.
  if (!status_lost) turn_bookkeeping(app, a);
  app.ply_stat_draw_flg = 1;
  if (status_lost) lost_turn_line(gs, app, a);
  if (status_lost || other_lost) {
    // A lost turn keeps only the flags inside this mask; the rest of btl_chr_flg is dropped.
    app.btl_chr_flg[c] &= flg_kept_lost_turn;
    return;
  }
  to_decision(gs, app);
}

}  // namespace game
