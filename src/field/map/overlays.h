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

// Frees every overlay slot of the map just loaded and chooses at once
// whether the map's overlays show where the player stands.
void map_top_obj_init(gameSystem& gs, GameLib& app);

// Chooses whether the overlay objects show at the player's area: always on
// the world maps (drifting clouds); elsewhere when the player's scroll-stop
// area is one that top_obj_make_area_tbl lists for the map, which then also
// names the kind made.  Objects of an area left behind keep their state.
void map_top_obj_chk(gameSystem& gs, GameLib& app);

// Puts one object of `kind` (0 cloud, 1 flake, 2 and 3 mist) into the
// first free slot, its position and speeds in 1/65535 pixel; dropped when
// all 400 slots are in use.
void map_top_obj_make(gameSystem& gs, GameLib& app, int32_t kind, int32_t x, int32_t y, int32_t ptn,
                      int32_t spdx, int32_t spdy);

// One step of the overlay objects in the current view: makes new ones at
// the kind's interval, moves every one, frees those that have fallen below
// the screen and draws the rest.  Nothing while they do not show; while the
// conversation log is up they are drawn but hold still.  Called once a view,
// so with two views they are made and move twice a step.
void map_top_obj_draw(gameSystem& gs, GameLib& app);

// Moves the world map's clouds with the player wrapped by (dx, dy) pixels
// to the far side, so they keep their place over the map.  Only on a world
// map while the overlays show.
void map_top_obj_ofs_add(gameSystem& gs, GameLib& app, int32_t dx, int32_t dy);

// The wind over the flakes after a horizontal scroll in direction
// `direction`: against a walk right (0) or left (2), 5 pixels a step, on the
// world maps 4 on foot and 8 aboard a vehicle; still for any other.
void map_top_obj_wind_set(gameSystem& gs, GameLib& app, int32_t direction);

}  // namespace game
