// The warp item played on the world map of a new game: the camp menu open,
// Items, the Flight Feather's cell, the warp screen over the item screen
// listing the two visited towns, a tap on the town's marker, Yes, and the
// fade into the map load that sets the party down at the town's arrival
// cell with one warp item used.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/world_map_tables.h"
#include "state/items.h"
#include "state/save_map.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"
#include "ui/menu/camp_menu.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;

constexpr int kWarpItem = 46;

TEST(WarpPlay, ATappedTownAndYesFadeIntoTheMapLoadAtTheTown) {
  game::platform::HeadlessOptions o = test::sample_world();
  o.language = "en";
  test::Play p(std::move(o));
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  auto& gs = *p.host.gs;
  const auto tap = [&](int x, int y) {
    p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
  };

  a.scr_hensu[sv::kWarpVisited] |= 0x3;  // the town and the second town
  game::item_give(gs, a, kWarpItem, 2);
  p.run(3, "0 press menu\n");
  p.run(7);
  ASSERT_EQ(a.mnuFlg, game::kMnuTopPage);

  tap(111, 186);  // Items
  ASSERT_EQ(a.mnuFlg, game::kMnuTopPage | game::kMnuScreen);
  p.run(8);  // the list's drag area takes taps once it has stood a few steps
  const nlohmann::json d = test::dump(p);
  int at = -1;
  for (size_t i = 0; i < d["have_item_list"].size(); ++i)
    if (d["have_item_list"][i] == kWarpItem) at = static_cast<int>(i);
  ASSERT_GE(at, 0);
  ASSERT_LT(at, 6) << "on the first page";
  const int cx = 95 + 393 * (at % 2) + 188, cy = 83 + 114 * (at / 2) + 50;
  tap(cx, cy);
  if ((a.mnuFlg & game::kMnuWarpItem) == 0) tap(cx, cy);  // the first tap moved the cursor there
  ASSERT_NE(a.mnuFlg & game::kMnuWarpItem, 0) << "the warp screen is up";
  ASSERT_EQ(gs.delegate_idx, 2) << "over the item screen";
  EXPECT_EQ(a.use_item_num, kWarpItem);
  p.run(8);
  ASSERT_EQ(a.mnuMax, 2) << "the two visited towns";

  const auto& town = game::world_point_tbl[0];
  tap(160 + town[0], town[1]);
  ASSERT_EQ(a.genFlg, 1) << "the town's marker asks";
  EXPECT_EQ(a.selOpt, 0);
  const int64_t asked = p.host.gsys.steps_run;
  tap(258 + 91, 320 + 25);  // Yes
  EXPECT_EQ(a.efe_draw_flg, 14) << "the fade out";
  ASSERT_TRUE(p.run_until([&] { return a.gamPha != pha::kField; }, p.host.gsys.steps_run + 60));
  EXPECT_GE(p.host.gsys.steps_run - asked, 20) << "after the fade of 20 steps";
  EXPECT_EQ(a.gamPha, pha::kMapLoadWait) << "the map loads";
  EXPECT_EQ(a.efe_draw_flg & 0x7F, 13) << "the fade in";
  EXPECT_EQ(game::get_have_item_num(a, kWarpItem, 1), 1) << "one of two used";
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == pha::kField; }, p.host.gsys.steps_run + 300));
  p.run(30);
  const auto& cell = game::map_jump_pos_tbl[0];
  test::expect_at(p, 0, cell[0], cell[1], "the town's arrival cell");
  EXPECT_EQ(a.mnuFlg, 0) << "the menu is gone";
  EXPECT_EQ(gs.delegate_idx, 0);
  EXPECT_EQ(game::get_have_item_num(a, kWarpItem, 1), 1);
}

}  // namespace
