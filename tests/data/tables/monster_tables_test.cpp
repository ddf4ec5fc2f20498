// The per-monster tables: the rows the game's story depends on, the bounds
// and counts over all monsters, the model and texture names of image codes,
// the enemy boxes, and that the committed tables are what the builder writes
// from the monster source.
#include "data/tables/monster_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "support/test_support.h"
#include "worldbuild/monsters.h"

namespace {

namespace fs = std::filesystem;
using Row7 = std::array<int16_t, 7>;
using Row5 = std::array<int16_t, 5>;

TEST(MonsterDat, TellingRowsAreAsTheStoryNeeds) {
  // The first column is the image code, model + 256 x variant: 1810 is 7 x 256 + 18, model 18 in
  // variant 7. The second is the size class.
  const std::pair<int, Row7> cases[] = {
      {0, {23, 2, 100, 15, 278, 29, 0}},       {3, {26, 7, 85, 37, -1, 70, 0}},
      {22, {37, 1, 50, 43, -1, 115, 0}},       {28, {1810, 4, 120, 19, 284, 500, 11}},
      {30, {0, 0, 100, 1, 271, 2, 0}},         {35, {1280, 0, 100, 46, 283, 200, 0}},
      {41, {1281, 0, 100, 49, 272, 300, 1}},   {138, {18, 4, 100, 20, 319, 40, 11}},
      {150, {20, 0, 100, 5, -1, 16, 13}},      {162, {22, 0, 100, 5, -1, 16, 18}},
      {317, {1558, 1, 160, 55, 372, 999, 16}},
  };
  for (const auto& [n, row] : cases) EXPECT_EQ(game::monster_dat_tbl2[static_cast<size_t>(n)], row) << n;
  // The Lykaon family: one model, variants 0-5.
  for (int v = 0; v < 6; ++v) EXPECT_EQ(game::monster_dat_tbl2[static_cast<size_t>(30 + v)][0], 256 * v) << v;
}

TEST(MonsterDat, EveryRowIsWithinTheBoundsAndTheSizeClassesHaveTheirCounts) {
  std::map<int, int> classes;
  for (size_t n = 0; n < game::monster_dat_tbl2.size(); ++n) {
    const Row7& r = game::monster_dat_tbl2[n];
    EXPECT_LE(game::mon_image_model(r[0]), 37) << n;
    EXPECT_LE(game::mon_image_variant(r[0]), 20) << n;
    // The two checks above only bound the decoded parts from above; this one rules out a negative
    // code.
    EXPECT_GE(r[0], 0) << n;
    EXPECT_TRUE(r[2] >= 50 && r[2] <= 160) << n;
    // In this column and the next, -1 is allowed beside the normal range, so code that uses them
    // must test for it first.
    EXPECT_TRUE(r[3] == -1 || (r[3] >= 0 && r[3] <= 59)) << n;
    EXPECT_TRUE(r[4] == -1 || (r[4] >= 264 && r[4] <= 375)) << n;
    EXPECT_TRUE(r[5] >= 1 && r[5] <= 999) << n;
    EXPECT_TRUE(r[6] >= 0 && r[6] <= 18) << n;
    ++classes[r[1]];
  }
  // The counts add up to 318 rows. Comparing the whole map also rejects a class not listed here,
  // such as 3, and moving one monster to another class changes two counts.
  EXPECT_EQ(classes, (std::map<int, int>{{0, 163}, {1, 108}, {2, 13}, {4, 32}, {7, 2}}));
}

TEST(MonsterSkill, TellingRowsKeepTheirSlotPositions) {
  // Zeros are empty slots and may stand between skills: row 157 keeps 258 in its fifth slot after
  // two empty ones. Closing such gaps would move a skill to another slot.
  const std::pair<int, Row5> cases[] = {
      {0, {185, 182, 276, 279, 204}}, {5, {173, 175, 263, 264, 268}},   {30, {160, 0, 0, 0, 0}},
      {34, {161, 159, 225, 0, 0}},    {138, {160, 178, 221, 256, 180}}, {148, {293, 175, 135, 256, 224}},
      {157, {170, 159, 0, 0, 258}},   {316, {71, 0, 0, 0, 0}},
  };
  for (const auto& [r, row] : cases) EXPECT_EQ(game::monster_skill_tbl[static_cast<size_t>(r)], row) << r;
}

TEST(MonsterSkill, RowsUseOnlyEnemySkillsAndHaveTheirCountsOfSkills) {
  std::map<int, int> rows_with;  // skills other than 0 -> rows
  for (size_t r = 0; r < game::monster_skill_tbl.size(); ++r) {
    int skills = 0;
    for (const int16_t s : game::monster_skill_tbl[r]) {
      // 71 and 135 are the only skills allowed from outside 155-302.
      EXPECT_TRUE(s == 0 || s == 71 || s == 135 || (s >= 155 && s <= 302)) << r << ": " << s;
      skills += s != 0;
    }
    ++rows_with[skills];
  }
  // These counts add up to 317 rows, one fewer than monster_dat_tbl2 has, so an index valid there
  // can be past the end here.
  EXPECT_EQ(rows_with, (std::map<int, int>{{0, 13}, {1, 52}, {2, 86}, {3, 44}, {4, 48}, {5, 74}}));
  // The 13 rows listed are exactly the 13 counted above as having no skill.
  for (const int r : {10, 149, 150, 151, 152, 153, 154, 161, 162, 163, 164, 165, 166})
    EXPECT_EQ(game::monster_skill_tbl[static_cast<size_t>(r)], Row5{}) << r;
}

TEST(MonsterImage, CodesNameTheirModelAndTexture) {
  struct Case {
    int32_t image;
    int32_t model, variant;
    const char* model_name;
    const char* texture;
  };
  // Models 0-22 use the mon names and 23-37 the boss names, numbered again from 00, so 37 is
  // boss14. The model number is padded to two digits, the variant is not. An unknown model empties
  // both names, while an unknown variant empties only the texture.
  const Case cases[] = {
      {1810, 18, 7, "mon/mon18", "mon/mon18p7"},
      {23, 23, 0, "mon/boss00", "mon/boss00p0"},
      {37, 37, 0, "mon/boss14", "mon/boss14p0"},
      {3 * 256 + 5, 5, 3, "mon/mon05", "mon/mon05p3"},
      {22 + 20 * 256, 22, 20, "mon/mon22", "mon/mon22p20"},
      {38, 38, 0, "", ""},                 // no such model
      {21 * 256, 0, 21, "mon/mon00", ""},  // no such variant
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::mon_image_model(c.image), c.model) << c.image;
    EXPECT_EQ(game::mon_image_variant(c.image), c.variant) << c.image;
    EXPECT_EQ(game::mon_model_name(c.model), c.model_name) << c.image;
    EXPECT_EQ(game::mon_texture_name(c.image), c.texture) << c.image;
  }
}

TEST(MonsterImage, EnemyBoxesAreTheModelSizeEnlargedAndTruncated) {
  struct Case {
    int32_t model, w, h;
  };
  // -1 and 38 lie just outside the models 0-37 and give a box of zero size.
  const Case cases[] = {{25, 471, 407}, {1, 60, 61}, {0, 72, 74}, {37, 94, 115}, {-1, 0, 0}, {38, 0, 0}};
  for (const Case& c : cases) {
    const game::MonTapBox b = game::btl_mon_tap_box(c.model);
    EXPECT_EQ(b.w, c.w) << c.model;
    EXPECT_EQ(b.h, c.h) << c.model;
  }
}

TEST(MonsterImage, FieldPicturesHaveTheirSizes) {
  // Width and height alternate in one flat table: picture 25 has its width at 50 and its height at
  // 51.
  const std::array<std::array<int, 3>, 4> sizes{{{0, 64, 74}, {2, 103, 113}, {25, 248, 286}, {26, 68, 100}}};
  for (const auto& [pic, w, h] : sizes) {
    EXPECT_EQ(game::monster_image_size[static_cast<size_t>(2 * pic)], w) << pic;
    EXPECT_EQ(game::monster_image_size[static_cast<size_t>(2 * pic + 1)], h) << pic;
  }
}

TEST(MonsterDat, TheTablesAreWrittenFromTheMonsterSource) {
  const fs::path root = GAME_SOURCE_DIR;
  std::vector<worldbuild::MonsterSource> monsters;
  worldbuild::MonsterError err;
  // Parsing must succeed before the comparison means anything; a failure prints the line and the
  // reason.
  ASSERT_TRUE(
      worldbuild::parse_monsters(test::read_file(root / "content/sample/monsters.txt"), monsters, err))
      << "monsters.txt:" << err.line << ": " << err.what;
  // The comparison is of the full text, so a hand edit to the generated tables fails, as does a
  // change to monsters.txt that alters the output without writing the tables again.
  EXPECT_EQ(worldbuild::monster_tables_source(monsters, "content/sample/monsters.txt"),
            test::read_file(root / "src/data/tables/monster_dat_tables.cpp"))
      << "src/data/tables/monster_dat_tables.cpp is not what the builder writes from "
         "content/sample/monsters.txt";
}

}  // namespace
