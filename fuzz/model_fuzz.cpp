// A model file through the scene as a battle uses it: read, loaded as a
// template (its PNG or JPEG pictures made textures), two instances (the
// second hung under a node of the first), every clip played, cross-faded,
// queued and stepped, materials changed, the draw list made, then the first
// instance and its template released.
#include <cstdint>
#include <span>
#include <string>

#include "platform/headless/headless.h"
#include "platform/scene3d.h"

using namespace game::platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ModelData d;
  if (!read_glb(std::span<const uint8_t>(data, size), d)) return 0;
  HeadlessRenderer renderer;
  Scene3D scene(&renderer);
  const ModelId m = scene.add_model(std::move(d));
  if (m == 0) return 0;
  const ObjectId a = scene.instantiate(m), b = scene.instantiate(m);
  ObjectId under = scene.find(a, "shadow");
  if (under == 0) under = a;
  scene.attach(b, under);
  scene.set_position(a, {-5.2f, 0.4f, 12});
  scene.set_rotation(a, euler_rotation(0, 180, 0));
  scene.set_local_scale(a, {1.5f, 1.5f, -1.5f});
  scene.set_position(b, {1, 0, 0});
  scene.set_uv(a, -1, 0.25f, -0.5f, 0, 0);
  scene.set_colour(b, 0, {1, 0, 0, 0.5f});
  scene.set_layer(b, 3);
  (void)scene.draw_list();

  // The clips by name, as the game asks for them.
  ModelData again;
  (void)read_glb(std::span<const uint8_t>(data, size), again);
  for (size_t i = 0; i < again.clips.size(); ++i) {
    const std::string& name = again.clips[i].name;
    switch (i % 4) {
      case 0:
        scene.play(a, name);
        break;
      case 1:
        scene.set_clip_layer(a, name, 1);
        scene.cross_fade(a, name, 0.2f);
        break;
      case 2:
        scene.queue(a, name);
        break;
      default:
        scene.blend(b, name, 0.1f);
        break;
    }
    scene.set_clip_time(b, "", 0.5f);
    for (int s = 0; s < 4; ++s) scene.step(1.0f / 30);
    (void)scene.draw_list();
  }
  scene.release_model(m);
  scene.destroy(a);
  scene.release_unreferenced();
  for (int s = 0; s < 3; ++s) scene.step(1.0f / 30);
  (void)scene.draw_list();
  return 0;
}
