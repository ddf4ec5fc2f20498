// The request list and its flush into the layer mesh, the primitives, the
// current colour and the filled rectangles of the shape calls.
#include "graphics/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/game_system.h"
#include "base/globals.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "canvas.h"
#include "graphics/layers.h"
#include "graphics/shapes.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"
#include "support/quads.h"

namespace {

using game::Color4;
using game::gameSystem;
using game::platform::HeadlessRenderer;

// A game object on a headless screen, its layers made and layer 1 open, with
// 64 x 64 pictures in slots 5, 7 and 199 and a 64 x 32 one in slot 9.
struct Canvas : test::Screen {
  explicit Canvas(int w = 960, int h = 640) : Screen(w, h) {
    gameSystem& g = gs();
    // Slot 199 is the slot for which the flush table expects a shader ending in co1; slots 5 and 7
    // share one size, so swapping them changes the material's texture but no coordinate.
    for (int slot : {5, 7, 199}) game::makeTexture(g, slot, test::png_header(64, 64), 1);
    game::makeTexture(g, 9, test::png_header(64, 32), 1);
    open_layer();
  }
};

const Color4 kWhite{1, 1, 1, 1};

// Takes the 16 x 16 texels at the picture's corner and puts them at (10, 10), well inside the
// screen, so clipping leaves the quad alone. Callers may leave bit 1 out of `flg`: drawImage
// stores it itself, and a quad asked for with 16 still lands in a textured run.
void quad(gameSystem& gs, int tno, int flg) {
  game::drawImage(gs, tno, 10, 10, 0, 0, 16, 16, 1, 1, 0, 0, 0, kWhite, kWhite, kWhite, kWhite, flg, 0);
}

// A triangle request written as the triangle drawers leave it.
void triangle(gameSystem& gs, int tno, int flg) {
  // The entry at req_cnt is the next free one. All of its arrays are filled before the count goes
  // up, and since no drawing call is involved the caller must leave room in the list.
  const int i = gs.req_cnt;
  // The lists hold four corners per request, so the first corner is repeated as the fourth. The
  // vertex count of 3 keeps it out of the mesh: a triangle and a quad give 7 vertices, not 8.
  game::set_vert(gs, gs.req_vert[i], 0, 0, 10, 0, 10, 10, 0, 0);
  game::set_uv(gs, gs.req_uv[i], tno, 0, 0, 8, 8, 0);
  gs.req_col[i] = {kWhite, kWhite, kWhite, kWhite};
  gs.req_tno[i] = tno;
  gs.req_vcnt[i] = 3;
  gs.req_flg[i] = flg;
  ++gs.req_cnt;
}

// ---------------------------------------------------------------- the flush

TEST(DrawFlush, RunsOfFlagsAndTextureBecomeSubMeshes) {
  // q: textured quad on slot `tno` with flags `flg` | 1; r: plain rectangle
  // with flags `flg` over a stale req_tno of `tno`; t: triangle.
  struct Req {
    char kind;
    int tno, flg;
  };
  struct Run {
    // Indices count from the start of the layer's mesh, not of the run. A quad with first vertex n
    // gives n, n+1, n+2, n+2, n+3, n, so the third quad of a layer starts at 8 even when it opens
    // a run of its own.
    std::vector<uint16_t> indices;
    // In the table db follows the blend flags (16 gives db1, 32 gives db2, neither gives db0), bi
    // is 1 for textured and 0 for plain runs, and co appears for textured runs only.
    const char* shader;
  };
  const struct {
    const char* what;
    std::vector<Req> reqs;
    size_t vertices;
    std::vector<Run> runs;
  } cases[] = {
      {"one slot, then another",
       {{'q', 5, 1}, {'q', 5, 1}, {'q', 7, 1}},
       12,
       {{{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}, "db0bi1co0"}, {{8, 9, 10, 10, 11, 8}, "db0bi1co0"}}},
      {"a slot coming back opens a new run",
       {{'q', 5, 1}, {'q', 7, 1}, {'q', 5, 1}},
       12,
       {{{0, 1, 2, 2, 3, 0}, "db0bi1co0"},
        {{4, 5, 6, 6, 7, 4}, "db0bi1co0"},
        {{8, 9, 10, 10, 11, 8}, "db0bi1co0"}}},
      {"plain requests ignore their slot",
       {{'r', 3, 0}, {'r', 8, 0}},
       8,
       {{{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}, "db0bi0"}}},
      {"an additive rectangle splits a plain run",
       {{'r', 0, 0}, {'r', 0, 16}, {'r', 0, 0}},
       12,
       {{{0, 1, 2, 2, 3, 0}, "db0bi0"}, {{4, 5, 6, 6, 7, 4}, "db1bi0"}, {{8, 9, 10, 10, 11, 8}, "db0bi0"}}},
      {"a triangle and a quad share a run",
       {{'t', 5, 1}, {'q', 5, 1}},
       7,
       {{{0, 1, 2, 3, 4, 5, 5, 6, 3}, "db0bi1co0"}}},
      {"high flag bits split the run but keep the material",
       {{'q', 5, 1}, {'q', 5, 8192}},
       8,
       {{{0, 1, 2, 2, 3, 0}, "db0bi1co0"}, {{4, 5, 6, 6, 7, 4}, "db0bi1co0"}}},
      {"blend of textured runs and the glyph atlas",
       {{'q', 5, 16}, {'q', 5, 32}, {'q', 199, 1}},
       12,
       {{{0, 1, 2, 2, 3, 0}, "db1bi1co0"},
        {{4, 5, 6, 6, 7, 4}, "db2bi1co0"},
        {{8, 9, 10, 10, 11, 8}, "db0bi1co1"}}},
  };
  for (const auto& c : cases) {
    // A new canvas per case starts the request list, the open layer and the mesh from nothing, so
    // the vertex numbers in the table hold.
    Canvas cv;
    gameSystem& gs = cv.gs();
    for (const Req& r : c.reqs) {
      if (r.kind == 'q') quad(gs, r.tno, r.flg);
      if (r.kind == 't') triangle(gs, r.tno, r.flg);
      if (r.kind == 'r') {
        // Plants a texture number in the entry that fillRect is about to use. In the plain case
        // the entries get 3 and 8, and the two rectangles must still share one run.
        gs.req_tno[gs.req_cnt] = r.tno;
        game::fillRect(gs, 0, 0, 5, 5, r.flg);
      }
    }
    game::req_flush(gs, 1);
    const auto& m = cv.mesh(1);
    EXPECT_EQ(m.vertices.size(), c.vertices) << c.what;
    // Stops here on a mismatch, because the loop below indexes the sub-meshes by the expected
    // count.
    ASSERT_EQ(m.submeshes.size(), c.runs.size()) << c.what;
    for (size_t g = 0; g < c.runs.size(); ++g) {
      const auto& sm = m.submeshes[g];
      // Checked before the iterators are formed, since a range past the end of the index list
      // would be undefined behaviour.
      ASSERT_LE(sm.first + sm.count, m.indices.size()) << c.what;
      std::vector<uint16_t> got(m.indices.begin() + sm.first, m.indices.begin() + sm.first + sm.count);
      EXPECT_EQ(got, c.runs[g].indices) << c.what << ", run " << g;
      EXPECT_EQ(cv.shader(sm.material), c.runs[g].shader) << c.what << ", run " << g;
    }
  }
}

TEST(DrawFlush, MaterialsComeFromTheCacheWithTheSlotsTexture) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  // The flags 0, 16, 0 make three plain runs of which the first and third want the same material;
  // the two quads then differ only in their slot.
  game::fillRect(gs, 0, 0, 5, 5, 0);
  game::fillRect(gs, 0, 0, 5, 5, 16);
  game::fillRect(gs, 0, 0, 5, 5, 0);
  quad(gs, 5, 1);
  quad(gs, 7, 1);
  game::req_flush(gs, 1);
  const auto& sub = cv.mesh(1).submeshes;
  ASSERT_EQ(sub.size(), 5u);
  EXPECT_EQ(sub[0].material, sub[2].material);
  EXPECT_NE(sub[0].material, sub[1].material);
  EXPECT_NE(sub[3].material, sub[4].material);
  EXPECT_EQ(cv.hp.renderer.material(sub[3].material)->texture, gs.tex_tbl[5]);
  EXPECT_EQ(cv.hp.renderer.material(sub[4].material)->texture, gs.tex_tbl[7]);
  EXPECT_EQ(cv.hp.renderer.material(sub[0].material)->texture, 0);
  EXPECT_EQ(gs.mtl_s[0], 0x2000000);
  // Kept as a value because `sub` refers to the mesh record of layer 1, which the second flush
  // below fills again.
  const game::platform::MaterialId textured5 = sub[3].material;

  // The next step asks the cache again and makes nothing new.
  const int made = cv.hp.renderer.material_count();
  game::req_init(gs);
  // Has to follow req_init, which puts cam_layer back to 1; this call then opens that layer for
  // the new step.
  game::g2d_req_init(gs, 1);
  quad(gs, 5, 1);
  game::fillRect(gs, 0, 0, 5, 5, 16);
  game::req_flush(gs, 1);
  // The second step asks for two of the four materials made before, and in another order, so the
  // count stays the same only if the lookup goes by content.
  EXPECT_EQ(cv.hp.renderer.material_count(), made);
  EXPECT_EQ(cv.mesh(1).submeshes[0].material, textured5);
}

TEST(DrawFlush, VerticesCarryCornersTextureCoordinatesAndColours) {
  Canvas cv(1280, 800);  // draw_ofx 53
  gameSystem& gs = cv.gs();
  const Color4 c0{1, 0, 0, 1}, c1{0, 1, 0, 1}, c2{0, 0, 1, 1}, c3{1, 1, 1, 0.5f};
  // The four colours go to the top-left, top-right, bottom-right and bottom-left corners in that
  // order. The picture below takes them reversed, so colours mixed up between the two requests
  // would show.
  game::fillRect(gs, 100, 20, 30, 10, 0, c0, c1, c2, c3);
  game::drawImage(gs, 9, 200, 50, 8, 4, 16, 8, 1, 1, 0, 0, 0, c3, c2, c1, c0, 0, 0);
  game::req_flush(gs, 1);
  const auto& v = cv.mesh(1).vertices;
  ASSERT_EQ(v.size(), 8u);
  const struct {
    // Positions are in display units: the rectangle's logical x of 100 becomes 100 + 53 = 153. z
    // is the request's index in the list. v runs upwards, so on the 32 high picture the top edge
    // at 4 gives 1 - 4/32 = 0.875 and the bottom edge at 12 gives 0.625.
    float x, y, z, u, vv;
    Color4 col;
  } want[] = {
      {153, 20, 0, 0, 0, c0},           {183, 20, 0, 0, 0, c1},           {183, 30, 0, 0, 0, c2},
      {153, 30, 0, 0, 0, c3},           {253, 50, 1, 0.125f, 0.875f, c3}, {269, 50, 1, 0.375f, 0.875f, c2},
      {269, 58, 1, 0.375f, 0.625f, c1}, {253, 58, 1, 0.125f, 0.625f, c0},
  };
  for (size_t i = 0; i < v.size(); ++i) {
    EXPECT_FLOAT_EQ(v[i].x, want[i].x) << i;
    EXPECT_FLOAT_EQ(v[i].y, want[i].y) << i;
    EXPECT_FLOAT_EQ(v[i].z, want[i].z) << i;
    EXPECT_FLOAT_EQ(v[i].u, want[i].u) << i;
    EXPECT_FLOAT_EQ(v[i].v, want[i].vv) << i;
    EXPECT_EQ(v[i].r, want[i].col.r) << i;
    EXPECT_EQ(v[i].g, want[i].col.g) << i;
    EXPECT_EQ(v[i].b, want[i].col.b) << i;
    EXPECT_EQ(v[i].a, want[i].col.a) << i;
  }
}

TEST(DrawFlush, UsedLayersCloseAndEmptyOnesStayOpen) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  quad(gs, 5, 1);
  game::req_flush(gs, 1);
  // A flush that had something to draw moves cam_layer to the next layer and empties the list,
  // ready for the next g2d_req_init.
  EXPECT_EQ(gs.cam_layer, 2);
  EXPECT_EQ(gs.req_cnt, 0);

  // Nothing drawn: the layer stays and no material is asked for.
  game::g2d_req_init(gs, 1);
  // Taken after the first flush has made its material, so that the comparison covers the empty
  // flush alone.
  const int made = cv.hp.renderer.material_count();
  game::req_flush(gs, 1);
  EXPECT_EQ(gs.cam_layer, 2);
  EXPECT_EQ(cv.hp.renderer.material_count(), made);
  EXPECT_TRUE(cv.mesh(2).vertices.empty());
  EXPECT_TRUE(cv.mesh(2).submeshes.empty());

  // 3D models alone also use a layer.
  gs.g3d_req_cnt = 1;
  // Runs on layer 2 without opening it again, as the empty flush left it open.
  game::req_flush(gs, 1);
  EXPECT_EQ(gs.cam_layer, 3);
  EXPECT_EQ(gs.g3d_req_cnt, 0);
  game::req_end(gs);
  // The last used layer is the one before the open one: cam_layer is 3 here, so 2.
  EXPECT_EQ(gs.end_cam_layer, 2);

  // A new step clears its layer's old mesh when it flushes it empty.
  game::req_init(gs);
  EXPECT_EQ(gs.cam_layer, 1);
  game::g2d_req_init(gs, 1);
  game::req_flush(gs, 1);
  EXPECT_EQ(gs.cam_layer, 1);
  // The quad of the first step had left four vertices in this mesh; without the clearing it would
  // stay on screen in a step that draws nothing.
  EXPECT_TRUE(cv.mesh(1).vertices.empty());
  game::req_end(gs);
  // A step without drawing still reports layer 1 and not 0.
  EXPECT_EQ(gs.end_cam_layer, 1);
}

TEST(DrawFlush, StepStartClearsTheClosingEndDialog) {
  // Only the value 4 is reset. The neighbours 3 and 5 and the idle 0 must come through unchanged.
  const struct { uint8_t before, after; } cases[] = {{4, 0}, {3, 3}, {0, 0}, {5, 5}};
  Canvas cv;
  for (const auto& c : cases) {
    cv.gs().app().game_end_flg = c.before;
    game::req_init(cv.gs());
    EXPECT_EQ(cv.gs().app().game_end_flg, c.after) << int{c.before};
  }
}

// ------------------------------------------------------------------ limits

TEST(DrawLimits, FullListKeepsEveryIndexAsDepthAndRefusesTheNext) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  // Switched off in each test that goes past a limit on purpose; what was refused is then read
  // from limit_drops.
  gs.limit_assert = false;
  // All requests have the same flags and so form one run, which keeps the limit on sub-meshes out
  // of this test.
  for (int i = 0; i < game::kReqMax; ++i) game::fillRect(gs, 0, 0, 4, 4, 0);
  EXPECT_EQ(gs.limit_drops, 0);
  // A rectangle, a quad and a line each meet the full list, so each of the three drawing calls has
  // to refuse by itself and add one to limit_drops.
  game::fillRect(gs, 0, 0, 4, 4, 0);
  quad(gs, 5, 1);
  game::drawLine(gs, 0, 0, 5, 5, kWhite);
  EXPECT_EQ(gs.req_cnt, game::kReqMax);
  EXPECT_EQ(gs.limit_drops, 3);
  game::req_flush(gs, 1);
  const auto& v = cv.mesh(1).vertices;
  ASSERT_EQ(v.size(), 4u * game::kReqMax);
  for (size_t i = 0; i < v.size(); ++i) {
    // Integer division gives the request's number: vertices 0 to 3 have depth 0, vertices 4 to 7
    // depth 1. It asserts so that one wrong depth ends the test instead of being reported for
    // every vertex after it.
    ASSERT_EQ(v[i].z, static_cast<float>(i / 4)) << i;
  }
  // A quad's indices end on its first vertex, which for the last request is 4 * (kReqMax - 1).
  EXPECT_EQ(cv.mesh(1).indices.back(), 4 * game::kReqMax - 4);
}

TEST(DrawLimits, RequestsOpeningRun201AreDropped) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  gs.limit_assert = false;
  // Every request its own run, the last one additive.
  for (int i = 0; i < game::kSubMeshMax; ++i) game::fillRect(gs, 0, 0, 4, 4, i % 2 ? 16 : 0);
  game::fillRect(gs, 0, 0, 4, 4, 0);   // would open run 201
  game::fillRect(gs, 0, 0, 4, 4, 32);  // so would this
  // The refused requests must not count as the previous one: this rectangle has to be compared
  // with the last accepted request, number 200, whose flag is also 16.
  game::fillRect(gs, 0, 0, 4, 4, 16);  // continues run 200
  game::req_flush(gs, 1);
  EXPECT_EQ(gs.limit_drops, 2);
  const auto& m = cv.mesh(1);
  ASSERT_EQ(m.submeshes.size(), static_cast<size_t>(game::kSubMeshMax));
  // The 200 accepted rectangles and the one that joined the last run; the two refused ones leave
  // no vertices behind.
  EXPECT_EQ(m.vertices.size(), 4u * (game::kSubMeshMax + 1));
  // Two rectangles of six indices each, the one that opened the run and the one that continued it.
  EXPECT_EQ(m.submeshes.back().count, 12u);
  EXPECT_EQ(m.submeshes.back().first + m.submeshes.back().count, m.indices.size());
  // The joined rectangle is number 200 counted from 0, so its first vertex, where its indices end,
  // is 4 * 200 = 800.
  EXPECT_EQ(m.indices.back(), 4 * game::kSubMeshMax);
}

TEST(DrawLimits, NoLayerPastTheSeventh) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  gs.limit_assert = false;
  for (int layer = 1; layer <= game::kLayerMax; ++layer) {
    // The canvas has already opened layer 1; the later ones are opened here after the flush before
    // them has moved cam_layer on.
    if (layer > 1) game::g2d_req_init(gs, 1);
    EXPECT_EQ(gs.cam_layer, layer);
    quad(gs, 5, 1);
    game::req_flush(gs, 1);
  }
  // Seven used layers are a full step, not an overflow.
  EXPECT_EQ(gs.limit_drops, 0);
  game::req_end(gs);
  EXPECT_EQ(gs.end_cam_layer, game::kLayerMax);

  // An eighth opening shows nothing and its drawing is dropped at the flush,
  // leaving the seventh layer as it was.
  game::g2d_req_init(gs, 1);
  EXPECT_EQ(gs.gobj2d, 0);
  // Drawn with slot 7, while the seventh layer was drawn with slot 5, so the texture check further
  // down can tell whether these quads reached it.
  quad(gs, 7, 1);
  quad(gs, 7, 1);
  game::req_flush(gs, 1);
  // Drops past the last layer are counted per flush, not per request: two quads add one.
  EXPECT_EQ(gs.limit_drops, 1);
  EXPECT_EQ(gs.req_cnt, 0);
  // A count of 3D models alone is also work that the missing layer cannot take, so it adds a drop
  // of its own.
  gs.g3d_req_cnt = 1;
  game::req_flush(gs, 1);
  EXPECT_EQ(gs.limit_drops, 2);
  game::req_flush(gs, 1);  // nothing asked of it
  EXPECT_EQ(gs.limit_drops, 2);
  // Dropped flushes do not move cam_layer on, so it stays one past the last layer and req_end
  // still arrives at kLayerMax.
  EXPECT_EQ(gs.cam_layer, game::kLayerMax + 1);
  EXPECT_EQ(cv.mesh(game::kLayerMax).vertices.size(), 4u);
  EXPECT_EQ(cv.hp.renderer.material(cv.mesh(game::kLayerMax).submeshes[0].material)->texture, gs.tex_tbl[5]);
  game::req_end(gs);
  EXPECT_EQ(gs.end_cam_layer, game::kLayerMax);
}

// -------------------------------------------------------------- primitives

TEST(DrawImage, TextureCoordinatesOfTheRectangle) {
  // Slot 9 is 64 x 32; the rectangle (8, 4, 16, 8).
  const struct {
    // With 1 the left and right u change places while the quad's corners stay where they are.
    int hanten;
    // Draws the texture edges in by this many texels on each side. With 0.5 the span 8 to 24
    // becomes 8.5 to 23.5, and 4 to 12 becomes 4.5 to 11.5.
    float pofs;
    float ul, ur, vt, vb;
  } cases[] = {
      {0, 0, 0.125f, 0.375f, 0.875f, 0.625f},
      {1, 0, 0.375f, 0.125f, 0.875f, 0.625f},
      {0, 0.5f, 8.5f / 64, 23.5f / 64, 1 - 4.5f / 32, 1 - 11.5f / 32},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    // Set before the draw, as the coordinates are worked out when the request is made and not at
    // the flush.
    game::set_pofs(gs, c.pofs);
    game::drawImage(gs, 9, 0, 0, 8, 4, 16, 8, 1, 1, 0, 0, 0, kWhite, kWhite, kWhite, kWhite, 0, c.hanten);
    const auto& uv = gs.req_uv[0];
    const float want[4][2] = {{c.ul, c.vt}, {c.ur, c.vt}, {c.ur, c.vb}, {c.ul, c.vb}};
    for (int k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(uv[k].x, want[k][0]) << c.hanten << " " << c.pofs << " corner " << k;
      EXPECT_FLOAT_EQ(uv[k].y, want[k][1]) << c.hanten << " " << c.pofs << " corner " << k;
    }
  }
}

TEST(DrawImage, ClipsUnrotatedQuadsEdgeByEdge) {
  // Slot 5 is 64 x 64; clip rectangle (0, 0, 100, 100).
  const struct {
    const char* what;
    // Position on the screen, source rectangle in texels, one scale for both axes, and the angle,
    // which is 0 in every row because turned quads are not clipped.
    float x, y, u, v, w, h, s, roll;
    int hanten;
    bool drawn;
    float x0, y0, x2, y2;  // corners 0 and 2
    // vt and vb count from the bottom of the picture, so its top edge is 64. What the clip cuts
    // off is divided by the scale: at scale 2 a quad from x = -10 loses 10 units, which is 5
    // texels, and ul becomes 5. Mirrored at scale 1 the same cut takes 10 from the other end, and
    // ul becomes 32 - 10 = 22.
    float ul, ur, vt, vb;  // texture coordinates times 64
  } cases[] = {
      {"inside", 10, 10, 0, 0, 32, 32, 1, 0, 0, true, 10, 10, 42, 42, 0, 32, 64, 32},
      {"left edge moves u", -10, 10, 0, 0, 32, 32, 1, 0, 0, true, 0, 10, 22, 42, 10, 32, 64, 32},
      {"left edge mirrored keeps u", -10, 10, 0, 0, 32, 32, 1, 0, 1, true, 0, 10, 22, 42, 22, 0, 64, 32},
      {"right edge keeps u", 90, 10, 0, 0, 32, 32, 1, 0, 0, true, 90, 10, 100, 42, 0, 10, 64, 32},
      {"right edge mirrored moves u", 90, 10, 0, 0, 32, 32, 1, 0, 1, true, 90, 10, 100, 42, 32, 22, 64, 32},
      {"top edge", 10, -8, 0, 0, 32, 32, 1, 0, 0, true, 10, 0, 42, 24, 0, 32, 56, 32},
      {"bottom edge", 10, 90, 0, 0, 32, 32, 1, 0, 0, true, 10, 90, 42, 100, 0, 32, 64, 54},
      {"scaled left edge", -10, 10, 0, 0, 32, 32, 2, 0, 0, true, 0, 10, 54, 74, 5, 32, 64, 32},
      {"scaled bottom edge", 10, 90, 0, 0, 32, 32, 2, 0, 0, true, 10, 90, 74, 100, 0, 32, 64, 59},
      {"wholly right of the clip", 200, 10, 0, 0, 32, 32, 1, 0, 0, false, 0, 0, 0, 0, 0, 0, 0, 0},
      {"wholly above the clip", 10, -40, 0, 0, 32, 32, 1, 0, 0, false, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    game::setClip(gs, 0, 0, 100, 100);
    game::drawImage(gs, 5, c.x, c.y, c.u, c.v, c.w, c.h, c.s, c.s, c.roll, 0, 0, kWhite, kWhite, kWhite,
                    kWhite, 0, c.hanten);
    // A quad wholly outside makes no request at all, rather than one of zero size.
    ASSERT_EQ(gs.req_cnt, c.drawn ? 1 : 0) << c.what;
    if (!c.drawn) continue;
    const auto& p = gs.req_vert[0];
    EXPECT_FLOAT_EQ(p[0].x, c.x0) << c.what;
    EXPECT_FLOAT_EQ(p[0].y, c.y0) << c.what;
    EXPECT_FLOAT_EQ(p[2].x, c.x2) << c.what;
    EXPECT_FLOAT_EQ(p[2].y, c.y2) << c.what;
    const auto& uv = gs.req_uv[0];
    EXPECT_FLOAT_EQ(uv[0].x * 64, c.ul) << c.what;
    EXPECT_FLOAT_EQ(uv[1].x * 64, c.ur) << c.what;
    EXPECT_FLOAT_EQ((1 - uv[0].y) * 64, 64 - c.vt) << c.what;
    EXPECT_FLOAT_EQ((1 - uv[2].y) * 64, 64 - c.vb) << c.what;
    // The call passed flags 0; the textured bit is added by drawImage.
    EXPECT_EQ(gs.req_flg[0], 1) << c.what;
  }
}

TEST(DrawImage, RotatedQuadsTurnClockwiseAndAreNotClipped) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  // Both quads below lie far outside this rectangle, so they would be missing from the list if
  // turned quads were clipped.
  game::setClip(gs, 0, 0, 100, 100);
  // 20 x 10 at (500, 300) turned 90 degrees about its top-left corner: the
  // top edge now points down the screen.
  game::drawImage(gs, 5, 500, 300, 0, 0, 20, 10, 1, 1, 90, 0, 0, kWhite, kWhite, kWhite, kWhite, 0, 0);
  ASSERT_EQ(gs.req_cnt, 1);
  // About the top-left corner the offset (20, 0) turns into (0, 20) and (0, 10) into (-10, 0). The
  // corners keep their order, so corner 1 is now the lower one.
  const float want[4][2] = {{500, 300}, {500, 320}, {490, 320}, {490, 300}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(gs.req_vert[0][k].x, want[k][0], 1e-3) << k;
    EXPECT_NEAR(gs.req_vert[0][k].y, want[k][1], 1e-3) << k;
  }
  // Scaled, about the centre given in unscaled units.
  game::drawImage(gs, 5, 500, 300, 0, 0, 20, 10, 2, 2, 180, 10, 5, kWhite, kWhite, kWhite, kWhite, 0, 0);
  // The centre (10, 5) is scaled with the quad and lies at (500 + 20, 300 + 10) = (520, 310). Half
  // a turn about it takes the corner (500, 300) to (540, 320).
  EXPECT_NEAR(gs.req_vert[1][0].x, 540, 1e-3);
  EXPECT_NEAR(gs.req_vert[1][0].y, 320, 1e-3);
}

TEST(DrawImage, EmptySlotsAndDrawOffset) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  for (int slot : {-1, 0, 200}) quad(gs, slot, 1);
  EXPECT_EQ(gs.req_cnt, 0);
  // The quad starts 2 units earlier and is 2 wider: it begins at 10 - 2 = 8 and still ends at 8 +
  // 18 = 26. The source grows along with it, to 18 texels.
  game::set_draw_pofs(gs, 2);
  game::drawImage(gs, 5, 10, 10, 0, 0, 16, 16, 1, 1, 0, 0, 0, kWhite, kWhite, kWhite, kWhite, 0, 0);
  EXPECT_FLOAT_EQ(gs.req_vert[0][0].x, 8);
  EXPECT_FLOAT_EQ(gs.req_vert[0][2].x, 26);
  EXPECT_FLOAT_EQ(gs.req_uv[0][1].x, 18.0f / 64);
}

TEST(DrawImage, OlderCallsDrawSlotsAndPatterns) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  auto& app = gs.app();
  // Pattern 3: (8, 8, 20, 10) of image slot 2, which is texture slot 5.
  const int16_t rect[4] = {8, 8, 20, 10};
  // Each pattern takes four values in the table, x, y, width and height, so pattern 3 starts at
  // 12.
  std::copy(rect, rect + 4, app.all_ptn.begin() + 12);
  app.all_idx[3] = 2;
  gs.shared_data->all_img[2] = 5;
  // Numbers from 200 up name patterns, so 203 is pattern 3, found through all_idx and then
  // all_img. Below that the number is a texture slot and the size is the whole picture's; slot 12
  // has none and gives 0.
  EXPECT_EQ(game::ptn_getWidth(gs, 203), 20);
  EXPECT_EQ(game::ptn_getHeight(gs, 203), 10);
  EXPECT_EQ(game::ptn_getWidth(gs, 9), 64);
  EXPECT_EQ(game::ptn_getHeight(gs, 9), 32);
  EXPECT_EQ(game::ptn_getWidth(gs, 12), 0);

  // Centred across only: x starts at 100 - 20/2 = 90, while y = 50 stays the top edge and the
  // bottom is 60.
  game::_drawImageCenter(gs, 203, 100, 50);
  // The last four arguments are percentages: width 64 * 50% = 32, height 32 * 200% = 64, then 40
  // for the alpha and 80 for the brightness of the colour.
  game::_drawImage(gs, 9, 0, 0, 50, 200, 40, 80);
  game::_drawImage(gs, 12, 0, 0);  // empty slot
  ASSERT_EQ(gs.req_cnt, 2);
  EXPECT_FLOAT_EQ(gs.req_vert[0][0].x, 90);
  EXPECT_FLOAT_EQ(gs.req_vert[0][2].x, 110);
  EXPECT_FLOAT_EQ(gs.req_vert[0][2].y, 60);
  EXPECT_FLOAT_EQ(gs.req_uv[0][0].x, 8.0f / 64);
  EXPECT_EQ(gs.req_tno[0], 5);
  EXPECT_EQ(gs.req_col[0][0].a, 1);
  EXPECT_FLOAT_EQ(gs.req_vert[1][2].x, 32);
  EXPECT_FLOAT_EQ(gs.req_vert[1][2].y, 64);
  EXPECT_FLOAT_EQ(gs.req_col[1][3].r, 0.8f);
  EXPECT_FLOAT_EQ(gs.req_col[1][3].a, 0.4f);
  EXPECT_EQ(gs.req_flg[1], 1);
}

TEST(DrawRect, FillsAreClippedToTheRectangle) {
  // At 1280 x 800 the clip starts at x = -53, where the display starts.
  const struct {
    float x, y, w, h;
    bool drawn;
    // The display is 1067 units wide here, so the clip ends at 1067 - 53 = 1014. The first row
    // runs from -100 to -50 and keeps the 3 units from -53 on.
    float left, top, right, bottom;  // logical units
  } cases[] = {
      {-100, 0, 50, 10, true, -53, 0, -50, 10},
      {-120, 0, 50, 10, false, 0, 0, 0, 0},
      {1000, 630, 50, 50, true, 1000, 630, 1014, 640},
      {10, -5, 20, 20, true, 10, 0, 30, 15},
      {10, 10, 0, 20, false, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Canvas cv(1280, 800);
    gameSystem& gs = cv.gs();
    game::fillRect(gs, c.x, c.y, c.w, c.h, 0);
    ASSERT_EQ(gs.req_cnt, c.drawn ? 1 : 0) << c.x;
    if (!c.drawn) continue;
    const auto& p = gs.req_vert[0];
    // Requests hold display units; taking off the offset of 53 brings them back to the logical
    // units of the table.
    EXPECT_FLOAT_EQ(p[0].x - 53, c.left) << c.x;
    EXPECT_FLOAT_EQ(p[0].y, c.top) << c.x;
    EXPECT_FLOAT_EQ(p[2].x - 53, c.right) << c.x;
    EXPECT_FLOAT_EQ(p[2].y, c.bottom) << c.x;
  }
  // Without clipping nothing is cut.
  Canvas cv(1280, 800);
  // The same rectangle as the second row, which made no request while clipping was on.
  cv.gs().clip_enable_flg = false;
  game::fillRect(cv.gs(), -120, 0, 50, 10, 0);
  EXPECT_EQ(cv.gs().req_cnt, 1);
}

TEST(DrawLine, BarsTurnTowardsTheEndPoint) {
  const struct {
    const char* what;
    float x0, y0, x1, y1, h;
    // A bar is 1.4 longer than the distance between its ends, 11.4 for 10, and turns about a point
    // half a unit in from its start. Going up from (0, 10) it turns about (0.5, 10.5) and so
    // covers y from -0.4 to 11. With a thickness of 3 it also starts one unit higher, at 4 for y =
    // 5.
    float left, top, right, bottom;  // bounds of the four corners
  } cases[] = {
      {"across", 0, 0, 10, 0, 1, 0, 0, 11.4f, 1},
      {"up", 0, 10, 0, 0, 1, 0, -0.4f, 1, 11},
      {"three thick", 0, 5, 10, 5, 3, 0, 4, 11.4f, 7},
      {"back along itself", 10, 0, 0, 0, 1, -0.4f, 0, 11, 1},
      {"outside the clip", -500, -500, -490, -500, 1, -500, -500, -488.6f, -499},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    game::drawLine(gs, c.x0, c.y0, c.x1, c.y1, kWhite, c.h, 0);
    // The last row lies wholly off the screen and still makes its request, as lines are not
    // clipped.
    ASSERT_EQ(gs.req_cnt, 1) << c.what;
    const test::Box b = test::request_box(gs, 0);
    EXPECT_NEAR(b.l, c.left, 1e-4) << c.what;
    EXPECT_NEAR(b.t, c.top, 1e-4) << c.what;
    EXPECT_NEAR(b.r, c.right, 1e-4) << c.what;
    EXPECT_NEAR(b.b, c.bottom, 1e-4) << c.what;
  }
  // The unturned bar's corners in order.
  Canvas cv;
  game::drawLine(cv.gs(), 0, 0, 10, 0, kWhite);
  const float want[4][2] = {{0, 0}, {11.4f, 0}, {11.4f, 1}, {0, 1}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(cv.gs().req_vert[0][k].x, want[k][0]) << k;
    EXPECT_FLOAT_EQ(cv.gs().req_vert[0][k].y, want[k][1]) << k;
  }
}

TEST(DrawLine, OutlinesAreLinesOfOneUnit) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  game::drawRect(gs, 10, 10, 100, 50, kWhite);
  ASSERT_EQ(gs.req_cnt, 4);
  // Top, bottom, left, right: each starts at its first end point.
  const float starts[4][2] = {{10, 10}, {10, 60}, {11, 10}, {111, 10}};
  // The left and right edges run downwards, and the quarter turn about (10.5, 10.5) carries corner
  // 0 from (10, 10) to (11, 10). That is why they start one unit further right than the
  // rectangle's sides.
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(gs.req_vert[i][0].x, starts[i][0], 1e-4) << i;
    EXPECT_NEAR(gs.req_vert[i][0].y, starts[i][1], 1e-4) << i;
    EXPECT_EQ(gs.req_flg[i], 0);
  }
  const struct {
    int flg, want;
  } blends[] = {
      {game::Def::SPR_BLEND_ADD, 16}, {game::Def::SPR_BLEND_NORMAL, 0}, {game::Def::SPR_BLEND_LIGHT_OFF, 3}};
  for (const auto& b : blends) {
    // Empties the list, so the three lines of each triangle are requests 0 to 2 again.
    game::req_init(gs);
    game::drawTriangle(gs, 0, 0, 10, 0, 0, 10, b.flg, kWhite);
    ASSERT_EQ(gs.req_cnt, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gs.req_flg[i], b.want) << b.flg;
  }
}

TEST(DrawColour, SettersAndTheRememberedColour) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  // A value that none of the calls below sets, so it shows whether they write now_col. Only
  // __setColor does; the other two change just the drawing colour.
  gs.shared_data->now_col = 0x123456;
  game::_setColor(gs, 0xff8000);
  EXPECT_FLOAT_EQ(gs.req_col2.r, 1);
  EXPECT_FLOAT_EQ(gs.req_col2.g, 128.0f / 255);
  EXPECT_FLOAT_EQ(gs.req_col2.b, 0);
  EXPECT_FLOAT_EQ(gs.req_col2.a, 1);
  EXPECT_EQ(gs.shared_data->now_col, 0x123456);
  // The last argument is an alpha from 0 to 255: 51 / 255 = 0.2. The __setColor call after it has
  // to bring the alpha back to 1.
  game::setColor(gs, 0x0000ff, 51);
  EXPECT_FLOAT_EQ(gs.req_col2.b, 1);
  EXPECT_FLOAT_EQ(gs.req_col2.a, 0.2f);
  EXPECT_EQ(gs.shared_data->now_col, 0x123456);
  game::__setColor(gs, gs.app(), 0x336699);
  EXPECT_FLOAT_EQ(gs.req_col2.r, 0.2f);
  EXPECT_FLOAT_EQ(gs.req_col2.g, 0.4f);
  EXPECT_FLOAT_EQ(gs.req_col2.b, 0.6f);
  EXPECT_FLOAT_EQ(gs.req_col2.a, 1);
  EXPECT_EQ(gs.shared_data->now_col, 0x336699);

  // The colour-less fills take it at every corner.
  game::fillRect(gs, 0, 0, 4, 4, 0);
  // Takes the alpha in percent, 30 giving 0.3, and keeps the red, green and blue of the current
  // colour.
  game::fillRect_half(gs, 0, 0, 4, 4, 30);
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(gs.req_col[0][k].g, 0.4f);
    EXPECT_FLOAT_EQ(gs.req_col[0][k].a, 1);
    EXPECT_FLOAT_EQ(gs.req_col[1][k].g, 0.4f);
    EXPECT_FLOAT_EQ(gs.req_col[1][k].a, 0.3f);
  }
}

// ------------------------------------------------------------------ shapes

TEST(ShapeFill, FullScreenFillsCoverTheSideBands) {
  const struct {
    const char* what;
    int w, h;  // drawable pixels
    int x, y, sx, sy;
    // The logical screen sits in the middle of the display: (1136 - 960) / 2 = 88, up to 88 + 960
    // = 1048. Only the fill that covers all of 960 x 640 is widened to the display's edges; with
    // 639 rows it stays between 88 and 1048.
    float left, right;  // display units
  } cases[] = {
      {"full screen at 1136", 2400, 1080, 0, 0, 960, 640, 0, 1136},
      {"one row short at 1136", 2400, 1080, 0, 0, 960, 639, 88, 1048},
      {"full screen at 1067", 1280, 800, 0, 0, 960, 640, 0, 1067},
      {"full screen at 960", 960, 640, 0, 0, 960, 640, 0, 960},
  };
  for (const auto& c : cases) {
    Canvas cv(c.w, c.h);
    gameSystem& gs = cv.gs();
    // Both shape calls get the same rectangle, as each has to do the widening.
    game::_fillRect(gs, gs.app(), c.x, c.y, c.sx, c.sy);
    game::fillRectRGB(gs, gs.app(), c.x, c.y, c.sx, c.sy, 0xff000000u, 0, 0);
    ASSERT_EQ(gs.req_cnt, 2) << c.what;
    for (int i = 0; i < 2; ++i) {
      EXPECT_FLOAT_EQ(gs.req_vert[i][0].x, c.left) << c.what;
      EXPECT_FLOAT_EQ(gs.req_vert[i][1].x, c.right) << c.what;
    }
  }
}

TEST(ShapeFill, OffsetAndDoubling) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  gs.clip_enable_flg = false;
  // The offsets differ in size and sign, so an exchanged x and y would show: (10, 20) moves to
  // (17, 17).
  gs.shared_data->sys_2d_ofs_x = 7;
  gs.shared_data->sys_2d_ofs_y = -3;
  game::_fillRect(gs, gs.app(), 10, 20, 30, 40);
  // Doubles position and size but not the offset, which is added afterwards: x = 10 * 2 + 7 = 27
  // and y = 20 * 2 - 3 = 37, and the far corner is at 27 + 60 = 87 and 37 + 80 = 117.
  gs.draw_pos_bai_flg = 1;
  game::fillRectRGB(gs, gs.app(), 10, 20, 30, 40, 0xff000000u, 0, 0);
  ASSERT_EQ(gs.req_cnt, 2);
  EXPECT_FLOAT_EQ(gs.req_vert[0][0].x, 17);
  EXPECT_FLOAT_EQ(gs.req_vert[0][0].y, 17);
  EXPECT_FLOAT_EQ(gs.req_vert[0][2].x, 47);
  EXPECT_FLOAT_EQ(gs.req_vert[0][2].y, 57);
  EXPECT_FLOAT_EQ(gs.req_vert[1][0].x, 27);
  EXPECT_FLOAT_EQ(gs.req_vert[1][0].y, 37);
  EXPECT_FLOAT_EQ(gs.req_vert[1][2].x, 87);
  EXPECT_FLOAT_EQ(gs.req_vert[1][2].y, 117);
}

TEST(ShapeFill, ExplicitColourAndBlend) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  // A current colour unlike the three explicit ones; it is read again at the end to show that
  // fillRectRGB neither uses nor changes it.
  game::__setColor(gs, gs.app(), 0x112233);
  // The colour has its alpha in the top byte, then red, green and blue: 0xCC = 204, 0, 6 and 0x2B
  // = 43.
  game::fillRectRGB(gs, gs.app(), 0, 0, 10, 10, 0xCC00062Bu, 0, 0);
  gs.shared_data->alpha_mode = 1;
  game::fillRectRGB(gs, gs.app(), 0, 0, 10, 10, 0x40ffffffu, 0, 0);
  gs.shared_data->alpha_mode = 2;
  game::fillRectRGB(gs, gs.app(), 0, 0, 10, 10, 0x80000000u, 0, 0);
  ASSERT_EQ(gs.req_cnt, 3);
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(gs.req_col[0][k].r, 0);
    EXPECT_FLOAT_EQ(gs.req_col[0][k].g, 6.0f / 255);
    EXPECT_FLOAT_EQ(gs.req_col[0][k].b, 43.0f / 255);
    EXPECT_FLOAT_EQ(gs.req_col[0][k].a, 204.0f / 255);
    EXPECT_FLOAT_EQ(gs.req_col[1][k].r, 1);
    EXPECT_FLOAT_EQ(gs.req_col[1][k].a, 64.0f / 255);
  }
  EXPECT_EQ(gs.req_flg[0], 0);
  EXPECT_EQ(gs.req_flg[1], 16);
  // Of the modes tried only 1 turns into a blend flag, 16; mode 2 draws like mode 0.
  EXPECT_EQ(gs.req_flg[2], 0);
  EXPECT_FLOAT_EQ(gs.req_col2.r, 0x11 / 255.0f);
  EXPECT_EQ(gs.shared_data->now_col, 0x112233);
  game::req_flush(gs, 1);
  const auto& sub = cv.mesh(1).submeshes;
  // The first and third rectangles have equal flags, but the additive one between them keeps them
  // in separate runs, since requests are drawn in order.
  ASSERT_EQ(sub.size(), 3u);
  EXPECT_EQ(cv.shader(sub[1].material), "db1bi0");
}

}  // namespace
