// The ending (game phase 44): the closing lines over the whole screen and,
// from three seconds after it began by the game's clock, the marker that
// leads on to the clear save.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Seconds the ending shows before it takes input.
inline constexpr float kEndingWaitSeconds = 3.0f;

// One step of game phase 44.
void ending_step(gameSystem& gs, GameLib& app);

}  // namespace game
