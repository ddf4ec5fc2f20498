// The fixed floors of the map: the characters (move type 5 without a moving
// floor's path) that the collision code treats as floors the party stands on.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Adds field character `num` to the 16-entry fixed-floor table (its cell
// and its box size in cells) in the first free entry.  A slot already in
// the table, a slot outside 0-114, or a full table changes nothing.
void kotei_flo_req(gameSystem& gs, GameLib& app, int32_t num);

}  // namespace game
