#include "battle/skill_steps.h"

namespace game {

// Stand-ins until the skills' support codes land.
void skl_recovery_step(gameSystem&, GameLib&, SkillHit&) {}
void skl_support_loop(gameSystem&, GameLib&, SkillHit&) {}

}  // namespace game
