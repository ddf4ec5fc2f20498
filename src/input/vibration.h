// Vibration.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

void vib_ctrl(gameSystem& gs);

}  // namespace game
