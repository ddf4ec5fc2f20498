// The map files of the current map and the tables read from them: cells,
// upper layer, encounter zones, heights, scroll stops and warps, the tile
// attribute file with the renumbering of tiles into walk indexes, and the
// choice of the scroll-stop rectangle that holds a position.
//
// Every reader fills the fixed 250 x 250 tables of GameLib through the
// shared buffer any_buff.  Bytes from a damaged install never index past a
// table: a named file that is missing, or whose width or height exceeds 250
// cells, gives an empty table (no tile, no upper part, zone 0, height 14);
// cells, rectangles and warp records past the end of a short file are left
// empty; a tile number from 600 to 0xFFFE reads as an empty cell.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/codes/capacities.h"

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int32_t kMapEmptyTile = 0xFFFF;  // an empty cell of the cell file
inline constexpr int32_t kMapNoUpperPart = 255;   // an empty cell of the upper-layer file
inline constexpr int32_t kMapWalkMask = 0xFFF;    // the walk index in a cell word
inline constexpr int32_t kMapAltWalk = 0x4000;    // the alternate variant of a kind
inline constexpr int32_t kMapBuffSize = 524288;   // what one read may put into any_buff
inline constexpr int32_t kTileAtrHeader = 123;    // bytes before the kinds of the attribute file

// ------------------------------------------------------------ files, rows

// Reads file `kind` (0-5) of file row `row` into `buffer`: 1 without
// reading when the row has no such file, else the bytes read, -1 when the
// file is missing or empty or the row or kind is not in the table.
int32_t map_data_read(gameSystem& gs, GameLib& app, int32_t kind, int32_t row, std::span<int8_t> buffer);
// The file row of a map's cells, scroll stops, warps and heights (map +
// place with the game's tables).
int32_t gctrl_map_idx_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place);
// The file row of a map's upper layer and zones; -1 for a map outside 0-37.
int32_t map_idx_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place);
// The tile-set row of a map (the map number: there are no substitutions).
int32_t map_file_tbl_idx_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place);

// The one-entry file cache: reads `name` whole into any_buff and keeps its
// length as entry 0; 0 after a read of at least one byte, else -1.
int32_t file_cash_set(gameSystem& gs, GameLib& app, std::string_view name);
// The length kept in entry `entry` (0 or 1); 0 for any other entry.
int32_t file_cash_size_get(gameSystem& gs, GameLib& app, int32_t entry);

// ---------------------------------------------------------------- readers

// Tile set of the map: the attribute file and the renumbering into walk
// indexes (chgWlk, atrWlk and the kind counts), the two tile sheets into
// image slots 50 and 51, the wrap flag of the world maps.  Runs before the
// cells and the upper layer, which look their tiles up in chgWlk.
void gctrl_map_png_set(gameSystem& gs, GameLib& app, int32_t map, int32_t place);
// Encounter zones; map_emy_flg 0 for a map without a zone file (the towns),
// whose zone table is then left as it was.
void map_emy_tbl_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place);
// Cells: map_size_x, map_size_y, map_data_put (tile numbers) and map_data
// (cell words).  A missing or oversized cell file gives a 0 x 0 map.
void gctrl_map_ptn_tbl_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place);
// Upper layer: map_ex_data (part, -1 none) and map_ex_data_hit (its walk
// index).
void map_ex_ptn_tbl_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place);
// Heights 1-15 of every cell (a stored 0 reads as 14).
void gctrl_map_height_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place);
// Scroll-stop rectangles in units; none for a count outside 1-50.
void gctrl_map_stop_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place);
// Warp records; none on the world maps and for a count outside 0-100.
void gctrl_map_worp_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place);

// ----------------------------------------------------------- look-ups

// Chooses the camera limits for the position (x, y) in units: the first
// scroll-stop rectangle that holds it (right and bottom edges outside),
// else the whole map; scr_stop_idx records the rectangle (0 when none).
void gctrl_map_stop_set(gameSystem& gs, GameLib& app, int32_t x, int32_t y);
// The same limits, leaving scr_stop_idx alone.
void map_stop_set(gameSystem& gs, GameLib& app, int32_t x, int32_t y);

// The walk index of cell (mx, my) as collision sees it: atrWlk[1] (a wall)
// outside the map; the cell's own index on walls and kind-23 cells; on any
// other cell the walk index of its upper-layer part when it has one.
int32_t map_data_get(gameSystem& gs, GameLib& app, int32_t mx, int32_t my);

}  // namespace game
