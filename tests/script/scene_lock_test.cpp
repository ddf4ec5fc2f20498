// Whether the event layer holds the player this step, and the window bit it
// leaves for the input layer.
#include <gtest/gtest.h>

#include <functional>

#include "base/game_lib.h"
#include "base/shared_data.h"
#include "script/scene.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

using game::GameLib;

TEST(SceneLock, HeldByRequestsWalksMessagesAndEventsButNotWhileWaitingOnFinishedMoves) {
  struct Case {
    const char* what;
    std::function<void(GameLib&)> set;
    // The lock's return value and the window bit are kept apart because they can differ: an open
    // choice gives 1 with the bit clear.
    int held;
    bool bit;
  };
  const Case cases[] = {
      {"nothing going on", [](GameLib&) {}, 0, false},
      {"a character's event request", [](GameLib& a) { a.npc_eve_req = 3; }, 1, true},
      {"a request while the player step refuses it",
       [](GameLib& a) {
         // Same request as the row above, which holds; the walk-end value alone turns both results
         // off.
         a.npc_eve_req = 3;
         a.player_walk_end_flg = 7;
       },
       0, false},
      {"event lock flag", [](GameLib& a) { a.scr_flg[game::save_flag::kEventLock] = 1; }, 1, true},
      {"event kind set", [](GameLib& a) { a.scr_hensu[game::save_var::kEventTrigger] = 4; }, 1, true},
      {"scripted walk", [](GameLib& a) { a.chr_mov_flg = 1; }, 1, true},
      {"message open", [](GameLib& a) { a.scr_msg_idx = 0; }, 1, true},
      {"waiting on moves that are done",
       [](GameLib& a) {
         // Wait 3 outranks the event lock flag, which holds by itself in an earlier row; with
         // mov_next_chk set, as in the next row, the player is held again.
         a.scr_msg_wait = 3;
         a.scr_flg[game::save_flag::kEventLock] = 1;
       },
       0, false},
      {"waiting on moves still running",
       [](GameLib& a) {
         a.scr_msg_wait = 3;
         a.mov_next_chk = true;
       },
       1, true},
      {"a choice open holds without the bit", [](GameLib& a) { a.scr_msg_wait = 2; }, 1, false},
  };
  for (const Case& c : cases) {
    test::HeadlessGame g;
    GameLib& a = g.app();
    // -1 is the idle value for both, since message index 0 already counts as open. Set before the
    // row's own change, which may overwrite either.
    a.npc_eve_req = -1;
    a.scr_msg_idx = -1;
    c.set(a);
    EXPECT_EQ(game::Scr_lock_chk(g.gs(), a), c.held) << c.what;
    // Read only after the call above, which leaves the bit.
    EXPECT_EQ((g.gs().shared_data->sys_window_flg & 0x100) != 0, c.bit) << c.what;
  }
}

}  // namespace
