// The running facility request's step: the screen of the shop, the inn, the
// arena or the other town service a message has handed over to.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The step of the running facility request, once a field step from the
// field painter: 0 on the step that starts a kind-7 request, else 1.  No
// facility is served yet: 1.
int32_t msg_game_ctrl(gameSystem& gs, GameLib& app);

}  // namespace game
