// The status screen over the town's inn, headless: one engine frame a step
// on the first member's page once the portrait has loaded (counter
// "allocs": heap allocations per step once warm, none are expected).
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_count.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/sprites.h"
#include "inn.h"
#include "ui/menu/menu_entries.h"

namespace {

constexpr int32_t kCampMenu = 0x20, kMenuScreen = 0x10;
constexpr int32_t kPortraitSlot = 4;

struct StatusInn : bench::Inn {
  // Three members and the status screen opened from the camp menu's top
  // page by touch.
  void open_status() {
    game::GameLib& app = h.gs->app();
    for (int i = 0; i < 3; ++i) app.scr_hensu[static_cast<size_t>(269 + i)] = static_cast<int16_t>(i);
    app.mnuFlg = kCampMenu | kMenuScreen;
    app.scr_hensu[7] = 1;
    app.selMnu = 5;
    app.show_chr = 0;
    app.player_max = 3;
    app.menu_act_time = 0;
    app.menu_title = "Menu";
    app.joyTrg = 0;
    game::menu_stat_init(*h.gs, app);
  }
};

void BM_StatusScreenPage(benchmark::State& state) {
  StatusInn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  t.open_status();
  for (int i = 0; i < 60; ++i) t.frame();
  if (t.h.gs->delegate_idx != 1 || t.h.gs->menu_stat_img_set_flg != 0 ||
      game::image_texture(*t.h.gs, kPortraitSlot) < 0) {
    state.SkipWithError(
        ("the status page or its portrait is not up: " + std::to_string(t.h.gs->delegate_idx)).c_str());
    return;
  }
  const int64_t before = bench::alloc_count();
  int64_t frames = 0;
  for (auto _ : state) {
    t.frame();
    ++frames;
  }
  if (t.h.gs->delegate_idx != 1) state.SkipWithError("the status screen closed");
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::alloc_count() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_StatusScreenPage)->Unit(benchmark::kMicrosecond);

}  // namespace
