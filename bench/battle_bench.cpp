// A battle, from the field: the whole build chain (leaving the field, the
// background, the party's models, the combatants and the entrance) run
// headless, and a full battle frame (background, five party figures and
// six monsters with their shadows, the action-time bar) drawn by the real
// renderer on the machine's software GL in an off-screen window (its wall
// time holds the frame's pacing to 30 a second; the CPU time is the cost),
// and a step of a running auto battle of eleven combatants, headless, with
// the heap allocations its steps make once warm (counter "allocs").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "alloc_count.h"
#include "battle_setup.h"
#include "platform/sdl/sdl_platform.h"

namespace {

using bench::build;
using bench::endless;
using bench::HeadlessGame;
using bench::kBattlePhase;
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
  for (int i = 0; i < 3000; ++i) frame();  // past the entrance and the first hundred turns
  int64_t turns = app.btl_all_trun;
  const int64_t before = bench::alloc_count();
  int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  if (app.gamPha != kBattlePhase) state.SkipWithError("the battle ended");
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::alloc_count() - before) / static_cast<double>(frames));
  state.counters["turns"] = benchmark::Counter(static_cast<double>(app.btl_all_trun - turns));
  state.counters["fighters"] = app.btl_chr_max;
}
BENCHMARK(BM_AutoBattleStep)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameSoftwareGl(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  game::platform::SdlOptions opt;
  opt.resource_dir = GAME_SAMPLE_WORLD;
  opt.save_dir = std::filesystem::temp_directory_path() / "game_battle_bench";
  opt.language = "en";
  std::string why;
  auto sdl = game::platform::SdlPlatform::open(std::move(opt), why);
  if (!sdl || !sdl->storage().prepare(why)) {
    state.SkipWithError(("no window: " + why).c_str());
    return;
  }
  game::Host h(sdl->platform());
  game::gsys_start(h);
  const auto frame = [&] {
    game::platform::HostEvents ev;
    sdl->platform().system.pump(ev);
    game::engine_frame(h, ev);
  };
  game::GameLib& app = h.gs->app();
  if (!to_field(app, frame) || !load_world(*h.gs, app, frame) || build(app, frame) < 0) {
    state.SkipWithError("the battle was never built");
    return;
  }
  for (int i = 0; i < 20; ++i) frame();  // past the entrance
  for (auto _ : state) frame();
  state.counters["fighters"] = app.btl_chr_max;
}
BENCHMARK(BM_BattleFrameSoftwareGl)->Unit(benchmark::kMillisecond);

}  // namespace
