// The target choice of battle phases 6 (a party member) and 7 (an enemy):
// the cursor moved by taps, the keys or the pad, the choice confirmed or
// refused, a cancel back to the screen it came from.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// One step of battle phase 6 or 7.
void btl_target_choice_step(gameSystem& gs, GameLib& app);

}  // namespace game
