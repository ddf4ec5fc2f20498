// The jewel board screen over the town's inn, headless, while its views
// slide: the leader wears the 5 x 5 rubix with four jewels placed and
// twelve kinds in stock; "Edit" slides to the board view, back slides to
// the stock view, over and over, both lists drawn in every step of a slide
// (counter "allocs": heap allocations per step once warm, none are
// expected).
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_count.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "inn.h"
#include "state/jewel_board.h"
#include "state/save_map.h"
#include "ui/menu/menu_entries.h"
#include "ui/screens/jewel_screen.h"

namespace {

constexpr int32_t kCampMenu = 0x20, kMenuScreen = 0x10;
constexpr int kFinalRubix = 262;

struct JewelInn : bench::Inn {
  void open_board() {
    game::gameSystem& gs = *h.gs;
    game::GameLib& app = gs.app();
    for (int i = 0; i < 6; ++i)
      app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] =
          static_cast<int16_t>(i < 3 ? i : -1);
    app.scr_hensu[game::save_var::kBoard] = kFinalRubix;
    for (int p = 0; p < 25; ++p) app.scr_hensu[static_cast<size_t>(game::save_var::jewel_board(0) + p)] = -2;
    for (int e = 0; e < 12; ++e) app.scr_hensu[static_cast<size_t>(game::save_var::jewel_placed(0) + e)] = -1;
    game::tides_cells_set(app, 0, 5);
    for (int j = 0; j < 12; ++j) app.scr_flg[static_cast<size_t>(game::save_flag::kJewelHeld + 6 + j)] = 3;
    // Down the left columns: 2 x 1, 2 x 1, 2 x 2, 2 x 1.
    constexpr int kAt[] = {0, 5, 10, 20};
    for (int k = 0; k < 4; ++k) game::jewel_place(gs, app, 0, 6 + k, kAt[k], 0);
    app.mnuFlg = kCampMenu | kMenuScreen;
    app.selMnu = 2;
    app.player_max = 3;
    app.menu_act_time = 0;
    app.menu_title = "Menu";
    app.joyTrg = 0;
    app.show_chr = 0;
    app.show_chr_sel = 1;
    game::menu_jewel_init(gs, app);
  }
  // Between steps: a finished slide is followed by the next one.
  void keep_sliding() {
    game::GameLib& app = h.gs->app();
    if (app.selEqu == game::kJewelPlaced) {
      game::menu_jewel_ret(*h.gs, app);
    } else if (app.selEqu == game::kJewelStock) {
      // What "Edit" does, without the sound.
      app.selEqu = game::kJewelSlideIn;
      app.selOpt = app.genCnt = app.selSys = 0;
      app.genFlg = 0;
      app.list_camera_cancel = 1;
      app.sftKeyChg2 = game::soft::kNone;
    }
  }
};

void BM_JewelBoardSlide(benchmark::State& state) {
  JewelInn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  t.open_board();
  const game::GameLib& app = t.h.gs->app();
  if (t.h.gs->delegate_idx != 1 || app.mnuMax != 4 || app.have_item_list_max < 8) {
    state.SkipWithError(("the jewel board did not open: " + std::to_string(app.mnuMax)).c_str());
    return;
  }
  for (int i = 0; i < 600; ++i) {
    t.keep_sliding();
    t.frame();
  }
  const int64_t before = bench::alloc_count();
  int64_t frames = 0;
  for (auto _ : state) {
    t.keep_sliding();
    t.frame();
    ++frames;
  }
  if (t.h.gs->delegate_idx != 1) state.SkipWithError("the jewel board closed");
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::alloc_count() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_JewelBoardSlide)->Unit(benchmark::kMicrosecond);

}  // namespace
