// An item used in battle lands on its target: once the item's effect has
// played, the item's battle row does its work on the target (heal numbers,
// revival, cures, ailments, raised and lowered parameters, Float, reflect
// and nullify, the gauges, the boulder, the Welcome Mat, the result bonuses)
// and the action ends.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The item's landing on target `idx` (the resolver of animation kind 14),
// called every frame of the action for each target.  It waits while
// btlaniTime runs or the item's effect (battle_efe_idx) still plays; an
// item outside 0-89, or one without a battle row, does nothing but end the
// action.  The item is have_item_list[itemIdx]; an index outside the list
// counts as none.
void btl_item_efe_draw(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
