// An effect template through the particle store as a battle uses it: the
// text read (and, when it reads, checked again as a template made in
// memory), then the same bytes loaded by name from the resources, started
// as three main effects (one held back, one placed as a battle places it,
// one kept by its owner, who ends it while it runs) and a tap sparkle,
// stepped with every other step not presented, drawn, sped up and
// finished, and at last cleared.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/headless/headless.h"
#include "platform/particles.h"
#include "platform/scene3d.h"

using namespace game::platform;

namespace {

constexpr int kSteps = 150;  // five seconds: enough for every behaviour to start up and run a while
constexpr int kFinishSteps = 3;
constexpr int kOwnerEnds = 100;  // the step at which the owner ends its effect
constexpr std::string_view kName = "efe/fuzz";

void step(Particles& fx, Scene3D& scene, EffectLink& link, int i) {
  link.presented = i % 2 == 0;
  fx.step(link);
  (void)fx.sounds();
  scene.step(kEffectStepSeconds);
  if (link.presented) {
    (void)fx.quads();
    (void)scene.draw_list();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  EffectTemplate t;
  std::string why;
  if (!read_effect_template(text, t, why)) return 0;
  if (!effect_template_ok(t, why)) __builtin_trap();  // what reads must also pass as made in memory

  // The sample world's resources for the textures; the template by name.
  fuzz::OverlayResources res;
  res.put(ResKind::Effect, std::string(kName), std::span<const uint8_t>(data, size));
  HeadlessRenderer renderer;
  Scene3D scene(&renderer);
  Particles fx(&scene, &res, &renderer);
  fx.seed(static_cast<uint32_t>(size));
  if (fx.load(kName) == nullptr) __builtin_trap();  // the same bytes read above

  // The acting character, hidden while an effect that shows him runs.
  const ObjectId actor = scene.instantiate(scene.add_model(ModelData{}));
  EffectLink link;
  link.now_act_ply_obj = actor;
  link.cam_layer = 2;
  link.end_cam_layer = 5;
  link.req_efe_speed = 1.2f;
  link.req_efe_size = 0.8f;
  const ObjectId placed = fx.start(kName, link);
  if (placed != 0)
    fx.make_particle2(placed, {1, 0.5f, 2}, {1, 1, 1}, 180, -1, 0, {-5.2f, 0.5f, 0}, {2, 0, 1}, "fuzz", 0.7f,
                      true, link);
  link.req_efe_delay = 0.3f;
  link.req_efe_speed = 2.5f;
  link.counts_live = false;
  const ObjectId held = fx.start(kName, link);
  link.held = true;  // a held template loops for as long as its owner keeps it
  const ObjectId owned = fx.start(kName, link);
  link.held = false;
  (void)fx.make_particle(kName, 480, 320, link.end_cam_layer);

  for (int i = 0; i < kSteps && fx.effect_count() > 0; ++i) {
    if (i == kOwnerEnds && owned != 0) fx.destroy(owned);
    if (i == 10 && held != 0) {
      fx.set_speed(held, 0.5f);
      fx.set_start_size(held, 2);
      fx.set_volume(held, 0.2f);
      (void)fx.find("fuzz");
    }
    if (i == 20 && placed != 0) fx.pause(placed);
    if (i == 25 && placed != 0) fx.play(placed);
    step(fx, scene, link, i);
  }
  // What the battle does when it is over with its effects: each ends as it
  // would by itself, within a step or two.
  if (placed != 0) (void)fx.finish(placed);
  if (held != 0) (void)fx.finish(held);
  for (int i = 0; i < kFinishSteps; ++i) step(fx, scene, link, i);
  fx.clear();
  step(fx, scene, link, 0);
  return 0;
}
