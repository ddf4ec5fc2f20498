// An English line in quotes in the real window (here without a display): the
// innkeeper's greeting opens with an opening mark and ends with a closing
// one, not with the same slanted mark at both ends.  Set QUOTE_SHOTS to a
// folder to keep the frame (quote_marks_en).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/font.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::Box;
using test::Picture;

// The window's lines start at x 30; its top line's glyphs stand in this band.
constexpr int kTextX = 30, kLineY = 482, kLineH = 46;

bool ink(const Picture& p, int x, int y) {
  const uint8_t* c = p.at(x, y);
  return c[0] > 200 && c[1] > 200;
}

// Of the inked pixels of either box, the share inked in one and not the
// other.
double unlike(const Picture& p, Box a, Box b) {
  int either = 0, one = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const bool i = ink(p, a.x + x, a.y + y), j = ink(p, b.x + x, b.y + y);
      either += i || j ? 1 : 0;
      one += i != j ? 1 : 0;
    }
  return either == 0 ? 0 : static_cast<double>(one) / either;
}

// Where the box's ink stands across it: 0 its left edge, 1 its right.
double ink_across(const Picture& p, Box b) {
  double sum = 0;
  int n = 0;
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x)
      if (ink(p, x, y)) sum += x - b.x + 0.5, ++n;
  return n == 0 ? 0.5 : sum / n / b.w;
}

TEST(QuoteMarksRender, AnEnglishLineOpensWithAnOpeningMarkAndClosesWithAClosingOne) {
  test::RealGame g("en");
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g));
  auto& a = g.app();
  ASSERT_TRUE(test::talk_to_the_innkeeper(g));
  for (int i = 0;
       i < 300 && !(a.scr_msg_wait == 1 && a.scr_msg_cnt_max > 0 && a.scr_msg_put_cnt >= a.scr_msg_cnt_max);
       ++i)
    g.frames(1);
  g.frames(8);
  ASSERT_EQ(a.scr_msg_wait, 1) << "the innkeeper's greeting stands whole";
  Picture shot;
  ASSERT_TRUE(test::capture_as(g, "QUOTE_SHOTS", "quote_marks_en", shot));

  // The first and the last glyph's cells on the top line, from the font's
  // advances at the window's size.
  const std::string line = a.a_msg[0];  // the line as it reads
  ASSERT_GE(line.size(), 2u);
  const auto glyph_len = [&](size_t at) {
    size_t n = 1;
    while (at + n < line.size() && (static_cast<unsigned char>(line[at + n]) & 0xC0) == 0x80) ++n;
    return n;
  };
  size_t last = line.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(line[last]) & 0xC0) == 0x80) --last;
  game::setFont(g.gs(), a, 36);
  const int whole = game::str_getWidth(g.gs(), line);
  const int first_w = game::str_getWidth(g.gs(), line.substr(0, glyph_len(0)));
  const int last_w = game::str_getWidth(g.gs(), line.substr(last));
  ASSERT_EQ(first_w, last_w) << line << ": the two marks are as wide";
  const Box opening{kTextX, kLineY, first_w, kLineH};
  const Box closing{kTextX + whole - last_w, kLineY, last_w, kLineH};

  EXPECT_GT(test::bright(shot, opening), 0.01) << line << ": the opening mark";
  EXPECT_GT(test::bright(shot, closing), 0.01) << line << ": the closing mark";
  EXPECT_GT(unlike(shot, opening, closing), 0.5) << line << ": the two ends are not the same mark";
  // Each mark leans on the words it encloses.
  EXPECT_GT(ink_across(shot, opening), 0.55) << line << ": the opening mark";
  EXPECT_LT(ink_across(shot, closing), 0.45) << line << ": the closing mark";
}

}  // namespace
