// How the field map looks while it is drawn: the tile animations of each
// tile set, the tile shown outside a map's edges, which upper parts cover the
// characters, the screen shake, the blinking of the next-destination marker,
// and the weather and mist overlays of each map.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/numbering.h"

namespace game {

// One animation row {base tile, frame length in steps, frame 1, frame 2,
// ...}; a layer whose first row is {-1} does not animate.
using MapAniRow = std::span<const int16_t>;
using MapAniLayer = std::span<const MapAniRow>;

inline constexpr int kMapTileSets = 6;  // w, m, s, d, j, l
inline constexpr int kMapLayers = 3;    // 0 ground, 1 over the characters, 2 under them

// [tile set][layer] to its animation rows.
extern const std::array<std::array<MapAniLayer, kMapLayers>, kMapTileSets> map_ani_ofs_tbl;

// Map 0-33 to its pairs {scroll-stop area, tile}, flat; {-1} lists none.
extern const std::array<std::span<const int16_t>, kMapCount> map_over_ptn_tbl;

// Map 0-33 to the tile of an empty cell (its low byte).
extern const std::array<int16_t, kMapCount> map_null_parts_idx_tbl;

// Map 0-33 to the first upper-sheet row (17 parts a row) drawn over the
// characters.
extern const std::array<int8_t, kMapCount> map_kabuse_start_tbl;

// The map shake of the screen effect 7: {dx, dy} by step.
extern const std::array<std::array<int8_t, 2>, 6> shake_pos_tbl;

// The next-destination marker's transparency in percent, by (step / 4) mod 10.
extern const std::array<int32_t, 10> mark_alpha_tbl;

// Map 1-32 (entry map - 1) to {overlay kind, scroll-stop area, ...}; {-1}
// runs none.
extern const std::array<std::span<const int16_t>, 32> top_obj_make_area_tbl;

// How overlay objects are made: kind 0 rows 0-7, kind 2 rows 8-15, kind 3
// rows 16-23, each {x offset, pattern, x speed, y speed} (speeds in 1/65535
// unit a step).
extern const std::array<std::array<int32_t, 4>, 24> top_obj_make_tbl;

// The breathing of mist objects: [opacity set][channel: opacity, height,
// width] = {low, high, period in steps}.
extern const std::array<std::array<std::array<int32_t, 3>, 3>, 16> kumo2_ctrl_tbl;

// Map 1-32 (entry map - 1) to the tint of its mist, 0xRRGGBB.
extern const std::array<int32_t, 32> kumo2_col_tbl;

}  // namespace game
