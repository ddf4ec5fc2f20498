// The battle-skill gauge of each character and the party's trust gauge,
// filled by hits and actions in battle.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The trust gauge when full.
inline constexpr int32_t kTrustFull = 113;

// Adds `add` (negative lowers it) to the trust gauge; `idx` is the
// combatant credited with it.
void tr_gauge_add(gameSystem& gs, GameLib& app, int32_t idx, int32_t add);
// Adds `add` to the battle-skill gauge of character `chr`.
void bskill_gauge_add(gameSystem& gs, GameLib& app, int32_t chr, int32_t add);
// The result screen's battle-skill bonus.
void bskill_bonus(gameSystem& gs, GameLib& app);

}  // namespace game
