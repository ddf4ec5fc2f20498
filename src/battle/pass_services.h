// What the combatant pass asks of the battle parts that come later: the
// resolver of a skill.  Until it exists it resolves nothing; an action it
// would resolve ends on its first frame, so that a battle never hangs in an
// action.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The resolver of a skill's frame on target `idx` (a normal attack's,
// counter's or item's is btl_efe_draw, battle/normal_attack.h; the status
// display's is stat_chg_draw, battle/effect_choice.h).  It resolves nothing
// yet: it ends the action at once (battle phase 32).
void skill_effect_draw_end(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
