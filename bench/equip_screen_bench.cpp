// The equipment screen over the town's inn with every item in the bag, the
// slot with the longest candidate list chosen and the candidates in focus,
// so that each step draws the comparison (a trial equip and back), headless:
// one engine frame a step while a finger drags the list up and down
// (counter "allocs": heap allocations per step once warm, none are
// expected).
#include <benchmark/benchmark.h>

#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "inn.h"
#include "input/drag.h"
#include "list_drag.h"
#include "state/equipment.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/menu/menu_entries.h"

namespace {

constexpr int32_t kCampMenu = 0x20, kMenuScreen = 0x10;

struct EquipInn : bench::Inn {
  int longest = 0;
  // Three members with everything in the bag, and the first member's
  // equipment screen opened from the camp menu's member pick.
  void open_equipment() {
    game::GameLib& app = h.gs->app();
    for (int i = 0; i < 3; ++i) {
      app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] = static_cast<int16_t>(i);
      game::sint_set(app, app.scr_hensu, game::save_var::hp(i), 500);
    }
    for (int n = 90; n <= 378; ++n) app.scr_flg[static_cast<size_t>(game::save_flag::item_held(n))] = 9;
    app.mnuFlg = kCampMenu | kMenuScreen;
    app.scr_hensu[7] = 1;
    app.selMnu = 6;
    app.player_max = 3;
    app.menu_act_time = 0;
    app.menu_title = "Menu";
    app.joyTrg = 0;
    app.show_chr = 0;
    app.show_chr_sel = 1;
    game::menu_soubi_init(*h.gs, app);
    int slot = 0;
    for (int s = 0; s < 3; ++s) {
      game::soubi_list_set(app, 0, s);
      if (app.have_item_list_max > longest) longest = app.have_item_list_max, slot = s;
    }
    app.selEqu = slot;
    app.selNum = slot;
    game::soubi_list_set(app, 0, slot);
    game::drag_button_init(*h.gs, 0, 1, 387, 85, app.have_item_list_max, 5, 1, 0);
    app.show_equ_sel = 1;
    app.itemIdx = 1;  // a candidate, not the take-off entry
  }
};

void BM_EquipScreenCompareDrag(benchmark::State& state) {
  EquipInn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  t.open_equipment();
  for (int i = 0; i < 30; ++i) t.frame();
  const game::GameLib& app = t.h.gs->app();
  if (t.h.gs->delegate_idx != 1 || app.have_item_list_max != t.longest || app.show_equ_sel != 1) {
    state.SkipWithError(
        ("the equipment screen did not open: " + std::to_string(app.have_item_list_max)).c_str());
    return;
  }
  bench::drag_list_steps(state, t, "the equipment screen closed");
  state.counters["candidates"] = t.longest;
}
BENCHMARK(BM_EquipScreenCompareDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
