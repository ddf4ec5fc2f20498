// Name entry over the town's inn, headless, one engine frame a step
// (counter "allocs": heap allocations per step once warm, none are
// expected; "drops": drawing requests refused because a layer's 2,000 were
// used up, none expected): the keyboard at 48 points with a name pending, and the か row's
// 272 kanji while a finger drags the list up and down.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "alloc_count.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "inn.h"
#include "input/vkeys.h"
#include "list_drag.h"
#include "state/save_map.h"
#include "ui/town/name_entry.h"

namespace {

namespace sv = game::save_var;

constexpr int kNameEntry = 4, kRunning = 3, kRequested = 2;

// The facility asked for by a script holding the party, for party slot 0.
bool open_entry(bench::Inn& t) {
  game::GameLib& app = t.h.gs->app();
  app.scr_flg[game::save_flag::kEventLock] = 1;
  app.scr_hensu[sv::kFacilityParam] = 0;
  app.scr_hensu[sv::kFacilityKind] = kNameEntry;
  app.scr_hensu[sv::kFacilityState] = kRequested;
  for (int i = 0; i < 12; ++i) t.frame();
  return app.scr_hensu[sv::kFacilityState] == kRunning && app.selGrp == 1;
}

void BM_NameEntryKeyboard(benchmark::State& state) {
  bench::Inn t;
  if (!t.load() || !open_entry(t)) {
    state.SkipWithError("the inn did not load or the name entry did not open");
    return;
  }
  game::GameLib& app = t.h.gs->app();
  // The inn behind the screen settles some 4,000 steps after the field
  // opened (its clouds, the mesh record, the material cache).
  for (int i = 0; i < 4800; ++i) t.frame();
  const int64_t before = bench::alloc_count();
  const int64_t drops = t.h.gs->limit_drops;
  int64_t frames = 0;
  for (auto _ : state) {
    t.frame();
    ++frames;
  }
  if (app.selGrp != 1) state.SkipWithError("the keyboard closed");
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::alloc_count() - before) / static_cast<double>(frames));
  bench::expect_no_drops(state, t.h.gs->limit_drops - drops);
}
BENCHMARK(BM_NameEntryKeyboard)->Unit(benchmark::kMicrosecond);

void BM_NameEntryKanjiDrag(benchmark::State& state) {
  bench::Inn t;
  if (!t.load() || !open_entry(t)) {
    state.SkipWithError("the inn did not load or the name entry did not open");
    return;
  }
  game::gameSystem& gs = *t.h.gs;
  game::GameLib& app = gs.app();
  // The kanji set's か row key.
  app.name_input_mode = 5;
  app.itemIdx = 2;
  app.joyTrg = game::_KEY_DIR_SELECT;
  app.joyCnt = 0;
  game::name_input_ctrl(gs, app);
  app.joyTrg = 0;
  if (app.selOptSta != 1 || app.have_item_list_max != 272) {
    state.SkipWithError("the か row's kanji list did not open");
    return;
  }
  bench::drag_list_steps(
      state, t, [&app] { return app.selOptSta == 1; }, "the kanji list closed");
}
BENCHMARK(BM_NameEntryKanjiDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
