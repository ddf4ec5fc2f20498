#include "battle/frame_services.h"

#include "data/game_lib.h"

namespace game {

// Stands in until battle events move combatants: nothing to step.
void btl_eve_ctrl(gameSystem&, GameLib&) {}

void btl_eve_reset(gameSystem&, GameLib& app) {
  app.btl_chr_move_x.fill(0);
  app.btl_chr_move_y.fill(0);
  app.btl_chr_ptn_chg.fill(-1);
}

}  // namespace game
