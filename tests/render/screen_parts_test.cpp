// A screen's parts drawn by the running game in the real window (here
// without a display): a window frame, Japanese and English text, a
// right-aligned number and a pattern sprite from a picture sheet, each where
// it was asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/host.h"
#include "data/tables/host_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/pictures.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "platform/sdl/sdl_platform.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::load_png;
using test::Picture;

// Columns and rows holding ink brighter than the frame's fill in a rectangle.
struct Ink {
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1, count = 0;
};
Ink ink_in(const Picture& p, int x0, int y0, int x1, int y1) {
  Ink k;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const uint8_t* c = p.at(x, y);
      if (c[0] < 200 || c[1] < 200 || c[2] < 200) continue;  // text is white
      ++k.count;
      k.left = std::min(k.left, x);
      k.right = std::max(k.right, x);
      k.top = std::min(k.top, y);
      k.bottom = std::max(k.bottom, y);
    }
  }
  return k;
}

TEST(ScreenParts, FrameTextNumberAndSpriteLandWhereAsked) {
  test::RealGame game;
  ASSERT_TRUE(game.ok()) << game.why();
  game::Host& h = game.host();
  game::GameLib& app = h.gs->app();
  game::image_ptn_set_list(*h.gs, app, game::sys00_set);  // the common parts sheet
  const int ptn = game::sys00_set.base;                   // its first part

  const std::string ja = "冒険の始まり　ひらがな", en = "Ardentide";
  int ja_w = 0, en_w = 0, one_w = 0;
  h.gs->test_screen = [&](game::gameSystem& gs, game::GameLib& a) {
    // A window: dark blue fill running darker downwards, white edge.
    game::fillRectGradationRGB(gs, a, 80, 60, 800, 300, 0x203060, 0x101830, 255, 255, 0);
    game::__setColor(gs, a, 0xFFFFFF);
    game::_drawRect(gs, a, 80, 60, 800, 300);
    game::setFont(gs, a, 32);
    ja_w = game::str_getWidth(gs, ja);
    game::_drawString(gs, ja, 120, 100);
    en_w = game::str_getWidth(gs, en);
    game::_drawString(gs, en, 120, 180);
    one_w = game::str_getWidth(gs, "1");
    game::draw_kazu_str(gs, a, 12345, 0, 820, 260);  // last digit's left edge at 820
    game::draw_ptn_sub(gs, a, ptn, 600, 450, 100, 100, 0);
  };
  game.frames(45);
  ASSERT_EQ(h.wk.GameMode, game::En::GameModeStart);

  Picture shot;
  ASSERT_TRUE(game.capture(shot, "SCREEN_PARTS_SHOT"));
  ASSERT_EQ(shot.w, 960);

  // The frame: its edge is white (a one-unit line on either side of x 80),
  // its fill darker at the bottom than the top.
  EXPECT_GT(std::max(shot.at(79, 200)[0], shot.at(80, 200)[0]), 200);
  const uint8_t* fill_top = shot.at(100, 70);
  const uint8_t* fill_bottom = shot.at(100, 350);
  EXPECT_GT(fill_top[2], fill_bottom[2] + 20);
  EXPECT_LT(fill_top[0], 80);

  // Japanese and English lines start at x 120 and are as wide as measured.
  Ink k = ink_in(shot, 100, 95, 870, 150);
  ASSERT_GT(k.count, 200) << "the Japanese line has ink";
  EXPECT_NEAR(k.left, 122, 6);
  EXPECT_NEAR(k.right, 120 + ja_w, 8);
  Ink e = ink_in(shot, 100, 175, 870, 230);
  ASSERT_GT(e.count, 100);
  EXPECT_NEAR(e.left, 121, 6);
  EXPECT_NEAR(e.right, 120 + en_w, 8);

  // The number ends at its last digit's cell and runs leftwards.
  Ink n = ink_in(shot, 500, 255, 870, 300);
  ASSERT_GT(n.count, 50);
  EXPECT_NEAR(n.right, 820 + one_w, 6);
  EXPECT_NEAR(n.left, 820 - 4 * one_w, 8);

  // The sprite: the sheet's first part, pixel for pixel at (600, 450).
  Picture sheet;
  ASSERT_TRUE(load_png(std::filesystem::path(GAME_SAMPLE_WORLD) / "set_016.png", sheet));
  const int px = app.all_ptn[ptn * 4], py = app.all_ptn[ptn * 4 + 1];
  const int pw = app.all_ptn[ptn * 4 + 2], ph = app.all_ptn[ptn * 4 + 3];
  ASSERT_GT(pw, 4);
  // Its thin strokes blur a little under linear filtering, so compare what
  // the part covers and its average colour.
  int64_t sum_s[3] = {}, sum_g[3] = {};
  int opaque = 0;
  for (int y = 0; y < ph; ++y) {
    for (int x = 0; x < pw; ++x) {
      const uint8_t* s = sheet.at(px + x, py + y);
      const uint8_t* g = shot.at(600 + x, 450 + y);
      for (int c = 0; c < 3; ++c) {
        sum_s[c] += s[c] * s[3] / 255;  // over black
        sum_g[c] += g[c];
      }
      opaque += s[3] > 128;
    }
  }
  ASSERT_GT(opaque, 20);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(sum_g[c], sum_s[c], sum_s[c] / 8 + 200) << "channel " << c;
  Ink box;  // every lit pixel around it lies inside the part's rectangle, give or take one
  for (int y = 430; y < 520; ++y) {
    for (int x = 580; x < 660; ++x) {
      const uint8_t* g = shot.at(x, y);
      if (g[0] + g[1] + g[2] < 30) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  EXPECT_GE(box.left, 599);
  EXPECT_GE(box.top, 449);
  EXPECT_LE(box.right, 600 + pw);
  EXPECT_LE(box.bottom, 450 + ph);
  EXPECT_EQ(shot.at(597, 447)[0] | shot.at(597, 447)[1] | shot.at(597, 447)[2], 0) << "nothing left of it";
}

}  // namespace
