/*
 * Holds the fixed data behind the world map, tied together by position alone. A world point number
 * picks the same row in the point table and in both name-offset tables, and the point's kind then
 * picks its mark. A destination row picks its points from the table of its world, and its cells
 * from the three jump tables. Picture units and map cells are separate scales, so values from the
 * two groups must not be mixed. Inserting or removing a row in one table breaks its match with the
 * others, so unused numbers keep a filler row.
 */
#include "data/tables/world_map_tables.h"

namespace game {

namespace {
// Filler for points 13, 14 and 34, which keeps later points at their own numbers. Its kind is -1
// as well, so it must be skipped before the kind is used as an index.
constexpr std::array<int32_t, 5> kNoPoint{-1, -1, -1, 0, 0};
constexpr std::array<int16_t, 2> kBelow{0, 8};  // most names sit just under their mark
// Both slots are -1, so no visited point can offer the row.
constexpr std::array<int16_t, 2> kNoRow{-1, -1};
}  // namespace

// clang-format off
const std::array<std::array<int32_t, 5>, kWorldPointCount> world_point_tbl{{
    {75, 570, 0, 1, 0},  {170, 522, 0, 1, 0}, {479, 361, 0, 1, 0}, {454, 541, 0, 1, 0},  // 0-3
    {343, 143, 0, 1, 0}, {525, 473, 0, 1, 1}, {412, 541, 0, 1, 1}, {205, 413, 0, 1, 1},  // 4-7
    {82, 504, 0, 1, 1},  {249, 265, 0, 1, 1}, {476, 288, 0, 1, 1}, {546, 555, 0, 1, 1},  // 8-11
    {519, 125, 1, 1, 0}, kNoPoint,            kNoPoint,            {140, 558, 1, 1, 0},  // 12-15
    {196, 566, 1, 1, 0}, {54, 461, 1, 1, 0},  {583, 527, 1, 1, 0}, {523, 581, 1, 1, 0},  // 16-19
    {562, 567, 1, 1, 0}, {573, 591, 1, 1, 0}, {149, 179, 1, 1, 0}, {47, 43, 1, 1, 0},    // 20-23
    {287, 305, 1, 1, 0}, {298, 410, 1, 1, 1}, {210, 559, 1, 1, 1}, {145, 483, 1, 1, 1},  // 24-27
    {110, 353, 1, 1, 1}, {72, 489, 1, 1, 1},  {463, 217, 1, 1, 1}, {526, 397, 1, 1, 1},  // 28-31
    {284, 327, 1, 1, 1}, {83, 385, 1, 1, 0},  kNoPoint,            {73, 102, 1, 1, 1},   // 32-35
    {71, 560, 1, 1, 1},  {136, 105, -1, 0, 1},                                           // 36-37
}};

// Indexed by the kind column, 0 or 1. Kind -1 (point 37 and the filler rows) has no entry here and
// must be tested first. The same two numbers stand in the Settlement and Dungeon rows of the
// legend, so a changed mark has to be changed in both places.
const std::array<int32_t, 2> point_col_tb{413, 415};

// Offsets are added to the mark: point 20 at (562, 567) with {100, -20} puts its Japanese name at
// (662, 547), above and to the right. Points 13, 14, 34 and 37 show no name, so their entry only
// holds the place.
const std::array<std::array<int16_t, 2>, kWorldPointCount> world_point_str_pos_tbl{{
    {-50, 8},  {74, -16},  kBelow,    {60, -16},  kBelow,     {20, 8},    {0, -40},   {-30, 8},    // 0-7
    {-55, 12}, kBelow,     kBelow,    kBelow,     kBelow,     kBelow,     kBelow,     {-80, -40},  // 8-15
    {56, 8},   kBelow,     {-35, -40}, {-94, -16}, {100, -20}, {20, 10},  kBelow,     kBelow,      // 16-23
    kBelow,    {30, -40},  kBelow,    {28, 8},    kBelow,     {0, -40},   kBelow,     kBelow,      // 24-31
    kBelow,    kBelow,     kBelow,    kBelow,     {-50, 8},   kBelow,                              // 32-37
}};

// Differs from the Japanese table in rows 1, 3, 15, 16, 19, 20, 27 and 29. Point 20 even changes
// sides: -124 instead of 100 gives x 438 rather than 662. When a mark moves, check both tables.
const std::array<std::array<int16_t, 2>, kWorldPointCount> e_world_point_str_pos_tbl{{
    {-50, 8},  {50, -36},  kBelow,    {0, -34},   kBelow,      {20, 8},    {0, -40},   {-30, 8},    // 0-7
    {-55, 12}, kBelow,     kBelow,    kBelow,     kBelow,      kBelow,     kBelow,     {-88, -36},  // 8-15
    {88, -40}, kBelow,     {-35, -40}, {-128, -8}, {-124, -20}, {20, 10},  kBelow,     kBelow,      // 16-23
    kBelow,    {30, -40},  kBelow,    {40, 8},    kBelow,      {-30, -40}, kBelow,     kBelow,      // 24-31
    kBelow,    kBelow,     kBelow,    kBelow,     {-50, 8},    kBelow,                              // 32-37
}};

// The world is column 2 here, not column 4 as in world_point_tbl, so world_point::kWorld would run
// past the row. Positions are not unique: habitats 26 and 37 share one, as do 52 and 53, and 56
// and 59. A position therefore cannot be turned back into one habitat number.
const std::array<std::array<int16_t, 3>, kHabitatCount> seisoku_point_tbl{{
    {93, 540, 0},  {169, 565, 0}, {225, 528, 0}, {114, 470, 0}, {56, 461, 0},   // 0-4
    {451, 456, 0}, {506, 515, 0}, {584, 525, 0}, {542, 582, 0}, {573, 570, 0},  // 5-9
    {486, 191, 0}, {361, 96, 0},  {177, 98, 0},  {148, 179, 0}, {292, 296, 0},  // 10-14
    {287, 306, 0}, {444, 516, 1}, {298, 413, 1}, {179, 486, 1}, {208, 563, 1},  // 15-19
    {76, 503, 1},  {114, 454, 1}, {217, 253, 1}, {413, 222, 1}, {464, 217, 1},  // 20-24
    {91, 451, 1},  {73, 380, 0},  {350, 335, 1}, {533, 335, 1}, {528, 397, 1},  // 25-29
    {286, 320, 1}, {283, 328, 1}, {585, 367, 0}, {54, 47, 0},   {573, 591, 0},  // 30-34
    {480, 360, 0}, {104, 311, 0}, {73, 380, 0},  {124, 142, 1}, {260, 196, 0},  // 35-39
    {476, 567, 1}, {377, 112, 1}, {67, 560, 1},  {75, 563, 1},  {392, 590, 0},  // 40-44
    {72, 104, 1},  {357, 202, 0}, {501, 100, 1}, {255, 467, 0}, {177, 358, 0},  // 45-49
    {234, 378, 0}, {188, 372, 1}, {284, 252, 0}, {284, 252, 0}, {114, 121, 0},  // 50-54
    {63, 297, 1},  {482, 364, 0}, {537, 537, 1}, {82, 490, 1},  {482, 364, 0},  // 55-59
}};
// clang-format on

const std::array<WorldMapLegend, kLegendCount> world_map_legend_tbl{{
    {416, "現在地", "Location"},
    {413, "町・村・都", "Settlement"},
    {415, "ダンジョン", "Dungeon"},
    {418, "次の目的地", "Destination"},
    {65, "船", "Ship"},
    {66, "飛空艇", "Airship"},
}};

// Indexed by the world column, 0 or 1, and not by the map number, which is 33 for the second
// world.
const std::array<std::string_view, 2> world_name_str{"ヴェルタリア", "ロドゥジヴ"};
const std::array<std::string_view, 2> e_world_name_str{"Veltaria", "Roduziv"};

// First world: rows 0-4 each name the point of the same number and leave the second slot at -1.
// The empty rows keep row numbers in step with the jump tables, which serve both worlds.
const std::array<std::array<int16_t, 2>, kWarpRows> map_bit_tbl{{
    {0, -1},
    {1, -1},
    {2, -1},
    {3, -1},
    {4, -1},
    kNoRow,
    kNoRow,
    kNoRow,
    kNoRow,
    kNoRow,
    kNoRow,
    kNoRow,
}};
// Second world: the filled rows again name the point of their own number, so row 9 depends on
// point 9. No row is filled in both tables, so a row number belongs to one world at most.
const std::array<std::array<int16_t, 2>, kWarpRows> map_bit_tbl2{{
    kNoRow,
    kNoRow,
    kNoRow,
    kNoRow,
    kNoRow,
    kNoRow,
    {6, -1},
    {7, -1},
    kNoRow,
    {9, -1},
    {10, -1},
    {11, -1},
}};

// Maps each row to the point of the same number, in agreement with the filled rows of the two
// tables above. It has 13 entries while the jump tables have kWarpRows (12), so its size must not
// serve as the bound for those.
const std::array<int32_t, 13> mini_map_town_point{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Map cells, not picture units: row 4 lands at cell (116, 56), while point 4 is drawn at (343,
// 143) on the picture.
const std::array<std::array<int16_t, 2>, kWarpRows> map_jump_pos_tbl{{
    {34, 188},
    {61, 173},
    {158, 124},
    {150, 178},
    {116, 56},
    {157, 141},
    {125, 161},
    {68, 126},
    {33, 151},
    {80, 85},
    {150, 89},
    {163, 164},
}};
// The ship's cell cannot be worked out from the party's. Row 7 puts it four cells above the
// landing cell, (68, 122) against (68, 126), but row 0 puts it far away, at (128, 41) against (34,
// 188).
const std::array<std::array<int16_t, 2>, kWarpRows> ship_jump_pos_tbl{{
    {128, 41},
    {201, 69},
    {195, 161},
    {121, 168},
    {86, 189},
    {155, 149},
    {124, 141},
    {68, 122},
    {57, 126},
    {79, 90},
    {148, 84},
    {81, 165},
}};
// In rows 0-4 the airship stands one cell to the right of the party, as in row 0 with (35, 188)
// beside (34, 188). Moving one of those landing cells means moving the airship's cell too. Rows
// 5-11 do not follow this: row 11 has (164, 31) while the party lands at (163, 164).
const std::array<std::array<int16_t, 2>, kWarpRows> air_ship_jump_pos_tbl{{
    {35, 188},
    {62, 173},
    {159, 124},
    {151, 178},
    {117, 56},
    {57, 153},
    {40, 102},
    {56, 75},
    {24, 68},
    {123, 77},
    {86, 51},
    {164, 31},
}};

}  // namespace game
