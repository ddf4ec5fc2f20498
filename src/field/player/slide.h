// The forced keys of slippery floors: what the rest of the field asks of
// the slide beyond the player step's own calls.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Empties the forced-key queue and clears both members' slide speed,
// pattern lock and slide direction (every warp does this).
void spc_key_init(gameSystem& gs, GameLib& app);

// The direction keys of the forced key now running, 0 when none is
// pending; the queue is not changed.
int64_t spc_key_now(const GameLib& app);

}  // namespace game
