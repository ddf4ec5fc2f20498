/*
 * Decides whether a skill's damage breaks its target and opens a combo. skl_stan_chk_sub walks the
 * damage slots not yet looked at and rolls through skl_stan_chk, at most once per target and call,
 * until one roll succeeds. skl_stan_chk works out the chance and also draws the combo length into
 * bcombo_num_max, which later calls compare with bcombo_num_idx while a combo runs.
 */
#include "battle/rules/break_roll.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/codes/battle_codes.h"
#include "base/codes/capacities.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/equip_effects.h"
#include "data/tables/skill_codes.h"
#include "data/tables/skill_data.h"
#include "state/equipment.h"
#include "state/party.h"

namespace game {

namespace {

constexpr int kColKind = 2;
constexpr int kColSpecial = 8;
constexpr int kColSpecial2 = 9;
constexpr int kColParam = 11;
constexpr int32_t kKindRecovery = 6;
constexpr int32_t kKindSupport = 7;
constexpr int32_t kSureBreak = 211;  // second effect code: a set chance and the longest combo
constexpr int32_t kFirstTrust = 149;
constexpr int32_t kLastTrust = 153;

constexpr int32_t kBreakJewel = 358;
constexpr int32_t kBreakArmour = 217;
constexpr int32_t kComboJewel = 342;
constexpr int32_t kJewelBonus = 10;
constexpr int32_t kArmourBonus = 10;
constexpr int32_t kWeaknessBonus = 5;
constexpr int32_t kPartyForBreaks = 5;  // a smaller party is never broken
constexpr int32_t kComboLongest = 5;
constexpr int32_t kComboJewelLength = 3;

// Cumulative chances of a combo of 1 to 5 skills.
constexpr std::array<int32_t, 5> kComboLength{15, 40, 80, 95, 100};

constexpr int32_t stat_no_break = stat_paralysis | stat_sleep;
constexpr int32_t kEffBreak = 264;

bool no_break_special(int32_t code) {
  return code == 72 || code == 167 || code == 234 || code == 229;
}

int32_t combo_length(GameLib& app, const std::array<int16_t, 14>& row, int32_t actor) {
  if (row[kColSpecial2] == kSureBreak) return kComboLongest;
  if (ace_soubi_chk(app, actor, kComboJewel) != 0) return kComboJewelLength;
  // A roll of 14 gives 1 skill, 15 gives 2, 79 gives 3 and 95 gives 5. The two fixed lengths above
  // draw no random number.
  const int32_t r = srnd(app) % 100;
  int32_t n = 1;
  while (n < kComboLongest && r >= kComboLength[at(n - 1)]) ++n;
  return n;
}

}  // namespace

int32_t skl_stan_chk(gameSystem& /*gs*/, GameLib& app, int32_t /*skl*/, int32_t tag_idx, int32_t dam) {
  const auto* row = skill_row_at(app.skillIdxSta);
  const int32_t actor = app.btl_act_que_tbl[0];
  if (row == nullptr || !btl_chr_idx_ok(actor) || !btl_chr_idx_ok(tag_idx)) return 0;
  if (app.btl_com_dat != btl_act::kMagic && app.btl_com_dat != btl_act::kBattleSkill) return 0;
  const bool on_party = btl_chr_is_ply(app, tag_idx);
  if (btl_chr_is_ply(app, actor) == on_party) return 0;
  if ((*row)[kColKind] == kKindRecovery || (*row)[kColKind] == kKindSupport) return 0;
  const int64_t max = app.btl_chr_hp_max[at(tag_idx)];
  if (max <= 0) return 0;  // nothing to measure the blow against

  // Chance in percent from the blow's share of max HP. 2,000 damage against 5,000 gives 200 * 100
  // / 5,000 = 4; when several numbers are drawn, 100 * 100 / 5,000 = 2. The caps are 20 and 10,
  // before bonuses.
  int64_t p = 0;
  if (app.dam_draw_num <= 1)
    p = std::min<int64_t>(int64_t{dam / 10} * 100 / max, 20);
  else
    p = std::min<int64_t>(int64_t{dam / 20} * 100 / max, 10);
  // Replaces the measured chance, yet the bonuses and the side's reductions below still apply.
  if ((*row)[kColSpecial2] == kSureBreak) p = (*row)[kColParam];
  if (ace_soubi_chk(app, actor, kBreakJewel) != 0) p += kJewelBonus;
  if (chr_amr_chk(app, actor, kBreakArmour)) p += kArmourBonus;
  if (app.jakuten_zoku_hit) p += kWeaknessBonus;
  // A chance of 19 falls to 9 against the party, and to 6 against an enemy unless btl_esc_flg is
  // set. The floor of 1 comes before the zeroing cases, so those really do rule a break out.
  if (on_party) {
    p = std::max<int64_t>(p / 2, 1);
    if (app.konran_tag_chg_flg || player_num_get(app) < kPartyForBreaks) p = 0;
  } else {
    if (!app.btl_esc_flg) p /= 3;
    p = std::max<int64_t>(p, 1);
    if (app.konran_tag_chg_flg) p = 0;
  }
  const int32_t r = srnd(app) % 100;
  // Drawn even when the break fails, so bcombo_num_max means something only after a success.
  app.bcombo_num_max = static_cast<int8_t>(combo_length(app, *row, actor));
  return r < p ? 1 : 0;
}

int32_t skl_stan_chk_sub(gameSystem& gs, GameLib& app) {
  // A combo already running needs no new roll: it goes on until the index reaches the drawn
  // length.
  if (app.bcombo_ply_flg) return app.bcombo_num_idx != app.bcombo_num_max ? 1 : 0;
  const auto* row = skill_row_at(app.skillIdxSta);
  const int32_t actor = app.btl_act_que_tbl[0];
  if (row == nullptr || !btl_chr_idx_ok(actor)) return 0;
  if (no_break_special((*row)[kColSpecial]) || app.ev_atk_flg) return 0;
  if ((app.btl_chr_stat[at(actor)] & stat_no_break) != 0) return 0;
  if (app.skillIdxSta >= kFirstTrust && app.skillIdxSta <= kLastTrust && (*row)[kColSpecial2] != kSureBreak)
    return 0;
  if ((app.btl_chr_flg2[at(actor)] & flg2_sealed) != 0) return 0;

  std::array<bool, cap::kCombatants> rolled{};
  bool broke = false;
  const int32_t end = std::min<int32_t>(app.dam_req_idx_max, kDamSlots);
  for (int32_t s = std::max<int32_t>(app.stan_chk_dam_idx + 1, 0); s < end; ++s) {
    // Saved for every slot passed, so a later call starts behind it. The loop also runs on after a
    // break, which uses up the remaining slots without rolling.
    app.stan_chk_dam_idx = static_cast<int16_t>(s);
    const auto& slot = app.req_dam_tbl[at(s)];
    const int32_t t = slot[dam_col::kChr];
    if (!btl_chr_in_battle(app, t) || app.btl_chr_hp[at(t)] <= 0) continue;
    const int32_t kind = slot[dam_col::kKind];
    const int32_t num = app.req_dam_tbl_num[at(s)];
    // Damage is stored as a negative number; zero and gains never break. `rolled` gives a target
    // hit several times a single roll, on its first fitting slot.
    if (kind == dam_kind::kMp || kind == 10 || num >= 0 || broke || rolled[at(t)]) continue;
    rolled[at(t)] = true;
    if (skl_stan_chk(gs, app, app.skillIdxSta, t, -num) == 0) continue;
    broke = true;
    // The break effect plays on the actor, and only if the target's kept effect entry is empty
    // (-1).
    if (app.edri_efe_buf_keep[at(t)] == -1)
      app.battle_efe_idx = static_cast<int16_t>(btl_effect_set(gs, app, actor, actor, kEffBreak, 0, 0));
  }
  return broke ? 1 : 0;
}

}  // namespace game
