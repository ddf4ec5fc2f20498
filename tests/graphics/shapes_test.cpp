// Gradations, outlines, the lower-level fills, triangles and the older shape
// calls.  The full-screen widening and the explicit-colour fills are checked
// with the drawing core.
#include "graphics/shapes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/globals.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "canvas.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "platform/headless/headless.h"

namespace {

using game::Color4;
using game::gameSystem;

// A headless screen with layer 1 open.
struct Canvas : test::Screen {
  // The default 960 by 640 pixels match display units one to one, so most checks can use the
  // coordinates as passed; a test about a wider screen gives its own size.
  explicit Canvas(int w = 960, int h = 640) : Screen(w, h) { open_layer(); }
};

using test::Box;
using test::expect_box;
using test::request_box;

// The tolerance of 1e-6 allows for float rounding but not for a colour that is one byte step off,
// which is about 0.0039. The checks are non-fatal, so one wrong channel does not hide the others.
void expect_colour(const Color4& got, const Color4& want, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 1e-6) << what;
  EXPECT_NEAR(got.g, want.g, 1e-6) << what;
  EXPECT_NEAR(got.b, want.b, 1e-6) << what;
  EXPECT_NEAR(got.a, want.a, 1e-6) << what;
}

// 0x00007f at 75 % and 0xff8000 at 25 %.
const Color4 kNavy{0, 0, 127.0f / 255, 0.75f};
// 0x80 is 128, and 128 / 255 is about 0.50196, so a plain 0.5 here would fall outside the
// tolerance of expect_colour.
const Color4 kOrange{1, 128.0f / 255, 0, 0.25f};

// ------------------------------------------------------------ gradations

TEST(ShapeGradation, CornersFollowTheDirection) {
  // Corners: top-left, top-right, bottom-right, bottom-left.
  const struct {
    // Direction 0 runs from top to bottom and 1 from left to right. The rows with 5 and -1 pin
    // that values other than these two are taken as left to right.
    int vec;
    std::array<Color4, 4> want;
  } cases[] = {
      {0, {kNavy, kNavy, kOrange, kOrange}},
      {1, {kNavy, kOrange, kOrange, kNavy}},
      {5, {kNavy, kOrange, kOrange, kNavy}},
      {-1, {kNavy, kOrange, kOrange, kNavy}},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    game::fillRectGradationRGB(gs, cv.app(), 20, 30, 200, 100, 0x00007f, 0xff8000, 75, 25, c.vec);
    // Fatal on purpose: the lines below read request 0, which holds this case's data only if the
    // call queued it.
    ASSERT_EQ(gs.req_cnt, 1) << c.vec;
    expect_box(gs, 0, {20, 30, 220, 130}, "vec " + std::to_string(c.vec));
    // Corner 0 must be at the top and corner 2 at the bottom; otherwise the colour order checked
    // next would say nothing about the direction seen on screen.
    EXPECT_FLOAT_EQ(gs.req_vert[0][0].y, 30);
    EXPECT_FLOAT_EQ(gs.req_vert[0][2].y, 130);
    for (int k = 0; k < 4; ++k) expect_colour(gs.req_col[0][k], c.want[k], "vec " + std::to_string(c.vec));
  }
  // In the mesh, top to bottom.
  Canvas cv;
  game::fillRectGradationRGB(cv.gs(), cv.app(), 0, 0, 50, 100, 0x00007f, 0xff8000, 75, 25, 0);
  // The flush writes the queued requests into the mesh, so it has to run before the vertices are
  // read.
  game::req_flush(cv.gs(), 1);
  const auto& v = cv.mesh().vertices;
  ASSERT_EQ(v.size(), 4u);
  // Vertex 0 at y 0 carries the 75 % alpha of the first colour and vertex 2 at y 100 the full red
  // of the second, so neither the order nor y is flipped on the way to the mesh.
  EXPECT_FLOAT_EQ(v[0].y, 0);
  EXPECT_FLOAT_EQ(v[0].a, 0.75f);
  EXPECT_FLOAT_EQ(v[1].b, 127.0f / 255);
  EXPECT_FLOAT_EQ(v[2].y, 100);
  EXPECT_FLOAT_EQ(v[2].r, 1);
  EXPECT_FLOAT_EQ(v[3].a, 0.25f);
}

// In the wide case the 960 units are centred in 1136: (1136 - 960) / 2 = 88 on the left, and 88 +
// 960 = 1048 on the right. A widened rectangle would span the whole 1136 instead.
TEST(ShapeGradation, PlacedButNeverWidened) {
  const struct {
    const char* what;
    int w, h;  // drawable pixels
    int x, y, sx, sy;
    int ofs_x, ofs_y, bai;
    Box want;  // display units
  } cases[] = {
      {"full screen at 1136 stays 960 wide", 2400, 1080, 0, 0, 960, 640, 0, 0, 0, {88, 0, 1048, 640}},
      {"the 2D offset", 960, 640, 10, 20, 30, 40, 7, -3, 0, {17, 17, 47, 57}},
      {"doubled, then the offset", 960, 640, 10, 20, 30, 40, 7, -3, 1, {27, 37, 87, 117}},
  };
  for (const auto& c : cases) {
    Canvas cv(c.w, c.h);
    gameSystem& gs = cv.gs();
    gs.clip_enable_flg = false;
    gs.shared_data->sys_2d_ofs_x = c.ofs_x;
    gs.shared_data->sys_2d_ofs_y = c.ofs_y;
    // Doubling comes before the offset: 10 * 2 + 7 = 27 and 20 * 2 - 3 = 37. Adding the offset
    // first would give (10 + 7) * 2 = 34. The size doubles too, so the right edge is 27 + 60 = 87.
    gs.draw_pos_bai_flg = c.bai;
    game::fillRectGradationRGB(gs, cv.app(), c.x, c.y, c.sx, c.sy, 0, 0xffffff, 100, 100, 0);
    ASSERT_EQ(gs.req_cnt, 1) << c.what;
    expect_box(gs, 0, c.want, c.what);
  }
}

TEST(ShapeGradation, AlphaModeOneIsAdditive) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  const int modes[] = {0, 1, 2};
  for (int m : modes) {
    // The mode is shared state that the call reads when it queues, not at the flush. Going back to
    // 2 after 1 also shows that the additive flag does not stick to later requests.
    gs.shared_data->alpha_mode = static_cast<int8_t>(m);
    game::fillRectGradationRGB(gs, cv.app(), 0, 0, 10, 10, 0xffffff, 0xffffff, 25, 25, 1);
  }
  ASSERT_EQ(gs.req_cnt, 3);
  EXPECT_EQ(gs.req_flg[0], 0);
  EXPECT_EQ(gs.req_flg[1], 16);
  EXPECT_EQ(gs.req_flg[2], 0);
  game::req_flush(gs, 1);
  const auto& sub = cv.mesh().submeshes;
  // The first and third requests use the same shader but stay apart, because the additive one lies
  // between them and the drawing order must be kept.
  ASSERT_EQ(sub.size(), 3u);
  EXPECT_EQ(cv.shader(sub[0].material), "db0bi0");
  EXPECT_EQ(cv.shader(sub[1].material), "db1bi0");
  EXPECT_EQ(cv.shader(sub[2].material), "db0bi0");
}

// ------------------------------------------------------------ lower level

TEST(ShapeLowLevel, BlendAndOpacityScales) {
  using Draw = std::function<void(gameSystem&)>;
  const struct {
    const char* what;
    Draw draw;
    int flg;
    // Corners 0 and 2 are diagonal, so a gradation shows its first colour at one and its second at
    // the other whether it runs down or across.
    Color4 first, last;  // corners 0 and 2
  } cases[] = {
      {"half RGB normal",
       [](gameSystem& g) {
         // Opacity is a byte here: 51 / 255 = 0.2. The colour bytes 0x33, 0x66 and 0x99 become
         // 0.2, 0.4 and 0.6.
         game::fillRect_halfRGB(g, 5, 5, 10, 10, 0x336699, 51, game::Def::SPR_BLEND_NORMAL);
       },
       0,
       {0.2f, 0.4f, 0.6f, 0.2f},
       {0.2f, 0.4f, 0.6f, 0.2f}},
      {"half RGB additive",
       [](gameSystem& g) {
         game::fillRect_halfRGB(g, 5, 5, 10, 10, 0xffffff, 255, game::Def::SPR_BLEND_ADD);
       },
       16,
       {1, 1, 1, 1},
       {1, 1, 1, 1}},
      {"half RGB half blend is normal",
       [](gameSystem& g) { game::fillRect_halfRGB(g, 5, 5, 10, 10, 0, 255, game::Def::SPR_BLEND_HALF); },
       0,
       {0, 0, 0, 1},
       {0, 0, 0, 1}},
      {"half RGB light-off is normal",
       [](gameSystem& g) { game::fillRect_halfRGB(g, 5, 5, 10, 10, 0, 255, game::Def::SPR_BLEND_LIGHT_OFF); },
       0,
       {0, 0, 0, 1},
       {0, 0, 0, 1}},
      {"gradation in percent",
       [](gameSystem& g) {
         // Unlike the half RGB fill, this one takes its two opacities in percent, so 75 becomes
         // 0.75 and not 75 / 255.
         game::fill_gradation(g, 5, 5, 10, 10, 0x00007f, 0xff8000, 75, 25, game::Def::SPR_BLEND_NORMAL, 0);
       },
       0, kNavy, kOrange},
      {"gradation additive",
       [](gameSystem& g) {
         game::fill_gradation(g, 5, 5, 10, 10, 0x00007f, 0xff8000, 75, 25, game::Def::SPR_BLEND_ADD, 1);
       },
       16, kNavy, kOrange},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    gs.shared_data->sys_2d_ofs_x = 100;  // the lower level takes final positions
    c.draw(gs);
    ASSERT_EQ(gs.req_cnt, 1) << c.what;
    // Had the offset of 100 been added, the box would start at 105 instead of 5.
    expect_box(gs, 0, {5, 5, 15, 15}, c.what);
    EXPECT_EQ(gs.req_flg[0], c.flg) << c.what;
    expect_colour(gs.req_col[0][0], c.first, c.what);
    expect_colour(gs.req_col[0][2], c.last, c.what);
  }
}

// ------------------------------------------------------------ outlines

TEST(ShapeOutline, FourLinesMeetingAtTheCorners) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  // _drawRect has no colour argument and uses the current colour, so this must be set first. A
  // 0xRRGGBB colour set this way is opaque.
  game::__setColor(gs, cv.app(), 0x336699);
  // The bottom and right bars start at 10 + 50 = 60 and 10 + 100 = 110, so the outline reaches one
  // unit past a filled rectangle of the same size.
  game::_drawRect(gs, cv.app(), 10, 10, 100, 50);
  ASSERT_EQ(gs.req_cnt, 4);
  // Top, bottom, left, right bars of one unit, each 1.4 units longer than
  // its side.
  const Box bars[4] = {
      {10, 10, 111.4f, 11}, {10, 60, 111.4f, 61}, {10, 10, 11, 61.4f}, {110, 10, 111, 61.4f}};
  for (int i = 0; i < 4; ++i) {
    expect_box(gs, i, bars[i], "line " + std::to_string(i));
    EXPECT_EQ(gs.req_flg[i], 0);
    expect_colour(gs.req_col[i][0], {0.2f, 0.4f, 0.6f, 1}, "line " + std::to_string(i));
  }
  // Each corner lies on exactly the two lines that meet there.
  const struct {
    float x, y;
    std::array<bool, 4> on;
  } corners[] = {
      {10, 10, {true, false, true, false}},
      {110, 10, {true, false, false, true}},
      {110, 60, {false, true, false, true}},
      {10, 60, {false, true, true, false}},
  };
  for (const auto& c : corners) {
    for (int i = 0; i < 4; ++i) {
      const Box b = request_box(gs, i);
      // The corner points lie right on the edges of their bars, so the test includes the edges and
      // allows 1e-3 for rounding. The bars that should miss a corner are at least 49 units away.
      const bool on = c.x >= b.l - 1e-3f && c.x <= b.r + 1e-3f && c.y >= b.t - 1e-3f && c.y <= b.b + 1e-3f;
      EXPECT_EQ(on, c.on[i]) << c.x << "," << c.y << " line " << i;
    }
  }
}

TEST(ShapeOutline, OffsetAndDoubling) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  gs.shared_data->sys_2d_ofs_x = 5;
  gs.shared_data->sys_2d_ofs_y = 7;
  // Only position and side length double. The top bar starts at 10 * 2 + 5 = 25 and ends at 25 +
  // 200 + 1.4 = 226.4; its thickness of 1 and the extra 1.4 stay as they are.
  gs.draw_pos_bai_flg = 1;
  game::_drawRect(gs, cv.app(), 10, 10, 100, 50);
  ASSERT_EQ(gs.req_cnt, 4);
  expect_box(gs, 0, {25, 27, 226.4f, 28}, "top");
  expect_box(gs, 3, {225, 27, 226, 128.4f}, "right");
}

// ------------------------------------------------------------ triangles

TEST(ShapeTriangle, ThreeCornersWithTheirColours) {
  // The alphas differ as well as the colours, so a swapped corner shows up in either.
  const Color4 r{1, 0, 0, 1}, g{0, 1, 0, 0.5f}, b{0, 0, 1, 0.25f};
  const struct {
    int blend, flg;
  } blends[] = {{game::Def::SPR_BLEND_NORMAL, 0},
                {game::Def::SPR_BLEND_ADD, 16},
                {game::Def::SPR_BLEND_HALF, 0},
                {game::Def::SPR_BLEND_LIGHT_OFF, 0}};
  for (const auto& bl : blends) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    gs.shared_data->sys_2d_ofs_x = 100;  // not applied
    game::fillTriangle(gs, 10, 20, 30, 20, 10, 40, r, g, b, bl.blend);
    ASSERT_EQ(gs.req_cnt, 1) << bl.blend;
    EXPECT_EQ(gs.req_vcnt[0], 3);
    EXPECT_EQ(gs.req_flg[0], bl.flg) << bl.blend;
    const float want[3][2] = {{10, 20}, {30, 20}, {10, 40}};
    const Color4 cols[3] = {r, g, b};
    for (int k = 0; k < 3; ++k) {
      EXPECT_FLOAT_EQ(gs.req_vert[0][k].x, want[k][0]);
      EXPECT_FLOAT_EQ(gs.req_vert[0][k].y, want[k][1]);
      expect_colour(gs.req_col[0][k], cols[k], "corner " + std::to_string(k));
    }
    game::req_flush(gs, 1);
    // Three vertices and one index triple: a triangle is not padded to the four corners of a
    // rectangle.
    EXPECT_EQ(cv.mesh().vertices.size(), 3u);
    EXPECT_EQ(cv.mesh().indices, (std::vector<uint16_t>{0, 1, 2}));
  }
}

TEST(ShapeTriangle, HalfAndAdditiveForms) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  gs.shared_data->sys_2d_ofs_x = 100;
  gs.shared_data->sys_2d_ofs_y = 5;
  // Unlike fillTriangle, these two calls add the 2D offset, which moves the corner (0, 0) to (100,
  // 5).
  game::fillTriangleHalf(gs, cv.app(), 0, 0, 20, 0, 0, 20, 0xff0000);
  game::fillTrianglePoly(gs, cv.app(), 0, 0, 20, 0, 0, 20, 0x0000ff);
  ASSERT_EQ(gs.req_cnt, 2);
  expect_box(gs, 0, {100, 5, 120, 25}, "half");
  EXPECT_EQ(gs.req_flg[0], 0);
  EXPECT_EQ(gs.req_flg[1], 16);
  for (int k = 0; k < 3; ++k) {
    // Half means exactly 0.5 for triangles, while fillRectHalf uses 128 / 255; the tolerance is
    // tight enough to tell them apart.
    expect_colour(gs.req_col[0][k], {1, 0, 0, 0.5f}, "half");
    expect_colour(gs.req_col[1][k], {0, 0, 1, 1}, "additive");
  }
}

// ------------------------------------------------------------ older calls

TEST(ShapeOlder, HalfRectanglesAndTheCoreCalls) {
  Canvas cv(2400, 1080);
  gameSystem& gs = cv.gs();
  auto& app = cv.app();
  gs.clip_enable_flg = false;
  gs.shared_data->sys_2d_ofs_x = 4;
  // Sets the current colour for __fillRect and _drawLine. The half fills between bring their own
  // colours and must leave this one alone, as the green of requests 2 and 3 shows.
  game::__setColor(gs, app, 0x00ff00);

  game::fillRectHalf(gs, app, 10, 10, 20, 20, 0x123456);
  // With mode 1 the half fill becomes additive at full alpha instead of normal at 128 / 255.
  gs.shared_data->alpha_mode = 1;
  game::fillRectHalf(gs, app, 0, 0, 960, 640, 0xffffff);  // widened like any fillRectRGB
  gs.shared_data->alpha_mode = 0;
  game::__fillRect(gs, 10, 10, 20, 20);
  game::_drawLine(gs, 0, 0, 10, 0);
  // The circle and round rectangle calls queue nothing: seven calls are made in this block, but
  // only the first four leave a request.
  game::fillCircle(gs, 0, 0, 10, 10);
  game::_fillCircle(gs, 0, 0, 10, 10);
  game::fillRoundRect(gs, 0, 0, 10, 10, 2, 2);
  ASSERT_EQ(gs.req_cnt, 4);

  const float ofx = gs.draw_ofx;
  // fillRectHalf adds both the 2D offset of 4 and the centring offset, while __fillRect below adds
  // only the centring one and starts at 10 + ofx.
  expect_box(gs, 0, {14 + ofx, 10, 34 + ofx, 30}, "half");
  expect_colour(gs.req_col[0][0], {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 128 / 255.0f}, "half");
  EXPECT_EQ(gs.req_flg[0], 0);
  // The widened fill starts at 0 rather than at the centring offset and spans 1136 units; the 2D
  // offset of 4 then shifts it to 4 and 1140.
  expect_box(gs, 1, {4, 0, 1140, 640}, "additive, full screen");
  expect_colour(gs.req_col[1][0], {1, 1, 1, 1}, "additive");
  EXPECT_EQ(gs.req_flg[1], 16);
  expect_box(gs, 2, {10 + ofx, 10, 30 + ofx, 30}, "core fill");
  expect_colour(gs.req_col[2][0], {0, 1, 0, 1}, "core fill");
  // The line gets the same 1.4 units of extra length as the outline bars: 10 + 1.4 = 11.4.
  expect_box(gs, 3, {ofx, 0, 11.4f + ofx, 1}, "core line");
  expect_colour(gs.req_col[3][0], {0, 1, 0, 1}, "core line");
}

TEST(ShapeOlder, ColourSetters) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  auto& app = cv.app();
  // A marker value, checked after both setColor forms to show that they change req_col2 and not
  // now_col.
  gs.shared_data->now_col = 0x123456;
  game::setColor(gs, 51, 102, 255 + 256);  // bytes
  expect_colour(gs.req_col2, {0.2f, 0.4f, 1, 1}, "bytes");
  game::setColor(gs, 0xff8000);
  expect_colour(gs.req_col2, {1, 128.0f / 255, 0, 1}, "0xRRGGBB");
  EXPECT_EQ(gs.shared_data->now_col, 0x123456);
  game::setHutiColor(gs, app, 0x101010);
  game::setShadowColor(gs, app, 0x202020);
  // These two setters store the plain 0xRRGGBB number in the game object, with no conversion to
  // floats.
  EXPECT_EQ(app.huti_col, 0x101010);
  EXPECT_EQ(app.shadow_col, 0x202020);
}

}  // namespace
