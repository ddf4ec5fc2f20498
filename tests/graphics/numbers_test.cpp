// Numbers from digit patterns and the right-to-left digit walk of the text
// numbers.
#include "graphics/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "canvas.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"

namespace {

using game::gameSystem;

// The range is 90 patterns, fifteen to a colour for colours 0 to 5. Digit d of colour c is
// expected at 131 + 15 * c + d, and the minus, where a case draws one, 13 above that colour's
// zero. In colour 1 a 2 is 148 and the minus is 159.
constexpr int kFirstDigit = 131, kLastDigit = 220;
// Sixteen cells of 16 units fill the width of the sheet, so the 90 patterns take six rows. The
// digit is smaller than its cell, so neighbouring patterns never share sheet area.
constexpr float kSheetCell = 16, kDigitW = 10, kDigitH = 12, kSheet = 256;

// Every digit pattern 131-220 is a 10 x 12 cell of its own in a 256 x 256
// sheet (image slot 3, texture slot 5), so a quad's texture coordinates tell
// which pattern it shows.
struct Canvas : test::Screen {
  // Sets up the texture, the image slot and the pattern table before a number is drawn, since the
  // digit calls look their patterns up there. The default size is 960 x 640, where the battle
  // cases find the right edge at 960.
  explicit Canvas(int w = 960, int h = 640) : Screen(w, h) {
    gameSystem& g = gs();
    game::makeTexture(g, 5, test::png_header(256, 256), 1);
    open_layer();
    g.clip_enable_flg = false;
    auto& app = g.app();
    // Clearing the table first leaves slot 3 as the one image with a texture behind it.
    g.shared_data->all_img.fill(-1);
    g.shared_data->all_img[3] = 5;
    app.img_type_tbl[3] = 1;
    for (int p = kFirstDigit; p <= kLastDigit; ++p) {
      const int k = p - kFirstDigit;
      app.all_idx[p] = 3;
      // A pattern takes four consecutive entries: left, top, width and height in the sheet.
      // Pattern 148 is k = 17, so it is cut from column 1, row 1, at (16, 16).
      app.all_ptn[4 * p] = static_cast<int16_t>(k % 16 * kSheetCell);
      app.all_ptn[4 * p + 1] = static_cast<int16_t>(k / 16 * kSheetCell);
      app.all_ptn[4 * p + 2] = static_cast<int16_t>(kDigitW);
      app.all_ptn[4 * p + 3] = static_cast<int16_t>(kDigitH);
    }
  }
};

// One drawn digit: its pattern, the top-left of its quad in logical units and
// its scale in percent.
struct Digit {
  int ptn, x, y, sx, sy;
  // Lets whole vectors be compared, so the order of the digits counts as well as their values.
  bool operator==(const Digit&) const = default;
};

// Makes a failed comparison print readable digits instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Digit& d) {
  return os << "{" << d.ptn << " at " << d.x << "," << d.y << " " << d.sx << "x" << d.sy << "%}";
}

// Works back from the pending quads to what was drawn, in request order. Numbers are drawn from
// the right, so the last digit comes first and a minus comes last.
std::vector<Digit> drawn(const gameSystem& gs) {
  std::vector<Digit> out;
  for (int i = 0; i < gs.req_cnt; ++i) {
    const auto& v = gs.req_vert[i];
    const auto& uv = gs.req_uv[i];
    // The left edge of the cell gives its column: 0.0625 * 256 / 16 = 1. Rounding absorbs float
    // error in the coordinates.
    const int cx = static_cast<int>(std::lround(uv[0].x * kSheet / kSheetCell));
    // The vertical texture coordinate runs upward while the sheet's rows count downward, hence the
    // 1 - y.
    const int cy = static_cast<int>(std::lround((1 - uv[0].y) * kSheet / kSheetCell));
    // Taking off draw_ofx turns the display x back into the logical x that was passed in. The
    // scale comes from the quad's top and left edges: a quad 7 wide and 6 high reads as 70 x 50
    // percent.
    out.push_back({kFirstDigit + cy * 16 + cx, static_cast<int>(std::lround(v[0].x - gs.draw_ofx)),
                   static_cast<int>(std::lround(v[0].y)),
                   static_cast<int>(std::lround((v[1].x - v[0].x) / kDigitW * 100)),
                   static_cast<int>(std::lround((v[3].y - v[0].y) / kDigitH * 100))});
  }
  return out;
}

using Draw = std::function<void(gameSystem&, game::GameLib&)>;

TEST(NumberDigits, RightAlignedFromTheLastDigit) {
  // With 0 for scale and advance the size row supplies both. The cases show row 0 as 50 percent
  // with advance 11, row 2 as 81 with 19, and row 3 as 100 with 22. Digits step left from x = 500
  // by that advance, so the third in row 3 is at 456.
  const struct {
    const char* what;
    Draw draw;
    std::vector<Digit> want;
  } cases[] = {
      {"-42 in colour 1 at row 3",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_img_sub(g, a, -42, 0, 500, 40, 0, 0, 1, 3, 0); },
       {{148, 500, 40, 100, 100}, {150, 478, 40, 100, 100}, {159, 456, 40, 100, 100}}},
      {"own scale and advance, minus at the row's scale",
       [](gameSystem& g, game::GameLib& a) {
         // The given 70 x 50 scale applies to the digits alone, while the minus keeps row 1's 40
         // percent. The given advance of 16 moves both: the minus is at 500 - 2 * 16 = 468.
         game::draw_kazu_img_sub(g, a, -42, 0, 500, 40, 70, 50, 0, 1, 16);
       },
       {{133, 500, 40, 70, 50}, {135, 484, 40, 70, 50}, {144, 468, 40, 40, 40}}},
      {"padded with zeros",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_img_sub(g, a, 5, 3, 500, 40, 0, 0, 0, 0, 0); },
       {{136, 500, 40, 50, 50}, {131, 489, 40, 50, 50}, {131, 478, 40, 50, 50}}},
      {"more digits than asked for",
       [](gameSystem& g, game::GameLib& a) {
         // The second number is a minimum, not a limit: all four digits appear although two were
         // asked for.
         game::draw_kazu_img_sub(g, a, 1234, 2, 500, 40, 0, 0, 5, 2, 0);
       },
       {{210, 500, 40, 81, 81}, {209, 481, 40, 81, 81}, {208, 462, 40, 81, 81}, {207, 443, 40, 81, 81}}},
      {"zero is one digit",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_img_sub(g, a, 0, 0, 500, 40, 0, 0, 4, 3, 0); },
       {{191, 500, 40, 100, 100}}},
      {"a minimum of one pads nothing",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_img_sub(g, a, 70, 1, 500, 40, 0, 0, 2, 3, 0); },
       {{161, 500, 40, 100, 100}, {168, 478, 40, 100, 100}}},
      {"negative minimum",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_img_sub(g, a, 3, -2, 500, 40, 0, 0, 0, 3, 0); },
       {{134, 500, 40, 100, 100}}},
      {"padded negative",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_img_sub(g, a, -7, 2, 500, 40, 0, 0, 3, 3, 0); },
       {{183, 500, 40, 100, 100}, {176, 478, 40, 100, 100}, {189, 456, 40, 100, 100}}},
      {"draw_kazu: colour 0, row 0",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu(g, a, 42, 0, 500, 40); },
       {{133, 500, 40, 50, 50}, {135, 489, 40, 50, 50}}},
      {"draw_kazu_img: unscaled digits of the row",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_img(g, a, 42, 0, 500, 40, 1, 2); },
       {{148, 500, 40, 81, 81}, {150, 481, 40, 81, 81}}},
      {"colour 6 is not in the table",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_img_sub(g, a, 42, 0, 500, 40, 0, 0, 6, 0, 0); },
       {}},
      {"colour -1 is not in the table",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_img_sub(g, a, 42, 0, 500, 40, 0, 0, -1, 0, 0); },
       {}},
      {"size row 4 is not in the table",
       [](gameSystem& g, game::GameLib& a) {
         // A scale and advance of its own do not replace the row check, so nothing is drawn here
         // either.
         game::draw_kazu_img_sub(g, a, 42, 0, 500, 40, 100, 100, 0, 4, 10);
       },
       {}},
  };
  for (const auto& c : cases) {
    // A new canvas for each case keeps the quads of one case out of the next one's list.
    Canvas cv;
    c.draw(cv.gs(), cv.app());
    EXPECT_EQ(drawn(cv.gs()), c.want) << c.what;
  }
}

// The minimum digit count pads with zeros here too, but a negative value is drawn without a minus:
// -7 gives a single 7.
TEST(NumberDigits, LargeDigitsArePatternsZeroToNineFourteenApart) {
  const struct {
    int64_t data;
    int zketa;
    std::vector<int> digits;  // last digit first
  } cases[] = {{1205, 5, {5, 0, 2, 1, 0}}, {42, 0, {2, 4}}, {-7, 0, {7}}};
  for (const auto& c : cases) {
    Canvas cv;
    auto& a = cv.app();
    // Patterns 0-9 cut as the colour-0 digits, so that they read as 131 + d.
    for (int d = 0; d < 10; ++d) {
      // Patterns 0-9 are pointed at the same image slot and the same cells as 131-140, which lets
      // drawn() decode them without a second sheet.
      a.all_idx[static_cast<size_t>(d)] = 3;
      for (int k = 0; k < 4; ++k)
        a.all_ptn[static_cast<size_t>(4 * d + k)] = a.all_ptn[static_cast<size_t>(4 * (kFirstDigit + d) + k)];
    }
    game::draw_kazu_big(cv.gs(), a, c.data, c.zketa, 500, 40);
    std::vector<Digit> want;
    // The digits are listed from the right, so index i is i advances of 14 to the left: 500, 486,
    // 472 and so on.
    for (size_t i = 0; i < c.digits.size(); ++i)
      want.push_back({kFirstDigit + c.digits[i], 500 - 14 * static_cast<int>(i), 40, 100, 100});
    EXPECT_EQ(drawn(cv.gs()), want) << c.data;
  }
}

// The magnitude of the smallest int64_t is one more than the largest int64_t, so negating it in a
// signed 64-bit variable would overflow. The digit walk has to get through it without that.
TEST(NumberDigits, WidestValues) {
  const struct {
    int64_t v;
    const char* digits;
  } cases[] = {
      {std::numeric_limits<int64_t>::min(), "9223372036854775808"},
      {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
  };
  for (const auto& c : cases) {
    Canvas cv;
    game::draw_kazu_img_sub(cv.gs(), cv.app(), c.v, 0, 800, 40, 0, 0, 0, 3, 0);
    const std::string s = c.digits;
    std::vector<Digit> want;
    for (size_t i = 0; i < s.size(); ++i) {
      // Reads the text from its end to match the drawing order. Nineteen digits at advance 22 put
      // the first one at 800 - 18 * 22 = 404.
      want.push_back({131 + (s[s.size() - 1 - i] - '0'), 800 - 22 * static_cast<int>(i), 40, 100, 100});
    }
    // The minus takes one more step past the nineteenth digit, to 382.
    if (c.v < 0) want.push_back({144, 800 - 22 * static_cast<int>(s.size()), 40, 100, 100});
    EXPECT_EQ(drawn(cv.gs()), want) << c.digits;
  }
}

// The sign is not counted, and zero counts as no digits at all even though drawing it gives one.
// The battle numbers' place for a lone zero agrees with this count.
TEST(NumberDigits, DigitCount) {
  const struct {
    int64_t v;
    int keta;
  } cases[] = {{0, 0}, {7, 1}, {10, 2}, {-999, 3}, {1000, 4}, {std::numeric_limits<int64_t>::min(), 19}};
  Canvas cv;
  for (const auto& c : cases) EXPECT_EQ(game::kazu_keta_get(cv.gs(), cv.app(), c.v), c.keta) << c.v;
}

// The last digit starts at psx + count * advance / 2 - advance, with 30 as the advance of row 0
// and 20 of row 1. For 123 at 400 that is 400 + 45 - 30 = 415. The count leaves out padding, so a
// padded 7 starts at 385 like a plain one, and a lone zero counts as 0 and starts at 370. With ofs
// 2 the advance becomes 90. The start is then held to 10 units short of the right edge.
TEST(NumberBattle, CentredOnThePoint) {
  const struct {
    const char* what;
    int64_t v;
    int zketa, psx, col, img_no, ofs;
    std::vector<Digit> want;
  } cases[] = {
      {"one digit", 7, 1, 400, 0, 0, 0, {{138, 385, 90, 100, 100}}},
      {"a lone zero sits half an advance further left", 0, 1, 400, 0, 0, 0, {{131, 370, 90, 100, 100}}},
      {"two digits", 25, 1, 400, 1, 0, 0, {{151, 400, 90, 100, 100}, {148, 370, 90, 100, 100}}},
      {"three digits span three advances",
       123,
       1,
       400,
       4,
       0,
       0,
       {{194, 415, 90, 100, 100}, {193, 385, 90, 100, 100}, {192, 355, 90, 100, 100}}},
      {"small row", 7, 1, 400, 0, 1, 0, {{138, 390, 90, 80, 80}}},
      {"small row, two digits", 25, 1, 400, 0, 1, 0, {{136, 400, 90, 80, 80}, {133, 380, 90, 80, 80}}},
      {"padded",
       7,
       3,
       400,
       2,
       0,
       0,
       {{168, 385, 90, 100, 100}, {161, 355, 90, 100, 100}, {161, 325, 90, 100, 100}}},
      {"grown by ofs_size",
       123,
       1,
       400,
       0,
       0,
       2,
       {{134, 445, 90, 102, 102}, {133, 355, 90, 102, 102}, {132, 265, 90, 102, 102}}},
      {"pulled in from the right edge", 7, 1, 975, 0, 0, 0, {{138, 950, 90, 100, 100}}},
      {"just inside the right edge", 7, 1, 964, 0, 0, 0, {{138, 949, 90, 100, 100}}},
      {"two digits at the edge", 25, 1, 955, 0, 0, 0, {{136, 950, 90, 100, 100}, {133, 920, 90, 100, 100}}},
      {"negative numbers are not drawn", -7, 1, 400, 0, 0, 0, {}},
      {"colour 5 is not a battle colour", 7, 1, 400, 5, 0, 0, {}},
      {"size row 2 is not a battle row", 7, 1, 400, 0, 2, 0, {}},
  };
  for (const auto& c : cases) {
    Canvas cv;
    game::draw_btl_kazu_img(cv.gs(), cv.app(), c.v, c.zketa, c.psx, 90, c.col, c.img_no, c.ofs);
    EXPECT_EQ(drawn(cv.gs()), c.want) << c.what;
  }
}

TEST(NumberBattle, RightEdgeOfAWideScreen) {
  // 1136 units wide: the last digit starts at 1126 at most.
  const struct { int psx, x; } cases[] = {{1140, 1125}, {1141, 1126}, {1200, 1126}};
  for (const auto& c : cases) {
    Canvas cv(2400, 1080);
    // In proportion to its height the view would be 1422 units wide, so the width the expected
    // positions rest on is checked first.
    ASSERT_EQ(cv.gs().screen_width, 1136);
    game::draw_btl_kazu_img(cv.gs(), cv.app(), 7, 1, c.psx, 90, 0, 0, 0);
    const auto d = drawn(cv.gs());
    // Stops the test before d[0] is read from an empty list.
    ASSERT_EQ(d.size(), 1u) << c.psx;
    EXPECT_EQ(d[0].x, c.x) << c.psx;
  }
}

// One pending glyph: its character and where its quad starts.
struct Glyph {
  std::string str;
  float x, y;
  // Exact float equality is meant: both ways of drawing have to reach the very same positions.
  bool operator==(const Glyph&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Glyph& g) {
  return os << "{" << g.str << " at " << g.x << "," << g.y << "}";
}

// Follows the key list rather than the pos table, so the glyphs come out in the order they were
// requested.
std::vector<Glyph> glyphs(const gameSystem& gs) {
  std::vector<Glyph> out;
  const auto& d = gs.font_str_req_dict;
  for (int i = 0; i < d.count; ++i) {
    const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
    out.push_back({p.str, p.x, p.y});
  }
  return out;
}

TEST(NumberText, OneStringADigitFromTheRight) {
  // Each number is compared with the strings drawn one by one where its
  // digits belong.  Narrow characters of the test font advance 24 at size
  // 48, so "1" is 10 wide at size 20.
  const struct {
    const char* what;
    Draw number, strings;
  } cases[] = {
      {"decorated 120 steps 13 units",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_str_sub(g, a, 120, 0, 500, 40, 0); },
       [](gameSystem& g, game::GameLib& a) {
         // The strings are drawn from the right as well, because the glyph lists are compared in
         // order.
         game::drawString_sub(g, a, "0", 500, 40, 0);
         game::drawString_sub(g, a, "2", 487, 40, 0);
         game::drawString_sub(g, a, "1", 474, 40, 0);
       }},
      {"decorated outline, padded negative",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_str_sub(g, a, -7, 3, 500, 40, 4); },
       [](gameSystem& g, game::GameLib& a) {
         game::drawString_sub(g, a, "7", 500, 40, 4);
         game::drawString_sub(g, a, "0", 487, 40, 4);
         game::drawString_sub(g, a, "0", 474, 40, 4);
         game::drawString_sub(g, a, "-", 461, 40, 4);
       }},
      {"plain text steps the width of 1",
       [](gameSystem& g, game::GameLib& a) { game::draw_kazu_str(g, a, -42, 0, 500, 40); },
       [](gameSystem& g, game::GameLib&) {
         // At size 20 the step is 10, so the sign lands at 500 - 2 * 10 = 480; the decorated form
         // would have put it at 474.
         game::_drawString(g, "2", 500, 40);
         game::_drawString(g, "4", 490, 40);
         game::_drawString(g, "-", 480, 40);
       }},
      {"plain zero", [](gameSystem& g, game::GameLib& a) { game::draw_kazu_str(g, a, 0, 0, 500, 40); },
       [](gameSystem& g, game::GameLib&) { game::_drawString(g, "0", 500, 40); }},
  };
  for (const auto& c : cases) {
    Canvas number, strings;
    // Both canvases need the same font size and 2D offset, or the lists would differ for reasons
    // unrelated to the digit walk.
    for (Canvas* cv : {&number, &strings}) {
      cv->gs().font_size = 20;
      cv->gs().shared_data->sys_2d_ofs_x = 5;
    }
    ASSERT_EQ(game::str_getWidth(number.gs(), "1"), 10);
    c.number(number.gs(), number.app());
    c.strings(strings.gs(), strings.app());
    const auto got = glyphs(number.gs());
    // Two empty lists would compare equal, so a number that drew nothing has to fail here.
    EXPECT_FALSE(got.empty()) << c.what;
    EXPECT_EQ(got, glyphs(strings.gs())) << c.what;
  }
}

TEST(NumberDigits, DigitsAreOpaqueSpritesAtThe2DOffset) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  gs.shared_data->sys_2d_ofs_x = 3;
  gs.shared_data->sys_2d_ofs_y = 4;
  game::draw_kazu_img_sub(gs, cv.app(), 9, 0, 500, 40, 0, 0, 0, 3, 0);
  // Offsets 3 and 4 move the digit from (500, 40) to (503, 44) and leave its scale alone.
  EXPECT_EQ(drawn(gs), (std::vector<Digit>{{140, 503, 44, 100, 100}}));
  EXPECT_FLOAT_EQ(gs.req_col[0][0].a, 1);
  EXPECT_EQ(gs.req_flg[0], 1);
}

}  // namespace
