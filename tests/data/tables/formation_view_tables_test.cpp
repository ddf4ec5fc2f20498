// The formation screen's model places against the stated rows.
#include "data/tables/formation_view_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(FormationViewTable, StatedRowsAndEmptyColumns) {
  struct Row {
    int row;
    float x, y;
  };
  const Row rows[] = {
      {0, -3.99f, 0.695f},   {1, -4.09f, -0.17f},   {2, -4.19f, -1.06f},   {3, -5.16f, 0.695f},
      {5, -5.36f, -1.06f},   {7, -6.43f, -0.17f},   {8, -6.53f, -1.06f},   {9, -6.185f, 0.695f},
      {11, -6.385f, -1.06f}, {13, -7.455f, -0.17f}, {15, -8.525f, 0.695f}, {17, -8.725f, -1.06f},
  };
  for (const Row& r : rows) {
    const auto& t = game::narabi_pos_tbl[static_cast<size_t>(r.row)];
    EXPECT_FLOAT_EQ(t[0], r.x) << "row " << r.row;
    EXPECT_FLOAT_EQ(t[1], r.y) << "row " << r.row;
  }
  // Each rank a step of 1.17 back, each line 0.1 further back than the one
  // above; the list moves the grid 2.195 back; no row has z or the unused
  // columns.
  for (int row = 0; row < game::kFormationViewRows; ++row) {
    const auto& t = game::narabi_pos_tbl[static_cast<size_t>(row)];
    const int layout = row / 9, rank = row % 9 / 3, line = row % 3;
    EXPECT_NEAR(t[0], -3.99f - 2.195f * layout - 1.17f * rank - 0.1f * line, 1e-4) << "row " << row;
    EXPECT_FLOAT_EQ(t[1], (line == 0 ? 0.695f : line == 1 ? -0.17f : -1.06f)) << "row " << row;
    for (int col = 2; col < 6; ++col) EXPECT_EQ(t[static_cast<size_t>(col)], 0.0f) << "row " << row;
  }
}

}  // namespace
