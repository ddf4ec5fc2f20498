// The menu stack as the start-up chain uses it.
#pragma once

namespace game {

struct gameSystem;

// An empty menu stack.
void menu_init(gameSystem& gs);
// Fills the request tables of the older effect animations with -1.
void request_data_reset(gameSystem& gs);

}  // namespace game
