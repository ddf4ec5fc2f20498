// The world map display: a full-screen picture of one of the two worlds with
// the places the party has visited and their names, the ship or the
// airship, the mark of the place last left, the blinking next destinations
// and a legend.  Opened by the map key through game phases 40 and 41; the
// bestiary opens the same view on a monster's habitat.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Map pixels per picture unit (16.16) of each world's picture.
inline constexpr int32_t kWorldMapScale0 = 0x12C000;  // 18.75
inline constexpr int32_t kWorldMapScale1 = 0x114000;  // 17.25
// The picture's image slot and its left edge on the screen.
inline constexpr int32_t kWorldMapImage = 1;
inline constexpr int32_t kWorldMapLeft = 160;

// Chooses the world shown (selEqu, map_scale) and loads its picture, "set"
// 11 for the first world and 36 for the second, into image slot 1: the
// habitat request zukan_jump_flg 1 or 2 names the world, 0 takes the world
// the party is in; any other request loads nothing.
void world_map_show_init(gameSystem& gs, GameLib& app);

// Loads the picture of `world` (0 or 1) into image slot 1; any other world
// loads nothing.  Shared with the warp item's screen.
void world_map_picture_load(gameSystem& gs, GameLib& app, int32_t world);

// True when world point `point` has been visited (its bit among save
// variables 312-314).
bool world_point_visited(GameLib& app, int32_t point);

// One frame of the display.  Reads the save arrays only.
void world_map_show(gameSystem& gs, GameLib& app);

// The bestiary's part of the habitat view (zukan_jump_flg not 0): its title
// bar and the pulsing habitat mark.  Drawn after the picture, the places and
// the vehicle and player marks; the view shows no destinations or legend.
void world_map_habitat_draw(gameSystem& gs, GameLib& app);

// Screen position of a map position `v` (pixels) at scale `scale`; x also
// takes the picture's left edge.  A scale of 0 or below places nothing and
// gives false.
bool world_map_screen_pos(int32_t vx, int32_t vy, int32_t scale, int32_t& x, int32_t& y);

}  // namespace game
