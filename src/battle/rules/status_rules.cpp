/*
 * Inflicts statuses on combatants, runs down their counters and takes them off again. An
 * infliction passes from a rule such as kyoutuu_stat_set or all_stat_set to btl_status_set, which
 * rolls against the chance adjusted by stat_chance and sets the bit; the rule then starts the
 * counter. The result travels back through attack_hit_flg, which btl_status_set raises but never
 * lowers, so a caller that reads it must clear it first. stat_counter_reset later counts a slot
 * up, rolls for its end and clears both the state and the slot.
 */
#include "battle/rules/status_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/param_changes.h"
#include "battle/rules/status_counters.h"
#include "state/equipment.h"

namespace game {

namespace {

constexpr int32_t kForced = 200;       // an infliction chance that cannot fail (but against immunity)
constexpr int32_t kBossChance = 10;    // enemies of battles that cannot be escaped
constexpr int32_t kFighterBoost = 10;  // formation 6 makes the party easier to ail
constexpr int32_t kResistPerJewel = 15;
constexpr int32_t kImmuneMonster = 314;
constexpr int32_t kTreasureAilingFirst = 156, kTreasureAilingLast = 161;
constexpr int32_t kEnemyIconTime = 40;
constexpr int32_t kMissTime = 14;
constexpr int32_t kRageEffect = 273;
constexpr int32_t kStill = kStatCounterStill;

// Copies of jewel `item` on the board of combatant `idx`; an enemy has none.
int32_t jewels(const GameLib& app, int32_t idx, int32_t item) {
  return btl_chr_is_ply(app, idx) ? ace_soubi_chk(app, idx, item) : 0;
}

// The resist jewel of status number `n`, -1 for a status without one.
int32_t resist_jewel(int32_t n) {
  switch (n) {
    case kStatNoPoison:
      return jwl_poison_guard;
    case kStatNoParalysis:
      return jwl_paralysis_guard;
    case kStatNoSleep:
      return jwl_sleep_guard;
    case kStatNoFever:
      return jwl_fever_guard;
    case kStatNoConfusion:
      return jwl_confusion_guard;
    case kStatNoFatigue:
      return jwl_fatigue_guard;
    default:
      return -1;
  }
}

// A treasure enemy that ailments never touch (the ones that hold no
// content, 156-161, can be ailed).
bool treasure_immune(const GameLib& app, int32_t e) {
  const int32_t no = app.btl_emy_no[at(e)];
  return (app.monster_dat_tbl[at(e)][kMonFlagColumn] & mon_flg_treasure) != 0 &&
         (no < kTreasureAilingFirst || no > kTreasureAilingLast);
}

// Turns the asked chance into the one rolled against 0-99. Example for a party member: 50 becomes
// 60 in formation 6, two resist jewels take 60 * 2 * 15 / 100 = 18 and leave 42, the angel jewel
// takes 42 / 4 = 10 and leaves 32, and regeneration halves that to 16. Seven resist jewels take
// 105 percent, and the negative result fails just as 0 does.
int32_t stat_chance(const GameLib& app, int32_t idx, int32_t n, int32_t c) {
  const int32_t e = btl_chr_emy_slot(app, idx);
  if (c != kForced) {
    if (e < 0 && app.btl_jinkei_type == jinkei_fighter_boost) c += kFighterBoost;
    const int32_t jwl = resist_jewel(n);
    if (jwl >= 0) c -= c * jewels(app, idx, jwl) * kResistPerJewel / 100;
    if (jewels(app, idx, jwl_angel) > 0) c -= c / 4;
    if (jewels(app, idx, jwl_maid_brand) > 0) c = 0;
    if (e >= 0 && app.leader_kouka == leader_no_ailment) c = 0;
  }
  if (e >= 0) {
    // The enemy's chance is replaced, not capped, so a request for 5 also becomes 10. This must
    // come before the immunity test, which has the last word and zeroes even a forced chance.
    if (!app.btl_esc_flg && c != kForced) c = kBossChance;
    if (app.btl_emy_no[at(e)] == kImmuneMonster || treasure_immune(app, e)) c = 0;
  }
  // A forced 200 halves to 100 here and still beats every roll of 0-99, so regeneration cannot
  // stop a forced status.
  if ((app.btl_chr_flg2[at(idx)] & flg2_regeneration) != 0) c >>= 1;
  return c;
}

struct Timed {
  int32_t slot, first, last;
  bool fresh;  // marks the ailment as inflicted in this action
};

// The counter an inflicted status starts, by status number; slot -1 starts
// none (Float).
Timed timed(int32_t n) {
  switch (n) {
    case kStatNoIdle:
      return {kStatSlotIdle, 5, 5, false};
    case kStatNoPoison:
      return {kStatSlotPoison, 3, 5, false};
    case kStatNoParalysis:
      return {kStatSlotParalysis, 3, 5, false};
    case kStatNoSleep:
      return {kStatSlotSleep, 3, 5, true};
    case kStatNoFever:
      return {kStatSlotFever, 3, 5, false};
    case kStatNoConfusion:
      return {kStatSlotConfusion, 3, 5, true};
    case kStatNoRage:
      return {kStatSlotRage, 5, 5, false};
    case kStatNoFatigue:
      return {kStatSlotFatigue, 3, 5, false};
    default:
      return {-1, 0, 0, false};
  }
}

// One roll of the multi-ailment and random-ailment rules, each with (3, 5);
// true when it took.
bool roll(GameLib& app, int32_t idx, int32_t n, int32_t chance, int32_t mode) {
  // Cleared so that the flag read below belongs to this roll alone. A caller making several rolls
  // has to gather the return values, because each roll overwrites the flag.
  app.attack_hit_flg = false;
  btl_status_set(app, idx, n, chance);
  if (!app.attack_hit_flg) return false;
  const Timed t = timed(n);
  // These lengths replace the ones in timed(), so Idle and Rage get 3 and 5 here instead of 5 and
  // 5. In a battle that cannot be escaped, mode 0 turns them into 2 and 2 for an enemy, except for
  // Poison.
  stat_counter_set_sub(app, idx, t.slot, 3, 5, mode);
  if (t.fresh) app.btl_chr_flg[at(idx)] |= flg_stat_new;
  return true;
}

}  // namespace

// Mode 0 sets the bits and any other mode clears them. Only setting them restarts an enemy's icon
// time.
void btl_stat_flg_set(GameLib& app, int32_t idx, int32_t bits, int32_t mode) {
  if (!btl_chr_idx_ok(idx)) return;
  if (mode != 0) {
    app.btl_chr_stat[at(idx)] &= ~bits;
    return;
  }
  app.btl_chr_stat[at(idx)] |= bits;
  const int32_t e = btl_chr_emy_slot(app, idx);
  if (e >= 0) app.stat_icon_draw_time[at(e)] = kEnemyIconTime;
}

// Sets the status bit only; starting the counter is left to the caller, which learns of success
// from attack_hit_flg.
void btl_status_set(GameLib& app, int32_t idx, int32_t stat_no, int32_t chance) {
  if (!btl_chr_idx_ok(idx) || stat_no < kStatNoIdle || stat_no > kStatNoFatigue) return;
  const int32_t c = stat_chance(app, idx, stat_no, chance);
  // The number is drawn even when the chance is 0, so immunity does not shift the random sequence.
  if (srnd(app) % 100 >= c) return;
  // A status number is also the position of its bit in btl_chr_stat.
  btl_stat_flg_set(app, idx, 1 << stat_no, 0);
  app.attack_hit_flg = true;
}

void kyoutuu_stat_set(gameSystem& gs, GameLib& app, int32_t tag, int32_t flg, int32_t num, int32_t rnd,
                      int32_t wait, int32_t miss_flg) {
  app.attack_hit_flg = false;
  if (!btl_chr_idx_ok(tag)) return;
  // `flg` holds either a parameter-down code or a status number. The downs use `num` and ignore
  // `rnd`, while the statuses use `rnd` and ignore `num`.
  if (flg >= para_agl_down && flg <= para_mnd_down) {
    const int32_t last = app.btl_com_dat == btl_act::kDeciding ? 5 : 8;
    para_chg_dat_set(gs, app, tag, num, wait, flg, 5, last, dam_kind::kDownFirst + flg - para_agl_down,
                     para_down_limit(app, tag), miss_flg);
    app.ply_stat_draw_flg = 1;
    return;
  }
  if (flg < kStatNoIdle || flg > kStatNoFatigue || flg == kStatNoFloat) return;
  btl_status_set(app, tag, flg, rnd);
  if (!app.attack_hit_flg) {
    if (miss_flg != 0) dam_draw_req(gs, app, tag, 0, dam_kind::kPlain, kMissTime, wait);
    return;
  }
  const auto c = at(tag);
  // Rage and Idle cancel each other out.
  const int32_t other = flg == kStatNoIdle ? stat_rage : flg == kStatNoRage ? stat_idle : 0;
  // The new status has already been set by btl_status_set, so both bits are cleared and neither
  // state remains. No counter is started, yet attack_hit_flg stays true and the action counts as a
  // hit.
  if (other != 0 && (app.btl_chr_stat[c] & other) != 0) {
    btl_stat_flg_set(app, tag, stat_rage_idle, 1);
    return;
  }
  const Timed t = timed(flg);
  stat_counter_set_sub(app, tag, t.slot, t.first, t.last, 0);
  if (t.fresh) app.btl_chr_flg[c] |= flg_stat_new;
}

void all_stat_set(GameLib& app, int32_t idx, int32_t mode, int32_t chance) {
  if (!btl_chr_idx_ok(idx)) return;
  const int32_t star = chance == kForced ? 1 : 0;  // forced: enemies keep the full length
  bool any = roll(app, idx, kStatNoPoison, chance, 0);
  // Mode 2 leaves out Sleep, and mode 3 leaves out Sleep and Confusion. The |= on a bool does not
  // short-circuit, so a roll still runs after an earlier one has taken.
  if (mode != 2 && mode != 3) any |= roll(app, idx, kStatNoSleep, chance, star);
  if (mode != 3) any |= roll(app, idx, kStatNoConfusion, chance, star);
  // roll() does not cancel Rage against Idle as kyoutuu_stat_set does, so both are removed first
  // to keep them from standing together. They stay removed even if the next roll fails.
  btl_stat_flg_set(app, idx, stat_rage_idle, 1);
  const bool idle = mode == 0 || mode == 2 || mode == 3;
  any |= roll(app, idx, idle ? kStatNoIdle : kStatNoRage, chance, 0);
  any |= roll(app, idx, kStatNoFever, chance, star);
  any |= roll(app, idx, kStatNoFatigue, chance, star);
  any |= roll(app, idx, kStatNoParalysis, chance, star);
  app.attack_hit_flg = any;
}

// A `tag` of 0 or more names one combatant, -2 means the enemies, and any other negative value
// means the party. Each outcome is handed out once per call, so six living targets get four
// different ailments and two draw nothing. After the loop attack_hit_flg tells only of the last
// target handled.
void rand_ijyou_set(gameSystem& /*gs*/, GameLib& app, int32_t tag) {
  constexpr int32_t kNothing = 0;
  constexpr int32_t kMaxRedraws = 1000;
  constexpr std::array<int32_t, 6> kOutcomes{kStatNoPoison, kStatNoParalysis, kStatNoSleep,
                                             kNothing,      kStatNoConfusion, kNothing};
  std::array<bool, kOutcomes.size()> used{};
  int32_t first = 0;
  int32_t last = -1;
  if (tag >= 0) {
    first = last = tag;
  } else if (tag == -2) {
    first = app.btl_ply_max;
    last = app.btl_chr_max - 1;
  } else {
    last = app.btl_ply_max - 1;
  }
  size_t left = used.size();
  for (int32_t i = std::max(first, 0); i <= last && i < kBtlChrSlots && left > 0; ++i) {
    // Skipped before the draw, so a fallen combatant uses up no outcome.
    if (app.btl_chr_hp_write[at(i)] < 1) continue;
    // Redraw until a free outcome comes up; a stream stuck on used ones
    // (a generator with no state) gives the first free one rather than
    // hang the battle.
    size_t k = 0;
    int32_t tries = 0;
    do {
      k = at(srnd(app) % static_cast<int32_t>(kOutcomes.size()));
    } while (used[k] && ++tries < kMaxRedraws);
    while (used[k]) k = (k + 1) % used.size();
    used[k] = true;
    --left;
    app.attack_hit_flg = false;
    // 100 is not kForced, so jewels and the other resistances can still prevent the ailment.
    if (kOutcomes[k] != kNothing) roll(app, i, kOutcomes[k], 100, 0);
  }
}

// Two rolls must succeed: `chance` here, then the 100 passed on, which stat_chance may lower. In a
// battle that cannot be escaped the second becomes 10, so a chance of 30 works out at about 3
// percent. Leaving early on Idle keeps Rage from merely cancelling it.
void ikari_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t chance) {
  if (!btl_chr_is_emy(app, idx) || (app.btl_chr_stat[at(idx)] & stat_idle) != 0) return;
  if (srnd(app) % 100 >= chance) return;
  kyoutuu_stat_set(gs, app, idx, kStatNoRage, 0, 100, 0, 0);
  if (!app.attack_hit_flg) return;
  int32_t pos[3];
  efe_pos_set(gs, app, idx, 0, pos);
  // Keeps the effect's slot where effect_playing in skill_resolve.cpp looks, so a skill's landing
  // can wait for this effect.
  app.battle_efe_idx =
      static_cast<int16_t>(effect_request(gs, app, kRageEffect, pos[0], pos[1], pos[2], idx + 1, 0,
                                          btl_efe_size_get(gs, app, idx), 0, 0, 0, 0, 0, 0));
}

void btl_statu_reset(gameSystem& /*gs*/, GameLib& app, int32_t idx, int32_t mask) {
  if (!btl_chr_idx_ok(idx)) return;
  btl_stat_flg_set(app, idx, mask, 1);
  constexpr std::array<std::array<int32_t, 2>, 6> kAilmentSlots{{{stat_poison, kStatSlotPoison},
                                                                 {stat_paralysis, kStatSlotParalysis},
                                                                 {stat_sleep, kStatSlotSleep},
                                                                 {stat_fever, kStatSlotFever},
                                                                 {stat_confusion, kStatSlotConfusion},
                                                                 {stat_fatigue, kStatSlotFatigue}}};
  // Rage and Idle are not in the table, so clearing their bits leaves their slots as they are;
  // stat_counter_reset empties the slot it ends by itself.
  for (const auto& [bit, slot] : kAilmentSlots)
    if ((mask & bit) != 0) stat_counter_set_sub(app, idx, slot, 0, 0, 1);
  const auto c = at(idx);
  if ((mask & stat_buff_agl) != 0) app.btl_chr_add_agl[c] = 0;
  if ((mask & stat_buff_str) != 0) app.btl_chr_add_str[c] = 0;
  if ((mask & stat_buff_def) != 0) app.btl_chr_add_def[c] = 0;
  // Magic defence has no mask bit of its own here and is cleared along with mnd.
  if ((mask & stat_buff_mnd) != 0) app.btl_chr_add_mnd[c] = app.btl_chr_add_mdef[c] = 0;
}

void bad_stat_del(GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return;
  const auto c = at(idx);
  for (int16_t* v :
       {&app.btl_chr_add_agl[c], &app.btl_chr_add_str[c], &app.btl_chr_add_def[c], &app.btl_chr_add_mnd[c]})
    if (*v < 0) *v = 0;
  // Copied after the loop so that mdef follows the corrected mnd: a lowered value becomes 0 in
  // both, and a raised one is kept.
  app.btl_chr_add_mdef[c] = app.btl_chr_add_mnd[c];
  constexpr int32_t kLowered = 0xF0;
  btl_stat_flg_set(app, idx, kLowered, 1);
}

void btl_chr_flg_set2(GameLib& app, int32_t idx, int32_t bits) {
  if (!btl_chr_idx_ok(idx)) return;
  app.btl_chr_flg2[at(idx)] |= bits;
  app.attack_hit_flg = true;
  if (app.req_dam_tbl[0][0] == -1) {
    app.btl_pha = bpha::kAftermath;
    app.btlaniTime = 0;
  }
}

// Makes one check of a running state and returns 1 when it ends. Call it only while the state is
// on: an emptied slot counts to 1 against a first check of 0, gets a chance of 200 and reports an
// end at once.
int32_t stat_counter_reset(gameSystem& gs, GameLib& app, int32_t idx, int32_t slot, int32_t bits,
                           int32_t mode) {
  if (!btl_chr_idx_ok(idx) || slot < 0 || slot >= kBtlStatSlots) return 0;
  const auto c = at(idx);
  const auto s = at(slot);
  int8_t& count = app.btl_chr_stat_counter[c][s];
  const int32_t first = app.btl_stat_chk_start_cnt[c][s];
  const int32_t last = app.btl_stat_chk_max_cnt[c][s];
  if (last != kStill && count < INT8_MAX) ++count;  // a counter never wraps round
  if (count < first) return 0;
  // A sure end before the first check ends it at the first check.
  const int32_t span = std::max(last - first + 1, 1);
  // The chance grows by an equal share at each check. With 3 and 5 the span is 3 and the share 33,
  // giving 33, 66 and 99 at checks 3, 4 and 5, and certainty at 6. With 2 and 2 it is 100 at check
  // 2.
  const int32_t chance = (count - first + 1) * (100 / span);
  if (chance <= 5) {
    // A still counter with first check 0 comes here: its span is 100, so the chance stays 1 and it
    // does not end. The discarded draw moves the random sequence on just as a real roll would.
    srnd(app);
    return 0;
  }
  if (srnd(app) % 100 < 100 - chance) return 0;
  // `mode` picks the word that `bits` belongs to: btl_chr_stat, btl_chr_flg, btl_chr_flg2 or
  // btl_chr_flg3. With any other mode only the slot is emptied.
  switch (mode) {
    case 0:
      btl_statu_reset(gs, app, idx, bits);
      break;
    case 1:
      app.btl_chr_flg[c] &= ~bits;
      break;
    case 2:
      app.btl_chr_flg2[c] &= ~bits;
      break;
    case 3:
      app.btl_chr_flg3[c] &= ~bits;
      break;
    default:
      break;
  }
  stat_counter_set_sub(app, idx, slot, 0, 0, 1);
  return 1;
}

}  // namespace game
