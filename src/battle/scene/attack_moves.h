// The combatants' screen moves and attack motions, and where the models go
// when a battle is left or taken up again.
//
// A screen move sends a combatant in equal steps from where it stands (its
// offset btl_chr_move_x/y from its resting point) towards a point: mode 0
// an absolute screen point, mode m >= 1 an offset from the centre of
// combatant m - 1, followed as that centre moves.  An attack motion table
// chains such moves, each with a pose of the attacker and, for the one who
// acts, the moment its blow lands.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Starts a move of combatant `idx` to (x, y) in `mode` over `time` steps
// (at least 1), from step `now_time` after `wait` frames; the offset it
// has becomes the move's start.  A new move replaces a running one.
void chr_move_req(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t mode, int32_t time,
                  int32_t now_time, int32_t wait);
// One frame of every running move, after the combatants are drawn: a move
// holds chr_move_flg up, and the end of one starts the next entry of the
// combatant's attack motion.
void chr_move_set(gameSystem& gs, GameLib& app);

// Starts attack motion table `req_tbl_no` (0 or 1) for combatant `idx`,
// its moves in `mode` (the target's index + 1) unless an entry names its
// own; only the first entry waits `wait` frames.
void chr_mov_req_tbl_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t req_tbl_no, int32_t mode,
                         int32_t wait);
// Starts entry `tbl_idx` of table `req_tbl_no` for `idx`: its pose and its
// move; the index of the next entry, or -1 (the pose cleared) when the
// table has no such entry.
int32_t chr_mov_req_tbl(gameSystem& gs, GameLib& app, int32_t idx, int32_t req_tbl_no, int32_t tbl_idx,
                        int32_t mode, int32_t wait);
// Goes on with combatant `idx`'s attack motion once its move has ended.
void chr_mov_tbl_req_chk(gameSystem& gs, GameLib& app, int32_t idx);

// The battle is left: every model 60 units down, out of sight, and noted
// there as its place.
void btl_end_fbx_mov(gameSystem& gs, GameLib& app);
// A lost battle is taken up again: every model back at its battle place.
void btl_end_fbx_mov_reset(gameSystem& gs, GameLib& app);

}  // namespace game
