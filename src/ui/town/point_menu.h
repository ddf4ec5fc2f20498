// The point menu.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The point menu over the layers of `flg`, layer 0x4000000.  Not drawn yet.
void kakin_menu_draw(gameSystem& gs, GameLib& app, int32_t flg);

}  // namespace game
