#include "ui/screens/save_load.h"

namespace game {

void menu_load_init(gameSystem&, GameLib&) {}
void menu_load_ctrl(gameSystem&, GameLib&) {}
void menu_load_draw(gameSystem&, GameLib&) {}
void menu_load_ret(gameSystem&, GameLib&) {}
void menu_save_init(gameSystem&, GameLib&) {}
void menu_save_ctrl(gameSystem&, GameLib&) {}
void menu_save_draw(gameSystem&, GameLib&) {}
void menu_save_ret(gameSystem&, GameLib&) {}
void save_item_draw(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t) {}

}  // namespace game
