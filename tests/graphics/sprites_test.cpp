// Pattern sprites: the pattern drawers, the request family, the image-slot
// drawers and the request-table reset.
#include "graphics/sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "canvas.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"

namespace {

using game::Color4;
using game::gameSystem;

// The sprite screen (see test::PatternCanvas), image slot 4 of type 0,
// pattern 11 (0, 0, 16, 16) of image slot 4.
struct Canvas : test::PatternCanvas {
  Canvas() : PatternCanvas(0) { pattern(11, 4, 0, 0, 16, 16); }
};

using test::Box;
using test::expect_box;
using test::request_box;

using test::uv_top_left;

// Pattern 10's edges in texture coordinates of slot 5.
constexpr float kL = 8.0f / 64, kR = 28.0f / 64, kT = 1 - 4.0f / 64, kB = 1 - 14.0f / 64;

// The four channels are compared one by one within gtest's float tolerance of four ULPs, since
// percentages such as 35 come back as 0.35f. EXPECT instead of ASSERT lets one call report more
// than one wrong channel.
void expect_colour(const Color4& got, const Color4& want, const std::string& what) {
  EXPECT_FLOAT_EQ(got.r, want.r) << what;
  EXPECT_FLOAT_EQ(got.g, want.g) << what;
  EXPECT_FLOAT_EQ(got.b, want.b) << what;
  EXPECT_FLOAT_EQ(got.a, want.a) << what;
}

// ------------------------------------------------------------ draw_ptn_sub

TEST(SpriteTransMode, TurnsAboutTheCentreAndMirrors) {
  // Pattern 10 (20 x 10) at (100, 50): centre (110, 55).
  const Box flat{100, 50, 120, 60}, upright{105, 45, 115, 65};
  // Modes 0 to 3 turn the pattern clockwise by 0, 90, 180 and 270 degrees; modes 4 to 7 mirror it
  // first and then turn it the same way. Modes 8 and -1 draw as mode 0. A quarter turn swaps the
  // half sizes 10 and 5 about (110, 55), which gives 105 to 115 across and 45 to 65 down.
  const struct {
    int mode;
    Box bx;
    float u, v;  // texture corner at the screen's top-left
  } cases[] = {
      {0, flat, kL, kT}, {1, upright, kL, kB}, {2, flat, kR, kB}, {3, upright, kR, kT},
      {4, flat, kR, kT}, {5, upright, kR, kB}, {6, flat, kL, kB}, {7, upright, kL, kT},
      {8, flat, kL, kT}, {-1, flat, kL, kT},
  };
  for (const auto& c : cases) {
    // A fresh canvas for each mode keeps the queue at one request, so quad 0 belongs to the mode
    // under test.
    Canvas cv;
    gameSystem& gs = cv.gs();
    cv.app().trans_mode = static_cast<int16_t>(c.mode);
    game::draw_ptn_sub(gs, cv.app(), 10, 100, 50, 100, 100, 0);
    const std::string what = "trans_mode " + std::to_string(c.mode);
    ASSERT_EQ(gs.req_cnt, 1) << what;
    expect_box(gs, 0, c.bx, what);
    // A turn moves the quad's corners, so corner 0 need not be at the screen's top-left. The
    // texture corner is therefore looked up by screen position and not by index.
    const game::Vec2 uv = uv_top_left(gs, 0);
    EXPECT_NEAR(uv.x, c.u, 1e-6) << what;
    EXPECT_NEAR(uv.y, c.v, 1e-6) << what;
    // Modes 4 to 7 mirror the draw, yet the shared flag has to read 0 afterwards, or the next
    // sprite would come out mirrored too.
    EXPECT_EQ(gs.shared_data->sprite_hanten_flg, 0) << what;
  }
}

TEST(SpriteTransMode, MirrorLastsOneDraw) {
  // A mirrored mode, then mode 0: the second is not mirrored.
  {
    Canvas cv;
    gameSystem& gs = cv.gs();
    cv.app().trans_mode = 5;
    game::draw_ptn_sub(gs, cv.app(), 10, 100, 50, 100, 100, 0);
    cv.app().trans_mode = 0;
    game::draw_ptn_sub(gs, cv.app(), 10, 100, 50, 100, 100, 0);
    ASSERT_EQ(gs.req_cnt, 2);
    // Request 1 is the mode 0 draw. Its left corners must be back at kL; a mirror left over from
    // mode 5 would swap kL and kR.
    EXPECT_FLOAT_EQ(gs.req_uv[1][0].x, kL);
    EXPECT_FLOAT_EQ(gs.req_uv[1][1].x, kR);
  }
  // A caller's flag mirrors one mode-0 draw and is cleared by it, also when
  // the pattern is not drawn.
  for (int ptn : {10, 11, -1}) {
    // Pattern 10 is drawn, pattern 11 is passed over because its image slot is of type 0, and -1
    // names no pattern. The flag must be used up in these three cases alike.
    Canvas cv;
    gameSystem& gs = cv.gs();
    gs.shared_data->sprite_hanten_flg = 1;
    game::draw_ptn_sub(gs, cv.app(), ptn, 100, 50, 100, 100, 0);
    EXPECT_EQ(gs.shared_data->sprite_hanten_flg, 0) << ptn;
    game::draw_ptn_sub(gs, cv.app(), 10, 100, 50, 100, 100, 0);
    // The second call draws pattern 10 in each round, so the count is 2 only when the first call
    // queued a quad as well.
    const int drawn = ptn == 10 ? 2 : 1;
    ASSERT_EQ(gs.req_cnt, drawn) << ptn;
    if (ptn == 10) {
      EXPECT_FLOAT_EQ(gs.req_uv[0][0].x, kR);
      EXPECT_FLOAT_EQ(gs.req_uv[0][1].x, kL);
    }
    // The last request is the second call's, and it has to be unmirrored even after a first call
    // that drew nothing.
    EXPECT_FLOAT_EQ(gs.req_uv[drawn - 1][0].x, kL) << ptn;
  }
}

TEST(SpriteBlend, AlphaFlagChoosesOpacityAndSpriteFlag) {
  // Here a is the opacity and b the brightness shared by red, green and blue. Flag 1 halves the
  // opacity, 2 draws additively, 4 dims to 0.3 and 5 takes the opacity from draw_req_alpha, so 35
  // becomes 0.35. The other values, negative ones included, draw as 0 does.
  const struct {
    int alpha_flg;
    float a, b;
    int req_flg;
  } cases[] = {
      {0, 1, 1, 1},       {1, 0.5f, 1, 1},  {2, 1, 1, 17}, {3, 1, 1, 1},
      {4, 1, 0.3f, 8193}, {5, 0.35f, 1, 1}, {6, 1, 1, 1},  {-2, 1, 1, 1},
  };
  Canvas cv;
  gameSystem& gs = cv.gs();
  cv.app().draw_req_alpha = 35;
  // The eight draws share one queue, so request i answers to case i, and the flush below sees
  // neighbouring quads with different blending.
  for (const auto& c : cases) game::draw_ptn_sub(gs, cv.app(), 10, 100, 50, 100, 100, c.alpha_flg);
  ASSERT_EQ(gs.req_cnt, static_cast<int>(std::size(cases)));
  for (int i = 0; i < gs.req_cnt; ++i) {
    const auto& c = cases[i];
    const std::string what = "alpha_flg " + std::to_string(c.alpha_flg);
    EXPECT_EQ(gs.req_flg[i], c.req_flg) << what;
    for (int k = 0; k < 4; ++k) expect_colour(gs.req_col[i][k], {c.b, c.b, c.b, c.a}, what);
  }

  // In the mesh: additive and grey quads run apart; grey keeps normal
  // blending and its dim vertices.
  game::req_flush(gs, 1);
  const auto& m = cv.mesh();
  ASSERT_EQ(m.submeshes.size(), 5u);
  const char* shaders[] = {"db0bi1co0", "db1bi1co0", "db0bi1co0", "db0bi1co0", "db0bi1co0"};
  // A quad takes six indices. Quads 0 and 1 share a run although their opacity differs, because
  // that lives in the vertices: 12. The additive quad 2, the plain quad 3 and the grey quad 4
  // stand alone with 6 each, and quads 5 to 7 make 18. Quads 3 and 4 use the same shader but still
  // do not merge.
  const uint32_t counts[] = {12, 6, 6, 6, 18};
  for (size_t g = 0; g < 5; ++g) {
    EXPECT_EQ(cv.shader(m.submeshes[g].material), shaders[g]) << g;
    EXPECT_EQ(m.submeshes[g].count, counts[g]) << g;
  }
  // With four vertices a quad, vertex 16 is the first of quad 4, the grey one, and vertex 20 the
  // first of quad 5, which carries the opacity from draw_req_alpha.
  EXPECT_FLOAT_EQ(m.vertices[16].r, 0.3f);
  EXPECT_FLOAT_EQ(m.vertices[20].a, 0.35f);
}

// ------------------------------------------------------------ request family

TEST(SpriteRequest, FlagsAndCornerColours) {
  using Draw = std::function<void(gameSystem&)>;
  const Color4 kWhite{1, 1, 1, 1};
  // The two last arguments of SprReqSub and SprReqSubF are opacity and brightness in percent.
  // SprReqSub turns 4096 into additive and 8192 into grey, with grey fixed at 0.3 whatever the
  // brightness. SprReqSubF does so only at opacity 100; at 60 it hands the flag on, so 8192 keeps
  // its brightness of 0.8 and 4096 is stored as 4097 instead of 17.
  const struct {
    const char* what;
    Draw draw;
    int req_flg;
    Color4 top, bottom;
  } cases[] = {
      {"SprReqSub additive",
       [](gameSystem& g) { game::SprReqSub(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 100, 100, 0, 0, 4096, 100, 80); },
       17,
       {0.8f, 0.8f, 0.8f, 1},
       {0.8f, 0.8f, 0.8f, 1}},
      {"SprReqSub grey ignores rgb_alpha",
       [](gameSystem& g) { game::SprReqSub(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 100, 100, 0, 0, 8192, 70, 80); },
       8193,
       {0.3f, 0.3f, 0.3f, 0.7f},
       {0.3f, 0.3f, 0.3f, 0.7f}},
      {"SprReqSub other flag",
       [](gameSystem& g) { game::SprReqSub(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 100, 100, 0, 0, 2, 40, 60); },
       1,
       {0.6f, 0.6f, 0.6f, 0.4f},
       {0.6f, 0.6f, 0.6f, 0.4f}},
      {"SprReqSubF grey when opaque",
       [](gameSystem& g) { game::SprReqSubF(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 1, 1, 0, 0, 8192, 100, 80); },
       8193,
       {0.3f, 0.3f, 0.3f, 1},
       {0.3f, 0.3f, 0.3f, 1}},
      {"SprReqSubF grey passed on at 60",
       [](gameSystem& g) { game::SprReqSubF(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 1, 1, 0, 0, 8192, 60, 80); },
       8193,
       {0.8f, 0.8f, 0.8f, 0.6f},
       {0.8f, 0.8f, 0.8f, 0.6f}},
      {"SprReqSubF additive when opaque",
       [](gameSystem& g) { game::SprReqSubF(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 1, 1, 0, 0, 4096, 100, 100); }, 17,
       kWhite, kWhite},
      {"SprReqSubF 4096 passed on at 60",
       [](gameSystem& g) { game::SprReqSubF(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 1, 1, 0, 0, 4096, 60, 100); },
       4097,
       {1, 1, 1, 0.6f},
       {1, 1, 1, 0.6f}},
      {"SprReqSubRGB tint, no grey",
       [](gameSystem& g) {
         // The tint is split into bytes over 255: 0x33 is 51 / 255 = 0.2, 0x66 gives 0.4 and 0x99
         // gives 0.6. Flag 8192 has no effect in this drawer, so the request carries a plain 1.
         game::SprReqSubRGB(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 1, 1, 0, 0, 8192, 100, 0x336699);
       },
       1,
       {0.2f, 0.4f, 0.6f, 1},
       {0.2f, 0.4f, 0.6f, 1}},
      {"SprReqSubRGB additive",
       [](gameSystem& g) {
         game::SprReqSubRGB(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 1, 1, 0, 0, 4096, 100, 0xffffff);
       },
       17, kWhite, kWhite},
      {"SprReqSubRGB 4096 passed on at 50",
       [](gameSystem& g) {
         // Below full opacity the flag is handed on as in SprReqSubF: 4096 is stored as 4097, and
         // 50 becomes an alpha of 0.5 beside the pure red tint.
         game::SprReqSubRGB(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 1, 1, 0, 0, 4096, 50, 0xff0000);
       },
       4097,
       {1, 0, 0, 0.5f},
       {1, 0, 0, 0.5f}},
      {"SprReq ignores its flag",
       [](gameSystem& g) { game::SprReq(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 100, 100, 0, 0, 4096); }, 1, kWhite,
       kWhite},
      {"SprReqSubGrad opaque at alpha 100",
       [](gameSystem& g) {
         // The last four numbers are top opacity, bottom opacity, top brightness and bottom
         // brightness. A top opacity of 100 makes the whole quad opaque, so the bottom 20 is
         // dropped while the bottom brightness of 50 still counts.
         game::SprReqSubGrad(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 100, 100, 0, 0, 0, 100, 20, 100, 50);
       },
       1,
       kWhite,
       {0.5f, 0.5f, 0.5f, 1}},
      {"SprReqSubGrad two opacities",
       [](gameSystem& g) {
         // With the top at 80 both opacities apply, 0.8 above and 0.2 below. Unlike SprReqSubF,
         // this drawer makes 4096 additive even when the quad is not opaque.
         game::SprReqSubGrad(g, 5, 0, 0, 0, 0, 8, 8, 0, 0, 100, 100, 0, 0, 4096, 80, 20, 100, 50);
       },
       17,
       {1, 1, 1, 0.8f},
       {0.5f, 0.5f, 0.5f, 0.2f}},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    c.draw(gs);
    ASSERT_EQ(gs.req_cnt, 1) << c.what;
    EXPECT_EQ(gs.req_flg[0], c.req_flg) << c.what;
    expect_colour(gs.req_col[0][0], c.top, c.what);
    expect_colour(gs.req_col[0][1], c.top, c.what);
    // Corners 0 and 1 are the top edge and 2 and 3 the bottom edge. Only the gradient drawer gives
    // them different colours, so the other cases list the same colour twice.
    expect_colour(gs.req_col[0][2], c.bottom, c.what);
    expect_colour(gs.req_col[0][3], c.bottom, c.what);
  }
}

TEST(SpriteRequest, PlacementCutZoomAndTurn) {
  using Draw = std::function<void(gameSystem&)>;
  // Most cases cut (8, 4, 20, 10) from slot 5 and place it at (10, 20). With a cut x of -1 the
  // other cut numbers are not used: slot 9 is 64 by 32, so the box runs to (74, 52) and the
  // texture coordinates span 0 to 1.
  const struct {
    const char* what;
    Draw draw;
    Box bx;
    float u0, v0, u1, v1;  // texture coordinates of corners 0 and 2
  } cases[] = {
      {"SprReq at natural size",
       [](gameSystem& g) { game::SprReq(g, 5, 10, 20, 8, 4, 20, 10, 3, 3, 100, 100, 0, 0, 0); },
       {10, 20, 30, 30},
       kL,
       kT,
       kR,
       kB},
      {"SprReq does not turn",
       [](gameSystem& g) { game::SprReq(g, 5, 10, 20, 8, 4, 20, 10, 0, 0, 100, 100, 90, 0, 0); },
       {10, 20, 30, 30},
       kL,
       kT,
       kR,
       kB},
      {"cut -1 takes the whole texture",
       [](gameSystem& g) { game::SprReqSub(g, 9, 10, 20, -1, 7, 3, 3, 0, 0, 100, 100, 0, 0, 0, 100, 100); },
       {10, 20, 74, 52},
       0,
       1,
       1,
       0},
      {"zoom in percent",
       [](gameSystem& g) { game::SprReqSub(g, 5, 10, 20, 8, 4, 20, 10, 0, 0, 50, 200, 0, 0, 0, 100, 100); },
       {10, 20, 20, 40},
       kL,
       kT,
       kR,
       kB},
      {"zoom as factors",
       [](gameSystem& g) {
         // Factors scale each side from the fixed top-left: 20 * 1.5 = 30 ends at x 40, and 10 *
         // 0.5 = 5 ends at y 25.
         game::SprReqSubF(g, 5, 10, 20, 8, 4, 20, 10, 0, 0, 1.5f, 0.5f, 0, 0, 0, 100, 100);
       },
       {10, 20, 40, 25},
       kL,
       kT,
       kR,
       kB},
      {"turned about the scaled centre",
       [](gameSystem& g) {
         // At 200 percent the cut is 40 by 20, so its centre is (30, 30) and the quarter turn
         // gives 20 to 40 across and 10 to 50 down. The two arguments of 99 do not move that
         // centre.
         game::SprReqSub(g, 5, 10, 20, 8, 4, 20, 10, 99, 99, 200, 200, 90, 0, 0, 100, 100);
       },
       {20, 10, 40, 50},
       kL,
       kB,
       kR,
       kT},
      {"2D offset",
       [](gameSystem& g) {
         // The offset is added to the position only, 10 + 7 and 20 - 3, so size and texture
         // coordinates stay as they were.
         g.shared_data->sys_2d_ofs_x = 7;
         g.shared_data->sys_2d_ofs_y = -3;
         game::SprReq(g, 5, 10, 20, 8, 4, 20, 10, 0, 0, 100, 100, 0, 0, 0);
       },
       {17, 17, 37, 27},
       kL,
       kT,
       kR,
       kB},
      {"doubled position, then the offset",
       [](gameSystem& g) {
         // The order matters: 10 * 2 + 7 = 27, whereas adding the offset before doubling would
         // give 34. The quad keeps its size of 20 by 10.
         g.shared_data->sys_2d_ofs_x = 7;
         g.draw_pos_bai_flg = 1;
         game::SprReq(g, 5, 10, 20, 8, 4, 20, 10, 0, 0, 100, 100, 0, 0, 0);
       },
       {27, 40, 47, 50},
       kL,
       kT,
       kR,
       kB},
      {"doubled cut",
       [](gameSystem& g) {
         // Doubling turns the cut into (16, 8, 40, 20). The quad grows with it to 40 by 20, while
         // the position stays at (10, 20).
         g.draw_cut_bai_flg = 1;
         game::SprReq(g, 5, 10, 20, 8, 4, 20, 10, 0, 0, 100, 100, 0, 0, 0);
       },
       {10, 20, 50, 40},
       16.0f / 64,
       1 - 8.0f / 64,
       56.0f / 64,
       1 - 28.0f / 64},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    c.draw(gs);
    ASSERT_EQ(gs.req_cnt, 1) << c.what;
    expect_box(gs, 0, c.bx, c.what);
    const game::Vec2 tl = uv_top_left(gs, 0);
    EXPECT_NEAR(tl.x, c.u0, 1e-6) << c.what;
    EXPECT_NEAR(tl.y, c.v0, 1e-6) << c.what;
    // The corner opposite the screen's top-left.
    int far = 0;
    for (int k = 1; k < 4; ++k) {
      const auto& p = gs.req_vert[0][k];
      // In an upright box the bottom-right corner has the largest x + y, so this finds it
      // whichever way the quad was turned.
      if (p.x + p.y > gs.req_vert[0][far].x + gs.req_vert[0][far].y) far = k;
    }
    EXPECT_NEAR(gs.req_uv[0][far].x, c.u1, 1e-6) << c.what;
    EXPECT_NEAR(gs.req_uv[0][far].y, c.v1, 1e-6) << c.what;
  }
}

TEST(SpriteRequest, NothingWithoutATexture) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  // The four drawers must queue nothing for a slot number below the table, an empty slot or a
  // number past its end, whether the cut is given or left to the texture's size with -1.
  game::SprReq(gs, -1, 0, 0, -1, 0, 0, 0, 0, 0, 100, 100, 0, 0, 0);
  game::SprReqSub(gs, -1, 0, 0, 0, 0, 8, 8, 0, 0, 100, 100, 0, 0, 0, 100, 100);
  game::SprReqSubF(gs, 12, 0, 0, -1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 100, 100);  // empty slot
  game::SprReqSubRGB(gs, 250, 0, 0, 0, 0, 8, 8, 0, 0, 1, 1, 0, 0, 0, 100, 0);  // no such slot
  EXPECT_EQ(gs.req_cnt, 0);
  // The mirror flag at 1 mirrors the family's quads.
  gs.shared_data->sprite_hanten_flg = 1;
  game::SprReq(gs, 5, 10, 20, 8, 4, 20, 10, 0, 0, 100, 100, 0, 0, 0);
  ASSERT_EQ(gs.req_cnt, 1);
  EXPECT_FLOAT_EQ(gs.req_uv[0][0].x, kR);
  // Unlike draw_ptn_sub, SprReq leaves the flag set; a caller that sets it has to clear it as
  // well.
  EXPECT_EQ(gs.shared_data->sprite_hanten_flg, 1);
}

// ------------------------------------------------------------ patterns

TEST(SpritePattern, SizesNeedATexture) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  // Pattern 12 has an entry but its image slot holds no texture, so its size reads 0. The numbers
  // -1 and kPtnCount lie just outside the pattern table on either side and read 0 too.
  const struct {
    int ptn, w, h;
  } cases[] = {{10, 20, 10}, {11, 16, 16}, {12, 0, 0}, {-1, 0, 0}, {game::kPtnCount, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(game::get_ptn_width(gs, cv.app(), c.ptn), c.w) << c.ptn;
    EXPECT_EQ(game::get_ptn_height(gs, cv.app(), c.ptn), c.h) << c.ptn;
  }
}

TEST(SpritePattern, WhichDrawersDrawWhichSlots) {
  // Pattern 11's image slot is of type 0 but has a texture; pattern 12's has
  // none; image slot 7 is of type 2.
  Canvas cv;
  gameSystem& gs = cv.gs();
  // Image slot 7 now shares texture slot 5, so pattern 13 has something to draw and its type alone
  // decides the result.
  gs.shared_data->all_img[7] = 5;
  cv.app().img_type_tbl[7] = 2;
  cv.pattern(13, 7, 0, 0, 8, 8);
  // draw_ptn_sub passes over patterns whose image slot is of type 0 or 2 even when a texture is
  // there. draw_ptn_sub2 does not look at the type and needs just a valid pattern with a texture.
  const struct {
    int ptn;
    bool sub, sub2;
  } cases[] = {{10, true, true},  {11, false, true},  {12, false, false},
               {13, false, true}, {-5, false, false}, {game::kPtnCount, false, false}};
  for (const auto& c : cases) {
    // Emptying the queue before each drawer makes req_cnt count that one call.
    game::req_init(gs);
    game::draw_ptn_sub(gs, cv.app(), c.ptn, 0, 0, 100, 100, 0);
    EXPECT_EQ(gs.req_cnt, c.sub ? 1 : 0) << c.ptn;
    game::req_init(gs);
    game::draw_ptn_sub2(gs, cv.app(), c.ptn, 0, 0, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(gs.req_cnt, c.sub2 ? 1 : 0) << c.ptn;
  }
}

TEST(SpritePattern, FullControlDrawer) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  // The cut grows by the offsets; trans_mode is not read and the caller's
  // mirror flag stays set.
  cv.app().trans_mode = 2;
  gs.shared_data->sprite_hanten_flg = 1;
  // The offsets turn the cut (8, 4, 20, 10) into (10, 5, 16, 13), so the box is 16 by 13 at (100,
  // 50). Mirrored, its left edge shows u 26 / 64 and its right edge 10 / 64.
  game::draw_ptn_sub2(gs, cv.app(), 10, 100, 50, 100, 100, 0, 100, 100, 2, 1, -4, 3, 0, 7);
  // Turned 90 degrees about the centre of the scaled quad.
  game::draw_ptn_sub2(gs, cv.app(), 10, 100, 50, 200, 200, 4096, 50, 40, 0, 0, 0, 0, 90, 0);
  ASSERT_EQ(gs.req_cnt, 2);
  expect_box(gs, 0, {100, 50, 116, 63}, "offsets");
  EXPECT_FLOAT_EQ(gs.req_uv[0][0].x, 26.0f / 64);
  EXPECT_FLOAT_EQ(gs.req_uv[0][1].x, 10.0f / 64);
  EXPECT_FLOAT_EQ(gs.req_uv[0][0].y, 1 - 5.0f / 64);
  EXPECT_FLOAT_EQ(gs.req_uv[0][2].y, 1 - 18.0f / 64);
  EXPECT_EQ(gs.shared_data->sprite_hanten_flg, 1);
  // At 200 percent the quad is 40 by 20 around (120, 60), and the quarter turn makes it 20 by 40.
  // Opacity 50 and brightness 40 arrive as 0.5 and 0.4, with 4096 made additive.
  expect_box(gs, 1, {110, 40, 130, 80}, "turned");
  EXPECT_EQ(gs.req_flg[1], 17);
  expect_colour(gs.req_col[1][2], {0.4f, 0.4f, 0.4f, 0.5f}, "turned");
}

TEST(SpritePattern, CentredAndOlderDrawers) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  auto& app = cv.app();
  cv.pattern(14, 3, 0, 0, 21, 8);
  // Only x is centred: 100 - 10 = 90 is the left edge, and y 50 stays the top.
  game::draw_ptn_center(gs, app, 14, 100, 50);  // half of 21 is 10
  game::draw_ptn(gs, app, 10, 30, 40);
  game::draw_ptn_sub_old(gs, app, 12, 0, 0, 3, 50);  // pattern 12's rectangle from image slot 3
  game::draw_ptn_img(gs, app, 10, 0, 0, 6);          // image slot 6 has no texture
  app.trans_mode = 6;
  // 200 percent makes the 20 by 10 pattern 40 by 20, growing from the top-left at (100, 50). The
  // last argument acts like draw_ptn_sub's alpha flag: 4 is grey, and the 2 in the next call is
  // additive.
  game::draw_ptn_img_scale(gs, app, 10, 100, 50, 3, 200, 4);
  app.trans_mode = 0;
  game::draw_ptn_img_scale(gs, app, 10, 0, 0, 3, 100, 2);
  // Six calls leave five requests, because the empty image slot queues nothing; the scaled draws
  // are therefore requests 3 and 4.
  ASSERT_EQ(gs.req_cnt, 5);
  expect_box(gs, 0, {90, 50, 111, 58}, "centred");
  expect_box(gs, 1, {30, 40, 50, 50}, "draw_ptn");
  expect_box(gs, 2, {0, 0, 15, 20}, "older at 50 %");
  EXPECT_FLOAT_EQ(gs.req_uv[2][0].x, 1.0f / 64);
  // Turned 180 and mirrored: the screen's top-left shows the bottom-left.
  expect_box(gs, 3, {100, 50, 140, 70}, "scaled");
  EXPECT_FLOAT_EQ(uv_top_left(gs, 3).x, kL);
  EXPECT_FLOAT_EQ(uv_top_left(gs, 3).y, kB);
  EXPECT_EQ(gs.req_flg[3], 8193);
  EXPECT_FLOAT_EQ(gs.req_col[3][0].r, 0.3f);
  EXPECT_EQ(gs.req_flg[4], 17);
  EXPECT_EQ(gs.shared_data->sprite_hanten_flg, 0);
}

// ------------------------------------------------------------ image slots

TEST(SpriteImageSlot, CutsWholeImagesAndMapCells) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  auto& sd = *gs.shared_data;
  // The 2D offset and offwidth and offheight hold four different values, so a box shows which of
  // them a drawer added.
  sd.sys_2d_ofs_x = 7;
  sd.sys_2d_ofs_y = 5;
  sd.offwidth = 100;
  sd.offheight = 200;
  cv.app().trans_mode = 5;  // a quarter turn; its mirror is not used here

  // The turn about (110, 55) applies but mode 5's mirror does not, so this cut looks like mode 1.
  // The repeat below, with the flag set, is the mirrored one.
  game::IdrawImageNumCut(gs, 3, 100, 50, 8, 4, 20, 10);
  sd.sprite_hanten_flg = 1;
  game::IdrawImageNumCut(gs, 3, 100, 50, 8, 4, 20, 10);
  game::java__drawImageNum(gs, 4, 5, 6);
  game::drawAtPointMapBuff_Write(gs, 5, 10, 20, 8, 4, 20, 10, 0);
  game::drawAtPointMapBuff_Write(gs, 5, 10, 20, 8, 4, 20, 10, 1);
  // Nothing for slots without a texture or outside the tables.
  game::IdrawImageNumCut(gs, 6, 0, 0, 0, 0, 8, 8);
  game::IdrawImageNumCut(gs, 256, 0, 0, 0, 0, 8, 8);
  game::java__drawImageNum(gs, -1, 0, 0);
  game::drawAtPointMapBuff_Write(gs, -1, 0, 0, 0, 0, 8, 8, 1);
  // Five draws count and the four with a bad or empty slot do not. The flag set after the first
  // draw is still 1, as these drawers read it without clearing it.
  ASSERT_EQ(gs.req_cnt, 5);
  EXPECT_EQ(sd.sprite_hanten_flg, 1);

  expect_box(gs, 0, {105, 45, 115, 65}, "cut, turned");
  EXPECT_FLOAT_EQ(uv_top_left(gs, 0).x, kL);
  EXPECT_FLOAT_EQ(uv_top_left(gs, 0).y, kB);
  EXPECT_FLOAT_EQ(uv_top_left(gs, 1).x, kR);
  // Drawn at (5, 6) at the full 64 by 32 of texture slot 9: neither the 2D offset nor the quarter
  // turn of trans_mode touches this drawer.
  expect_box(gs, 2, {5, 6, 69, 38}, "whole image");
  EXPECT_EQ(gs.req_tno[2], 9);
  EXPECT_FLOAT_EQ(gs.req_uv[2][0].x, 1);  // mirrored by the flag
  expect_box(gs, 3, {10, 20, 30, 30}, "map cell");
  // A last argument of 1 adds both offsets, 10 + 7 + 100 = 117 and 20 + 5 + 200 = 225. With 0 the
  // map cell stays at (10, 20).
  expect_box(gs, 4, {117, 225, 137, 235}, "map cell with offsets");
  EXPECT_FLOAT_EQ(gs.req_uv[4][0].x, kL);  // never mirrored
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(gs.req_flg[i], 1) << i;
    expect_colour(gs.req_col[i][3], {1, 1, 1, 1}, std::to_string(i));
  }
}

TEST(SpriteRequestTable, ClearsOneRowOrTheFirstRows) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  using Table = std::array<std::array<int16_t, 4>, 3>;
  // An idx of -1 clears the first data_max cells in the first req_max rows, both cut down to the
  // table's size, so 9 and 9 clear the full 3 by 4. An idx inside the table clears that row alone
  // and ignores req_max, even at 0. Rows 3 and -2 do not exist, and nothing changes.
  const struct {
    int idx, req_max, data_max;
    Table want;
  } cases[] = {
      {-1, 2, 3, {{{-1, -1, -1, 7}, {-1, -1, -1, 7}, {7, 7, 7, 7}}}},
      {-1, 9, 9, {{{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}}}},
      {2, 0, 4, {{{7, 7, 7, 7}, {7, 7, 7, 7}, {-1, -1, -1, -1}}}},
      {1, 3, 1, {{{7, 7, 7, 7}, {-1, 7, 7, 7}, {7, 7, 7, 7}}}},
      {3, 3, 4, {{{7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}}}},
      {-2, 3, 4, {{{7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}}}},
  };
  for (const auto& c : cases) {
    Table t;
    // Filled with 7, a value the clear does not write, so untouched cells can be told from cleared
    // ones.
    for (auto& row : t) row.fill(7);
    game::request_img_data_clear(gs, t, c.idx, c.req_max, c.data_max);
    EXPECT_EQ(t, c.want) << c.idx << " " << c.req_max << " " << c.data_max;
  }
}

}  // namespace
