// What the battle flow asks of the battle parts that come later: the battle
// events before a turn.  Until they exist no event fires.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// One step of battle phase 29 (the event check before a turn).
void btl_event_chk_step(gameSystem& gs, GameLib& app);
// One step of battle phase 30 (an enemy's event rule).
void btl_emy_event_step(gameSystem& gs, GameLib& app);

}  // namespace game
