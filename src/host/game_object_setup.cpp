// The subsystems' part of a new game object, as its constructor runs it.
#include "base/game_system.h"
#include "field/events/warp.h"
#include "graphics/layers.h"

namespace game {

void game_object_setup(gameSystem& gs) {
  gs.warp_closed = efe_wait_closed;
  set_screen_size(gs);
}

}  // namespace game
