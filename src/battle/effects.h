// The effect slots as the start-up chain and the map load reset them.
#pragma once

namespace game {

struct gameSystem;

// Resets the effect animator and every effect slot.
void efe_all_reset(gameSystem& gs, int bmp_st, int cut_st);
// Resets effect slot `s` to empty.
void efe_slot_reset(gameSystem& gs, int s);

}  // namespace game
