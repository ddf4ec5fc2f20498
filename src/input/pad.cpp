#include "input/pad.h"

#include "host/host.h"

namespace game {

void icade_btn_data_init(gameSystem&, GameLib&) {}
int32_t xplay_chk(gameSystem& gs) {
  return gs.host.binding.xplay_chk();
}
void xplay_ctrl(gameSystem&) {}
void icade_key_event_chk(gameSystem&) {}

}  // namespace game
