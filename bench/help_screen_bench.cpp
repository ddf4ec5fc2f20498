// The help screen over the town's inn on the longest page ("Battle 2", 191
// lines), headless: one engine frame a step while a finger drags the text
// up and down (counter "allocs": heap allocations per step once warm, none
// are expected; the input queue's own left out).  The finger's sparkle is
// switched off (system byte 44): its particles are the effect system's
// cost, not the help screen's.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "alloc_count.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "inn.h"
#include "state/system_record.h"
#include "ui/screens/help_screen.h"

namespace {

constexpr int32_t kCampMenu = 0x20, kMenuScreen = 0x10;
constexpr int kLongest = 6;
constexpr float kTopicX = 232, kTopicY = 88 + 110 * (kLongest / 2) + 44;

struct HelpInn : bench::Inn {
  // A step with this frame's touches handed to the game.
  void step() {
    hp.input.next_frame();
    frame();
  }
  // The help screen opened from the camp menu's top page, then its longest
  // topic by a tap on its button.
  void open_help() {
    game::GameLib& app = h.gs->app();
    app.mnuFlg = kCampMenu | kMenuScreen;
    app.scr_hensu[7] = 1;
    app.selMnu = 8;
    app.player_max = 1;
    app.menu_act_time = 0;
    app.menu_title = "Menu";
    app.joyTrg = 0;
    app.sys_save[game::sys_byte::kTapEffects] = 0;
    game::menu_help_init(*h.gs, app);
    for (int i = 0; i < 10; ++i) step();
    finger_down(kTopicX, kTopicY);
    step();
    hp.input.finger_up(0, kTopicX, 640 - kTopicY);
    for (int i = 0; i < 10; ++i) step();
  }
};

void BM_HelpPageDrag(benchmark::State& state) {
  HelpInn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  t.open_help();
  const game::GameLib& app = t.h.gs->app();
  if (t.h.gs->delegate_idx != 1 || app.sys_menu_pha != 1 || app.help_sub_idx != kLongest) {
    state.SkipWithError(("the help page did not open: " + std::to_string(app.sys_menu_pha)).c_str());
    return;
  }
  // The finger on the text, then up and down (always further down the page
  // than up) until warm.
  t.finger_down(480, 500);
  t.step();
  constexpr float kPath[] = {480, 440, 380, 320, 260, 300, 340, 380, 420, 460};
  for (int lap = 0; lap < 40; ++lap) {
    for (float y : kPath) {
      t.finger_move(480, y);
      t.step();
    }
  }
  if (app.help_idx_sta == 0) {
    state.SkipWithError("the drag did not scroll the page");
    return;
  }
  const int64_t before = bench::alloc_count();
  int64_t frames = 0, feeding = 0;
  for (auto _ : state) {
    const int64_t fed = bench::alloc_count();
    t.finger_move(480, kPath[static_cast<size_t>(frames) % std::size(kPath)]);
    t.hp.input.next_frame();
    feeding += bench::alloc_count() - fed;
    t.frame();
    ++frames;
  }
  if (t.h.gs->delegate_idx != 1 || app.sys_menu_pha != 1) state.SkipWithError("the help page closed");
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::alloc_count() - before - feeding) /
                                                static_cast<double>(frames));
}
BENCHMARK(BM_HelpPageDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
