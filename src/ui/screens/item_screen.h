// The item screen of the camp menu and of the battle.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The item list, drawn under layer 0x4.  Not drawn yet.
void menu_item_draw(gameSystem& gs, GameLib& app);

}  // namespace game
