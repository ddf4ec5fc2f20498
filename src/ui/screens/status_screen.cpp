#include "ui/screens/status_screen.h"

#include "ui/menu/menu_entries.h"

namespace game {

// Not in yet: the entry refuses.
void menu_stat_init(gameSystem& gs, GameLib& app) {
  menu_entry_refuse(gs, app);
}

}  // namespace game
