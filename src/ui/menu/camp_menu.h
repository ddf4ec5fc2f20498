// The camp menu's controller, run each field step while a menu is open.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of the open camp menu: its slide, the open screen or the top
// page with its grid and member pick, then the layers of what is open.
void menu_ctrl(gameSystem& gs, GameLib& app);
// Opens the save screen from the field.  The save screen is not in yet:
// nothing opens, and the menu closes at once.
void menu_save_init(gameSystem& gs, GameLib& app);

}  // namespace game
