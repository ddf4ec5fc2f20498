#include "battle/battle_models.h"

namespace game {

// Battle models play their clips once the battle scene exists.
void btl_obj_animation_req(gameSystem& /*gs*/, int32_t /*model_slot*/, std::string_view /*clip*/,
                           int32_t /*fade*/, int32_t /*mode*/) {}

void obj_ani_end_set(gameSystem& /*gs*/, int32_t /*model_slot*/, std::string_view /*clip*/) {}

void btl_mon_fbx_road(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t) {}
void btl_emy_anime_set(gameSystem&, GameLib&, int32_t, int32_t) {}
int32_t btl_chr_img_set(gameSystem&, GameLib&, int32_t, int32_t, int32_t) {
  return -1;
}
int32_t chr_draw_rate_get(const GameLib&, int32_t) {
  return 100;
}

}  // namespace game
