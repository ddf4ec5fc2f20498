// The map-name banner and the notices at the top of the screen.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of the map-name banner.  The banner is not shown yet.
void map_name_ctrl(gameSystem& gs, GameLib& app);
// The top notices, while there are any.  Not drawn yet.
void top_msg_draw(gameSystem& gs, GameLib& app);

}  // namespace game
