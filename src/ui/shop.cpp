#include "ui/shop.h"

#include "data/game_lib.h"

namespace game {

void shop_menu_make(gameSystem&, GameLib& app, int32_t num, int32_t) {
  app.scr_hensu[301] = static_cast<int16_t>(num);
}

void select_shop_item(gameSystem&, GameLib& app) {
  app.scr_hensu[301] = 0;
}

void cock_shop_draw(gameSystem&, GameLib&) {}

}  // namespace game
