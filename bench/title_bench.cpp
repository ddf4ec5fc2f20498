// The title over the sample world, headless: the whole road from start-up
// to the standing title menu, and one step of the title menu with its
// drifting clouds and the logo waving in; and the road from opening the
// window to the title on the real machine (software GL in an off-screen
// window), its frames run back to back so that the wall time is the work
// (the game paced at 30 steps a second takes "steps" / 30 seconds more,
// the splash and the logo being shown for their steps).
#include <benchmark/benchmark.h>

#include <memory>

#include "base/codes/game_phase.h"
#include "base/host.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "sdl_game.h"

namespace {

namespace pha = game::pha;

game::platform::HeadlessOptions sample_world() {
  game::platform::HeadlessOptions o;
  o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
  return o;
}

bool at_title(const game::GameLib& app) {
  return app.gamPha == pha::kTitleMenu && app.logo_cnt == -1 && app.fade_cnt == 0;
}

// Start-up to the title, splash and logo included (about 130 steps).
void BM_StartUpToTitle(benchmark::State& state) {
  int64_t steps = 0;
  for (auto _ : state) {
    game::platform::HeadlessPlatform hp(sample_world());
    game::Host h(hp.platform());
    game::gsys_start(h);
    game::platform::HostEvents none;
    while (!at_title(h.gs->app()) && h.gsys.steps_run < 1000) game::engine_frame(h, none);
    if (!at_title(h.gs->app())) state.SkipWithError("the title never stood");
    steps = h.gsys.steps_run;
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond);

void BM_StartUpToTitleSoftwareGl(benchmark::State& state) {
  int64_t steps = 0;
  for (auto _ : state) {
    bench::SdlGame g("game_title_bench");
    if (!g.ok()) {
      state.SkipWithError(("no window: " + g.why).c_str());
      return;
    }
    while (!at_title(g.h->gs->app()) && g.h->gsys.steps_run < 1000) g.frame();
    if (!at_title(g.h->gs->app())) state.SkipWithError("the title never stood");
    steps = g.h->gsys.steps_run;
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_StartUpToTitleSoftwareGl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// One title step while the logo waves in (its strips are the most requests).
void BM_TitleStepLogoWaving(benchmark::State& state) {
  game::platform::HeadlessPlatform hp(sample_world());
  game::Host h(hp.platform());
  game::gsys_start(h);
  game::platform::HostEvents none;
  game::GameLib& app = h.gs->app();
  while (app.gamPha != pha::kTitleMenu && h.gsys.steps_run < 1000) game::engine_frame(h, none);
  for (auto _ : state) {
    app.logo_cnt = 8;  // keep it waving
    app.logo_idx = 20;
    game::engine_frame(h, none);
  }
}
BENCHMARK(BM_TitleStepLogoWaving)->Unit(benchmark::kMicrosecond);

}  // namespace
