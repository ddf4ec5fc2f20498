// The sample's supplies for the item screen and the warp item: the inn's two
// boxes, checked from the cell below, each hand over their items once and
// are marked opened, for the box's picture and the Treasure Searcher; the
// inn's blacksmith gives equipment, jewels and a formation once; and
// the arrival cell of every world point the sample's warps can mark visited
// is ground the party can stand on.
#include <gtest/gtest.h>

#include <array>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "data/tables/world_map_tables.h"
#include "field/collision/collision.h"
#include "field/map/map_items.h"
#include "state/items.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/field_walk.h"
#include "support/play.h"

namespace {

using game::grid::kCell;
using test::settle;
using test::walk_to;

constexpr int kInn = 2, kWorld = 0;
constexpr int kOldLodge = 6;                 // the inn's place name, set by its door
constexpr int kBoxShut = 58, kBoxOpen = 59;  // the treasure box's pictures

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

// The boxes of the current place the Treasure Searcher calls unopened: the
// place's count less the map's boxes of that place whose bits are set.
int unopened(test::Play& p) {
  auto& a = p.app();
  const int place = a.scr_hensu[game::save_var::kMapNameIndex];
  const auto bits = static_cast<uint32_t>(game::tbx_bit_data_get(*p.host.gs, a, kInn));
  int opened = 0;
  for (size_t j = 0; j < a.tbox_map_idx_tbl.size(); ++j)
    if (a.tbox_map_idx_tbl[j] == place && ((bits >> j) & 1u) != 0) ++opened;
  return game::map_item_max_get(a, place) - opened;
}

int image(test::Play& p, int slot) {
  return p.app().gchr_image_num[static_cast<size_t>(slot)];
}

TEST(SuppliesPlay, EachInnBoxHandsOverItsItemsOnce) {
  test::Play p(test::sample_world());
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, p.app());
  p.app().scr_hensu[game::save_var::kMapNameIndex] = kOldLodge;
  test::load_map(p, kInn, 30);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(unopened(p), 2);

  const struct {
    int x, slot, bits;                        // the inn's box bits once this box is emptied
    std::array<std::array<int, 2>, 4> items;  // item, count
  } boxes[] = {
      {2, 2, 0b01, {{{1, 3}, {28, 1}, {79, 1}, {81, 1}}}},  // Heal Jelly, Cure Matter, HP Seed, Fabled Spice
      {7,
       3,
       0b11,
       {{{70, 1}, {45, 1}, {74, 1}, {46, 2}}}},  // Mighty Salt, Exit and Flight Feathers, Searcher
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.x);
    EXPECT_EQ(image(p, b.slot), kBoxShut);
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
      EXPECT_EQ(game::tbx_bit_data_get(*p.host.gs, p.app(), kInn), b.bits) << "pass " << pass;
      EXPECT_EQ(image(p, b.slot), kBoxOpen) << "the lid opens as the box is emptied";
    }
    ASSERT_TRUE(walk_to(p, "down", -1, 3));
  }
  EXPECT_EQ(unopened(p), 0);

  // The save keeps them opened: the next visit draws both open.
  test::load_map(p, kInn, 30);
  ASSERT_TRUE(settle(p));
  for (const auto& b : boxes) EXPECT_EQ(image(p, b.slot), kBoxOpen) << b.x;
  EXPECT_EQ(unopened(p), 0);
}

// The inn's blacksmith (slot 6, at (1, 5)), checked from the cell to his
// right, fits the party out once: equipment to compare and change, a bigger
// rubix, jewels of each placement limit and a formation; asked again he only
// talks.
TEST(SuppliesPlay, TheBlacksmithFitsThePartyOutOnce) {
  test::Play p(test::sample_world());
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, p.app());
  auto& a = p.app();
  constexpr int kSmithGave = 167, kSmithIcon = 69, kAssail = 5;  // flag, save variable, formation
  const struct {
    int item, count;
  } gifts[] = {
      {91, 1},   // Short Sword, stronger than the leader's Dagger
      {90, 1},   // a second Dagger, as strong as his own
      {202, 1},  // Leather Vest
      {260, 1},  // Square Rubix, 4 x 4
      {282, 1},  // STR+2 Jewel, no placement limit
      {326, 1},  // Escape Jewel, limit 1
      {329, 2},  // Heavy Jewel, limit 3
  };
  std::array<int, std::size(gifts)> before{};
  for (size_t i = 0; i < std::size(gifts); ++i) before[i] = held(p, gifts[i].item);
  test::load_map(p, kInn, 30);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(game::sint_bit_get(a, a.scr_hensu, game::save_var::kFormationsOpen, 2, kAssail + 1), 0);
  EXPECT_EQ(a.scr_hensu[kSmithIcon], 1) << "his \"!\" while he has gifts";

  ASSERT_TRUE(walk_to(p, "up", -1, 5));
  ASSERT_TRUE(walk_to(p, "left", 2, -1));
  test::key(p, "left", true);
  p.run(2);
  test::key(p, "left", false);
  ASSERT_TRUE(settle(p));
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    check_ahead(p);
    EXPECT_EQ(a.scr_flg[kSmithGave], 1);
    for (size_t i = 0; i < std::size(gifts); ++i)
      EXPECT_EQ(held(p, gifts[i].item), before[i] + gifts[i].count) << "item " << gifts[i].item;
    EXPECT_EQ(game::sint_bit_get(a, a.scr_hensu, game::save_var::kFormationsOpen, 2, kAssail + 1), 1)
        << "formation 5 learned";
    EXPECT_EQ(a.scr_hensu[kSmithIcon], 0) << "no \"!\" once given";
  }
  test::load_map(p, kInn, 30);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_hensu[kSmithIcon], 0) << "nor on the next visit";
}

// The leader could stand in cell (cx, cy) on foot: his box passes there and
// no corner is over water (the walk test alone takes the sea for open
// ground, which only the ship may cross).
bool ground(test::Play& p, int cx, int cy) {
  auto& a = p.app();
  const int32_t e = game::map_hit_get(*p.host.gs, a, a.plyIdx, cx, cy);
  const bool water = a.atrWlk[21] <= e && e <= a.atrWlk[3];
  return game::land_hit_chk(*p.host.gs, a, a.plyIdx, cx * game::grid::kCell, cy * game::grid::kCell) == 1 &&
         !water;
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
