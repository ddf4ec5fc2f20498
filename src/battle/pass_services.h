// What the combatant pass asks of the battle parts that come later: the
// enemies' HP bars and status icons, and the resolvers
// of a skill and of the status-change display.  Until they exist these draw
// nothing and resolve nothing; an action they would resolve ends on its
// first frame, so that a battle never hangs in an action.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The enemies' status icons (mode 1 over the enemies): nothing yet.
void btl_stat_ptn_draw(gameSystem& gs, GameLib& app, int32_t mode);
// Enemy `idx`'s HP bar under the point (x, y): nothing yet.
void emy_hp_bar_draw(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y);

// The resolvers of an action's frame on target `idx`: a skill; the
// status-change display (a normal attack's, counter's or item's is
// btl_efe_draw, battle/normal_attack.h).  None resolves yet: each ends the
// action at once (battle phase 32).
void skill_effect_draw_end(gameSystem& gs, GameLib& app, int32_t idx);
void stat_chg_draw(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
