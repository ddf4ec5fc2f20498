/*
 * Adds the blows that follow from a normal attack: friends joining a combo, the struck side's
 * counter and the attacker's follow-up. renkei_set decides who joins and stores each joiner's
 * target, hit and critical in the renkei tables; renkei_dam_set reads those later, so it needs the
 * earlier call for the same target. btl_tuigeki_chk tries a counter first and a follow-up only if
 * there is none. The two share other_flg, whose counter and follow-up bits stop them from
 * repeating, and keep_Target, where the counter leaves the old target for the follow-up.
 */
#include "battle/scene/combos.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/battle_sound.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/enemy_name.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/gauges.h"
#include "battle/rules/hit_rules.h"
#include "battle/rules/message_log.h"
#include "battle/rules/targets.h"
#include "battle/scene/attack_moves.h"
#include "battle/scene/attack_setup.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/motion_queues.h"
#include "data/tables/monster_tables.h"
#include "state/equipment.h"
#include "state/system_record.h"
#include "ui/widgets/chr_names.h"

namespace game {

namespace {

// Who cannot join a combo or strike back.
constexpr int32_t kStill = stat_idle | stat_paralysis | stat_sleep;
constexpr int32_t kNoJoinStat = kStill | stat_confusion;
constexpr int32_t kNoJoinFlg = flg_box_settled | flg_out_of_fight;
// The joined bit is among the refusals, so a member who has joined cannot join again until
// follow_up clears the bit.
constexpr int32_t kNoJoinFlg2 = flg2_combo_joined | flg2_single_command;
constexpr int32_t kCountersAlways = flg_counter_every_hit | flg_counter_every_hit2;

// With remainders 0 to 99 the values 0 to 49 pass, which is 50 in 100.
constexpr int32_t kJoinChance = 49;   // srnd % 100 at most this: the friend joins
constexpr int8_t kJoinRunTime = 5;    // frames of a joiner's run-in
constexpr int32_t kJoinStepWait = 6;  // each joiner sets off this much after the one before
constexpr float kMoveFov = 20;

constexpr int32_t kStrikeWait = 8, kStrikeWaitPlain = 6;  // the first joiner's strike
constexpr int32_t kStrikeStep = 6, kStrikeStepPlain = 3;  // between strikes
// The sound is requested this far before the strike: at 2 for a first strike at 8, and at 0 for a
// plain one at 6. A plain start below 6 would make the request negative.
constexpr int32_t kStrikeSoundLead = 6;
constexpr int32_t kSplitStriker = 2;  // this character strikes in two halves
constexpr int32_t kHopper = 1;        // this character strikes from its place
constexpr int8_t kLastDrawPosition = 6;

constexpr int32_t kComboMax = 999;
constexpr int32_t kHitmanCount = 3;

constexpr int8_t kCounterFrames = 15, kCounterAutoFrames = 9;
constexpr int8_t kCounterEnemyWait = 4, kCounterEnemyAutoWait = 2;
constexpr int32_t kCounterWordTime = 20;
constexpr int32_t kCounterMessageWait = 6;
constexpr int32_t kCounterGauge = 10;

// Enemies count as having none, so the jewel rules for joining, hit count and follow-up apply to
// the party alone.
int32_t jewels(const GameLib& app, int32_t idx, int32_t item) {
  return btl_chr_is_ply(app, idx) ? ace_soubi_chk(app, idx, item) : 0;
}

// Battle effects on: the setting, no auto battle and no switch to it under way.
bool effects_shown(const GameLib& app) {
  return app.sys_save[sys_byte::kBattleEffects] == 1 && !app.btl_auto_flg && !app.btl_auto_flg_chg_chk_flg;
}

void clear_other(GameLib& app, int16_t bits) {
  app.other_flg = static_cast<int16_t>(app.other_flg & ~bits);
}

void advance_draw_position(GameLib& app) {
  app.dam_draw_position =
      app.dam_draw_position >= kLastDrawPosition ? int8_t{0} : static_cast<int8_t>(app.dam_draw_position + 1);
}

int32_t lane(int32_t area) {
  // The remainder of a negative number is negative in C++, so 3 is added and the remainder taken
  // again: area -1 gives lane 2, area 4 gives lane 1.
  return ((area % 3) + 3) % 3;
}

bool stands(const GameLib& app, int32_t t) {
  return app.btl_chr_hp[at(t)] >= 1 && (app.btl_chr_flg[at(t)] & flg_box_settled) == 0;
}

// ------------------------------------------------------------ combo join

bool may_join(const GameLib& app, int32_t idx, int32_t act, int32_t tag) {
  const auto c = at(idx);
  return idx != act && idx != tag && app.btl_chr_hp[c] >= 1 && (app.btl_chr_stat[c] & kNoJoinStat) == 0 &&
         jewels(app, idx, jwl_follow) > 0 && (app.btl_chr_flg2[c] & kNoJoinFlg2) == 0 &&
         app.btl_chr_vector[c] == 0 && (app.btl_chr_flg[c] & kNoJoinFlg) == 0;
}

// A joiner whose roll hit runs up to the enemy, stopping short of its box.
void run_in(gameSystem& gs, GameLib& app, int32_t idx, int32_t tag, int32_t wait) {
  const Vec3 e = btl_chr_model_pos(gs, app, tag);
  const Vec3 own = btl_chr_model_pos(gs, app, idx);
  const int32_t w = btl_mon_tap_box(app.btl_chr_img_no[at(tag)]).w;
  // The stop lies half a box plus 1 short of the enemy in x, at 100 box units to one scene unit: a
  // box 300 wide gives 2.5. Keeping its own z holds the joiner in its own depth.
  const Vec3 goal{e.x - (static_cast<float>(w) / 200 + 1), e.y, own.z};
  // The run's length is read from atk_btl_wait, which renkei_set has set to kJoinRunTime for the
  // time being.
  btl_chr_trans_req_set_sub(app, idx, goal, kMoveFov, app.atk_btl_wait, wait, 0);
}

// ---------------------------------------------------------- combo strikes

// The joiner's hop towards the fight and back, its shadow dipping with it.
void hop(gameSystem& gs, GameLib& app, int32_t u, int32_t w) {
  // `w` is the wait after this joiner's last strike has been added. For one strike at 8 it is 14,
  // so the move to the midpoint starts at 6 and the way home at 11, each lasting 5. The shadow's
  // two moves start at 8 and 13, and its -0.5 answers the 0.5 by which the midpoint is raised.
  const auto& row = app.btl_chr_pos_dat[at(u)];
  const Vec3 home{row[0], row[1], row[2]};
  const Vec3 cur = btl_chr_model_pos(gs, app, u);
  const Vec3 mid{(cur.x + home.x) / 2, (cur.y + home.y) / 2 + 0.5f, (cur.z + home.z) / 2};
  btl_chr_trans_req_set_sub(app, u, mid, kMoveFov, 5, w - 8, 0);
  btl_chr_trans_req_set_sub(app, u, home, kMoveFov, 5, w - 3, 0);
  btl_chr_trans_req_set_sub(app, u, {0, -0.5f, 0}, kMoveFov, 5, w - 6, 1);
  btl_chr_trans_req_set_sub(app, u, {0, 0, 0}, kMoveFov, 5, w - 1, 1);
}

// ----------------------------------------------------------- counterattack

bool counters(const GameLib& app, int32_t idx, int32_t act) {
  const auto c = at(idx);
  const int32_t flg = app.btl_chr_flg[c];
  const int32_t stat = app.btl_chr_stat[c];
  const bool magic = app.btl_com_dat == btl_act::kMagic || app.btl_com_dat == btl_act::kBattleSkill;
  // One reason to answer is enough, but the checks after it can each refuse. The counter bit in
  // other_flg is one of them, so a counter is not itself countered.
  const bool answers = (flg & kCountersAlways) != 0 || (stat & stat_rage) != 0 ||
                       (magic && (flg & flg_counter_magic) != 0) ||
                       (btl_jinkei_no_get(app) == jinkei_violence_gear && btl_chr_is_ply(app, idx));
  return act != -1 && app.btl_chr_hp[c] >= 1 && answers && (flg & flg_never_counter) == 0 &&
         (app.other_flg & other::kCounter) == 0 && (stat & kStill) == 0;
}

bool sweeping_weapon(const GameLib& app, int32_t idx) {
  return chr_wep_chk(app, idx, wep_dream_whip) || chr_wep_chk(app, idx, wep_call_me_queen) ||
         chr_wep_chk(app, idx, wep_spiral_tail) || chr_wep_chk(app, idx, wep_gaias_breath);
}

// Whether enemy `j` is in the counter's sweep of weapon-wielder `idx`
// against actor `a`.
bool in_sweep(const GameLib& app, int32_t idx, int32_t a, int32_t j) {
  if (zen_tag_chk(app, j) == 0) return false;
  const int32_t aa = app.btl_chr_area[at(a)];
  if (chr_wep_chk(app, idx, wep_dream_whip)) return lane(app.btl_chr_area[at(j)]) == lane(aa);
  if (chr_wep_chk(app, idx, wep_call_me_queen)) return true;
  // Finds the first area of the actor's row of three. An actor in area 4 has lane 1, so base is 3
  // and areas 3 to 5 are searched for the enemy.
  const int32_t base = aa - lane(aa);
  for (int32_t k = base; k < base + 3; ++k)
    if (area_emy_idx_get_sub(app, k, 1) == j) return true;
  return false;
}

// The counter's hit rolls; true when a blow will land.
bool counter_rolls(gameSystem& gs, GameLib& app, int32_t idx, int32_t a) {
  if (!btl_chr_is_ply(app, idx) || !sweeping_weapon(app, idx)) {
    // atk_hit_chk leaves its answer in the shared attack_hit_flg, so it is copied to the target's
    // own entry before another roll can overwrite it.
    atk_hit_chk(gs, app, idx, a, 1);
    app.nor_atk_hit_flg[at(a)] = app.attack_hit_flg;
    return app.attack_hit_flg;
  }
  bool hit = false;
  for (int32_t j = btl_ply_count(app); j < btl_chr_count(app); ++j) {
    if (!in_sweep(app, idx, a, j)) continue;
    app.nor_atk_hit_flg[at(j)] = false;
    atk_hit_chk(gs, app, idx, j, 1);
    app.nor_atk_hit_flg[at(j)] = app.attack_hit_flg;
    hit = hit || app.attack_hit_flg;
  }
  return hit;
}

void counter_word(gameSystem& gs, GameLib& app, const std::string& name) {
  if (gs.japan)
    btl_msg_log_set(gs, app, name + "の", "カウンター！", kCounterWordTime);
  else
    btl_msg_log_set(gs, app, name + " ", "countered!", kCounterWordTime);
}

// Turns the battle's current action into a plain attack by `idx` on `a`. The hit is rolled here,
// before the frames of the blow are counted, and the shown effect depends on that roll.
void counterattack(gameSystem& gs, GameLib& app, int32_t idx, int32_t a) {
  const bool shown = effects_shown(app);
  for (int32_t c = 0; c < btl_chr_count(app); ++c) {
    const auto u = at(c);
    if ((app.btl_chr_flg[u] & flg_stepped_forward) == 0 || !shown) continue;
    if (app.btl_chr_move_x[u] == 0 && app.btl_chr_move_y[u] == 0) continue;
    app.btl_chr_move_x[u] = app.btl_chr_move_y[u] = 0;
    app.btl_chr_flg[u] &= ~flg_stepped_forward;
  }
  app.moji_time = kCounterMessageWait;
  // The counter starts its own hit count, so the hits of the attack it answers are not carried on.
  app.skl_combo_num = app.skl_combo_draw_num = app.skl_combo_draw_num_sub = 0;
  app.btl_pha = bpha::kAction;
  app.btl_com_dat = btl_act::kAttack;
  app.other_flg = static_cast<int16_t>(app.other_flg | other::kCounter);
  // Saved for follow_up, which prefers this target over the one passed to it.
  app.keep_Target = app.Attack_Target;
  app.btl_act_chr_idx = app.Attack_Target;

  const bool hit = counter_rolls(gs, app, idx, a);
  app.atk_btl_wait = 0;
  app.btlaniTime = app.btl_auto_flg ? kCounterAutoFrames : kCounterFrames;
  app.startbtlaniTime = kCounterFrames;

  const auto u = at(idx);
  if (btl_chr_is_ply(app, idx)) {
    app.btl_chr_flg[u] |= flg_stepped_forward;
    app.btl_effect = btl_anim::kPartyAttack;
    if (hit && shown) {
      if (sweeping_weapon(app, idx)) {
        // Each enemy marked as hit gets its own effect, but battle_efe_idx holds one number, so
        // the last effect set is the one it names.
        for (int32_t j = btl_ply_count(app); j < btl_chr_count(app); ++j)
          if (app.nor_atk_hit_flg[at(j)])
            app.battle_efe_idx = static_cast<int16_t>(btl_nor_atk_efe_set(gs, app, idx, j + 1));
      } else {
        app.battle_efe_idx = static_cast<int16_t>(btl_nor_atk_efe_set(gs, app, idx, a + 1));
      }
    }
    app.btl_keep_sp = app.btl_chr_sp_write[u];
    const int32_t chr = btl_ply_chr_no(app, idx);
    // A slot without a character gives a negative number; the message then has an empty name and
    // no gauge is filled.
    counter_word(gs, app, chr >= 0 ? get_chr_name(gs, app, chr) : std::string());
    if (chr >= 0) bskill_gauge_add(gs, app, chr, kCounterGauge);
  } else {
    app.btl_effect = btl_anim::kEnemyAttack;
    app.btl_chr_flg[at(a)] &= ~flg_stepped_forward;
    app.btlemyTime = app.btl_auto_flg ? kCounterEnemyAutoWait : kCounterEnemyWait;
    if (hit && !app.btl_auto_flg && !app.btl_auto_flg_chg_chk_flg)
      app.battle_efe_idx = static_cast<int16_t>(btl_nor_atk_efe_set(gs, app, idx, a + 1));
    counter_word(gs, app, emy_name_get(gs, app, idx));
  }
  app.btl_counter_use_idx = static_cast<int16_t>(idx);
}

// ----------------------------------------------------------- follow-up

void follow_up(gameSystem& gs, GameLib& app, int32_t idx, int32_t a) {
  for (size_t c = 0; c < kBtlChrSlots; ++c) {
    if ((app.btl_chr_flg[c] & flg_stepped_forward) != 0) {
      // The keep bit spares the offset once only, as the next line clears it.
      if ((app.btl_chr_flg2[c] & flg2_keep_offset) == 0) app.btl_chr_move_x[c] = app.btl_chr_move_y[c] = 0;
      app.btl_chr_flg2[c] &= ~flg2_keep_offset;
    }
    app.dam_keep_tbl[c] = 0;
    app.over_kill_num[c] = 0;
    app.renkei_atk_chr_idx[c] = 0;
    // may_join refuses anyone with this bit, so clearing it lets the same friends join the
    // follow-up too.
    app.btl_chr_flg2[c] &= ~flg2_combo_joined;
  }
  btl_attack_dat_set(gs, app);
  app.atk_tuigeki_flg = false;
  app.damage_wait = 0;
  app.atk_btl_wait = 0;
  // Setting the follow-up bit stops btl_tuigeki_chk from granting another, while dropping the
  // counter bit lets the struck side answer this new attack.
  app.other_flg = static_cast<int16_t>((app.other_flg | other::kFollowUp) & ~other::kCounter);

  // The one it felled, or the target kept from before a counter.
  int32_t t = btl_chr_idx_ok(app.keep_Target) ? app.keep_Target : idx;
  // Used up here, so that a later follow-up does not pick an old counter's target.
  app.keep_Target = -1;
  if (!stands(app, t)) {
    const bool party_side = btl_chr_is_ply(app, t);
    fast_tag_set(gs, app, party_side ? 0 : 1);
    // selUse is counted within the side, so an enemy choice needs the party's size added to become
    // a combatant number.
    t = party_side ? app.selUse : app.btl_ply_max + app.selUse;
    app.Attack_Target = static_cast<int16_t>(t);
  }
  app.btl_chr_flg[at(a)] |= flg_stepped_forward;
  app.Attack_Target = nor_atk_tag_set(gs, app, a, app.Attack_Target);
  item_kouka_msg_set(gs, app, jwl_next, 0);
}

}  // namespace

int32_t renkei_set(gameSystem& gs, GameLib& app, int32_t tag) {
  if (!btl_chr_idx_ok(tag)) return 0;
  // Both values are borrowed below: atk_btl_wait carries the run-in time and other_flg receives
  // each joiner's critical. They are put back so that the actor's own attack goes on with what it
  // had.
  const int8_t kept_wait = app.atk_btl_wait;
  const int16_t kept_other = app.other_flg;
  const int32_t act = btl_actor(app);
  const bool shown = effects_shown(app);
  app.atk_btl_wait = kJoinRunTime;
  int32_t joiners = 0;
  int32_t wait = kJoinStepWait;
  for (int32_t idx = 0; idx < btl_ply_count(app); ++idx) {
    // The roll is drawn only for members who may join, so the number of random values used depends
    // on the party's state. Moving the roll first would change every later one.
    if (!may_join(app, idx, act, tag) || srnd(app) % 100 > kJoinChance) continue;
    const auto u = at(idx);
    // Cleared before each roll, so that the bit read after it belongs to this joiner and not to
    // the actor or the friend before.
    clear_other(app, other::kCritical);
    app.btl_chr_flg2[u] |= flg2_combo_joined;
    atk_hit_chk(gs, app, idx, tag, 2);
    const bool hit = app.attack_hit_flg;
    app.renkei_atk_hit_flg[u] = hit;
    app.renkei_atk_clr_flg[u] = (app.other_flg & other::kCritical) != 0;
    app.renkei_atk_chr_idx[u] = static_cast<int8_t>(tag);
    if (hit && shown) {
      if (btl_ply_chr_no(app, idx) != kHopper) run_in(gs, app, idx, tag, wait);
      app.battle_efe_idx = static_cast<int16_t>(btl_nor_atk_efe_set(gs, app, idx, tag + 1));
      chr_mov_req_tbl_sub(gs, app, idx, 0, tag + 1, wait);
    } else {
      chr_mov_req_tbl_sub(gs, app, idx, 1, tag + 1, 0);
    }
    // Advances for a miss as well: the joiners' turns come at 6, 12, 18, though a missed or
    // unshown one is requested with no wait.
    wait += kJoinStepWait;
    ++joiners;
  }
  app.attack_hit_flg = true;
  // Must come before the actor's critical is read below, or the last joiner's bit would be stored
  // as the actor's.
  app.other_flg = kept_other;
  if (joiners > 0 && act != -1) {
    const auto u = at(act);
    app.btl_chr_flg[u] &= ~flg_stepped_forward;
    app.btl_chr_flg2[u] |= flg2_combo_joined;
    app.renkei_atk_clr_flg[u] = (app.other_flg & other::kCritical) != 0;
    if (shown) {
      app.battle_efe_idx = static_cast<int16_t>(btl_nor_atk_efe_set(gs, app, act, tag + 1));
      chr_mov_req_tbl_sub(gs, app, act, 0, tag + 1, 0);
    } else {
      chr_mov_req_tbl_sub(gs, app, act, 1, tag + 1, 0);
    }
    // The actor's critical now lives in renkei_atk_clr_flg, so the shared bit is dropped; with no
    // joiners it stays set.
    clear_other(app, other::kCritical);
  }
  app.atk_btl_wait = kept_wait;
  return joiners;
}

bool renkei_dam_set(gameSystem& gs, GameLib& app, int32_t tag, int32_t act_idx) {
  if (!btl_chr_idx_ok(tag)) return false;
  const auto t = at(tag);
  const bool shown = effects_shown(app);
  const int32_t head = app.btl_act_que_tbl[0];
  int32_t w = shown ? kStrikeWait : kStrikeWaitPlain;
  bool landed = false;
  for (int32_t u = 0; u < btl_ply_count(app); ++u) {
    const auto c = at(u);
    // The combatant at the head of the queue is skipped although it carries the joined bit, since
    // this loop adds only the friends' strikes.
    if ((app.btl_chr_flg2[c] & flg2_combo_joined) == 0 || app.renkei_atk_chr_idx[c] != tag || u == head)
      continue;
    const int64_t a = btl_damage_get(gs, app, u, tag, 0);
    // A joiner strikes at six tenths, rounded down: 123 gives 73. The product is taken in 64 bits
    // and narrowed only after the division.
    const int32_t b = nor_atk_dam_chk_chk(gs, app, u, tag, static_cast<int32_t>(a * 6 / 10));
    const int32_t strikes = b > 1 && btl_ply_chr_no(app, u) == kSplitStriker ? 2 : 1;
    const bool hit = app.renkei_atk_hit_flg[c];
    // A hit deals at least 1 even if the checks brought it to 0. A miss still requests its 0 and
    // uses up its place in the timing.
    const int32_t d = hit ? std::max(b, 1) : 0;
    for (int32_t k = 0; k < strikes; ++k) {
      const int32_t v = dam_draw_req_sub(gs, app, tag, d, w, dam_kind::kAttack);
      if (v != 0 && !non_death_chk(app, tag)) {
        // The kept total grows by the negated result: with 100 HP and 90 kept, a result of -15
        // makes 105 and counts one overkill. Further strikes on the same target each add another.
        app.dam_keep_tbl[t] -= v;
        if (app.btl_chr_hp[t] <= app.dam_keep_tbl[t])
          app.over_kill_num[t] = static_cast<int8_t>(app.over_kill_num[t] + 1);
        // Counted by the jewels of `act_idx`, not by those of the joiner who strikes.
        skl_combo_num_add(gs, app, act_idx);
      }
      dam_sound_req(gs, app, w - kStrikeSoundLead);
      advance_draw_position(app);
      // Moves on per strike, hit or miss: 8, 14, 20 with effects shown and 6, 9, 12 without.
      w += shown ? kStrikeStep : kStrikeStepPlain;
    }
    landed = landed || hit;
    if (shown && btl_ply_chr_no(app, u) != kHopper) hop(gs, app, u, w);
  }
  return landed;
}

void skl_combo_num_add(gameSystem& /*gs*/, GameLib& app, int32_t idx) {
  const int32_t add = jewels(app, idx, jwl_hitman) > 0 ? kHitmanCount : 1;
  // The sum is made in 32 bits and capped before it is narrowed, so 998 plus 3 stays at 999.
  app.skl_combo_num = static_cast<int16_t>(std::min<int32_t>(app.skl_combo_num + add, kComboMax));
}

void btl_tuigeki_chk(gameSystem& gs, GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return;
  const int32_t a = btl_actor(app);
  if (counters(app, idx, a)) {
    counterattack(gs, app, idx, a);
    return;
  }
  // A follow-up needs the struck one to be down, the actor not to have fallen, and no follow-up
  // already under way.
  if (stands(app, idx) || (app.other_flg & (other::kActorFell | other::kFollowUp)) != 0) return;
  const int32_t chance = jewels(app, a, jwl_next) > 0 ? 100 : 0;
  // The roll stands first in the test, so a random number is used even when the chance is 0 or no
  // enemy is left. With remainders 0 to 99, a chance of 100 passes each time and 0 does not pass.
  if (srnd(app) % 100 >= chance || living_chr_get(app, 1) < 1 || a == -1) return;
  follow_up(gs, app, idx, a);
}

}  // namespace game
