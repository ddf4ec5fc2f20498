// The kills that the guild missions and the monster-count quest ask for,
// counted as each enemy falls.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Counts a fallen enemy of monster number `monster`: the first running
// monster-count quest on that monster counts it up to its kills needed, and
// the accepted mission (save variable 98) counts it when the monster is its
// target, its count (save variable 99) becoming 99 once the kills are done.
// Only missions 0-19 count; any other value in save variable 98 counts
// nothing.
void btl_kill_count(gameSystem& gs, GameLib& app, int32_t monster);

}  // namespace game
