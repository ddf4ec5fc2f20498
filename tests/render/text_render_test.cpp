// Text in the real (off-screen) window with the sample world's font: the ink
// of Japanese and English lines lies where their measured width and size say,
// and the glyphs are real ones.  Set TEXT_RENDER_SHOT to a file name to keep
// the frame as a picture.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/game_system.h"
#include "base/host.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "platform/sdl/sdl_platform.h"
#include "support/picture.h"
#include "support/test_support.h"

namespace {

using game::gameSystem;

struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive
  int ink = 0;
  bool empty() const { return ink == 0; }
};

// A captured frame and where its ink lies.
struct Frame : test::Picture {
  bool ink(int x, int y) const { return at(x, y)[0] > 96; }
  // The ink inside the rectangle [x0, x1) x [y0, y1).
  Box ink_in(int x0, int y0, int x1, int y1) const {
    Box b;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (!ink(x, y)) continue;
        ++b.ink;
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
    }
    return b;
  }
};

class TextRender : public ::testing::Test {
 protected:
  void SetUp() override {
    test::use_offscreen_machine();
    game::platform::SdlOptions opt;
    opt.resource_dir = GAME_SAMPLE_WORLD;
    opt.save_dir = dir_.path();
    opt.keep_frames = true;
    std::string why;
    sdl_ = game::platform::SdlPlatform::open(opt, why);
    ASSERT_NE(sdl_, nullptr) << why;
    host_ = std::make_unique<game::Host>(sdl_->platform());
    host_->gs = std::make_unique<gameSystem>(*host_);
    gameSystem& g = gs();
    game::set_screen_size(g);
    game::g2d_init(g, g.screen_width, g.screen_height);
    ASSERT_NE(g.tex_font_res[0], nullptr) << "the sample world has its font";
  }
  void TearDown() override {
    host_.reset();
    sdl_.reset();
  }
  gameSystem& gs() { return *host_->gs; }

  Frame show() {
    game::req_flush(gs(), 1);
    game::req_end(gs());
    auto& r = sdl_->platform().renderer;
    r.present();
    Frame f;
    EXPECT_TRUE(r.capture(f.rgba, f.w, f.h));
    if (const char* keep = std::getenv("TEXT_RENDER_SHOT")) game::platform::write_png(keep, f.rgba, f.w, f.h);
    return f;
  }

  test::TempDir dir_;
  std::unique_ptr<game::platform::SdlPlatform> sdl_;
  std::unique_ptr<game::Host> host_;
};

TEST_F(TextRender, LinesInkWhereTheyAreMeasuredWithRealGlyphs) {
  gameSystem& g = gs();
  game::req_init(g);
  game::g2d_req_init(g, 1);
  game::_setColor(g, 0xffffff);
  g.font_size = 32;
  const char* ja = "冒険の始まり　ひらがなカタカナ";
  const char* en = "The journey begins, Wyvern";
  struct Line {
    const char* text;
    int y;
  };
  const Line lines[] = {{ja, 100}, {en, 200}};
  for (const Line& l : lines) game::drawString(g, l.text, 100, l.y);
  // Two kanji on their own, and a filled square of the size beside them.
  game::drawString(g, "冒", 100, 300);
  game::drawString(g, "険", 160, 300);
  game::fillRect(g, 220, 300, 32, 32, 0);
  std::vector<int> widths;
  for (const Line& l : lines) widths.push_back(game::str_getWidth(g, l.text));
  const Frame f = show();
  ASSERT_EQ(f.w, 960);
  ASSERT_EQ(f.h, 640);

  for (size_t i = 0; i < 2; ++i) {
    const Line& l = lines[i];
    SCOPED_TRACE(l.text);
    // The line's band: from the line top to well below a full size.
    const Box b = f.ink_in(0, l.y - 20, f.w, l.y + 60);
    ASSERT_FALSE(b.empty());
    EXPECT_TRUE(f.ink_in(0, l.y - 20, 97, l.y + 60).empty()) << "nothing left of where the text starts";
    EXPECT_NEAR(b.left, 100, 4);
    EXPECT_NEAR(b.right + 1, 100 + widths[i], 6) << "the measured width";
    // Within the size below the line top (plus fonty 2), and most of it.
    EXPECT_GE(b.top, l.y + 2 - 1);
    EXPECT_LE(b.bottom, l.y + 2 + 32 + 1);
    EXPECT_GT(b.bottom - b.top + 1, 32 * 2 / 3);
  }

  // The ideographic space leaves a gap of about a full size in the line.
  int longest = 0, run = 0;
  const Box line = f.ink_in(0, 90, f.w, 160);
  for (int x = line.left; x <= line.right; ++x) {
    run = f.ink_in(x, 90, x + 1, 160).empty() ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_GE(longest, 26);
  EXPECT_LE(longest, 46);

  // Real kanji: far less ink than the filled square, and not the same shape
  // twice as a missing-glyph box would be.
  const Box square = f.ink_in(210, 290, 260, 350);
  EXPECT_NEAR(square.ink, 32 * 32, 80);
  const Box k1 = f.ink_in(95, 290, 150, 350), k2 = f.ink_in(155, 290, 210, 350);
  EXPECT_GT(k1.ink, square.ink / 8);
  EXPECT_LT(k1.ink, square.ink * 3 / 4);
  EXPECT_GT(k2.ink, square.ink / 8);
  int differ = 0;
  for (int y = 290; y < 350; ++y) {
    for (int x = 0; x < 55; ++x) differ += f.ink(95 + x, y) != f.ink(155 + x, y);
  }
  EXPECT_GT(differ, std::min(k1.ink, k2.ink) / 4);
  // White text stays white: the atlas gives the coverage, the vertices the colour.
  for (int y = k1.top; y <= k1.bottom; ++y) {
    for (int x = k1.left; x <= k1.right; ++x) {
      const uint8_t* c = f.at(x, y);
      EXPECT_NEAR(c[1], c[0], 2);
      EXPECT_NEAR(c[2], c[0], 2);
    }
  }
}

}  // namespace
