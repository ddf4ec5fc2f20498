#include "ui/screens/warp_screen.h"

namespace game {

void menu_item_warp_init(gameSystem&, GameLib&) {}
void menu_item_warp_ctrl(gameSystem&, GameLib&) {}
void menu_item_warp_ret(gameSystem&, GameLib&) {}
void menu_item_warp_draw(gameSystem&, GameLib&) {}

}  // namespace game
