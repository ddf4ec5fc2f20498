#include "battle/frame_services.h"

#include "data/game_lib.h"

namespace game {

// Stands in until the attack moves are built: no 2D move is pending.
void chr_move_set(gameSystem&, GameLib&) {}
// Stands in until the attack moves are built: a move back to the
// combatant's own place lands at once.
void chr_move_req(gameSystem&, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t mode, int32_t /*time*/,
                  int32_t /*now_time*/, int32_t /*wait*/) {
  if (idx < 0 || idx >= static_cast<int32_t>(app.btl_chr_move_x.size()) || mode != idx + 1) return;
  app.btl_chr_move_x[static_cast<size_t>(idx)] = static_cast<int16_t>(x);
  app.btl_chr_move_y[static_cast<size_t>(idx)] = static_cast<int16_t>(y);
}
// Stands in until the end-of-battle motions are built: the models stay.
void btl_end_fbx_mov(gameSystem&, GameLib&) {}
// Stands in until battle events move combatants: nothing to step.
void btl_eve_ctrl(gameSystem&, GameLib&) {}

void btl_eve_reset(gameSystem&, GameLib& app) {
  app.btl_chr_move_x.fill(0);
  app.btl_chr_move_y.fill(0);
  app.btl_chr_ptn_chg.fill(-1);
}

}  // namespace game
