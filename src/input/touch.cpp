#include "input/touch.h"

#include "host/host.h"

namespace game {

// Until touches and keys are read, only the back key does anything: it
// leaves the game.
void onTouchEvent(gameSystem& gs) {
  if (gs.host.pf.input.key_down(platform::Key::Back)) gs.host.quit_req = true;
}
void sys_touch_ctrl(gameSystem&) {}
void key_old_posi_work_init(gameSystem&) {}

}  // namespace game
