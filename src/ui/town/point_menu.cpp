#include "ui/town/point_menu.h"

#include "data/game_lib.h"
#include "state/save_map.h"
#include "ui/menu/menu_entries.h"

namespace game {

// Not in yet: the camp menu's entry does not open.
void menu_kakin_init(gameSystem& gs, GameLib& app) {
  menu_entry_refuse(gs, app);
}

void kakin_facility_step(gameSystem&, GameLib& app) {
  app.scr_hensu[save_var::kFacilityState] = 1;
  app.scr_hensu[save_var::kFacilityKind] = 0;
}

void kakin_menu_draw(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
