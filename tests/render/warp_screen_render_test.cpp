// The warp item's screen over the camp menu on the world map in the real
// window (here without a display), in each language: the field darkened
// around the map picture, the towns' markers, and the question band with
// its Yes and No buttons once a marker is tapped.
#include <gtest/gtest.h>

#include <string>

#include "data/game_lib.h"
#include "data/shared_data.h"
#include "data/world_map_tables.h"
#include "host/game_system.h"
#include "state/items.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/picture.h"
#include "support/real_game.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/screens/warp_screen.h"

namespace {

int brightness(const uint8_t* px) {
  return px[0] + px[1] + px[2];
}

class WarpScreenRender : public ::testing::TestWithParam<const char*> {};

TEST_P(WarpScreenRender, TheMapWithItsTownsThenTheQuestion) {
  test::RealGame game(GetParam());
  ASSERT_TRUE(game.ok()) << game.why();
  game::GameLib& app = game.app();
  for (int i = 0; i < 600 && !(app.gamPha == 7 && app.logo_cnt == -1 && app.fade_cnt == 0); ++i)
    game.frames(1);
  ASSERT_EQ(app.gamPha, 7);
  game::game_data_init(game.gs(), app);
  app.scr_hensu[game::save_var::kMapNumber] = 0;
  app.scr_flg[60] = 0;
  app.gamPha = 11;
  for (int i = 0; i < 200 && app.gamPha != 13; ++i) game.frames(1);
  ASSERT_EQ(app.gamPha, 13);
  game.frames(40);
  // The new game's greeting tapped away.
  for (int i = 0; i < 12 && (app.scr_msg_idx != -1 || app.scr_msg_wait != 0); ++i) {
    game.tap(480, 320);
    game.frames(40);
  }

  app.scr_hensu[game::save_var::kWarpVisited] |= 0x3;
  game::item_give(game.gs(), app, 46, 1);
  app.mnuFlg = game::kMnuTopPage | game::kMnuScreen | game::kMnuWarpItem;
  app.use_item_num = 46;
  game.gs().shared_data->key_spr_not_draw = 1;  // as the opened camp menu has it
  app.menu_title = std::string(GetParam()) == "ja" ? "アイテム" : "Items";
  game::menu_item_warp_init(game.gs(), app);
  ASSERT_EQ(game.gs().delegate_idx, 1);
  // The item screen's draw brings the overlay; it is drawn here alone.
  game.gs().menu_func_tbl[0][static_cast<size_t>(game::kMenuDraw)] = game::menu_item_warp_draw;
  game.frames(8);

  const std::string keep = std::string("WARP_SHOT_") + GetParam();
  test::Picture shot;
  ASSERT_TRUE(game.capture(shot, (keep + "_MAP").c_str()));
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
  ASSERT_TRUE(game.capture(asked, (keep + "_ASK").c_str()));
  // The question's window spans the screen's width below the middle.
  EXPECT_NE(brightness(at(asked, 60, 300)), brightness(at(shot, 60, 300)));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WarpScreenRender, ::testing::Values("ja", "en"));

}  // namespace
