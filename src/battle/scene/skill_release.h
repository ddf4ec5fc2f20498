// The release of a charged skill (battle/flow/decision.h declares the step):
// the kind of action a skill makes, and the countdown it goes off after.
#pragma once

#include <cstdint>

#include "data/tables/skill_codes.h"

namespace game {

struct gameSystem;
struct GameLib;

// btlaniTime when a release begins; the skill goes off when it has counted
// down to 0, in the countdown's 30th step.
inline constexpr int8_t kBtlReleaseCountdown = 30;

// The action kind (btl_com_dat) of skill `skill`: 2 for magic and for the
// monster skills that act like magic, 9 for battle skills, trust charges
// and the physical monster skills; 2 for a number outside the table.
int32_t btl_skill_com_dat(int32_t skill);

// The hits of a random-hit skill (a random range, or the multi-hit kind)
// worked out as it goes off, for `user` with skill row `row` on the target
// list: each hit's target, damage number and wait, and its effect.  The
// multi-hit kind strikes every listed target each hit; code 164 strikes a
// standing combatant of the target's side (Attack_Target's) not hit yet in
// this release and never the user, and its hits end when nobody is left;
// other skills strike a standing listed target at random.  Outside a stun
// chain (`chain`) the damage kept per combatant starts at 0.  The target
// list afterwards holds each hit's target.
void skl_ran_dam_set(gameSystem& gs, GameLib& app, int32_t user, const SkillRow& row, bool chain);

}  // namespace game
