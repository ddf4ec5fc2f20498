// The sample's supplies for the item screen and the warp item: the inn's two
// boxes, checked from the cell below, each hand over their items once; and
// the arrival cell of every world point the sample's warps can mark visited
// is ground the party can stand on.
#include <gtest/gtest.h>

#include <array>

#include "data/game_lib.h"
#include "data/world_map_tables.h"
#include "field/collision/collision.h"
#include "state/new_game.h"
#include "support/field_walk.h"
#include "support/play.h"

namespace {

using test::kCellUnits;
using test::settle;
using test::walk_to;

constexpr int kInn = 2, kWorld = 0;

// The leader checks what stands in front and taps the message through.
void check_ahead(test::Play& p) {
  test::decide(p);
  p.run(30);
  test::tap_through(p);
  ASSERT_TRUE(settle(p));
}

int held(test::Play& p, int item) {
  return p.app().scr_flg[590 + item];
}

TEST(SuppliesPlay, EachInnBoxHandsOverItsItemsOnce) {
  test::Play p(test::sample_world());
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, p.app());
  test::load_map(p, kInn, 30);
  ASSERT_TRUE(settle(p));

  const struct {
    int x;
    std::array<std::array<int, 2>, 4> items;  // item, count
  } boxes[] = {
      {2, {{{1, 3}, {28, 1}, {79, 1}, {81, 1}}}},   // Heal Jelly, Cure Matter, HP Seed, Fabled Spice
      {7, {{{70, 1}, {45, 1}, {74, 1}, {46, 2}}}},  // Mighty Salt, Exit and Flight Feathers, Searcher
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.x);
    ASSERT_TRUE(walk_to(p, "up", -1, 2));
    ASSERT_TRUE(walk_to(p, b.x < 4 ? "left" : "right", b.x, -1));
    test::key(p, "up", true);
    p.run(2);
    test::key(p, "up", false);
    ASSERT_TRUE(settle(p));
    for (int pass = 0; pass < 2; ++pass) {
      check_ahead(p);
      for (const auto& [item, count] : b.items)
        EXPECT_EQ(held(p, item), count) << "item " << item << " pass " << pass;
    }
    ASSERT_TRUE(walk_to(p, "down", -1, 3));
  }
}

// The leader could stand in cell (cx, cy) on foot: his box passes there and
// no corner is over water (the walk test alone takes the sea for open
// ground, which only the ship may cross).
bool ground(test::Play& p, int cx, int cy) {
  auto& a = p.app();
  const int32_t e = game::map_hit_get(*p.host.gs, a, a.plyIdx, cx, cy);
  const bool water = a.atrWlk[21] <= e && e <= a.atrWlk[3];
  return game::land_hit_chk(*p.host.gs, a, a.plyIdx, cx * kCellUnits, cy * kCellUnits) == 1 && !water;
}

TEST(SuppliesPlay, EveryMarkableWorldPointArrivesOnGround) {
  test::Play p(test::sample_world());
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, p.app());
  test::load_map(p, kWorld, 30);
  // Point 0 is the town's (a new game and the town's warps), point 1 the
  // cave's (its doors).
  for (int point : {0, 1}) {
    SCOPED_TRACE(point);
    const auto& cell = game::map_jump_pos_tbl[static_cast<size_t>(point)];
    EXPECT_TRUE(ground(p, cell[0], cell[1]));
  }
  EXPECT_FALSE(ground(p, 61, 178)) << "the open sea south of the islet";
}

}  // namespace
