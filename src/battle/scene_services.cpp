#include "battle/scene_services.h"

namespace game {

void btl_map_png_set(gameSystem&, GameLib&, int32_t /*field_num*/) {}

int32_t dam_draw_now_chk(gameSystem&, GameLib&, int32_t /*idx*/) {
  return 0;
}

}  // namespace game
