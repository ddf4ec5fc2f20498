#include "battle/scene_services.h"

namespace game {

void btl_cam_alpha_tra_reset(gameSystem&, GameLib&, int32_t /*mode*/) {}

int32_t dam_draw_now_chk(gameSystem&, GameLib&, int32_t /*idx*/) {
  return 0;
}

}  // namespace game
