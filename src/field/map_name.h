// The map-name plate shown when the party comes to a place.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Readies the plate for place-name index `idx`.  The plate is not drawn
// yet: nothing is readied.
void map_name_chk(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
