/*
 * Scales a hit's damage step by step on a saturating 64-bit running value and narrows it to 32
 * bits at the end. The parameter pass runs the physical or the magic block by mode, then the
 * factors common to both, then the fading of repeated magic; the element pass is a separate call.
 * Steps round before the next one starts, so reordering them changes results. Besides the returned
 * damage, the passes update the repeat count and the weakness flag in the battle state.
 */
#include "battle/rules/damage_corrections.h"

#include <cstddef>

#include "base/codes/battle_codes.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_math.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/targets.h"
#include "data/tables/skill_data.h"
#include "state/equipment.h"

namespace game {

namespace {

constexpr int32_t kModePhysical = 0;
constexpr int32_t kModeMagic = 1;
constexpr int32_t kLastMagicSkill = 83;
constexpr int32_t kDragonFang = 143;

// Skill codes read here (columns 8 and 9).
constexpr int32_t kCodeWeakBonus = 111;
constexpr int32_t kCodeFloatBonus = 126;
constexpr int32_t kCodeHalfUnescapable = 160;
constexpr int32_t kCodeIgnoreDefUp = 174;
constexpr int32_t kCodeGroundScale = 179;
constexpr int32_t kCodeFrontOnly = 189;
constexpr int32_t kCodeFadeOnTarget = 197;
constexpr int32_t kCodeFade = 214;
constexpr int32_t kCodeIgnoreMdefUp = 220;
constexpr int16_t kSureColumn = 99;  // column 13: the stronger form of a code

constexpr int32_t kElementShadow = 2;  // column 1 bit

// (element bit mask, enemy element kind) pairs where the element hits hard.
struct Weakness {
  int32_t mask, kind;
};
// A target has one kind, so at most one pair matches and a skill with both bits set still gets a
// single bonus.
constexpr Weakness kWeakness[] = {{1, 2}, {2, 1}};

bool party(const GameLib& app, int32_t idx) {
  return idx < app.btl_ply_max;
}

// The element kind of an enemy combatant, 0 for anyone else.
int32_t mst_zoku(const GameLib& app, int32_t idx) {
  const int32_t e = btl_chr_emy_slot(app, idx);
  return e >= 0 ? app.btl_mst_zoku[at(e)] : 0;
}

bool wears(const GameLib& app, int32_t idx, int32_t jewel) {
  return ace_soubi_chk(app, idx, jewel) != 0;
}

bool floats(const GameLib& app, int32_t idx) {
  return (app.btl_chr_flg2[at(idx)] & flg2_float) != 0;
}

// D + D x p / 100 and its like, the quotient truncated toward zero.
int64_t pct(int64_t d, int64_t p) {
  return dmg_mul(d, p) / 100;
}

// Strength goes in before defence, and defence takes its share of the already raised value: 1000
// with strength +25 and defence +20 becomes 1500, then 1200.
void physical_block(const GameLib& app, const SkillRow& r, int32_t u, int32_t t, int32_t leader, int64_t& d) {
  const int32_t s = app.btl_chr_add_str[at(u)];
  if (s != 0) d = dmg_add(d, pct(d, s > 0 ? 2 * s : s));  // a raised strength counts double
  if ((app.btl_chr_flg2[at(u)] & flg2_shrunk) != 0) d /= 2;
  const int32_t q = app.btl_chr_add_def[at(t)];
  // Code 174 skips a raised defence only; a lowered one still counts, and -20 turns 1000 into
  // 1200.
  if (!(r[8] == kCodeIgnoreDefUp && q >= 0) && q != 0) d = dmg_sub(d, pct(d, q));
  if ((app.btl_chr_flg2[at(t)] & flg2_shrunk) != 0) d = dmg_mul(d, 2);
  if (btl_jinkei_no_get(app) == jinkei_assail && (party(app, u) || party(app, t))) d = dmg_add(d, d / 5);
  if (leader == leader_phys_dmg_down && !party(app, t)) d -= d / 4;
  if (leader == leader_phys_atk_up && !party(app, u)) d = dmg_add(d, d / 4);
  const int32_t tf2 = app.btl_chr_flg2[at(t)];
  // Takes away the half rounded down, so 5 leaves 3, for an enemy with the trait flag until
  // flg2_magic_struck is set on it.
  if (!party(app, t) && (tf2 & flg2_mon_trait) != 0 && (tf2 & flg2_magic_struck) == 0) d -= d >> 1;
}

void magic_block(const GameLib& app, const SkillRow& r, int32_t u, int32_t t, int32_t leader, int64_t& d) {
  const int32_t m = app.btl_chr_add_mnd[at(u)];
  if (m != 0) d = dmg_add(d, pct(d, m > 0 ? 2 * m : m));
  const int32_t q = app.btl_chr_add_mdef[at(t)];
  // Code 220 drops a raised magic defence but keeps a lowered one: -30 counts as -60 and turns
  // 1000 into 1600.
  if (q != 0 && !(r[8] == kCodeIgnoreMdefUp && q > 0))
    d = dmg_sub(d, pct(d, q > 0 ? q : 2 * q));  // a lowered magic defence counts double
  if (btl_jinkei_no_get(app) == jinkei_defense_force && party(app, t)) d = dmg_add(d, d / 5);
  if (wears(app, u, jwl_non_prismic) && (r[1] & kElementShadow) != 0) d = dmg_mul(d, 3);
  if (leader == leader_mag_dmg_down && !party(app, t)) d -= d / 4;
  if (leader == leader_mag_atk_up && !party(app, u)) d = dmg_add(d, d / 4);
}

// The first-aimed area: its combatant gains a tenth, every other target
// loses one.
bool in_fast_area(const GameLib& app, int32_t t) {
  // Party members compare their own area, so several may qualify at once; among the enemies only
  // the one index found for that area does.
  if (party(app, t)) return app.btl_chr_area[at(t)] == app.skl_fast_area;
  return area_emy_idx_get(app, app.skl_fast_area) == t;
}

}  // namespace

const SkillRow& btl_skill_row(const GameLib& app) {
  const int32_t n = app.skillIdxSta;
  return skill_data_tbl[n >= 0 && n < static_cast<int32_t>(skill_data_tbl.size()) ? at(n) : 0];
}

int32_t add_para_hosei_dam_get(gameSystem& gs, GameLib& app, int32_t use_idx, int32_t target_idx,
                               int32_t damage, int32_t mode) {
  return add_para_hosei_dam_get(gs, app, btl_skill_row(app), use_idx, target_idx, damage, mode);
}

// Row r supplies the codes, but the Dragon Fang bonus and the magic range test at the end still
// read skillIdxSta, so a caller passing another row keeps the current skill's number for those
// two.
int32_t add_para_hosei_dam_get(gameSystem& /*gs*/, GameLib& app, const SkillRow& r, int32_t use_idx,
                               int32_t target_idx, int32_t damage, int32_t mode) {
  if (!btl_chr_idx_ok(use_idx) || !btl_chr_idx_ok(target_idx)) return damage;
  const int32_t u = use_idx, t = target_idx;
  const size_t uc = at(u), tc = at(t);
  // No leader (-1, or a byte that is no effect) matches none of the tests.
  const int32_t leader = btl_leader_kouka_get(app);
  const int32_t formation = btl_jinkei_no_get(app);
  int64_t d = damage;

  if (mode == kModePhysical) physical_block(app, r, u, t, leader, d);
  if (mode == kModeMagic) magic_block(app, r, u, t, leader, d);

  if (floats(app, t)) {
    if (r[9] == kCodeFloatBonus || app.skillIdxSta == kDragonFang)
      d = r[13] == kSureColumn ? dmg_mul(d, 2) : dmg_add(d, d / 2);
  } else if (r[9] == kCodeGroundScale) {
    // Here the percentage replaces the value and is not added to it: column 12 at 150 turns 1000
    // into 1500, and 0 wipes the hit out.
    d = pct(d, r[12]);
  }
  if (leader == leader_all_dmg_down && !party(app, t)) d -= d / 4;
  if (leader == leader_all_atk_up && !party(app, u)) d = dmg_add(d, d / 4);
  // The berserk marks of attacker and target multiply.
  if ((app.btl_chr_flg2[uc] & flg2_berserk2) != 0) d = dmg_mul(d, 2);
  if ((app.btl_chr_flg2[tc] & flg2_berserk2) != 0) d = dmg_mul(d, 2);
  if ((app.btl_chr_flg2[uc] & flg2_berserk4) != 0) d = dmg_mul(d, 4);
  if ((app.btl_chr_flg2[tc] & flg2_berserk4) != 0) d = dmg_mul(d, 4);
  if ((app.btl_chr_stat[uc] & stat_rage) != 0)
    d = dmg_add(d, pct(d, 30));
  else if ((app.btl_chr_stat[uc] & stat_idle) != 0)
    d -= d >> 2;
  // Two raging combatants compound: 1000 becomes 1300, then 1690. On the attacker Rage hides Idle,
  // while Idle on the target changes nothing.
  if ((app.btl_chr_stat[tc] & stat_rage) != 0) d = dmg_add(d, pct(d, 30));
  if ((app.btl_chr_flg2[uc] & flg2_quick) != 0) d = dmg_mul(d, 3);
  if (party(app, u) != party(app, t) && app.btl_chr_vector[tc] != 0) d = dmg_mul(d, 2);
  if (app.nakama_kougeki_flg) d >>= 1;
  const int32_t n = app.skl_combo_num;
  // n / 5 is a whole division: a count of 12 adds two tenths, so 1000 becomes 1200, and counts
  // below 5 add nothing.
  if (n >= 1) d = dmg_add(d, dmg_mul(d, n / 5) / 10);  // a tenth more for each full five
  if (formation == jinkei_fighter_boost && party(app, u) && app.btl_chr_pos[uc] == 0)
    d = dmg_add(d, dmg_mul(d, 2) / 10);
  if (formation == jinkei_violence_gear && party(app, t)) d = dmg_add(d, dmg_mul(d, 2) / 10);
  if (in_fast_area(app, t))
    d = dmg_add(d, d / 10);
  else
    d -= d / 10;
  // These three halvings apply to magic and battle skills only, and they stack: with all of them
  // 1000 falls to 125.
  if (app.btl_com_dat == btl_act::kMagic || app.btl_com_dat == btl_act::kBattleSkill) {
    if ((app.btl_chr_flg2[tc] & flg2_skill_half) != 0) d >>= 1;
    if (r[9] == kCodeHalfUnescapable && !app.btl_esc_flg) d >>= 1;
    if (chr_amr_chk(app, t, amr_lead_breastplate)) d >>= 1;
  }
  if ((r[8] == kCodeFrontOnly || r[9] == kCodeFrontOnly) && app.btl_chr_pos[tc] != 0) d >>= 1;
  // The flag alone is not enough: the attacker must also head the action queue, so a hit struck by
  // anyone else during that action is not doubled.
  if ((app.btl_chr_flg[uc] & flg_actor_double) != 0 && app.btl_act_que_tbl[0] == u) d = dmg_mul(d, 2);
  if (chr_wep_chk(app, u, wep_maidnic_blade) && formation == jinkei_free) d = dmg_mul(d, 2);
  if (wears(app, u, jwl_double_edged) || wears(app, t, jwl_double_edged)) d = dmg_mul(d, 2);
  if (wears(app, u, jwl_flash) && mst_zoku(app, t) == 1) d = dmg_add(d, dmg_mul(d, 5) / 10);
  if (wears(app, t, jwl_grand) && floats(app, u)) d /= 2;
  if (app.bcombo_ply_flg) d /= 2;

  // Repeated hits of one magic cast fade by 5 % each, without a floor.
  if (app.skillIdxSta < 0 || app.skillIdxSta > kLastMagicSkill) return dmg_int32(d);
  const int32_t hits = app.dam_req_num;
  if (r[9] == kCodeFade) {
    app.dam_req_num = static_cast<int8_t>(hits + 1);
    // Uses the count from before this hit: 0 takes nothing off, 3 turns 1000 into 850, 20 leaves 0
    // and 21 gives -50.
    return dmg_int32(dmg_sub(d, dmg_mul(d, 5 * hits) / 100));
  }
  if (r[9] == kCodeFadeOnTarget) {
    // Only a hit on dam_req_idx raises the count, but the reduction applies to any target: at a
    // count of 2 each loses 10 percent.
    if (t == app.dam_req_idx) app.dam_req_num = static_cast<int8_t>(hits + 1);
    return dmg_int32(dmg_sub(d, dmg_mul(d, 5 * hits) / 100));
  }
  return dmg_int32(d);
}

int32_t zoku_hosei_chk(gameSystem& gs, GameLib& app, int32_t use_idx, int32_t target_idx, int32_t dam) {
  return zoku_hosei_chk(gs, app, btl_skill_row(app), use_idx, target_idx, dam);
}

int32_t zoku_hosei_chk(gameSystem& /*gs*/, GameLib& app, const SkillRow& r, int32_t /*use_idx*/,
                       int32_t target_idx, int32_t dam) {
  const int32_t kind = mst_zoku(app, target_idx);  // 0 for a party member
  if (r[1] == 0 || kind == 0) return dam;
  int64_t d = dam;
  for (const Weakness& w : kWeakness) {
    if ((r[1] & w.mask) == 0 || kind != w.kind) continue;
    if (r[8] == kCodeWeakBonus || r[9] == kCodeWeakBonus)
      d = r[13] == kSureColumn ? dmg_add(d, dmg_mul(d, 2) / 10) : dmg_mul(d, 2);
    else
      d = dmg_add(d, d >> 2);
    // Raised here and not cleared by a hit that finds no weakness, so it can outlast the hit that
    // set it.
    app.jakuten_zoku_hit = true;
  }
  return dmg_int32(d);
}

}  // namespace game
