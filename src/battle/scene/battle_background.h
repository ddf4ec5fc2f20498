// The battle's background: which of the 17 background sheets a battle is
// fought in front of and which layout of its pieces it shows (chosen when
// the battle is built from the script's request, the field map or the world
// map's ground), the loading of the sheet, and the drawing of the layout in
// two passes around the combatants, with its pieces sliding and cycling
// their patterns, darkened with the frame's brightness and shaken with the
// camera.
//
// A background or layout number that comes from a script or a save and
// names none of the tables' entries leaves the battle without a background:
// nothing is loaded and nothing is drawn, and no table is indexed with it.
#pragma once

#include <cstdint>
#include <span>

namespace game {

struct gameSystem;
struct GameLib;

// The background of the field map with index `i` (map number - 1, 0-31):
// its btl_btbg_tbl entry, or the override of btl_btbg_chg_tbl for the first
// scroll-stop rectangle of the map that holds the player.  -1 for an index
// outside 0-31.
int32_t btl_map_num_set(gameSystem& gs, GameLib& app, int32_t i);

// The background under the player on the world maps: 13 on the ship, 14 on
// the airship, else by the ground tile of the map cell under the player.  A
// player outside the map (or no player character) stands on tile 0.
int32_t btl_btbg_world_get(gameSystem& gs, GameLib& app);
// The background of world-map ground tile `tile` (the cell's low 16 bits).
int32_t btl_btbg_tile_get(int32_t tile);

// The battle build's choice of background and layout: the script's request
// (consumed), else the field map's, else the world map's; then
// GameLib.keep_btl_field and btbg_kousei_tbl_idx take them, every piece's
// frame counter starts at 0, and the battle's character pictures are reset
// and the sheet is loaded.  A retry (btl_retry_flg) keeps the background,
// layout and sheet of the first attempt and draws no random numbers for
// them; it still consumes a script request.  A map number (save variable
// 299) outside 0-33 chooses no background (-1) and no layout (-1); so does a
// requested background with no layouts.
void btl_btbg_choice_set(gameSystem& gs, GameLib& app);

// Loads background `field_num`'s sheet (picture set "set" 18 + n) into image
// slot 32 with its rectangles from pattern 1147 on; any number outside 0-16
// loads nothing.
void btl_map_png_set(gameSystem& gs, GameLib& app, int32_t field_num);

// Draws one pass of the battle's layout: `mode` 0 the pieces behind the
// combatants (period 0 or more), 1 those in front of them (negative
// period), shifted `ofs_x` units (and sideways while the camera shakes),
// at brightness `ab_col` %.  Pass 1 then advances every piece's frame
// counter, drawn or not.  Any other mode, a layout number outside 0-43 or a
// sheet that did not load draws nothing; any other mode advances nothing.
void btl_map_draw(gameSystem& gs, GameLib& app, int32_t ofs_x, int32_t ab_col, int32_t mode);

// The x shift of the layout while the camera shakes: `ofs_x`, or 5 and
// ofs_x - 5 on the shake's first and third two-step phases.
int32_t btl_map_shake_ofs(const gameSystem& gs, int32_t ofs_x);

// The background brightness % of this frame, counting the dimming timer
// GameLib.ambient_light_chg_tim down: while a skill or item effect plays
// (skl_effect_on) it falls from 100 by 7 a frame to 30 and stays there;
// after it, from 30 back up to 100.
int32_t btl_map_brightness_step(GameLib& app);

// Where a layout piece (its kBtbgPieceValues values) stands at frame
// counter `koma`, and which pattern it shows.  A piece of period 0 or 1
// stands at its end place; one of no animation frames does not cycle.
// False, with `out` unchanged, for a piece of any other length.
struct BtbgPiecePlace {
  int32_t x = 0, y = 0;
  int32_t ptn = -1;
};
bool btl_map_piece_place(std::span<const int16_t> piece, int32_t koma, BtbgPiecePlace& out);

}  // namespace game
