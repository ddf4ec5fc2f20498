// Building a battle: the game phases between the field's hand-over (32)
// and the battle loop (34), one step each (75 takes six): 32 leaves the
// field and snapshots the save state for a retry, 49 sets the battle mode,
// 33 chooses the background, 52 clears the battle work and places the
// party, 75 loads the party models, 76 makes the combatants (elsewhere),
// 77 starts the entrance and the battle music.  Every building step covers
// the screen in black with the loading spinner.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of the building phase in app.gamPha (32, 49, 33, 52, 75 or 77);
// any other phase is left alone.
void btl_build_step(gameSystem& gs, GameLib& app);

// Clears the battle work, so that nothing of the last battle carries over
// into the next one: every combatant slot, the party and enemy work, the
// enemy grid, the damage list, the motion queues, the message log and the
// effects, and the battle's counts and flags.  A retry keeps what it
// replays (the opening and the treasure contents).
void btl_init(gameSystem& gs, GameLib& app);

// The retry snapshot: both save arrays and the script's background
// request as they are before the battle changes anything.
void btl_retry_data_init(GameLib& app);

}  // namespace game
