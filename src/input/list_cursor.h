// The one list cursor that every screen moves with the direction keys: the
// camp menu grid, member picks, save slots, shop lists, the battle command
// bar.  Its state is the GameLib fields selNum, selMax, selVec, selXlen and
// selLoopMode, loaded by the screen (sel_ctrl_init); choosing, cancelling and
// taps stay the screen's business.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Moves selNum by this step's repeating direction keys (joyCnt) and returns
// it; sound 21 when it changed.  selVec 0 up/down, 3 up-right/down-left,
// 2 a grid of selXlen columns (wrapping within its row and column when
// selLoopMode is set), any other value left/right.
int32_t sel_ctrl(gameSystem& gs, GameLib& app);
// The point menu's top page: a vertical list of its one entry, on entry 0
// whatever entry it was kept at.
void kakin_sel_ctrl_init(gameSystem& gs, GameLib& app, int32_t sel);

}  // namespace game
