// The camp menu: its controller, run while a menu is open, and its top page.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of the open menu.  The camp menu is not in yet: a menu that is
// opened closes at once, so the field goes on.
void menu_ctrl(gameSystem& gs, GameLib& app);
// Opens the save screen from the field.  The save screen is not in yet:
// nothing opens, and the menu closes at once.
void menu_save_init(gameSystem& gs, GameLib& app);
// The camp menu's top page, drawn under layer 0x20.  Not drawn yet.
void menu_main_draw(gameSystem& gs, GameLib& app, int32_t mode, int32_t flg);

}  // namespace game
