// What the battle picture asks of the battle events that come later: the
// combatants' scripted moves while an event runs.  Until they exist it does
// nothing, so that a battle can be built, shown and left.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;


// One step of the combatants' scripted moves in a battle event: none yet.
void btl_eve_ctrl(gameSystem& gs, GameLib& app);
// After a battle event every combatant's scripted offsets go back to 0 and
// its pattern change to none (-1).
void btl_eve_reset(gameSystem& gs, GameLib& app);

}  // namespace game
