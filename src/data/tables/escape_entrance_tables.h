// The ways out of the areas whose escape depends on the entrance the party
// came in by (the rows of map_escape_tbl whose map is 9999 name a run of
// these).
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kEscapeEntranceRows = 10;

// Per entrance row: the world point of the entrance (save variable 268 holds
// that point + 1 while the party is inside).
extern const std::array<int8_t, kEscapeEntranceRows> map_escape_ex_idx_tbl;
// Per entrance row: {map, cell x, cell y, next area (-1 keeps the area)}.
extern const std::array<std::array<int16_t, 4>, kEscapeEntranceRows> map_escape_ex_tbl;

}  // namespace game
