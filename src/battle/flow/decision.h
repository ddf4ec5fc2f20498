// The decision phase (battle phase 2): what the actor at the head of the
// queue does.  A charged skill is released; a party member acting on its
// own (auto battle, a berserk state, weapon 171, jewels 338 and 367)
// attacks the enemy last aimed at or the next standing one; otherwise the
// command menu asks; an enemy thinks.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of the decision phase.
void btl_decide_step(gameSystem& gs, GameLib& app);
// The party member's normal attack as auto battle decides it.
void btl_auto_attack_set(gameSystem& gs, GameLib& app);

// The release of the actor's charged skill.
void btl_skill_release(gameSystem& gs, GameLib& app);

}  // namespace game
