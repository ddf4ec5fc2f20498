#include "ui/layers/message_layers.h"

namespace game {

// Stand-ins until the layers land.
void cock_bup_draw(gameSystem&, GameLib&, int32_t) {}
void cock_msg_window_draw(gameSystem&, GameLib&) {}

}  // namespace game
