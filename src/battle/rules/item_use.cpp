/*
 * Applies the item in use to one target once its effect has left the screen. btl_item_efe_draw
 * finds the item's battle row, then sends the target down one branch: hard, fallen, with an amount
 * to show, or without one. Bits in the row choose the effect, and in each chain of tests the first
 * matching bit wins, so the order of the tests is part of the rules. Helpers report success
 * through the shared attack_hit_flg, which must be read before the next attempt overwrites it.
 * Once a target is dealt with, btl_pha is set to kActEnd.
 */
#include "battle/rules/item_use.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_corrections.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/gauges.h"
#include "battle/rules/knock_out.h"
#include "battle/rules/message_log.h"
#include "battle/rules/param_changes.h"
#include "battle/rules/scene_requests.h"
#include "battle/rules/status_counters.h"
#include "battle/rules/status_rules.h"
#include "battle/rules/targets.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/item_tables.h"
#include "state/equipment.h"
#include "state/save_map.h"

namespace game {

namespace {

// Effect bits of an item's battle row (column 2).
constexpr int32_t kHealHp = 0x1, kHealMp = 0x2, kRage = 0x8, kIdle = 0x10, kRevive = 0x20, kAttack = 0x40,
                  kResultBonus = 0x80, kAtkUp = 0x100, kDefUp = 0x200, kSpdUp = 0x400, kMndUp = 0x800,
                  kRareDrop = 0x1000, kReflect = 0x2000, kNullify = 0x4000, kSkillGauge = 0x8000,
                  kAllDown = 0x10000, kFloat = 0x20000, kAilment = 0x40000, kAllUp = 0x80000,
                  kAtkDown = 0x100000, kDefDown = 0x200000, kSpdDown = 0x400000, kMndDown = 0x800000,
                  kBoulder = 0x1000000, kFullRestore = 0x2000000, kUnshrink = 0x4000000, kTrust = 0x8000000,
                  kNoFlee = 0x10000000;
// Items with one of these always take the amount branch, whatever the
// set-up left in btl_damage_point.
constexpr int32_t kAmountBits =
    kNoFlee | kFullRestore | kBoulder | kMndDown | kSpdDown | kDefDown | kAtkDown | kAilment | kAllDown;

// Columns of a battle row.
constexpr size_t kColBits = 2, kColValue = 3, kColChance = 5;
// Column 2 of an item's data row: its effect code.
constexpr size_t kDatColCode = 2;
constexpr int32_t kCodeHpMpFirst = 14;  // HP-and-MP items: codes 14-17
// Item 13 uses entry 0 of item_skill_gage_add_tbl, item 14 entry 1, and so on.
constexpr int32_t kFirstGaugeItem = 13;

// Skill row columns an attack item reads.
constexpr size_t kSklKind = 2, kSklRate = 7, kSklCode = 8, kSklCode2 = 9, kSklChance = 11;
constexpr int32_t kSklKindMultiHit = 1;  // its hits were queued at the set-up
constexpr int32_t kSklKindPhysical = 3;
constexpr int32_t kCodePoison = 9, kCodeConfusion = 13, kCodeAtkDown = 5, kCodeMndDown = 7, kCode2SpdDown = 4;

constexpr int32_t kStIdle = 8, kStPoison = 9, kStParalysis = 10, kStConfusion = 13, kStFever = 12,
                  kStRage = 15, kStFatigue = 16;
constexpr int32_t kPandorasBox = 103;  // Paralysis, and with it Poison, Fatigue and Fever
constexpr int32_t kForced = 200;

constexpr int32_t kReviveAtOnceItem = 18;  // Revive Matter: the revived one acts next
constexpr int32_t kFirstBoulder = 162, kLastBoulder = 167;
constexpr int32_t kSkillGaugeMax = 900;
constexpr int16_t kRareMax = 100, kRareStep = 25, kRareFull = 75;
constexpr int32_t kUpLimit = 50;

constexpr int32_t kSlotNullify = 15;

// A column past the end of a short row reads as 0, which for the effect bits means that none is
// set.
int32_t column(std::span<const int32_t> row, size_t c) {
  return c < row.size() ? row[c] : 0;
}

// The item in use: have_item_list[itemIdx], -1 when that is no item with
// a battle row.
int32_t item_in_use(const GameLib& app) {
  const int32_t i = app.itemIdx;
  // The index must lie inside both the array and the part in use, which ends at
  // have_item_list_max.
  if (i < 0 || i >= static_cast<int32_t>(app.have_item_list.size()) || i >= app.have_item_list_max) return -1;
  const int32_t n = app.have_item_list[at(i)];
  if (n < 0 || n >= static_cast<int32_t>(item_effect_no_tbl.size())) return -1;
  const auto row = item_effect_no_tbl[at(n)];
  // A usable row reaches at least the bits column and does not begin with -1, the mark of an item
  // without a battle effect.
  return row.size() > kColBits && row[0] != -1 ? n : -1;
}

// Hardness is an exact match with one special defence value, not a threshold. The index must
// already be checked.
bool hard(const GameLib& app, int32_t idx) {
  return app.btl_chr_def[at(idx)] == kBtlHardTargetDef;
}

// The battle can be fled, or the target is one of the party.
bool allowed(const GameLib& app, int32_t idx) {
  return app.btl_esc_flg || btl_chr_is_ply(app, idx);
}

void no_effect(gameSystem& gs, GameLib& app, int32_t idx, int32_t wait) {
  dam_draw_req(gs, app, idx, 0, dam_kind::kPlain, 10, wait);
}

bool inflict(gameSystem& gs, GameLib& app, int32_t idx, int32_t stat, int32_t chance, int32_t wait,
             int32_t miss) {
  // kyoutuu_stat_set's outcome is taken from attack_hit_flg, so that flag no longer tells what it
  // did before the call.
  kyoutuu_stat_set(gs, app, idx, stat, 0, chance, wait, miss);
  return app.attack_hit_flg;
}

// The shrunk state ends: the model grows back to its kept size.
void unshrink(GameLib& app, int32_t idx) {
  // Without this test an unshrunk target would get a needless resize request. The kept scale is a
  // factor and the request takes percent: 1.5 becomes 150.
  if ((app.btl_chr_flg2[at(idx)] & flg2_shrunk) == 0) return;
  app.btl_chr_flg2[at(idx)] &= ~flg2_shrunk;
  btl_chr_scale_req_set(app, idx, static_cast<int32_t>(app.btl_chr_scale_kp[at(idx)][0] * 100.0f), 30, 10);
}

// Whether the item's effect is still on screen; one that never ends is
// waited for no longer than the action end would wait for it.
bool effect_playing(gameSystem& gs, GameLib& app, int32_t idx) {
  const int32_t s = app.battle_efe_idx;
  const auto& slots = gs.shared_data->efe_buff_data_efe_no;
  // A slot number out of range or an entry of -1 means that there is nothing to wait for.
  if (s < 0 || at(s) >= slots.size() || slots[at(s)] == -1) return false;
  // Counted once a frame: on the first target of the list.
  int32_t first = -1;
  const int32_t n =
      std::clamp<int32_t>(app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size()));
  // Entries of -1 are skipped. If the whole list is -1, `first` stays -1, no target matches it and
  // the counter stands still.
  for (int32_t k = 0; k < n && first == -1; ++k) first = app.btl_tag_set_tbl[at(k)];
  if (idx == first && ++app.efe_chk_cnt > kBtlWaitCut) {
    // Past the limit the wait is given up and the effects are ended, so the item still takes hold
    // instead of stalling the battle.
    btl_wait_cut(app, kBtlWaitSkillEffect, "an item's effect");
    efe_slot_effects_finish(gs);
    return false;
  }
  return true;
}

// Step 5: the target is down.  Answers whether the log is to be cleared
// (the revival items); any other item only shows that it did nothing.
bool on_fallen(gameSystem& gs, GameLib& app, int32_t idx, int32_t item, int32_t b, int32_t v) {
  const auto i = at(idx);
  if (b & kRevive) {
    // A cancelled revival still answers true, because the item counts as a revival item even when
    // it only shows a 0.
    if (app.revival_cancel_flg) {
      no_effect(gs, app, idx, 0);
    } else {
      revival_set(gs, app, idx, v);
      if (item == kReviveAtOnceItem) app.btl_act_que_time_cnt[i] = 0;
    }
    return true;
  }
  if (b & kFullRestore) {
    if (!app.revival_cancel_flg) revival_set(gs, app, idx, v);
    // HP is read again after revival_set: still below 1 means that the revival was cancelled or
    // did not take, and only then is a 0 shown in place of the full HP and MP.
    if (app.btl_chr_hp_write[i] < 1) {
      no_effect(gs, app, idx, 0);
    } else {
      dam_draw_req(gs, app, idx, app.btl_chr_hp_max[i], dam_kind::kPlain, 20, 0);
      dam_draw_req(gs, app, idx, app.btl_chr_sp_max[i], dam_kind::kMp, 20, 20);
    }
    return true;
  }
  no_effect(gs, app, idx, 0);
  return false;
}

// Step 6's shockstones: the item's skill strikes.
void attack_item(gameSystem& gs, GameLib& app, int32_t idx) {
  const SkillRow& r = btl_skill_row(app);
  // Its damage is already queued, so striking here would hurt the target twice.
  if (r[kSklKind] == kSklKindMultiHit) return;
  const int32_t user = app.btl_act_que_tbl[0];
  app.attack_hit_flg = true;
  // Only a physical skill is scaled by the rate column, in percent: 200 at rate 150 becomes 300.
  // The others use the damage as it comes.
  const int32_t d = r[kSklKind] == kSklKindPhysical
                        ? btl_damage_get(gs, app, user, idx, 0) * r[kSklRate] / 100
                        : btl_damage_get(gs, app, user, idx, 1);
  // Damage is requested as a negative amount; healing passes positive ones.
  dam_draw_req(gs, app, idx, -d, dam_kind::kDamage, 14, 0);
  if (hard(app, idx)) return;
  bool tried = false, took = true;
  // `w` staggers the follow-ups so that their displays do not coincide. Poison or Confusion comes
  // at 7, or an attack or mind drop at 7, and a speed drop after either at 14; with neither before
  // it, the speed drop comes at 7.
  int32_t w = 7;
  // Poison and Confusion reach enemies only in battles that can be fled; the parameter drops below
  // have no such condition.
  if (allowed(app, idx) && (r[kSklCode] == kCodePoison || r[kSklCode] == kCodeConfusion)) {
    tried = true;
    took = inflict(gs, app, idx, r[kSklCode] == kCodePoison ? kStPoison : kStConfusion, r[kSklChance], 7, 0);
    w = 14;
  }
  if (r[kSklCode] == kCodeAtkDown || r[kSklCode] == kCodeMndDown) {
    // The skill code doubles as the kind of parameter change, and the chance column serves as the
    // size of the drop, hence the minus sign.
    kyoutuu_stat_set(gs, app, idx, r[kSklCode], -r[kSklChance], 0, w, 0);
    tried = true;
    took = app.attack_hit_flg;
    w += 7;
  }
  if (r[kSklCode2] == kCode2SpdDown) {
    kyoutuu_stat_set(gs, app, idx, kCode2SpdDown, -r[kSklChance], 0, w, 0);
    tried = true;
    took = app.attack_hit_flg;
  }
  // `took` holds only the latest attempt, so a 0 appears when the last follow-up failed, even if
  // an earlier one worked.
  if (tried && !took) no_effect(gs, app, idx, 10);
}

// Step 6: an amount to show, or an item that works on any living target.
void with_amount(gameSystem& gs, GameLib& app, int32_t idx, int32_t item, std::span<const int32_t> row) {
  const int32_t b = column(row, kColBits), v = column(row, kColValue);
  const auto i = at(idx);
  app.dam_draw_position = 0;
  if (b & kHealMp) {
    if (b & kHealHp) {
      // btl_damage_point holds a single amount, used here for MP, so the HP part comes from a
      // table by effect code: code 15 reads entry 1. A code outside the table heals 0 HP. Items
      // that heal HP alone fall through to the last branch.
      const int32_t g = item_dat_tbl[at(item)].size() > kDatColCode ? item_dat_tbl[at(item)][kDatColCode] : 0;
      const auto& hp = item_heal_hmp_add_tbl[0];
      const int32_t k = g - kCodeHpMpFirst;
      dam_draw_req(gs, app, idx, k >= 0 && at(k) < hp.size() ? hp[at(k)] : 0, dam_kind::kPlain, 10, 0);
      // Reset between the two requests so that the MP number starts from the same place as the HP
      // number.
      app.dam_draw_position = 0;
      dam_draw_req(gs, app, idx, app.btl_damage_point, dam_kind::kMp, 20, 8);
    } else {
      dam_draw_req(gs, app, idx, app.btl_damage_point, dam_kind::kMp, 20, 0);
    }
  } else if (b & kFullRestore) {
    // The full maximum is requested, whatever the target is missing.
    dam_draw_req(gs, app, idx, app.btl_chr_hp_max[i], dam_kind::kPlain, 10, 0);
    app.dam_draw_position = 0;
    dam_draw_req(gs, app, idx, app.btl_chr_sp_max[i], dam_kind::kMp, 20, 8);
    btl_statu_reset(gs, app, idx,
                    stat_poison | stat_paralysis | stat_sleep | stat_fever | stat_confusion | stat_fatigue);
    btl_stat_flg_set(app, idx, stat_rage_idle, 1);
    unshrink(app, idx);
  } else if (b & kAttack) {
    attack_item(gs, app, idx);
  } else if (b & kBoulder) {
    const int32_t e = btl_chr_emy_slot(app, idx);
    // A party member has no enemy slot and gets -1, which fails the range test like any enemy that
    // is not a boulder.
    const int32_t no = e >= 0 ? app.btl_emy_no[at(e)] : -1;
    if (no < kFirstBoulder || no > kLastBoulder) {
      no_effect(gs, app, idx, 10);
    } else {
      app.btlaniTime = 0;
      app.attack_hit_flg = true;
      app.turuhasi_flg = true;
      btl_death_set(gs, app, idx, 0);
      btl_msg_log_set2(gs, app, gs.japan ? "岩を砕いた！" : "Broke the boulder!", 60);
    }
  } else if (b & kNoFlee) {
    app.btlaniTime = 0;
    app.attack_hit_flg = true;
    app.emy_escape_off = true;
    btl_msg_log_set2(gs, app, gs.japan ? "敵が逃げれなくなった！" : "Enemy is now unable to flee!", 30);
  } else if (b & kAilment) {
    // The caller set this flag to true, so it is lowered first; otherwise a target that is never
    // tried would count as hit.
    app.attack_hit_flg = false;
    const int32_t chance = column(row, kColChance);
    if (hard(app, idx)) {
      no_effect(gs, app, idx, 0);
    } else if (v == kPandorasBox) {
      // The three extra ailments follow only if Paralysis took, and use kForced instead of the
      // row's own chance.
      if (inflict(gs, app, idx, kStParalysis, chance, 0, 1))
        for (int32_t st : {kStPoison, kStFatigue, kStFever}) inflict(gs, app, idx, st, kForced, 0, 0);
    } else {
      inflict(gs, app, idx, v, chance, 0, 1);
    }
  } else if (b & (kAtkDown | kDefDown | kSpdDown | kMndDown)) {
    struct Down {
      int32_t bit, kind, shown;
    };
    // The kinds run speed, attack, defence, mind: 0-3 for rises and 4-7 for drops. The last column
    // is the kind plus 11, as in 5 and 16 for an attack drop. The table for rises keeps the same
    // numbering, so the two must change together.
    constexpr Down kDowns[] = {{kAtkDown, 5, 16}, {kDefDown, 6, 17}, {kSpdDown, 4, 15}, {kMndDown, 7, 18}};
    for (const Down& d : kDowns) {
      if ((b & d.bit) == 0) continue;
      para_chg_dat_set(gs, app, idx, -v, 0, d.kind, 5, 8, d.shown, para_down_limit(app, idx), 1);
      // One item lowers one parameter: with several bits set, the first in table order wins.
      break;
    }
  } else if (b & kAllDown) {
    para_all_down_set(gs, app, idx, v, 100, 0, 0);
  } else {
    dam_draw_req(gs, app, idx, app.btl_damage_point, dam_kind::kPlain, 20, 0);
  }
  app.btl_pha = bpha::kActEnd;
}

// Step 7: a living target and nothing to show first.
void without_amount(gameSystem& gs, GameLib& app, int32_t idx, int32_t item, std::span<const int32_t> row) {
  const int32_t b = column(row, kColBits), v = column(row, kColValue);
  const auto i = at(idx);
  // Set before the tests so that the early return for revival items also ends the action.
  app.btl_pha = bpha::kActEnd;
  if (b & kRevive) return;  // nobody to stand up
  if (b & (kAtkUp | kDefUp | kSpdUp | kMndUp)) {
    struct Up {
      int32_t bit, kind, shown;
    };
    constexpr Up kUps[] = {{kAtkUp, 1, 12}, {kDefUp, 2, 13}, {kSpdUp, 0, 11}, {kMndUp, 3, 14}};
    for (const Up& u : kUps) {
      if ((b & u.bit) == 0) continue;
      para_chg_dat_set(gs, app, idx, v, 0, u.kind, 5, 8, u.shown, kUpLimit, 1);
      break;
    }
  } else if (b & kAllUp) {
    para_all_up_set(gs, app, idx, v, 0);
  } else if (b & kNullify) {
    btl_chr_flg_set(app, idx, flg_magic_shield);
    stat_counter_set(app, idx, kSlotNullify, 4, 6);
    app.btl_pha = bpha::kActEnd;
  } else if (b & kReflect) {
    btl_chr_flg_set(app, idx, flg_reflect);
    stat_counter_set(app, idx, kStatSlotReflect, 4, 6);
    // Reflect replaces the turning back of magic damage, so the two are not left active together
    // by this item.
    app.btl_chr_flg2[i] &= ~flg2_magic_turn_back;
    app.btl_pha = bpha::kActEnd;
  } else if (b & kTrust) {
    tr_gauge_add(gs, app, idx, v);
    btl_target_reset(gs, app);
  } else if (b & kFloat) {
    if (app.btl_chr_flg2[i] & flg2_float) {
      // The item toggles floating. A floating target comes down only if fly_down_chk allows it,
      // otherwise a 0 is shown. The last argument of btl_stat_flg_set is 1 to drop the state and 0
      // to take it on, and taking it on also starts its counter.
      if (fly_down_chk(app, idx) != 0) {
        app.btl_chr_flg2[i] &= ~flg2_float;
        btl_stat_flg_set(app, idx, stat_float, 1);
      } else {
        no_effect(gs, app, idx, 0);
      }
    } else {
      app.btl_chr_flg2[i] |= flg2_float;
      btl_stat_flg_set(app, idx, stat_float, 0);
      stat_counter_set(app, idx, kStatSlotFloat, 5, 5);
    }
    app.btl_pha = bpha::kActEnd;
  } else if (b & kRareDrop) {
    // 25 more, and a chance already at 75 or more goes to the full 100.
    const int32_t r = app.rare_percentage_up;
    // Starting from 0, repeated use gives 25, 50, 75 and 100; from 80 it goes straight to 100.
    app.rare_percentage_up =
        static_cast<int16_t>(r >= kRareFull ? kRareMax : std::min<int32_t>(r + kRareStep, kRareMax));
    btl_target_reset(gs, app);
  } else if (b & (kRage | kIdle)) {
    // Here the row's value column is the chance of the ailment, not an amount. Rage wins if both
    // bits are set.
    inflict(gs, app, idx, (b & kRage) ? kStRage : kStIdle, v, 0, 1);
  } else if (b & kSkillGauge) {
    // The gauge is stored by character number, not by place in the battle, and an enemy has none,
    // so nothing happens for it.
    const int32_t c = btl_chr_is_ply(app, idx) ? btl_ply_chr_no(app, idx) : -1;
    const int32_t k = item - kFirstGaugeItem;
    if (c >= 0 && k >= 0 && at(k) < item_skill_gage_add_tbl.size()) {
      auto& g = app.scr_hensu[at(save_var::kSkillGauge + c)];
      // Capped at 900: a gauge of 850 given 100 more stops there.
      g = static_cast<int16_t>(std::min(g + item_skill_gage_add_tbl[at(k)], kSkillGaugeMax));
    }
  } else if (b & kResultBonus) {
    (v == 0 ? app.btl_sp_up_flg : v == 1 ? app.btl_gold_up_flg : app.btl_exp_up_flg) = true;
    btl_target_reset(gs, app);
  } else if (b & kUnshrink) {
    unshrink(app, idx);
  } else {
    // For these items the value column is the set of status bits to lift.
    btl_statu_reset(gs, app, idx, v);  // the remedies
  }
}

// Step 9: the user no longer holds an item.
void user_done(GameLib& app) {
  const int32_t u = app.btl_act_que_tbl[0];
  if (btl_chr_idx_ok(u)) app.btl_chr_flg[at(u)] &= ~flg_item_used;
}

}  // namespace

// Called again until the effect is over: while it plays, nothing is changed, and the later steps
// then run in one go. The order of the checks matters, since hardness is tested before a fallen
// target, and that before the kind of item.
void btl_item_efe_draw(gameSystem& gs, GameLib& app, int32_t idx) {
  if (app.btlaniTime != 0) return;
  if (!btl_chr_idx_ok(idx)) return;
  if (effect_playing(gs, app, idx)) return;
  const int32_t item = item_in_use(app);
  if (item < 0) {
    app.btl_pha = bpha::kActEnd;  // nothing that works in battle
    return;
  }
  const auto row = item_effect_no_tbl[at(item)];
  const int32_t b = column(row, kColBits), v = column(row, kColValue);
  const auto i = at(idx);

  const int32_t e = btl_chr_emy_slot(app, idx);
  // An enemy given the very item it asks for is marked to leave. This comes before the hard and
  // fallen checks, so it holds for those targets too.
  if (e >= 0 && app.emy_req_use_item[at(e)] == item) app.btl_chr_flg3[i] |= flg3_leaves;
  app.attack_hit_flg = true;

  // Items against fleeing work on the battle rather than the target, so hardness does not stop
  // them.
  if (hard(app, idx) && (b & kNoFlee) == 0) {
    // A multi-hit skill has its own numbers queued already, so no extra 0 is added.
    if (btl_skill_row(app)[kSklKind] != kSklKindMultiHit) no_effect(gs, app, idx, 0);
    app.btl_pha = bpha::kActEnd;
    return;
  }
  if (app.btl_chr_hp_write[i] < 1) {
    const bool revived = on_fallen(gs, app, idx, item, b, v);
    app.btl_pha = bpha::kActEnd;
    // An ordinary item on a fallen target ends here, leaving the message log and the user's flag
    // as they are.
    if (!revived) return;
    btl_msg_log_clear(gs, app);
    user_done(app);
    return;
  }
  // -1 in btl_damage_point means that there is no amount; 0 is still an amount and is shown.
  if (app.btl_damage_point != -1 || (b & kAmountBits) != 0) {
    with_amount(gs, app, idx, item, row);
    return;
  }
  without_amount(gs, app, idx, item, row);
  // The user's item flag is dropped here and after the revival items; the other exits return
  // before reaching this.
  user_done(app);
}

}  // namespace game
