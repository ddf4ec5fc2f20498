// What the message play tests watch: the game's state dump and whether the
// window shows a whole page waiting for the player.
#pragma once

#include <nlohmann/json.hpp>

#include "data/game_lib.h"
#include "host/state_dump.h"
#include "support/play.h"

namespace test {

inline nlohmann::json dump(Play& p) {
  return nlohmann::json::parse(game::state_dump_json(p.host));
}

// The page is typed out and drawn, and the window waits for a tap.
inline bool page_shown(const game::GameLib& a) {
  return a.scr_msg_wait == 1 && a.scr_msg_cnt_max > 0 && a.scr_msg_put_cnt >= a.scr_msg_cnt_max &&
         a.scr_msg_draw_chk == 0;
}

}  // namespace test
