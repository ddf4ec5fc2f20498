#include "ui/town/mission_board.h"

namespace game {

void mission_init(gameSystem&, GameLib&, int32_t) {}
void mission_ctrl(gameSystem&, GameLib&, int32_t) {}
void mission_draw(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
