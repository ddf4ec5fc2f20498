// Holes, spikes and boots under the player.  Not in yet: no hole, no
// spikes, no boots.
#include "data/game_lib.h"
#include "field/collision/collision.h"
#include "field/player.h"

namespace game {

bool map_fal_chk(gameSystem&, GameLib&, int32_t) {
  return false;
}

bool spike_chk(gameSystem&, GameLib&) {
  return false;
}

void boots_ctrl(gameSystem&, GameLib&) {}

int32_t boots_chk(gameSystem&, GameLib&) {
  return 0;
}

}  // namespace game
