// A skill's frame on its targets: whether a target can be affected, which
// codes take effect, its damage or healing, and the phase the action ends in.
#pragma once

#include <cstdint>

#include "data/tables/skill_codes.h"

namespace game {

struct gameSystem;
struct GameLib;

// Resolves the running skill action on target `idx` in this frame (the
// action driver calls it for every entry of the target list).  A normal
// attack's, counter's or item's resolver is btl_efe_draw
// (battle/scene/normal_attack.h); the status display's is stat_chg_draw
// (battle/rules/effect_choice.h).  A skill number outside the table resolves
// nothing and ends the action.
void skill_effect_draw_end(gameSystem& gs, GameLib& app, int32_t idx);
// The same for skill row `row` in place of skillIdxSta's row; the rules
// that take no row (the recoil) still read the action's skill number.
void skill_effect_draw_end_row(gameSystem& gs, GameLib& app, int32_t idx, const SkillRow& row);

}  // namespace game
