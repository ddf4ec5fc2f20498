#include "ui/screens/system_menu.h"

namespace game {

void menu_sys_ctrl(gameSystem&, GameLib&) {}
void menu_sys_draw(gameSystem&, GameLib&) {}
void menu_sys_ret(gameSystem&, GameLib&) {}
void menu_rireki_init(gameSystem&, GameLib&) {}
void menu_rireki_ctrl(gameSystem&, GameLib&) {}
void menu_rireki_draw(gameSystem&, GameLib&) {}
void menu_rireki_ret(gameSystem&, GameLib&) {}

}  // namespace game
