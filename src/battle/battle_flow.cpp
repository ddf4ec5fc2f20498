#include "battle/battle_flow.h"

#include "data/game_lib.h"
#include "host/game_system.h"
#include "input/vkeys.h"

namespace game {

namespace {
constexpr int32_t kSoftKeyAuto = 6;  // the right soft key's auto battle label
constexpr int32_t kAreas = 18;
constexpr int64_t kTapKeys = ((_KEY_DIR_0 << kAreas) - 1) & ~(_KEY_DIR_0 - 1);  // screen buttons 0-17
}  // namespace

// Stands in until the battle flow is built: a tap, the decide key, a battle
// without enemies or a won shortcut battle (battle phase 5) ends the battle
// as won, without results.
void btl_main(gameSystem& gs, GameLib& app) {
  sys_key_req(gs, kBtlWinKey, -gs.screen_ofx, 0, gs.screen_width, 640, 1, 2);
  // The combatants' own keys (12 + area) lie over the screen button: a tap
  // on a combatant wins as well.
  const bool won = (app.joyTrg & (_KEY_DIR_SELECT | kTapKeys)) != 0 || app.btl_emy_max <= 0 || app.btl_pha == 5;
  if (won) {
    // Won even while the models still slide in: the entrance ends with it.
    app.gamPha = 47;
    app.btl_start_mov = false;
    app.btl_start_mov_wait = 0;
    gs.cam_shake_flg = false;
    return;
  }
  // The entrance: the models slide in and the bar drops in while its
  // counter runs; then the camera stops shaking and the soft key shows
  // auto battle.
  if (app.btl_start_mov) {
    if (app.btl_start_mov_wait != 0) {
      --app.btl_start_mov_wait;
      return;
    }
    app.btl_start_mov = false;
    gs.cam_shake_flg = false;
    app.sftKeyChg2 = kSoftKeyAuto;
  }
}

void btl_victory_step(gameSystem& /*gs*/, GameLib& app) {
  app.btl_pha = 27;
}

}  // namespace game
