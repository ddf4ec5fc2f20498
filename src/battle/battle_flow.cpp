#include "battle/battle_flow.h"

#include "data/game_lib.h"
#include "host/game_system.h"
#include "input/vkeys.h"

namespace game {

// Stands in until the battle flow is built: a tap, the decide key, a battle
// without enemies or a won shortcut battle (battle phase 5) ends the battle
// as won, without results.
void btl_main(gameSystem& gs, GameLib& app) {
  sys_key_req(gs, kBtlWinKey, -gs.screen_ofx, 0, gs.screen_width, 640, 1, 2);
  const bool won = (app.joyTrg & (_KEY_DIR_SELECT | (_KEY_DIR_0 << (kBtlWinKey - 12)))) != 0 ||
                   app.btl_emy_max <= 0 || app.btl_pha == 5;
  if (won) app.gamPha = 47;
}

}  // namespace game
