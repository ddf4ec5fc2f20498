// What the battle picture asks of the battle parts that come later: the
// command bar, the battle texts, the tutorial charts and the battle events'
// control.  Until they exist these draw
// and do nothing, so that a battle can be built, shown and left.  The
// damage numbers and the battle's sounds are their own
// (battle/damage_draw.h, battle/battle_sound.h).
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The command bar and the party gauge: nothing is drawn yet.
void btl_cock_draw(gameSystem& gs, GameLib& app);
// The tutorial chart of battle phase 49: nothing is drawn yet.
void btl_chart_draw(gameSystem& gs, GameLib& app);
// Shows tutorial chart `kind` once per save; 1 when it is shown: none is
// yet.
int32_t btl_chart_draw_chk(gameSystem& gs, GameLib& app, int32_t kind);

// One step of the combatants' scripted moves in a battle event: none yet.
void btl_eve_ctrl(gameSystem& gs, GameLib& app);
// After a battle event every combatant's scripted offsets go back to 0 and
// its pattern change to none (-1).
void btl_eve_reset(gameSystem& gs, GameLib& app);

}  // namespace game
