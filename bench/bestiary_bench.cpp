// The bestiary over the town's inn with every monster met, the English list
// of 342 rows (the Trial Tower's item held) and the model of the monster
// under the cursor shown, headless: one engine frame a step while a finger
// drags the list up and down (counter "allocs": heap allocations per step
// once warm, none are expected).
#include <benchmark/benchmark.h>

#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/model3d.h"
#include "inn.h"
#include "input/vkeys.h"
#include "list_drag.h"
#include "state/bestiary.h"
#include "state/items.h"
#include "ui/screens/bestiary.h"

namespace {

constexpr int32_t kCampMenu = 0x20, kMenuScreen = 0x10;
constexpr int kTowerItem = 433, kEnglishRows = 342;

void BM_BestiaryDragWithModel(benchmark::State& state) {
  bench::Inn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  game::gameSystem& gs = *t.h.gs;
  game::GameLib& app = gs.app();
  gs.japan = false;
  for (int m = 0; m < 318; ++m) game::mon_zukan_set(app, m, 0);
  game::item_give(gs, app, kTowerItem, 1);
  app.mnuFlg = kCampMenu | kMenuScreen;
  app.menu_act_time = 0;
  app.joyTrg = 0;
  game::menu_zukan_init(gs, app);
  // The cursor onto the first monster, resting until its model shows.
  app.itemIdx = 0;
  app.joyTrg = app.joyCnt = game::_KEY_DIR_DOWN;
  game::menu_zukan_ctrl(gs, app);
  app.joyTrg = app.joyCnt = 0;
  for (int i = 0; i < 30; ++i) t.frame();
  if (gs.delegate_idx != 1 || app.have_item_list_max != kEnglishRows ||
      game::model_object(gs, game::kEnemySlotBase) == 0) {
    state.SkipWithError(
        ("the bestiary did not show a model: " + std::to_string(app.have_item_list_max)).c_str());
    return;
  }
  bench::drag_list_steps(state, t, "the bestiary closed");
  state.counters["model"] = game::model_object(gs, game::kEnemySlotBase) != 0 ? 1 : 0;
}
BENCHMARK(BM_BestiaryDragWithModel)->Unit(benchmark::kMicrosecond);

}  // namespace
