/*
 * Finds a key code's table row, then requests the button bound there; row -1 requests nothing.
 */
#include "battle/rules/rule_services.h"

#include "input/pad.h"

namespace game {

void xplay_btn_act_req(gameSystem& gs, GameLib& /*app*/, int32_t key, int32_t type) {
  const int32_t row = icade_key_code_tbl_idx_get(key);
  if (row == -1) return;
  icase_joy_act_req_set(gs, icade_key_code_idx_get(gs, row), type);
}

}  // namespace game
