#include "script/message_log.h"

namespace game {

// The log keeps nothing until the message windows write to it.
void msg_rireki_init(gameSystem&, GameLib&) {}

}  // namespace game
