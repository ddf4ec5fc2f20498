// The treasure tables: rows as the game gives them, each table's weights
// adding up to 1,000 and closing with (0, 0), and which enemy reads which.
#include "data/tables/treasure_tables.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "base/numbering.h"

namespace {

TEST(TreasureTables, StatedRowsWeightsAndTheClosingPair) {
  const auto& t = game::kibako_item_tbl;
  EXPECT_EQ(t[0][0].item, 1);
  EXPECT_EQ(t[0][8].item, 19);
  EXPECT_EQ(t[0][8].weight, 10);
  EXPECT_EQ(t[5][2].item, 18);
  EXPECT_EQ(t[5][2].weight, 158);
  EXPECT_EQ(t[5][8].weight, 12);
  EXPECT_EQ(t[7][5].item, 421);
  EXPECT_EQ(t[11][4].weight, 158);
  EXPECT_EQ(t[11][7].item, 295);
  EXPECT_EQ(t[11][8].weight, 20);
  for (size_t k = 0; k < t.size(); ++k) {
    SCOPED_TRACE(k);
    int sum = 0;
    for (size_t p = 0; p + 1 < t[k].size(); ++p) {
      EXPECT_GT(t[k][p].weight, 0);
      EXPECT_GE(t[k][p].item, 0);
      EXPECT_LT(t[k][p].item, game::kItemCount);
      sum += t[k][p].weight;
    }
    EXPECT_EQ(sum, 1000);
    EXPECT_EQ(t[k].back().item, 0);
    EXPECT_EQ(t[k].back().weight, 0);
    // Only the rocks hold points, as their last entry.
    EXPECT_EQ(t[k][8].item == 434, k >= 6);
  }
}

TEST(TreasureTables, EachTreasureEnemyReadsItsOwnTable) {
  EXPECT_EQ(game::kibako_item_tbl_idx(150), 0);
  EXPECT_EQ(game::kibako_item_tbl_idx(155), 5);
  EXPECT_EQ(game::kibako_item_tbl_idx(162), 6);
  EXPECT_EQ(game::kibako_item_tbl_idx(167), 11);
  for (const int n : {-1, 149, 156, 161, 168}) EXPECT_EQ(game::kibako_item_tbl_idx(n), -1) << n;
}

}  // namespace
