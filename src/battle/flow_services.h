// What the battle flow asks of the battle parts that come later: the turn
// start's status work and the battle events before a turn.  Until they
// exist every turn starts at once and no event fires.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// One step of battle phase 26 (the turn start): the actor may act.
void btl_turn_start_step(gameSystem& gs, GameLib& app);
// One step of battle phase 29 (the event check before a turn).
void btl_event_chk_step(gameSystem& gs, GameLib& app);
// One step of battle phase 30 (an enemy's event rule).
void btl_emy_event_step(gameSystem& gs, GameLib& app);

}  // namespace game
