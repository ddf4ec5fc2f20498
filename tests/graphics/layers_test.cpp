// The logical screen, the layer cameras and the clip rectangle.
#include "graphics/layers.h"

#include <gtest/gtest.h>

#include <set>

#include "base/game_system.h"
#include "base/host.h"
#include "canvas.h"
#include "graphics/draw.h"
#include "platform/headless/headless.h"

namespace {

using game::gameSystem;

// A game object on a headless screen of w x h pixels with its layers made.
struct Screen : test::Screen {
  using test::Screen::Screen;
  // Layers count from 1, so `layer` must be one that layer set-up has made. The camera pointer is
  // dereferenced unchecked, and entry 0 of the table holds handle 0.
  const game::platform::OrthoCamera& cam(int layer) { return hp.renderer.camera(gs().gcam_tbl[layer])->cam; }
};

TEST(LayerScreen, WidthFollowsTheDisplaysProportions) {
  // The logical width takes one of three values rather than a computed one: 960 up to 3:2, 1067 up
  // to 5:3, 1136 beyond. 1000x600 is exactly 5:3 and 1001x600 is just past it, so that pair pins
  // the border. The offset is half the extra width in whole units: (1067 - 960) / 2 gives 53.
  const struct {
    int w, h;
    int width, ofx, size_ofs;
  } cases[] = {
      {2400, 1080, 1136, 88, 80}, {1280, 800, 1067, 53, 30}, {1024, 768, 960, 0, 0},
      {960, 640, 960, 0, 0},      {1000, 600, 1067, 53, 30}, {1001, 600, 1136, 88, 80},
  };
  for (const auto& c : cases) {
    Screen s(c.w, c.h);
    gameSystem& gs = s.gs();
    EXPECT_EQ(gs.screen_width, c.width) << c.w << "x" << c.h;
    EXPECT_EQ(gs.screen_height, 640);
    EXPECT_EQ(gs.screen_ofx, c.ofx) << c.w << "x" << c.h;
    EXPECT_EQ(gs.screen_ofy, 0);
    EXPECT_EQ(gs.draw_ofx, static_cast<float>(c.ofx)) << c.w << "x" << c.h;
    EXPECT_EQ(gs.draw_ofy, 0);
    EXPECT_EQ(gs.disp_size_ofs, c.size_ofs) << c.w << "x" << c.h;
    EXPECT_EQ(gs.screen_rotate, 0);
    // The first clip rectangle is exactly the display.
    EXPECT_TRUE(gs.clip_enable_flg);
    // Logical x 0 is the left edge of the 960-wide middle part, so on a wider display the visible
    // area begins at a negative x: -88 when the width is 1136.
    EXPECT_EQ(gs.clip_x, -c.ofx);
    EXPECT_EQ(gs.clip_y, 0);
    EXPECT_EQ(gs.clip_w, c.width);
    EXPECT_EQ(gs.clip_h, 640);
    EXPECT_EQ(gs.disp_width, c.width);
    EXPECT_EQ(gs.disp_height, 640);
  }
}

TEST(LayerInit, SevenCamerasAndMeshesOfTheirOwn) {
  Screen s;
  gameSystem& gs = s.gs();
  EXPECT_EQ(gs.gcam_tbl[0], 0);
  EXPECT_EQ(gs.gobj2d_tbl[0], 0);
  // Sets drop duplicates, so a size of 7 after the loop proves that no two layers share a camera
  // or a mesh.
  std::set<int> cams, meshes;
  for (int i = 1; i <= game::kLayerMax; ++i) {
    EXPECT_NE(s.hp.renderer.camera(gs.gcam_tbl[i]), nullptr) << i;
    EXPECT_NE(s.hp.renderer.mesh(gs.gobj2d_tbl[i]), nullptr) << i;
    cams.insert(gs.gcam_tbl[i]);
    meshes.insert(gs.gobj2d_tbl[i]);
    EXPECT_EQ(gs.layer_zoom[i], 1);
  }
  EXPECT_EQ(cams.size(), 7u);
  EXPECT_EQ(meshes.size(), 7u);
  // The renderer's own counts show that set-up made nothing beyond the handles in the two tables.
  EXPECT_EQ(s.hp.renderer.camera_count(), 7);
  EXPECT_EQ(s.hp.renderer.mesh_count(), 7);
  EXPECT_EQ(gs.fonty, 2);
  EXPECT_EQ(gs.save_clip_idx, 0);
  EXPECT_EQ(gs.mtl_idx, 0);
  EXPECT_TRUE(gs.mtl_dict.empty());
}

TEST(LayerCamera, FullDisplayIsLetterboxed) {
  // The scale is the smaller of w / logical width and h / 640, and what is left over is split
  // evenly. For 2400x1080 that is min(2.11, 1.6875), so the picture is 1136 * 1.6875 = 1917 pixels
  // wide and starts at (2400 - 1917) / 2 = 241.5. The camera's x is the whole-number half of the
  // width plus 0.5: 1067 gives 533.5.
  const struct {
    int w, h;
    float scale, vx, vy;
    float pos_x;
  } cases[] = {
      {2400, 1080, 1.6875f, 241.5f, 0, 568.5f},
      {1280, 800, 1280.0f / 1067, 0, (800 - 1280.0f / 1067 * 640) * 0.5f, 533.5f},
      {1024, 768, 1024.0f / 960, 0, (768 - 1024.0f / 960 * 640) * 0.5f, 480.5f},
      {960, 640, 1, 0, 0, 480.5f},
      {1920, 640, 1, (1920 - 1136) * 0.5f, 0, 568.5f},
  };
  for (const auto& c : cases) {
    Screen s(c.w, c.h);
    gameSystem& gs = s.gs();
    game::req_init(gs);
    game::g2d_req_init(gs, 1);
    EXPECT_FLOAT_EQ(gs.view_scale, c.scale) << c.w;
    EXPECT_NEAR(gs.view_x, c.vx, 1e-3) << c.w;
    EXPECT_NEAR(gs.view_y, c.vy, 1e-3) << c.w;
    const auto& cam = s.cam(1);
    const float dw = static_cast<float>(gs.screen_width);
    // The camera takes its viewport as fractions of the display, whereas gs.view_x and gs.view_y
    // are in pixels.
    EXPECT_NEAR(cam.view_x, c.vx / c.w, 1e-6) << c.w;
    EXPECT_NEAR(cam.view_y, c.vy / c.h, 1e-6) << c.w;
    EXPECT_FLOAT_EQ(cam.view_w, c.scale * dw / c.w) << c.w;
    EXPECT_FLOAT_EQ(cam.view_h, c.scale * 640 / c.h) << c.w;
    EXPECT_FLOAT_EQ(cam.half_height, 320) << c.w;
    EXPECT_FLOAT_EQ(cam.pos_x, c.pos_x) << c.w;
    EXPECT_FLOAT_EQ(cam.pos_y, 320.5f) << c.w;
    EXPECT_FLOAT_EQ(cam.pos_z, 2000);
    EXPECT_FLOAT_EQ(cam.near_plane, 0.3f);
    EXPECT_FLOAT_EQ(cam.far_plane, 2001);
    EXPECT_EQ(cam.depth, 1);
    // The mask is 1 << layer, so the camera of layer 1 sees only what lies on layer 1.
    EXPECT_EQ(cam.cull_mask, 2u);
  }
}

TEST(LayerCamera, ZoomNarrowsTheViewAboutTheCentre) {
  Screen s(2400, 1080);
  gameSystem& gs = s.gs();
  game::req_init(gs);
  // Half the visible height is 320 / zoom, so zoom 2 shows 160 units either side of the centre.
  // The pixel scale of the letterbox stays as it was.
  const struct { float zoom, half_height; } cases[] = {{2, 160}, {0.5f, 640}, {1.25f, 256}};
  for (const auto& c : cases) {
    game::g2d_req_init(gs, c.zoom);
    EXPECT_FLOAT_EQ(s.cam(1).half_height, c.half_height) << c.zoom;
    EXPECT_FLOAT_EQ(s.cam(1).pos_x, 568.5f) << c.zoom;
    EXPECT_FLOAT_EQ(s.cam(1).pos_y, 320.5f) << c.zoom;
    EXPECT_FLOAT_EQ(gs.view_scale, 1.6875f) << c.zoom;
  }
}

TEST(LayerCamera, ViewportShowsARectangleCentredOnAPoint) {
  // The rectangle is in logical units from the top left of the letterboxed picture, the viewport
  // in pixels from the bottom left. In the second case x is 241.5 + 100 * 1.6875, and y is (640 -
  // 200 - 100) * 1.6875 = 573.75. The 88 units of side offset take no part.
  const struct {
    int w, h;
    float zoom, x, y, rw, rh, cx, cy;
    float px, py, pw, ph;  // the viewport in pixels from the bottom left
  } cases[] = {
      {960, 640, 1, 100, 200, 300, 100, 400, 250, 100, 340, 300, 100},
      {2400, 1080, 1, 100, 200, 300, 100, 400, 250, 241.5f + 168.75f, 573.75f, 506.25f, 168.75f},
      {960, 640, 2, 0, 0, 960, 640, 480, 320, 0, 0, 960, 640},
  };
  for (const auto& c : cases) {
    Screen s(c.w, c.h);
    gameSystem& gs = s.gs();
    game::req_init(gs);
    game::g2d_req_init(gs, 1);  // the letterbox of the display
    // Nothing was requested, so this flush does not move on to layer 2: the next call opens layer
    // 1 again, and that is the camera read below.
    game::req_flush(gs, 1);
    game::g2d_req_init(gs, c.zoom, c.x, c.y, c.rw, c.rh, c.cx, c.cy);
    const auto& cam = s.cam(1);
    EXPECT_FLOAT_EQ(cam.view_x * c.w, c.px) << c.w << " " << c.y;
    EXPECT_FLOAT_EQ(cam.view_y * c.h, c.py) << c.w << " " << c.y;
    EXPECT_FLOAT_EQ(cam.view_w * c.w, c.pw) << c.w << " " << c.y;
    EXPECT_FLOAT_EQ(cam.view_h * c.h, c.ph) << c.w << " " << c.y;
    // The visible height comes from the rectangle and not from the screen: 100 units high at zoom
    // 1 gives 50, and 640 at zoom 2 gives 160.
    EXPECT_FLOAT_EQ(cam.half_height, c.rh * 0.5f / c.zoom);
    EXPECT_FLOAT_EQ(cam.pos_x, c.cx + 0.5f);
    EXPECT_FLOAT_EQ(cam.pos_y, c.cy + 0.5f);
    EXPECT_EQ(cam.depth, 1);
    EXPECT_EQ(cam.cull_mask, 2u);
  }
}

TEST(LayerStep, OpenedLayersDrawInOrderAndTheStepStartHidesThem) {
  Screen s;
  gameSystem& gs = s.gs();
  auto& r = s.hp.renderer;
  game::req_init(gs);
  game::g2d_req_init(gs, 1);
  // The request matters: a flush advances to the next layer only when the current one has
  // something on it, and the checks below need layer 2 to open.
  game::fillRect(gs, 0, 0, 10, 10, 0);
  game::req_flush(gs, 1);
  game::g2d_req_init(gs, 1);
  EXPECT_EQ(gs.gcam, gs.gcam_tbl[2]);
  EXPECT_EQ(gs.gobj2d, gs.gobj2d_tbl[2]);
  game::fillRect(gs, 0, 0, 10, 10, 0);
  game::req_flush(gs, 1);
  game::req_end(gs);
  EXPECT_EQ(r.camera(gs.gcam_tbl[2])->cam.depth, 2);
  EXPECT_EQ(r.camera(gs.gcam_tbl[2])->cam.cull_mask, 4u);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(r.mesh(gs.gobj2d_tbl[i])->layer, i);
    EXPECT_TRUE(r.mesh(gs.gobj2d_tbl[i])->active);
    EXPECT_TRUE(r.camera(gs.gcam_tbl[i])->active);
  }
  r.present();
  using Draw = game::platform::HeadlessRenderer::Draw;
  // Each entry pairs a camera with the mesh it drew, so comparing whole lists checks the order as
  // well as the contents.
  const std::vector<Draw> both{{gs.gcam_tbl[1], gs.gobj2d_tbl[1]}, {gs.gcam_tbl[2], gs.gobj2d_tbl[2]}};
  EXPECT_EQ(r.last_draw_list(), both);

  // The next step opens layer 1 only; layer 2 shows nothing.
  game::req_init(gs);
  for (int i = 1; i <= game::kLayerMax; ++i) {
    EXPECT_FALSE(r.mesh(gs.gobj2d_tbl[i])->active) << i;
    EXPECT_FALSE(r.camera(gs.gcam_tbl[i])->active) << i;
  }
  // No shape is requested this time, yet the opened layer still counts as shown and its pair
  // appears in the draw list.
  game::g2d_req_init(gs, 1);
  game::req_flush(gs, 1);
  r.present();
  const std::vector<Draw> first{{gs.gcam_tbl[1], gs.gobj2d_tbl[1]}};
  EXPECT_EQ(r.last_draw_list(), first);

  // Paused: no camera draws; resumed, they do again.
  game::g2d_camera_disable(gs);
  // Pausing works on `enabled`, which is separate from the `active` state that opening a layer and
  // starting a step change. A camera needs both to draw.
  for (int i = 1; i <= game::kLayerMax; ++i) EXPECT_FALSE(r.camera(gs.gcam_tbl[i])->enabled) << i;
  r.present();
  EXPECT_TRUE(r.last_draw_list().empty());
  game::g2d_req_init(gs, 1);  // opening does not touch the pause switch
  EXPECT_FALSE(r.camera(gs.gcam_tbl[1])->enabled);
  game::g2d_camera_enable(gs);
  for (int i = 1; i <= game::kLayerMax; ++i) EXPECT_TRUE(r.camera(gs.gcam_tbl[i])->enabled) << i;
  r.present();
  EXPECT_EQ(r.last_draw_list(), first);
}

TEST(Clip, RectangleIsKeptInsideTheDisplay) {
  // In the first case the left end moves from -100 to -53 while the right end stays at 100,
  // leaving 153; the top moves to 0 and leaves 80 of the height. In the second the right end is
  // cut at 1067, leaving 67, and the bottom at 640, leaving 40.
  const struct {
    int w, h;  // drawable pixels
    int x, y, sx, sy;
    int cx, cy, cw, ch;
  } cases[] = {
      {1280, 800, -100, -20, 200, 100, -53, 0, 153, 80}, {1280, 800, 1000, 600, 200, 100, 1000, 600, 67, 40},
      {1280, 800, 10, 20, 30, 40, 10, 20, 30, 40},       {1280, 800, -53, 0, 1067, 640, -53, 0, 1067, 640},
      {960, 640, -10, 630, 50, 50, 0, 630, 40, 10},      {2400, 1080, 1040, 0, 200, 640, 1040, 0, 96, 640},
  };
  for (const auto& c : cases) {
    Screen s(c.w, c.h);
    gameSystem& gs = s.gs();
    game::setClip(gs, c.x, c.y, c.sx, c.sy);
    EXPECT_EQ(gs.clip_x, c.cx) << c.x << "," << c.y;
    EXPECT_EQ(gs.clip_y, c.cy) << c.x << "," << c.y;
    EXPECT_EQ(gs.clip_w, c.cw) << c.x << "," << c.y;
    EXPECT_EQ(gs.clip_h, c.ch) << c.x << "," << c.y;
  }
}

TEST(Clip, PopRestoresThePushedRectangleClampedAgain) {
  Screen s(1280, 800);
  gameSystem& gs = s.gs();
  game::setClipPush(gs);  // the display, (-53, 0, 1067, 640)
  game::setClip(gs, 100, 100, 50, 50);
  game::setClipPush(gs);
  // A drawer that writes the rectangle itself can leave it outside.
  gs.clip_x = -200;
  // Direct writes skip the clamping in setClip, and the push stores these numbers as they are. The
  // clamping happens on the way back out.
  gs.clip_y = -10;
  gs.clip_w = 400;
  gs.clip_h = 700;
  game::setClipPush(gs);
  game::setClip(gs, 0, 0, 1, 1);
  EXPECT_EQ(gs.save_clip_idx, 3);

  // Pops come in reverse order of the pushes. The first returns the unclamped rectangle cut to the
  // display: x from -200..200 becomes -53..200, which is 253 wide, and y from -10..690 becomes
  // 0..640.
  const int want[3][4] = {{-53, 0, 253, 640}, {100, 100, 50, 50}, {-53, 0, 1067, 640}};
  for (const auto& w : want) {
    game::setClipPop(gs);
    EXPECT_EQ(gs.clip_x, w[0]);
    EXPECT_EQ(gs.clip_y, w[1]);
    EXPECT_EQ(gs.clip_w, w[2]);
    EXPECT_EQ(gs.clip_h, w[3]);
  }
  EXPECT_EQ(gs.save_clip_idx, 0);
}

TEST(Clip, StackHoldsTenAndRefusesMore) {
  Screen s;
  gameSystem& gs = s.gs();
  // The refusals below are meant to be counted in limit_drops, so the assert switch goes off
  // before the stack is overfilled.
  gs.limit_assert = false;
  for (int i = 0; i < game::kClipStack; ++i) {
    // Each entry gets its own x, so the pops further down can tell which entry came back.
    game::setClip(gs, i, i, 100, 100);
    game::setClipPush(gs);
  }
  EXPECT_EQ(gs.limit_drops, 0);
  // This rectangle is the one the full stack refuses. Its x of 50 must not turn up in the pops,
  // which start at the tenth entry with x 9.
  game::setClip(gs, 50, 50, 5, 5);
  game::setClipPush(gs);
  EXPECT_EQ(gs.limit_drops, 1);
  EXPECT_EQ(gs.save_clip_idx, game::kClipStack);
  for (int i = game::kClipStack - 1; i >= 0; --i) {
    game::setClipPop(gs);
    EXPECT_EQ(gs.clip_x, i);
    EXPECT_EQ(gs.clip_w, 100);
  }
  // A pop with nothing pushed leaves the rectangle as it is.
  game::setClipPop(gs);
  // The pop on an empty stack is counted as a drop too, next to the refused push.
  EXPECT_EQ(gs.limit_drops, 2);
  EXPECT_EQ(gs.save_clip_idx, 0);
  EXPECT_EQ(gs.clip_x, 0);
}

}  // namespace
