// The player's actions: lifting, carrying, throwing, putting down, jumping
// and falling.  Not in yet: no action starts, none runs.
#include "data/game_lib.h"
#include "field/collision/collision.h"
#include "field/later_actions.h"

namespace game {

int32_t ply_act_go(gameSystem&, GameLib&, int32_t) {
  return 0;
}

void ply_act_init(gameSystem&, GameLib&, int32_t, int32_t) {}

int32_t ply_act_chk(gameSystem&, GameLib&, int32_t) {
  return -1;
}

int32_t ply_jump_chk(gameSystem&, GameLib&, int32_t, int32_t, int32_t) {
  return 0;
}

}  // namespace game
