// A combatant falling in battle: it leaves the fight (the queue, the grid),
// a fallen enemy fades with its death effect and books its experience,
// gold, skill points, trust and drops for the result screen, and counts for
// the quests, the mission and the play records.  A closed treasure enemy
// springs open instead of falling.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Knocks out combatant `idx` (0 to btl_chr_max - 1; anything else does
// nothing).  `mode` 0 is the normal fall; 1, the battle shortcut's win,
// fells a treasure enemy without opening it.
void btl_death_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t mode);

}  // namespace game
