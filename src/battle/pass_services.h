// What the combatant pass asks of the battle parts that come later: the
// resolvers of a skill and of the status-change display.  Until they
// exist these resolve nothing; an action they would resolve ends on its
// first frame, so that a battle never hangs in an action.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;


// The resolvers of an action's frame on target `idx`: a skill; the
// status-change display (a normal attack's, counter's or item's is
// btl_efe_draw, battle/normal_attack.h).  None resolves yet: each ends the
// action at once (battle phase 32).
void skill_effect_draw_end(gameSystem& gs, GameLib& app, int32_t idx);
void stat_chg_draw(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
