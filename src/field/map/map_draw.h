// Drawing the map's layers for one view: the ground of every cell, the upper
// parts under the characters and those over them, cut from the two tile
// sheets of the map's tile set (image slots 50 and 51, 17 tiles of 60 x 60 a
// row), with the tile animations, the tile outside the active area, the
// shake of screen effect 7 and the widening of a zoomed field.
#pragma once

#include <cstdint>

#include "base/codes/field_grid.h"

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int32_t kMapSheetRow = 17;       // tiles a sheet row
inline constexpr int32_t kMapLowerSheetImg = 50;  // image slot of the ground sheet
inline constexpr int32_t kMapUpperSheetImg = 51;  // image slot of the upper sheet
inline constexpr int32_t kMapNoTile = 0xFFFF;     // an empty cell, or no area tile
inline constexpr int32_t kMapNoPart = 255;        // no upper part in a cell

// Draws one layer of the current view with its corner at (xpos, ypos) on the
// display: `put_mode` 0 the lower layer (its pass first moves the camera one
// scroll step), 2 the upper parts under the characters, 1 those over them.
void gctrl_scr_map_write(gameSystem& gs, GameLib& app, int32_t xpos, int32_t ypos, int32_t put_mode);

// The cell grid of layer `put_mode` for a view whose corner is (wx, wy),
// camera at (sx, sy), sizex x sizey cells.  `mode` is not used.
void gctrl_map_write(gameSystem& gs, GameLib& app, int32_t mode, int32_t wx, int32_t wy, int32_t sx,
                     int32_t sy, int32_t sizex, int32_t sizey, int32_t put_mode);

// The szx x szy piece of tile `idx` that starts (ofsx, ofsy) inside it, at
// (x, y): from the ground sheet, and from the upper sheet.  Pieces below or
// left of the view are skipped.
void drawImageMap(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t ofsx, int32_t ofsy,
                  int32_t szx, int32_t szy);
void drawImageMapUP(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t ofsx,
                    int32_t ofsy, int32_t szx, int32_t szy);

// 1 when the area veil covers the view: save variable 38 names the player's
// scroll-stop area plus 1.  Else 0.
int32_t map_half_poly_chk(gameSystem& gs, GameLib& app);

// The tile (or upper part) that `part` shows in step `tim` on layer `layer`
// of tile set `family`: the first animation row of that base whose frame is
// not the base itself gives it; otherwise `part` itself.  Tile sets and
// layers outside the tables do not animate.
int32_t map_ani_part(int32_t family, int32_t layer, int32_t part, int32_t tim);

}  // namespace game
