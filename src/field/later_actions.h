// The player's field actions and the puzzle pieces' own steps that the
// think steps call: for now they stand in for the real ones and report that
// nothing happened.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One frame of the running player action on slot `num`: 1 the slot may not
// act this frame, 2 a landing started an event, otherwise 0.  Stand-in: 0.
int32_t ply_act_go(gameSystem& gs, GameLib& app, int32_t num);
// A non-zero turn wait of slot `num` counts down by one and holds the
// slot's action this frame (false); a run-out wait lets it act (true).
bool muki_chg_chk(gameSystem& gs, GameLib& app, int32_t num);
// Presses or releases floor switch `num`.  Stand-in: nothing.
void switch_on_chr_chk(gameSystem& gs, GameLib& app, int32_t num);
// Lets bomb `num` blow up.  Stand-in: nothing.
void bomb_chr_think(gameSystem& gs, GameLib& app, int32_t num);
// Counts timed box `num` down.  Stand-in: nothing.
void tbox_tmp_think(gameSystem& gs, GameLib& app, int32_t num);

}  // namespace game
