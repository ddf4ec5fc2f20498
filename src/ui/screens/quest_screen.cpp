#include "ui/screens/quest_screen.h"

#include "ui/menu/menu_entries.h"

namespace game {

void menu_memo_init(gameSystem& gs, GameLib& app) {
  menu_entry_refuse(gs, app);
}

}  // namespace game
