#include "script/facility_step.h"

namespace game {

int32_t msg_game_ctrl(gameSystem&, GameLib&) {
  return 1;
}

}  // namespace game
