/*
 * Constant lookup by area number that gives either one fixed landing point or a run of entrance
 * rows to choose from.
 */
#include "data/tables/escape_tables.h"

namespace game {

namespace {
constexpr std::array<int16_t, 4> kNone{-1, -1, -1, -1};
}

// Position is the area number, so rows cannot be dropped or reordered. Area 25 names three
// entrance rows from row 4, that is rows 4-6.
const std::array<std::array<int16_t, 4>, 34> map_escape_tbl{{
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,  // areas 0-7
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,  // areas 8-14
    {9999, 0, 2, -1},
    {16, 19, 65, -1},
    {17, 13, 4, -1},
    {9999, 2, 2, -1},  // 15-18
    {19, 19, 38, -1},
    {20, 12, 16, -1},
    {21, 19, 38, -1},
    {22, 13, 22, -1},  // 19-22
    {23, 4, 15, -1},
    {24, 26, 48, -1},
    {9999, 4, 3, -1},
    {26, 34, 3, -1},  // 23-26
    {27, 4, 20, -1},
    {28, 29, 50, -1},
    {29, 29, 3, -1},
    {30, 35, 64, -1},  // 27-30
    {31, 25, 37, -1},
    {32, 100, 78, -1},
    kNone,  // 31-33
}};

}  // namespace game
