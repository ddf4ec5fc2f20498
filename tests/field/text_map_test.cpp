// The text-map fixture: the drawn kinds land on the walk-index ranges the
// collision rules read, with heights and upper parts.
#include "support/text_map.h"

#include <gtest/gtest.h>

#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "field/map/map_files.h"

namespace {

TEST(TextMap, DrawnKindsLandInTheirWalkRanges) {
  test::HeadlessGame g;
  test::build_text_map(g, {{"..#S", "o~Ay", "...."}, {"1123", "1111", "f"}, {"....", ".#.."}});
  auto& app = g.app();
  const auto& atr = app.atrWlk;
  auto cell = [&](int x, int y) { return game::map_data_get(g.gs(), app, x, y); };
  EXPECT_EQ(app.map_size_x, 4);
  EXPECT_EQ(app.map_size_y, 3);
  EXPECT_LT(cell(0, 0), atr[1]);
  EXPECT_EQ(cell(2, 0), atr[1]);
  EXPECT_EQ(cell(3, 0), atr[23] - 1);
  EXPECT_GE(cell(3, 0), app.atrWlkStiStart);
  EXPECT_EQ(cell(0, 1), atr[21]);
  EXPECT_EQ(cell(2, 1), atr[8]);
  EXPECT_GT(cell(2, 1), atr[22]);
  EXPECT_EQ(cell(3, 1), atr[19]);
  EXPECT_EQ(cell(1, 1), atr[20]);  // the water cell carries an upper wall part
  EXPECT_GT(atr[20], atr[1]);
  EXPECT_EQ(cell(4, 0), atr[1]);  // outside
  // Each shaped kind has its ground tile and its upper part.
  EXPECT_EQ(app.atrCnt_hedge_hit, 8);
  EXPECT_EQ(app.atrCnt_L_hit, 8);
  EXPECT_EQ(app.atrCnt_blk_hit, 8);
  EXPECT_EQ(app.map_dat_height[2][0], 2);
  EXPECT_EQ(app.map_dat_height[3][0], 3);
  EXPECT_EQ(app.map_dat_height[0][2], 15);
  EXPECT_EQ(app.map_dat_height[1][2], 1);

  test::place_char(g, 5, 180, 0);
  EXPECT_TRUE(game::gchr_chk_life(g.gs(), app, 5));
  EXPECT_EQ(app.eveChrCnt, 6);
  EXPECT_EQ(app.gchr_height[5][3], 3);
}

}  // namespace
