// The 3D scene in a battle step: eleven models with their shadows (five
// party figures with two pictures each, six monsters with three clips), each
// frame moved, turned, scaled, coloured and put on the battle's layer as the
// motion queues and the combatant drawing do, the monsters cross-fading
// between their clips, then a clip step and the draw list.  Reports the heap
// allocations per step once warm as the counter "allocs" (expected 0).
//
// Its own program (scene_bench): it counts allocations with its own
// operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/scene3d.h"

namespace {
// Global operator new is replaced here to bump one atomic counter, so what the scene allocates in
// a step shows up as a difference between two readings. The models are built in memory from flat
// quads and registered once, then instantiated eleven times with a shadow hung under each. One
// step function serves both the warm-up and the timed loop, and its frame number drives all the
// motion. The first reading must come after the warm-up.
std::atomic<int64_t> g_allocs{0};
}  // namespace

// A request for zero bytes still asks malloc for one, since malloc(0) may return null and would
// then be taken for exhausted memory.
void* operator new(std::size_t n) {
  ++g_allocs;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using namespace game::platform;

// The quad stands on its origin, y running from 0 to 1, so scaling a model keeps its feet in
// place. Two triangles share the diagonal from vertex 0 to vertex 2.
ModelPrimitive quad(int material) {
  ModelPrimitive p;
  p.vertices = {{-0.5f, 0, 0, 0, 1}, {0.5f, 0, 0, 1, 1}, {0.5f, 1, 0, 1, 0}, {-0.5f, 1, 0, 0, 0}};
  p.indices = {0, 1, 2, 0, 2, 3};
  p.material = material;
  return p;
}

// Both quads hang on one node but use different materials, which lets the step set their UVs
// separately. The "shadow" node draws nothing and is only a place to attach to.
ModelData figure() {
  ModelData d;
  d.textures.push_back(png_header_bytes(256, 256));
  d.materials = {{"cha00_a", 0, {}}, {"cha00_b", 0, {}}};
  d.primitives = {quad(0), quad(1)};
  d.nodes.resize(2);
  d.nodes[0].name = "body";
  d.nodes[0].primitives = {0, 1};
  d.nodes[0].children = {1};
  d.nodes[1].name = "shadow";
  d.nodes[1].parent = 0;
  return d;
}

ModelData monster() {
  ModelData d;
  d.textures.push_back(png_header_bytes(128, 128));
  d.materials = {{"mon05", 0, {}}};
  d.primitives = {quad(0), quad(0)};
  d.nodes.resize(3);
  d.nodes[0].name = "body";
  d.nodes[0].primitives = {0};
  d.nodes[0].children = {1, 2};
  d.nodes[1].name = "arm";
  d.nodes[1].parent = 0;
  d.nodes[1].primitives = {1};
  d.nodes[2].name = "shadow";
  d.nodes[2].parent = 0;
  // Eleven evenly spaced keys, their values stored flat: four floats a key for a rotation, three
  // otherwise. With len 0.5, key 5 falls at 0.25 s and turns 20 * (5 % 3) = 40 degrees.
  auto track = [](int node, ClipPath path, float len) {
    ClipChannel c;
    c.node = node;
    c.path = path;
    for (int k = 0; k <= 10; ++k) {
      const float t = len * static_cast<float>(k) / 10;
      c.times.push_back(t);
      if (path == ClipPath::Rotation) {
        const Rot r = euler_rotation(0, 0, 20.0f * static_cast<float>(k % 3));
        c.values.insert(c.values.end(), {r.x, r.y, r.z, r.w});
      } else {
        c.values.insert(c.values.end(), {0.1f * static_cast<float>(k), 1, 1});
      }
    }
    return c;
  };
  d.clips = {{"wait", 1.0f, true, {track(1, ClipPath::Rotation, 1.0f), track(0, ClipPath::Translation, 1.0f)}},
             {"act00", 0.5f, false, {track(1, ClipPath::Rotation, 0.5f), track(0, ClipPath::Scale, 0.5f)}},
             {"act01", 0.8f, false, {track(1, ClipPath::Translation, 0.8f)}}};
  return d;
}

void BM_BattleSceneStep(benchmark::State& state) {
  HeadlessRenderer renderer;
  Scene3D scene(&renderer);
  const ModelId fig = scene.add_model(figure());
  const ModelId mon = scene.add_model(monster());
  ModelData sh;
  sh.materials = {{"shadow", -1, {0, 0, 0, 0.5f}}};
  sh.primitives = {quad(0)};
  sh.nodes.resize(1);
  sh.nodes[0].name = "shadow_plane";
  sh.nodes[0].primitives = {0};
  const ModelId shadow = scene.add_model(std::move(sh));

  std::vector<ObjectId> models, shadows;
  for (int i = 0; i < 11; ++i) {
    const ObjectId o = scene.instantiate(i < 5 ? fig : mon);
    const ObjectId s = scene.instantiate(shadow);
    // The lookup goes by name, so both models need a node called "shadow".
    scene.attach(s, scene.find(o, "shadow"));
    models.push_back(o);
    shadows.push_back(s);
    if (i >= 5) {
      scene.stop(o, "ptn00");
      scene.set_clip_layer(o, "act00", 1);
      scene.set_clip_time(o, "", static_cast<float>(i) / 30);
      scene.play(o, "wait");
    }
  }
  const char* clips[] = {"wait", "act00", "wait", "act01"};
  int64_t frame = 0;
  auto one_step = [&] {
    for (int i = 0; i < 11; ++i) {
      const ObjectId o = models[static_cast<size_t>(i)];
      // t climbs from 0 to 59/60 and drops back every 60 frames. At frame 30 it is 0.5, giving
      // scale 1.45 and alpha 0.75.
      const float t = static_cast<float>(frame % 60) / 60;
      scene.set_position(o, {-4.0f + static_cast<float>(i) * 0.8f, 0.05f * t, 1.5f - t});
      scene.set_rotation(o, rot_nlerp(Rot{}, euler_rotation(0, 180, 0), t));
      scene.set_local_scale(o, {1.5f - 0.1f * t, 1.5f - 0.1f * t, 1.5f - 0.1f * t});
      scene.set_colour(o, -1, {1, 1, 1, 1 - 0.5f * t});
      scene.set_local_position(shadows[static_cast<size_t>(i)], {0, -0.1f * t, 0});
      if (i < 5) {
        scene.set_uv(o, 0, 0.25f * static_cast<float>(frame % 4), -0.25f, 1, 1);
        scene.set_uv(o, 1, 0, 0, 0, 0);
      } else if ((frame + i) % 30 == 0) {
        // Adding i staggers the fades: monster 5 changes at frame 25 to clips[5 % 4], "act00", and
        // at frame 55 to clips[6 % 4], "wait".
        scene.cross_fade(o, clips[(frame / 30 + i) % 4], 0.2f);
      }
      scene.set_layer(o, 1);
      scene.set_queue(o, -1, i);
    }
    scene.step(1.0f / 30);
    benchmark::DoNotOptimize(scene.draw_list().data());
    ++frame;
  };
  // 240 steps take every monster through eight fades, twice round the clip list, before counting
  // starts.
  for (int i = 0; i < 240; ++i) one_step();  // warm
  const int64_t before = g_allocs;
  int64_t steps = 0;
  for (auto _ : state) {
    one_step();
    ++steps;
  }
  // The right side of the assignment is evaluated first, so the counter map's own insertion is not
  // counted.
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(g_allocs - before) / static_cast<double>(steps));
}
BENCHMARK(BM_BattleSceneStep);

}  // namespace
