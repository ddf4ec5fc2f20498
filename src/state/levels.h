// Levels and experience.
#pragma once

#include <cstdint>

namespace game {

struct GameLib;

// Experience needed to go from level index `lv` to the next.
int32_t next_level_exp(int32_t lv);
// Gives `num` experience to the member in battle slot `i`; the level-ups
// that became pending in this call.
int32_t exp_dat_set(GameLib& app, int32_t i, int32_t num);
// Recomputes character `chr` for its level index and refills HP and MP;
// `exp_flg` 2 sets the experience to next to the full amount, 0 adds it, 1
// leaves it.
void lvup_dat_set(GameLib& app, int32_t chr, int32_t exp_flg);
// Applies one pending character level of battle slot `i` (as the result
// screen does after each level-up animation).
void lvup_apply_one(GameLib& app, int32_t i);
// `time` -1: 1 while any battle slot has a pending level or a running level
// animation; otherwise 1 when a slot's level animation counter equals `time`.
int32_t party_lvup_ani_end_chk(const GameLib& app, int32_t time);

}  // namespace game
