// The older model calls: the clip of a slot from its own step counters, a
// clip's time, an absolute Euler turn, and the 3D camera read back and
// shaken.
#include <gtest/gtest.h>

#include <string>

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
