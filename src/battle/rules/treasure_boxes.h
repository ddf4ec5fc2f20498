// What a treasure enemy's box holds, decided when the battle is built: an
// item drawn from the enemy's table (or points, for a rock) and whether the
// box turns out full at all. A retried battle offers the same boxes.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Fills the box of enemy slot `e` (0-5; its combatant is btl_ply_max + e)
// into takara_item_idx and takara_kara_flg from its enemy number: 150-155
// and 162-167 draw from their tables, any other number holds nothing. On a
// retry (btl_retry_flg) the kept copies of the first attempt are taken;
// otherwise the new box is kept for one.
void get_kibako_item_set(gameSystem& gs, GameLib& app, int32_t e);

}  // namespace game
