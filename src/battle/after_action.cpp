#include "battle/after_action.h"

#include "data/game_lib.h"

namespace game {

void btl_act_end_step(gameSystem& /*gs*/, GameLib& app) {
  app.btl_pha = 5;
}

void btl_data_ini(gameSystem& /*gs*/, GameLib& /*app*/) {}

void btl_after_step(gameSystem& /*gs*/, GameLib& app) {
  app.btl_pha = 1;
}

int32_t emy_zenmetu_chk(gameSystem& /*gs*/, GameLib& /*app*/) {
  return 0;
}

void monster_data_copy(GameLib& /*app*/, int32_t /*idx*/, int32_t /*src*/, int32_t /*mode*/) {}

}  // namespace game
