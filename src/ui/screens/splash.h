// The start-up splash: the start image over the whole screen while the game
// starts.
#pragma once

namespace game {

struct gameSystem;

void init_start_draw(gameSystem& gs);
// Frees the start image when the logos begin.
void init_start_end(gameSystem& gs);

}  // namespace game
