// The game over screen after a wiped party: phase 38 sets it up and falls
// into 39, which shows "Game Over" and the points the player has, runs the
// game over menu from its sixth step and asks before a resume spends
// points.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The step from which the game over menu takes input.
inline constexpr int32_t kGameOverMenuStep = 6;

// One step of game phase 38 or 39; any other phase is left alone.
void game_over_step(gameSystem& gs, GameLib& app);

}  // namespace game
