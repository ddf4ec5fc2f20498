// Jewel synthesis.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The synthesis screen, layer 0x20000.  Not drawn yet.
void jewel_gousei_draw(gameSystem& gs, GameLib& app);

}  // namespace game
