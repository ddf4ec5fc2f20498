#include "battle/rules/damage_chain.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "base/codes/battle_codes.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_math.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/message_log.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "state/equipment.h"

namespace game {

namespace {

constexpr int32_t kDeadEndJewel = 336;
constexpr int32_t kAbsoluteFormation = 12;

constexpr int32_t kModePhysical = 0;
constexpr int32_t kModeMagic = 1;
constexpr int32_t kFirstFreeSpecial = 149;  // skills that choose their own mode
constexpr int32_t kDamageCap = 999'999;
constexpr int16_t kHardTarget = -1;
constexpr int32_t kHardGlance = 70;  // percent of hits a hard target shrugs off
constexpr int32_t kTwinTailChance = 33;
constexpr int32_t kRangedWeaponType = 1;  // item data column 1 of a weapon
constexpr int32_t kDrainCode = 25;
constexpr int16_t kSureColumn = 99;

// Skill codes of column 8 that decide the damage themselves, and those of
// columns 8 and 9 that change the magic power.
constexpr int32_t kCodePercentHp = 40;
constexpr int32_t kCodeTwiceOwnHp = 42;
constexpr int32_t kCodeFixed = 46;
constexpr int32_t kCodeSpan = 136;
constexpr int32_t kCodeWild = 196;
constexpr int32_t kCodeDigits = 203;
constexpr int32_t kCodeLeaveOne = 72;
constexpr int32_t kCodeMagicSpan = 114;
constexpr int32_t kCodeFloatPower = 185;
constexpr int32_t kCodeHalfUnescapable = 160;
constexpr int32_t kCodePhysicalUnlessMagic = 120;

bool party(const GameLib& app, int32_t idx) {
  return idx < app.btl_ply_max;
}

bool floats(const GameLib& app, int32_t idx) {
  return (app.btl_chr_flg2[at(idx)] & flg2_float) != 0;
}

bool guarding_party(const GameLib& app, int32_t idx) {
  return party(app, idx) && (app.btl_chr_flg[at(idx)] & flg_guard) != 0;
}

// Enemies of a battle that cannot be fled are spared some codes.
bool spared(const GameLib& app, int32_t t) {
  return !party(app, t) && !app.btl_esc_flg;
}

// srnd % n for a positive n; 0, and no draw, for any other divisor.
int64_t rnd_mod(GameLib& app, int64_t n) {
  return n > 0 ? srnd(app) % n : 0;
}

// Whether party combatant `idx` wields a ranged weapon.  The weapon number
// is read through its checked slot, so no stray save value indexes the
// item data.
bool ranged_weapon(const GameLib& app, int32_t idx) {
  const int32_t w = chr_wep_no_get(app, btl_ply_chr_no(app, idx));
  if (w < 0 || at(w) >= item_dat_tbl.size()) return false;
  const auto row = item_dat_tbl[at(w)];
  return row.size() > 1 && row[1] == kRangedWeaponType;
}

// The damage a special code of column 8 decides alone; none when the hit
// goes on through the formula.
std::optional<int64_t> special_code_damage(GameLib& app, const SkillRow& r, int32_t u, int32_t t) {
  switch (r[8]) {
    case kCodePercentHp: {
      const int64_t p = static_cast<int64_t>(app.btl_chr_hp_write[at(t)]) * r[7];
      int64_t a = p < 100 ? 1 : std::min<int64_t>(p / 100, kDamageCap);
      if (spared(app, t)) a = 0;
      if (guarding_party(app, t)) a /= 2;
      if (r[11] == 0 || a != 0) return a;
      return std::nullopt;
    }
    case kCodeTwiceOwnHp: {
      const int64_t a = 2 * static_cast<int64_t>(app.btl_chr_hp_write[at(u)]);
      return r[9] == kCodeHalfUnescapable && !app.btl_esc_flg ? a / 2 : a;
    }
    case kCodeFixed:
      return r[11] == 0 ? 12'800 : 25'600;
    case kCodeSpan:
      return r[7] + rnd_mod(app, r[11]);
    case kCodeWild:
      return srnd(app) % 199'998 - 99'999;
    case kCodeDigits: {
      const int32_t a = app.btl_act_que_tbl[0];
      const int32_t h1 = (app.btl_keep_sp % 1000) / 100;
      const int32_t h2 = btl_chr_idx_ok(a) ? (app.btl_chr_hp_write[at(a)] % 1000) / 100 : 0;
      return static_cast<int64_t>(r[11]) * (h1 + h2);
    }
    case kCodeLeaveOne:
      return spared(app, t) ? 0 : static_cast<int64_t>(app.btl_chr_hp_write[at(t)]) - 1;
    default:
      return std::nullopt;
  }
}

// A whole number from -s to +s for s a tenth of `h`, one draw whatever
// `h` is.  The tenth is taken of the size of `h`, so that a negative
// running value (a defence below 0) spreads evenly about itself too.
int64_t spread(GameLib& app, int64_t h) {
  const int64_t s = (h < 0 ? -h : h) / 10;
  return srnd(app) % (2 * s + 1) - s;
}

// The 70 / 30 rule of a hard target: 0 (the hit glanced off) or 1.
int32_t hard_target_roll(GameLib& app) {
  if (srnd(app) % 100 < kHardGlance) {
    app.attack_hit_flg = false;
    return 0;
  }
  return 1;
}

// A physical cut of `x` percent.
int64_t cut_pct(int64_t h, int64_t x) {
  return h - h * x / 100;
}

// Rows and floating, for physical hits.
int64_t row_rules(const GameLib& app, int32_t u, int32_t t, int64_t h) {
  const int32_t upos = app.btl_chr_pos[at(u)], tpos = app.btl_chr_pos[at(t)];
  const bool float_edge = floats(app, t) && !floats(app, u);
  if (!party(app, u)) {
    if (upos == 2) h -= h / 5;
    if (tpos == 1) h = cut_pct(h, 15);
    if (tpos == 2) h = cut_pct(h, 30);
    if (float_edge) h -= h / 10;
    return h;
  }
  if (ranged_weapon(app, u)) {
    if (upos == 2) h = cut_pct(h, 15);
  } else {
    if (upos == 1) h = cut_pct(h, 15);
    if (upos == 2) h = cut_pct(h, 30);
    if (float_edge) h -= h / 10;
  }
  if (tpos == 2) h -= h / 5;
  if (party(app, t)) h /= 5;  // a confused or turned member hitting its own
  return h;
}

}  // namespace

bool non_death_chk(const GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return false;
  const bool party = idx < app.btl_ply_max && idx < kBtlPlySlots;
  if (party && app.btl_jinkei_type == kAbsoluteFormation) return true;
  return ace_soubi_chk(app, idx, kDeadEndJewel) != 0;
}

int32_t living_chr_get(const GameLib& app, int32_t mode) {
  const int32_t total = std::clamp<int32_t>(app.btl_chr_max, 0, 11);
  const int32_t party = std::clamp<int32_t>(app.btl_ply_max, 0, total);
  const int32_t lo = mode == 1 ? party : 0, hi = mode == 1 ? total : party;
  int32_t n = 0;
  for (int32_t c = lo; c < hi; ++c) {
    if (app.btl_chr_hp_write[at(c)] <= 0) continue;
    if (mode == 2 && (app.btl_chr_stat[at(c)] & stat_breaks_formation) != 0) continue;
    ++n;
  }
  return n;
}

int32_t btl_damage_get(gameSystem& gs, GameLib& app, int32_t use_idx, int32_t target_idx, int32_t mode) {
  return btl_damage_get(gs, app, btl_skill_row(app), use_idx, target_idx, mode);
}

int32_t btl_damage_get(gameSystem& gs, GameLib& app, const SkillRow& r, int32_t use_idx, int32_t target_idx,
                       int32_t mode) {
  if (!btl_chr_idx_ok(use_idx) || !btl_chr_idx_ok(target_idx)) return 0;
  const int32_t u = use_idx, t = target_idx;
  const size_t uc = at(u), tc = at(t);
  int32_t def = app.btl_chr_def[tc] + app.btl_chr_def2[tc];
  int32_t vit = app.btl_chr_vit[tc];
  const int64_t a = app.btl_chr_str[uc] + app.btl_chr_atk2[uc];
  const int64_t m = app.btl_chr_mnd[uc] + app.btl_chr_mnd2[uc];
  const int32_t md = app.btl_chr_mdef[tc] + app.btl_chr_mdef2[tc];

  if (ace_soubi_chk(app, t, jwl_formation) != 0) {
    const int32_t d = 3 * vit / 10;
    const bool standing = (app.btl_chr_flg3[tc] & flg3_formation_speed) != 0;
    vit += standing ? d : -d;
    def += standing ? d : -d;
  }
  if (app.btl_com_dat == btl_act::kAttack && chr_wep_chk(app, u, wep_twin_tail) &&
      srnd(app) % 100 < kTwinTailChance) {
    item_kouka_msg_set(gs, app, wep_twin_tail, 0);
    def /= 2;
  }
  const bool skill = app.btl_com_dat == btl_act::kMagic || app.btl_com_dat == btl_act::kBattleSkill;
  if (skill && app.skillIdxSta >= kFirstFreeSpecial)
    mode =
        r[9] == kCodePhysicalUnlessMagic || app.btl_com_dat == btl_act::kMagic ? kModeMagic : kModePhysical;

  const bool critical = (app.other_flg & other::kCritical) != 0 || app.renkei_atk_clr_flg[uc];
  const int16_t stored_def = app.btl_chr_def[tc];
  int64_t x = def;
  if (mode != kModePhysical && stored_def == kHardTarget) return hard_target_roll(app);
  if (mode == kModePhysical && stored_def < 0) {
    x = 100;
    const bool through =
        critical || (app.btl_com_dat == btl_act::kAttack && chr_wep_chk(app, u, wep_metal_blade));
    if (!through) return hard_target_roll(app);
  }

  if (const auto special = special_code_damage(app, r, u, t)) return dmg_int32(*special);

  int64_t base = 0;
  if (mode == kModePhysical) {
    // A defence below 0 gives a negative base, which the clamp raises to 1;
    // a defence of exactly 0 has nothing to divide and gives a base of 0.
    base = x != 0 ? a * a / x : 0;
  } else {
    int64_t p = r[7];
    if (r[9] == kCodeMagicSpan)
      p = r[7] + rnd_mod(app, static_cast<int64_t>(r[13]) - r[7]);
    else if ((r[8] == kCodeFloatPower || r[9] == kCodeFloatPower) && floats(app, t))
      p = r[11];
    const int64_t w = p * m / 100;
    int64_t v = m > 0 ? 100 * (m - md) / m : 0;
    if (v < -50 && !party(app, t)) v = -50;
    base = w + v * w / 100;
  }

  int64_t h = add_para_hosei_dam_get(gs, app, r, u, t, dmg_int32(base), mode);
  if (mode == kModePhysical) h = row_rules(app, u, t, h);
  if (skill || mode != kModePhysical) h = zoku_hosei_chk(gs, app, r, u, t, dmg_int32(h));

  const int64_t c = mode == kModePhysical ? vit : md;
  int64_t dmg = 0;
  if (critical) {
    const int64_t h1 = h + h / 2;
    dmg = h1 + spread(app, h1);
    if (party(app, t)) dmg -= c / 4;
    dam_draw_req(gs, app, t, 0, 3, 4, 0);
  } else {
    dmg = h + spread(app, h);
    if (party(app, t)) dmg -= c / 5;
  }
  if (guarding_party(app, t)) dmg >>= 1;

  if (r[8] != kDrainCode) return static_cast<int32_t>(std::clamp<int64_t>(dmg, 1, kDamageCap));
  if (r[11] == 0 || r[11] >= 3) {  // HP drain: no more than the target has
    const int32_t hp = app.btl_chr_hp_write[tc];
    return hp >= dmg ? dmg_int32(std::max<int64_t>(dmg, 1)) : hp;
  }
  if (r[11] == 1 && r[13] != kSureColumn) {  // SP drain: a quarter
    const int64_t q = dmg / 4;
    const int32_t sp = app.btl_chr_sp_write[tc];
    if (sp >= q) return dmg <= 3 ? 1 : dmg_int32(q);
    return sp;
  }
  return dmg_int32(dmg);
}

int32_t nor_atk_dam_chk_chk(gameSystem& gs, GameLib& app, int32_t idx, int32_t tag, int32_t damage) {
  if (!btl_chr_idx_ok(idx) || !btl_chr_idx_ok(tag)) return std::clamp(damage, 1, kDamageCap);
  const size_t ic = at(idx);
  int64_t d = damage;
  if (ace_soubi_chk(app, idx, jwl_variant) != 0) d = dmg_mul(damage, app.fast_make_emy_cnt + 1);
  if (ace_soubi_chk(app, idx, jwl_sky_high) != 0) {
    const int64_t h = d / 2;
    d = floats(app, idx) ? dmg_add(d, h) : d - h;
  }
  const int32_t tag_slot = btl_chr_emy_slot(app, tag);
  const int32_t kind = tag_slot >= 0 ? app.btl_mst_zoku[at(tag_slot)] : 0;
  if (chr_wep_chk(app, idx, wep_flash_bringer)) {
    // Scaled by the wielder's share of its HP; a maximum of 0 scales nothing.
    const int32_t hp_max = app.btl_chr_hp_max[ic];
    if (hp_max > 0) d = dmg_mul(d, app.btl_chr_hp_write[ic]) / hp_max;
  } else if (chr_wep_chk(app, idx, wep_jagged_tail)) {
    if (srnd(app) % 100 < 33) {
      item_kouka_msg_set(gs, app, wep_jagged_tail, 1);
      d = dmg_mul(d, 2);
    }
  } else if (chr_wep_chk(app, idx, wep_holy_parasol)) {
    if (kind == 2) d = dmg_add(d, dmg_mul(d, 4) / 10);
  } else if (chr_wep_chk(app, idx, wep_interceptor)) {
    if (floats(app, tag)) d = dmg_add(d, d / 2);
  } else if (chr_wep_chk(app, idx, wep_cursed_bride)) {
    if (srnd(app) % 100 < 20 && kind == 1) {
      item_kouka_msg_set(gs, app, wep_cursed_bride, 1);
      d = dmg_mul(d, 6);
    }
  } else if (chr_wep_chk(app, idx, wep_half_made_fan)) {
    if (srnd(app) % 100 < 25) {
      item_kouka_msg_set(gs, app, wep_half_made_fan, 1);
      d = dmg_mul(d, 4);
    }
  }
  // Character 2 strikes twice at half weight.
  if (d >= 2 && party(app, idx) && btl_ply_chr_no(app, idx) == 2) d /= 2;
  return static_cast<int32_t>(std::clamp<int64_t>(d, 1, kDamageCap));
}

int32_t heel_hp_damage_get(const GameLib& app, int32_t use_chr_mnd, int32_t skl_no) {
  if (skl_no < 0 || at(skl_no) >= skill_data_tbl.size()) return 0;
  return heel_hp_damage_get(app, use_chr_mnd, skill_data_tbl[at(skl_no)]);
}

int32_t heel_hp_damage_get(const GameLib& app, int32_t use_chr_mnd, const SkillRow& s) {
  int64_t a = static_cast<int64_t>(use_chr_mnd) * s[7] / 100;
  a = std::max<int64_t>(a, s[13]);
  if (s[11] != -1) a = std::min<int64_t>(a, s[11]);
  if (app.bcombo_ply_flg) a /= 2;
  return dmg_int32(a);
}

bool non_jaaku_mon_chk(const GameLib& /*app*/, int32_t /*idx*/) {
  return false;
}

}  // namespace game
