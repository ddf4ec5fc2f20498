// The item and skill lists over the battle (battle phases 8 and 9): each
// step asks for the list window, runs its slide timer, takes the back key
// (a stun chain's picks, the magic list's element choice, then the close
// that pops the return stack) and the stun chain's second soft key, and
// otherwise hands the step to the list's own control (menu_item_ctrl,
// menu_skill_ctrl), which turns a choice into the target choice.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of battle phase 8 (the item list) or 9 (the skill list).
void btl_item_screen_step(gameSystem& gs, GameLib& app);

// Whether the use of revival is refused now: every party combatant stands.
bool btl_revival_refused(const GameLib& app);

// Whether item `item` (0-89) may be chosen in this battle: a revival item
// needs someone down; an item marked for the guarded battles is refused in
// battles 149, 150, 160, 168 and 192 and in the arena.  Any other number,
// or an item without a battle row, is refused.
bool btl_item_choosable(const GameLib& app, int32_t item);

}  // namespace game
