// The older model calls: the clip of a slot from its own step counters, a
// clip's time, an absolute Euler turn, and the 3D camera read back and
// shaken.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "canvas.h"
#include "data/game_lib.h"
#include "graphics/draw.h"
#include "graphics/model3d.h"
#include "host/game_system.h"
#include "support/model_rig.h"

namespace {

using game::platform::Rot;
using test::ModelRig;

constexpr float kEps = 1e-4f;

TEST(ModelOlderClips, TheSlotsCountersChooseTheFrame) {
  // The monster's default clip "wait" lasts 1 s (30 steps).
  const struct {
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
    gs.cobj_ani_tim[8] = c.tim;
    gs.cobj_ani_st[8] = c.st;
    gs.cobj_ani_ed[8] = c.ed;
    gs.cobj_ani_stop[8] = c.stop;
    gs.cobj_ani_loop_flg[8] = c.loop;
    game::M_animate2(gs, 8);
    EXPECT_NEAR(r.scene().clip_time(r.obj(8), "wait"), c.seconds, kEps) << c.what;
    EXPECT_NEAR(game::obj_ani_time_get(gs, 8, "wait"), c.seconds, kEps) << c.what;
    EXPECT_EQ(game::obj_ani_time_get(gs, 8, "no such clip"), 0) << c.what;
  }
  // Empty slots and numbers outside the slots do nothing and read 0.
  ModelRig r;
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
  const game::Quat rot{0, 0.6f, 0, 0.8f};
  game::draw3d_camera2(gs, {1, 2, 3}, rot, {0, 1, 0}, 20);
  const game::Vec3 p = game::draw3d_camera_pos_get(gs);
  EXPECT_NEAR(p.x, 1, kEps);
  EXPECT_NEAR(p.y, 2, kEps);
  EXPECT_NEAR(p.z, 3, kEps);
  const game::Quat q = game::draw3d_camera_rot_get(gs);
  EXPECT_NEAR(q.y, 0.6f, kEps);
  EXPECT_NEAR(q.w, 0.8f, kEps);

  gs.cam_shake_flg = true;
  gs.cam_shake_time = 0;
  const float want[] = {0.1f, 0.1f, 0, 0, -0.1f, -0.1f, 0, 0, 0.1f};
  for (float dx : want) {
    const game::Vec3 v = game::shake_cam_chk(gs, {5, 6, 7});
    EXPECT_NEAR(v.x, 5 + dx, kEps);
    EXPECT_NEAR(v.y, 6, kEps);
    EXPECT_NEAR(v.z, 7, kEps);
  }
  EXPECT_EQ(gs.cam_shake_time, 9);
  gs.cam_shake_flg = false;
  EXPECT_NEAR(game::shake_cam_chk(gs, {5, 6, 7}).x, 5, kEps);
  EXPECT_EQ(gs.cam_shake_time, 9);
}

}  // namespace

namespace {

using game::platform::V3;

V3 turned(const Rot& q, const V3& v) {
  const float tx = 2 * (q.y * v.z - q.z * v.y), ty = 2 * (q.z * v.x - q.x * v.z),
              tz = 2 * (q.x * v.y - q.y * v.x);
  return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
          v.z + q.w * tz + (q.x * ty - q.y * tx)};
}

V3 unit(V3 v) {
  const float n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / n, v.y / n, v.z / n};
}

V3 cross(const V3& a, const V3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void expect_v3(const V3& got, const V3& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

TEST(ModelOlderView, LookAtTurnsTheCameraToThePoint) {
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
    const auto& sent = r.renderer().camera(gs.gcam_tbl[static_cast<size_t>(gs.cam_layer)])->scene_cam;
    expect_v3(sent.position, c.cam, c.what);
    const V3 f = unit({c.look.x - c.cam.x, c.look.y - c.cam.y, c.look.z - c.cam.z});
    const V3 right = unit(cross(c.up, f));
    expect_v3(turned(sent.rotation, {0, 0, 1}), f, std::string(c.what) + " forward");
    expect_v3(turned(sent.rotation, {1, 0, 0}), right, std::string(c.what) + " right");
    expect_v3(turned(sent.rotation, {0, 1, 0}), cross(f, right), std::string(c.what) + " up");
  }
  // Nothing to look along, or looking along the up vector: the turn stays.
  for (const V3& look : {V3{0, 0, 0}, V3{0, 7, 0}}) {
    ModelRig r;
    auto& gs = r.gs();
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
  game::obj_parent_set2(gs, 2, r.obj(38), "shadow", {1, 0.5f, 0});
  const auto node = r.scene().find(r.obj(2), "shadow");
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
  ASSERT_NE(gs.draw_ofx, 0);
  const game::Vec3 a{-1.5f, 2, 30}, b{1.5f, 2, 30}, c{1.5f, -2, 31}, d{-1.5f, -2, 31};
  const game::Color4 red{1, 0, 0, 1}, green{0, 1, 0, 0.5f}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
  game::fillRect(gs, a, b, c, d, game::kReqBlendAdd, red, green, blue, white);
  game::fillTriangle(gs, d, a, b, 0, blue, red, green);
  ASSERT_EQ(gs.req_cnt, 2);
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
  EXPECT_FLOAT_EQ(m.vertices[4].y, -2);  // the triangle starts at d
  EXPECT_FLOAT_EQ(m.vertices[5].y, 2);
}

}  // namespace
