// Window frames: where each style's pieces and fills land, how bright they
// are, the labelled key button and the modal dialog's states and keys.
#include "graphics/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "host/frame_host.h"
#include "input/vkeys.h"
#include "platform/headless/headless.h"
#include "state/system_record.h"
#include "support/quads.h"
#include "support/started_game.h"

namespace {

namespace pha = game::pha;

using game::gameSystem;

constexpr int kTexSlot = 120;  // a 1024 x 1024 sheet
constexpr int kImg = 3;        // its image slot
// Turns a texture coordinate back into sheet pixels, so it has to match the width given to
// makeTexture in Canvas. A mismatch would make pieces() report wrong pattern numbers.
constexpr float kSheet = 1024;

// Natural sizes of the pieces in the test sheet; the others are 10 x 10.
std::pair<int, int> natural(int p) {
  if (p == 397) return {216, 4};
  if (p == 407 || p == 429) return {4, 20};
  if (p == 275 || p == 274 || p == 122) return {80, 80};
  // The nine button pieces form three sets of left, middle and right. The middle one of a set is
  // 11 wide and the ends are 13: for 439, (439 - 435) % 3 is 1, so it is a middle.
  if (p >= 435 && p <= 443) return {(p - 435) % 3 == 1 ? 11 : 13, 51};
  return {10, 10};
}

// A started game whose window pieces all sit in one sheet, pattern p cut
// from x = p, so a quad's texture x names its pattern.
struct Canvas : test::StartedGame {
  Canvas() {
    gameSystem& g = gs();
    game::makeTexture(g, kTexSlot, game::platform::png_header_bytes(1024, 1024), 1);
    g.shared_data->all_img[kImg] = kTexSlot;
    app().img_type_tbl[kImg] = 1;
    // A new expected pattern has to be added here as well, or no quad in the sheet will carry its
    // number. The cuts overlap, which does not matter because only coordinates are compared, not
    // pixels.
    for (int p : {122, 249, 267, 268, 269, 270, 274, 275, 362, 363, 368, 369, 370, 371, 372, 373, 397,
                  407, 427, 428, 429, 432, 433, 435, 436, 437, 438, 439, 440, 441, 442, 443, 444}) {
      const auto [w, h] = natural(p);
      cut(p, kImg, p, w, h);
    }
    // Cases that set no time of their own rely on this start: at 0 the pulse stands at 100
    // percent, while the 0x100000 blink is in its half-bright phase.
    app().sysTim = 0;
    fresh();
  }
};

using Box = test::Extent;

// One sprite quad as drawn. The order ignores the size, so two pieces of the same pattern at the
// same place count as equal in the sort and their relative order is not defined.
struct Piece {
  int ptn;
  float x, y, w, h;
  bool operator<(const Piece& o) const { return std::tie(ptn, x, y) < std::tie(o.ptn, o.x, o.y); }
};

// The sprite quads of the sheet drawn so far, by pattern and place.
std::vector<Piece> pieces(const gameSystem& gs) {
  std::vector<Piece> out;
  for (int i = 0; i < gs.req_cnt; ++i) {
    // Quads from other textures are skipped, which keeps the piece lists limited to window parts.
    if (gs.req_tno[static_cast<size_t>(i)] != kTexSlot) continue;
    const auto& uv = gs.req_uv[static_cast<size_t>(i)];
    // The corner order of a quad is not assumed: the smallest u of the four is its left edge. A
    // quad with u = 397 / 1024 = 0.3877 scales back to 397, and the rounding absorbs the float
    // error.
    float u = uv[0].x;
    for (const auto& q : uv) u = std::min(u, q.x);
    const Box b = test::request_extent(gs, i);
    out.push_back({static_cast<int>(std::lround(u * kSheet)), b.l, b.t, b.w, b.h});
  }
  std::sort(out.begin(), out.end());
  return out;
}

// An untextured quad with the colours of its upper and lower edge. Both are equal for a plain fill
// and differ for a gradation.
struct Fill {
  Box b;
  game::Color4 top, bottom;
};

// The untextured quads: plain fills and gradations.
std::vector<Fill> fills(const gameSystem& gs) {
  std::vector<Fill> out;
  for (int i = 0; i < gs.req_cnt; ++i) {
    if (gs.req_flg[static_cast<size_t>(i)] & game::kReqTextured) continue;
    const Box b = test::request_extent(gs, i);
    const auto& v = gs.req_vert[static_cast<size_t>(i)];
    const auto& c = gs.req_col[static_cast<size_t>(i)];
    // Finds one corner on the upper edge and one on the lower, with y growing downwards. The
    // strict comparisons keep the first corner found on a tie, so one corner stands for its whole
    // edge and a left-to-right gradation would go unnoticed.
    size_t top = 0, bottom = 0;
    for (size_t k = 1; k < 4; ++k) {
      if (v[k].y < v[top].y) top = k;
      if (v[k].y > v[bottom].y) bottom = k;
    }
    out.push_back({b, c[top], c[bottom]});
  }
  return out;
}

// Expected pieces: unscaled, a horizontal line, a vertical line, a tile.
Piece P(int p, float x, float y) {
  const auto [w, h] = natural(p);
  return {p, x, y, static_cast<float>(w), static_cast<float>(h)};
}
// The expected width goes through the same whole-percent stretch as the drawing, so it can differ
// from the length asked for: a length of 100 gives 47 percent, and 216 x 47 / 100 = 101.52 units.
Piece H(float x, float y, int len) {
  return {397, x, y, 216.0f * static_cast<float>(game::fit(len, 216)) / 100, 4};
}
// Both vertical line patterns, 407 and 429, are 4 x 20, so only the height is stretched.
Piece V(int p, float x, float y, int len) {
  return {p, x, y, 4, 20.0f * static_cast<float>(game::fit(len, 20)) / 100};
}
// Width and height are stretched separately from the 80 x 80 tile: a width of 240 gives 300
// percent, which is 240 units again.
Piece T(int p, float x, float y, int w, int h) {
  return {p, x, y, 80.0f * static_cast<float>(game::fit(w, 80)) / 100,
          80.0f * static_cast<float>(game::fit(h, 80)) / 100};
}

// Only the wanted list is sorted here, so the drawn list must come sorted, as pieces() returns it.
// The size assertion leaves this helper before the loop can index past the shorter list, but the
// calling test carries on.
void expect_pieces(std::vector<Piece> want, const std::vector<Piece>& got, const std::string& what) {
  std::sort(want.begin(), want.end());
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].ptn, want[i].ptn) << what << " piece " << i;
    EXPECT_NEAR(got[i].x, want[i].x, 0.01) << what << " pattern " << want[i].ptn;
    EXPECT_NEAR(got[i].y, want[i].y, 0.01) << what << " pattern " << want[i].ptn;
    EXPECT_NEAR(got[i].w, want[i].w, 0.01) << what << " pattern " << want[i].ptn;
    EXPECT_NEAR(got[i].h, want[i].h, 0.01) << what << " pattern " << want[i].ptn;
  }
}

// Colours are held as 0 to 1 and compared on the 0 to 255 scale. Alpha gets a wider tolerance of
// 0.6, so a value that falls just beside the whole number still passes.
void expect_rgb(const game::Color4& c, int r, int g, int b, int a, const std::string& what) {
  EXPECT_NEAR(c.r * 255, r, 0.01) << what;
  EXPECT_NEAR(c.g * 255, g, 0.01) << what;
  EXPECT_NEAR(c.b * 255, b, 0.01) << what;
  EXPECT_NEAR(c.a * 255, a, 0.6) << what;
}

TEST(WindowFit, StretchPercentInSixteenSixteenSteps) {
  // A fraction goes up to the next whole percent: 100 / 216 is 46.3 percent and yields 47, so a
  // stretched line does not fall short of its length. A length of 0 yields 0.
  const struct {
    int n, base, want;
  } cases[] = {{800, 80, 1000}, {100, 216, 47}, {216, 216, 100}, {240, 80, 300}, {0, 20, 0}, {20, 20, 100}};
  for (const auto& c : cases) EXPECT_EQ(game::fit(c.n, c.base), c.want) << c.n << "/" << c.base;
}

TEST(WindowPulse, SweepsDownAndBackOverTenEntries) {
  Canvas cv;
  const int table[10] = {100, 87, 75, 62, 50, 50, 62, 75, 87, 100};
  for (int t = 0; t < 20; ++t) {
    cv.app().sysTim = t;
    EXPECT_EQ(game::icade_col_par_get_sub(cv.gs(), cv.app(), 1), table[t % 10]) << t;
  }
  // The wait is the number of time units spent on each table entry. With wait 3, time 12 is entry
  // 4 (50), time 29 is entry 9 (100), and time 30 wraps round to entry 0.
  const struct {
    int tim, wait, want;
  } slow[] = {{0, 3, 100}, {2, 3, 100}, {3, 3, 87}, {12, 3, 50}, {29, 3, 100}, {30, 3, 100}};
  for (const auto& c : slow) {
    cv.app().sysTim = c.tim;
    EXPECT_EQ(game::icade_col_par_get_sub(cv.gs(), cv.app(), c.wait), c.want) << c.tim;
  }
}

TEST(WindowBrightness, BlinkPulseAndDim) {
  // The blink changes every two time units and follows tim / 2, dim when even and bright when odd.
  // Division truncates towards zero, so -1 / 2 is 0 and dim, while -2 / 2 is -1 and bright. The
  // bits are not independent factors: 0x10000 alone gives 30, with 0x40000 it gives 40 at time 4,
  // and with 0x8000 it gives 0 at time 0.
  const struct {
    int mode, tim, want;
  } cases[] = {
      {0x8, 0, 100},
      {0x100000, 0, 50},
      {0x100000, 1, 50},
      {0x100000, 2, 100},
      {0x100000, 3, 100},
      {0x100000, 4, 50},
      {0x100000, -1, 50},
      {0x100000, -2, 100},
      {0x8000, 0, 100},
      {0x8000, 4, 50},
      {0x40000, 2, 75},
      {0x10000, 4, 30},
      {0x10000 | 0x8000, 0, 0},
      {0x10000 | 0x40000, 4, 40},
      {0x10000 | 0x100000, 2, 30},
  };
  Canvas cv;
  for (const auto& c : cases) {
    cv.app().sysTim = c.tim;
    EXPECT_EQ(game::window_ra(cv.gs(), cv.app(), c.mode), c.want)
        << std::hex << c.mode << std::dec << " at " << c.tim;
  }
}

// Every style at (100, 50), 400 x 200 (a = 500, b = 250).
TEST(WindowStyles, PiecesLandWhereEachStyleSays) {
  // Lines are 4 units thick and lie inside the window, hence the right line at 500 - 4 = 496 and
  // the bottom line at 250 - 4 = 246. Where the 0x8000 bit is added, the tile is pattern 275.
  // Style 0x2000 gives the same pieces as 0x8 with 0x8000, while 0 and 0x2 give none.
  const struct {
    int mode;
    std::vector<Piece> want;
  } cases[] = {
      {0x1,
       {H(120, 50, 360), H(120, 87, 360), P(269, 100, 50), P(270, 475, 50), P(428, 108, 66),
        P(428, 483, 67)}},
      {0x4,
       {H(108, 50, 384), H(100, 246, 392), V(407, 100, 54, 192), V(429, 496, 52, 194), P(433, 490, 50),
        P(362, 100, 50), P(363, 474, 230)}},
      {0x4 | 0x8000,
       {T(275, 100, 50, 400, 200), H(108, 50, 384), H(100, 246, 392), V(407, 100, 54, 192),
        V(429, 496, 52, 194), P(433, 490, 50), P(362, 100, 50), P(363, 474, 230)}},
      {0x8,
       {V(407, 100, 50, 200), V(429, 496, 50, 200), H(100, 50, 392), H(100, 246, 396), P(432, 490, 240),
        P(370, 100, 50), P(371, 100, 225), P(372, 478, 50), P(373, 478, 225)}},
      {0x8 | 0x8000,
       {T(275, 100, 50, 400, 200), V(407, 100, 50, 200), V(429, 496, 50, 200), H(100, 50, 392),
        H(100, 246, 396), P(432, 490, 240), P(370, 100, 50), P(371, 100, 225), P(372, 478, 50),
        P(373, 478, 225)}},
      {0x2000,
       {T(275, 100, 50, 400, 200), V(407, 100, 50, 200), V(429, 496, 50, 200), H(100, 50, 392),
        H(100, 246, 396), P(432, 490, 240), P(370, 100, 50), P(371, 100, 225), P(372, 478, 50),
        P(373, 478, 225)}},
      {0x20,
       {T(274, 102, 52, 396, 196), H(104, 50, 392), H(104, 246, 392), V(407, 100, 56, 188),
        V(429, 496, 56, 188), P(362, 100, 50), P(363, 474, 230), P(368, 100, 241), P(369, 492, 50)}},
      {0x20 | 0x40000,
       {T(122, 102, 52, 396, 196), H(104, 50, 392), H(104, 246, 392), V(407, 100, 56, 188),
        V(429, 496, 56, 188), P(362, 100, 50), P(363, 474, 230), P(368, 100, 241), P(369, 492, 50)}},
      {0x1000 | 0x40000 | 0x10000,
       {T(274, 104, 54, 392, 192), H(108, 50, 384), H(107, 246, 386), V(407, 100, 59, 182),
        V(429, 496, 57, 186)}},
      {0x1000 | 0x8000,
       {T(275, 104, 54, 392, 192), H(108, 50, 384), H(107, 246, 386), V(407, 100, 59, 182),
        V(429, 496, 57, 186)}},
      {0x200,
       {H(100, 50, 392), H(100, 246, 392), V(407, 100, 52, 194), V(429, 496, 52, 194), P(433, 490, 50),
        P(432, 490, 240), P(370, 100, 50)}},
      {0x400,
       {H(100, 50, 392), H(100, 246, 392), V(407, 100, 52, 194), V(429, 496, 52, 194), P(433, 490, 50),
        P(432, 490, 240)}},
      {0x200 | 0x8000,
       {T(275, 100, 50, 400, 200), H(100, 50, 392), H(100, 246, 392), V(407, 100, 52, 194),
        V(429, 496, 52, 194), P(433, 490, 50), P(432, 490, 240), P(370, 100, 50)}},
      {0x80000, {P(444, 100, 50)}},
      {0, {}},
      {0x2, {}},
  };
  for (const auto& c : cases) {
    // The check compares the whole list of sheet quads, so each style needs a canvas of its own.
    // Pieces left from the previous case would break the count.
    Canvas cv;
    game::window_draw(cv.gs(), cv.app(), 100, 50, 400, 200, c.mode);
    std::ostringstream what;
    what << "mode 0x" << std::hex << c.mode;
    expect_pieces(c.want, pieces(cv.gs()), what.str());
  }
}

TEST(WindowStyles, ButtonPiecesStretchToTheButton) {
  // Each mode picks a set by its left piece, and 0x40 wins when it is combined with 0x80.
  const struct { int mode, left; } cases[] = {{0x40, 435}, {0x80, 438}, {0x100, 441}, {0x40 | 0x80, 435}};
  for (const auto& c : cases) {
    Canvas cv;
    game::window_draw(cv.gs(), cv.app(), 100, 50, 400, 102, c.mode);
    const float zy = 51.0f * static_cast<float>(game::fit(102, 51)) / 100;
    // The ends keep their width of 13 and the middle takes the rest: 400 - 26 = 374, running from
    // 113 to 487. All three stretch in height: 102 / 51 is 200 percent, so 102 units.
    expect_pieces({{c.left, 100, 50, 13, zy},
                   {c.left + 1, 113, 50, 11.0f * static_cast<float>(game::fit(374, 11)) / 100, zy},
                   {c.left + 2, 487, 50, 13, zy}},
                  pieces(cv.gs()), "button " + std::to_string(c.mode));
  }
}

// The fills behind the frames, at full brightness unless said.
TEST(WindowStyles, BackgroundFillsAndTheirColours) {
  // Dimming scales the colour and drops the fraction, leaving alpha alone: at 30 percent 238, 35,
  // 74 becomes 71, 10, 22. Style 0x4000 with 0x8000 gets lighter as the pulse falls: at 50 percent
  // each channel is halfway to 200, so 6 becomes 103 and 43 becomes 121.
  const struct {
    int mode, tim;
    int r, g, b, a;
  } cases[] = {
      {0x4, 0, 50, 52, 70, 0xCC},
      {0x8, 0, 0, 6, 43, 0xCC},
      {0x800, 0, 238, 35, 74, 0xCC},
      {0x800 | 0x10000, 0, 71, 10, 22, 0xCC},
      {0x200, 0, 0, 6, 43, 0xCC},
      {0x4000 | 0x8000, 4, 100, 103, 121, 0x99},
      {0x4000 | 0x8000, 0, 0, 6, 43, 0x99},
      {0x4000, 0, 0, 6, 43, 0x99},
      {0x4 | 0x100000, 0, 25, 26, 35, 0xCC},
  };
  for (const auto& c : cases) {
    Canvas cv;
    cv.app().sysTim = c.tim;
    game::window_draw(cv.gs(), cv.app(), 100, 50, 400, 200, c.mode);
    const auto f = fills(cv.gs());
    std::ostringstream what;
    what << "mode 0x" << std::hex << c.mode;
    ASSERT_EQ(f.size(), 1u) << what.str();
    // The fill is inset by 2 units on each side, so it ends beneath the 4 unit frame lines: 100 +
    // 2 = 102 and 400 - 4 = 396.
    EXPECT_NEAR(f[0].b.l, 102, 0.01) << what.str();
    EXPECT_NEAR(f[0].b.t, 52, 0.01) << what.str();
    EXPECT_NEAR(f[0].b.w, 396, 0.01) << what.str();
    EXPECT_NEAR(f[0].b.h, 196, 0.01) << what.str();
    expect_rgb(f[0].top, c.r, c.g, c.b, c.a, what.str());
  }
}

TEST(WindowStyles, BlueGradationDimsEveryChannel) {
  // The second case is the first at 30 percent with fractions dropped, for both edges: 233 becomes
  // 69 and 121 becomes 36. Alpha stays at 204.
  const struct {
    int mode;
    int top[3], bottom[3];
  } cases[] = {{0x10, {45, 91, 233}, {13, 16, 121}}, {0x10 | 0x10000, {13, 27, 69}, {3, 4, 36}}};
  for (const auto& c : cases) {
    Canvas cv;
    game::window_draw(cv.gs(), cv.app(), 100, 50, 400, 200, c.mode);
    const auto f = fills(cv.gs());
    ASSERT_EQ(f.size(), 1u);
    expect_rgb(f[0].top, c.top[0], c.top[1], c.top[2], 204, "top");
    expect_rgb(f[0].bottom, c.bottom[0], c.bottom[1], c.bottom[2], 204, "bottom");
  }
}

// The tile chosen by the cursor pulses with the window unless 0x20000 keeps
// it bright; frame lines stay at full brightness.
TEST(WindowStyles, CursorTilePulsesUnlessKeptBright) {
  // The 0x20000 bit holds the tile at full brightness in styles 0x4 and 0x8, but has no effect in
  // style 0x200, where the tile still drops to 0.5 at time 4.
  const struct {
    int mode, tim;
    float tile;
  } cases[] = {{0x8 | 0x8000, 4, 0.5f},
               {0x8 | 0x8000, 0, 1.0f},
               {0x8 | 0x8000 | 0x20000, 4, 1.0f},
               {0x4 | 0x8000 | 0x20000, 4, 1.0f},
               {0x200 | 0x8000 | 0x20000, 4, 0.5f},
               {0x20 | 0x8000, 2, 0.75f}};
  for (const auto& c : cases) {
    Canvas cv;
    cv.app().sysTim = c.tim;
    game::window_draw(cv.gs(), cv.app(), 100, 50, 400, 200, c.mode);
    const auto& gs = cv.gs();
    bool saw_tile = false;
    for (int i = 0; i < gs.req_cnt; ++i) {
      if (gs.req_tno[static_cast<size_t>(i)] != kTexSlot) continue;
      const auto& uv = gs.req_uv[static_cast<size_t>(i)];
      float u = uv[0].x;
      for (const auto& q : uv) u = std::min(u, q.x);
      const int p = static_cast<int>(std::lround(u * kSheet));
      // Only pattern 275 may change brightness; a frame piece that pulses along with it fails
      // here.
      const float want = p == 275 ? c.tile : 1.0f;
      saw_tile |= p == 275;
      EXPECT_FLOAT_EQ(gs.req_col[static_cast<size_t>(i)][0].r, want)
          << std::hex << c.mode << " pattern " << std::dec << p;
    }
    // Without this check a style that drew no cursor tile at all would pass, since the loop would
    // have nothing to compare.
    EXPECT_TRUE(saw_tile) << std::hex << c.mode;
  }
}

TEST(WindowStyles, CallersColourSurvives) {
  // The current colour is kept twice, as the packed now_col and as the req_col2 used for requests,
  // and window_draw has to leave both as the caller set them, even in mode 0 where it draws
  // nothing.
  for (int mode : {0, 0x4, 0x8, 0x10, 0x4000, 0x80000}) {
    Canvas cv;
    game::__setColor(cv.gs(), cv.app(), 0x336699);
    game::window_draw(cv.gs(), cv.app(), 100, 50, 400, 200, mode);
    EXPECT_EQ(cv.gs().shared_data->now_col, 0x336699) << mode;
    expect_rgb(cv.gs().req_col2, 0x33, 0x66, 0x99, 255, "current colour");
    if (mode == 0) {
      EXPECT_EQ(cv.gs().req_cnt, 0);
    }
  }
}

TEST(WindowLines, StretchToTheirLength) {
  Canvas cv;
  game::menu_line_draw(cv.gs(), cv.app(), 10, 20, 100);
  game::menu_line_draw(cv.gs(), cv.app(), 10, 30, 216);
  // The last argument selects the line's pattern: 0 gives 407 and 3 gives 429, at the same place
  // and size.
  game::menu_line_draw_v(cv.gs(), cv.app(), 5, 6, 40, 0);
  game::menu_line_draw_v(cv.gs(), cv.app(), 5, 6, 40, 3);
  expect_pieces(
      {{397, 10, 20, 216 * 0.47f, 4}, {397, 10, 30, 216, 4}, {407, 5, 6, 4, 40}, {429, 5, 6, 4, 40}},
      pieces(cv.gs()), "lines");
}

// The first four values of a key slot are its touch area as x, y, width and height. Returning them
// as an array lets a test compare the area in one step.
std::array<int64_t, 4> key_rect(const gameSystem& gs, int slot) {
  const auto& r = gs.sys_button_key[static_cast<size_t>(slot)];
  return {r[0], r[1], r[2], r[3]};
}

TEST(WindowKeys, CursorAreaRegistersExactlyAsDrawn) {
  Canvas cv;
  cv.app().sys_key_req_hosei_flg = 1;
  // The key code carries a flag in bit 40 beside the key number. The area must land in slot 17, so
  // the high bits may not reach the slot index. The correction flag set above must not shift the
  // area and must still be 1 afterwards.
  game::draw_win_cur_area(cv.gs(), cv.app(), 100, 50, 30, 20, 0x8, (int64_t{1} << 40) | 17);
  EXPECT_EQ(key_rect(cv.gs(), 17), (std::array<int64_t, 4>{100, 50, 30, 20}));
  EXPECT_EQ(cv.app().sys_key_req_hosei_flg, 1);
  EXPECT_EQ(game::touch_posi_key_chk(cv.gs(), 110, 60), 17);

  Canvas none;
  // A key code of 0 means a window without a key: the touch that hit slot 17 above now finds
  // nothing.
  game::draw_win_cur_area(none.gs(), none.app(), 100, 50, 30, 20, 0x8, 0);
  EXPECT_EQ(game::touch_posi_key_chk(none.gs(), 110, 60), -1);
  EXPECT_FALSE(pieces(none.gs()).empty()) << "the window is still drawn";
}

TEST(WindowKeys, LabelledButtonIsInsetLitUnderThePadCursorAndDimmedWhenSelected) {
  // The background is lit (275) only when the pad cursor is on and the button's index equals the
  // cursor's; either one alone leaves 274. Selection dims through the current colour, which stays
  // set after the call.
  const struct {
    int pad, idx, csr, sel;
    int bg;  // background pattern
    bool dimmed;
  } cases[] = {
      {0, 1, 1, 0, 274, false}, {1, 1, 1, 0, 275, false}, {1, 2, 1, 0, 274, false}, {0, 1, 1, 1, 274, true}};
  for (const auto& c : cases) {
    Canvas cv;
    auto& gs = cv.gs();
    cv.app().sys_save[game::sys_byte::kPadCursor] = static_cast<int8_t>(c.pad);
    game::draw_ptn_key_sub(gs, cv.app(), "OK", 200, 300, 120, 60, 21, c.idx, c.csr, c.sel);
    const auto p = pieces(gs);
    ASSERT_FALSE(p.empty());
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](const Piece& q) { return q.ptn == c.bg; }))
        << c.pad << c.idx;
    // The touch area is the full rectangle passed in, not the inset window drawn inside it.
    EXPECT_EQ(key_rect(gs, 21), (std::array<int64_t, 4>{200, 300, 120, 60}));
    EXPECT_EQ(gs.sys_button_key[21][12], c.idx) << "request number";
    EXPECT_EQ(gs.sys_button_key[21][13], 1) << "tag";
    EXPECT_NE(gs.tag_typ_flg & 2, 0);
    EXPECT_EQ(gs.dim_key_flg, 1);
    EXPECT_EQ(gs.shared_data->now_col, c.dimmed ? 0xB4B4B4 : 0xFFFFFF);
  }
}

TEST(WindowPlates, NamePlateAndMessageBand) {
  Canvas cv;
  // At wait 3 this is entry 4 of the pulse, its lowest point, so the plate colour below is the one
  // expected there.
  cv.app().sysTim = 12;  // pulse(3) = 50
  game::name_window_draw(cv.gs(), cv.app(), 100, 400, 200, 44);
  expect_pieces({H(120, 400, 160), H(120, 440, 160), P(267, 100, 400), P(268, 275, 400), P(427, 107, 419),
                 P(427, 284, 419)},
                pieces(cv.gs()), "name plate");
  const auto f = fills(cv.gs());
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NEAR(f[0].b.l, 112, 0.01);
  EXPECT_NEAR(f[0].b.w, 176, 0.01);
  expect_rgb(f[0].top, 50, 52, 70, 0xCC, "plate");

  Canvas band;
  game::msg_window_draw(band.gs(), band.app(), 0, 465, 0);
  const int sw = band.gs().screen_width;
  // The lines are clipped at the screen's right edge.
  Piece top = H(0, 465, sw), bottom = H(0, 636, sw);
  // A whole-percent stretch can overshoot the length, just as 100 becomes 101.52, so the expected
  // width is capped at the screen's.
  top.w = bottom.w = std::min(top.w, static_cast<float>(sw));
  expect_pieces({top, bottom}, pieces(band.gs()), "band");
  const auto bf = fills(band.gs());
  ASSERT_EQ(bf.size(), 1u);
  // The band reaches the bottom of the 640 unit screen: 640 - 465 = 175. Its lower line starts at
  // 636, which leaves room for the 4 units of thickness.
  EXPECT_NEAR(bf[0].b.h, 175, 0.01);
  expect_rgb(bf[0].top, 0, 6, 43, 0xCC, "band");
}

// ------------------------------------------------------------ the dialog

TEST(Dialog, OpeningStoresTheTextAndDrawsNothing) {
  // Opening turns state 0 into 1 but keeps a state chosen beforehand, which is how a caller gets
  // layout 2 or 3. Drawing waits for a later "rewrite" call.
  const struct { int before, after; } cases[] = {{0, 1}, {2, 2}, {3, 3}, {1, 1}};
  for (const auto& c : cases) {
    Canvas cv;
    cv.app().dialogFlg = c.before;
    game::dialog(cv.gs(), cv.app(), "Save the game?");
    EXPECT_EQ(cv.app().dialogFlg, c.after);
    EXPECT_EQ(cv.app().diaStr, "Save the game?");
    EXPECT_EQ(cv.app().dialog_disp_flg, 0);
    EXPECT_TRUE(pieces(cv.gs()).empty());
    EXPECT_TRUE(fills(cv.gs()).empty());
  }
}

TEST(Dialog, EachLayoutDrawsItsWindowIndicatorAndKey) {
  const struct {
    int flg;
    int ind_x, ind_y;
    Box fill;
    bool key;
  } cases[] = {
      {1, 790, 328, {82, 162, 796, 236}, false},
      {2, 895, 302, {2, 284, 956, 74}, true},
      {3, 895, 302, {2, 284, 956, 74}, true},
  };
  for (const auto& c : cases) {
    Canvas cv;
    auto& app = cv.app();
    // The phase matters: in kStartup the dialog draws no window, so the indicator looked for below
    // would be missing.
    app.gamPha = pha::kTitleSetup;
    app.dialogFlg = c.flg;
    // The first call only stores the text. The second draws it and advances diaTim to 1, so both
    // are needed, in this order.
    game::dialog(cv.gs(), app, "Really quit?");
    game::dialog(cv.gs(), app, "rewrite");
    EXPECT_EQ(app.dialog_disp_flg, 1);
    EXPECT_EQ(app.diaStr, "Really quit?") << "rewrite is not a text";
    EXPECT_EQ(app.diaTim, 1);
    const auto p = pieces(cv.gs());
    const auto ind = std::find_if(p.begin(), p.end(), [](const Piece& q) { return q.ptn == 249; });
    ASSERT_NE(ind, p.end()) << c.flg;
    EXPECT_NEAR(ind->x, c.ind_x, 0.01);
    EXPECT_NEAR(ind->y, c.ind_y, 0.01);
    const auto f = fills(cv.gs());
    // The count is left open because the text's glyphs can add fills of their own. The window's
    // background has to be the first one, beneath the text.
    ASSERT_FALSE(f.empty());
    EXPECT_NEAR(f[0].b.l, c.fill.l, 0.01) << c.flg;
    EXPECT_NEAR(f[0].b.t, c.fill.t, 0.01) << c.flg;
    EXPECT_NEAR(f[0].b.w, c.fill.w, 0.01) << c.flg;
    EXPECT_NEAR(f[0].b.h, c.fill.h, 0.01) << c.flg;
    // The band is answered by a touch anywhere on the screen.
    EXPECT_EQ(game::touch_posi_key_chk(cv.gs(), 480, 600), c.key ? 13 : -1) << c.flg;
    // Both touched points lie outside the band, which covers y 284 to 358, so key 13 is found only
    // if its area spans the screen. Layout 1 registers no key.
    EXPECT_EQ(game::touch_posi_key_chk(cv.gs(), 10, 10), c.key ? 13 : -1) << c.flg;
  }
}

TEST(Dialog, WaitIndicatorBobsEveryFourSteps) {
  // The height is 328 + (t / 4) % 5, with t counting draws from 0: t 7 gives 329, t 19 gives 332,
  // and t 20 jumps back to 328 instead of moving up gradually.
  const int want[] = {328, 328, 328, 328, 329, 329, 329, 329, 330, 330, 330,
                      330, 331, 331, 331, 331, 332, 332, 332, 332, 328};
  Canvas cv;
  auto& app = cv.app();
  app.gamPha = pha::kTitleSetup;
  game::dialog(cv.gs(), app, "Wait");
  for (int y : want) {
    // The quads of the previous step have to be gone before the next draw. pieces() sorts by y
    // within a pattern, so a leftover indicator at 328 would be found first in each later step.
    cv.fresh();
    game::dialog(cv.gs(), app, "rewrite");
    const auto p = pieces(cv.gs());
    const auto ind = std::find_if(p.begin(), p.end(), [](const Piece& q) { return q.ptn == 249; });
    ASSERT_NE(ind, p.end());
    EXPECT_NEAR(ind->y, y, 0.01) << app.diaTim;
  }
}

TEST(Dialog, StartUpShowsTextOnBlackWithoutAWindow) {
  Canvas cv;
  auto& app = cv.app();
  app.gamPha = pha::kStartup;
  game::dialog(cv.gs(), app, "Loading");
  game::dialog(cv.gs(), app, "rewrite");
  EXPECT_TRUE(pieces(cv.gs()).empty());
  const auto f = fills(cv.gs());  // the black screen, then the text's glyphs
  ASSERT_FALSE(f.empty());
  // Bounds are used instead of exact values, because the black fill may extend past the 960 x 640
  // area on a wider screen but must not leave part of it uncovered.
  EXPECT_LE(f[0].b.l, 0);
  EXPECT_GE(f[0].b.w, 960);
  EXPECT_GE(f[0].b.h, 640);
  expect_rgb(f[0].top, 0, 0, 0, 255, "black");
  EXPECT_EQ(game::touch_posi_key_chk(cv.gs(), 480, 320), -1);
  // The dialog does not restore the current colour in this phase, so code that draws afterwards
  // has to set its own.
  EXPECT_EQ(cv.gs().shared_data->now_col, 0xFFD622) << "the extra lines' colour is left";
}

}  // namespace
