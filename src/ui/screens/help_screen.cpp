#include "ui/screens/help_screen.h"

#include "data/game_lib.h"
#include "host/game_system.h"
#include "ui/menu/menu_entries.h"

namespace game {

// Not in yet: the entry refuses and the camp menu stays.
void menu_help_init(gameSystem& gs, GameLib& app) {
  menu_entry_refuse(gs, app);
}

// Not in yet: straight back to the title.
void title_help_phase(gameSystem&, GameLib& app) {
  app.title_jump = 0;
  app.gamPha = app.bk_gamPha == 0 ? 6 : app.bk_gamPha;
}

}  // namespace game
