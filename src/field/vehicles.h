// The ship and the airship.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The travel state of the airship the party boards: 2.
int32_t airship_typ_get(gameSystem& gs, GameLib& app);

}  // namespace game
