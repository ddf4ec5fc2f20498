// The sample town's people and ways out and the house with its treasure
// boxes, made by their creation lists at the map load, and a saved game
// that finds the opened box and the pushed crate where the player left them.
#include <gtest/gtest.h>

#include <memory>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "field/map/map_items.h"
#include "platform/stores.h"
#include "state/kept_chars.h"
#include "state/new_game.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/play.h"
#include "support/test_support.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;

constexpr int kTown = 1, kHouse = 2;
// Slots of the creation lists: the town's seller and crate, the house's boxes.
constexpr size_t kSeller = 2, kCrate = 8, kFirstBox = 2, kSecondBox = 3;
constexpr int kClosedBox = 58, kOpenBox = 59;

game::platform::HeadlessOptions town_world(const test::TempDir& dir) {
  game::platform::HeadlessOptions o;
  o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
  o.storage = std::make_unique<game::platform::FolderStorage>(dir.path());
  return o;
}

// Loads map `map` from the field, as far as its first field steps.
void go_to(test::Play& p, int map) {
  p.app().scr_hensu[sv::kMapNumber] = map;
  p.app().scr_flg[60] = 0;
  p.app().gamPha = pha::kMapLoad;
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kField; }, p.host.gsys.steps_run + 100));
  p.run(30);
}

// A fresh game put straight into the town.
void enter_town(test::Play& p) {
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, p.app());
  go_to(p, kTown);
}

TEST(TownPlay, TheCreationListsMakeThePeopleBoxesAndWarps) {
  test::TempDir dir;
  test::Play p(town_world(dir));
  enter_town(p);
  const auto& a = p.app();
  ASSERT_EQ(a.eveChrCnt, 19)
      << "the people, the crate, the warp marker, the two stores, the counters and the mayor";
  EXPECT_EQ(a.gchr_image_num[0], 1) << "the leader";
  EXPECT_EQ(a.gchr_x[0], 4 * game::grid::kCell);
  EXPECT_EQ(a.gchr_y[0], 9 * game::grid::kCell);
  EXPECT_EQ(a.gchr_image_num[kSeller], 20);
  EXPECT_EQ(a.gchr_x[kSeller], 19 * game::grid::kCell);
  EXPECT_EQ(a.gchr_flg[9] & 0x200000, 0x200000)
      << "the gate guard pops up a balloon when the party comes near";
  EXPECT_EQ(a.gchr_char_type[kCrate], 4) << "the crate is kept in the save";
  EXPECT_EQ(a.tboxIdx, -1) << "the town keeps no boxes";
  EXPECT_EQ(a.scr_hensu[63], 1) << "the seller's icon";
  // The way back to the world map and the door of the house.
  ASSERT_GE(a.worp_chr_cnt, 2);
  EXPECT_EQ(a.worp_x[0], 4 * game::grid::kCell);
  EXPECT_EQ(a.worp_y[0], 17 * game::grid::kCell);
  EXPECT_EQ(a.worp_para[0][3], 0) << "to map 0";
  EXPECT_EQ(a.worp_para[1][3], kHouse * 4) << "place 0 of the house";
  EXPECT_EQ(a.worp_para[1][0], 4 * game::grid::kCell);
  EXPECT_EQ(a.worp_para[1][1], 6 * game::grid::kCell);

  go_to(p, kHouse);
  ASSERT_EQ(a.eveChrCnt, 7)
      << "the leader, the warp marker, two boxes, the innkeeper, the scholar and the blacksmith";
  EXPECT_EQ(a.tboxIdx, static_cast<int>(kFirstBox));
  for (size_t b : {kFirstBox, kSecondBox}) EXPECT_EQ(a.gchr_image_num[b], kClosedBox) << b;
  EXPECT_EQ(a.worp_para[0][3], kTown * 4) << "the door leads back out";
}

TEST(TownPlay, ASavedGameFindsTheOpenedBoxAndThePushedCrate) {
  test::TempDir dir;
  {
    test::Play p(town_world(dir));
    ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
    game::game_data_init(*p.host.gs, p.app());
    auto& gs = *p.host.gs;
    auto& a = p.app();
    // In the house the second box is opened, as the box's event marks it.
    go_to(p, kHouse);
    const int t = game::get_map_item_num(gs, a, kHouse, 0) + 1;
    game::sint_bit_set(a, a.scr_hensu, sv::treasure_boxes(kHouse), sv::kTreasureBoxWords, t + 1, 1);
    // Out in the town the crate is pushed one cell down, and the game saved.
    go_to(p, kTown);
    a.gchr_x[kCrate] = a.gchr_object_x[kCrate] = 14 * game::grid::kCell;
    a.gchr_y[kCrate] = a.gchr_object_y[kCrate] = 8 * game::grid::kCell;
    game::sp_chr_hensu_set(gs, a, static_cast<int32_t>(kCrate));
    const auto now = static_cast<uint64_t>(game::now_get_game_time(gs, a));
    ASSERT_GT(game::game_save(gs, a, now, 0), 0);
    ASSERT_GT(game::game_save(gs, a, now, 3), 0);
  }
  test::Play p(town_world(dir));
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(4, "0 tap 147 446\n");  // CONTINUE
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kField; }, p.host.gsys.steps_run + 100));
  p.run(30);
  const auto& a = p.app();
  ASSERT_EQ(a.scr_hensu[sv::kMapNumber], kTown);
  EXPECT_EQ(a.gchr_x[kCrate], 14 * game::grid::kCell) << "the crate stands where it was pushed";
  EXPECT_EQ(a.gchr_y[kCrate], 8 * game::grid::kCell);
  go_to(p, kHouse);
  EXPECT_EQ(a.gchr_image_num[kSecondBox], kOpenBox);
  EXPECT_EQ(a.gchr_flg[kSecondBox] & game::gchr::kNoTrigger, game::gchr::kNoTrigger);
  EXPECT_EQ(a.gchr_image_num[kFirstBox], kClosedBox);
}

}  // namespace
