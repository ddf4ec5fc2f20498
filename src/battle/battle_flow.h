// The battle flow as the battle loop runs it once a step, before the
// battle picture.  The battle is not fought yet: a tap anywhere or the
// decide key wins it at once, and so does a battle with no enemy in it;
// the won battle leaves through game phase 47 without results.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Screen button 0 lies over the whole screen while the battle runs.
inline constexpr int32_t kBtlWinKey = 12;

// One step of the battle flow: besides the winning tap, the entrance's
// counter runs down as the turn start will count it.
void btl_main(gameSystem& gs, GameLib& app);
// One step of the victory phase (battle phase 27): the victory message,
// then the exit phases in the same step.
void btl_victory_step(gameSystem& gs, GameLib& app);

}  // namespace game
