/*
 * Holds constant model positions in two blocks of nine rows; the second block repeats the first
 * with every x lowered by 2.195.
 */
#include "data/tables/formation_view_tables.h"

namespace game {

const std::array<std::array<float, 6>, kFormationViewRows> narabi_pos_tbl{{
    // The grid alone: vanguard, midguard, rearguard; lines 0-2 each.
    {-3.99f, 0.695f, 0, 0, 0, 0},
    {-4.09f, -0.17f, 0, 0, 0, 0},
    {-4.19f, -1.06f, 0, 0, 0, 0},
    {-5.16f, 0.695f, 0, 0, 0, 0},
    {-5.26f, -0.17f, 0, 0, 0, 0},
    {-5.36f, -1.06f, 0, 0, 0, 0},
    {-6.33f, 0.695f, 0, 0, 0, 0},
    {-6.43f, -0.17f, 0, 0, 0, 0},
    {-6.53f, -1.06f, 0, 0, 0, 0},
    // Beside the formation list.
    {-6.185f, 0.695f, 0, 0, 0, 0},
    {-6.285f, -0.17f, 0, 0, 0, 0},
    {-6.385f, -1.06f, 0, 0, 0, 0},
    {-7.355f, 0.695f, 0, 0, 0, 0},
    {-7.455f, -0.17f, 0, 0, 0, 0},
    {-7.555f, -1.06f, 0, 0, 0, 0},
    {-8.525f, 0.695f, 0, 0, 0, 0},
    {-8.625f, -0.17f, 0, 0, 0, 0},
    {-8.725f, -1.06f, 0, 0, 0, 0},
}};

}  // namespace game
