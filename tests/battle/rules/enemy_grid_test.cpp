// The enemies' grid: the cells each size class covers, the free place
// tests, the random placement, the ranks of battle and the model places.
#include "battle/rules/enemy_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "base/game_lib.h"
#include "base/random_math.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

using Grid = std::array<int8_t, 9>;
constexpr int8_t F = -1;  // a free cell

// Enemy areas 9 to 17 map to cells 0 to 8 as area - 9. The lane is cell % 3 and the rank is cell /
// 3, front rank first, so area 13 is cell 4: lane 1, middle rank.
struct EnemyGrid : ::testing::Test {
  test::HeadlessGame g;
  game::gameSystem& gs() { return g.gs(); }
  game::GameLib& app() { return g.app(); }
  Grid& grid() { return app().area_emy_idx_tbl; }
  void SetUp() override {
    grid().fill(F);
    game::srnd_seed(app());
  }
  // The grid with the given cells taken by combatant 5.
  void take(std::initializer_list<int> cells) {
    // Clears first because some tests call this more than once, and cells left from the earlier
    // call would change the next result.
    grid().fill(F);
    for (const int c : cells) grid()[static_cast<size_t>(c)] = 5;
  }
};

// The area gives the anchor cell and the size class the cells around it. Area 10 with class 7
// anchors at cell 1 and takes 1, 2, 4 and 5. From area 16 the anchor is cell 7, so the block's
// second rank would be cells 10 and 11, which are dropped.
TEST_F(EnemyGrid, EachSizeClassCoversItsCells) {
  const struct {
    const char* what;
    int area, size;
    Grid want;
  } cases[] = {
      {"one cell", 9, 1, {7, F, F, F, F, F, F, F, F}},
      {"no size class: one cell", 13, 0, {F, F, F, F, 7, F, F, F, F}},
      {"two cells of one lane", 13, 4, {F, F, F, F, 7, F, F, 7, F}},
      {"two cells from the back rank keep to the grid", 15, 4, {F, F, F, F, F, F, 7, F, F}},
      {"a 2 x 2 block", 10, 7, {F, 7, 7, F, 7, 7, F, F, F}},
      {"a block in lane 2 does not wrap", 11, 7, {F, F, 7, F, F, 7, F, F, F}},
      {"a block in the back rank keeps to the grid", 16, 7, {F, F, F, F, F, F, F, 7, 7}},
      {"the whole grid", 14, 2, {7, 7, 7, 7, 7, 7, 7, 7, 7}},
      {"a party area takes nothing", 8, 1, {F, F, F, F, F, F, F, F, F}},
      {"past the grid takes nothing", 18, 2, {F, F, F, F, F, F, F, F, F}},
  };
  for (const auto& c : cases) {
    // Registering writes the covered cells and leaves the others as they were, so without this the
    // 7s of the whole-grid case would still stand in the two cases that expect nothing.
    grid().fill(F);
    game::area_emy_idx_set(gs(), app(), c.area, 7, c.size);
    EXPECT_EQ(grid(), c.want) << c.what;
  }
  // Combatants run from 0 to 10. Class 2 would fill the whole grid, so an index let through by
  // mistake would show in every cell.
  for (const int idx : {-1, 11, 127}) {
    game::area_emy_idx_set(gs(), app(), 9, idx, 2);
    EXPECT_EQ(grid(), (Grid{F, F, F, F, F, F, F, F, F})) << idx;
  }
}

// What counts as an anchor depends on the size class. Cell 7 serves classes 0 and 7 but not class
// 1, whose last anchor is cell 6. Class 4 also needs the cell one rank behind, so neither a lone
// cell 0 nor the back rank by itself gives it a place.
TEST_F(EnemyGrid, FreePlaceTest) {
  const struct {
    const char* what;
    std::initializer_list<int> taken;
    std::array<int, 5> free;  // size classes 0, 1, 2, 4, 7
  } cases[] = {
      {"an empty grid", {}, {1, 1, 1, 1, 1}},
      {"a full grid", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 0, 0, 0}},
      {"only lane 2 free: never an anchor", {0, 1, 3, 4, 6, 7}, {0, 0, 0, 0, 0}},
      {"only cell 7 free: no single place there", {0, 1, 2, 3, 4, 5, 6, 8}, {1, 0, 0, 0, 1}},
      {"only cells 4 and 7 free: a lane of two", {0, 1, 2, 3, 5, 6, 8}, {1, 1, 1, 1, 1}},
      {"only the back rank free", {0, 1, 2, 3, 4, 5}, {1, 1, 0, 0, 1}},
      {"only cell 0 free", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 1, 1, 0, 1}},
  };
  // Same order as the columns of free above; the two are matched by index.
  const std::array<int, 5> sizes{0, 1, 2, 4, 7};
  for (const auto& c : cases) {
    take(c.taken);
    for (size_t k = 0; k < sizes.size(); ++k)
      EXPECT_EQ(game::area_free_chk(gs(), app(), sizes[k]), c.free[k])
          << c.what << ", size class " << sizes[k];
  }
}

// Modes 0 and 1 answer whether the area is taken, mode 2 who holds it, with -1 for nobody. An area
// past the grid therefore counts as taken in the first two modes yet names no one in the third.
TEST_F(EnemyGrid, WhoStandsInAnArea) {
  take({4});
  const struct {
    int area;
    std::array<int, 3> modes;  // modes 0, 1, 2
  } cases[] = {
      {0, {1, 1, 1}},   {8, {1, 1, 1}},    {-5, {1, 1, 1}},  // the party's areas are taken
      {9, {0, 0, -1}},  {17, {0, 0, -1}},                    // free
      {13, {1, 1, 5}},                                       // combatant 5
      {18, {1, 1, -1}}, {200, {1, 1, -1}},                   // no such area
  };
  for (const auto& c : cases) {
    for (int mode = 0; mode < 3; ++mode)
      EXPECT_EQ(game::area_chr_chk(gs(), app(), c.area, mode), c.modes[static_cast<size_t>(mode)])
          << c.area << " mode " << mode;
  }
}

TEST_F(EnemyGrid, FreeingOneCombatantOrAll) {
  game::area_emy_idx_set(gs(), app(), 10, 6, 7);
  game::area_emy_idx_set(gs(), app(), 15, 7, 1);
  game::area_emy_idx_set(gs(), app(), 17, 8, 1);
  // The argument is a combatant, not an area: 9 stands on no cell here, so nothing changes.
  game::area_data_del(gs(), app(), 9);  // nobody's
  EXPECT_EQ(grid(), (Grid{F, 6, 6, F, 6, 6, 7, F, 8}));
  game::area_data_del(gs(), app(), 6);
  EXPECT_EQ(grid(), (Grid{F, F, F, F, F, F, 7, F, 8}));
  game::area_data_del(gs(), app(), -1);
  EXPECT_EQ(grid(), (Grid{F, F, F, F, F, F, F, F, F}));
}

TEST_F(EnemyGrid, PlacementNeverAnchorsInLane2AndTakesOnlyFreePlaces) {
  // Class 3 and others without a row here are not drawn for.
  const std::array<int, 5> sizes{0, 1, 2, 4, 7};
  for (int round = 0; round < 200; ++round) {
    // A grid of a few taken cells, different each round.
    grid().fill(F);
    for (int c = 0; c < 9; ++c)
      if (game::srnd(app()) % 3 == 0) grid()[static_cast<size_t>(c)] = 5;
    for (const int size : sizes) {
      const Grid before = grid();
      // The last argument runs from 1 to 3 and never 0, because the first enemy may be placed
      // without looking at the grid, which would break the checks below.
      const int area = game::emy_area_rnd_get(gs(), app(), size, 1 + round % 3);
      EXPECT_EQ(grid(), before);  // drawing a place takes nothing yet
      if (game::area_free_chk(gs(), app(), size) == 0) {
        EXPECT_EQ(area, -1) << size;
        continue;
      }
      if (area < 0) continue;  // 199 draws missed: possible, if rare
      const std::string what = "size class " + std::to_string(size) + ", area " + std::to_string(area);
      EXPECT_NE(game::emy_area_lane(area), 2) << what;
      EXPECT_EQ(game::area_chr_chk(gs(), app(), area, 0), 0) << what;
      if (size == 1) {
        EXPECT_LE(area, 15) << what;
      }
      // The second cell is area + 3, so an anchor above 14 would put it past area 17.
      if (size == 4) {
        EXPECT_LE(area, 14) << what;
        EXPECT_EQ(game::area_chr_chk(gs(), app(), area + 3, 0), 0) << what;
      }
    }
  }
}

// With 0 as the last argument, class 1 gets area 9 or 10 although cells 0 and 1 are both taken.
TEST_F(EnemyGrid, TheFirstEnemyTakesTheFrontRankWithoutALook) {
  take({0, 1});
  for (int k = 0; k < 50; ++k) {
    const int area = game::emy_area_rnd_get(gs(), app(), 1, 0);
    EXPECT_TRUE(area == 9 || area == 10) << area;
  }
  // A two-cell enemy looks even when it is the first.
  take({0, 1, 4, 5});
  // Of the lane 0 and 1 anchors, cells 0, 1 and 4 are taken. That leaves cell 3 with cell 6 behind
  // it, which is area 12.
  for (int k = 0; k < 50; ++k) EXPECT_EQ(game::emy_area_rnd_get(gs(), app(), 4, 0), 12);
}

TEST_F(EnemyGrid, EveryRejectedDrawCostsANumber) {
  // Only area 13 is free among the single places: the placement draws until
  // it lands there, and the stream goes on after exactly those draws.
  take({0, 1, 3, 6, 7});
  // The copy carries the random stream's state, so it must be made before the placement draws from
  // the original.
  auto copy = std::make_unique<game::GameLib>(app());
  int draws = 0;
  // Replays the draw as 9 + n % 7, giving areas 9 to 15. Areas 11 and 14 lie in lane 2 and are
  // rejected, but each still uses up a number.
  do ++draws;
  while (9 + game::srnd(*copy) % 7 != 13);
  EXPECT_EQ(game::emy_area_rnd_get(gs(), app(), 1, 2), 13);
  // Equal next numbers prove that both streams have moved on by the same count.
  EXPECT_EQ(game::srnd(app()), game::srnd(*copy)) << draws << " draws";

  // A grid with no place draws nothing.
  take({0, 1, 2, 3, 4, 5, 6, 7, 8});
  *copy = app();
  // The -1 has to come before any draw, or the streams would part.
  for (const int size : {0, 1, 2, 4, 7}) EXPECT_EQ(game::emy_area_rnd_get(gs(), app(), size, 3), -1);
  EXPECT_EQ(game::srnd(app()), game::srnd(*copy));
}

TEST_F(EnemyGrid, ALoneMonsterStandsInArea13Only) {
  // The group is placed, the grid freed, and the lone monster registered in
  // area 13, wherever its placement put it.
  const int drawn = game::emy_area_rnd_get(gs(), app(), 1, 0);
  game::area_emy_idx_set(gs(), app(), drawn, 3, 1);
  // Registering does not remove an earlier place. The draw gives area 9 or 10 here, so without
  // this step the monster would hold cell 0 or 1 as well as cell 4.
  game::area_data_del(gs(), app(), -1);
  game::area_emy_idx_set(gs(), app(), 13, 3, 1);
  EXPECT_EQ(grid(), (Grid{F, F, F, F, 3, F, F, F, F})) << "drawn " << drawn;
}

// A party member's rank is its cell % 3, an enemy's is (area - 9) / 3. Combatant 0 gets 5 % 3 = 2
// from its saved cell, not 1 from area 7. The damaged 40 falls back to area 4, giving 1. Enemy
// area 17 gives 2, and area 22, past the grid, gives 0.
TEST_F(EnemyGrid, RanksOfBattle) {
  auto& a = app();
  for (int i = 0; i < 6; ++i)
    a.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] =
        static_cast<int16_t>(i < 3 ? 2 * i : -1);
  // Characters 0, 2 and 4 on cells 5 (rank 2), 3 (rank 0) and a damaged
  // value: its rank follows the area it was registered in.
  a.scr_hensu[static_cast<size_t>(game::save_var::kGridPlace + 0)] = 5;
  a.scr_hensu[static_cast<size_t>(game::save_var::kGridPlace + 2)] = 3;
  a.scr_hensu[static_cast<size_t>(game::save_var::kGridPlace + 4)] = 40;
  a.btl_ply_max = 3;
  a.btl_chr_max = 9;
  const std::array<int16_t, 9> areas{7, 1, 4, 9, 13, 17, 11, 22, 15};
  for (size_t i = 0; i < areas.size(); ++i) {
    a.btl_chr_area[i] = areas[i];
    a.btl_chr_ptn[i] = 600;
  }
  a.btl_chr_ptn[8] = -1;  // not registered: left alone
  // 9 is no rank, so it marks the entries the call leaves alone: the unregistered combatant 8, and
  // 9 and 10, which lie past btl_chr_max.
  a.btl_chr_pos.fill(9);
  game::btl_chr_pos_set(gs(), a);
  EXPECT_EQ(a.btl_chr_pos, (std::array<int16_t, 11>{2, 0, 1, 0, 1, 2, 0, 0, 9, 9, 9}));
}

TEST_F(EnemyGrid, ModelPlaces) {
  const struct {
    const char* what;
    int size, img, cell;
    float x, y, z;
  } cases[] = {
      {"size class 1", 1, 5, 4, -3.3f, -1.1f, 0.85f},
      {"no size class", 0, 5, 4, -3.4f, -0.5f, 0.85f},
      {"two cells", 4, 5, 0, -4.37f, 0.8f, 0.7f},
      {"the whole grid", 2, 5, 8, -3.5f, -1.3f, 0},
      {"a block", 7, 5, 3, -1.5f, -1.9f, 0.2f},
      {"a size class of no table", 3, 5, 1, -4.9f, -0.5f, 1.2f},
      {"image 28", 1, 28, 0, -5.8f, 1.3f, 0.7f},
      {"image 29", 1, 29, 0, -5.2f, 0.6f, 0.7f},
      {"image 30", 1, 30, 0, -5.6f, 0.6f, 0.7f},
      {"image 32 in a block", 7, 32, 3, -1.9f, -2.1f, 0.2f},
  };
  auto& a = app();
  // Enemy slots start after the party, so combatant 3 reads monster record 3 - 2 = 1.
  a.btl_ply_max = 2;
  a.btl_chr_max = 4;
  for (const auto& c : cases) {
    a.monster_dat_tbl[1][1] = c.size;  // combatant 3 is enemy slot 1
    a.btl_chr_img_no[3] = static_cast<int16_t>(c.img);
    EXPECT_NEAR(game::emy_pos_get(gs(), a, 3, c.cell, 0), c.x, 1e-5f) << c.what;
    EXPECT_NEAR(game::emy_pos_get(gs(), a, 3, c.cell, 1), c.y, 1e-5f) << c.what;
    EXPECT_NEAR(game::emy_pos_get(gs(), a, 3, c.cell, 2), c.z, 1e-5f) << c.what;
    // Coordinates 3 to 5 are accepted but give 0 for each of these models.
    for (const int turn : {3, 4, 5}) EXPECT_EQ(game::emy_pos_get(gs(), a, 3, c.cell, turn), 0) << c.what;
  }
  // A cell outside 0 to 8 or a coordinate outside 0 to 5 gives 0 instead of a table value.
  for (const auto& [cell, coord] : {std::pair{9, 0}, {-1, 1}, {99, 0}, {4, 6}, {4, -1}})
    EXPECT_EQ(game::emy_pos_get(gs(), a, 3, cell, coord), 0) << cell << " " << coord;
  // A combatant that is no enemy has no monster record: no size class.
  a.btl_chr_img_no[1] = 28;
  // The image's shift still applies without a monster record: cell 4 has x -3.4 with no size
  // class, and image 28 adds -0.6, making -4.0.
  EXPECT_FLOAT_EQ(game::emy_pos_get(gs(), a, 1, 4, 0), -3.4f + -0.6f);
  // Indices 11 and -1 are no combatants, so they get the plain place with no image shift.
  EXPECT_FLOAT_EQ(game::emy_pos_get(gs(), a, 11, 4, 0), -3.4f);
  EXPECT_FLOAT_EQ(game::emy_pos_get(gs(), a, -1, 4, 1), -0.5f);
}

}  // namespace
