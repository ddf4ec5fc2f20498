// The map layers drawn by the running game in the real window (here without
// a display) from the sample world's town sheets: the ground, an upper part
// under the characters with the ground showing round it, a roof over them,
// and a pond tile in two frames of its animation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "field/map/map_draw.h"
#include "graphics/pictures.h"
#include "host/frame_host.h"
#include "state/save_map.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace fs = std::filesystem;
using test::Picture;

constexpr int kPavement = 1, kPond = 142, kPondFrame1 = 143;
constexpr int kBarrel = 0, kRoof = 120;

// The pixel (x, y) of tile t of a sheet.
const uint8_t* sheet_px(const Picture& sheet, int t, int x, int y) {
  return sheet.at((t % 17) * 60 + x, (t / 17) * 60 + y);
}

void expect_near(const uint8_t* got, const uint8_t* want, const std::string& what) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 10) << what << " channel " << k;
}

int difference(const uint8_t* a, const uint8_t* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Map 1 (a town) of 16 x 11 cells, all pavement but a pond at (2, 2); a
// barrel (under the characters) at (5, 2) and a roof (over them) at (8, 2).
void town_map(game::GameLib& a) {
  a.scr_hensu[game::save_var::kMapNumber] = 1;
  a.null_parts_map_num = 1;
  a.map_size_x = 16;
  a.map_size_y = 11;
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 11; ++j) {
      a.map_data_put[i][j] = kPavement;
      a.map_ex_data[i][j] = -1;
    }
  a.map_data_put[2][2] = kPond;
  a.map_ex_data[5][2] = kBarrel;
  a.map_ex_data[8][2] = kRoof;
  a.scr_min_x = a.scr_min_y = 0;
  a.scr_max_x = 960;
  a.scr_max_y = 660;
  a.scr_stop_cnt = 0;
  a.scr_x = a.scr_now_x = 0;
  a.scr_y = a.scr_now_y = 0;
  a.next_sroll_init = 0;
  a.scr_put_size_x = 16;
  a.scr_put_size_y = 11;
  a.scr_put_dot_size_y = 640;
  a.efe_draw_flg = 0;
}

TEST(MapRender, GroundUpperPartsAndAnAnimatedTile) {
  test::RealGame game;
  ASSERT_TRUE(game.ok()) << game.why();
  game::gameSystem& gs = game.gs();
  game::GameLib& app = game.app();
  ASSERT_NE(game::image_set_png(gs, app, "m_map_png", game::kMapLowerSheetImg), -1);
  ASSERT_NE(game::image_set_png(gs, app, "m_map_k_png", game::kMapUpperSheetImg), -1);
  Picture lower, upper;
  const fs::path res = GAME_SAMPLE_WORLD;
  ASSERT_TRUE(test::load_png(res / "m_map_png.png", lower));
  ASSERT_TRUE(test::load_png(res / "m_map_k_png.png", upper));

  int32_t step = 0;
  gs.test_screen = [&](game::gameSystem& g, game::GameLib& a) {
    town_map(a);
    a.sysTim = step;
    game::gctrl_scr_map_write(g, a, 0, 0, 0);
    game::gctrl_scr_map_write(g, a, 0, 0, 2);
    game::gctrl_scr_map_write(g, a, 0, 0, 1);
  };
  // The start images come first; the screen is ours from the start mode on.
  game.frames(45);
  ASSERT_EQ(game.host().wk.GameMode, game::En::GameModeStart);
  Picture first;
  ASSERT_TRUE(game.capture(first, "MAP_SHOT"));
  ASSERT_EQ(first.w, 960);

  // The ground: a pavement stone where its cell lies.
  expect_near(first.at(10, 10), sheet_px(lower, kPavement, 10, 10), "pavement at (0, 0)");
  expect_near(first.at(900 + 30, 600 + 10), sheet_px(lower, kPavement, 30, 10), "pavement at (15, 10)");
  // The barrel covers the middle of its cell; beside it the ground shows.
  expect_near(first.at(300 + 30, 120 + 30), sheet_px(upper, kBarrel, 30, 30), "barrel");
  EXPECT_GT(difference(first.at(330, 150), sheet_px(lower, kPavement, 30, 30)), 60);
  EXPECT_EQ(sheet_px(upper, kBarrel, 3, 30)[3], 0);
  expect_near(first.at(300 + 3, 120 + 30), sheet_px(lower, kPavement, 3, 30), "ground beside the barrel");
  // The roof, drawn after the characters' turn.
  expect_near(first.at(480 + 30, 120 + 30), sheet_px(upper, kRoof, 30, 30), "roof");

  // The pond in its first frame, then 14 steps later in its second.
  const uint8_t* f0 = sheet_px(lower, kPond, 50, 10);
  const uint8_t* f1 = sheet_px(lower, kPondFrame1, 50, 10);
  ASSERT_GT(difference(f0, f1), 40) << "the sheet's two frames look alike";
  expect_near(first.at(120 + 50, 120 + 10), f0, "pond, frame 0");
  step = 14;
  game.frames(2);
  Picture second;
  ASSERT_TRUE(game.capture(second));
  expect_near(second.at(120 + 50, 120 + 10), f1, "pond, frame 1");
  expect_near(second.at(10, 10), first.at(10, 10), "the pavement does not move");
}

}  // namespace
