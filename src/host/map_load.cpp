#include "host/map_load.h"

#include "host/game_system.h"
#include "script/script_data.h"

namespace game {

// The map's own tables and pictures are not in yet: the task reads the map's
// event scripts and ends.
void map_load_start(gameSystem&) {}
void map_load_step(gameSystem& gs) {
  scr_data_read(gs, gs.app());
  gs.coroutine_pha = 0;
}

}  // namespace game
