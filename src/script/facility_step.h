// The running facility request's step: the screen of the shop, the inn, the
// arena or the other town service a message has handed over to.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The step of the running facility request, once a field step from the
// field painter: a requested facility (save variable 276 = 2) is started and
// marked running (3), then a running one is stepped.  A battle plays its
// transition and enters the battle set-up phase when it has ended.  The
// town screens and menus are not served yet: they report themselves done at
// once (276 = 1, kind 0).  0 on the step that starts a kind-7 request (the
// return to the battle kind), else 1.
int32_t msg_game_ctrl(gameSystem& gs, GameLib& app);

}  // namespace game
