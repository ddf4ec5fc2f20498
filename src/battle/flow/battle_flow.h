// The battle flow as the battle loop runs it once a step, before the
// battle picture: the phase machine of a running battle.  It waits for the
// next combatant whose action time has run out, lets the turn start, the
// action be decided and played (the picture plays it), ends the action and
// decides between the next turn, victory and defeat.  Nothing in it waits
// inside a call: each call is one step of the current battle phase.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Screen button 30 lies over the whole screen while the victory message is
// up: a tap cuts it short.
inline constexpr int32_t kBtlWinKey = 30;

// One step of the battle phase machine (battle phase btl_pha).
void btl_main(gameSystem& gs, GameLib& app);
// One step of the victory phase (battle phase 27): the victory message,
// then the exit phases in the same step.
void btl_victory_step(gameSystem& gs, GameLib& app);

}  // namespace game
