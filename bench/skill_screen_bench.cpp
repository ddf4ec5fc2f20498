// The skill screen over the town's inn for a member who has learned every
// spell and weapon skill at the highest magic levels, all 84 spells listed,
// headless: one engine frame a step while a finger drags the list up and
// down (counter "allocs": heap allocations per step once warm, none are
// expected).
#include <benchmark/benchmark.h>

#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "inn.h"
#include "input/drag.h"
#include "list_drag.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "ui/menu/menu_entries.h"

namespace {

constexpr int32_t kCampMenu = 0x20, kMenuScreen = 0x10;

struct SkillInn : bench::Inn {
  // Three members, the first knowing every skill a member can learn, and
  // its skill screen opened from the camp menu's member pick by touch.
  void open_skills() {
    game::GameLib& app = h.gs->app();
    for (int i = 0; i < 3; ++i) {
      app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] = static_cast<int16_t>(i);
      game::sint_set(app, app.scr_hensu, game::save_var::hp(i), 500);
    }
    for (int s = 0; s <= 148; ++s) game::skill_learn(app, 0, s);
    for (int e = 0; e < 3; ++e) app.scr_hensu[static_cast<size_t>(game::save_var::magic_level(e, 0))] = 98;
    app.mnuFlg = kCampMenu | kMenuScreen;
    app.scr_hensu[7] = 1;
    app.selMnu = 1;
    app.player_max = 3;
    app.menu_act_time = 0;
    app.menu_title = "Menu";
    app.joyTrg = 0;
    app.show_chr = 0;
    app.show_chr_sel = 1;
    game::menu_skill_init(*h.gs, app);
    // The longest list the screen is given: every spell of every element.
    game::use_skill_list_set(app, 0xF, 0, 2);
    game::drag_button_init(*h.gs, 0, 1, 377, 100, app.have_item_list_max, 3, 2, 0);
  }
};

void BM_SkillScreenDrag(benchmark::State& state) {
  SkillInn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  t.open_skills();
  for (int i = 0; i < 30; ++i) t.frame();
  const game::GameLib& app = t.h.gs->app();
  if (t.h.gs->delegate_idx != 1 || app.have_item_list_max != 84) {
    state.SkipWithError(("the skill screen did not open: " + std::to_string(app.have_item_list_max)).c_str());
    return;
  }
  bench::drag_list_steps(state, t, "the skill screen closed");
}
BENCHMARK(BM_SkillScreenDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
