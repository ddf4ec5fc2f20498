// The older shape calls: the point turn of the sine table, rounded
// rectangles, ellipses and their arcs and sectors, and the rectangles and
// outlines in an explicit colour.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/globals.h"
#include "base/shared_data.h"
#include "canvas.h"
#include "graphics/draw.h"
#include "graphics/shapes.h"

namespace {

using game::Color4;
using game::gameSystem;
using test::expect_box;

// The shapes need an open layer but no texture or pattern table, so this canvas sets up nothing
// else.
struct Canvas : test::Screen {
  explicit Canvas(int w = 960, int h = 640) : Screen(w, h) { open_layer(); }
};

struct Pt {
  float x, y;
};

// The two ends of the one-unit line that request i draws: the bar's axis
// runs from (x0 + 0.5, y0 + 0.5), about which it is turned, and is 1.4
// units longer than the line.
struct Seg {
  Pt p, q;
};
// Undoes the bar geometry to get the line's ends back. The midpoints of the two short edges lie on
// the axis, which cancels the bar's thickness. For (20, 20) to (100, 20) they are (20, 20.5) and
// (101.4, 20.5): the start is 20 + 0.5 - 0.5 = 20 and the length 81.4 - 1.4 = 80.
Seg line_of(const gameSystem& gs, int i) {
  const auto& v = gs.req_vert[i];
  const Pt m03{(v[0].x + v[3].x) / 2, (v[0].y + v[3].y) / 2};
  const Pt m12{(v[1].x + v[2].x) / 2, (v[1].y + v[2].y) / 2};
  const float dx = m12.x - m03.x, dy = m12.y - m03.y;
  // Even a line of no length has a bar 1.4 long, so the division below has a direction to work
  // with.
  const float len = std::sqrt(dx * dx + dy * dy);
  const Pt u{dx / len, dy / len};
  // The bar begins half a unit behind the pivot, and the pivot is half a unit right of and below
  // the line's start. Both shifts are taken back here.
  const Pt p{m03.x + 0.5f * u.x - 0.5f, m03.y + 0.5f * u.y - 0.5f};
  return {p, {p.x + (len - 1.4f) * u.x, p.y + (len - 1.4f) * u.y}};
}

// The default tolerance of a hundredth of a unit leaves room for float rounding in the turned bars
// and ellipse points.
void expect_pt(const Pt& got, const Pt& want, const std::string& what, float eps = 1e-2f) {
  EXPECT_NEAR(got.x, want.x, eps) << what;
  EXPECT_NEAR(got.y, want.y, eps) << what;
}

// The direction matters: a line drawn from q to p fails although it covers the same place.
void expect_line(const gameSystem& gs, int i, Pt p, Pt q, const std::string& what) {
  const Seg s = line_of(gs, i);
  expect_pt(s.p, p, what + " start");
  expect_pt(s.q, q, what + " end");
}

// The point at `deg` degrees (90 up) of the ellipse centred on (cx, cy).
Pt ellipse(float cx, float cy, float rx, float ry, double deg) {
  const double r = deg * 3.14159265358979323846 / 180;
  // The sine is subtracted because y grows downward on the screen. With centre (200, 150) and
  // radii 100 and 50, 90 degrees gives (200, 100).
  return {cx + rx * static_cast<float>(std::cos(r)), cy - ry * static_cast<float>(std::sin(r))};
}

// The tolerance is far below one colour step of 1/255, so a channel off by one fails, and so does
// 128/255 where 0.5 is expected.
void expect_colour(const Color4& got, const Color4& want, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 1e-6) << what;
  EXPECT_NEAR(got.g, want.g, 1e-6) << what;
  EXPECT_NEAR(got.b, want.b, 1e-6) << what;
  EXPECT_NEAR(got.a, want.a, 1e-6) << what;
}

// ------------------------------------------------------------ spr_rotate2

TEST(ShapeOlderTurn, PointsTurnClockwiseOnTheScreenByTheSineTable) {
  const struct {
    // The angle is in whole degrees and may lie outside 0 to 359: -90 acts as 270 and 450 as 90.
    // The point turns about (cx, cy), so (60, 50) about (50, 50) moves as an offset of (10, 0) and
    // ends at (50, 60).
    int32_t rt, cx, cy;
    std::array<int32_t, 2> pos, want;
  } cases[] = {
      {0, 0, 0, {10, 0}, {10, 0}},       {90, 0, 0, {10, 0}, {0, 10}},  // right turns to down
      {180, 0, 0, {10, 0}, {-10, 0}},    {270, 0, 0, {10, 0}, {0, -10}}, {-90, 0, 0, {10, 0}, {0, -10}},
      {450, 0, 0, {10, 0}, {0, 10}},     {720, 0, 0, {10, 3}, {10, 3}},  {90, 50, 50, {60, 50}, {50, 60}},
      {45, 0, 0, {100, 0}, {70, 70}},    // 100 x 46340 / 65536 = 70.7
      {135, 0, 0, {100, 0}, {-70, 70}},  // truncated toward zero, not down
      {225, 0, 0, {100, 0}, {-70, -70}},
  };
  for (const auto& c : cases) {
    Canvas cv;
    // The call turns the point in place, so it gets a copy and the case table stays as it is.
    auto pos = c.pos;
    game::spr_rotate2(cv.gs(), c.rt, c.cx, c.cy, pos);
    EXPECT_EQ(pos, c.want) << c.rt << " about (" << c.cx << ", " << c.cy << ")";
  }
}

// ------------------------------------------------------------ arcs and sectors

TEST(ShapeOlderArc, StepsOfEighteenDegreesEndOnTheLastAngle) {
  // The ellipse in (100, 100, 200, 100): centre (200, 150), radii 100 and 50.
  const struct {
    // Steps start at the first angle and the last one is cut short: 0 to 40 gives 18, 18 and 4
    // degrees. An end past 360 is allowed, so 350 to 370 passes through 368, which is 8. An end
    // equal to or below the start draws nothing.
    int32_t st, ed;
    std::vector<double> angles;  // the arc's points
  } cases[] = {
      {0, 90, {0, 18, 36, 54, 72, 90}},
      {0, 40, {0, 18, 36, 40}},
      {90, 180, {90, 108, 126, 144, 162, 180}},
      {350, 370, {350, 8, 10}},
      {30, 30, {}},
      {60, 30, {}},
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.st) + "-" + std::to_string(c.ed);
    // One segment fewer than points. The empty case is handled apart because size() - 1 is
    // unsigned and would wrap round to a huge count.
    const size_t n = c.angles.empty() ? 0 : c.angles.size() - 1;
    // Outline: one line a step.
    {
      Canvas cv;
      gameSystem& gs = cv.gs();
      game::drawCircleHalf(gs, cv.app(), 100, 100, 200, 100, c.st, c.ed, 0x102030);
      // A wrong count has to end the test here, since the loop below reads request k for each
      // expected line.
      ASSERT_EQ(gs.req_cnt, static_cast<int>(n)) << what;
      for (size_t k = 0; k < n; ++k) {
        // Each line starts where the one before it ended, so the outline has no gaps.
        expect_line(gs, static_cast<int>(k), ellipse(200, 150, 100, 50, c.angles[k]),
                    ellipse(200, 150, 100, 50, c.angles[k + 1]), what + " line " + std::to_string(k));
      }
    }
    // Sector: one triangle a step, from the centre.
    {
      Canvas cv;
      gameSystem& gs = cv.gs();
      game::fillCirclePoly(gs, cv.app(), 100, 100, 200, 100, c.st, c.ed, 0x102030);
      ASSERT_EQ(gs.req_cnt, static_cast<int>(n)) << what;
      for (size_t k = 0; k < n; ++k) {
        const int i = static_cast<int>(k);
        EXPECT_EQ(gs.req_vcnt[i], 3) << what;
        const auto& v = gs.req_vert[i];
        // The first corner is the centre in every triangle, and the other two are the ends of that
        // step on the rim.
        expect_pt({v[0].x, v[0].y}, {200, 150}, what + " centre");
        expect_pt({v[1].x, v[1].y}, ellipse(200, 150, 100, 50, c.angles[k]), what + " first");
        expect_pt({v[2].x, v[2].y}, ellipse(200, 150, 100, 50, c.angles[k + 1]), what + " second");
      }
    }
  }
}

// ------------------------------------------------------------ rounded rectangles

TEST(ShapeOlderRound, OutlineIsFourLinesAndFourQuarterArcs) {
  // The corner sizes are full widths and heights, so the straight sides stop half of them short of
  // the box. The top runs from 10 + 10 = 20 to 110 - 10 = 100, and the left side from 20 + 15 = 35
  // to 80 - 15 = 65.
  Canvas cv;
  gameSystem& gs = cv.gs();
  game::setColor(gs, 0x336699);
  // (10, 20, 100, 60) with corners 20 x 30: radii 10 and 15.
  game::drawRoundRect(gs, 10, 20, 100, 60, 20, 30);
  // Four straight lines, then 90 / 18 = 5 lines for each quarter. The indices below depend on the
  // straight lines coming first.
  ASSERT_EQ(gs.req_cnt, 4 + 4 * 5);
  expect_line(gs, 0, {20, 20}, {100, 20}, "top");
  expect_line(gs, 1, {20, 80}, {100, 80}, "bottom");
  expect_line(gs, 2, {10, 35}, {10, 65}, "left");
  expect_line(gs, 3, {110, 35}, {110, 65}, "right");
  const struct {
    const char* what;
    Pt centre;
    // The angle a quarter starts from. The quarters follow one another anticlockwise on the
    // screen, beginning at the right.
    double st;
  } quarters[] = {
      {"top-right", {100, 35}, 0},
      {"top-left", {20, 35}, 90},
      {"bottom-left", {20, 65}, 180},
      {"bottom-right", {100, 65}, 270},
  };
  for (int a = 0; a < 4; ++a) {
    const auto& qt = quarters[a];
    for (int k = 0; k < 5; ++k) {
      // Quarter a starts at request 4 + 5 * a. The third line of the bottom-left quarter is
      // request 4 + 10 + 2 = 16 and spans 216 to 234 degrees.
      expect_line(gs, 4 + a * 5 + k, ellipse(qt.centre.x, qt.centre.y, 10, 15, qt.st + 18 * k),
                  ellipse(qt.centre.x, qt.centre.y, 10, 15, qt.st + 18 * (k + 1)),
                  std::string(qt.what) + " " + std::to_string(k));
    }
  }
  for (int i = 0; i < gs.req_cnt; ++i) {
    EXPECT_EQ(gs.req_flg[i], 0) << i;
    // This form takes no colour argument, so the lines are compared with the colour that setColor
    // left in req_col2.
    expect_colour(gs.req_col[i][2], gs.req_col2, "current colour");
  }
}

// Corners as large as the box give radii of 50 and 25 and leave nothing for the straight sides.
// Their four requests are still made, which is why 24 are expected and not 20.
TEST(ShapeOlderRound, CirclesAreRoundRectanglesWithCornersAsLargeAsTheBox) {
  const struct {
    const char* what;
    std::function<void(gameSystem&, game::GameLib&)> draw;
    Pt centre;
  } cases[] = {
      {"drawCircle", [](gameSystem& gs, game::GameLib&) { game::drawCircle(gs, 0, 0, 100, 50); }, {50, 25}},
      {"_drawCircle with the 2D offset",
       [](gameSystem& gs, game::GameLib& app) {
         gs.shared_data->sys_2d_ofs_x = 7;
         gs.shared_data->sys_2d_ofs_y = -3;
         game::_drawCircle(gs, app, 0, 0, 100, 50);
       },
       {57, 22}},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    c.draw(gs, cv.app());
    ASSERT_EQ(gs.req_cnt, 24) << c.what;
    // The straight parts have no length; the arcs close the ellipse.
    for (int i = 0; i < 4; ++i) {
      // Both ends of a straight part coincide; which point they share is not checked.
      const Seg s = line_of(gs, i);
      expect_pt(s.p, s.q, std::string(c.what) + " straight part");
    }
    for (int i = 4; i < 24; ++i) {
      const Seg s = line_of(gs, i);
      for (const Pt& p : {s.p, s.q}) {
        // Scaled by the radii, a point on the ellipse is at distance 1 from the centre. The ends
        // of all the arc lines are checked this way, without naming their angles.
        const float ex = (p.x - c.centre.x) / 50, ey = (p.y - c.centre.y) / 25;
        EXPECT_NEAR(ex * ex + ey * ey, 1, 1e-3) << c.what << " segment " << i;
      }
    }
    // The first arc line leaves the rightmost point and the last one comes back to it, so the ring
    // is closed.
    expect_line(gs, 4, {c.centre.x + 50, c.centre.y}, ellipse(c.centre.x, c.centre.y, 50, 25, 18), c.what);
    expect_line(gs, 23, ellipse(c.centre.x, c.centre.y, 50, 25, 342), {c.centre.x + 50, c.centre.y}, c.what);
  }
}

TEST(ShapeOlderRound, FilledIsThreeRectanglesAndFourQuarterDiscs) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  // The three rectangles and the quarter discs meet edge to edge. That matters for an additive
  // shape, where an overlap would be added twice.
  game::fillRoundRectPoly(gs, cv.app(), 10, 20, 100, 60, 20, 30, 0xff0000);
  ASSERT_EQ(gs.req_cnt, 3 + 4 * 5);
  expect_box(gs, 0, {20, 20, 100, 80}, "middle column");
  expect_box(gs, 1, {10, 35, 20, 65}, "left band");
  expect_box(gs, 2, {100, 35, 110, 65}, "right band");
  const Pt centres[] = {{100, 35}, {20, 35}, {20, 65}, {100, 65}};
  for (int a = 0; a < 4; ++a) {
    // Five triangles make a quarter, so quarter 2 is requests 13 to 17. The start of the first and
    // the end of the last show that it spans its full 90 degrees.
    const int first = 3 + a * 5, last = first + 4;
    const auto& v0 = gs.req_vert[first];
    const auto& v4 = gs.req_vert[last];
    const std::string what = "quarter " + std::to_string(a);
    expect_pt({v0[0].x, v0[0].y}, centres[a], what);
    expect_pt({v0[1].x, v0[1].y}, ellipse(centres[a].x, centres[a].y, 10, 15, 90.0 * a), what + " from");
    expect_pt({v4[2].x, v4[2].y}, ellipse(centres[a].x, centres[a].y, 10, 15, 90.0 * (a + 1)), what + " to");
  }
  for (int i = 0; i < gs.req_cnt; ++i) {
    EXPECT_EQ(gs.req_flg[i], game::kReqBlendAdd) << i;
    // The three rectangles come first with four corners each, and the remaining requests are
    // triangles.
    EXPECT_EQ(gs.req_vcnt[i], i < 3 ? 4 : 3) << i;
    expect_colour(gs.req_col[i][0], {1, 0, 0, 1}, "opaque red");
  }
}

// ------------------------------------------------------------ colours of the family

TEST(ShapeOlderInk, HalfFormsFollowTheAlphaModeAndPolyFormsAreAdditive) {
  using Draw = std::function<void(gameSystem&, game::GameLib&)>;
  const struct {
    const char* what;
    Draw draw;
    // Requests the call makes: 4 for a rectangle outline, 24 for a rounded outline (4 + 20), 23
    // for a filled one (3 + 20), and one per 18 degrees for arcs and sectors, so 20 for 360 and 10
    // for 180.
    int count;
    bool half;  // a Half form
  } calls[] = {
      {"drawRectHalf",
       [](gameSystem& g, game::GameLib& a) { game::drawRectHalf(g, a, 0, 0, 10, 10, 0x804020); }, 4, true},
      {"drawRectPoly",
       [](gameSystem& g, game::GameLib& a) { game::drawRectPoly(g, a, 0, 0, 10, 10, 0x804020); }, 4, false},
      {"drawLineHalf",
       [](gameSystem& g, game::GameLib& a) { game::drawLineHalf(g, a, 0, 0, 10, 10, 0x804020); }, 1, true},
      {"drawLinePoly",
       [](gameSystem& g, game::GameLib& a) { game::drawLinePoly(g, a, 0, 0, 10, 10, 0x804020); }, 1, false},
      {"drawRoundRectHalf",
       [](gameSystem& g, game::GameLib& a) { game::drawRoundRectHalf(g, a, 0, 0, 40, 40, 10, 10, 0x804020); },
       24, true},
      {"drawRoundRectPoly",
       [](gameSystem& g, game::GameLib& a) { game::drawRoundRectPoly(g, a, 0, 0, 40, 40, 10, 10, 0x804020); },
       24, false},
      {"fillRoundRectHalf",
       [](gameSystem& g, game::GameLib& a) { game::fillRoundRectHalf(g, a, 0, 0, 40, 40, 10, 10, 0x804020); },
       23, true},
      {"drawCirclePoly",
       [](gameSystem& g, game::GameLib& a) { game::drawCirclePoly(g, a, 0, 0, 40, 40, 0, 360, 0x804020); },
       20, false},
      {"fillCircleHalf",
       [](gameSystem& g, game::GameLib& a) { game::fillCircleHalf(g, a, 0, 0, 40, 40, 0, 180, 0x804020); },
       10, true},
  };
  // The channels of 0x804020 are 128, 64 and 32. The two colours differ in alpha alone, which is
  // how the half and the additive forms are told apart.
  const Color4 half{128.0f / 255, 64.0f / 255, 32.0f / 255, 0.5f};
  const Color4 opaque{128.0f / 255, 64.0f / 255, 32.0f / 255, 1};
  for (const auto& c : calls) {
    // Mode 2 is tried as well as 0 to show that 1 is the one mode that turns a Half form additive.
    for (int mode : {0, 1, 2}) {
      Canvas cv;
      gameSystem& gs = cv.gs();
      gs.shared_data->alpha_mode = static_cast<int8_t>(mode);
      c.draw(gs, cv.app());
      const std::string what = std::string(c.what) + " alpha_mode " + std::to_string(mode);
      ASSERT_EQ(gs.req_cnt, c.count) << what;
      // A Poly form is additive in each of the three modes, and a Half form in mode 1, where its
      // alpha is also 1 instead of 0.5.
      const bool add = !c.half || mode == 1;
      for (int i = 0; i < gs.req_cnt; ++i) {
        EXPECT_EQ(gs.req_flg[i], add ? game::kReqBlendAdd : 0) << what;
        expect_colour(gs.req_col[i][1], add ? opaque : half, what);
      }
      // The drawing call must leave the caller's alpha_mode as it found it, or later Half shapes
      // would change their look.
      EXPECT_EQ(gs.shared_data->alpha_mode, mode) << what;
    }
  }
}

// The offset is added once to both ends of a line, so the sizes do not change: the box from (10,
// 10) to (110, 60) becomes (15, 18) to (115, 68).
TEST(ShapeOlderInk, OutlinesAndLinesTakeThe2DOffset) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  gs.shared_data->sys_2d_ofs_x = 5;
  gs.shared_data->sys_2d_ofs_y = 8;
  game::drawRectHalf(gs, cv.app(), 10, 10, 100, 50, 0xffffff);
  game::drawLinePoly(gs, cv.app(), 0, 0, 30, 40, 0xffffff);
  ASSERT_EQ(gs.req_cnt, 5);
  expect_line(gs, 0, {15, 18}, {115, 18}, "top");
  expect_line(gs, 1, {15, 68}, {115, 68}, "bottom");
  expect_line(gs, 2, {15, 18}, {15, 68}, "left");
  expect_line(gs, 3, {115, 18}, {115, 68}, "right");
  expect_line(gs, 4, {5, 8}, {35, 48}, "line");
}

// The outline turns clockwise about the centre of its box, (50, 25). At 90 degrees the top-left
// corner's offset (-50, -25) becomes (25, -50), which puts it at (75, -25).
TEST(ShapeOlderInk, TurnedOutlineJoinsTheTurnedCorners) {
  const struct {
    int32_t ang;
    std::array<Pt, 4> corners;  // top-left, top-right, bottom-right, bottom-left as turned
  } cases[] = {
      {0, {{{0, 0}, {100, 0}, {100, 50}, {0, 50}}}},
      {90, {{{75, -25}, {75, 75}, {25, 75}, {25, -25}}}},
      {180, {{{100, 50}, {0, 50}, {0, 0}, {100, 0}}}},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    game::drawRectPolyAng(gs, cv.app(), 0, 0, 100, 50, c.ang, 0x00ff00);
    ASSERT_EQ(gs.req_cnt, 4);
    const auto& k = c.corners;
    const std::string what = "angle " + std::to_string(c.ang);
    expect_line(gs, 0, k[0], k[1], what + " top");
    // The bottom runs from the turned bottom-left to the turned bottom-right, so the corners are
    // taken as 3, then 2.
    expect_line(gs, 1, k[3], k[2], what + " bottom");
    expect_line(gs, 2, k[0], k[3], what + " left");
    expect_line(gs, 3, k[1], k[2], what + " right");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gs.req_flg[i], game::kReqBlendAdd) << what;
  }
}

// The flag of the flagged forms: additive and opaque for SPR_BLEND_ADD, at
// half opacity for anything else.
constexpr struct {
  // Any flag but SPR_BLEND_ADD gives the half form, SPR_BLEND_NORMAL included. The table is shared
  // by the rectangle and the triangle tests.
  int32_t flg;
  int want_flg;
  bool half;
} kFlags[] = {
    {game::Def::SPR_BLEND_ADD, game::kReqBlendAdd, false},
    {game::Def::SPR_BLEND_HALF, 0, true},
    {game::Def::SPR_BLEND_NORMAL, 0, true},
};

// A rectangle as wide as the 960-unit logical screen is stretched over the side margins, while a
// narrower one keeps its width. The 45 degrees passed to fillRectPolyAng do not turn the box.
TEST(ShapeOlderInk, FlaggedRectanglesAreHalfOrAdditiveAndWidenLikeFillRectRGB) {
  using Draw = std::function<void(gameSystem&, game::GameLib&, int32_t x, int32_t w, int32_t flg)>;
  const struct {
    const char* what;
    Draw draw;
  } calls[] = {
      {"fillRectPoly", [](gameSystem& g, game::GameLib& a, int32_t x, int32_t w,
                          int32_t f) { game::fillRectPoly(g, a, x, 0, w, 640, 0x204080, f); }},
      {"drawPoly_col", [](gameSystem& g, game::GameLib& a, int32_t x, int32_t w,
                          int32_t f) { game::drawPoly_col(g, a, x, 0, w, 640, 0x204080, f); }},
      {"fillRectPolyAng", [](gameSystem& g, game::GameLib& a, int32_t x, int32_t w,
                             int32_t f) { game::fillRectPolyAng(g, a, x, 0, w, 640, 45, 0x204080, f); }},
  };
  for (const auto& c : calls) {
    for (const auto& f : kFlags) {
      Canvas cv(1136, 640);
      gameSystem& gs = cv.gs();
      // The margin is (1136 - 960) / 2 = 88 on each side. The expected corners use it as a plain
      // number, so it is checked first.
      ASSERT_EQ(gs.screen_ofx, 88);
      // Set to 1 so that a half flag which wrongly followed alpha_mode would come out additive.
      gs.shared_data->alpha_mode = 1;
      c.draw(gs, cv.app(), 0, 960, f.flg);
      c.draw(gs, cv.app(), 10, 20, f.flg);
      const std::string what = std::string(c.what) + " flag " + std::to_string(f.flg);
      ASSERT_EQ(gs.req_cnt, 2) << what;
      // Corners are in display units, 88 to the right of the logical ones.
      expect_box(gs, 0, {-88 + 88, 0, 1048 + 88, 640}, what + " widened");
      expect_box(gs, 1, {10 + 88, 0, 30 + 88, 640}, what);
      EXPECT_EQ(gs.req_flg[0], f.want_flg) << what;
      // Half opacity is 128/255 for these fills, not the exact 0.5 of the outlines and the
      // coloured triangle.
      expect_colour(gs.req_col[0][3], {32.0f / 255, 64.0f / 255, 128.0f / 255, f.half ? 128.0f / 255 : 1},
                    what);
      EXPECT_EQ(gs.shared_data->alpha_mode, 1) << what << ": alpha_mode is put back";
    }
  }
  // The half form with an angle is fillRectHalf: additive while alpha_mode is 1.
  Canvas cv;
  gameSystem& gs = cv.gs();
  // The same call is made twice with alpha_mode changed in between, so the difference between the
  // two requests comes from the mode. The 30 degrees leave the box unturned.
  game::fillRectHalfAng(gs, cv.app(), 10, 10, 20, 20, 30, 0x204080);
  gs.shared_data->alpha_mode = 1;
  game::fillRectHalfAng(gs, cv.app(), 10, 10, 20, 20, 30, 0x204080);
  ASSERT_EQ(gs.req_cnt, 2);
  expect_box(gs, 0, {10, 10, 30, 30}, "unturned");
  EXPECT_EQ(gs.req_flg[0], 0);
  EXPECT_FLOAT_EQ(gs.req_col[0][0].a, 128.0f / 255);
  EXPECT_EQ(gs.req_flg[1], game::kReqBlendAdd);
  EXPECT_FLOAT_EQ(gs.req_col[1][0].a, 1);
}

// ------------------------------------------------------------ two-colour fan, triangle, gradations

TEST(ShapeOlderFan, TwoColourFanGoesRoundInTwentyStepsFromTheFirstColourToTheSecond) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  gs.shared_data->sys_2d_ofs_x = 5;
  // The first colour is black, so step k has the second colour times k / 19, truncated. Dividing
  // by 19 and not 20 lets the twentieth triangle reach the second colour exactly.
  game::fillCirclePoly2(gs, cv.app(), 100, 100, 200, 100, 0x000000, 0xff3813);
  ASSERT_EQ(gs.req_cnt, 20);
  for (int k = 0; k < 20; ++k) {
    const std::string what = "step " + std::to_string(k);
    EXPECT_EQ(gs.req_vcnt[k], 3) << what;
    EXPECT_EQ(gs.req_flg[k], game::kReqBlendAdd) << what;
    const auto& v = gs.req_vert[k];
    expect_pt({v[0].x, v[0].y}, {205, 150}, what + " centre");
    expect_pt({v[1].x, v[1].y}, ellipse(205, 150, 100, 50, 18.0 * k), what + " first");
    expect_pt({v[2].x, v[2].y}, ellipse(205, 150, 100, 50, 18.0 * (k + 1)), what + " second");
  }
  // Each channel on its own: 0xff x 10 / 19 = 134, 0x38 x 10 / 19 = 29.
  expect_colour(gs.req_col[0][0], {0, 0, 0, 1}, "first step");
  // The third channel is 0x13 = 19, so at step 10 it is exactly 10.
  expect_colour(gs.req_col[10][1], {134.0f / 255, 29.0f / 255, 10.0f / 255, 1}, "step 10");
  expect_colour(gs.req_col[19][2], {1, 56.0f / 255, 19.0f / 255, 1}, "last step");
}

// The offset moves the corners down by 7, so (40, 0) is expected at (40, 7) and (10, 30) at (10,
// 37).
TEST(ShapeOlderInk, ColouredTriangleIsHalfOrAdditiveByItsFlag) {
  for (const auto& f : kFlags) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    gs.shared_data->sys_2d_ofs_y = 7;
    game::drawTriangle_col(gs, cv.app(), 10, 0, 40, 0, 10, 30, 0x204080, f.flg);
    const std::string what = "flag " + std::to_string(f.flg);
    ASSERT_EQ(gs.req_cnt, 1) << what;
    EXPECT_EQ(gs.req_vcnt[0], 3) << what;
    EXPECT_EQ(gs.req_flg[0], f.want_flg) << what;
    const auto& v = gs.req_vert[0];
    expect_pt({v[1].x, v[1].y}, {40, 7}, what);
    expect_pt({v[2].x, v[2].y}, {10, 37}, what);
    for (int k = 0; k < 3; ++k) {
      // The alpha of the half triangle is exactly 0.5; the 128/255 of the flagged rectangles would
      // fail here.
      expect_colour(gs.req_col[0][k], {32.0f / 255, 64.0f / 255, 128.0f / 255, f.half ? 0.5f : 1}, what);
    }
  }
}

TEST(ShapeOlderGradation, RowsColumnsAndBandsBlendTheEndsAndJoinEqualNeighbours) {
  using Draw = std::function<void(gameSystem&, game::GameLib&)>;
  struct Bar {
    // Distances from the rectangle's top or left edge, not screen positions; the loop below adds
    // the origin (10, 20).
    float from, to;  // rows or columns covered
    // The cases keep to values up to 0xff, so blue alone changes and one number describes a bar.
    int blue;
  };
  // Row i of n has the first colour plus the difference times i / (n - 1), truncated. From 255 to
  // 0 over five rows, row 1 is 255 - 63 = 192. A single row or band would make that divisor zero,
  // so the cases pin it to the first colour. Gradations merge equal neighbours into one bar, while
  // the banded form keeps a request for each band.
  const struct {
    const char* what;
    Draw draw;
    // True when the bars are stacked from top to bottom, false when they stand side by side.
    bool rows;
    std::vector<Bar> bars;
  } cases[] = {
      // Blue 3 x i / 9 over ten rows: 0 0 0 1 1 1 2 2 2 3.
      {"rows joined",
       [](gameSystem& g, game::GameLib& a) { game::gradation(g, a, 10, 20, 30, 10, 0, 3); },
       true,
       {{0, 3, 0}, {3, 6, 1}, {6, 9, 2}, {9, 10, 3}}},
      {"columns joined",
       [](gameSystem& g, game::GameLib& a) { game::gradationV(g, a, 10, 20, 10, 30, 0, 3); },
       false,
       {{0, 3, 0}, {3, 6, 1}, {6, 9, 2}, {9, 10, 3}}},
      {"rows all different",
       [](gameSystem& g, game::GameLib& a) { game::gradation(g, a, 10, 20, 30, 5, 0x0000ff, 0); },
       true,
       {{0, 1, 255}, {1, 2, 192}, {2, 3, 128}, {3, 4, 64}, {4, 5, 0}}},  // truncated toward the first
      {"one row is the first colour",
       [](gameSystem& g, game::GameLib& a) { game::gradation(g, a, 10, 20, 30, 1, 9, 200); },
       true,
       {{0, 1, 9}}},
      {"no rows",
       [](gameSystem& g, game::GameLib& a) { game::gradation(g, a, 10, 20, 30, 0, 9, 200); },
       true,
       {}},
      // Bands of 10 x k / 3: heights 3, 3 and 4.
      {"three bands",
       [](gameSystem& g, game::GameLib& a) { game::fillRectGradationY(g, a, 10, 20, 30, 10, 0, 0xff, 3); },
       true,
       {{0, 3, 0}, {3, 6, 127}, {6, 10, 255}}},
      {"equal bands stay apart",
       [](gameSystem& g, game::GameLib& a) { game::fillRectGradationY(g, a, 10, 20, 30, 4, 0, 1, 4); },
       true,
       {{0, 1, 0}, {1, 2, 0}, {2, 3, 0}, {3, 4, 1}}},
      {"one band",
       [](gameSystem& g, game::GameLib& a) { game::fillRectGradationY(g, a, 10, 20, 30, 10, 9, 200, 1); },
       true,
       {{0, 10, 9}}},
      {"no bands",
       [](gameSystem& g, game::GameLib& a) { game::fillRectGradationY(g, a, 10, 20, 30, 10, 9, 200, 0); },
       true,
       {}},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    c.draw(gs, cv.app());
    // The count is what tells merged bars from separate ones, and it guards the indexed reads that
    // follow.
    ASSERT_EQ(gs.req_cnt, static_cast<int>(c.bars.size())) << c.what;
    for (size_t k = 0; k < c.bars.size(); ++k) {
      const Bar& b = c.bars[k];
      const int i = static_cast<int>(k);
      const std::string what = std::string(c.what) + " bar " + std::to_string(k);
      if (c.rows) {
        // The bars span the whole other side of the rectangle: x from 10 to 40 for rows, y from 20
        // to 50 for columns.
        expect_box(gs, i, {10, 20 + b.from, 40, 20 + b.to}, what);
      } else {
        expect_box(gs, i, {10 + b.from, 20, 10 + b.to, 50}, what);
      }
      // All four corners have the same colour, so a bar is flat and the blend shows as steps.
      for (int v = 0; v < 4; ++v) expect_colour(gs.req_col[i][v], {0, 0, b.blue / 255.0f, 1}, what);
      EXPECT_EQ(gs.req_flg[i], 0) << what;
    }
  }
  // Additive while alpha_mode is 1, moved by the 2D offset.
  Canvas cv;
  gameSystem& gs = cv.gs();
  gs.shared_data->alpha_mode = 1;
  gs.shared_data->sys_2d_ofs_x = 100;
  // Two steps have no colour in between, so the second column and the second band are the pure end
  // colour. They are requests 1 and 3, since each call makes two.
  game::gradationV(gs, cv.app(), 0, 0, 2, 8, 0xff0000, 0x00ff00);
  game::fillRectGradationY(gs, cv.app(), 0, 0, 8, 8, 0xff0000, 0x00ff00, 2);
  ASSERT_EQ(gs.req_cnt, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(gs.req_flg[i], game::kReqBlendAdd) << i;
  expect_box(gs, 1, {101, 0, 102, 8}, "second column");
  expect_colour(gs.req_col[1][0], {0, 1, 0, 1}, "second column");
  expect_box(gs, 3, {100, 4, 108, 8}, "second band");
}

}  // namespace
