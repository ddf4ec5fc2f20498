// The pictures of the two worlds that the world map display shows ("set" 11
// and 36), painted from the world maps' own cells so that the chart always
// matches the land the party walks: every cell a colour by the look of its
// tile, the sea blue, the coast inked a little darker, and deep blue where
// the picture runs past the map.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "maps.h"
#include "pictures.h"

namespace worldbuild {

// The picture's size, and map units per picture pixel (16.16) of each world:
// the display places map position v at (v - 600) * 65536 / scale.
inline constexpr int kWorldPictureSize = 640;
inline constexpr int32_t kWorldPictureOrigin = 600;       // the map unit at the picture's left and top edge
inline constexpr int32_t kWorldPictureScale0 = 0x12C000;  // 18.75
inline constexpr int32_t kWorldPictureScale1 = 0x114000;  // 17.25

// A world map's cells as its map files hold them: the lower layer's tile
// numbers (0xFFFF empty) and the upper layer's parts (255 none), row by row.
struct WorldCells {
  int32_t width = 0, height = 0;
  std::vector<uint16_t> lower;
  std::vector<uint8_t> upper;
};

struct ChartColour {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const ChartColour&) const = default;
};

// The colour of a cell on the chart: its upper part's when that has one of
// its own (the town), otherwise its lower tile's; an empty cell is drawn as
// tile 0, as the field shows it.  `water` tells whether the cell is sea.
ChartColour world_cell_colour(uint16_t tile, uint8_t part, bool& water);
// The picture beyond the map's edges.
ChartColour world_outside_colour();

// Reads a world map's source through the map maker, so that a map it
// refuses is refused here too with the same line.
bool world_cells_from_source(std::string_view stem, std::string_view source, WorldCells& out, MapError& err);

// The 640 x 640 chart of `cells` at `scale` map units a pixel (16.16); a
// scale of 0 or below leaves it all outside.  Each pixel shows the cell
// under its centre.
Image draw_world_picture(const WorldCells& cells, int32_t scale);

// An open sea chart, for a world that has no map yet.
Image draw_open_sea_picture(int32_t scale);

// Writes OUT/set_011.png from DIR/w_map.txt (map 0) and OUT/set_036.png from
// DIR/w_map01.txt (map 33), each an open sea chart when its map has no
// source.  A map the map maker refuses is reported on `log` as
// "worldbuild: maps/NAME.txt:LINE: what" and gives false.
bool build_world_pictures(const std::filesystem::path& dir, const std::filesystem::path& out,
                          std::ostream& log);

}  // namespace worldbuild
