#include "ui/town/point_menu.h"

namespace game {

void kakin_menu_draw(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
