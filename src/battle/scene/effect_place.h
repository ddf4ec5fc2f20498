// Particle effects in the 3D scene: effect number N plays the template
// "efe/efNNN" (effect 186 has its own English template), placed, sized and
// timed by the number's row of the placement table, and run by the
// particle simulator once per game step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "battle/rules/scene_requests.h"

namespace game {

struct gameSystem;
struct GameLib;

// The template name of effect `no` without its folder: "ef005", and
// "eef186" for effect 186 in English.
std::string pefe_name_get(int32_t no, bool japan);

// Starts particle effect `no` (0-314) at (x, y, z) in world units turned
// rot_y degrees about the vertical axis, its depth times z_vec, sized
// `size`, held back `wait` seconds, moving from the launch point (tag_*)
// to the target point (tag2_*), named `par_name` ("" keeps the template's
// name).  The effect runs by itself; started this way, without a slot, it
// is not one of the live effects the slots count.  The effect's root, or
// kNoSceneObject when nothing started (a number outside 0-314, a missing
// or damaged template).
SceneHandle efe_particle_set(gameSystem& gs, GameLib& app, int32_t no, float x, float y, float z, float rot_y,
                             float z_vec, float size, float wait, float tag_x, float tag_y, float tag_z,
                             float tag2_x, float tag2_y, float tag2_z, std::string_view par_name);
// Ends every effect the battle holds: the charge marks over the party and
// the enemies, and the boss glow.
void btl_held_effects_end(gameSystem& gs, GameLib& app);

// The simulator's step, once per game step, presented or not: the effects
// read and write the game's live count, the actor hiding, the camera shake
// and the screen flashes, and the sounds they start play.
void effects_step(gameSystem& gs, bool presented);

}  // namespace game
