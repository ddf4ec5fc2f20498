// The field's grid: a map cell is one tile, 60 units (a unit is a logical
// screen pixel at the field's scale), and characters move on a finer grid of
// four steps to a cell.
#pragma once

#include <cstdint>

namespace game::grid {

inline constexpr int32_t kCell = 60;             // a map cell and a tile, in units
inline constexpr int32_t kHalfCell = kCell / 2;  // the centre of a cell
inline constexpr int32_t kSub = kCell / 4;       // the movement unit: four to a cell

}  // namespace game::grid
