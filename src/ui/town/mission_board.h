// The guild's mission board.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The board in mode `mode` (1 at the guild counter), layer 0x20000000.  Not drawn yet.
void mission_draw(gameSystem& gs, GameLib& app, int32_t mode);

}  // namespace game
