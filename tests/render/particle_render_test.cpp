// Live particles in a real (off-screen) window: camera-facing squares on
// the scene camera's layers, read back as pixels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/particles.h"
#include "platform/sdl/gl_renderer.h"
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

// A heavy battle effect: a burst of flares turning through the frames of
// their picture, sparks, a stream of dots and, on every third, a plain
// glow without a picture.  The pictures are white, their colour all in
// their alpha; on every seventh the sparks show a coloured picture.
std::string heavy_effect(int no) {
  char buf[1536];
  std::snprintf(
      buf, sizeof buf,
      "particles 1\n"
      "object ef%d\n"
      "  emitter duration 1 burst %d rate 12 lifetime 0.9 speed 1.5 spread 180 size 0.4 end_size 1.6 "
      "colour 1 0.8 0.4 1 fade 1 max 120 awake 1\n"
      "  material flare texture efe/flare colour 1 1 1 1\n"
      "  behaviour star2\n"
      "  behaviour PataAni all_koma 8 yoko_koma 4 tate_koma 2 change_koma 0.05 loop_type 1\n"
      "  object spark\n"
      "    emitter duration 0.2 burst 30 lifetime 0.5 speed 4 spread 60 size 0.15 end_size 0.3 "
      "colour 1 1 0.7 1 fade 1 gravity 3 max 60 awake 1\n"
      "    material spark texture %s colour 1 1 1 1\n"
      "  end\n"
      "  object trail\n"
      "    emitter duration 1 rate 50 lifetime 0.5 speed 1 spread 30 size 0.25 end_size 0.5 "
      "colour 0.6 0.8 1 1 fade 1 max 60 awake 1\n"
      "    material dot%s colour 1 1 1 1\n"
      "  end\n"
      "end\n",
      no, 40 + no * 13 % 41, no % 7 == 0 ? "mon/boss00p0" : "efe/spark",
      no % 3 == 0 ? "" : " texture efe/dot");
  return buf;
}

TEST(ParticleRender, BatchesOfTheHeavyEffectsFrameDrawWhatOneDrawAParticleDraws) {
  test::use_offscreen_machine();
  test::TempDir dir;
  SdlOptions opt;
  opt.resource_dir = GAME_SAMPLE_WORLD;  // the effect pictures
  opt.save_dir = dir.path();
  opt.keep_frames = true;
  std::string why;
  auto sdl = SdlPlatform::open(std::move(opt), why);
  ASSERT_NE(sdl, nullptr) << why;
  Platform& pf = sdl->platform();
  auto& gl = static_cast<GlRenderer&>(pf.renderer);

  // The battle's camera on layer 2, and a display camera over it showing
  // layer 3 in display points.
  SceneCamera cam;
  cam.half_height = 3;
  cam.position = {0, 0.4f, 12};
  cam.rotation = {0, 1, 0, 0};
  cam.cull_mask = 1u << kSceneLayer;
  const CameraId c = pf.renderer.create_camera();
  pf.renderer.set_scene_camera(c, cam);
  pf.renderer.set_camera_active(c, true);
  OrthoCamera ui;
  ui.pos_x = 480;
  ui.pos_y = 320;
  ui.depth = 1;
  ui.cull_mask = 1u << 3;
  const CameraId u = pf.renderer.create_camera();
  pf.renderer.set_camera(u, ui);
  pf.renderer.set_camera_active(u, true);

  // 42 effects: most over the battle ground, a few on the display layer
  // (at display points, a hundred times the size) and two on a layer
  // neither camera shows.
  constexpr int kEffects = 42;
  for (int no = 0; no < kEffects; ++no) {
    EffectTemplate t;
    ASSERT_TRUE(read_effect_template(heavy_effect(no), t, why)) << why;
    const std::string name = "efe/heavy" + std::to_string(no);
    ASSERT_TRUE(pf.particles.add(name, t)) << pf.particles.last_error();
    EffectLink link;
    const int layer = no < 36 ? kSceneLayer : no < 40 ? 3 : 5;
    if (layer == 3) link.req_efe_size = 100;
    const ObjectId root = pf.particles.start(name, link);
    ASSERT_NE(root, 0) << pf.particles.last_error();
    const float x = static_cast<float>(no % 9) - 4, y = static_cast<float>(no / 9 % 4) - 1.5f;
    pf.scene.set_position(root, layer == 3 ? V3{240.0f + 160.0f * static_cast<float>(no - 36), 320, 0}
                                           : V3{x, y, static_cast<float>(no % 5) * 0.5f});
    pf.scene.set_layer(root, layer);
  }
  EffectLink link;
  for (int i = 0; i < 12; ++i) pf.particles.step(link);  // spread out, part way through the pictures' frames

  // What the particles are: those the cameras show, and their pictures.
  std::vector<TextureId> pictures;
  size_t shown = 0;
  for (const ParticleQuad& q : pf.particles.quads()) {
    if (q.layer != kSceneLayer && q.layer != 3) continue;
    ++shown;
    if (std::find(pictures.begin(), pictures.end(), q.texture) == pictures.end())
      pictures.push_back(q.texture);
  }
  ASSERT_GT(shown, 2000u);
  ASSERT_EQ(pictures.size(), 5u);  // flare, spark, dot, the coloured one and none

  std::vector<uint8_t> batched, one_by_one;
  int w = 0, h = 0;
  pf.renderer.present();
  const FrameCounts in_batches = pf.renderer.frame_counts();
  ASSERT_TRUE(pf.renderer.capture(batched, w, h));
  gl.set_particles_one_by_one(true);
  pf.renderer.present();
  const FrameCounts one_each = pf.renderer.frame_counts();
  ASSERT_TRUE(pf.renderer.capture(one_by_one, w, h));
  ASSERT_EQ(batched.size(), one_by_one.size());

  // At most a call a picture for each camera, against one a particle.
  EXPECT_LE(in_batches.particle_draw_calls, 2 * static_cast<int64_t>(pictures.size()));
  EXPECT_EQ(one_each.particle_draw_calls, static_cast<int64_t>(shown));
  EXPECT_EQ(in_batches.draw_calls, in_batches.particle_draw_calls);

  // The same picture: the light adds up to the same sum in any order, and
  // the batches leave out only what is discarded.  Where a particle is
  // drawn in part, its texture coordinates come out of a smaller square
  // and may round the other way: a level here and there, a few where such
  // particles pile up, and either way.
  size_t lit = 0, darker = 0, lighter = 0;
  int most = 0;
  for (size_t i = 0; i < batched.size(); ++i) {
    const int d = int{batched[i]} - int{one_by_one[i]};
    most = std::max(most, std::abs(d));
    darker += d < 0 ? 1 : 0;
    lighter += d > 0 ? 1 : 0;
    lit += i % 4 != 3 && batched[i] > 64 ? 1 : 0;
  }
  EXPECT_LE(most, 3) << darker << " channels darker, " << lighter << " lighter";
  EXPECT_LT(darker + lighter, batched.size() / 1000);
  EXPECT_LT(darker, 2 * lighter + 100);  // nothing that shows is cut away
  EXPECT_GT(lit, batched.size() / 20);   // a frame full of light, not an empty one
}

}  // namespace
}  // namespace game::platform
