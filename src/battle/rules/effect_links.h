// Effect lists: one effect number (360-401) that sets off several particle
// effects one after another at the same place; the one-draw record that
// shows an effect once in an action however many targets it has; and the
// effects that show at a row, a column, a grid cell or a fixed point of the
// battlefield rather than on their target.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Expands list `ani_no` (360-401) into one slot request per effect, each at
// the request's place, target `mode` - 1 and size, waiting from start wait
// `wait` plus its own delay; the last slot request's result, -1 when every
// effect was skipped or `ani_no` is no list.
int32_t ani_link_req(gameSystem& gs, GameLib& app, int32_t ani_no, int32_t x, int32_t y, int32_t z,
                     int32_t mode, int32_t wait, float size, float tag_x, float tag_y, float tag_z,
                     float tag2_x, float tag2_y, float tag2_z);

// 1 when (no, wait) is in this action's one-draw record, else 0.
int32_t one_draw_efe_chk(gameSystem& gs, GameLib& app, int32_t no, int32_t wait);
// Records (no, wait) in the first free pair; with all 5 taken, nothing.
void one_draw_efe_no_set(gameSystem& gs, GameLib& app, int32_t no, int32_t wait);

// Moves `efe_pos` (world units x 100) to where effect `efe_idx` shows for
// target `tag` - 1 with area `s_area` chosen; an effect without a place of
// its own, no target, or a target or area that is no grid cell leaves it.
void pos_mov_efe_chk(gameSystem& gs, GameLib& app, int32_t efe_idx, int32_t tag, int32_t s_area,
                     int32_t (&efe_pos)[3]);

}  // namespace game
