// The end of a script message and what it leaves behind.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The first enclosure character that holds character `num`'s position, -1
// when none.  There are no enclosure characters on the field yet: -1.
int32_t kakoi_hit_chk(gameSystem& gs, GameLib& app, int32_t num);

}  // namespace game
