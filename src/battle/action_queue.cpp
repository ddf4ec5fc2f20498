/*
 * Accepts a queue placement and ignores it, changing no state.
 */
#include "battle/action_queue.h"

namespace game {

void btl_que_chr_pos_set(gameSystem&, GameLib&, int32_t, int32_t) {}

}  // namespace game
