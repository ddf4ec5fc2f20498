// The world map display opened over the world map in the real window (here
// without a display), in each language: the sky beside the picture runs
// from blue at the top to black at the bottom, and the sample world's chart
// is its map all over: no edge of the map inside it, land in every quarter
// of it, not in one corner.  Set WORLD_MAP_SHOTS to a folder to keep the
// frames (world_map_ja, world_map_en).
#include <gtest/gtest.h>

#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/transitions.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;

using test::Box;
using test::share;

// The chart, drawn at (160, 0), and its four quarters.
constexpr int kChartX = 160, kChartSize = 640, kHalf = kChartSize / 2;
constexpr Box kChart{kChartX, 0, kChartSize, kChartSize};
constexpr Box quarter(int qx, int qy) {
  return {kChartX + qx * kHalf, qy * kHalf, kHalf, kHalf};
}

// The ink past the map's edge, and land of any look: more green or red than
// the sea's blue.
bool past_the_map(int r, int g, int b) {
  return r < 30 && g > 20 && g < 42 && b > 58 && b < 84;
}
bool land(int r, int g, int b) {
  return g > b + 10 || r > b + 10;
}

class WorldMapRender : public ::testing::TestWithParam<const char*> {};

TEST_P(WorldMapRender, TheSkyFadesBesideTheChartOfTheWholeMap) {
  const std::string lang = GetParam();
  test::RealGame game(lang.c_str());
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
  game.frames(20);

  // What the map key asks for: a closing transition into the display.
  game::efe_set(game.gs(), app, 14, 5, 0, 0, 0);
  app.efe_end_next_pha = pha::kWorldMapSetup;
  app.bk_gamPha = pha::kField;
  for (int i = 0; i < 120 && !(app.gamPha == pha::kWorldMap && app.efe_draw_flg == 0); ++i) game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kWorldMap);
  ASSERT_EQ(app.efe_draw_flg, 0);
  game.frames(2);

  test::Picture shot;
  ASSERT_TRUE(test::capture_as(game, "WORLD_MAP_SHOTS", "world_map_" + lang, shot));
  ASSERT_EQ(shot.w, 960);
  // Left of the picture (logical x 0-160), near the top and near the bottom.
  const uint8_t* top = shot.at(40, 8);
  const uint8_t* bottom = shot.at(40, 632);
  EXPECT_NEAR(top[0], 63, 12);
  EXPECT_LT(top[1], 16);
  EXPECT_GT(top[2], 200);
  EXPECT_LT(bottom[0] + bottom[1] + bottom[2], 30);

  EXPECT_LT(share(shot, kChart, past_the_map), 0.001) << "the map reaches every edge of the chart";
  for (int qy = 0; qy < 2; ++qy)
    for (int qx = 0; qx < 2; ++qx)
      EXPECT_GT(share(shot, quarter(qx, qy), land), 0.05)
          << "land in the chart's quarter " << qx << ", " << qy;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WorldMapRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
