#include "host/map_load.h"

#include "host/game_system.h"

namespace game {

// There are no maps to load yet: the task ends at its first step.
void map_load_start(gameSystem&) {}
void map_load_step(gameSystem& gs) {
  gs.coroutine_pha = 0;
}

}  // namespace game
