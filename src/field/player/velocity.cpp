// Velocities from a direction and a speed.  Not in yet: nothing moves.
#include "data/game_lib.h"
#include "field/later_actions.h"

namespace game {

void chr_spd_set(gameSystem&, GameLib&, int32_t, int32_t, int32_t) {}

void tama_spd_set(gameSystem&, GameLib&, int32_t, int32_t, int32_t) {}

}  // namespace game
