// A battle, from the field: the whole build chain (leaving the field, the
// background, the party's models, the combatants and the entrance) run
// headless, and a full battle frame (background, five party figures and
// six monsters with their shadows, the action-time bar) drawn by the real
// renderer on the machine's software GL in an off-screen window, frames run
// back to back so that the wall time is the cost (sdl_game.h), and a step
// of a running auto battle of eleven combatants, headless, with the heap
// allocations its steps make once warm (counter "allocs", which fails the
// run; the headless sound log's own growth left out) and the turns taken
// while timed (none fails it: the battle stood still).
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_count.h"
#include "base/codes/game_phase.h"
#include "battle_setup.h"
#include "sdl_game.h"

namespace {

using bench::build;
using bench::endless;
using bench::HeadlessGame;
using bench::load_world;
using bench::to_field;

void BM_BattleBuildChain(benchmark::State& state) {
  HeadlessGame g;
  const auto frame = [&] { g.frame(); };
  game::GameLib& app = g.h.gs->app();
  game::Host& h = g.h;
  if (!to_field(app, frame) || !load_world(*h.gs, app, frame)) {
    state.SkipWithError("the world map did not load");
    return;
  }
  int64_t frames = 0;
  for (auto _ : state) {
    const int n = build(app, frame);
    if (n < 0) {
      state.SkipWithError("the battle was never built");
      return;
    }
    frames += n;
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BattleBuildChain)->Unit(benchmark::kMillisecond);

void BM_AutoBattleStep(benchmark::State& state) {
  HeadlessGame g;
  const auto frame = [&] { g.frame(); };
  game::GameLib& app = g.h.gs->app();
  game::Host& h = g.h;
  if (!to_field(app, frame) || !load_world(*h.gs, app, frame) || build(app, frame) < 0) {
    state.SkipWithError("the battle was never built");
    return;
  }
  endless(app);
  g.hp.audio.log.reserve(1 << 16);
  for (int i = 0; i < 3000; ++i) frame();  // past the entrance and the first hundred turns
  const int64_t turns = app.btl_all_trun;
  const int64_t before = bench::alloc_count();
  int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  const int64_t allocs = bench::alloc_count() - before;
  if (app.gamPha != game::pha::kBattle) state.SkipWithError("the battle ended");
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
  state.counters["turns"] = benchmark::Counter(static_cast<double>(app.btl_all_trun - turns));
  state.counters["fighters"] = app.btl_chr_max;
  if (app.btl_all_trun == turns) state.SkipWithError("the battle stood still");
  if (allocs > 0) state.SkipWithError("a warm battle step allocated");
}
BENCHMARK(BM_AutoBattleStep)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_BattleFrameSoftwareGl(benchmark::State& state) {
  bench::SdlGame g("game_battle_bench");
  if (!g.ok()) {
    state.SkipWithError(("no window: " + g.why).c_str());
    return;
  }
  const auto frame = [&] { g.frame(); };
  game::Host& h = *g.h;
  game::GameLib& app = h.gs->app();
  if (!to_field(app, frame) || !load_world(*h.gs, app, frame) || build(app, frame) < 0) {
    state.SkipWithError("the battle was never built");
    return;
  }
  for (int i = 0; i < 20; ++i) frame();  // past the entrance
  bench::GpuCounts gpu;
  for (auto _ : state) {
    frame();
    gpu.add(g.sdl->platform().renderer);
  }
  state.counters["fighters"] = app.btl_chr_max;
  gpu.report(state);
}
BENCHMARK(BM_BattleFrameSoftwareGl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace
