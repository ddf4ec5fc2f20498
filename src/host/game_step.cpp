#include "host/game_step.h"

#include "host/host.h"
#include "host/random_math.h"
#include "state/system_record.h"

namespace game {

void game_sys_init(Host& h) {
  gameSystem& gs = *h.gs;
  // Storage paths come from the phone's system, once.
  h.binding.quill_plugin_init();
  gs.sdcard_path = h.binding.get_sdcard_path();
  gs.mem_path = h.binding.get_mem_path();
  h.binding.quill_plugin_end();
  // One generator for the whole game, never seeded from the clock.
  srnd_seed(gs.app());
  // Settings start from their defaults until the system record is read.
  sys_save_defaults(gs.app());
}

void game_exec(Host& h) {
  // Nothing runs in the step yet: the screen stays black and the back key
  // leaves the game.
  if (h.pf.input.key_down(platform::Key::Back)) h.quit_req = true;
}

}  // namespace game
