// The knight of the dungeon's entrance hall, played through the whole game:
// on the party's first arrival his walk list takes him round the block of
// wall in the middle of the hall and up the stone steps onto the raised
// floor, one cell a step, never through the wall; the walk ends where the
// list says and lets the player go, and on the next arrival he is made up
// there at once.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "base/codes/field_grid.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "state/save_map.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;

constexpr int kHall = 14;
constexpr size_t kKnight = 2, kKnightOnTheFloor = 3;
constexpr int kKnightUp = 163;  // flag: the knight stands on the raised floor

// Loads map `map` from the field, as far as its first field steps.
void go_to(test::Play& p, int map) {
  p.app().scr_hensu[sv::kMapNumber] = static_cast<int16_t>(map);
  p.app().scr_flg[60] = 0;
  p.app().gamPha = pha::kMapLoad;
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kField; }, p.host.gsys.steps_run + 300));
}

TEST(WalkPlay, TheKnightWalksRoundTheWallAndUpTheSteps) {
  test::Play p(test::sample_world());
  test::new_game(p);
  game::GameLib& a = p.app();
  go_to(p, kHall);
  ASSERT_TRUE(p.run_until([&] { return a.eveChrCnt >= 2; }, p.host.gsys.steps_run + 30));
  EXPECT_EQ(a.gchr_x[kKnight], 5 * game::grid::kCell);
  EXPECT_EQ(a.gchr_y[kKnight], 2 * game::grid::kCell);

  // Every cell he passes, until the walk has ended.
  std::set<std::pair<int, int>> cells;
  const bool ended = p.run_until(
      [&] {
        cells.insert({a.gchr_x[kKnight] / game::grid::kCell, a.gchr_y[kKnight] / game::grid::kCell});
        return a.scr_flg[kKnightUp] == 1 && a.chr_mov_flg == 0;
      },
      p.host.gsys.steps_run + 600);
  ASSERT_TRUE(ended) << "the walk did not end";
  const auto j = test::dump(p);
  EXPECT_EQ(j["player_x"], 2 * game::grid::kCell) << "the party waits at the door";
  EXPECT_EQ(j["player_y"], 8 * game::grid::kCell);
  EXPECT_EQ(j["eveChrCnt"], 4) << "the list's four entries: the leader, the knight twice (the one up there "
                                  "not made yet) and the door's warp marker";
  EXPECT_EQ(j["gchr_x"][kKnight], 11 * game::grid::kCell);
  EXPECT_EQ(j["gchr_y"][kKnight], 6 * game::grid::kCell);
  EXPECT_EQ(a.gchr_muki[kKnight], 0) << "facing the way he went";
  for (int x = 4; x <= 7; ++x)
    for (int y = 3; y <= 4; ++y) EXPECT_EQ(cells.count({x, y}), 0u) << "inside the wall at " << x << "," << y;
  EXPECT_EQ(cells.count({9, 6}), 1u) << "over the steps";
  EXPECT_EQ(cells.count({8, 4}), 1u) << "round the block's east end";

  // The walk has let the player go: nothing holds the field.
  p.run(10);
  EXPECT_EQ(a.scr_hensu[sv::kEventTrigger], 0);
  EXPECT_EQ(a.chr_mov_flg, 0);
  EXPECT_EQ(a.gchr_flg[kKnight] & 0x40000, 0) << "no longer passing terrain";

  // Back in the hall later, he is already up there: the list makes its
  // third entry instead of the second.
  go_to(p, kHall);
  p.run(20);
  EXPECT_EQ(a.gchr_flg[kKnight] & 1, 0);
  EXPECT_EQ(a.gchr_flg[kKnightOnTheFloor] & 1, 1);
  EXPECT_EQ(a.gchr_x[kKnightOnTheFloor], 11 * game::grid::kCell);
  EXPECT_EQ(a.gchr_y[kKnightOnTheFloor], 6 * game::grid::kCell);
  EXPECT_EQ(a.chr_mov_flg, 0);
}

}  // namespace
