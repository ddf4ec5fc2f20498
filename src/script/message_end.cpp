#include "script/message_end.h"

namespace game {

int32_t kakoi_hit_chk(gameSystem&, GameLib&, int32_t) { return -1; }

// Stand-in until the page advance lands.
void next_msg_set(gameSystem&, GameLib&) {}

}  // namespace game
