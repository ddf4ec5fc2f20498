// What the battle's models ask of the rest of the battle: where an enemy
// stands, the battle background, the presentation reset and whether a damage
// number shows on a combatant.  The battle has no background sheets, damage
// numbers or motion reset yet; these answer as such a battle would.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Coordinate `pos` of enemy combatant `emy_idx` standing in enemy grid cell
// `area` (0-8): 0-2 position x, y, z in world units, 3-5 rotation about x, y,
// z in degrees.  Every enemy stands as one of a single cell does; 0 for a
// cell or coordinate outside those ranges.
float emy_pos_get(gameSystem& gs, GameLib& app, int32_t emy_idx, int32_t area, int32_t pos);
// Loads the background sheet of background number `field_num`: no sheets
// are drawn yet, so nothing is loaded.
void btl_map_png_set(gameSystem& gs, GameLib& app, int32_t field_num);
// Returns every combatant model to its resting opacity, place and scale:
// nothing moves the models away from it yet.
void btl_cam_alpha_tra_reset(gameSystem& gs, GameLib& app, int32_t mode);
// 1 while a damage number of combatant `idx` is on screen: never yet.
int32_t dam_draw_now_chk(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
