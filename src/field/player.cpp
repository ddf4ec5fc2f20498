/*
 * Answers 0 to each query and changes nothing, whatever the state.
 */
#include "field/player.h"

namespace game {

int32_t boots_chk(gameSystem&, GameLib&) {
  return 0;
}

int32_t bos_war_item_spc_chk(gameSystem&, GameLib&, int32_t) {
  return 0;
}

void run_scr_work_clr(gameSystem&, GameLib&) {}

int32_t gctrl_player_main(gameSystem&, GameLib&) {
  return 0;
}

}  // namespace game
