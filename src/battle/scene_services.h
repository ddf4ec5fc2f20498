// What the battle's models ask of the rest of the battle: the battle
// background (its sheet is loaded by battle/battle_background.h), the
// presentation reset (battle/presentation_reset.h) and whether a damage
// number shows on a combatant (dam_draw_now_chk, battle/damage_text.h).
// Where an enemy stands is the enemy grid's (battle/enemy_grid.h).
#pragma once

#include "battle/battle_background.h"
#include "battle/damage_text.h"         // dam_draw_now_chk
#include "battle/presentation_reset.h"  // btl_cam_alpha_tra_reset
