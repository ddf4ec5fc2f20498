// The floor switches, bombs, timed boxes and projectiles.  Not in yet:
// nothing is pressed, nothing blows up, nothing counts down.
#include "data/game_lib.h"
#include "field/later_actions.h"

namespace game {

void switch_on_chr_chk(gameSystem&, GameLib&, int32_t) {}

void bomb_chr_think(gameSystem&, GameLib&, int32_t) {}

void tbox_tmp_think(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
