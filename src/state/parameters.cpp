// Character parameters.  Each of HP, MP, STR, VIT, INT and SPD is kept as a
// level part, a bonus part (stat-raising items) and a percent part (the
// stored result of equipment, placed jewels and passive magic); the readers
// add them and apply the caps again.
#include "state/parameters.h"

#include <algorithm>
#include <limits>

#include "base/game_lib.h"
#include "data/tables/equipment_tables.h"
#include "data/tables/jewel_tables.h"
#include "data/tables/party_tables.h"
#include "data/tables/skill_data.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"

namespace game {

namespace {

constexpr int kStats = 6;
// Too large for one 16-bit save variable, which is why HP values take two words and parameter 0
// has its own path in the helpers below.
constexpr int32_t kHpCap = 99999;
constexpr int32_t kStatCap = 9999;

// First save variable of each part by parameter index; the character number
// is added (twice for the two-word HP values).
constexpr std::array<int, kStats> kLevelPart{save_var::kHpMaxBase, save_var::kMpMaxBase, save_var::kStrBase,
                                             save_var::kVitBase,   save_var::kIntBase,   save_var::kSpdBase};
constexpr std::array<int, kStats> kBonusPart{save_var::kHpItemBonus,  save_var::kMpItemBonus,
                                             save_var::kStrItemBonus, save_var::kVitItemBonus,
                                             save_var::kIntItemBonus, save_var::kSpdItemBonus};
// These variables hold the resulting amount, not the percentage: +15 percent on a base of 200 is
// stored as 30. They go stale when level, bonus, equipment or skills change, until all_stat_add
// runs again.
constexpr std::array<int, kStats> kPercentPart{save_var::kHpPercentBonus,  save_var::kMpPercentBonus,
                                               save_var::kStrPercentBonus, save_var::kVitPercentBonus,
                                               save_var::kIntPercentBonus, save_var::kSpdPercentBonus};

constexpr int kLastEquipItem = 378;  // weapons, armour, boards and jewels
constexpr int kPlacedJewels = 12;
// An empty board place holds -1, which is 0xFFFF once read as unsigned.
constexpr uint16_t kNoJewel = 0xFFFF;

bool valid_chr(int32_t chr) {
  return chr >= 0 && chr < save_var::kCharacterCount;
}
bool valid_stat(int32_t stat) {
  return stat >= 0 && stat < kStats;
}

int32_t sat32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// HP uses two words per character, so character 3 is 6 variables past the first one for HP but 3
// past it for the other parameters.
int part_index(const std::array<int, kStats>& base, int stat, int chr) {
  return base[static_cast<size_t>(stat)] + (stat == 0 ? 2 * chr : chr);
}

int32_t part_get(const GameLib& app, const std::array<int, kStats>& base, int stat, int chr) {
  const int n = part_index(base, stat, chr);
  return stat == 0 ? hensu32_get(app, n) : hensu_get(app, n);
}

// Stores the value without applying the parameter caps; callers limit it beforehand where that
// matters.
void part_set(GameLib& app, const std::array<int, kStats>& base, int stat, int chr, int64_t v) {
  const int n = part_index(base, stat, chr);
  if (stat == 0)
    hensu32_set(app, n, v);
  else
    hensu_set(app, n, v);
}

int64_t level_part(const GameLib& app, int stat, int chr) {
  return part_get(app, kLevelPart, stat, chr);
}
int64_t bonus_part(const GameLib& app, int stat, int chr) {
  return part_get(app, kBonusPart, stat, chr);
}
int64_t percent_part(const GameLib& app, int stat, int chr) {
  return part_get(app, kPercentPart, stat, chr);
}
// Adds in 64 bits, so the sum of three stored parts cannot overflow before a caller caps it.
int64_t part_sum(const GameLib& app, int stat, int chr) {
  return level_part(app, stat, chr) + bonus_part(app, stat, chr) + percent_part(app, stat, chr);
}

int32_t current_hp(const GameLib& app, int chr) {
  return hensu32_get(app, save_var::hp(chr));
}
int32_t current_mp(const GameLib& app, int chr) {
  return hensu_get(app, save_var::kMp + chr);
}

}  // namespace

// The level part is a fixed offset per character plus the table value scaled by the character's
// growth rank. With offset 5, table value 120 and growth 90 percent the result is 5 + 10800 / 100
// = 113. Nothing is stored; lv_base_data_put does that.
int32_t lv_base_data_get(int32_t stat, int32_t chr, int32_t lv) {
  if (!valid_stat(stat) || !valid_chr(chr)) return 0;
  const auto st = static_cast<size_t>(stat);
  const auto c = static_cast<size_t>(chr);
  // A rank outside the growth table counts as 100 percent, which leaves the table value as it is.
  const int32_t rank = chr_up_rank[c][st];
  const int64_t pct = rank >= 0 && rank < static_cast<int32_t>(lvup_par_tbl.size())
                          ? lvup_par_tbl[static_cast<size_t>(rank)]
                          : 100;
  const int64_t off = chr_stat_hosei[c][st];
  if (lv < 0) lv = 0;
  if (lv < 99) return sat32(off + int64_t{stat_tbl[static_cast<size_t>(lv)][st]} * pct / 100);
  // Above level index 98 every level adds a fixed step that growth does not scale.
  constexpr std::array<int64_t, kStats> step{50, 7, 2, 2, 2, 2};
  // Row 98 is the last one used, and the steps are counted from it, so the curve goes on without a
  // gap: level index 99 adds one step and 100 adds two, which is 100 HP.
  return sat32(off + int64_t{stat_tbl[98][st]} * pct / 100 + (int64_t{lv} - 98) * step[st]);
}

void lv_base_data_put(GameLib& app, int32_t stat, int32_t chr, int64_t v) {
  if (!valid_stat(stat) || !valid_chr(chr)) return;
  part_set(app, kLevelPart, stat, chr, v);
}

// `mode` is not the parameter index. Modes 0 and 1 are STR with the weapon and VIT with the
// armour, 2-5 are STR, VIT, INT and SPD without them, 6 and 7 are current HP and MP, and 8 and 9
// their maximum. Modes 0 and 2 therefore differ only by the weapon's value.
int32_t chr_para_get(const GameLib& app, int32_t chr, int32_t mode) {
  if (!valid_chr(chr)) return 0;
  int64_t v = 0;
  int32_t cap = kStatCap;
  switch (mode) {
    case 0: {
      v = part_sum(app, 2, chr);
      const int32_t w = hensu_get(app, save_var::kWeapon + chr);
      // The table starts at the first weapon number. An empty slot or an item outside the table
      // fails the range test and adds nothing.
      const int32_t wi = w - kWepStrFirst;
      if (wi >= 0 && wi < static_cast<int32_t>(wep_str_tbl.size())) v += wep_str_tbl[static_cast<size_t>(wi)];
      break;
    }
    case 1: {
      v = part_sum(app, 3, chr);
      const int32_t a = hensu_get(app, save_var::kArmour + chr);
      const int32_t ai = a - kAmrDefFirst;
      if (ai >= 0 && ai < static_cast<int32_t>(amr_def_tbl.size())) v += amr_def_tbl[static_cast<size_t>(ai)];
      break;
    }
    case 2:
    case 3:
    case 4:
    case 5:
      v = part_sum(app, mode, chr);
      break;
    case 6:
      v = current_hp(app, chr);
      cap = kHpCap;
      break;
    case 7:
      v = current_mp(app, chr);
      break;
    case 8:
      v = part_sum(app, 0, chr);
      cap = kHpCap;
      break;
    case 9:
      v = part_sum(app, 1, chr);
      break;
    default:
      return 0;
  }
  return sat32(std::min<int64_t>(v, cap));
}

// Mode 0 adds the three stored parts. Other modes take the level part fresh from the tables and
// leave the percent part out, which gives the value without equipment, jewels or passive magic.
// Unlike chr_para_get, neither applies a cap.
int32_t get_stat(const GameLib& app, int32_t chr, int32_t stat, int32_t mode) {
  if (!valid_chr(chr) || !valid_stat(stat)) return 0;
  if (mode == 0) return sat32(part_sum(app, stat, chr));
  const int32_t lv = hensu_get(app, save_var::kLevel + chr);
  return sat32(int64_t{lv_base_data_get(stat, chr, lv)} + bonus_part(app, stat, chr));
}

// Adds `num` to the bonus part and brings the dependent values in line. A `num` of 0 is useful
// too: lvup_dat_set passes it after storing new level parts, to have the caps and the percent part
// worked out again.
void stat_add_set(GameLib& app, int32_t chr, int32_t stat, int32_t num, int32_t mode) {
  if (mode != 1 || !valid_chr(chr) || !valid_stat(stat)) return;
  const int32_t cap = stat == 0 ? kHpCap : kStatCap;
  // The bonus part first; the level part gives way when the two pass the cap.
  part_set(app, kBonusPart, stat, chr, bonus_part(app, stat, chr) + num);
  int64_t bonus = bonus_part(app, stat, chr);
  // The bonus is kept in full and the level part shrinks: STR with level part 9800 and bonus 250
  // would be 10050, so the level part becomes 9749.
  if (level_part(app, stat, chr) + bonus > cap) part_set(app, kLevelPart, stat, chr, cap - bonus);

  // The percent part depends on the two parts just changed, so it is recalculated before the total
  // is checked again.
  all_stat_add(app, chr, 0);

  bonus = bonus_part(app, stat, chr);
  const int64_t pct = percent_part(app, stat, chr);
  if (level_part(app, stat, chr) + bonus + pct > cap) part_set(app, kLevelPart, stat, chr, cap - bonus - pct);
  const int64_t sum = part_sum(app, stat, chr);
  if (stat == 0 && current_hp(app, chr) > sum) hensu32_set(app, save_var::hp(chr), sum);
  if (stat == 1 && current_mp(app, chr) > sum) hensu_set(app, save_var::kMp + chr, sum);
}

// Works out the percent part of all six parameters anew. The base is level plus bonus and leaves
// out the old percent part, so repeated calls do not build up. An `hp_mode` other than 0 leaves
// current HP and MP alone, even above a lowered maximum.
void all_stat_add(GameLib& app, int32_t chr, int32_t hp_mode) {
  if (!valid_chr(chr)) return;
  // The table rows and the skill total have eight columns; the first six match the parameter
  // index, and only those are stored below.
  std::array<int32_t, 8> per{};
  // Weapon, armour and board; the jewel-kind slot adds nothing here.
  for (const int slot : {save_var::kWeapon, save_var::kArmour, save_var::kBoard}) {
    const int32_t item = hensu_get(app, slot + chr);
    // The lower bound also drops empty slots.
    if (item < kEquUpStatFirst || item > kLastEquipItem) continue;
    const auto row = static_cast<size_t>(item - kEquUpStatFirst);
    if (row >= equ_up_stat_tbl.size()) continue;  // jewels carry no row
    for (size_t k = 0; k < per.size(); ++k) per[k] += equ_up_stat_tbl[row][k];
  }
  get_skill_per_up(app, chr, per);
  // No modifier takes more than the whole parameter.
  for (auto& p : per) p = std::max(p, -100);

  for (int k = 0; k < kStats; ++k) {
    const int32_t cap = k == 0 ? kHpCap : kStatCap;
    const int64_t base = level_part(app, k, chr) + bonus_part(app, k, chr);
    // The division drops the fraction toward zero: 15 percent of 133 gives 19, and -15 percent
    // gives -19.
    int64_t pct = per[static_cast<size_t>(k)] * base / 100;
    // The percent part gives way at the cap, not the base: a STR base of 6000 with +80 percent
    // would reach 10800, so 3999 is stored instead of 4800.
    if (base + pct > cap) pct = cap - base;
    part_set(app, kPercentPart, k, chr, pct);
  }
  if (hp_mode != 0) return;
  // Read only after the loop has stored the new parts, as the maximum includes them.
  const int32_t hp_max = chr_para_get(app, chr, 8);
  if (current_hp(app, chr) > hp_max) hensu32_set(app, save_var::hp(chr), hp_max);
  const int64_t mp_max = part_sum(app, 1, chr);
  if (current_mp(app, chr) > mp_max) hensu_set(app, save_var::kMp + chr, mp_max);
}

// Adds to `per` and does not clear it, so the equipment percentages that all_stat_add has already
// collected are kept.
void get_skill_per_up(const GameLib& app, int32_t chr, std::array<int32_t, 8>& per) {
  if (!valid_chr(chr)) return;
  constexpr int kElements = 3;
  std::array<int32_t, kElements> lv{};
  std::array<bool, kElements> counted{};
  for (int e = 0; e < kElements; ++e) {
    const int32_t held = hensu_get(app, save_var::sub_element(chr, e));
    if (held < 0 || held >= kElements) continue;
    const int32_t cap = hensu_get(app, save_var::element_level_cap(e, chr));
    // As a sub element, magic counts only up to the character's level cap: level 7 with a cap of 4
    // counts as 4.
    lv[static_cast<size_t>(e)] = std::min(hensu_get(app, save_var::magic_level(e, chr)), cap);
    counted[static_cast<size_t>(e)] = true;
  }
  const int32_t main = hensu_get(app, save_var::main_element(chr));
  if (main >= 0 && main < kElements) {
    // The main element is handled last and overwrites a capped value, so it always counts with its
    // full level.
    lv[static_cast<size_t>(main)] = hensu_get(app, save_var::magic_level(main, chr));
    counted[static_cast<size_t>(main)] = true;
  }

  // Passive magic: the strongest learned passive of each parameter counts,
  // once the magic level index has reached the level it is learned at.
  std::array<int32_t, 8> passive{};
  for (int z = 0; z < kElements; ++z) {
    if (!counted[static_cast<size_t>(z)]) continue;
    // Each element owns 20 consecutive skill numbers; element 1 covers 20-39.
    for (int s = 20 * z + 19; s >= 20 * z; --s) {
      if (!skill_learned(app, chr, s)) continue;
      const auto& row = skill_data_tbl[static_cast<size_t>(s)];
      const int32_t kind = row[2];
      // Kinds 9-14 are the passives for parameters 0-5. Column 6 is the magic level needed and
      // column 7 the percentage.
      if (kind < 9 || kind > 14 || lv[static_cast<size_t>(z)] < row[6]) continue;
      auto& p = passive[static_cast<size_t>(kind - 9)];
      // Passives of one parameter do not add up: with 10 and 20 percent learned, 20 counts.
      p = std::max<int32_t>(p, row[7]);
    }
  }

  // Percentage jewels placed on the board; every copy counts.
  std::array<int32_t, 8> jewel{};
  if (chr < kJewelBoards) {
    const int first = jewel_equ_idx_tbl[static_cast<size_t>(chr)];
    for (int k = 0; k < kPlacedJewels; ++k) {
      const auto entry = static_cast<uint16_t>(hensu_get(app, first + k));
      if (entry == kNoJewel) continue;
      // Bits 6-12 hold the jewel number: entry 330 is 5 * 64 + 10, so jewel 5. The low six bits
      // play no part here.
      const int j = (entry >> 6) & 0x7F;
      if (j >= kJewelCount) continue;
      const auto row = jewel_efe_tbl[static_cast<size_t>(j)];
      if (row.empty() || row[0] != kJewelEfePercent) continue;
      // After the kind, the row holds pairs of parameter and percentage, so a row with 2, 10, 5, 5
      // adds 10 to STR and 5 to SPD. The bound ignores a last value without a partner.
      for (size_t p = 1; p + 1 < row.size(); p += 2) {
        const int16_t param = row[p];
        if (param >= 0 && param < static_cast<int16_t>(jewel.size()))
          jewel[static_cast<size_t>(param)] += row[p + 1];
      }
    }
  }

  // The best passive and the sum of the jewels are added together: a 20 percent passive and two 5
  // percent jewels give 30.
  for (size_t k = 0; k < per.size(); ++k) per[k] += passive[k] + jewel[k];
}

}  // namespace game
