// A battle step under the heaviest effects: the battle of six against five
// (auto battle, nobody falls) with 24 hits on the six enemies, four each:
// half of them effect lists that set off two or three effects one after
// another (364, 374, 401, 363, 375, 379), half plain effect numbers, 42
// effects in all.  Each is a root with a burst of 40-80 particles and a
// steady stream, a spark burst, a second stream (flying from a party member
// to its target on some, spinning on the others) and a camera shake, about
// 2,400 particles live at a time.  The benchmark makes these templates in
// memory, in place of the sample world's lighter ones of the same numbers,
// with the sample world's effect pictures.
//
// Timing: a wave of hits is requested and its first frame, in which its
// effects start (their instances in the scene, which may allocate), runs
// outside the timed region; the counter "allocs_start" is the heap
// allocations of that, per wave.  The next kWindow steps are timed, all 42
// effects alive (the lists' last effects held back two seconds still
// waiting); then, untimed again, the wave is ended as its effects end by
// themselves and the next one requested.  "allocs" is the heap allocations
// per timed step once warm (the lists' later effects start inside the
// window, and a start allocates), "particles" and "effects" the live ones
// on an average timed step.
//
// Headless: one step, the game's logic, the simulator and the headless
// machine recording the frame.  Software GL: the same frame drawn by the
// real renderer on the machine's software GL in an off-screen window, with
// the game's pacing sleeps left out so that the frame's wall time is its
// cost (sdl_game.h); and the frame without effects to compare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "base/codes/capacities.h"
#include "base/codes/game_phase.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/effect_slots.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/effect_place.h"
#include "battle_setup.h"
#include "platform/particles.h"
#include "sdl_game.h"

namespace {

namespace pf = game::platform;

constexpr int kHits = 24;
constexpr int kEnemySlots = static_cast<int>(game::cap::kEnemies);
// Lists of three effects, then of two (the lists without one-draw entries,
// so that every request of them shows).
constexpr int32_t kLists[] = {364, 374, 401, 363, 375, 379};
constexpr int32_t kPlain[] = {5, 12, 30, 61, 88, 140};
// Every effect the hits set off.
constexpr int32_t kEffects[] = {5,   12,  30,  61,  88,  140, 95,  96,  97, 98,
                                112, 113, 114, 115, 121, 122, 177, 296, 22};

// A heavy but plausible battle effect, varied a little by its number.
std::string heavy_effect_text(int32_t no) {
  const int burst = 40 + (no * 13) % 41;
  const bool flies = no % 2 == 0;
  char buf[2048];
  std::snprintf(
      buf, sizeof buf,
      "particles 1\n"
      "object ef%03d\n"
      "  emitter duration 1 burst %d rate 12 lifetime 0.9 speed 1.5 spread 180 size 0.4 end_size 1.6 "
      "colour 1 0.8 0.4 1 fade 1 gravity 0 max 120 awake 1\n"
      "  material efe_%d texture efe/flare colour 1 1 1 1\n"
      "  sound vlt12 volume 1 delay 0.1\n"
      "  behaviour star2\n"
      "  behaviour PataAni all_koma 8 yoko_koma 4 tate_koma 2 change_koma 0.05 loop_type 1\n"
      "  object spark\n"
      "    emitter duration 0.2 burst 30 lifetime 0.5 speed 4 spread 60 size 0.15 end_size 0.3 "
      "colour 1 1 0.7 1 fade 1 gravity 3 max 60 awake 1\n"
      "    material efe_spark texture efe/spark colour 1 1 1 1\n"
      "    behaviour star3\n"
      "  end\n"
      "  object trail\n"
      "    emitter duration 1 rate 50 lifetime 0.5 speed 1 spread 30 size 0.25 end_size 0.5 "
      "colour 0.6 0.8 1 1 fade 1 max 60 awake 1\n"
      "    material efe_dot texture efe/dot colour 1 1 1 1\n"
      "%s"
      "  end\n"
      "  object shake\n"
      "    emitter duration 0.3 burst 1 lifetime 0.4\n"
      "  end\n"
      "end\n",
      static_cast<int>(no), burst, static_cast<int>(no),
      flies ? "    behaviour Move wait 0 moveTime 0.6 trigger 0 0 0 target 0 0 0\n"
            : "    behaviour EFE_ParticleAction setRot 0 180 0 moveOnFlg 1 speed 2\n");
  return buf;
}

bool add_heavy_effects(pf::Particles& p, std::string& why) {
  for (int32_t no : kEffects) {
    pf::EffectTemplate t;
    if (!pf::read_effect_template(heavy_effect_text(no), t, why)) return false;
    char name[16];
    std::snprintf(name, sizeof name, "efe/ef%03d", static_cast<int>(no));
    if (!p.add(name, std::move(t))) {
      why = p.last_error();
      return false;
    }
  }
  return true;
}

// The hits, four on each enemy for 24, each flying from a party member, and
// their start: the effects stand in the scene when this returns.
void request_wave(game::gameSystem& gs, game::GameLib& app, int hits) {
  for (int h = 0; h < hits; ++h) {
    const int32_t tag = app.btl_ply_max + h % kEnemySlots;
    const int32_t user = h % app.btl_ply_max;
    const int round = h / kEnemySlots;
    // Every enemy gets a list of three, a list of two and two plain effects.
    const int k = (h + round / 2 * 3) % 6;
    const int32_t efe = round % 2 == 0 ? kLists[k] : kPlain[k];
    int32_t pos[3];
    game::efe_pos_set(gs, app, tag, 0, pos);
    const game::Vec3 from = game::btl_chr_model_pos(gs, app, user);
    const game::Vec3 to = game::btl_chr_model_pos(gs, app, tag);
    game::effect_request(gs, app, efe, pos[0], pos[1], pos[2], tag + 1, 0,
                         game::btl_efe_size_get(gs, app, tag), from.x, from.y, from.z, to.x, to.y, to.z);
  }
}

// The steps of a wave that are timed: every effect of the wave is alive,
// the lists' later effects held back half a second playing from the
// fifteenth step on.
constexpr int kWindow = 36;

// Live particles of every effect, as the renderers see them.
int64_t live_particles(pf::Particles& p) {
  return static_cast<int64_t>(p.quads().size());
}

// The pictures of the live particles, told apart (none is one of them):
// the fewest batches the renderer can draw them in.
int64_t particle_pictures(pf::Particles& p, std::vector<pf::TextureId>& seen) {
  seen.clear();
  for (const pf::ParticleQuad& q : p.quads()) {
    if (std::find(seen.begin(), seen.end(), q.texture) == seen.end()) seen.push_back(q.texture);
  }
  return static_cast<int64_t>(seen.size());
}

// Runs the timed steps of `state`: the first kWindow steps of each wave;
// between two windows, untimed, the wave is ended as its effects end by
// themselves and the next is requested and started.  `warm` waves run
// untimed first.  After each timed step, untimed, `counted()` is called
// (before the next step's untimed work).
template <class Frame, class Counted>
void run_waves(benchmark::State& state, game::gameSystem& gs, Frame frame, int hits, int warm,
               Counted counted) {
  game::GameLib& app = gs.app();
  pf::Particles& p = gs.host.pf.particles;
  int64_t waves = 0, start_allocs = 0, untimed_allocs = 0, steps = 0, parts = 0, effects = 0;
  auto next_wave = [&] {
    game::efe_slot_effects_finish(gs);
    for (int i = 0; i < 10 && (p.effect_count() > 0 || gs.shared_data->effect_req_cnt > 0); ++i) frame();
    const int64_t a = bench::alloc_count();
    request_wave(gs, app, hits);
    frame();
    start_allocs += bench::alloc_count() - a;
    ++waves;
  };
  // Untimed waves, so that every store the running effects use has grown to
  // its size.
  for (int w = 0; w < warm; ++w) {
    next_wave();
    for (int i = 0; i < kWindow; ++i) frame();
  }
  waves = start_allocs = 0;
  const int64_t before = bench::alloc_count();
  int left = 0;
  bool drawn = false;
  for (auto _ : state) {
    state.PauseTiming();
    const int64_t a = bench::alloc_count();
    if (drawn) counted();
    if (left == 0) {
      next_wave();
      left = kWindow;
    }
    parts += live_particles(p);
    effects += static_cast<int64_t>(p.effect_count());
    untimed_allocs += bench::alloc_count() - a;
    state.ResumeTiming();
    frame();
    drawn = true;
    ++steps;
    --left;
  }
  if (drawn) counted();
  if (app.gamPha != game::pha::kBattle) state.SkipWithError("the battle ended");
  const int64_t timed = bench::alloc_count() - before - untimed_allocs;
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(timed) / static_cast<double>(steps));
  state.counters["allocs_start"] =
      benchmark::Counter(waves ? static_cast<double>(start_allocs) / static_cast<double>(waves) : 0.0);
  state.counters["particles"] = benchmark::Counter(static_cast<double>(parts) / static_cast<double>(steps));
  state.counters["effects"] = benchmark::Counter(static_cast<double>(effects) / static_cast<double>(steps));
  state.counters["waves"] = benchmark::Counter(static_cast<double>(waves));
  state.counters["fighters"] = app.btl_chr_max;
}

void BM_HeavyEffectsBattleStep(benchmark::State& state) {
  bench::HeadlessGame g;
  const auto frame = [&] { g.frame(); };
  game::gameSystem& gs = *g.h.gs;
  game::GameLib& app = gs.app();
  if (!bench::to_battle(gs, app, frame)) {
    state.SkipWithError("the battle was never built");
    return;
  }
  std::string why;
  if (!add_heavy_effects(gs.host.pf.particles, why)) {
    state.SkipWithError(("effect refused: " + why).c_str());
    return;
  }
  bench::endless(app);
  for (int i = 0; i < 300; ++i) frame();  // past the entrance and the first turns
  // Warm: besides the effects' stores, the glyph atlas meets the
  // characters of the battle's messages and the message line grows to the
  // longest, over the first few hundred turns.
  auto& sounds = g.hp.audio.log;
  sounds.reserve(1 << 16);
  run_waves(state, gs, frame, kHits, 60, [] {});
  // The effects stand where the battle's camera shows them.
  size_t seen = 0;
  for (const auto& v : g.hp.renderer.last_scene_views()) seen += v.particles.size();
  if (seen == 0) state.SkipWithError("the battle camera showed no particle");
}
BENCHMARK(BM_HeavyEffectsBattleStep)->Unit(benchmark::kMicrosecond)->Iterations(100 * kWindow);

// state.range(0): the hits of a wave (0 for the frame without effects).
void BM_HeavyEffectsFrameSoftwareGl(benchmark::State& state) {
  bench::SdlGame g("game_effects_bench");
  if (!g.ok()) {
    state.SkipWithError(("no window: " + g.why).c_str());
    return;
  }
  const auto frame = [&] { g.frame(); };
  std::string why;
  game::gameSystem& gs = *g.h->gs;
  game::GameLib& app = gs.app();
  if (!bench::to_battle(gs, app, frame)) {
    state.SkipWithError("the battle was never built");
    return;
  }
  if (!add_heavy_effects(gs.host.pf.particles, why)) {
    state.SkipWithError(("effect refused: " + why).c_str());
    return;
  }
  bench::endless(app);
  for (int i = 0; i < 20; ++i) frame();  // past the entrance
  // The renderer's counts of each timed frame; the most particle draws and
  // particle pictures of any, and whether a frame drew its particles in
  // more calls than they have pictures.
  bench::GpuCounts gpu;
  std::vector<pf::TextureId> seen;
  int64_t most_draws = 0, most_pictures = 0;
  bool over = false;
  pf::Particles& p = gs.host.pf.particles;
  const auto counted = [&] {
    const pf::Renderer& r = g.sdl->platform().renderer;
    gpu.add(r);
    const int64_t draws = r.frame_counts().particle_draw_calls, pictures = particle_pictures(p, seen);
    most_draws = std::max(most_draws, draws);
    most_pictures = std::max(most_pictures, pictures);
    over = over || draws > pictures;
  };
  run_waves(state, gs, frame, static_cast<int>(state.range(0)), 2, counted);
  gpu.report(state);
  state.counters["particle_draws_most"] = static_cast<double>(most_draws);
  state.counters["particle_pictures_most"] = static_cast<double>(most_pictures);
  if (over) state.SkipWithError("a frame drew its particles in more calls than they have pictures");
}
BENCHMARK(BM_HeavyEffectsFrameSoftwareGl)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Arg(0)
    ->Arg(kHits)
    ->Iterations(8 * kWindow);

}  // namespace
