#include "ui/town/mission_board.h"

namespace game {

void mission_draw(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
