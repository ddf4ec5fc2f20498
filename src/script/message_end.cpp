#include "script/message_end.h"

namespace game {

int32_t kakoi_hit_chk(gameSystem&, GameLib&, int32_t) { return -1; }

}  // namespace game
