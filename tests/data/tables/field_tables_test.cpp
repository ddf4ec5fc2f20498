// The field's collision and puzzle tables: the probed corners, the throws,
// the conveyor floors and the corner-slide lists.
#include "data/tables/field_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::NuruRow;

std::vector<int> corners(int dir) {
  std::vector<int> r;
  for (int8_t c : game::move_point_tbl[static_cast<size_t>(dir)]) r.push_back(c);
  return r;
}

TEST(FieldTables, StepsProbeTheirLeadingCornersFirst) {
  EXPECT_EQ(corners(4), (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(corners(3), (std::vector<int>{3, 2}));
  EXPECT_EQ(corners(0), (std::vector<int>{1, 3}));
  // Every straight row of the four-corner list starts with the two probed corners.
  for (size_t d = 0; d < 4; ++d) {
    EXPECT_EQ(game::move_point_tbl2[d][0], game::move_point_tbl[d][0]) << d;
    EXPECT_EQ(game::move_point_tbl2[d][1], game::move_point_tbl[d][1]) << d;
  }
}

TEST(FieldTables, ThrowDistanceGoesByWeightModTenAndArcBySteps) {
  EXPECT_EQ(game::ply_act_kyori_tbl[11 % 10], 4);
  EXPECT_EQ(game::ply_act_kyori_tbl[4], 0);
  EXPECT_EQ(game::ply_act_ach_tbl[2].size(), 7u);
  EXPECT_EQ(game::ply_act_ach_tbl[2][0], -5);
  EXPECT_EQ(game::ply_act_ach_tbl[0].size(), 5u);
  EXPECT_EQ(game::ply_act_ach_tbl[3].size(), 8u);
}

TEST(FieldTables, ConveyorAndIceTilesByTileSet) {
  const auto& set5 = game::MyukaTbl[5];
  EXPECT_EQ(9 - set5[0], 2);  // the third conveyor tile pushes left
  EXPECT_GT(11, set5[1]);     // past the last one: no conveyor
  EXPECT_EQ(game::MyukaTbl[2][0], 64);
  EXPECT_EQ(game::MyukaTbl[0][0], -1);
  EXPECT_EQ(game::MyukaTbl[11][1], -1);
  EXPECT_EQ(game::KyukaTbl[3], 66);
  EXPECT_EQ(game::KyukaTbl[2], -1);
  EXPECT_EQ(game::map_dmg_ptn_tbl[3][0], 262);
  EXPECT_EQ(game::map_dmg_ptn_tbl[3][1], 267);
}

TEST(FieldTables, SlideListOfRightIsStraightThenDownThenUp) {
  const std::vector<std::vector<int>> want{{15, 0, 0}, {-1, -2, 0}, {0, 15, 3},  {0, 30, 3},
                                           {-1, 0, 0}, {0, -15, 1}, {0, -30, 1}, {-1, -1, 0}};
  std::vector<std::vector<int>> got;
  for (const NuruRow& r : game::nuru_chk_tbl[0]) got.push_back({r.dx, r.dy, r.d});
  EXPECT_EQ(got, want);
  // Every list ends at its end marker, so a walk stops inside it.
  for (const auto& list : game::nuru_chk_tbl) {
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().dx, game::kNuruSeparator);
    EXPECT_EQ(list.back().dy, game::kNuruEndList);
  }
}

TEST(FieldTables, NoHoleAreasAndEveryFallGoesBack) {
  ASSERT_EQ(game::fall_area_tbl.size(), 1u);
  EXPECT_EQ(game::fall_area_tbl[0][0], -1);
  ASSERT_EQ(game::fall_worp_tbl.size(), 1u);
  EXPECT_EQ(game::fall_worp_tbl[0][0], 0);
  EXPECT_EQ(game::mag_bom_tbl[0].size(), 6u);
  EXPECT_EQ(game::mag_bom_tbl[0].back().dx, -1);
}

}  // namespace
