// The battle's result window.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The window, under layer 0x800.  Not drawn yet.
void cock_result_window_draw(gameSystem& gs, GameLib& app);

}  // namespace game
