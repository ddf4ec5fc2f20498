// Which files make up each field map: the six data files of every map, the
// tile set it is drawn with, its music, and the world-map spot of each place
// name.  Maps are 0-33 (0 and 33 the world maps, 1-13 the towns); a place of
// a map adds to its file row.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/numbering.h"

namespace game {

// The six data files of a map, the columns of map_ptn_file_tbl.
inline constexpr int kMapFileKinds = 6;
inline constexpr int kMapFileCells = 0;         // cell file, "_mp"
inline constexpr int kMapFileUpper = 1;         // upper-layer file, "_1_mp"
inline constexpr int kMapFileStops = 2;         // scroll-stop file, "(HIGH)_st_mp"
inline constexpr int kMapFileWarps = 3;         // warp file, "(HIGH)_wp_mp"
inline constexpr int kMapFileZones = 4;         // encounter-zone file, "(MON)_ms_mp"
inline constexpr int kMapFileHeights = 5;       // height file, "(HIGH)_1_mp"
inline constexpr int kMapFileRows = kMapCount;  // one file row per map

// File row to its six resource names; "" where the map has no such file
// (the world maps have no warps, the towns no encounter zones).
extern const std::array<std::array<std::string_view, kMapFileKinds>, kMapFileRows> map_ptn_file_tbl;

// Tile-set row (the map number) to {tile attribute file, lower-layer tile
// sheet (image slot 50), upper-layer tile sheet (image slot 51)}.
extern const std::array<std::array<std::string_view, 3>, kMapCount> map_atr_file_table;

// Tile set 0-5 (w, m, s, d, j, l) to the lower-layer sheets drawn with it;
// the set of a map is the row that lists its sheet.
inline constexpr int kMapTileSetCount = 6;
extern const std::array<std::span<const std::string_view>, kMapTileSetCount> map_png_name_tbl;

// Tile-set substitutions {map << 2 | place, tile-set row}, ended by a key of
// -1.  There are none.
extern const std::array<std::array<int16_t, 2>, 1> map_file_chg_tbl;

// Map to its number of file rows: one each.
extern const std::array<int8_t, kMapCount> map_pla_cnt_tbl;

// Map 0-37 to the first file row of its upper-layer and zone files.
extern const std::array<int8_t, 38> map_dat_tbl;

// Byte j of a warp record goes to column entry j of the map's warp table
// (a negative entry drops it): every byte keeps its place.
extern const std::array<int16_t, 11> worp_data_get_tbl;

// Map 1-33 (entry map - 1) to its music; map 0 plays music 0.
extern const std::array<int16_t, kMapCount - 1> map_bgm_tbl;

// Place-name index n (row n - 1) to the world-map cell {x, y} marked as the
// place last left; rows 33-37 hold {-1, -1}.
extern const std::array<std::array<int16_t, 2>, 37> map_pos_tbl;

// Map to the monster pictures its field shows, each row ended by -1: no map
// shows any.
extern const std::array<std::array<int16_t, 1>, kMapCount> map_mon_png_tbl;

// The tile set (row of map_png_name_tbl) of `map`: the first row listing the
// map's lower-layer sheet; -1 for a number outside the maps.
int32_t map_png_name_idx_get(int32_t map);

}  // namespace game
