// Where the party's models stand on the formation screen.
#pragma once

#include <array>

namespace game {

inline constexpr int kFormationViewLayouts = 2;  // 0 the grid alone, 1 beside the formation list
inline constexpr int kFormationViewRows = 9 * kFormationViewLayouts;

// Per row layout x 9 + rank x 3 + line: the model's x, y, z, then three
// unused columns (0).
extern const std::array<std::array<float, 6>, kFormationViewRows> narabi_pos_tbl;

}  // namespace game
