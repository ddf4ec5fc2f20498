#include "battle/battle_models.h"

namespace game {

// Battle models play their clips once the battle scene exists.
void btl_obj_animation_req(gameSystem& /*gs*/, int32_t /*model_slot*/, std::string_view /*clip*/,
                           int32_t /*fade*/, int32_t /*mode*/) {}

void obj_ani_end_set(gameSystem& /*gs*/, int32_t /*model_slot*/, std::string_view /*clip*/) {}

}  // namespace game
