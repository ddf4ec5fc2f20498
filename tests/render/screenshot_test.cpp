// The real program draws the start-up splash in a window (here without a
// display), letterboxed on any window shape, and keeps the last frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "support/picture.h"
#include "support/test_support.h"

namespace {

using test::load_png;
using test::Picture;

bool black(const uint8_t* p) {
  return p[0] < 8 && p[1] < 8 && p[2] < 8;
}

bool near(const uint8_t* a, const uint8_t* b, int tol) {
  for (int c = 0; c < 3; ++c) {
    if (std::abs(int(a[c]) - int(b[c])) > tol) return false;
  }
  return true;
}

TEST(Screenshot, SplashFillsTheLetterboxAtEveryWindowShape) {
  Picture source;
  // Japanese, started in the first ten seconds: the first start image.
  ASSERT_TRUE(load_png(std::filesystem::path(GAME_SAMPLE_WORLD) / "default_1.png", source));
  ASSERT_EQ(source.w, 568);

  struct Case {
    int w, h;
    int logical_w, ofx;  // the logical screen the window shape gives
  };
  const Case cases[] = {{960, 640, 960, 0}, {1136, 640, 1136, 88}, {1024, 768, 960, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    test::TempDir dir;
    auto r =
        test::run_command("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + test::game_binary() +
                          " --lang ja --steps 10 --window " + std::to_string(c.w) + "x" +
                          std::to_string(c.h) + " --resources '" GAME_SAMPLE_WORLD "' --save-dir '" +
                          (dir / "saves").string() + "' --screenshot '" + (dir / "s.png").string() + "'");
    ASSERT_EQ(r.exit_code, 0) << r.output;
    Picture shot;
    ASSERT_TRUE(load_png(dir / "s.png", shot));
    ASSERT_EQ(shot.w, c.w);
    ASSERT_EQ(shot.h, c.h);

    // The letterbox: the logical screen scaled to fit and centred.
    const double scale = std::min(double(c.w) / c.logical_w, double(c.h) / 640);
    const double left = (c.w - scale * c.logical_w) / 2, top = (c.h - scale * 640) / 2;

    // Outside it, black bars; inside, the start image at twice its size from
    // logical x -88, sampled on a grid.
    int inside = 0, matching = 0;
    for (int py = 2; py < c.h; py += 11) {
      for (int px = 2; px < c.w; px += 13) {
        const uint8_t* got = shot.at(px, py);
        double dx = (px + 0.5 - left) / scale, dy = (py + 0.5 - top) / scale;
        if (dx < 1 || dy < 1 || dx > c.logical_w - 1 || dy > 639) {
          if (dx < -1 || dy < -1 || dx > c.logical_w + 1 || dy > 641) {
            EXPECT_TRUE(black(got)) << px << "," << py;
          }
          continue;
        }
        double lx = dx - c.ofx;  // logical x
        int u = static_cast<int>((lx + 88) / 2), v = static_cast<int>(dy / 2);
        if (u < 1 || v < 1 || u >= source.w - 1 || v >= source.h - 1) continue;
        ++inside;
        if (near(got, source.at(u, v), 40)) ++matching;
      }
    }
    ASSERT_GT(inside, 1000);
    EXPECT_GT(matching, inside * 95 / 100) << matching << " of " << inside;
  }
}

}  // namespace
