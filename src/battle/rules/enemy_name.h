// The name an enemy goes by in the battle's messages and on the target-name
// line: its variant prefix, a closed box's own name, the leader's title and
// the level of the breakthrough battle.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct gameSystem;
struct GameLib;

// The display name of combatant `idx`; "" for a party member or an index
// that is no enemy of this battle.
std::string emy_name_get(gameSystem& gs, GameLib& app, int32_t idx);
// The same, appended to `out` (the drawers reuse one buffer every frame).
void emy_name_get_to(gameSystem& gs, GameLib& app, int32_t idx, std::string& out);

}  // namespace game
