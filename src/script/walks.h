// Scripted walks: the walk lists that steer one field character at a time.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Advances the walk list at script offset `idx`: 1 when the list has ended,
// else 0 (the walk command then waits on itself).  Characters do not walk
// yet, so a list ends as soon as the player's character stands on its
// target, which is where a walk list's end waits too.
int32_t chr_mov_ctrl(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
