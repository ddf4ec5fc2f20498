#include "host/image_sets.h"

#include "host/game_system.h"

namespace game {

// No image sets are loaded yet: each stage is done at once.
void map_img_free(gameSystem&) {}
bool map_img_set(gameSystem&, int) {
  return true;
}

}  // namespace game
