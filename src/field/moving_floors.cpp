// The moving floors.  Not in yet: no floor moves and nobody rides one.
#include "data/game_lib.h"
#include "field/collision/collision.h"

namespace game {

void mov_flor_hit_chk(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t) {}

int32_t mov_flo_dis_chk(gameSystem&, GameLib&, int32_t, int32_t, int32_t) {
  return -1;
}

void mov_flor_think(gameSystem&, GameLib&, int32_t, int32_t, int32_t) {}

}  // namespace game
