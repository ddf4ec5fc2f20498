// The save screen over the inn with three used slots, headless: one step of
// the slot list with its summaries and the party of the slot under the
// cursor (counter "allocs": heap allocations per step once warm), and one
// save, the slot and the continue slot, to a folder storage.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "alloc_count.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "inn.h"
#include "state/new_game.h"
#include "state/play_record.h"
#include "ui/screens/save_load.h"

namespace {

namespace fs = std::filesystem;

constexpr int kContinueSlot = 3;
constexpr int32_t kSaveMenu = 0x30;

fs::path save_dir() {
  const fs::path d = fs::temp_directory_path() / "game_bench_saves";
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

struct SaveInn : bench::Inn {
  SaveInn() : bench::Inn(save_dir()) {}
  int32_t save(int32_t slot) {
    game::gameSystem& gs = *h.gs;
    game::GameLib& app = gs.app();
    return game::game_save(gs, app, static_cast<uint64_t>(game::now_get_game_time(gs, app)), slot);
  }
  // The save screen as the field's save shortcut opens it.
  void open_save() {
    game::GameLib& app = h.gs->app();
    app.mnuFlg = kSaveMenu;
    app.scr_hensu[7] = 1;
    app.selMnu = 9;
    app.selSys = 0;
    app.player_max = 1;
    app.scut_save_flg = 1;
    game::menu_save_init(*h.gs, app);
  }
};

void BM_SaveScreenStep(benchmark::State& state) {
  SaveInn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  for (int32_t s = 0; s < 3; ++s) {
    if (t.save(s) < 1) {
      state.SkipWithError("a slot could not be saved");
      return;
    }
  }
  t.open_save();
  for (int i = 0; i < 60; ++i) t.frame();
  const game::GameLib& app = t.h.gs->app();
  if (app.sys_menu_pha != 25 || t.h.gs->delegate_idx != 1) {
    state.SkipWithError(("the save screen did not open: " + std::to_string(app.sys_menu_pha)).c_str());
    return;
  }
  const int64_t before = bench::alloc_count();
  int64_t frames = 0;
  for (auto _ : state) {
    t.frame();
    ++frames;
  }
  if (app.sys_menu_pha != 25) state.SkipWithError("the save screen left its slot list");
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::alloc_count() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_SaveScreenStep)->Unit(benchmark::kMicrosecond);

void BM_SaveSlotAndContinue(benchmark::State& state) {
  SaveInn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  for (auto _ : state) {
    if (t.save(1) < 1 || t.save(kContinueSlot) < 1) {
      state.SkipWithError("the save failed");
      return;
    }
  }
}
BENCHMARK(BM_SaveSlotAndContinue)->Unit(benchmark::kMicrosecond);

}  // namespace
