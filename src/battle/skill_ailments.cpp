#include "battle/skill_steps.h"

namespace game {

// Stand-ins until the skills' ailment codes land.
void skl_status_code_loop(gameSystem&, GameLib&, SkillHit&) {}
void skl_random_group_codes(gameSystem&, GameLib&, SkillHit&) {}
void skl_after_damage_codes(gameSystem&, GameLib&, SkillHit&) {}
void skl_kind5_tail(gameSystem&, GameLib&, SkillHit&) {}
void skl_ups_remove(gameSystem&, GameLib&, int32_t) {}
void btl_chr_turn_around(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
