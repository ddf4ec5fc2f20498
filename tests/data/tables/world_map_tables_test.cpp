// The world points, habitats, legend and warp-item tables, checked against
// stated rows, and the name offsets against the places that show a name.
#include "data/tables/world_map_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "data/tables/map_file_tables.h"
#include "data/texts/option_texts.h"

namespace {

using Point = std::array<int32_t, 5>;
using Pair = std::array<int16_t, 2>;

// Rows 13, 14 and 34 have no place on the map: -1 in the first three columns and 0 in the last
// two. Row 37 is different, with a position but 0 in column 3, so its name is not shown.
TEST(WorldPointTable, StatedRows) {
  const struct {
    int point;
    Point row;
  } cases[] = {
      {0, {75, 570, 0, 1, 0}},    {4, {343, 143, 0, 1, 0}},  {5, {525, 473, 0, 1, 1}},
      {11, {546, 555, 0, 1, 1}},  {12, {519, 125, 1, 1, 0}}, {13, {-1, -1, -1, 0, 0}},
      {14, {-1, -1, -1, 0, 0}},   {15, {140, 558, 1, 1, 0}}, {24, {287, 305, 1, 1, 0}},
      {25, {298, 410, 1, 1, 1}},  {32, {284, 327, 1, 1, 1}}, {33, {83, 385, 1, 1, 0}},
      {34, {-1, -1, -1, 0, 0}},   {35, {73, 102, 1, 1, 1}},  {36, {71, 560, 1, 1, 1}},
      {37, {136, 105, -1, 0, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::world_point_tbl[static_cast<size_t>(c.point)], c.row) << c.point;
  // Two pattern numbers, which the legend test below lists for settlements and dungeons. Column 4
  // of a world point holds 0 or 1, the two valid indexes of this table.
  EXPECT_EQ(game::point_col_tb, (std::array<int32_t, 2>{413, 415}));
}

// The range checks on columns 2 and 4 apply to all points, while the position and the texts are
// required only where column 3 says that the name is shown.
TEST(WorldPointTable, EveryShownNameHasATextAndEveryMarkAKnownKind) {
  for (int p = 0; p < game::kWorldPointCount; ++p) {
    const auto& row = game::world_point_tbl[static_cast<size_t>(p)];
    EXPECT_TRUE(row[2] == -1 || row[2] == 0 || row[2] == 1) << p;
    EXPECT_TRUE(row[4] == 0 || row[4] == 1) << p;
    // Must come before the checks below, because points without a shown name may have -1 as their
    // position, as point 13 does.
    if (row[3] == 0) continue;
    EXPECT_GE(row[0], 0) << p;
    EXPECT_FALSE(game::mini_map_str[static_cast<size_t>(p)].empty()) << p;
    EXPECT_FALSE(game::e_mini_map_str[static_cast<size_t>(p)].empty()) << p;
  }
}

// Goes through all points and not just the stated ones, so a changed offset on an unlisted point
// fails as well. The languages are stated separately because the length of a name can call for
// another place: point 20 has 100 in Japanese and -124 in English.
TEST(WorldPointNameOffsets, AllBelowTheMarkButTheStatedRows) {
  const struct {
    int point;
    Pair ja, en;
  } stated[] = {
      {0, {-50, 8}, {-50, 8}},      {1, {74, -16}, {50, -36}},    {3, {60, -16}, {0, -34}},
      {5, {20, 8}, {20, 8}},        {6, {0, -40}, {0, -40}},      {7, {-30, 8}, {-30, 8}},
      {8, {-55, 12}, {-55, 12}},    {15, {-80, -40}, {-88, -36}}, {16, {56, 8}, {88, -40}},
      {18, {-35, -40}, {-35, -40}}, {19, {-94, -16}, {-128, -8}}, {20, {100, -20}, {-124, -20}},
      {21, {20, 10}, {20, 10}},     {25, {30, -40}, {30, -40}},   {27, {28, 8}, {40, 8}},
      {29, {0, -40}, {-30, -40}},   {36, {-50, 8}, {-50, 8}},
  };
  for (int p = 0; p < game::kWorldPointCount; ++p) {
    // Set anew for each point, so an exception does not carry over to the next one. Point 1 is
    // listed and expects {74, -16} and {50, -36}; point 2 is not and expects {0, 8} in both
    // languages.
    Pair ja{0, 8}, en{0, 8};
    for (const auto& s : stated) {
      if (s.point == p) {
        ja = s.ja;
        en = s.en;
      }
    }
    EXPECT_EQ(game::world_point_str_pos_tbl[static_cast<size_t>(p)], ja) << p;
    EXPECT_EQ(game::e_world_point_str_pos_tbl[static_cast<size_t>(p)], en) << p;
  }
}

// Habitats 0 and 59 are the first and last that have a name, as the habitat name test shows. Two
// habitats may share a position: 52 and 53 are the same row.
TEST(HabitatTable, StatedRows) {
  using Row = std::array<int16_t, 3>;
  const struct {
    int habitat;
    Row row;
  } cases[] = {
      {0, {93, 540, 0}},   {15, {287, 306, 0}}, {16, {444, 516, 1}}, {26, {73, 380, 0}},
      {33, {54, 47, 0}},   {38, {124, 142, 1}}, {44, {392, 590, 0}}, {52, {284, 252, 0}},
      {53, {284, 252, 0}}, {58, {82, 490, 1}},  {59, {482, 364, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::seisoku_point_tbl[static_cast<size_t>(c.habitat)], c.row) << c.habitat;
}

TEST(WorldMapLegend, SixEntriesInOrderWithTheirPatternsAndTexts) {
  const struct {
    int ptn;
    const char* ja;
    const char* en;
  } want[] = {
      {416, "現在地", "Location"},
      {413, "町・村・都", "Settlement"},
      {415, "ダンジョン", "Dungeon"},
      {418, "次の目的地", "Destination"},
      {65, "船", "Ship"},
      {66, "飛空艇", "Airship"},
  };
  // The loop runs over the table's own size, so want needs a line for every entry; when the legend
  // grows, the list has to grow with it.
  for (size_t i = 0; i < game::world_map_legend_tbl.size(); ++i) {
    const auto& e = game::world_map_legend_tbl[i];
    EXPECT_EQ(e.ptn, want[i].ptn) << i;
    EXPECT_EQ(e.ja, want[i].ja) << i;
    EXPECT_EQ(e.en, want[i].en) << i;
  }
  EXPECT_EQ(game::world_name_str[0], "ヴェルタリア");
  EXPECT_EQ(game::world_name_str[1], "ロドゥジヴ") << "the name the quest log gives it";
  EXPECT_EQ(game::e_world_name_str[1], "Roduziv");
}

// A row offers its own number as the town in one of the two tables at most, and the second cell
// stays -1. Row 3 gives {3, -1} in the first table, row 7 gives {7, -1} in the second, and rows 5
// and 8 give {-1, -1} in both.
TEST(WarpItemTables, OfferedRowsNameTheirTownsOnly) {
  for (int r = 0; r < game::kWarpRows; ++r) {
    const auto i = static_cast<size_t>(r);
    const Pair first = r <= 4 ? Pair{static_cast<int16_t>(r), -1} : Pair{-1, -1};
    const bool second_offered = r == 6 || r == 7 || r == 9 || r == 10 || r == 11;
    const Pair second = second_offered ? Pair{static_cast<int16_t>(r), -1} : Pair{-1, -1};
    EXPECT_EQ(game::map_bit_tbl[i], first) << r;
    EXPECT_EQ(game::map_bit_tbl2[i], second) << r;
  }
  // The first 13 towns map to the world point of the same number, so adding a point among these
  // would break the mapping.
  for (int r = 0; r < 13; ++r) EXPECT_EQ(game::mini_map_town_point[static_cast<size_t>(r)], r);
}

// One row number reads three tables, for the arrival on land, the ship and the airship. The cells
// do not follow from one another: in row 0 the airship is one cell from the landing place, in row
// 5 it is far away. Rows 5 and 8 have cells although neither offer table names them.
TEST(WarpItemTables, StatedCells) {
  const struct {
    int row;
    Pair land, ship, airship;
  } cases[] = {
      {0, {34, 188}, {128, 41}, {35, 188}},   {4, {116, 56}, {86, 189}, {117, 56}},
      {5, {157, 141}, {155, 149}, {57, 153}}, {8, {33, 151}, {57, 126}, {24, 68}},
      {11, {163, 164}, {81, 165}, {164, 31}},
  };
  for (const auto& c : cases) {
    const auto i = static_cast<size_t>(c.row);
    EXPECT_EQ(game::map_jump_pos_tbl[i], c.land) << c.row;
    EXPECT_EQ(game::ship_jump_pos_tbl[i], c.ship) << c.row;
    EXPECT_EQ(game::air_ship_jump_pos_tbl[i], c.airship) << c.row;
  }
}

TEST(WorldMapPositions, StatedAreaCells) {
  const struct {
    int area;
    Pair cell;
  } cases[] = {{1, {34, 186}},  {8, {68, 124}},  {14, {158, 122}}, {21, {26, 24}},
               {29, {33, 128}}, {32, {31, 166}}, {33, {-1, -1}},   {37, {-1, -1}}};
  // Areas are numbered from 1 and the table from 0, so area 1 reads entry 0 and area 0 must not be
  // asked for. Areas 33 and 37 hold {-1, -1} instead of a cell.
  for (const auto& c : cases) EXPECT_EQ(game::map_pos_tbl[static_cast<size_t>(c.area - 1)], c.cell) << c.area;
}

}  // namespace
