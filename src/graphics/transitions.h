// Full-screen transitions: fades, flashes, bands, stripes, closing and
// opening frames, the zoom of camera layer 1 and the wipe that opens a
// random battle.  One runs at a time; its owner advances it every step with
// disp_efe_ctrl and, while it runs, draws it with efe_draw.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Kind bit added to efe_draw_flg when the transition has ended.
inline constexpr int32_t kEfeEnded = 0x80;

// Starts transition kind `flg` (1-22) lasting 2 x `time` steps, replacing
// any running one.  `spd` and `bg` are the kind's parameters; `bg` 9 takes
// save variable 1090.  `key_wait` is only kept.
void efe_set(gameSystem& gs, GameLib& app, int32_t flg, int32_t time, int32_t spd, int32_t bg,
             int32_t key_wait = 0);

// One step of the running transition; 1 in the step in which it ends (the
// lasting cover, the deferred warp and the pending game phase are then
// handled), otherwise 0.
int32_t disp_efe_ctrl(gameSystem& gs, GameLib& app);

// Draws the running transition for the current step; nothing once it has
// ended or for the plain wait (kind 7).
void efe_draw(gameSystem& gs, GameLib& app);

}  // namespace game
