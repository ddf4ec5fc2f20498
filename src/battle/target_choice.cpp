#include "battle/target_choice.h"

#include "data/game_lib.h"

namespace game {

// Stands in until the target choice lands: nothing is chosen.
void btl_target_choice_step(gameSystem& /*gs*/, GameLib& /*app*/) {}

}  // namespace game
