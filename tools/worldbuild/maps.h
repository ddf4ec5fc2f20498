// The map maker: turns the readable map sources of content/sample/maps and
// the tile attribute sources of content/sample/tilesets (both described in
// content/sample/README.md) into the map files the game loads.
//
// A map is six small files named from its stem ("w_map", "m_map00", ...):
// cells, upper layer, scroll stops, warps, encounter zones and heights.  The
// towns have no encounter-zone file and the world maps no warp file, so
// those are never written for them.  A tile set's attribute file holds one
// attribute kind per tile number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "base/codes/capacities.h"

namespace worldbuild {

inline constexpr int32_t kMapMaxCells = 250;                                      // width and height, each
inline constexpr int32_t kMapTiles = static_cast<int32_t>(game::cap::kMapTiles);  // tile numbers 0-599
inline constexpr uint16_t kMapEmptyCell = 0xFFFF;
inline constexpr int32_t kMapMaxPart = 254;  // upper-layer parts 0-254; 255 is none
inline constexpr int32_t kMapMaxStops = 50;
inline constexpr int32_t kMapMaxWarps = 100;
inline constexpr int32_t kTileKinds = 24;          // attribute kinds 0-23
inline constexpr int32_t kTileKindAlternate = 34;  // added to a kind for its alternate variant
inline constexpr size_t kTileAttributeHeader = 123;

// One file as the game reads it: `name` is the resource name with ".bin".
struct MapResource {
  std::string name;
  std::vector<uint8_t> bytes;
};

struct MapError {
  int line = 0;  // 0: the file as a whole
  std::string what;
};

// Makes the files of the map with this stem from its source, in the order
// cells, upper layer, scroll stops, warps (not on world maps), encounter
// zones (not in towns), heights.  False with the first refusal in `err`;
// `out` is then unspecified.
bool make_map(std::string_view stem, std::string_view source, std::vector<MapResource>& out, MapError& err);

// Makes tile set `set`'s attribute file ("w" gives "w_map_cel_mp.bin").
bool make_tile_attributes(std::string_view set, std::string_view source, MapResource& out, MapError& err);

// Every DIR/NAME.txt becomes the files of map NAME in OUT.  Refusals go to
// `log` as "worldbuild: maps/NAME.txt:LINE: what" and nothing is written
// for that map (files of an earlier build are removed); false when any map
// failed.  No folder at all is nothing to do.
bool build_maps(const std::filesystem::path& dir, const std::filesystem::path& out, std::ostream& log);

// The same for the tile sets: every DIR/SET.txt becomes OUT/SET_map_cel_mp.bin.
bool build_tilesets(const std::filesystem::path& dir, const std::filesystem::path& out, std::ostream& log);

}  // namespace worldbuild
