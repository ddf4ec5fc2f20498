// The world builder's map maker: map sources become exactly the six files
// the game's map readers take, tile attribute sources the attribute file,
// and what the formats cannot hold is refused with its line.
#include "worldbuild/maps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using worldbuild::MapError;
using worldbuild::MapResource;

// The files are keyed by name, so a comparison with the result finds a missing or extra file
// whatever order make_map lists them in. EXPECT is used because ASSERT cannot leave a function
// that returns a value; after a failure the caller's comparison still runs.
std::map<std::string, Bytes> made(const std::string& stem, const std::string& source) {
  std::vector<MapResource> files;
  MapError err;
  EXPECT_TRUE(worldbuild::make_map(stem, source, files, err)) << err.line << ": " << err.what;
  std::map<std::string, Bytes> out;
  for (const MapResource& f : files) out[f.name] = f.bytes;
  return out;
}

// The source also exercises the reader's leniency: indented rows, a blank line between two rows
// and remarks after # must leave no trace in the bytes.
TEST(WorldMaps, DungeonMapGivesItsSixFilesByteForByte) {
  // Three wide, so the first cell of the second row takes the low nibble of
  // the height byte that ends the first row.
  const std::string source =
      "size 3 2\n"
      "tile . empty   # 0xFFFF\n"
      "tile g 0\n"
      "tile w 599\n"
      "part . none    # 255\n"
      "part r 119\n"
      "zone a 0\n"
      "zone n -1      # no encounters\n"
      "lower\n"
      "  gw.\n"
      "\n"
      "  ggg\n"
      "end\n"
      "upper\n"
      "  r..\n"
      "  .r.\n"
      "end\n"
      "heights\n"
      "  12f\n"
      "  a31\n"
      "end\n"
      "zones\n"
      "  aan\n"
      "  naa\n"
      "end\n"
      "stop 0 0 3 2\n"
      "stop 1 0 3 1\n"
      "warp x=0 y=1 facing=3 to_x=2 to_y=0                               # level: the height there\n"
      "warp x=1 y=0 w=2 h=1 facing=1 level=5 to_x=0 to_y=1 to_w=3 to_h=1\n";
  // Sizes, tiles and stops are 16 bits with the low byte first, so tile 599, 0x0257, is 0x57 0x02.
  // Upper parts and zones take one byte a cell, with 255 for none. Stops and warps start with a
  // count byte. A warp takes 11 bytes; the first one's sixth is 10, the height "a" found at its
  // own cell (0, 1), while the second writes its given level 5. The heights file has one-byte
  // sizes, then two cells a byte, high nibble first.
  const std::map<std::string, Bytes> want = {
      {"s_map00_mp.bin", {3, 0, 2, 0, 0, 0, 0x57, 0x02, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0}},
      {"s_map00_1_mp.bin", {3, 0, 2, 0, 119, 255, 255, 255, 119, 255}},
      {"s_map00(HIGH)_st_mp.bin", {2, 0, 0, 0, 0, 3, 0, 2, 0, 1, 0, 0, 0, 3, 0, 1, 0}},
      {"s_map00(HIGH)_wp_mp.bin", {2, 0, 1, 3, 1, 1, 10, 2, 0, 0, 1, 1, 1, 0, 1, 2, 1, 5, 0, 1, 0, 3, 1}},
      {"s_map00(MON)_ms_mp.bin", {3, 0, 2, 0, 0, 0, 255, 255, 0, 0}},
      {"s_map00(HIGH)_1_mp.bin", {3, 2, 0x12, 0xFA, 0x31}},
  };
  EXPECT_EQ(made("s_map00", source), want);
}

// One source is built under two stems, which shows that the stem alone decides which files are
// made: five each time, with the warp file missing for the one and the zone file for the other.
TEST(WorldMaps, WorldMapsHaveNoWarpFileAndTownsNoZoneFile) {
  // Left out: the upper layer is empty, every height 1, every zone 0.
  const std::string source = "size 1 1\ntile g 4\nlower\ng\nend\nstop 0 0 1 1\n";
  // The single height 1 fills the high nibble of its byte, and the unused low nibble stays 0,
  // hence 0x10.
  const Bytes cells = {1, 0, 1, 0, 4, 0}, upper = {1, 0, 1, 0, 255}, stops = {1, 0, 0, 0, 0, 1, 0, 1, 0},
              heights = {1, 1, 0x10};
  const std::map<std::string, Bytes> world = {{"w_map_mp.bin", cells},
                                              {"w_map_1_mp.bin", upper},
                                              {"w_map(HIGH)_st_mp.bin", stops},
                                              {"w_map(MON)_ms_mp.bin", {1, 0, 1, 0, 0}},
                                              {"w_map(HIGH)_1_mp.bin", heights}};
  // A town without warps still gets its warp file, holding just the count 0.
  const std::map<std::string, Bytes> town = {{"m_map00_mp.bin", cells},
                                             {"m_map00_1_mp.bin", upper},
                                             {"m_map00(HIGH)_st_mp.bin", stops},
                                             {"m_map00(HIGH)_wp_mp.bin", {0}},
                                             {"m_map00(HIGH)_1_mp.bin", heights}};
  EXPECT_EQ(made("w_map", source), world);
  EXPECT_EQ(made("m_map00", source), town);
}

// The three ways a tile gets its kind are covered: a range (0 and 1), the default (2 and 3) and a
// kind with a plus (4).
TEST(WorldMaps, TileAttributeFileIsAHeaderThenOneKindATile) {
  MapResource file;
  MapError err;
  ASSERT_TRUE(worldbuild::make_tile_attributes("m",
                                               "# five tiles\n"
                                               "tiles 5\n"
                                               "default 20\n"
                                               "kind 0: 0-1\n"
                                               "kind 3+: 4   # the alternate variant\n",
                                               file, err))
      << err.line << ": " << err.what;
  // 123 zero bytes come first, then one byte for each of the five tiles. The plus adds 34 to the
  // kind, so 3+ is stored as 37.
  Bytes want(123, 0);
  want.insert(want.end(), {0, 0, 20, 20, 3 + 34});
  EXPECT_EQ(file.name, "m_map_cel_mp.bin");
  EXPECT_EQ(file.bytes, want);
}

// A map of 3 x 2 with one stop: seven lines, so an added line is line 8.
const std::string kBase = "size 3 2\ntile g 0\nlower\nggg\nggg\nend\nstop 0 0 3 2\n";

std::string times(const std::string& line, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += line;
  return out;
}

TEST(WorldMaps, WhatTheFormatsCannotHoldIsRefusedWithItsLine) {
  struct Case {
    // Chooses the maker: true passes the name as a tile set to make_tile_attributes, false passes
    // it as a map stem to make_map.
    bool tileset;
    std::string name, source;
    // 0 means that no single line is to blame, as when the stop or the default is absent or the
    // name is unknown.
    int line;
    std::string what;  // part of the message
  };
  const Case cases[] = {
      {false, "d_map00", "size 251 2\n", 1, "width 251 is outside 1-250"},
      {false, "d_map00", "size 3 0\n", 1, "height 0 is outside 1-250"},
      {false, "d_map00", "tile g 0\nsize 3 2\n", 1, "size W H must come first"},
      {false, "d_map00", kBase + "tile h 600\n", 8, "tile number 600 is outside 0-599"},
      {false, "d_map00", kBase + "tile h 65535\n", 8, "tile number 65535"},
      {false, "d_map00", kBase + "part p 255\n", 8, "upper part 255 is outside 0-254"},
      {false, "d_map00", kBase + "tile g 1\n", 8, "given twice"},
      {false, "d_map00", kBase + "heights 16\n", 8, "height 16 is outside 1-15"},
      {false, "d_map00", kBase + "heights\n111\n101\nend\n", 10, "'0' is no height"},
      {false, "d_map00", "size 3 2\ntile g 0\nlower\nggg\ngg\nend\n", 5,
       "a row of 2 cells; the map is 3 wide"},
      {false, "d_map00", "size 3 2\ntile g 0\nlower\nggg\nend\n", 5, "1 rows; the map is 2 high"},
      {false, "d_map00", "size 3 2\ntile g 0\nlower\nggg\nggg\nggg\nend\n", 6, "more rows"},
      {false, "d_map00", "size 3 2\ntile g 0\nlower\nggg\ngxg\nend\n", 5, "'x' is no tile letter"},
      {false, "d_map00", "size 3 2\ntile g 0\nlower\nggg\ng\xE9g\nend\n", 5,
       "the byte 0xE9 is no tile letter"},
      {false, "d_map00", "size 3 2\ntile g 0\nlower\nggg\nggg\n", 3, "lower without end"},
      {false, "d_map00", "size 3 2\ntile g 0\nlower\nggg\nggg\nend\n", 0, "no stop"},
      {false, "d_map00", kBase + times("stop 0 0 1 1\n", 50), 57, "more than 50 scroll stops"},
      {false, "d_map00", kBase + "stop 1 0 4 2\n", 8, "right 4 is outside 2-3"},
      {false, "d_map00", kBase + "stop 2 1 2 2\n", 8, "right 2 is outside 3-3"},
      {false, "d_map00", kBase + times("warp x=0 y=0 facing=0 to_x=1 to_y=1\n", 101), 108,
       "more than 100 warps"},
      {false, "d_map00", kBase + "warp x=2 y=0 w=2 facing=0 to_x=0 to_y=0\n", 8, "trigger area runs off"},
      {false, "d_map00", kBase + "warp x=0 y=0 facing=0 to_x=0 to_y=1 to_h=2\n", 8, "destination runs off"},
      {false, "d_map00", kBase + "warp x=0 y=0 facing=8 to_x=0 to_y=0\n", 8, "warp facing 8 is outside 0-7"},
      {false, "d_map00", kBase + "warp x=0 y=0 facing=0 to_x=0 to_y=0 level=0\n", 8, "outside 1-15"},
      {false, "d_map00", kBase + "warp x=0 y=0 to_x=0 to_y=0\n", 8, "warp needs facing="},
      {false, "w_map", kBase + "warp x=0 y=0 facing=0 to_x=0 to_y=0\n", 8,
       "the world maps have no warp file"},
      {false, "m_map00", kBase + "zones 0\n", 8, "the towns have no encounter-zone file"},
      {false, "x_map00", kBase, 0, "no map of the game is named x_map00"},
      {true, "w", "tiles 601\n", 1, "tiles 601 is outside 1-600"},
      {true, "w", "default 0\n", 1, "tiles N must come first"},
      {true, "w", "tiles 10\ndefault 0\nkind 24: 1\n", 3, "kind 24 is outside 0-23"},
      {true, "w", "tiles 10\ndefault 24+\n", 2, "kind 24 is outside 0-23"},
      {true, "w", "tiles 10\ndefault 0\nkind 1: 3-10\n", 3, "tile 10 is outside 3-9"},
      {true, "w", "tiles 10\ndefault 0\nkind 1: 3-5\nkind 2: 5\n", 4, "tile 5 has a kind already"},
      {true, "w", "tiles 10\n", 0, "no default K"},
      {true, "q", "tiles 10\ndefault 0\n", 0, "no tile set of the game is named q"},
  };
  for (const Case& c : cases) {
    // A new error for each case, so that a line or message from the previous one cannot satisfy
    // the checks.
    MapError err;
    bool ok = false;
    if (c.tileset) {
      MapResource file;
      ok = worldbuild::make_tile_attributes(c.name, c.source, file, err);
    } else {
      std::vector<MapResource> files;
      ok = worldbuild::make_map(c.name, c.source, files, err);
    }
    EXPECT_FALSE(ok) << c.source;
    EXPECT_EQ(err.line, c.line) << c.source << err.what;
    EXPECT_NE(err.what.find(c.what), std::string::npos) << c.source << "gave: " << err.what;
  }
}

// One failing map does not stop the others: d_map01 is still written, although the build as a
// whole returns false.
TEST(WorldMaps, AMapThatFailsLeavesNoFilesAndNamesItsLine) {
  test::TempDir dir;
  const fs::path maps = dir / "maps", out = dir / "out";
  fs::create_directories(maps);
  fs::create_directories(out);
  test::write_file(maps / "d_map00.txt", "size 1 1\ntile g 600\n");
  test::write_file(maps / "d_map01.txt", "size 1 1\ntile g 0\nlower\ng\nend\nstop 0 0 1 1\n");
  // The old file must be gone afterwards, or the game could go on reading a map that no longer
  // matches its source.
  test::write_file(out / "d_map00_mp.bin", "left from an earlier build");
  std::ostringstream log;
  EXPECT_FALSE(worldbuild::build_maps(maps, out, log));
  // The whole log is compared, so the good map must add nothing to it, and the path is given from
  // the maps folder on, without the temporary folder.
  EXPECT_EQ(log.str(), "worldbuild: maps/d_map00.txt:2: tile number 600 is outside 0-599\n");
  EXPECT_FALSE(fs::exists(out / "d_map00_mp.bin"));
  // The length 6 is given because the bytes contain zeros, at the first of which a plain C string
  // would end. They are width 1, height 1 and tile 0.
  EXPECT_EQ(test::read_file(out / "d_map01_mp.bin"), std::string("\x01\0\x01\0\0\0", 6));
  EXPECT_TRUE(fs::exists(out / "d_map01(HIGH)_1_mp.bin"));
}

// The sample world's maps as the game reads them, with the tile kinds of
// their tile sets.
class SampleMaps : public testing::Test {
 protected:
  // Tile sets and maps go into the same folder, where load() looks for both. A failed ASSERT here
  // keeps the test body from running on missing files.
  void SetUp() override {
    const fs::path content = fs::path(GAME_SOURCE_DIR) / "content/sample";
    std::ostringstream log;
    ASSERT_TRUE(worldbuild::build_tilesets(content / "tilesets", dir.path(), log)) << log.str();
    ASSERT_TRUE(worldbuild::build_maps(content / "maps", dir.path(), log)) << log.str();
  }

  // Holds the files' bytes as they are, headers included; the accessors skip the headers, and
  // callers must keep x and y inside w and h.
  struct Map {
    int w = 0, h = 0;
    std::string cells, upper, kinds;
    // The cells follow a 4-byte header, two bytes each, low byte first: on a map 3 wide, cell (1,
    // 0) starts at byte 6. The casts keep bytes above 127 from turning negative where char is
    // signed. An empty cell, 0xFFFF, counts as tile 599, so it has a kind to look up.
    int tile(int x, int y) const {
      const size_t at = 4 + 2 * static_cast<size_t>(y * w + x);
      const int t = static_cast<uint8_t>(cells[at]) | static_cast<uint8_t>(cells[at + 1]) << 8;
      return t == 0xFFFF ? 599 : t;
    }
    int part(int x, int y) const { return static_cast<uint8_t>(upper[4 + static_cast<size_t>(y * w + x)]); }
    // Skips the 123-byte header of the attribute file; at() throws if the tile has no entry.
    int kind(int t) const { return static_cast<uint8_t>(kinds.at(123 + static_cast<size_t>(t))); }
    // Kind 0 on the ground and in the upper layer: a walker may stand there.
    bool walkable(int x, int y) const {
      // Upper parts share the tile set's kind table from entry 289 on, so part 10 has the kind of
      // tile 299. The test for 255 has to come first: it means no part, and looking it up would
      // read the kind of tile 544.
      return kind(tile(x, y)) == 0 && (part(x, y) == 255 || kind(289 + part(x, y)) == 0);
    }
  };

  // The low bytes at 0 and 2 are enough for width and height, since the map maker refuses sizes
  // above 250. An empty file makes at() throw instead of giving a map of size 0 that would pass
  // every loop.
  Map load(const std::string& stem, const std::string& set) const {
    Map m;
    m.cells = test::read_file(dir / (stem + "_mp.bin"));
    m.upper = test::read_file(dir / (stem + "_1_mp.bin"));
    m.kinds = test::read_file(dir / (set + "_map_cel_mp.bin"));
    m.w = static_cast<uint8_t>(m.cells.at(0));
    m.h = static_cast<uint8_t>(m.cells.at(2));
    return m;
  }

  test::TempDir dir;
};

TEST_F(SampleMaps, WorldMapWrapsWithoutASeamAndIsSeaAtItsEdges) {
  const Map m = load("w_map", "w");
  // A walker within 10 cells of an edge is put 20 cells in from the far one.
  auto partner = [](int p, int size) {
    // On a map 100 wide, column 3 pairs with 83 and column 95 with 15. Columns 10 to 89 pair with
    // themselves, so their comparison holds trivially.
    return p < 10 ? p + size - 20 : p >= size - 10 ? p - (size - 20) : p;
  };
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      // Both coordinates are moved at once, so a corner cell is compared with the one a walker
      // crossing both edges would reach.
      const int px = partner(x, m.w), py = partner(y, m.h);
      EXPECT_EQ(m.tile(x, y), m.tile(px, py)) << x << "," << y;
      EXPECT_EQ(m.part(x, y), m.part(px, py)) << x << "," << y;
      // Kind 3 is demanded of the outermost ring alone; the cells within it just have to match
      // their partners.
      if (x == 0 || y == 0 || x == m.w - 1 || y == m.h - 1) {
        EXPECT_EQ(m.kind(m.tile(x, y)), 3) << x << "," << y;
      }
    }
  }
}

// Both layers count here, so a tree or wall put over one of these cells in the upper layer fails
// the test even if the ground is right.
TEST_F(SampleMaps, StartTownAndGateCellsAreWalkable) {
  struct Place {
    std::string stem, set;
    int x, y;
  };
  // The coordinates are cells counted from 0 and are tied to the sample sources: moving one of
  // these places in a map means changing it here as well.
  const Place places[] = {
      {"w_map", "w", 26, 191},  // where a new game begins
      {"w_map", "w", 28, 191},  // the guide
      {"w_map", "w", 36, 188},  // the town
      {"m_map00", "m", 4, 9},   // arrival from the world map
      {"m_map00", "m", 4, 17},  // the way out
  };
  for (const Place& p : places)
    EXPECT_TRUE(load(p.stem, p.set).walkable(p.x, p.y)) << p.stem << " " << p.x << "," << p.y;
}

}  // namespace
