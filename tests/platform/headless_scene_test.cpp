// The 3D scene on the headless machine: what each scene camera showed, and
// the frame host stepping the clips and releasing unused models.
#include <gtest/gtest.h>

#include "base/host.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "platform/headless/headless.h"
#include "platform/model_fixtures.h"

namespace game::platform {
namespace {

TEST(HeadlessScene, EachSceneCameraRecordsTheObjectsOfItsLayersInDepthOrder) {
  HeadlessPlatform hp;
  HeadlessRenderer& r = hp.renderer;
  Scene3D& scene = hp.platform().scene;
  const ModelId fig = scene.add_model(test_models::figure());
  const ObjectId a = scene.instantiate(fig), b = scene.instantiate(fig), hidden = scene.instantiate(fig);
  scene.set_layer(a, 2);
  scene.set_layer(b, 3);
  scene.set_layer(hidden, kSceneHiddenLayer);
  scene.set_position(a, {-5, 0, 1});
  scene.set_local_scale(b, {1, 1, -1});
  scene.set_uv(a, 0, 0.25f, -0.5f, 1, 1);

  const CameraId flat = r.create_camera(), near = r.create_camera(), far = r.create_camera();
  OrthoCamera ortho;
  ortho.cull_mask = 1u << 2;  // a 2D camera sees no scene objects
  r.set_camera(flat, ortho);
  SceneCamera cam;
  cam.position = {-5.2f, 0.4f, 12};
  cam.rotation = euler_rotation(0, 180, 0);
  cam.depth = 5;
  cam.cull_mask = (1u << 2) | (1u << kSceneHiddenLayer);
  r.set_scene_camera(near, cam);
  cam.depth = 1;
  cam.cull_mask = 1u << 3;
  r.set_scene_camera(far, cam);
  for (CameraId c : {flat, near, far}) r.set_camera_active(c, true);
  r.present();

  const auto& views = r.last_scene_views();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].camera, far);  // depth 1 before depth 5
  EXPECT_EQ(views[1].camera, near);
  EXPECT_EQ(views[1].cam.depth, 5);
  EXPECT_FLOAT_EQ(views[1].cam.position.z, 12);
  ASSERT_EQ(views[0].draws.size(), 2u);
  EXPECT_TRUE(views[0].draws[0].mirrored);
  EXPECT_EQ(scene.parent(views[0].draws[0].object), b);
  ASSERT_EQ(views[1].draws.size(), 2u);  // the hidden layer is drawn by none
  const auto& d = views[1].draws[0];
  EXPECT_EQ(scene.parent(d.object), a);
  EXPECT_FALSE(d.mirrored);
  EXPECT_FLOAT_EQ(d.position.x, -5);
  EXPECT_FLOAT_EQ(d.uv_offset[0], 0.25f);
  EXPECT_FLOAT_EQ(d.uv_offset[1], -0.5f);
  EXPECT_NE(d.texture, 0);
  EXPECT_EQ(d.texture, scene.material(a, 0).texture);

  // Made a 2D camera again, it shows no scene.
  r.set_camera(near, ortho);
  r.set_camera_enabled(far, false);
  r.present();
  EXPECT_TRUE(r.last_scene_views().empty());

  // A scene camera again, and again: each frame records only what it shows.
  cam.depth = 5;
  cam.cull_mask = 1u << 2;
  r.set_scene_camera(near, cam);
  for (int frame = 0; frame < 2; ++frame) {
    r.present();
    ASSERT_EQ(r.last_scene_views().size(), 1u);
    EXPECT_EQ(r.last_scene_views()[0].camera, near);
    EXPECT_EQ(r.last_scene_views()[0].draws.size(), 2u);
  }
}

TEST(HeadlessScene, TheFrameHostStepsClipsOncePerGameStepAndReleasesWhatWasDropped) {
  HeadlessPlatform hp;
  Host h(hp.platform());
  Scene3D& scene = hp.platform().scene;
  gsys_start(h);
  for (int i = 0; i < 40; ++i) engine_frame(h, {});
  const ModelId m = scene.add_model(test_models::monster());
  const ObjectId o = scene.instantiate(m);
  const TextureId tex = scene.material(o, 0).texture;
  scene.play(o, "wait");
  const int64_t before = h.gsys.steps_run;
  for (int i = 0; i < 9; ++i) engine_frame(h, {});
  const int64_t steps = h.gsys.steps_run - before;
  ASSERT_GT(steps, 0);
  EXPECT_NEAR(scene.clip_time(o, "wait"), static_cast<float>(steps) / 30, 1e-4f);

  scene.release_model(m);
  scene.destroy(o);
  engine_frame(h, {});
  EXPECT_TRUE(hp.renderer.texture(tex)->alive);  // nothing asked for the release
  h.gsys.res_unload_req_flg = 1;
  engine_frame(h, {});
  EXPECT_FALSE(hp.renderer.texture(tex)->alive);
}

}  // namespace
}  // namespace game::platform
