// The guild's mission board: at the guild counter (mode 1, a facility)
// missions are taken; from the quest hub (mode 0) the board is only read.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct gameSystem;
struct GameLib;

// Sets the board up for `mode`.
void mission_init(gameSystem& gs, GameLib& app, int32_t mode);
// One step of the board; mode 1 also asks for layer 0x20000000.
void mission_ctrl(gameSystem& gs, GameLib& app, int32_t mode);
// The board in mode `mode` (1 at the guild counter), layer 0x20000000.
void mission_draw(gameSystem& gs, GameLib& app, int32_t mode);
// The defeat counter against the target count, each in two places
// (" 1/10"); a counter of 99 (done) reads as the target count.
std::string mission_progress_text(int32_t defeats, int32_t needed);

}  // namespace game
