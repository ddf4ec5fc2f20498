// The leader's eight directions by the arrow keys, played through the whole
// game from the title: each walks its way whether its keys go down in one
// step (as a game pad's D-pad diagonal arrives) or one a step after the
// other, and a diagonal pressed at once is a diagonal from its first step.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "state/save_map.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

using game::grid::kCell;
using test::leader;

// An open meadow east of the new game's start, clear of the guide.
constexpr int kPivotX = 32, kPivotY = 190;
constexpr int kHold = 6;  // steps the keys stay down

int sign(int v) {
  return (v > 0) - (v < 0);
}

// Back on the pivot cell, one axis at a time.
void back_to_pivot(test::Play& p) {
  auto& a = p.app();
  const int x = a.gchr_x[leader(p)], y = a.gchr_y[leader(p)];
  if (x != kPivotX * game::grid::kCell) {
    ASSERT_TRUE(test::walk_to(p, x < kPivotX * game::grid::kCell ? "right" : "left", kPivotX, -1));
  }
  if (y != kPivotY * game::grid::kCell) {
    ASSERT_TRUE(test::walk_to(p, y < kPivotY * game::grid::kCell ? "down" : "up", -1, kPivotY));
  }
  test::expect_at(p, 0, kPivotX, kPivotY, "on the pivot");
}

TEST(DiagonalWalkPlay, EveryDirectionWalksItsWayPressedAtOnceOrOneByOne) {
  struct Case {
    std::vector<const char*> keys;
    int dir, dx, dy;  // the direction code and the way it goes on each axis
  };
  const Case cases[] = {
      {{"right"}, 0, 1, 0},
      {{"up"}, 1, 0, -1},
      {{"left"}, 2, -1, 0},
      {{"down"}, 3, 0, 1},
      {{"up", "right"}, 4, 1, -1},
      {{"up", "left"}, 5, -1, -1},
      {{"down", "left"}, 6, -1, 1},
      {{"down", "right"}, 7, 1, 1},
      // The other key first: the same diagonal.
      {{"right", "up"}, 4, 1, -1},
      {{"left", "up"}, 5, -1, -1},
      {{"left", "down"}, 6, -1, 1},
      {{"right", "down"}, 7, 1, 1},
  };
  test::Play p(test::sample_world());
  test::start_new_game(p);
  if (testing::Test::HasFatalFailure()) return;
  auto& a = p.app();
  // Steps of grace enough that no random battle breaks into the walks.
  a.scr_hensu[game::save_var::kEncounterSteps] = 30000;
  // Round the guide, who stands east of the start.
  ASSERT_TRUE(test::walk_to(p, "down", -1, 192));
  ASSERT_TRUE(test::walk_to(p, "right", kPivotX, -1));
  for (const bool at_once : {true, false}) {
    for (const Case& c : cases) {
      std::string what = at_once ? "at once:" : "one by one:";
      for (const char* k : c.keys) what += std::string(" ") + k;
      SCOPED_TRACE(what);
      back_to_pivot(p);
      if (testing::Test::HasFatalFailure()) return;
      const size_t me = leader(p);
      const int x0 = a.gchr_x[me], y0 = a.gchr_y[me];

      std::string down, up;
      for (size_t i = 0; i < c.keys.size(); ++i) {
        down += std::to_string(at_once ? 0 : i) + " key " + c.keys[i] + " down\n";
        up += std::string("0 key ") + c.keys[i] + " up\n";
      }
      p.run(at_once ? 1 : static_cast<int>(c.keys.size()), down);
      if (at_once) {
        EXPECT_EQ(a.gchr_move_muki[me], c.dir) << "its way from the first step";
        EXPECT_EQ(sign(a.gchr_x[me] - x0), c.dx) << "the first step across";
        EXPECT_EQ(sign(a.gchr_y[me] - y0), c.dy) << "the first step up or down";
      }
      p.run(kHold);
      EXPECT_EQ(a.gchr_move_muki[me], c.dir);
      p.run(1, up);
      ASSERT_TRUE(test::settle(p));
      EXPECT_EQ(sign(a.gchr_x[me] - x0), c.dx) << "across";
      EXPECT_EQ(sign(a.gchr_y[me] - y0), c.dy) << "up or down";
    }
  }
}

}  // namespace
