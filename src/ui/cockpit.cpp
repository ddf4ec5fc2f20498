/*
 * Clears the half wait while a direction is held; otherwise sets it to 40 and draw alpha to 100.
 */
#include "ui/cockpit.h"

#include "base/game_lib.h"
#include "base/game_system.h"
#include "input/pad.h"

namespace game {

void cock_half_wait_init(gameSystem& gs, GameLib& app) {
  if (gs.shared_data->key_deg != -1 || icade_move_key_on(gs)) {
    app.cock_half_wait = 0;
    return;
  }
  app.cock_half_wait = 40;
  app.cock_draw_alpha = 100;
}

}  // namespace game
