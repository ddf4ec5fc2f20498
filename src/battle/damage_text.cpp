#include "battle/damage_text.h"

#include "data/game_lib.h"

namespace game {

// Stands in until the damage-text slots are built: nothing is queued and
// the value is stored as asked.
int32_t dam_draw_req(gameSystem&, GameLib&, int32_t, int32_t damage, int32_t, int32_t, int32_t) {
  return damage;
}

// Stands in until the damage-text slots are built.
int32_t dam_draw_req_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t dam, int32_t wait, int32_t dam_flg) {
  return dam_draw_req(gs, app, idx, -dam, dam_flg == 0 ? 20 : dam_flg, 14, wait);
}

}  // namespace game
