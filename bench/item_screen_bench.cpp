// The item screen over the town's inn with all ninety use items held,
// headless: one engine frame a step while a finger drags the list up and
// down (counter "allocs": heap allocations per step once warm, none are
// expected).
#include <benchmark/benchmark.h>

#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "inn.h"
#include "list_drag.h"
#include "state/save_map.h"
#include "ui/screens/item_screen.h"

namespace {

constexpr int32_t kCampMenu = 0x20, kMenuScreen = 0x10;

struct ItemInn : bench::Inn {
  // Three members, every use item held, and the item screen opened from
  // the camp menu's top page by touch.
  void open_items() {
    game::GameLib& app = h.gs->app();
    for (int i = 0; i < 3; ++i) app.scr_hensu[static_cast<size_t>(269 + i)] = static_cast<int16_t>(i);
    for (int n = 0; n < 90; ++n) app.scr_flg[static_cast<size_t>(game::save_flag::item_held(n))] = 5;
    app.mnuFlg = kCampMenu | kMenuScreen;
    app.scr_hensu[7] = 1;
    app.selMnu = 0;
    app.player_max = 3;
    app.menu_act_time = 0;
    app.menu_title = "Menu";
    app.joyTrg = 0;
    game::menu_item_init(*h.gs, app);
  }
};

void BM_ItemScreenDrag(benchmark::State& state) {
  ItemInn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  t.open_items();
  for (int i = 0; i < 30; ++i) t.frame();
  const game::GameLib& app = t.h.gs->app();
  if (t.h.gs->delegate_idx != 1 || app.have_item_list_max != 90) {
    state.SkipWithError(("the item screen did not open: " + std::to_string(app.have_item_list_max)).c_str());
    return;
  }
  bench::drag_list_steps(state, t, "the item screen closed");
}
BENCHMARK(BM_ItemScreenDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
