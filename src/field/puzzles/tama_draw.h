// Drawing the field's projectiles, the bomb's blast among them, and the
// sheet the blast is cut from.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The image slot the field keeps the blast sheet in.
inline constexpr int32_t kBlastSheetSlot = 33;

// Every projectile of the current view that is in flight: pattern
// tama_img_pat cut from image slot tama_img, centred on the projectile at
// its zoom and opacity.  One still waiting out its lag is not drawn yet,
// and a freed entry (its life out) not at all.
void tama_disp(gameSystem& gs, GameLib& app);

// Loads the blast sheet into its image slot; with the field's character
// sheets at every map load.
void tama_img_set(gameSystem& gs, GameLib& app);

}  // namespace game
