// The events that scripts hang on battles.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// Clears the conditions on which a battle waits for an event, and the
// battle events' work.  Battles have no events yet: nothing to clear.
void btl_wait_jyoken_reset(gameSystem& gs, GameLib& app);
void btl_eve_work_init(gameSystem& gs, GameLib& app);

}  // namespace game
