// The older pattern drawers (clipped, turned by a bit, the 3D-style one and
// the textured-3D path that draws nothing), the 3D view opened in one call,
// and the older map pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "canvas.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/model3d.h"
#include "graphics/sprites.h"
#include "graphics/textures.h"
#include "host/image_sets.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"

namespace {

using game::Color4;
using game::gameSystem;
using test::Box;
using test::expect_box;

// The sprite screen (see test::PatternCanvas), image slot 4 of type 2,
// pattern 13 (0, 0, 20, 10) of image slot 4.
struct Canvas : test::PatternCanvas {
  // Pattern 13 has the same 20 by 10 size as pattern 10, so the two can share expected boxes and
  // differ in the image type of their slot.
  Canvas() : PatternCanvas(2) { pattern(13, 4, 0, 0, 20, 10); }
};

using test::uv_top_left;

// ------------------------------------------------------------ draw_ptn_clip

TEST(SpriteOlderClip, OnlyThePartInsideTheRectangleIsDrawn) {
  // Pattern 10 (8, 4, 20, 10) at (100, 50) spans (100, 50)-(120, 60).
  const struct {
    const char* what;
    int32_t cx, cy, cw, ch;
    bool drawn;
    Box box;
    // The texture origin moves by as much as is cut off: with the clip at (110, 52) it is 8 + 10 =
    // 18 and 4 + 2 = 6. Cuts on the right or bottom leave it at (8, 4).
    float u, v;  // texel of the top-left corner
  } cases[] = {
      {"wholly inside", 0, 0, 960, 640, true, {100, 50, 120, 60}, 8, 4},
      {"left and top cut", 110, 52, 100, 100, true, {110, 52, 120, 60}, 18, 6},
      {"right and bottom cut", 0, 0, 105, 55, true, {100, 50, 105, 55}, 8, 4},
      {"a strip inside", 104, 0, 3, 640, true, {104, 50, 107, 60}, 12, 4},
      {"touching the right edge", 120, 0, 50, 640, false, {}, 0, 0},
      {"apart", 200, 200, 10, 10, false, {}, 0, 0},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    // The clip is a position and a size, so the strip at 104 with width 3 keeps 104 to 107. A clip
    // starting at 120, where the pattern ends, leaves no width and nothing is queued.
    game::draw_ptn_clip(gs, cv.app(), 10, 100, 50, c.cx, c.cy, c.cw, c.ch);
    ASSERT_EQ(gs.req_cnt, c.drawn ? 1 : 0) << c.what;
    if (!c.drawn) continue;
    expect_box(gs, 0, c.box, c.what);
    const auto uv = uv_top_left(gs, 0);
    EXPECT_FLOAT_EQ(uv.x, c.u / 64) << c.what;
    // Texture v counts from the bottom of the 64 texel picture, hence the 1 - v / 64: row 4
    // becomes 0.9375.
    EXPECT_FLOAT_EQ(uv.y, 1 - c.v / 64) << c.what;
    EXPECT_EQ(gs.req_tno[0], 5) << c.what;
  }
  // A pattern whose image slot has no texture, and numbers outside the table.
  Canvas cv;
  for (int p : {12, -1, 1482}) game::draw_ptn_clip(cv.gs(), cv.app(), p, 100, 50, 0, 0, 960, 640);
  EXPECT_EQ(cv.gs().req_cnt, 0);
}

// ------------------------------------------------------------ draw_ptn_trans

TEST(SpriteOlderTrans, ABitOfTheFlagTurnsPatternsOfTheThreeDPath) {
  // Both boxes share the centre (110, 55). A quarter turn swaps the 20 by 10 size, giving 105 to
  // 115 across and 45 to 65 down.
  const Box flat{100, 50, 120, 60}, upright{105, 45, 115, 65};
  const struct {
    int ptn;
    int32_t flg;
    // A single low bit selects the mode one above its bit number: 16 is bit 4 and gives mode 5.
    // With 0, 3 or 128 the mode ends as it began. In these rows the odd modes stand upright and
    // the even ones lie flat.
    int16_t before, after;
    Box box;
  } cases[] = {
      {13, 1, 0, 1, upright},  {13, 2, 0, 2, flat},     {13, 4, 0, 3, upright}, {13, 8, 0, 4, flat},
      {13, 16, 0, 5, upright}, {13, 64, 0, 7, upright}, {13, 3, 2, 2, flat},    {13, 128, 1, 1, upright},
      {13, 0, 0, 0, flat},     {10, 1, 0, 0, flat},     {10, 1, 1, 1, upright},  // type 1: the flag is not
                                                                                 // read
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    // The mode lives in the game object and is not put back after the call, so a mode set by one
    // draw is still there for the next.
    cv.app().trans_mode = c.before;
    game::draw_ptn_trans(gs, cv.app(), c.ptn, 100, 50, c.flg, 50);
    const std::string what = "pattern " + std::to_string(c.ptn) + " flag " + std::to_string(c.flg);
    EXPECT_EQ(cv.app().trans_mode, c.after) << what;
    ASSERT_EQ(gs.req_cnt, 1) << what;
    expect_box(gs, 0, c.box, what);
    EXPECT_FLOAT_EQ(gs.req_col[0][0].a, 1) << what << ": alpha is not used";
  }
}

// ------------------------------------------------------------ drawTex3D_old

TEST(SpriteOlderTex3D, ScaleTurnOpacityBlendAndMirror) {
  const struct {
    const char* what;
    // An alpha_flg of 1 halves the alpha, 2 adds, and 0 and 3 draw normally. The size is in
    // percent and grows from the top-left corner: 200 makes 40 by 20, ending at (140, 70).
    int32_t alpha_flg, size, ang, hanten;
    int8_t mirror_before;
    // For the turned row, the doubled box (100, 50)-(140, 70) has its centre at (120, 60). Turning
    // 40 by 20 by 90 degrees about it gives 110 to 130 across and 40 to 80 down.
    Box box;
    float alpha;
    int flg;
    bool mirrored;
    int8_t mirror_after;
  } cases[] = {
      {"plain", 0, 100, 0, 0, 0, {100, 50, 120, 60}, 1, 0, false, 0},
      {"half", 1, 100, 0, 0, 0, {100, 50, 120, 60}, 0.5f, 0, false, 0},
      {"additive", 2, 100, 0, 0, 0, {100, 50, 120, 60}, 1, game::kReqBlendAdd, false, 0},
      {"doubled", 3, 200, 0, 0, 0, {100, 50, 140, 70}, 1, 0, false, 0},
      {"turned about its centre", 0, 200, 90, 0, 0, {110, 40, 130, 80}, 1, 0, false, 0},
      {"mirrored for the call", 0, 100, 0, 1, 0, {100, 50, 120, 60}, 1, 0, true, 0},
      {"the caller's mirror is kept", 0, 100, 0, 0, 1, {100, 50, 120, 60}, 1, 0, true, 1},
  };
  for (const auto& c : cases) {
    Canvas cv;
    gameSystem& gs = cv.gs();
    // The mirror flag is shared state that the call may change while it draws. The hanten argument
    // mirrors this one picture, and afterwards the flag must again hold the caller's value.
    gs.shared_data->sprite_hanten_flg = c.mirror_before;
    game::drawTex3D_old(gs, cv.app(), 10, 100, 50, 7, c.alpha_flg, c.size, c.ang, c.hanten, 3);
    ASSERT_EQ(gs.req_cnt, 1) << c.what;
    expect_box(gs, 0, c.box, c.what);
    EXPECT_FLOAT_EQ(gs.req_col[0][2].a, c.alpha) << c.what;
    EXPECT_FLOAT_EQ(gs.req_col[0][2].r, 1) << c.what;
    EXPECT_EQ(gs.req_flg[0], c.flg | game::kReqTextured) << c.what;
    // Once turned, the top-left point on screen is no longer the pattern's own top-left corner, so
    // the texel is compared only at angle 0. Mirrored, that point shows the right edge, 8 + 20 =
    // 28.
    if (c.ang == 0) {
      EXPECT_FLOAT_EQ(uv_top_left(gs, 0).x, (c.mirrored ? 28.0f : 8.0f) / 64) << c.what;
    }
    EXPECT_EQ(gs.shared_data->sprite_hanten_flg, c.mirror_after) << c.what;
  }
  // Any image type draws while the slot has a texture; none without.
  Canvas cv;
  // Pattern 13 has a type 2 image and pattern 12 no texture, so the total of 1 comes from the
  // first call.
  game::drawTex3D_old(cv.gs(), cv.app(), 13, 0, 0, 0, 0, 100, 0, 0, 0);
  game::drawTex3D_old(cv.gs(), cv.app(), 12, 0, 0, 0, 0, 100, 0, 0, 0);
  EXPECT_EQ(cv.gs().req_cnt, 1);
}

TEST(SpriteOlderTex3D, TheTexturedThreeDPathAndTheShadowDrawNothing) {
  Canvas cv;
  gameSystem& gs = cv.gs();
  game::draw_kage_delete(gs, cv.app(), 10, 100, 50);
  game::drawTex3D(gs, cv.app(), 10, 1.5f, 2.5f);
  game::drawTex3D_img(gs, 10, 0, 0);
  game::drawTex3D_img_sub(gs, 4, 0, 0, 0, 0, 20, 10);
  game::drawTex_base(gs, 5);
  game::drawTex(gs, 5, 0, 0);
  game::drawTex_cut(gs, 5, 0, 0, 8, 4, 20, 10);
  game::drawTexHalf(gs, 5, 0, 0);
  game::drawTexPoly(gs, 5, 0, 0);
  game::drawTexPolyAng(gs, 5, 0, 0, 45);
  game::drawTexNorHalf(gs, 5, 0, 0);
  game::drawTexNorPoly(gs, 5, 0, 0);
  // The count is read once, after the flush, so it covers the calls above together with whatever
  // the flush itself might queue.
  game::i3d_flush(gs);
  EXPECT_EQ(gs.req_cnt, 0);
}

// ------------------------------------------------------------ draw3d_start

TEST(ModelOlderView, StartClosesTheLayerAndOpensTheNextAsThreeD) {
  const struct {
    const char* what;
    bool drawn_before;
    bool sub;
    // Drawing on layer 1 uses it up, so the 3D view opens on layer 2. If nothing was drawn, layer
    // 1 is taken over instead of being left empty.
    int layer;
    float c_near, c_far;
  } cases[] = {
      {"after 2D drawing", true, false, 2, 0.1f, 1000},
      {"on an unused layer", false, false, 1, 0.1f, 1000},
      {"with its own planes", true, true, 2, 1, 50},
  };
  for (const auto& c : cases) {
    test::Screen s;
    gameSystem& gs = s.gs();
    s.open_layer();
    // Leaves one 2D request waiting. The zero count checked after the start shows that opening the
    // view does not carry it over into the 3D layer.
    if (c.drawn_before) game::fillRect(gs, 0, 0, 10, 10, 0);
    if (c.sub) {
      game::draw3d_start_sub(gs, 0, 0, 960, 640, 1, 50);
    } else {
      game::draw3d_start(gs, 0, 0, 960, 640);
    }
    EXPECT_EQ(gs.req_cnt, 0) << c.what;
    EXPECT_EQ(gs.cam_layer, c.layer) << c.what;
    // The current camera must be the very entry that the table holds for this layer, not merely
    // one with equal settings.
    EXPECT_EQ(gs.gcam, gs.gcam_tbl[static_cast<size_t>(c.layer)]) << c.what;
    EXPECT_FLOAT_EQ(gs.g3d_cam.near_plane, c.c_near) << c.what;
    EXPECT_FLOAT_EQ(gs.g3d_cam.far_plane, c.c_far) << c.what;
  }
}

// ------------------------------------------------------------ map_png_set

namespace pf = game::platform;

// The options take over the resources; the unique_ptr cannot be copied, so it has to be moved in.
pf::HeadlessOptions with(std::unique_ptr<pf::Resources> res) {
  pf::HeadlessOptions o;
  o.resources = std::move(res);
  return o;
}

// A game object over pictures in memory, its image slots empty.
struct MapRig {
  // Hands a raw pointer to the private constructor, which gives ownership to the platform and can
  // still keep the pointer for adding pictures later.
  MapRig() : MapRig(new pf::MemoryResources) {}
  gameSystem& gs() { return *host.gs; }
  game::GameLib& app() { return gs().app(); }
  void image(const std::string& name, uint32_t w) {
    store->put(pf::ResKind::Image, name, test::png_header(w, 16));
  }
  // Width of the picture in image slot `slot`; 0 when it is empty.
  int width(int slot) {
    // A slot holds a texture number, with -1 for empty, so it must be tested before the width is
    // asked for.
    const int32_t tex = gs().shared_data->all_img[static_cast<size_t>(slot)];
    return tex == -1 ? 0 : game::tex_getWidth(gs(), tex);
  }

 private:
  explicit MapRig(pf::MemoryResources* m) : hp(with(std::unique_ptr<pf::Resources>(m))), host(hp.platform()) {
    store = m;
    // gs() reads host.gs, so the game system has to exist before the calls below. set_screen_size
    // then comes before g2d_init, which is given the screen width and height.
    host.gs = std::make_unique<gameSystem>(host);
    game::set_screen_size(gs());
    game::g2d_init(gs(), gs().screen_width, gs().screen_height);
    gs().shared_data->all_img.fill(-1);
    gs().img_load_type.fill(0);
    // The -7 marks untouched entries: it is neither a slot number nor the -1 used for empty slots.
    app().all_idx.fill(-7);
  }

 public:
  // The order matters: host is built from hp.platform(), so hp must be declared first, and it is
  // also destroyed last.
  pf::HeadlessPlatform hp;
  game::Host host;
  // Not owned; the platform holds the object, so the pointer is good only as long as hp lives.
  pf::MemoryResources* store = nullptr;
};

TEST(ImageSetOlderMap, PictureWalkBytesAndOverlayPatternsOfAMap) {
  // Map n takes row n - 1: map 3 gets {5, 6}. Map 0 and maps past the third have no row and get
  // {-1, -1}.
  const std::array<std::array<int8_t, 2>, 3> trw{{{1, 2}, {3, 4}, {5, 6}}};
  const std::vector<int16_t> ex{0, 0, 8, 8, 8, 0, 8, 8};
  const struct {
    const char* what;
    int32_t map;
    bool game_tables;
    std::array<int8_t, 2> walk;
    // The picture is number 9999 + map and the overlay the one before it. Widths are the number
    // less 9990, so map 3 gives 10002 and 10001, or 12 and 11. Map 0 loads no overlay.
    int picture, overlay;  // widths in slots 42 and 29, 0 empty
    // The patterns are set only when the overlay was loaded and the table has entries; map 40
    // lacks the first and the game's own tables the second.
    bool patterns;
  } cases[] = {
      {"map 0 takes only its picture", 0, false, {-1, -1}, 9, 0, false},
      {"map 3 takes its walk row", 3, false, {5, 6}, 12, 11, true},
      {"map 1", 1, false, {1, 2}, 10, 9, true},
      {"a map past the walk table", 5, false, {-1, -1}, 14, 13, true},
      {"the game's own tables are empty", 2, true, {-1, -1}, 11, 10, false},
      {"a missing picture leaves the slots empty", 40, false, {-1, -1}, 0, 0, false},
  };
  for (const auto& c : cases) {
    MapRig r;
    // Each picture's width tells its number apart.
    for (int n = 9999; n <= 10004; ++n)
      r.image(game::image_set_name("set1", n), static_cast<uint32_t>(n - 9990));
    // Starts from a value that no case expects, so {-1, -1} proves a reset rather than a field
    // left alone.
    r.app().trwWlk = {9, 9};
    r.gs().game_q_save_wait = 0;
    if (c.game_tables) {
      game::map_png_set(r.gs(), r.app(), c.map, -1);
    } else {
      game::map_png_set_tbl(r.gs(), r.app(), c.map, -1, trw, ex);
    }
    EXPECT_EQ(r.gs().game_q_save_wait, 3) << c.what;
    EXPECT_EQ(r.app().trwWlk, c.walk) << c.what;
    EXPECT_EQ(r.width(42), c.picture) << c.what;
    EXPECT_EQ(r.width(29), c.overlay) << c.what;
    // The type is set to 1 even for map 40, whose picture is not found, so it does not tell
    // whether the slot is filled.
    EXPECT_EQ(r.app().img_type_tbl[42], 1) << c.what;
    EXPECT_EQ(r.app().img_type_tbl[29], c.map > 0 ? 1 : 0) << c.what;
    for (int p : {1417, 1418})
      EXPECT_EQ(r.app().all_idx[static_cast<size_t>(p)], c.patterns ? 29 : -7) << c.what;
    // Eight numbers at four per pattern fill 1417 and 1418; the next entry must stay untouched.
    EXPECT_EQ(r.app().all_idx[1419], -7) << c.what;
    if (c.patterns) {
      for (size_t i = 0; i < ex.size(); ++i) EXPECT_EQ(r.app().all_ptn[1417 * 4 + i], ex[i]) << c.what;
    }
  }
}

}  // namespace
