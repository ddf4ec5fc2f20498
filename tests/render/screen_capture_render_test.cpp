// The screen capture in the real window (here without a display): the frame
// just shown, kept as a texture and drawn back over the display in pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/shapes.h"
#include "graphics/textures.h"
#include "support/real_game.h"

namespace {

// Where colour `rgb` starts and ends along a row (or column) of the shot.
struct Span {
  int from, to;
  bool operator==(const Span&) const = default;
};
std::vector<Span> runs(const test::Picture& p, bool row, int at, uint32_t rgb) {
  std::vector<Span> out;
  const int n = row ? p.w : p.h;
  bool in = false;
  for (int i = 0; i <= n; ++i) {
    bool hit = false;
    if (i < n) {
      const uint8_t* c = row ? p.at(i, at) : p.at(at, i);
      hit = (static_cast<uint32_t>(c[0]) << 16 | static_cast<uint32_t>(c[1]) << 8 | c[2]) == rgb;
    }
    if (hit && !in) out.push_back({i, i});
    if (!hit && in) out.back().to = i;
    in = hit;
  }
  return out;
}

TEST(ScreenCaptureRender, TheCapturedFrameDrawsBackPixelForPixel) {
  test::RealGame game;
  ASSERT_TRUE(game.ok()) << game.why();
  game::Host& h = game.host();
  int steps = 0;
  int32_t captured = 0;
  h.gs->test_screen = [&](game::gameSystem& gs, game::GameLib& a) {
    ++steps;
    // Red above, green below: a capture upside down would swap them.
    game::screen_fill(gs, a, 0);
    game::fillRectRGB(gs, a, 100, 100, 200, 100, 0xffff0000u, 0, 0);
    game::fillRectRGB(gs, a, 100, 400, 200, 100, 0xff00ff00u, 0, 0);
    if (steps < 20) return;
    // Once the frame has been shown: the capture, drawn 500 pixels to the
    // right of where it was taken and 50 lower, beside the rectangles
    // themselves.
    if (steps == 20) captured = game::screen_capture(gs);
    game::req_flush(gs, 1);
    game::capture_draw_start(gs);
    game::_drawImage(gs, game::kCaptureSlot, 500, 50);
    game::capture_draw_end(gs);
  };
  game.frames(80);
  ASSERT_GE(steps, 25);
  EXPECT_EQ(captured, game::kCaptureSlot);
  EXPECT_EQ(game::tex_getWidth(*h.gs, game::kCaptureSlot), h.pf.renderer.width());
  EXPECT_EQ(game::tex_getHeight(*h.gs, game::kCaptureSlot), h.pf.renderer.height());

  test::Picture shot;
  ASSERT_TRUE(game.capture(shot, "CAPTURE_SHOT"));
  ASSERT_EQ(shot.w, 960);
  // The rectangles where they were drawn, and their copies 500 across and
  // 50 down, to the pixel, the green one still below the red one.
  const auto red = runs(shot, true, 120, 0xff0000);
  ASSERT_EQ(red.size(), 1u);
  const Span r = red[0];
  const auto red_col = runs(shot, false, 150, 0xff0000);
  const auto green_col = runs(shot, false, 150, 0x00ff00);
  ASSERT_EQ(red_col.size(), 1u);
  ASSERT_EQ(green_col.size(), 1u);
  const Span rc = red_col[0], gc = green_col[0];
  EXPECT_LT(rc.to, gc.from);
  EXPECT_EQ(runs(shot, true, rc.from + 50, 0xff0000), (std::vector<Span>{r, {r.from + 500, r.to + 500}}));
  EXPECT_EQ(runs(shot, false, r.from + 500, 0xff0000), (std::vector<Span>{{rc.from + 50, rc.to + 50}}));
  EXPECT_EQ(runs(shot, false, r.to + 499, 0x00ff00), (std::vector<Span>{{gc.from + 50, gc.to + 50}}));

  game::screen_capture_delete(*h.gs);
  EXPECT_EQ(h.gs->tex_tbl[game::kCaptureSlot], 0);
}

}  // namespace
