/*
 * Constant key masks held in 64 bits, because the bits run up to 54.
 */
#include "data/tables/input_tables.h"

namespace game {

// Button 5 gives 1 << 17, the same mask as virtual key slot 17 below.
const std::array<int64_t, 32> sc_key_tbl{
    1LL << 12, 1LL << 13, 1LL << 14, 1LL << 15, 1LL << 16, 1LL << 17, 1LL << 18, 1LL << 19,
    1LL << 20, 1LL << 21, 1LL << 22, 1LL << 23, 1LL << 24, 1LL << 25, 1LL << 26, 1LL << 27,
    1LL << 28, 1LL << 29, 1LL << 30, 1LL << 31, 1LL << 32, 1LL << 33, 1LL << 34, 1LL << 35,
    1LL << 36, 1LL << 37, 1LL << 38, 1LL << 39, 1LL << 40, 1LL << 41, 1LL << 42, 1LL << 43,
};

// Repeats the first 18 entries of sc_key_tbl, so a change to one table has to be made in the
// other.
const std::array<int64_t, 18> key_def_tbl{
    1LL << 12, 1LL << 13, 1LL << 14, 1LL << 15, 1LL << 16, 1LL << 17, 1LL << 18, 1LL << 19, 1LL << 20,
    1LL << 21, 1LL << 22, 1LL << 23, 1LL << 24, 1LL << 25, 1LL << 26, 1LL << 27, 1LL << 28, 1LL << 29,
};

// Slots 0-7 are the directions, diagonals setting two bits: slot 1 is 0x41, up 0x1 with right
// 0x40. A nonzero AND therefore also matches slot 0; telling them apart takes a comparison of the
// whole mask. From slot 8 to 54, slot n is 1 << n.
const std::array<int64_t, 59> key_idx_flg_tbl{
    0x1,       0x41,      0x81,      0x8,       0x48,      0x88,      0x40,      0x80,      1LL << 8,
    1LL << 9,  1LL << 10, 1LL << 11, 1LL << 12, 1LL << 13, 1LL << 14, 1LL << 15, 1LL << 16, 1LL << 17,
    1LL << 18, 1LL << 19, 1LL << 20, 1LL << 21, 1LL << 22, 1LL << 23, 1LL << 24, 1LL << 25, 1LL << 26,
    1LL << 27, 1LL << 28, 1LL << 29, 1LL << 30, 1LL << 31, 1LL << 32, 1LL << 33, 1LL << 34, 1LL << 35,
    1LL << 36, 1LL << 37, 1LL << 38, 1LL << 39, 1LL << 40, 1LL << 41, 1LL << 42, 1LL << 43, 1LL << 44,
    1LL << 45, 1LL << 46, 1LL << 47, 1LL << 48, 1LL << 49, 1LL << 50, 1LL << 51, 1LL << 52, 1LL << 53,
    1LL << 54, 0,         0,         0,         0,
};

}  // namespace game
