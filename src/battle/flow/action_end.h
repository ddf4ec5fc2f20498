// The end of an action: every damage and recovery number the action queued
// is applied to the real HP and SP, the fallen are knocked out, a blow
// wakes the sleeping and the confused, breaks a preparation and turns a
// model that faced away back round, a closed treasure enemy springs open,
// enemies may fly into a rage, the party's HP and SP go back into the save,
// and one combatant is picked to answer with a counterattack or follow-up.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Settles the action: `mode` 0 at the end of an action (the flags of the
// actor and of everyone who stepped forward are cleared), 1 after the
// turn-start numbers (they are left alone).  Leaves battle phase 5, or 4
// when a counterattack or follow-up starts.
void btl_act_end(gameSystem& gs, GameLib& app, int32_t mode);
// Clears every combatant's normal-attack hit and critical marks.
void nor_atk_flg_reset(gameSystem& gs, GameLib& app);

}  // namespace game
