// The encounter tables: the zone rows' battles, the zones' monster levels
// and the step table of the periods, against stated rows.
#include "data/tables/encounter_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::encount_hosuu_tbl;
using game::map_monster_group_tbl;
using game::map_monster_lv_tbl;

// Copies a zone row into a vector, because the rows differ in length and a vector compares
// directly with an expected list. The row number is not checked here.
std::vector<int16_t> group_row(int r) {
  const auto s = map_monster_group_tbl[static_cast<size_t>(r)];
  return {s.begin(), s.end()};
}

// Spells out runs of (battle, count) in the order given. {{13, 2}, {15, 5}, {14, 2}} becomes 13
// twice, 15 five times and 14 twice, nine entries in all.
std::vector<int16_t> times(std::initializer_list<std::pair<int16_t, int>> runs) {
  std::vector<int16_t> out;
  for (const auto& [n, k] : runs) out.insert(out.end(), static_cast<size_t>(k), n);
  return out;
}

// The lower bound means that a zone always has an entry to pick from. The upper bound is reached:
// row 59 has 12 + 1 = 13 entries.
TEST(EncounterTables, ZoneRowsHoldOneToThirteenRandomBattles) {
  for (int r = 0; r < game::kEncounterZones; ++r) {
    const auto row = group_row(r);
    EXPECT_GE(row.size(), 1u) << r;
    EXPECT_LE(row.size(), 13u) << r;
    for (int16_t b : row) {
      EXPECT_GE(b, 0) << r;
      EXPECT_LE(b, 119) << r;  // random groups only
    }
  }
}

// Order and repeats both count in this comparison, so reordering a row fails even if its battles
// stay the same. Repeats set how large a part of the row a battle takes: in row 74, battle 112
// fills nine of ten entries.
TEST(EncounterTables, StatedZoneRowsInTheirOrder) {
  struct Case {
    int row;
    std::vector<int16_t> entries;
  };
  // Row 4 is written out in full because its 11s and 12s are mixed; the longer rows are plain runs
  // and go through times().
  const Case cases[] = {
      {0, {0}},
      {4, {11, 12, 11, 11, 11, 12}},
      {26, times({{13, 2}, {15, 5}, {14, 2}})},
      {32, times({{31, 6}, {30, 4}, {32, 1}})},
      {34, times({{35, 1}, {37, 4}, {36, 2}})},
      {59, times({{97, 12}, {88, 1}})},
      {63, times({{105, 8}, {91, 1}, {106, 2}})},
      {71, times({{65, 9}, {66, 3}, {67, 1}})},
      {72, times({{68, 9}, {69, 3}, {70, 1}})},
      {73, times({{71, 9}, {72, 3}, {73, 1}})},
      {74, times({{112, 9}, {113, 1}})},
      {75, times({{112, 4}, {114, 4}, {113, 1}, {115, 1}})},
      {76, times({{116, 7}, {117, 1}})},
      {77, times({{118, 7}, {119, 1}})},
  };
  for (const auto& c : cases) EXPECT_EQ(group_row(c.row), c.entries) << "row " << c.row;
}

// The pairs are (zone, level). They are samples, so a zone that is not listed here can change
// without failing this test.
TEST(EncounterTables, ZoneMonsterLevels) {
  const std::pair<int, int16_t> stated[] = {{0, 3},    {8, 20},   {21, 99},  {22, 4},   {58, 99},
                                            {59, 100}, {62, 160}, {63, 999}, {70, 999}, {71, 46},
                                            {72, 75},  {73, 999}, {74, 30},  {75, 999}, {77, 999}};
  for (const auto& [zone, lv] : stated) EXPECT_EQ(map_monster_lv_tbl[static_cast<size_t>(zone)], lv) << zone;
}

TEST(EncounterTables, PeriodStepsByMap) {
  // A run of maps, first to last inclusive, that share one pair of step values: base is column 0
  // of the table and least is column 1.
  struct Case {
    int first, last, base, least;
  };
  // Taken together the runs name each map from 0 to 37 once. Splitting a run is needed when one of
  // its maps gets values of its own.
  const Case cases[] = {{1, 11, 23, 15},  {12, 12, 30, 15}, {13, 14, 30, 20}, {15, 16, 40, 30},
                        {17, 17, 45, 35}, {18, 18, 50, 40}, {19, 19, 40, 30}, {20, 20, 45, 35},
                        {21, 21, 40, 30}, {22, 24, 60, 45}, {25, 28, 55, 40}, {29, 30, 60, 45},
                        {31, 31, 35, 30}, {32, 32, 40, 35}, {0, 0, 30, 15},   {33, 33, 30, 15},
                        {34, 34, 35, 25}, {35, 37, 23, 15}};
  for (const auto& c : cases)
    for (int m = c.first; m <= c.last; ++m) {
      EXPECT_EQ(encount_hosuu_tbl[static_cast<size_t>(m)][0], c.base) << m;
      EXPECT_EQ(encount_hosuu_tbl[static_cast<size_t>(m)][1], c.least) << m;
    }
  // The threshold is drawn below the budget: never an empty range.
  for (const auto& r : encount_hosuu_tbl) EXPECT_GT(r[0], r[1]);
}

}  // namespace
