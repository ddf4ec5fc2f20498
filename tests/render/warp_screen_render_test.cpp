// The warp item's screen, opened from the camp menu's item list on the world
// map, in the real window (here without a display), in each language: the
// field darkened around the map picture, the towns' markers, and the
// question band with its Yes and No buttons once a marker is tapped.  Set
// ITEM_SHOTS to a folder to keep the frames (warp_map, warp_ask, with the
// language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/world_map_tables.h"
#include "state/items.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"
#include "ui/menu/camp_menu.h"

namespace {

namespace pha = game::pha;

constexpr int kFlightFeather = 46;

using test::press_key;

// Takes the window's last frame, kept as ITEM_SHOTS/`name`.png when asked.
bool capture_as(test::RealGame& g, const std::string& name, test::Picture& pic) {
  return test::capture_as(g, "ITEM_SHOTS", name, pic);
}

int brightness(const uint8_t* px) {
  return px[0] + px[1] + px[2];
}

class WarpScreenRender : public ::testing::TestWithParam<const char*> {};

TEST_P(WarpScreenRender, TheMapWithItsTownsThenTheQuestion) {
  test::RealGame game(GetParam());
  ASSERT_TRUE(game.ok()) << game.why();
  game::GameLib& app = game.app();
  for (int i = 0; i < 600 && !(app.gamPha == pha::kTitleMenu && app.logo_cnt == -1 && app.fade_cnt == 0); ++i)
    game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kTitleMenu);
  game::game_data_init(game.gs(), app);
  app.scr_hensu[game::save_var::kMapNumber] = 0;
  app.scr_flg[60] = 0;
  app.gamPha = pha::kMapLoad;
  for (int i = 0; i < 200 && app.gamPha != pha::kField; ++i) game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kField);
  game.frames(40);
  // The new game's greeting tapped away.
  for (int i = 0; i < 12 && (app.scr_msg_idx != -1 || app.scr_msg_wait != 0); ++i) {
    game.tap(480, 320);
    game.frames(40);
  }

  app.scr_hensu[game::save_var::kWarpVisited] |= 0x3;
  app.item_chk_cnt = 2;
  game::item_chk(game.gs(), app, kFlightFeather, 1);
  // The camp menu, its Items entry, and the feather, the list's one entry.
  press_key(game, SDLK_TAB);
  for (int i = 0; i < 20 && !(app.mnuFlg == game::kMnuTopPage && app.menu_act_time == 0); ++i) game.frames(1);
  ASSERT_EQ(app.mnuFlg, game::kMnuTopPage);
  game.tap(33 + 78, 120 + 66);
  game.frames(8);
  ASSERT_EQ(game.gs().delegate_idx, 1);
  ASSERT_EQ(app.have_item_list_max, 1);
  // Opened by touch, the cursor stands on the feather: a tap on it uses it.
  game.tap(95 + 188, 83 + 50);
  game.frames(3);
  ASSERT_NE(app.mnuFlg & game::kMnuWarpItem, 0);
  ASSERT_EQ(app.use_item_num, kFlightFeather);
  game.frames(8);

  const std::string lang = GetParam();
  test::Picture shot;
  ASSERT_TRUE(capture_as(game, "warp_map_" + lang, shot));
  ASSERT_GT(shot.w, 0);
  const auto at = [&](const test::Picture& p, int x, int y) { return p.at(p.w * x / 960, p.h * y / 640); };
  // Left of the picture the field lies under the veil; the town's marker is
  // drawn over the picture.
  EXPECT_LT(brightness(at(shot, 40, 320)), 3 * 90);
  const auto& town = game::world_point_tbl[0];
  EXPECT_GT(brightness(at(shot, 160 + town[0], town[1])), brightness(at(shot, 40, 320)));

  game.tap(shot.w * (160 + town[0]) / 960, shot.h * town[1] / 640);
  game.frames(3);
  ASSERT_EQ(app.genFlg, 1);
  test::Picture asked;
  ASSERT_TRUE(capture_as(game, "warp_ask_" + lang, asked));
  // The question's window spans the screen's width below the middle.
  EXPECT_NE(brightness(at(asked, 60, 300)), brightness(at(shot, 60, 300)));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WarpScreenRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
