#include "ui/screens/formation_screen.h"

#include "ui/menu/menu_entries.h"

namespace game {

// Not in yet: the entry does not open.
void menu_narabi_init(gameSystem& gs, GameLib& app) {
  menu_entry_refuse(gs, app);
}

}  // namespace game
