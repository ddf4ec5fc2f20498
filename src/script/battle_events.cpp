#include "script/battle_events.h"

namespace game {

void btl_wait_jyoken_reset(gameSystem&, GameLib&) {}
void btl_eve_work_init(gameSystem&, GameLib&) {}

}  // namespace game
