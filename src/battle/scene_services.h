// What the battle's models ask of the rest of the battle: the battle
// background, the presentation reset and whether a damage number shows on a
// combatant.  The battle has no background sheets or damage numbers yet;
// these answer as such a battle would.  Where an enemy stands is
// the enemy grid's (battle/enemy_grid.h).
#pragma once

#include <cstdint>

#include "battle/presentation_reset.h"  // btl_cam_alpha_tra_reset

namespace game {

struct gameSystem;
struct GameLib;

// Loads the background sheet of background number `field_num`: no sheets
// are drawn yet, so nothing is loaded.
void btl_map_png_set(gameSystem& gs, GameLib& app, int32_t field_num);
// 1 while a damage number of combatant `idx` is on screen: never yet.
int32_t dam_draw_now_chk(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
