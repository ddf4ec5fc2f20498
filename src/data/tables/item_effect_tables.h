// What using a use item does: the battle effect row of every use item, the
// heal and battle-skill gauge amounts, and the trust changes of gift items.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace game {

// Use item n (0-89) to its battle effect row of 1 to 6 values: {effect
// number, range code, effect bits, amount or parameter, skill number, chance
// in percent}; the single value -1 for an item without battle use.
extern const std::array<std::span<const int32_t>, 90> item_effect_no_tbl;

// Effect code - 1 (codes 1-8) to the HP an item restores.
extern const std::array<int16_t, 8> item_heal_hp_add_tbl;

// Effect code - 9 (codes 9-13) to the MP an item restores.
extern const std::array<int16_t, 5> item_heal_mp_add_tbl;

// Row 0 HP, row 1 MP; column effect code - 14 (codes 14-17).
extern const std::array<std::array<int16_t, 4>, 2> item_heal_hmp_add_tbl;

// Item number - 13 (items 13-15), or effect code - 58, to the points added
// to the battle-skill gauge.
extern const std::array<int16_t, 3> item_skill_gage_add_tbl;

// One row per gift item: {item number, trust change of character 1, 2, 3, 4}.
extern const std::array<std::array<int16_t, 5>, 5> pre_item_para_chg_tbl;

}  // namespace game
