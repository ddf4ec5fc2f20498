// Where the escape item and skill take the party from each area.
#pragma once

#include <array>
#include <cstdint>

namespace game {

// Per area (save variable 260, 0-33): {map, cell x, cell y, next area}.  A
// negative map: no escape from the area; 9999: the way out depends on the
// entrance the party came in by (x the first entrance row, y their count).
extern const std::array<std::array<int16_t, 4>, 34> map_escape_tbl;

}  // namespace game
