// The world map display opened over the world map in the real window (here
// without a display): the sky beside the picture runs from blue at the top
// to black at the bottom.
#include <gtest/gtest.h>

#include "data/game_lib.h"
#include "graphics/transitions.h"
#include "host/game_system.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

TEST(WorldMapRender, TheSkyBesideThePictureFadesFromBlueToBlack) {
  test::RealGame game;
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
  game.frames(20);

  // What the map key asks for: a closing transition into the display.
  game::efe_set(game.gs(), app, 14, 5, 0, 0, 0);
  app.efe_end_next_pha = 40;
  app.bk_gamPha = 13;
  for (int i = 0; i < 120 && !(app.gamPha == 41 && app.efe_draw_flg == 0); ++i) game.frames(1);
  ASSERT_EQ(app.gamPha, 41);
  ASSERT_EQ(app.efe_draw_flg, 0);
  game.frames(2);

  test::Picture shot;
  ASSERT_TRUE(game.capture(shot, "WORLD_MAP_SHOT"));
  ASSERT_GT(shot.w, 0);
  // Left of the picture (logical x 0-160), near the top and near the bottom.
  const int x = shot.w * 40 / 960;
  const uint8_t* top = shot.at(x, shot.h * 8 / 640);
  const uint8_t* bottom = shot.at(x, shot.h * 632 / 640);
  EXPECT_NEAR(top[0], 63, 12);
  EXPECT_LT(top[1], 16);
  EXPECT_GT(top[2], 200);
  EXPECT_LT(bottom[0] + bottom[1] + bottom[2], 30);
}

}  // namespace
