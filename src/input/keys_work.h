// Fields of the game object for touches, virtual keys and key masks.  Part
// of gameSystem.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct KeysWork {};

}  // namespace game
