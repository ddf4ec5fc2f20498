// The older model calls: the clip of a slot from its own step counters, a
// clip's time, an absolute Euler turn, and the 3D camera read back and
// shaken.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/scene/battle_models.h"
#include "canvas.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/model3d.h"
#include "graphics/textures.h"
#include "support/model_rig.h"

namespace {

using game::platform::Rot;
using test::ModelRig;

constexpr float kEps = 1e-4f;

TEST(ModelOlderClips, TheSlotsCountersChooseTheFrame) {
  // The monster's default clip "wait" lasts 1 s (30 steps).
  const struct {
    // The time is (start + count) / 30 seconds. With 40 + 5 = 45 steps, a stop flag and an end of
    // 20, the clip is held at 20 / 30. With an end of 3 but no stop flag, 10 + 5 = 15 steps run
    // past it. Looping turns 45 steps, 1.5 s, into 0.5 s of the one-second clip.
    const char* what;
    int16_t tim, st, ed, stop;
    bool loop;
    float seconds;
  } cases[] = {
      {"start plus count", 15, 6, 0, 0, false, 21.0f / 30},
      {"held at the end once past it", 40, 5, 20, 1, false, 20.0f / 30},
      {"not yet at the end", 10, 0, 20, 1, false, 10.0f / 30},
      {"the end only counts while stopping", 10, 5, 3, 0, false, 15.0f / 30},
      {"looping wraps the clip", 40, 5, 0, 0, true, 0.5f},
  };
  for (const auto& c : cases) {
    ModelRig r;
    r.model("mon/mon00", test::models::monster());
    auto& gs = r.gs();
    game::fbx_data_read(gs, 8, "mon/mon00");
    // The counters have to be set after the load, because loading a model into a slot zeroes its
    // count, start and stop values and its loop flag.
    gs.cobj_ani_tim[8] = c.tim;
    gs.cobj_ani_st[8] = c.st;
    gs.cobj_ani_ed[8] = c.ed;
    gs.cobj_ani_stop[8] = c.stop;
    gs.cobj_ani_loop_flg[8] = c.loop;
    game::M_animate2(gs, 8);
    EXPECT_NEAR(r.scene().clip_time(r.obj(8), "wait"), c.seconds, kEps) << c.what;
    // The game's own reading must agree with the scene's, and a clip name the model does not have
    // reads as 0 rather than failing.
    EXPECT_NEAR(game::obj_ani_time_get(gs, 8, "wait"), c.seconds, kEps) << c.what;
    EXPECT_EQ(game::obj_ani_time_get(gs, 8, "no such clip"), 0) << c.what;
  }
  // Empty slots and numbers outside the slots do nothing and read 0.
  ModelRig r;
  // Slot 20 is in range but nothing was loaded into it; the other two lie just outside the table
  // on either side.
  for (int slot : {20, -1, game::kModelSlots}) {
    game::M_animate2(r.gs(), slot);
    EXPECT_EQ(game::obj_ani_time_get(r.gs(), slot, "wait"), 0) << slot;
  }
}

TEST(ModelOlderTurn, TheEulerTurnReplacesTheTurnItHad) {
  ModelRig r;
  r.model("mon/mon00", test::models::monster());
  auto& gs = r.gs();
  game::fbx_data_read(gs, 8, "mon/mon00");
  // This turn is there to be overwritten. Had M_postRotate added to it, or to its own first call,
  // the result would differ from the plain Euler turn.
  game::M_postRotate2(gs, 8, 0, 30, 0);
  game::M_postRotate(gs, 8, 10, 90, 20);
  game::M_postRotate(gs, 8, 10, 90, 20);
  const Rot got = r.scene().local_rotation(r.obj(8));
  const Rot want = game::platform::euler_rotation(10, 90, 20);
  // q and -q are the same turn.
  const float dot = got.x * want.x + got.y * want.y + got.z * want.z + got.w * want.w;
  EXPECT_NEAR(std::abs(dot), 1, kEps);
  game::M_postRotate(gs, 20, 0, 90, 0);  // an empty slot
}

TEST(ModelOlderView, CameraReadsBackAndShakesAVector) {
  ModelRig r;
  auto& gs = r.gs();
  game::req_init(gs);
  game::req_flush(gs, 1);
  game::g3d_req_init(gs, 0, 0, 960, 640, 0.1f, 1000);
  // 0.6 and 0.8 make a quaternion of length 1, so it can be compared with what is read back
  // without any rescaling.
  const game::Quat rot{0, 0.6f, 0, 0.8f};
  game::draw3d_camera2(gs, {1, 2, 3}, rot, {0, 1, 0}, 20);
  const game::Vec3 p = game::draw3d_camera_pos_get(gs);
  EXPECT_NEAR(p.x, 1, kEps);
  EXPECT_NEAR(p.y, 2, kEps);
  EXPECT_NEAR(p.z, 3, kEps);
  const game::Quat q = game::draw3d_camera_rot_get(gs);
  EXPECT_NEAR(q.y, 0.6f, kEps);
  EXPECT_NEAR(q.w, 0.8f, kEps);

  // The shake is switched on only after the camera has been placed and read back, because
  // draw3d_camera2 applies the shake itself and advances the same counter.
  gs.cam_shake_flg = true;
  gs.cam_shake_time = 0;
  // The offset follows the counter in a cycle of eight: two steps at +0.1, two at 0, two at -0.1,
  // two at 0. The ninth value shows the cycle starting over.
  const float want[] = {0.1f, 0.1f, 0, 0, -0.1f, -0.1f, 0, 0, 0.1f};
  for (float dx : want) {
    const game::Vec3 v = game::shake_cam_chk(gs, {5, 6, 7});
    EXPECT_NEAR(v.x, 5 + dx, kEps);
    EXPECT_NEAR(v.y, 6, kEps);
    EXPECT_NEAR(v.z, 7, kEps);
  }
  // Each call moves the counter on by one, so asking twice within a step would make the shake run
  // twice as fast.
  EXPECT_EQ(gs.cam_shake_time, 9);
  gs.cam_shake_flg = false;
  // With the flag off the vector comes back unshifted and the counter stands still at 9.
  EXPECT_NEAR(game::shake_cam_chk(gs, {5, 6, 7}).x, 5, kEps);
  EXPECT_EQ(gs.cam_shake_time, 9);
}

}  // namespace

namespace {

using game::platform::V3;

// Rotates without building a matrix: t = 2 (q x v), then v + w t + q x t. `q` must have length 1.
// A quarter turn about y, (0, 0.707, 0, 0.707), takes (0, 0, 1) to t = (1.414, 0, 0) and so to (1,
// 0, 0).
V3 turned(const Rot& q, const V3& v) {
  const float tx = 2 * (q.y * v.z - q.z * v.y), ty = 2 * (q.z * v.x - q.x * v.z),
              tz = 2 * (q.x * v.y - q.y * v.x);
  return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
          v.z + q.w * tz + (q.x * ty - q.y * tx)};
}

// The length must not be 0, since it is the divisor. The look-at cases keep to this: the camera is
// apart from its target and the up vector is not along the view.
V3 unit(V3 v) {
  const float n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / n, v.y / n, v.z / n};
}

// The order of the arguments sets the sign. Up x forward gives right here: (0, 1, 0) x (0, 0, 1) =
// (1, 0, 0).
V3 cross(const V3& a, const V3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void expect_v3(const V3& got, const V3& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

TEST(ModelOlderView, LookAtTurnsTheCameraToThePoint) {
  // The last two cases use an up vector that is not plain y. Slanted (1, 1, 0) with a view along z
  // gives a right of (0.707, -0.707, 0), so the camera rolls; a reversed up turns right into -x.
  const struct {
    const char* what;
    V3 cam, look, up;
  } cases[] = {
      {"ahead", {0, 0, 0}, {0, 0, 10}, {0, 1, 0}},
      {"to the right", {0, 0, 0}, {10, 0, 0}, {0, 1, 0}},
      {"behind", {1, 2, 3}, {1, 2, -3}, {0, 1, 0}},
      {"to the left and down", {0, 5, 0}, {-4, 0, 1}, {0, 1, 0}},
      {"with a slanted up", {0, 0, -10}, {0, 0, 0}, {1, 1, 0}},
      {"upside down", {0, 0, 0}, {0, 0, 10}, {0, -1, 0}},
  };
  for (const auto& c : cases) {
    ModelRig r;
    auto& gs = r.gs();
    game::req_init(gs);
    game::req_flush(gs, 1);
    game::g3d_req_init(gs, 0, 0, 960, 640, 0.1f, 1000);
    game::draw3d_camera(gs, {c.cam.x, c.cam.y, c.cam.z}, {c.look.x, c.look.y, c.look.z},
                        {c.up.x, c.up.y, c.up.z});
    // This is the camera as the renderer received it for the open layer, so the test covers the
    // hand-over as well as the arithmetic.
    const auto& sent = r.renderer().camera(gs.gcam_tbl[static_cast<size_t>(gs.cam_layer)])->scene_cam;
    expect_v3(sent.position, c.cam, c.what);
    const V3 f = unit({c.look.x - c.cam.x, c.look.y - c.cam.y, c.look.z - c.cam.z});
    // The up vector given need not be perpendicular to the view, as in the case looking down, so
    // the product can be shorter than 1 and has to be normalised. The second product, f x right,
    // is between perpendicular unit vectors and needs no such step.
    const V3 right = unit(cross(c.up, f));
    expect_v3(turned(sent.rotation, {0, 0, 1}), f, std::string(c.what) + " forward");
    expect_v3(turned(sent.rotation, {1, 0, 0}), right, std::string(c.what) + " right");
    expect_v3(turned(sent.rotation, {0, 1, 0}), cross(f, right), std::string(c.what) + " up");
  }
  // Nothing to look along, or looking along the up vector: the turn stays.
  for (const V3& look : {V3{0, 0, 0}, V3{0, 7, 0}}) {
    ModelRig r;
    auto& gs = r.gs();
    // A known turn goes in first so that "stays" can be told from "reset". The first target equals
    // the camera's position, and the second makes up x forward the zero vector; neither gives a
    // right axis.
    game::draw3d_camera2(gs, {0, 0, 0}, {0, 0.6f, 0, 0.8f}, {0, 1, 0}, 20);
    game::draw3d_camera(gs, {0, 0, 0}, {look.x, look.y, look.z}, {0, 1, 0});
    EXPECT_NEAR(gs.g3d_cam.rotation.y, 0.6f, kEps);
    EXPECT_NEAR(gs.g3d_cam.rotation.w, 0.8f, kEps);
  }
}

TEST(ModelOlderParent, AnObjectHangsUnderTheNodeAtItsPositionKeepingItsTurnAndScale) {
  ModelRig r;
  r.party_models();
  auto& gs = r.gs();
  game::fbx_data_read(gs, 2, "cha/cha02");
  game::fbx_data_read(gs, 38, "cha/shadow");
  game::M_postRotate2(gs, 38, 0, 90, 0);
  game::M_postScale(gs, 38, 2, 2, 2);
  const Rot before = r.scene().local_rotation(r.obj(38));
  // The child is passed as an object handle, not as a slot, and the last argument is its position
  // relative to the node. The slot version, obj_parent_set, instead puts the child at the node's
  // origin and resets its turn and scale.
  game::obj_parent_set2(gs, 2, r.obj(38), "shadow", {1, 0.5f, 0});
  const auto node = r.scene().find(r.obj(2), "shadow");
  // A parent of 0 means none, so the node has to be known to exist before the comparison below
  // says anything.
  ASSERT_NE(node, 0u);
  EXPECT_EQ(r.scene().parent(r.obj(38)), node);
  expect_v3(r.scene().local_position(r.obj(38)), {1, 0.5f, 0}, "position");
  expect_v3(r.scene().local_scale(r.obj(38)), {2, 2, 2}, "scale");
  const Rot after = r.scene().local_rotation(r.obj(38));
  EXPECT_NEAR(after.y, before.y, kEps);
  EXPECT_NEAR(after.w, before.w, kEps);
  // No such node, no object, an empty owner: nothing is attached.
  game::fbx_data_read(gs, 39, "cha/shadow");
  game::obj_parent_set2(gs, 2, r.obj(39), "no_such_node", {});
  game::obj_parent_set2(gs, 20, r.obj(39), "shadow", {});
  game::obj_parent_set2(gs, 2, 0, "shadow", {});
  EXPECT_EQ(r.scene().parent(r.obj(39)), 0u);
}

}  // namespace

namespace {

TEST(ModelOlderWorldRequests, CornersAreWorldPointsAsGiven) {
  // A widened screen: logical corners would be moved 88 to the right.
  test::Screen s(1136, 640);
  auto& gs = s.gs();
  s.open_layer();
  // Without a side offset, a corner that was wrongly shifted would still match, so the test
  // insists on a widened screen.
  ASSERT_NE(gs.draw_ofx, 0);
  const game::Vec3 a{-1.5f, 2, 30}, b{1.5f, 2, 30}, c{1.5f, -2, 31}, d{-1.5f, -2, 31};
  const game::Color4 red{1, 0, 0, 1}, green{0, 1, 0, 0.5f}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
  game::fillRect(gs, a, b, c, d, game::kReqBlendAdd, red, green, blue, white);
  game::fillTriangle(gs, d, a, b, 0, blue, red, green);
  ASSERT_EQ(gs.req_cnt, 2);
  // Three corners are listed so that the quad and the triangle fit one table. The quad's fourth
  // corner is checked by its depth after the loop.
  const struct {
    int i, vcnt, flg;
    std::array<game::Vec3, 3> corners;
    std::array<game::Color4, 3> cols;
  } want[] = {
      {0, 4, game::kReqBlendAdd, {a, b, c}, {red, green, blue}},
      {1, 3, 0, {d, a, b}, {blue, red, green}},
  };
  for (const auto& w : want) {
    EXPECT_EQ(gs.req_vcnt[w.i], w.vcnt) << w.i;
    EXPECT_EQ(gs.req_flg[w.i], w.flg) << w.i;
    for (int k = 0; k < 3; ++k) {
      const auto& v = gs.req_vert[w.i][k];
      EXPECT_FLOAT_EQ(v.x, w.corners[k].x) << w.i << " corner " << k;
      EXPECT_FLOAT_EQ(v.y, w.corners[k].y) << w.i << " corner " << k;
      EXPECT_FLOAT_EQ(v.z, w.corners[k].z) << w.i << " corner " << k;
      EXPECT_FLOAT_EQ(gs.req_col[w.i][k].g, w.cols[k].g) << w.i << " corner " << k;
      EXPECT_FLOAT_EQ(gs.req_col[w.i][k].a, w.cols[k].a) << w.i << " corner " << k;
    }
  }
  EXPECT_FLOAT_EQ(gs.req_vert[0][3].z, 31);
  // The flush keeps them: 7 vertices in two runs (the flags differ).
  game::req_flush(gs, 1);
  const auto& m = s.mesh();
  ASSERT_EQ(m.vertices.size(), 7u);
  EXPECT_EQ(m.submeshes.size(), 2u);
  EXPECT_FLOAT_EQ(m.vertices[0].x, -1.5f);
  EXPECT_FLOAT_EQ(m.vertices[2].z, 31);
  // The quad takes vertices 0 to 3, so the triangle's d, a, b land at 4, 5 and 6, which is why y
  // is -2 here and 2 at the next.
  EXPECT_FLOAT_EQ(m.vertices[4].y, -2);  // the triangle starts at d
  EXPECT_FLOAT_EQ(m.vertices[5].y, 2);
}

}  // namespace

namespace {

TEST(ModelOlderWorldLine, TheEndsAreSeenThroughTheViewCameraAndJoinedOnTheScreen) {
  // A 90-degree turn about the vertical axis: the camera's right is -z.
  const float h45 = std::sqrt(0.5f);
  // One world unit is 640 / 6 = 106.67 logical units. An end 3 units to the camera's right lands
  // at 480 + 320 = 800, and one 1.5 units above it at 320 - 160 = 160. In the turned case right is
  // -z, so z -3 gives 800 as well.
  const struct {
    const char* what;
    game::Vec3 cam;
    game::Quat rot;
    game::Vec3 ver0, ver1;
    float x0, x1, y;  // logical screen; 640 / 6 units a world unit
  } cases[] = {
      {"the camera's point is the screen's centre",
       {0, 0, -10},
       {0, 0, 0, 1},
       {0, 0, 0},
       {3, 0, 5},
       480,
       800,
       320},
      {"up is up the screen", {0, 0, -10}, {0, 0, 0, 1}, {0, 1.5f, 0}, {3, 1.5f, 9}, 480, 800, 160},
      {"the camera moved", {1, -1.5f, 0}, {0, 0, 0, 1}, {1, 0, 0}, {4, 0, 0}, 480, 800, 160},
      {"the camera turned", {0, 0, 0}, {0, h45, 0, h45}, {0, 0, 0}, {0, 0, -3}, 480, 800, 320},
  };
  for (const auto& c : cases) {
    // A widened screen: the logical centre 480 is 568 on the display.
    test::Screen s(1136, 640);
    auto& gs = s.gs();
    game::req_init(gs);
    game::req_flush(gs, 1);
    game::g3d_req_init(gs, 0, 0, 960, 640, 0.1f, 1000);
    game::draw3d_camera2(gs, c.cam, c.rot, {0, 1, 0}, 20);
    // The 3D layer is closed before the line is drawn. The line still goes by the camera placed
    // above, but it is requested on the 2D layer that follows.
    game::draw3d_end(gs);
    const game::Color4 red{1, 0, 0, 1}, blue{0, 0, 1, 0.5f};
    game::drawLine(gs, c.ver0, c.ver1, red, blue, 4);
    ASSERT_EQ(gs.req_cnt, 1) << c.what;
    EXPECT_EQ(gs.req_vcnt[0], 4) << c.what;
    EXPECT_EQ(gs.req_flg[0], 0) << c.what;
    const auto& v = gs.req_vert[0];
    // The 2D bar of thickness 4, raised by 1.5 and 1.4 units longer than
    // the line (depth plays no part).
    EXPECT_NEAR(v[0].x, c.x0 + 88, 1e-3) << c.what;
    EXPECT_NEAR(v[0].y, c.y - 1.5f, 1e-3) << c.what;
    EXPECT_NEAR(v[1].x, c.x1 + 88 + 1.4f, 1e-2) << c.what;
    EXPECT_NEAR(v[1].y, c.y - 1.5f, 1e-3) << c.what;
    EXPECT_NEAR(v[3].y, c.y + 2.5f, 1e-3) << c.what;
    // Corners 0 and 3 belong to the first end and take its colour; 1 and 2 belong to the second,
    // so the line fades from one to the other.
    EXPECT_EQ(gs.req_col[0][0].r, 1) << c.what;
    EXPECT_EQ(gs.req_col[0][3].r, 1) << c.what;
    EXPECT_EQ(gs.req_col[0][1].b, 1) << c.what;
    EXPECT_EQ(gs.req_col[0][2].a, 0.5f) << c.what;
  }
  // A camera that shows nothing draws nothing.
  test::Screen s;
  s.open_layer();
  s.gs().g3d_cam.half_height = 0;
  game::drawLine(s.gs(), {0, 0, 0}, {1, 0, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}, 1);
  EXPECT_EQ(s.gs().req_cnt, 0);
}

TEST(ModelOlderTexture, DataFileTexturesGoThroughTheNameCache) {
  ModelRig r;
  r.model("mon/mon00", test::models::monster());
  // The file is stored as a data resource of 32 x 16, and the width read back below shows that the
  // slot was filled from it.
  r.res->put(game::platform::ResKind::Data, "mon/mon00p1", game::platform::png_header_bytes(32, 16));
  r.picture("mon/mon00p2");  // a packaged image, which this loader does not read
  auto& gs = r.gs();
  for (int slot : {8, 9, 10}) game::fbx_data_read(gs, slot, "mon/mon00");
  // The texture the model came with is noted first, to prove later that a failed load does not
  // replace it.
  const game::platform::TextureId own = r.scene().material(r.obj(10), 0).texture;

  game::set_material_sub(gs, 8, 108, "mon/mon00p1", 0, 0, 0);
  ASSERT_NE(gs.tex_tbl[108], 0);
  EXPECT_EQ(game::tex_getWidth(gs, 108), 32);
  EXPECT_TRUE(r.renderer().texture(gs.tex_tbl[108])->bilinear);
  EXPECT_EQ(gs.keep_read_tex_name[108], "mon/mon00p1");
  EXPECT_EQ(r.scene().material(r.obj(8), 0).texture, gs.tex_tbl[108]);
  // The same name again: the slot that holds it, the new one left alone.
  game::set_material_sub(gs, 9, 109, "mon/mon00p1", 0, 0, 0);
  EXPECT_EQ(gs.tex_tbl[109], 0);
  EXPECT_EQ(r.scene().material(r.obj(9), 0).texture, gs.tex_tbl[108]);
  // No such data file: the slot stays empty and the model keeps its own.
  game::set_material_sub(gs, 10, 110, "mon/mon00p2", 0, 0, 0);
  EXPECT_EQ(gs.tex_tbl[110], 0);
  EXPECT_EQ(r.scene().material(r.obj(10), 0).texture, own);
  // Slot numbers outside the table load nothing.
  game::set_material_sub(gs, 10, 200, "mon/mon00p3", 0, 0, 0);
  game::set_material_sub(gs, 10, -1, "mon/mon00p3", 0, 0, 0);
  EXPECT_EQ(r.scene().material(r.obj(10), 0).texture, own);
}

TEST(ScreenCapture, WithoutAPictureOfTheFrameTheSlotIsEmptyAndTheAnswerIsNo) {
  test::Screen s;
  auto& gs = s.gs();
  // Something has to be in the capture slot beforehand, or the release of the old picture could
  // not be seen.
  game::makeTexture(gs, game::kCaptureSlot, test::png_header(8, 8), 0);
  const game::platform::TextureId old = gs.tex_tbl[game::kCaptureSlot];
  ASSERT_NE(old, 0);
  EXPECT_EQ(game::screen_capture(gs), -1);
  // A failed capture still empties the slot, so a caller that gets -1 cannot go on drawing the
  // previous picture.
  EXPECT_EQ(gs.tex_tbl[game::kCaptureSlot], 0);
  EXPECT_FALSE(s.hp.renderer.texture(old)->alive) << "the old capture is let go";
  // Deleting is allowed when the slot is already empty, so a caller may do it whether or not the
  // capture worked.
  game::screen_capture_delete(gs);
  EXPECT_EQ(gs.tex_tbl[game::kCaptureSlot], 0);
}

TEST(ScreenCapture, DrawingOverTheCaptureIsInPixelsAndTheEndPutsTheLogicalScreenBack) {
  // A 4:3 display letterboxes the 960 x 640 screen.
  test::Screen s(1024, 768);
  auto& gs = s.gs();
  using Clip = std::array<int32_t, 4>;
  const auto clip = [&gs] { return Clip{gs.clip_x, gs.clip_y, gs.clip_w, gs.clip_h}; };
  s.open_layer();
  game::req_flush(gs, 1);
  const int layer = gs.cam_layer;
  game::capture_draw_start(gs);
  const auto* cam = s.hp.renderer.camera(gs.gcam_tbl[static_cast<size_t>(layer)]);
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->active);
  EXPECT_FLOAT_EQ(cam->cam.view_x, 0);
  EXPECT_FLOAT_EQ(cam->cam.view_y, 0);
  EXPECT_FLOAT_EQ(cam->cam.view_w, 1);
  EXPECT_FLOAT_EQ(cam->cam.view_h, 1);
  // In capture mode one unit is one pixel: half of 768 is 384, and the centre is 512, 384 without
  // the half unit that the logical cameras add.
  EXPECT_FLOAT_EQ(cam->cam.half_height, 384);
  EXPECT_FLOAT_EQ(cam->cam.pos_x, 512);
  EXPECT_FLOAT_EQ(cam->cam.pos_y, 384);
  EXPECT_FLOAT_EQ(cam->cam.pos_z, 2000);
  EXPECT_EQ(clip(), (Clip{0, 0, 1024, 768}));
  // The clip rectangle as given, even past the logical screen.
  game::setClip2(gs, -50, -10, 2000, 900);
  EXPECT_EQ(clip(), (Clip{-50, -10, 2000, 900}));

  // The request puts something on the capture's layer, which is then flushed by the end call
  // before the next layer opens.
  game::fillRect(gs, 0, 0, 10, 10, 0);
  game::capture_draw_end(gs);
  EXPECT_EQ(gs.cam_layer, layer + 1) << "the capture's layer is flushed and the next opened";
  const auto* next = s.hp.renderer.camera(gs.gcam_tbl[static_cast<size_t>(gs.cam_layer)]);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->active);
  EXPECT_FLOAT_EQ(next->cam.half_height, 320);
  EXPECT_FLOAT_EQ(next->cam.view_w, 1);
  // The letterbox is back: 640 * 1024 / 960 = 682.67 pixels of the 768, a share of 0.889.
  EXPECT_NEAR(next->cam.view_h, 640.0f * (1024.0f / 960) / 768, 1e-5);
  EXPECT_EQ(clip(), (Clip{0, 0, 960, 640}));
}

}  // namespace
