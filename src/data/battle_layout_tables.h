// Constant tables of the battle's layout: where each combatant stands on the
// battle overlay.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kBtlCenPosRows = 68;

// The 2D centre (x, y) of a combatant on the battle overlay, from which its
// foot and head points are set when it is registered.  The row is the
// battle area (0-8 the party, 9-17 enemies of size class 1 or 2), the area
// + 9 for a two-cell enemy (size class 4) and the area + 27 for a 2 x 2
// enemy (size class 7).  No size class reaches rows 27-35 or 45-67; they
// hold (0, 0).
extern const std::array<std::array<int16_t, 2>, kBtlCenPosRows> btl_chr_cen_pos_tbl;

}  // namespace game
