#include "ui/layers/banner.h"

namespace game {

void map_name_ctrl(gameSystem&, GameLib&) {}

void top_msg_draw(gameSystem&, GameLib&) {}

}  // namespace game
