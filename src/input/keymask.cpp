#include "input/keymask.h"

#include "host/host.h"

namespace game {

void key_ctrl(gameSystem&) {}
void sys_key_ctrl_end(gameSystem&) {}
void key_buf_clear(gameSystem&) {}
void _setSoftLabel(gameSystem&, GameLib& app, int mode, std::string_view msg) {
  app.soft_label[mode == 0 ? 0 : 1] = std::string(msg);
}

}  // namespace game
