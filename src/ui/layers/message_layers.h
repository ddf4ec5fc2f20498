// What the compositor draws itself for a message: the bust portraits before
// and after the window, and the message band with the inn's gold plate.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The busts: pass 0 under the window, pass 1 their parts over it.
void cock_bup_draw(gameSystem& gs, GameLib& app, int32_t pass);
// The message band and, when asked for, the inn's gold plate.
void cock_msg_window_draw(gameSystem& gs, GameLib& app);

}  // namespace game
