// Live particles in a real (off-screen) window: camera-facing squares on
// the scene camera's layers, read back as pixels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/particles.h"
#include "platform/sdl/sdl_platform.h"
#include "support/test_support.h"

namespace game::platform {
namespace {

constexpr int kSceneLayer = 2;

TEST(ParticleRender, LiveParticlesShowAsSquaresFacingTheSceneCameraOnItsLayersOnly) {
  test::use_offscreen_machine();
  test::TempDir dir;
  SdlOptions opt;
  opt.resource_dir = dir.path();
  opt.save_dir = dir.path();
  opt.keep_frames = true;
  std::string why;
  auto sdl = SdlPlatform::open(std::move(opt), why);
  ASSERT_NE(sdl, nullptr) << why;
  Platform& pf = sdl->platform();

  // The battle's camera: at (-5.2, 0.4, 12) looking along -z, 3 units half
  // height on 640 rows.
  SceneCamera cam;
  cam.half_height = 3;
  cam.position = {-5.2f, 0.4f, 12};
  cam.rotation = {0, 1, 0, 0};
  cam.cull_mask = 1u << kSceneLayer;
  const CameraId c = pf.renderer.create_camera();
  pf.renderer.set_scene_camera(c, cam);
  pf.renderer.set_camera_active(c, true);

  EffectTemplate t;
  ASSERT_TRUE(read_effect_template(
      "particles 1\nobject dot\n  emitter duration 1 burst 1 lifetime 1 size 1 colour 1 0 0 1\nend\n", t,
      why))
      << why;
  ASSERT_TRUE(pf.particles.add("efe/dot", t));
  EffectLink link;
  const ObjectId seen = pf.particles.start("efe/dot", link);
  const ObjectId unseen = pf.particles.start("efe/dot", link);
  pf.scene.set_position(seen, {-5.2f, 0.4f, 0});
  pf.scene.set_layer(seen, kSceneLayer);
  pf.scene.set_position(unseen, {-3.2f, 0.4f, 0});  // left of the other, on layer 0
  pf.particles.step(link);

  pf.renderer.present();
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(pf.renderer.capture(rgba, w, h));
  auto red = [&](int x, int y) {
    return rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
  };
  // One unit is 106.7 pixels: the square spans 427-533 across and 267-373 down.
  EXPECT_GT(red(480, 320), 200);
  EXPECT_GT(red(440, 280), 200);
  EXPECT_LT(red(560, 320), 30);
  EXPECT_LT(red(480 + 213, 320), 30);  // the particle on a layer the camera does not see
  EXPECT_LT(red(480 - 213, 320), 30);
}

}  // namespace
}  // namespace game::platform
