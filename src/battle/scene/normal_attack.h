// A normal attack or counter as it plays out, frame by frame: the hit
// moment (sound, critical shake), and on the landing frame (or an extra-hit
// frame) the damage number, the weapon and jewel effects of the blow (instant
// knock-outs, drains, the weapon spell, parameter decreases, ailments), the
// roll of the next hit, the combo follow-up, the hop back to the member's
// place, and the end of the action (battle phase 32) on the last frame.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One frame of the running normal attack, counter or item use (btl_effect
// 13, 20 or 14) on target `idx` of the target set.  For a counter
// (other_flg 0x8) the deliverer is Attack_Target and its victim the head of
// the queue, and only the call for btl_counter_use_idx acts.  A combatant
// outside the 11 slots (an empty queue head, a bad target) is never used as
// an index: the call only ends the action on the landing frame.  Any other
// animation kind does nothing.
void btl_efe_draw(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
