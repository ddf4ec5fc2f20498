// Look-ups on the current map.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Which world the current map (save variable 299) lies in: 1 for the second
// world (its world map is map 33), that is maps 6-12, 23-28 and 31 on; 0 for
// the first.
int32_t now_world_chk(gameSystem& gs, GameLib& app);

}  // namespace game
