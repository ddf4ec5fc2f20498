#include "input/cursor.h"

#include "host/host.h"

namespace game {

void check_dim_key_get(gameSystem&) {}
void dim_key_move_ctrl(gameSystem&) {}

}  // namespace game
