/*
 * Attack and item setup each write their own command and effect numbers, and both set battle phase
 * 4.
 */
#include "battle/attack_setup.h"

#include "data/game_lib.h"

namespace game {

void btl_attack_dat_set(gameSystem& /*gs*/, GameLib& app) {
  app.btl_com_dat = 1;
  app.btl_effect = 13;
  app.btl_pha = 4;
}

int16_t nor_atk_tag_set(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*act_chr_idx*/, int32_t tag_idx) {
  // The requested target is returned unchanged, narrowed to 16 bits.
  return static_cast<int16_t>(tag_idx);
}

void btl_item_use_dat_set(gameSystem& /*gs*/, GameLib& app, int32_t /*i_idx*/, int32_t /*mode*/,
                          int32_t /*tag*/) {
  app.btl_com_dat = 3;
  app.btl_effect = 14;
  app.btl_pha = 4;
}

}  // namespace game
