// The way back from a won or fled battle to the field: game phase 47 covers
// the screen and marks the battle left, 37 settles the party (a fallen
// member stands again, the party order before the battle comes back) and
// the facility or the map's music, and 71 waits five blank steps, loads the
// field's pictures again and hands over to the field (phase 13) with the
// points the battle earned added to the balance.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Steps phase 71 stays blank before the field comes back.
inline constexpr int32_t kBtlReturnBlankSteps = 5;

// One step of game phase 47, 37 or 71; any other phase is left alone.
void battle_return_step(gameSystem& gs, GameLib& app);

}  // namespace game
