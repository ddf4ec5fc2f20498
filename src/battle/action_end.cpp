#include "battle/action_end.h"

#include "data/game_lib.h"

namespace game {

void btl_act_end(gameSystem& /*gs*/, GameLib& app, int32_t /*mode*/) {
  app.btl_pha = 5;
}

void nor_atk_flg_reset(gameSystem& /*gs*/, GameLib& /*app*/) {}

}  // namespace game
