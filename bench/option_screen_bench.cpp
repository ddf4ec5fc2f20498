// The option screen's first page over the town's inn, headless: one engine
// frame a step while a finger slides the music gauge's knob left and right,
// both gauges drawn every step (counter "allocs": heap allocations per step
// once warm, none are expected).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "alloc_count.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "inn.h"
#include "ui/screens/option_screen.h"

namespace {

constexpr int32_t kCampMenu = 0x20, kMenuScreen = 0x10;
constexpr float kSliderY = 129;

void BM_OptionPageSlider(benchmark::State& state) {
  bench::Inn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  game::GameLib& app = t.h.gs->app();
  app.mnuFlg = kCampMenu | kMenuScreen;
  app.selMnu = 9;
  app.menu_act_time = 0;
  app.joyTrg = 0;
  game::menu_option_init(*t.h.gs, app);
  for (int i = 0; i < 30; ++i) t.frame();
  if (t.h.gs->delegate_idx != 1 || app.selOptSta != 0) {
    state.SkipWithError("the option screen did not open on its first page");
    return;
  }
  constexpr float kPath[] = {480, 560, 640, 720, 800, 860, 800, 720, 640, 560};
  t.finger_down(kPath[0], kSliderY);
  t.frame();
  for (int lap = 0; lap < 40; ++lap) {
    for (float x : kPath) {
      t.finger_move(x, kSliderY);
      t.frame();
    }
  }
  const int64_t before = bench::alloc_count();
  int64_t frames = 0, feeding = 0;
  for (auto _ : state) {
    // The headless input queue's own blocks are the rig's, not the step's.
    const int64_t fed = bench::alloc_count();
    t.finger_move(kPath[static_cast<size_t>(frames) % std::size(kPath)], kSliderY);
    feeding += bench::alloc_count() - fed;
    t.frame();
    ++frames;
  }
  if (t.h.gs->delegate_idx != 1 || app.selOpt != 0) state.SkipWithError("the option screen closed");
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::alloc_count() - before - feeding) /
                                                static_cast<double>(frames));
}
BENCHMARK(BM_OptionPageSlider)->Unit(benchmark::kMicrosecond);

}  // namespace
