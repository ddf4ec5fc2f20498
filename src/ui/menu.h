// The menu stack as the start-up chain uses it.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// An empty menu stack.
void menu_init(gameSystem& gs);
// Fills the request tables of the older effect animations with -1.
void request_data_reset(gameSystem& gs);

// The top screen of the menu stack: its control handler (mode 0) or its
// draw handler (mode 1).  No screen is pushed yet: nothing runs.
void menu_exec(gameSystem& gs, GameLib& app, int32_t mode);

}  // namespace game
