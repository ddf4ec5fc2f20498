// The rhythm of skills that hit several times: the frames after which each
// hit's damage lands, and the effect each hit shows on its target, set off
// a little before the hit lands.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Frames after which hit `wait_idx` of skill `skl_idx` lands: 0 for a skill
// without a rhythm, the last hit's wait for hits beyond its row.  `max` is
// unused.
int32_t skill_draw_dam_wait_get(gameSystem& gs, GameLib& app, int32_t skl_idx, int32_t wait_idx, int32_t max);
// The latest wait of skill `skl_idx`'s rhythm, the frames after which its
// last hit to land lands (not always its last hit): 0 for a skill without a
// rhythm.  Longer than some effects run, so the waits for an action's
// effects count from it.
int32_t skill_draw_dam_wait_end(int32_t skl_idx);
// The current skill's per-hit effect on combatant `tag` for a hit landing
// after `wait` frames; nothing in auto battle, with battle effects off or
// for a skill without one.  `atk_num` is unused.
void skl_ran_efe_req(gameSystem& gs, GameLib& app, int32_t wait, int32_t tag, int32_t atk_num);

}  // namespace game
