// The player's field actions and the puzzle pieces' own steps that the
// think steps and the player step call: the running action, the turn wait,
// floor switches, bombs, timed boxes, the slippery floors' forced keys, the
// damage floors and the velocities of thrown things.  Their bodies live
// with their pieces (field/player/, field/puzzles/puzzles.cpp).
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One frame of the running player action on slot `num`: 1 the slot may not
// act this frame, 2 a landing started an event, otherwise 0.
int32_t ply_act_go(gameSystem& gs, GameLib& app, int32_t num);
// A non-zero turn wait of slot `num` counts down by one and holds the
// slot's action this frame (false); a run-out wait lets it act (true).
bool muki_chg_chk(gameSystem& gs, GameLib& app, int32_t num);
// Presses or releases floor switch `num` as the members stand on it.
void switch_on_chr_chk(gameSystem& gs, GameLib& app, int32_t num);
// Lets bomb `num` blow up into its blast.
void bomb_chr_think(gameSystem& gs, GameLib& app, int32_t num);
// Counts timed box `num` down once a script has set its count (its think
// counter): it blinks, then vanishes.
void tbox_tmp_think(gameSystem& gs, GameLib& app, int32_t num);

}  // namespace game

namespace game {

struct gameSystem;
struct GameLib;

// The player's action for the action key with `num` in front: -1 nothing,
// 2-5 a lift, throw or put-down, 100 refused here.
int32_t ply_act_chk(gameSystem& gs, GameLib& app, int32_t num);

// The forced keys of a slippery floor: `mode` 0 start anew, 1 queue a
// direction, 2 clear, 4 shorten the current entry.
void spc_key_set(gameSystem& gs, GameLib& app, int64_t key, int32_t cnt, int32_t mode);
// 1 while a forced key is pending.
int32_t spc_key_info(gameSystem& gs, GameLib& app);
// The forced key of this frame, taken from the queue: the key while its
// entry has frames left, -2 on the very last forced frame, -1 when nothing
// is pending.
int64_t spc_key_chk(gameSystem& gs, GameLib& app);
// The length of character `num`'s next slide step, so that a slide stops
// on a cell.
int32_t mov_srp_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t spd, int32_t mod);

// The damage-floor test at the end of a standing frame: a damage tile
// under the player hurts the party once a cell; dmg_yuka_chk goes back
// to 0.
void yuka_dam_chk(gameSystem& gs, GameLib& app);

// The velocity of slot `num` (gchr_spd_x, gchr_spd_y, 16.16 units a frame)
// for direction `deg` (degrees, 0 right, counter-clockwise) and speed `spd`.
void chr_spd_set(gameSystem& gs, GameLib& app, int32_t num, int32_t deg, int32_t spd);
// The same for projectile entry `idx` (tama_spd_x, tama_spd_y).
void tama_spd_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t deg, int32_t spd);

}  // namespace game
