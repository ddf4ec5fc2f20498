// The camp menu at rest over the town's inn, headless: the backdrop, the ten
// entry icons, the header and the five party panels, one engine frame a
// step.  Counter "allocs": heap allocations per step once warm (none are
// expected).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "alloc_count.h"
#include "data/game_lib.h"
#include "host/frame_host.h"
#include "host/game_system.h"
#include "host/host.h"
#include "host/runner.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/new_game.h"

namespace {

constexpr int kInn = 2, kFieldPhase = 13;
constexpr int32_t kCampMenu = 0x20;

struct Inn {
  Inn() : hp(options()), h(hp.platform()) {
    game::gsys_start(h);
    for (int i = 0; i < 300 && h.gs->app().gamPha != 7; ++i) frame();
    game::game_data_init(*h.gs, h.gs->app());
  }
  static game::platform::HeadlessOptions options() {
    game::platform::HeadlessOptions o;
    o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
    return o;
  }
  void frame() { game::engine_frame(h, none); }
  bool load() {
    game::GameLib& app = h.gs->app();
    app.scr_hensu[299] = kInn;
    app.scr_flg[60] = 0;
    app.gamPha = 11;
    for (int i = 0; i < 100 && app.gamPha != kFieldPhase; ++i) frame();
    // Until the field is at rest: no message or event running.
    int still = 0;
    for (int i = 0; i < 400 && still < 8; ++i) {
      frame();
      const bool rest = app.gamPha == kFieldPhase && app.scr_msg_idx == -1 && app.scr_msg_wait == 0 &&
                        app.ply_act_flg == -1;
      still = rest ? still + 1 : 0;
    }
    return still >= 8;
  }
  // Five members, and the camp menu opened as the field opens it.
  void open_menu() {
    game::GameLib& app = h.gs->app();
    for (int i = 0; i < 5; ++i) app.scr_hensu[static_cast<size_t>(269 + i)] = static_cast<int16_t>(i);
    app.mnuFlg = kCampMenu;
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
  game::platform::HeadlessPlatform hp;
  game::Host h;
  game::platform::HostEvents none;
};

void BM_CampMenuAtRest(benchmark::State& state) {
  Inn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  t.open_menu();
  for (int i = 0; i < 60; ++i) t.frame();  // slid in and warm
  const game::GameLib& app = t.h.gs->app();
  if (app.mnuFlg != kCampMenu || app.menu_act_time != 0) {
    state.SkipWithError(("the camp menu did not stay open: " + std::to_string(app.mnuFlg) + " " + std::to_string(app.menu_act_time) + " " + std::to_string(app.gamPha)).c_str());
    return;
  }
  const int64_t before = bench::alloc_count();
  int64_t frames = 0;
  for (auto _ : state) {
    t.frame();
    ++frames;
  }
  if (app.mnuFlg != kCampMenu) state.SkipWithError("the camp menu closed");
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::alloc_count() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_CampMenuAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
