// The field: one engine frame drawing a sample map in two views, a field
// step with every character walking, and a whole map load, headless; the
// busiest field step (two views, every character walking, the message
// window, the pad and the soft keys) headless and drawn on software GL.
#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_count.h"
#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "battle_setup.h"
#include "field/characters/characters.h"
#include "field/characters/mover.h"
#include "field_setup.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "list_drag.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "sdl_game.h"
#include "state/new_game.h"

namespace {

namespace pha = game::pha;

struct Field {
  Field() : hp(options()), h(hp.platform()) {
    game::gsys_start(h);
    for (int i = 0; i < 300 && h.gs->app().gamPha != pha::kTitleMenu; ++i) frame();
    game::game_data_init(*h.gs, h.gs->app());
  }
  static game::platform::HeadlessOptions options() {
    game::platform::HeadlessOptions o;
    o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
    return o;
  }
  void frame() { game::engine_frame(h, none); }
  // Loads map `map` with one or two views; false when it never reached the field.
  bool load(int map, bool two_views) {
    return bench::field_load(
        h.gs->app(), [this] { frame(); }, map, two_views);
  }
  game::platform::HeadlessPlatform hp;
  game::Host h;
  game::platform::HostEvents none;
};

// The largest sample map (0, the world) and the busiest (1, the town with its
// upper layers), split into two views.
void BM_FieldFrameTwoViews(benchmark::State& state) {
  Field f;
  if (!f.load(static_cast<int>(state.range(0)), true)) {
    state.SkipWithError("the map did not load");
    return;
  }
  for (int i = 0; i < 10; ++i) f.frame();
  for (auto _ : state) f.frame();
}
BENCHMARK(BM_FieldFrameTwoViews)->Arg(0)->Arg(1);

// A field step with the opening's page being typed out again and again and
// the compositor asked for every layer it draws.
void BM_FieldFrameMessage(benchmark::State& state) {
  Field f;
  game::GameLib& app = f.h.gs->app();
  if (!f.load(0, false)) {
    state.SkipWithError("the map did not load");
    return;
  }
  for (int i = 0; i < 600 && !(app.scr_msg_wait == 1 && app.scr_msg_cnt_max > 0); ++i) f.frame();
  if (app.scr_msg_wait != 1) {
    state.SkipWithError("the opening message did not show");
    return;
  }
  constexpr int32_t kEveryLayer = 0x2 | 0x4 | 0x8 | 0x20 | 0x80 | 0x200 | 0x400 | 0x800 | 0x1000;
  for (auto _ : state) {
    if (app.scr_msg_put_cnt >= app.scr_msg_cnt_max) app.scr_msg_put_cnt = 0;
    app.cptDrw |= kEveryLayer;
    f.frame();
  }
}
BENCHMARK(BM_FieldFrameMessage);

// Loading the world map from the map-load task's first step to the field.
void BM_MapLoad(benchmark::State& state) {
  Field f;
  for (auto _ : state) {
    f.h.gs->app().fldNum = -1;  // a new map every time: the tile set is read too
    if (!f.load(0, false)) state.SkipWithError("the world map did not load");
  }
}
BENCHMARK(BM_MapLoad)->Unit(benchmark::kMillisecond);

// One field step of the world map, the largest sample map, with all 115
// character slots walking: every step each character at rest is sent on in
// a direction of its own through the mover (a speed of 15 makes the move one
// sub-step, taken at once), whose collision probes of the cells and of the
// other characters are the hot path.
void BM_FieldStepAllMoving(benchmark::State& state) {
  Field f;
  game::GameLib& app = f.h.gs->app();
  app.scr_flg[230] = 1;  // the opening has been seen: nothing holds the field
  if (!f.load(0, false)) {
    state.SkipWithError("the map did not load");
    return;
  }
  game::gameSystem& gs = *f.h.gs;
  const int walkers = static_cast<int>(game::cap::kFieldChars);  // every field character slot
  bench::spread_walkers(gs, app, walkers);
  uint32_t seed = 12345;
  const auto next_dir = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 16) % 8);
  };
  int64_t started = 0;
  for (auto _ : state) {
    for (int n = 1; n < walkers; ++n) {
      const auto s = static_cast<size_t>(n);
      if (app.gchr_x[s] != app.gchr_object_x[s] || app.gchr_y[s] != app.gchr_object_y[s]) continue;
      const int16_t x = app.gchr_x[s], y = app.gchr_y[s];
      game::gctrl_gchr_move(gs, app, n, next_dir(), game::grid::kCell, 1, 15, 0);
      started += app.gchr_object_x[s] != x || app.gchr_object_y[s] != y ? 1 : 0;
    }
    f.frame();
  }
  // Moves the collision let start, per step: most are, a few meet the sea,
  // the mountains or each other.
  state.counters["moves_started"] =
      benchmark::Counter(static_cast<double>(started), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FieldStepAllMoving);

// The quads the last present() drew, every camera's meshes.
int64_t quads_drawn(const game::platform::HeadlessRenderer& r) {
  int64_t n = 0;
  for (const auto& d : r.last_draw_list()) {
    if (const auto* m = r.mesh(d.mesh)) n += static_cast<int64_t>(m->indices.size() / 6);
  }
  return n;
}

// The busiest field steps headless (field_setup.h), state.range(0) 0 with
// the player free, 1 in the conversation, after warm-up: the clouds come
// one every 600 steps, the headless renderer's mesh records grow to each new
// largest mesh and the glyph atlas meets the page's characters, all within
// the first few thousand steps.  Counters: "allocs" the heap allocations
// per timed step (the headless sound log's own growth left out), which fail
// the run; "moves_started" the walks the collision let start per step;
// "quads" drawn per step; "drops" the drawing requests refused for a full
// layer in the timed steps, which fail the run too, and "warm_drops" those
// of the warm-up.
void BM_FieldStepBusiest(benchmark::State& state) {
  bench::HeadlessGame g;
  game::gameSystem& gs = *g.h.gs;
  game::GameLib& app = gs.app();
  const auto frame = [&] { g.frame(); };
  bench::BusiestField f(state.range(0) != 0);
  if (!f.set(gs, frame)) {
    state.SkipWithError(f.why);
    return;
  }
  f.warm(gs, frame, 4000);
  auto& sounds = g.hp.audio.log;
  sounds.clear();
  sounds.reserve(1 << 16);
  f.started = 0;
  const int64_t drops = gs.limit_drops;
  const int64_t before = bench::alloc_count();
  int64_t steps = 0, quads = 0;
  for (auto _ : state) {
    f.step(gs, frame);
    ++steps;
    state.PauseTiming();
    quads += quads_drawn(g.hp.renderer);
    if (sounds.size() + 64 > sounds.capacity()) sounds.clear();
    state.ResumeTiming();
  }
  const int64_t allocs = bench::alloc_count() - before;
  if (!f.standing(app)) state.SkipWithError("the field or its message closed");
  const auto per_step = [steps](int64_t n) { return static_cast<double>(n) / static_cast<double>(steps); };
  state.counters["allocs"] = per_step(allocs);
  state.counters["moves_started"] = per_step(f.started);
  state.counters["quads"] = per_step(quads);
  state.counters["warm_drops"] = static_cast<double>(f.warm_drops);
  bench::expect_no_drops(state, gs.limit_drops - drops);
  if (allocs > 0) state.SkipWithError("a warm field step allocated");
}
BENCHMARK(BM_FieldStepBusiest)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1)->Iterations(3000);

// The busiest field frames drawn by the real renderer on the machine's
// software GL in an off-screen window, the frames run back to back
// (sdl_game.h), so the wall time is the frame's cost; state.range(0) as
// above.
void BM_FieldFrameSoftwareGl(benchmark::State& state) {
  bench::SdlGame g("game_field_bench");
  if (!g.ok()) {
    state.SkipWithError(("no window: " + g.why).c_str());
    return;
  }
  game::gameSystem& gs = *g.h->gs;
  const auto frame = [&] { g.frame(); };
  bench::BusiestField f(state.range(0) != 0);
  if (!f.set(gs, frame)) {
    state.SkipWithError(f.why);
    return;
  }
  f.warm(gs, frame, 60);
  f.started = 0;
  int64_t steps = 0;
  bench::GpuCounts gpu;
  for (auto _ : state) {
    f.step(gs, frame);
    gpu.add(g.sdl->platform().renderer);
    ++steps;
  }
  if (!f.standing(gs.app())) state.SkipWithError("the field or its message closed");
  state.counters["moves_started"] = static_cast<double>(f.started) / static_cast<double>(steps);
  gpu.report(state);
}
BENCHMARK(BM_FieldFrameSoftwareGl)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Arg(0)
    ->Arg(1)
    ->Iterations(300);

}  // namespace
