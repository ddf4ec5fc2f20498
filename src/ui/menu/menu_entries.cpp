#include "ui/menu/menu_entries.h"

namespace game {

void menu_item_init(gameSystem&, GameLib&) {}
void menu_skill_init(gameSystem&, GameLib&) {}
void menu_jewel_init(gameSystem&, GameLib&) {}
void menu_memo_init(gameSystem&, GameLib&) {}
void menu_kakin_init(gameSystem&, GameLib&) {}
void menu_stat_init(gameSystem&, GameLib&) {}
void menu_soubi_init(gameSystem&, GameLib&) {}
void menu_narabi_init(gameSystem&, GameLib&) {}
void menu_help_init(gameSystem&, GameLib&) {}
void menu_sys_init(gameSystem&, GameLib&) {}

}  // namespace game
