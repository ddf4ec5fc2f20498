// The guild's mission board: at the guild counter (mode 1, a facility)
// missions are taken; from the quest hub (mode 0) the board is only read.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Sets the board up for `mode`.
void mission_init(gameSystem& gs, GameLib& app, int32_t mode);
// One step of the board; mode 1 also asks for layer 0x20000000.
void mission_ctrl(gameSystem& gs, GameLib& app, int32_t mode);
// The board in mode `mode` (1 at the guild counter), layer 0x20000000.
void mission_draw(gameSystem& gs, GameLib& app, int32_t mode);

}  // namespace game
