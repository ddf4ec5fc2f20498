// The combatant models' motion requests: four queues of 30 rows in GameLib
// (fade, move, turn and size) that any battle code posts to and the battle
// picture steps once a frame, in that order, before it draws the
// combatants.  A request takes the lowest free row (first column -1); a full
// queue drops it.  Moves, turns and size changes raise chr_move_flg while
// they are pending, which holds the battle flow; fades do not.
//
// A request waits `wait` frames, then makes `time` + 1 steps on consecutive
// frames: the first shows the start, the last the exact goal, and that step
// frees the row.  Times and waits below 0 count as 0; a combatant index
// outside 0-10 is refused, and a row that holds one anyway is freed by its
// step without touching any model.
#pragma once

#include <cstdint>

#include "base/codes/capacities.h"
#include "base/game_lib.h"
#include "battle/rules/scene_requests.h"

namespace game {

struct gameSystem;

inline constexpr int kMotionReqRows = static_cast<int>(cap::kModelRequests);  // rows of each queue

// Frees every row of the four queues (battle set-up).
void btl_chr_motion_req_reset(GameLib& app);
// Frees the move and turn rows once more (the battle loop begins).
void mov_rol_req_reset(GameLib& app);

// A fade of combatant `idx` from its resting opacity to `alpha` percent.
void btl_chr_alpha_req_set(GameLib& app, int32_t idx, int32_t alpha, int32_t time, int32_t wait);
// A turn of the model to the world rotation of Euler angles `vec` (degrees).
void btl_chr_rotate_req_set(GameLib& app, int32_t idx, Vec3 vec, int32_t time, int32_t wait);

// One step of each queue.
void btl_chr_alpha_req_chk(gameSystem& gs, GameLib& app);
void btl_chr_trans_req_chk(gameSystem& gs, GameLib& app);
void btl_chr_rotate_req_chk(gameSystem& gs, GameLib& app);
void btl_chr_scale_req_chk(gameSystem& gs, GameLib& app);

// Colour (r, g, b) and opacity `a` (0-1) of combatant `chr_idx`'s model,
// with the hide rule of g3d_col_set_chr_sub.
void g3d_col_set_chr(gameSystem& gs, GameLib& app, int32_t chr_idx, float r, float g, float b, float a,
                     int32_t max_ofs);

}  // namespace game
