#include "battle/skill_steps.h"

namespace game {

// Stand-ins until the skills' damage lands.
void skl_damage_step(gameSystem&, GameLib&, SkillHit&) {}
void skl_heal_step(gameSystem&, GameLib&, SkillHit&) {}
bool skl_hp_mp_code(gameSystem&, GameLib&, SkillHit&, int32_t) {
  return false;
}
void skl_heal_percent(gameSystem&, GameLib&, SkillHit&, int32_t) {}

}  // namespace game
