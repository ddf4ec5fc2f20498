#include "ui/screens/jewel_screen.h"

#include "data/game_lib.h"
#include "ui/menu/menu_entries.h"

namespace game {

// Not in yet: the member pick starts, a chosen member is refused.
void menu_jewel_init(gameSystem& gs, GameLib& app) {
  if (app.show_chr_sel == 0) {
    menu_member_pick_start(gs, app);
  } else {
    menu_entry_refuse(gs, app);
  }
}

}  // namespace game
