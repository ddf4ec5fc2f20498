// The camp menu at rest over the town's inn, headless: the backdrop, the ten
// entry icons, the header and the five party panels, one engine frame a
// step.  Counter "allocs": heap allocations per step once warm (none are
// expected).
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_count.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "inn.h"

namespace {

struct Town : bench::Inn {
  // Five members, and the camp menu opened as the field opens it.
  void open_menu() {
    game::GameLib& app = h.gs->app();
    for (int i = 0; i < 5; ++i) app.scr_hensu[static_cast<size_t>(269 + i)] = static_cast<int16_t>(i);
    app.mnuFlg = game::mnu::kTopPage;
    app.scr_hensu[7] = 1;
    app.selMnu = 0;
    app.selVec = 2;
    app.selXlen = 5;
    app.selLoopMode = 1;
    app.selMax = 10;
    app.selNum = 0;
    app.show_chr_sel = 0;
    app.show_chr = 0;
    app.player_max = 5;
    app.menu_act_time = -5;
    app.menu_title = "Menu";
  }
};

void BM_CampMenuAtRest(benchmark::State& state) {
  Town t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  t.open_menu();
  // Slid in, and warm: the inn's drifting clouds behind the menu come one
  // every 600 steps, the headless renderer's mesh record grows to each new
  // largest field mesh and the material cache meets a new material now and
  // then until some 4,000 steps after the field opened.
  for (int i = 0; i < 4800; ++i) t.frame();
  const game::GameLib& app = t.h.gs->app();
  if (app.mnuFlg != game::mnu::kTopPage || app.menu_act_time != 0) {
    state.SkipWithError(("the camp menu did not stay open: " + std::to_string(app.mnuFlg) + " " +
                         std::to_string(app.menu_act_time) + " " + std::to_string(app.gamPha))
                            .c_str());
    return;
  }
  const int64_t before = bench::alloc_count();
  int64_t frames = 0;
  for (auto _ : state) {
    t.frame();
    ++frames;
  }
  if (app.mnuFlg != game::mnu::kTopPage) state.SkipWithError("the camp menu closed");
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::alloc_count() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_CampMenuAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
