// The cost of whole engine frames, headless, and the heap allocations they
// make once warm (reported as the counter "allocs").
#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "base/host.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "platform/headless/headless.h"

namespace {

// Frames of the start-up splash: the start image over the whole screen.
void BM_SplashFrame(benchmark::State& state) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  game::gsys_start(h);
  game::platform::HostEvents none;
  for (int i = 0; i < 3; ++i) game::engine_frame(h, none);  // warm
  int64_t before = bench::alloc_count();
  int64_t frames = 0;
  for (auto _ : state) {
    if (h.wk.GameMode != game::En::GameModeInitStart) {
      state.PauseTiming();
      h.wk.GameMode = game::En::GameModeInitStart;  // keep showing the splash
      h.gsys.game_init_wait = 32;
      state.ResumeTiming();
    }
    game::engine_frame(h, none);
    ++frames;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::alloc_count() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_SplashFrame);

// Frames of the running game.
void BM_RunningFrame(benchmark::State& state) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  game::gsys_start(h);
  game::platform::HostEvents none;
  for (int i = 0; i < 60; ++i) game::engine_frame(h, none);  // past the splash and the start-up burst
  int64_t before = bench::alloc_count();
  int64_t frames = 0;
  for (auto _ : state) {
    game::engine_frame(h, none);
    ++frames;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::alloc_count() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_RunningFrame);

}  // namespace
