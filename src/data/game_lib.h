// The game work record: the whole state of a running game in arrays of
// fixed capacity.  One instance, made by the game system and passed to the
// game's operations as `app`.
#pragma once

#include <cstdint>

namespace game {

struct GameLib {
  // Random generator state (see host/random_math.h).
  int64_t srnd_x = 0, srnd_y = 0, srnd_z = 0, srnd_w = 0;
};

}  // namespace game
