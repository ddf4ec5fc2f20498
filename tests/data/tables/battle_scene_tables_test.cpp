// The battle scene's tables: the camera presets, the effects made off their
// usual place or size, and a pose row for every character that fights.
#include "data/tables/battle_scene_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using game::pefe_dat_tbl;

// Each preset is compared whole, so a change to a single one of its seven values fails here for
// the preset that differs.
TEST(BattleSceneTables, EveryCameraPresetIsTheBattleCamera) {
  const std::array<float, 7> want{-5.2f, 0.4f, 12, 0, 180, 0, 20};
  for (const auto& row : game::btl_cam_dat) EXPECT_EQ(row, want);
}

// The test keeps only the exceptions and lays them over the usual row, then compares every cell of
// the table. An effect left out of the map is therefore held to the usual values, and a newly
// shifted effect has to be added here.
TEST(BattleSceneTables, EffectsOffTheirUsualPlaceOrSize) {
  // Effect number -> (column, value) that differ from (0, 0.5, 0, 1, 1, 1, 1).
  std::map<int, std::map<int, float>> odd;
  for (int n : {9,  11,  13,  15,  16,  22,  26,  28,  37,  45,  55,  61,  62,  68,  90,
                99, 185, 187, 190, 213, 222, 227, 230, 234, 235, 268, 273, 274, 304, 306}) {
    odd[n][1] = 0;
  }
  for (int n : {17, 76}) odd[n][1] = -0.2f;
  for (int n : {81, 312}) odd[n][1] = -0.5f;
  odd[205][1] = -1;
  for (int n : {216, 225}) odd[n][1] = -2;
  // Assigning the whole inner map sets two columns at once: effect 78 is expected as (-0.5, 1, 0,
  // 1, 1, 1, 1).
  odd[78] = {{0, -0.5f}, {1, 1}};
  odd[229] = {{3, 0.7f}, {4, 0.7f}, {5, 0.7f}};
  const std::array<float, 7> usual{0, 0.5f, 0, 1, 1, 1, 1};
  // The loop below indexes 315 rows directly, so a wrong size has to stop the test here.
  ASSERT_EQ(pefe_dat_tbl.size(), 315u);
  for (int n = 0; n < 315; ++n) {
    for (int c = 0; c < 7; ++c) {
      float want = usual[static_cast<size_t>(c)];
      // An exception wins only for its own column. Effect 229 gives 0.7 in column 3 but keeps the
      // usual 0.5 in column 1.
      if (auto it = odd.find(n); it != odd.end() && it->second.count(c)) want = it->second.at(c);
      EXPECT_FLOAT_EQ(pefe_dat_tbl[static_cast<size_t>(n)][static_cast<size_t>(c)], want) << n << " " << c;
    }
  }
}

TEST(BattleSceneTables, EveryFightingCharacterHasPoseRowsWithinItsPictures) {
  for (size_t a = 0; a < game::kPoseCharacters; ++a) {
    const std::string base = "cha0" + std::to_string(a);
    // Character a owns the two neighbouring entries 2a and 2a + 1, so character 3 reads entries 6
    // and 7.
    const auto first = game::ani_mat_name_tbl[2 * a], second = game::ani_mat_name_tbl[2 * a + 1];
    if (a == 4) {
      EXPECT_EQ(first, "cha04 (Instance)");
      EXPECT_EQ(second, "cha04 (Instance)");
    } else {
      EXPECT_EQ(first, base + "_a (Instance)");
      EXPECT_EQ(second, base + "_b (Instance)");
    }
    const int pictures = game::mat_atk_img_num[a];
    EXPECT_TRUE(pictures == 3 || pictures == 4) << a;
    const auto& ofs = game::mat_tx_ofs_pos_tbl[a];
    EXPECT_EQ(ofs[0], 0.0f) << a;
    // The offsets must rise strictly from 0 and stay below 1, but just over the pictures the
    // character has; with three pictures, entries 0 to 2 are checked.
    for (int i = 1; i < pictures; ++i)
      EXPECT_GT(ofs[static_cast<size_t>(i)], ofs[static_cast<size_t>(i - 1)]) << a;
    EXPECT_LT(ofs[static_cast<size_t>(pictures - 1)], 1.0f) << a;
    const auto& idle = game::idling_ptn_tbl[a];
    EXPECT_EQ(idle[0], 20);
    for (size_t i = 1; i < idle.size(); ++i) EXPECT_LE(idle[i], 2) << a;
    for (int16_t cell : game::atk_btl_ptn_tbl[a]) {
      EXPECT_GE(cell, 0);
      EXPECT_LT(cell, game::kPoseCells) << a;
    }
  }
  // The new characters fight as character 0 does.
  for (size_t a = 5; a < game::kPoseCharacters; ++a) {
    EXPECT_EQ(game::mat_atk_img_num[a], game::mat_atk_img_num[0]);
    EXPECT_EQ(game::mat_tx_ofs_pos_tbl[a], game::mat_tx_ofs_pos_tbl[0]);
    EXPECT_EQ(game::idling_ptn_tbl[a], game::idling_ptn_tbl[0]);
    EXPECT_EQ(game::atk_btl_ptn_tbl[a], game::atk_btl_ptn_tbl[0]);
  }
  EXPECT_EQ(game::atk_btl_ptn_tbl[4], (std::array<int16_t, 6>{12, 3, 13, 14, 15, 3}));
  EXPECT_EQ(game::mat_atk_img_num[2], 4);
}

}  // namespace
