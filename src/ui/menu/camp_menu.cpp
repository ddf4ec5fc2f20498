#include "ui/menu/camp_menu.h"

#include "data/game_lib.h"

namespace game {

void menu_ctrl(gameSystem&, GameLib& app) {
  app.mnuFlg = 0;
}

void menu_save_init(gameSystem&, GameLib&) {}

}  // namespace game
