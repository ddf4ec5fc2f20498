// The skill screen over the town's inn for a member who has learned every
// spell and weapon skill at the highest magic levels, all 84 spells listed,
// headless: one engine frame a step while a finger drags the list up and
// down (counter "allocs": heap allocations per step once warm, none are
// expected).
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "alloc_count.h"
#include "data/game_lib.h"
#include "host/game_system.h"
#include "inn.h"
#include "input/drag.h"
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
  // A finger in logical units (the display's y runs from the bottom).
  void finger_down(float x, float y) { hp.input.finger_down(0, x, 640 - y); }
  void finger_move(float x, float y) { hp.input.finger_move(0, x, 640 - y); }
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
  // Down in the list, then up and down across two rows and back, until
  // warm.
  t.finger_down(480, 300);
  t.frame();
  constexpr float kPath[] = {280, 250, 200, 150, 120, 150, 200, 250, 280, 300};
  for (int lap = 0; lap < 40; ++lap) {
    for (float y : kPath) {
      t.finger_move(480, y);
      t.frame();
    }
  }
  const int64_t before = bench::alloc_count();
  int64_t frames = 0, feeding = 0;
  for (auto _ : state) {
    // The headless input queue's own blocks are the rig's, not the step's.
    const int64_t fed = bench::alloc_count();
    t.finger_move(480, kPath[static_cast<size_t>(frames) % std::size(kPath)]);
    feeding += bench::alloc_count() - fed;
    t.frame();
    ++frames;
  }
  if (t.h.gs->delegate_idx != 1) state.SkipWithError("the skill screen closed");
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::alloc_count() - before - feeding) /
                                                static_cast<double>(frames));
}
BENCHMARK(BM_SkillScreenDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
