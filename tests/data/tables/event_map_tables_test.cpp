// The event map tables: the shape of every map's list, a few stated rows,
// the box counts and the empty floor tables.
#include "data/tables/event_map_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::eve_field_map_tbl;

// Copies one row of a map's event list; neither index is checked. Rows differ in length, from the
// single value of an end row to four values in the rows stated below.
std::vector<int16_t> row(int map, int r) {
  const auto w = eve_field_map_tbl[static_cast<size_t>(map)][static_cast<size_t>(r)];
  return {w.begin(), w.end()};
}

TEST(EventMapTables, EveryListEndsWithItsOnlyEndRow) {
  // The counts leave out the end row, so a map with 0 still holds one row. If kMapCount grows
  // without a count being added here, the new map gets 0 and is expected to have no events.
  const int rows[game::kMapCount] = {10, 7, 1, 4, 2, 3, 1, 0, 2, 4, 1, 0, 0, 0, 10, 5, 0,
                                     4,  0, 1, 3, 1, 1, 1, 0, 4, 0, 0, 4, 4, 1, 0,  0, 8};
  for (int map = 0; map < game::kMapCount; ++map) {
    const auto list = eve_field_map_tbl[static_cast<size_t>(map)];
    // The end row is read at index rows[map] next, so a list of another length must stop the test
    // first.
    ASSERT_EQ(static_cast<int>(list.size()), rows[map] + 1) << "map " << map;
    EXPECT_EQ(row(map, rows[map]), std::vector<int16_t>{-1}) << "map " << map;
    for (int r = 0; r < rows[map]; ++r) {
      // The first value is read right after this, which an empty row would not allow.
      ASSERT_FALSE(list[static_cast<size_t>(r)].empty());
      EXPECT_GE(list[static_cast<size_t>(r)][0], 0) << "map " << map << " row " << r;
      EXPECT_LT(list[static_cast<size_t>(r)][0], 170) << "map " << map << " row " << r;
    }
  }
}

// The second value of a row can combine a high bit with a small number: 1047 is 1024 + 23, and
// 8275 is 8192 + 83.
TEST(EventMapTables, StatedRows) {
  EXPECT_EQ(row(0, 0), (std::vector<int16_t>{73, 1047, 98}));  // 0x0400 + 23
  EXPECT_EQ(row(0, 8), (std::vector<int16_t>{13, 8275}));      // 0x2000 + 83
  EXPECT_EQ(row(0, 9), (std::vector<int16_t>{0}));
  EXPECT_EQ(row(25, 0), (std::vector<int16_t>{70, 545, 8}));                // 0x0200 + 33
  EXPECT_EQ(row(30, 0), (std::vector<int16_t>{74, 0x0400 + 90, 1, 4282}));  // 0x1000 + 186
  EXPECT_EQ(row(17, 1), row(28, 1));
  EXPECT_EQ(row(33, 7), (std::vector<int16_t>{23, 0x0400 + 22, 50}));
  EXPECT_EQ(row(14, 9), (std::vector<int16_t>{8, 0x0400 + 20, 135}));
}

// The cases name only some maps; the total covers the rest, so adding a box to an unlisted map
// still fails. Map 31 already has 32 boxes, the most a map may have.
TEST(EventMapTables, TreasureBoxCounts) {
  struct Case {
    int map, boxes;
  };
  const Case cases[] = {{0, 0},   {1, 0},   {2, 2},   {5, 5},   {14, 14},
                        {24, 17}, {28, 30}, {31, 32}, {32, 30}, {33, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(game::map_item_max_tbl[static_cast<size_t>(c.map)][0], c.boxes) << c.map;
  int total = 0;
  for (const auto& m : game::map_item_max_tbl) {
    EXPECT_EQ(m[1], 0) << "place 1 has no saved box";
    EXPECT_LE(m[0], 32) << "a map's marks fit in two words";
    total += m[0];
  }
  EXPECT_EQ(total, 350);
}

// The floor list starts with its -1 mark at once, and each map counts 0 floors in both of its
// places, so the two tables agree that there are none.
TEST(EventMapTables, NoMovingFloors) {
  EXPECT_EQ(game::flo_thk_tbl[0][0], -1);
  for (const auto& m : game::map_flo_max_tbl) EXPECT_EQ(m, (std::array<int8_t, 2>{0, 0}));
}

}  // namespace
