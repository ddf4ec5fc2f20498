// Fields of the game object for the pad cursor, game pads and drag lists.
// Part of gameSystem.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct PadWork {};

}  // namespace game
