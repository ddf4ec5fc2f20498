// The random-encounter counter of the field.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Draws a new period to the next random battle for the current map and
// position.  Random battles are not in yet: nothing is drawn.
void encounter_init(gameSystem& gs, GameLib& app);
// Counts one step of the party toward the next random battle.  Random
// battles are not in yet: nothing is counted.
void encounter_chk(gameSystem& gs, GameLib& app);

}  // namespace game
