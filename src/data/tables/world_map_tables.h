// The world points and habitats on the world-map pictures, the legend of the
// world map display, and where the warp item lands the party and moves its
// vehicles.  Picture coordinates are units from the picture's top-left
// corner; the picture is 640 units wide and drawn with its left edge at
// x = 160.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"

namespace game {

// Columns of a world_point_tbl row.
namespace world_point {
inline constexpr int kX = 0, kY = 1;
inline constexpr int kKind = 2;   // index of point_col_tb, -1 no mark
inline constexpr int kName = 3;   // 1: the name is written beside the mark
inline constexpr int kWorld = 4;  // 0 the first world (map 0), 1 the second (map 33)
}  // namespace world_point

// Per world point 0-37 {x, y, mark kind, name shown, world}; x and y -1: the
// point is never drawn.
extern const std::array<std::array<int32_t, 5>, kWorldPointCount> world_point_tbl;
// The mark of each kind: 413 settlement, 415 dungeon.
extern const std::array<int32_t, 2> point_col_tb;
// Offset {dx, dy} of a point's name from its mark, Japanese and English.
extern const std::array<std::array<int16_t, 2>, kWorldPointCount> world_point_str_pos_tbl;
extern const std::array<std::array<int16_t, 2>, kWorldPointCount> e_world_point_str_pos_tbl;

// Monster habitats 0-59 {x, y, world}, one per habitat name (kHabitatCount).
extern const std::array<std::array<int16_t, 3>, kHabitatCount> seisoku_point_tbl;

// The legend of the world map display, drawn top to bottom.
struct WorldMapLegend {
  int32_t ptn;
  std::string_view ja, en;
};
inline constexpr int kLegendCount = 6;
namespace map_legend {
inline constexpr int kLocation = 0, kSettlement = 1, kDungeon = 2, kDestination = 3, kShip = 4, kAirship = 5;
}
extern const std::array<WorldMapLegend, kLegendCount> world_map_legend_tbl;
// The worlds' names for the title bar of the habitat view, world 0 and 1.
extern const std::array<std::string_view, 2> world_name_str;
extern const std::array<std::string_view, 2> e_world_name_str;

// Warp item: destination rows of the first and the second world, each row
// offered when one of its two world points (-1 none) is visited.
inline constexpr int kWarpRows = 12;
extern const std::array<std::array<int16_t, 2>, kWarpRows> map_bit_tbl;
extern const std::array<std::array<int16_t, 2>, kWarpRows> map_bit_tbl2;
// The world point whose mark stands for destination row r.
extern const std::array<int32_t, 13> mini_map_town_point;
// World-map cells {x, y} per destination row: where the party lands, and
// where the ship and the airship are put.
extern const std::array<std::array<int16_t, 2>, kWarpRows> map_jump_pos_tbl;
extern const std::array<std::array<int16_t, 2>, kWarpRows> ship_jump_pos_tbl;
extern const std::array<std::array<int16_t, 2>, kWarpRows> air_ship_jump_pos_tbl;

}  // namespace game
