/*
 * Most input entry points here have empty bodies, so calling them leaves touches, virtual keys and
 * drags without effect on the game state. What does act is the back key, the storing of soft-key
 * labels and one check forwarded to the host binding.
 */
#include "input/input.h"

#include "host/host.h"

namespace game {

// Until touches and keys are read, only the back key does anything: it
// leaves the game.
void onTouchEvent(gameSystem& gs) {
  if (gs.host.pf.input.key_down(platform::Key::Back)) gs.host.quit_req = true;
}

void key_old_posi_work_init(gameSystem&) {}
void sys_key_init(gameSystem&, int, int) {}
void sys_key_req_init(gameSystem&) {}
void icade_btn_data_init(gameSystem&, GameLib&) {}
void key_buf_clear(gameSystem&) {}
void _setSoftLabel(gameSystem&, GameLib& app, int mode, std::string_view msg) {
  // Mode 0 writes label 0 and any other mode label 1, so the index stays within the two labels.
  app.soft_label[mode == 0 ? 0 : 1] = std::string(msg);
}
void sys_touch_ctrl(gameSystem&) {}
void key_ctrl(gameSystem&) {}
void check_dim_key_get(gameSystem&) {}
void dim_key_move_ctrl(gameSystem&) {}
void sys_key_req(gameSystem&, int, int, int, int, int, int, int) {}
void drag_area_reset(gameSystem&) {}
void vib_ctrl(gameSystem&) {}
void sys_key_ctrl_end(gameSystem&) {}
void drag_area_clr(gameSystem&) {}
int32_t xplay_chk(gameSystem& gs) {
  return gs.host.binding.xplay_chk();
}
void xplay_ctrl(gameSystem&) {}
int32_t select_btn_typ_get(gameSystem&, GameLib&) {
  return 0;
}

}  // namespace game
