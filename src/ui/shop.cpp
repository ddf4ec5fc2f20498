#include "ui/shop.h"

#include "data/game_lib.h"
#include "state/save_map.h"

namespace game {

void shop_menu_make(gameSystem&, GameLib& app, int32_t num, int32_t) {
  app.scr_hensu[301] = static_cast<int16_t>(num);
}

void select_shop_item(gameSystem&, GameLib& app) {
  app.scr_hensu[301] = 0;
}

void shop_facility_step(gameSystem&, GameLib& app) {
  app.scr_hensu[save_var::kFacilityState] = 1;
  app.scr_hensu[save_var::kFacilityKind] = 0;
}

void cock_shop_draw(gameSystem&, GameLib&) {}

}  // namespace game
