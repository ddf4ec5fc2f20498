#include "battle/scene_services.h"

namespace game {

int32_t dam_draw_now_chk(gameSystem&, GameLib&, int32_t /*idx*/) {
  return 0;
}

}  // namespace game
