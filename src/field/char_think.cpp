#include "field/char_think.h"

namespace game {

int32_t gchr_think(gameSystem&, GameLib&, int32_t) {
  return 0;
}

void gchr_move(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

}  // namespace game
