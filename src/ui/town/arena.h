// The arena.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The arena screen, layer 0x40000.  Not drawn yet.
void tougijyou_draw(gameSystem& gs, GameLib& app);

}  // namespace game
