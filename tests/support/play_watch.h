// What the play tests over the sample world share: the world's resources, a
// new game started at the title, the game's state dump, the sound effects
// heard and whether the window shows a whole page waiting for the player.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/game_lib.h"
#include "host/state_dump.h"
#include "platform/stores.h"
#include "state/new_game.h"
#include "support/play.h"
#include "support/silent_audio.h"

namespace test {

// The sample world's resources and no save files, in `language` when one
// is named.
inline game::platform::HeadlessOptions sample_world(const char* language = nullptr) {
  game::platform::HeadlessOptions o;
  o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
  if (language != nullptr) o.language = language;
  return o;
}

// Runs to the title and gives the game a new game's state.
inline void new_game(Play& p) {
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, p.app());
}

inline nlohmann::json dump(Play& p) {
  return nlohmann::json::parse(game::state_dump_json(p.host));
}

// The menu stack by the dump: the screen's title and the stack's depth.
struct MenuLevel {
  std::string title;
  int depth;
};
inline MenuLevel menu(Play& p) {
  const nlohmann::json d = dump(p);
  return {d["menu_title"].get<std::string>(), d["delegate_idx"].get<int>()};
}

// How often the sound effect `name` (its resource name, e.g. "vlt28") has
// been started.
inline int played(Play& p, const std::string& name) {
  return effects_played(p.hp.audio, name);
}

// The page is typed out and drawn, and the window waits for a tap.
inline bool page_shown(const game::GameLib& a) {
  return a.scr_msg_wait == 1 && a.scr_msg_cnt_max > 0 && a.scr_msg_put_cnt >= a.scr_msg_cnt_max &&
         a.scr_msg_draw_chk == 0;
}

}  // namespace test
