// The presentation reset: every combatant model back to its resting
// opacity, place, scale and facing, and the end of a skill's dimming.  The
// battle build calls it once the combatants stand (mode 0), the battle flow
// after each action (mode 0) and the texture reload after a pause (mode 1).
//
// The battle camera itself is loaded once, from preset 0 (set_3d_camera in
// battle/scene/battle_models.h), and then only shaken by draw3d_camera2.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Mode 0 fades every model to full opacity, mode 1 to its resting opacity
// btl_chr_alpha.  Skips a combatant out of the fight, a fallen enemy and,
// in battle shortcut mode (level 16 or more), every enemy.  Party members
// with a resting opacity above 0 go home (their facing kept, a turned-round
// member's z scale mirrored); the actor is turned back after an effect or an
// attack turned it.  Enemies go to their grid cells (one standing in no
// enemy area stays where it is).  Combatant counts
// outside the 11 slots are cut to them.
void btl_cam_alpha_tra_reset(gameSystem& gs, GameLib& app, int32_t mode);
// Puts enemy combatant `e`'s model at its grid cell's place, `drop` units
// lower, noting the place in btl_chr_def_trans; false (nothing moved) for
// an enemy standing in no enemy area or outside the enemy slots.
bool btl_emy_home_place(gameSystem& gs, GameLib& app, int32_t e, float drop);

}  // namespace game
