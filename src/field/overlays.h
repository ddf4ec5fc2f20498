// The overlay objects of a map: weather and decoration over the field.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The index of the first scroll-stop rectangle holding the position (x, y)
// in units, 0 when none does: a position in no rectangle reads like one in
// rectangle 0.  The camera, the map drawing and the overlays ask it.
int32_t map_stop_area_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y);

// Sets up the overlay objects of the map just loaded.  There are no
// overlays yet: nothing is set up.
void map_top_obj_init(gameSystem& gs, GameLib& app);

// Chooses whether the overlay objects show at the player's area.  Nothing
// yet.
void map_top_obj_chk(gameSystem& gs, GameLib& app);

// Makes, moves and draws the overlay objects of the current view.  Nothing
// yet.
void map_top_obj_draw(gameSystem& gs, GameLib& app);

// Moves the world map's overlay objects with the player wrapped by (dx, dy)
// to the far side.  Nothing yet.
void map_top_obj_ofs_add(gameSystem& gs, GameLib& app, int32_t dx, int32_t dy);

// Restarts the wind over the field after a horizontal scroll in direction
// `direction`.  Nothing yet.
void map_top_obj_wind_set(gameSystem& gs, GameLib& app, int32_t direction);

}  // namespace game
