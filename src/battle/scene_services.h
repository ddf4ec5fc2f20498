// What the battle's models ask of the rest of the battle: the battle
// background (its sheet is loaded by battle/battle_background.h), the
// presentation reset (battle/presentation_reset.h) and whether a damage
// number shows on a combatant.  The battle has no damage numbers yet; that
// answers as such a battle would.  Where an enemy stands is the enemy
// grid's (battle/enemy_grid.h).
#pragma once

#include <cstdint>

#include "battle/battle_background.h"
#include "battle/presentation_reset.h"  // btl_cam_alpha_tra_reset

namespace game {

struct gameSystem;
struct GameLib;

// 1 while a damage number of combatant `idx` is on screen: never yet.
int32_t dam_draw_now_chk(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
