// A started game on a headless machine with the input part of the game
// step, for the pad cursor, game pad and drag tests: host keys go in through
// the headless input, a screen registers its buttons between the release
// marks, and helpers register numbered buttons.
#pragma once

#include <functional>

#include "base/host.h"
#include "host/frame_host.h"
#include "input/input.h"
#include "platform/headless/headless.h"

namespace pad_test {

using game::GameLib;
using game::gameSystem;
using game::platform::Key;

struct PadRig {
  PadRig() {
    game::gsys_start(host);
    game::icade_joy_data_work_set(gs());
  }
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return host.gs->app(); }

  // A host key event, seen by the next step.
  void key(Key k, bool down) { hp.input.key_event(k, down); }

  // The input part of one game step, in the game's order.
  void step() {
    hp.input.next_frame();
    gameSystem& g = gs();
    game::onTouchEvent(g);
    game::sys_touch_ctrl(g);
    game::key_ctrl(g);
    game::check_dim_key_get(g);
    game::dim_key_move_ctrl(g);
    game::sys_key_req(g, -2, -1, -1, -1, -1, 0, 0);
    if (screen) screen(g);
    game::sys_key_req(g, -3, -1, -1, -1, -1, 0, 0);
    game::sys_key_ctrl_end(g);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }

  game::platform::HeadlessPlatform hp;
  game::Host host{hp.platform()};
  std::function<void(gameSystem&)> screen;
};

// Registers key `key` (a 40 x 40 button at x, y) with request number and tag.
inline void button(gameSystem& gs, int key, int num, int tag, int x, int y, int w = 40, int h = 40) {
  game::sys_key_req_num_tag(gs, num, tag);
  game::sys_key_req(gs, key, x, y, w, h, 0, 0);
}

// Marks a tag as seen in this drawing without a button of its own.
inline void tag_only(gameSystem& gs, int tag) {
  game::sys_key_req_num_tag(gs, -1, tag);
  game::sys_key_req(gs, game::KEY_DIR_SC_UP + tag % 4, 900, 600 - 10 * tag, 4, 4, 0, 0);
}

}  // namespace pad_test
