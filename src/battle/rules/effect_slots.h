// The 100 effect slots: every particle effect the battle (and the field)
// asks for by effect number waits in a slot until its start wait has run
// out, is started by the start step, and gives its slot back, together with
// all others, once no requested effect is alive any more.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Effect `efe_no` (0-314 a particle effect, 360-401 a list of them) at (x,
// y, z) in world units x 100 on combatant `mode` - 1 (0 none) after start
// wait `wait`, sized `size`, flying from the launch point (tag_*) to the
// target point (tag2_*) in world units; the slot taken, -1 when none was.
// Any other number requests nothing.
int32_t effect_request(gameSystem& gs, GameLib& app, int32_t efe_no, int32_t x, int32_t y, int32_t z,
                       int32_t mode, int32_t wait, float size, float tag_x, float tag_y, float tag_z,
                       float tag2_x, float tag2_y, float tag2_z);
// Takes the first free slot for particle effect `efe_no` (0-314) with start
// state `efe_file_no`; -1 when all 100 are taken (nothing changes then).
// `pal` is unused.
int32_t efe_req(gameSystem& gs, GameLib& app, int32_t efe_file_no, int32_t efe_no, int32_t x, int32_t y,
                int32_t z, int32_t mode, int32_t wait, int32_t pal, float size, float tag_x, float tag_y,
                float tag_z, float tag2_x, float tag2_y, float tag2_z);

// How the start step starts a due slot: its facing about the vertical axis
// in degrees and its particle start delay in seconds.
struct EfeStart {
  float rot_y = 0;
  float wait = 0;
};
EfeStart efe_start_get(gameSystem& gs, GameLib& app, int32_t buff_no);

// The start step, once a frame: waiting slots count down, due ones start
// (both arguments unused).
void draw_req_effect(gameSystem& gs, GameLib& app, int32_t mode, int32_t z_mode);
// The release step, once a frame after the start step: every slot is freed
// once no requested effect is alive.
void efe_control(gameSystem& gs, GameLib& app);
// Frees slot `buff_no` (a waiting one never starts and no longer counts as
// live); the effect already on screen goes on.  -1, or any index that is
// no slot, is ignored.
void efe_kill(gameSystem& gs, GameLib& app, int32_t buff_no);
// Resets slot `buff_no` to free; an index that is no slot is ignored.
void efe_init(gameSystem& gs, int32_t buff_no);
// Every slot free, the older effect animator back to its start values and
// the taken-slot count 0; the live-effect count loses only the effects
// that were still waiting to start (both arguments unused).
void efe_all_reset(gameSystem& gs, int bmp_st, int cut_st);

// One live effect fewer: an effect that ends, or one that never started.
// The count never goes below 0.  (An effect started without a slot that
// ends while a slotted one runs still takes the count down early; the
// effects' own behaviours must only count down for slotted effects.)
void efe_live_count_down(gameSystem& gs);

}  // namespace game
