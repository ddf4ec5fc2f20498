// The map load, a task stepped once per engine frame.
#pragma once

namespace game {

struct gameSystem;

// Starts the map load at the phase gs.coroutine_pha says.
void map_load_start(gameSystem& gs);
// One step of a running map load, once per engine frame.
void map_load_step(gameSystem& gs);

}  // namespace game
