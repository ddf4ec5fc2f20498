/*
 * Both balloon calls return at once and leave all state untouched.
 */
#include "field/balloons.h"

namespace game {

void fukidasi_ctrl(gameSystem&, GameLib&, int32_t) {}
void fukidasi_draw(gameSystem&, GameLib&) {}

}  // namespace game
