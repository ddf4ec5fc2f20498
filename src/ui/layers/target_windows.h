// The target choice and use result windows of a field use of an item or a skill.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The windows, under layers 0x80, 0x2000 and 0x8000000: the member rows to
// tap, the item or skill and its description, the used-up and MP results
// and the gift reaction with its affection gauge.
void cock_target_window_draw(gameSystem& gs, GameLib& app);

}  // namespace game
