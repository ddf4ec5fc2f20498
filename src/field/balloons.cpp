#include "field/balloons.h"

namespace game {

void fukidasi_ctrl(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
