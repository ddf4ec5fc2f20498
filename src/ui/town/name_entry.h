// Name entry.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The name entry screen, layer 0x10000.  Not drawn yet.
void name_input_draw(gameSystem& gs, GameLib& app);

}  // namespace game
