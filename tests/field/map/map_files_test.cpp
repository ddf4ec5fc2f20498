// The map readers over small hand-made files: cells, upper layer, zones,
// heights, scroll stops and warps, the renumbering of a tile set into walk
// indexes with the bounds of the kinds it lacks, the scroll-stop choice, the
// cell look-up, and what damaged files leave behind.
#include "field/map/map_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "data/tables/map_file_tables.h"
#include "platform/stores.h"
#include "support/headless_game.h"

namespace {

using Bytes = std::vector<uint8_t>;
using game::platform::MemoryResources;
using game::platform::ResKind;

constexpr int kDungeon = 14;  // a map with all six files
constexpr int kTown = 1;      // no encounter-zone file
constexpr int kWorld = 0;     // no warp file

void add16(Bytes& b, int v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// A cell file: width and height (only their low bytes count), then tiles.
Bytes cell_file(int w, int h, const std::vector<int>& tiles) {
  Bytes b;
  add16(b, w);
  add16(b, h);
  for (int t : tiles) add16(b, t);
  return b;
}

// The layout of the upper-layer and zone files: 16-bit sizes, a byte a cell.
Bytes byte_layer(int w, int h, const Bytes& cells) {
  Bytes b;
  add16(b, w);
  add16(b, h);
  b.insert(b.end(), cells.begin(), cells.end());
  return b;
}

Bytes with_count(int count, const std::vector<Bytes>& records) {
  Bytes b{static_cast<uint8_t>(count)};
  for (const auto& r : records) b.insert(b.end(), r.begin(), r.end());
  return b;
}

Bytes rect(int l, int t, int r, int btm) {
  Bytes b;
  for (int v : {l, t, r, btm}) add16(b, v);
  return b;
}

// 600 tiles of kind 0 and tile 599 a wall: every tile's walk index is its
// own number, which keeps the reader tests readable.
Bytes identity_kinds() {
  Bytes k(600, 0);
  k[599] = 1;
  return k;
}

struct MapFiles : test::HeadlessGame {
  MemoryResources& res = dynamic_cast<MemoryResources&>(hp->resources());

  void put(int map, int kind, Bytes b) {
    res.put(ResKind::Data, std::string(game::map_ptn_file_tbl[map][kind]), std::move(b));
  }
  void erase(int map, int kind) { res.erase(ResKind::Data, std::string(game::map_ptn_file_tbl[map][kind])); }
  // The attribute file of the map's tile set: the unread header, then kinds.
  void put_kinds(int map, const Bytes& kinds) {
    Bytes b(game::kTileAtrHeader, 0);
    b.insert(b.end(), kinds.begin(), kinds.end());
    res.put(ResKind::Data, std::string(game::map_atr_file_table[map][0]), std::move(b));
  }
  void tile_set(int map) { game::gctrl_map_png_set(gs(), app(), map, 0); }
  // Every reader, in the order a map load runs them.
  void load(int map) {
    game::gctrl_map_png_set(gs(), app(), map, 0);
    game::map_emy_tbl_get(gs(), app(), map, 0);
    game::gctrl_map_ptn_tbl_get(gs(), app(), map, 0);
    game::map_ex_ptn_tbl_get(gs(), app(), map, 0);
    game::gctrl_map_height_get(gs(), app(), map, 0);
    game::gctrl_map_stop_get(gs(), app(), map, 0);
    game::gctrl_map_worp_get(gs(), app(), map, 0);
  }
  int cell(int x, int y) { return game::map_data_get(gs(), app(), x, y); }
  std::array<int, 24> bounds() {
    std::array<int, 24> a{};
    for (size_t k = 0; k < a.size(); ++k) a[k] = app().atrWlk[k];
    return a;
  }
};

// ------------------------------------------------------------ renumbering

TEST(MapTileSet, KindsTakeRunsInTheirOrderAndMissingKindsTakeTheirBounds) {
  const auto X = 8;  // the bound every absent shaped kind takes in the first case
  struct Case {
    const char* what;
    Bytes kinds;
    std::vector<int> walk;       // chgWlk of tiles 0.. (then one tile past the file)
    std::array<int, 24> bounds;  // atrWlk[0..23]
  };
  const Case cases[] = {
      // Order 23, 0, 2, 21, 3, ..., 1, 20, 22: kind 23 first, kind 0 with its
      // alternate tile (0 + 34), the two walls, a byte of no kind kept as it is.
      {"mixed", {0, 1, 23, 1, 20, 34, 3, 30}, {1, 4, 0, 5, 6, 0x4002, 3, 30, -1}, {2, 5, 5, 3, 0, 0, 0, 0,
                                                                                   X, X, X, X, X, X, X, X,
                                                                                   X, X, X, X, 6, 2, 7, 1}},
      // No walls of its own: they start with the first tile of kind 20.
      {"no kind 1", {0, 20, 20}, {0, 1, 2, -1}, {0, 1, 1, 0, 0, 0, 0, 0, 4, 4,   4, 4,
                                                 4, 4, 4, 4, 4, 4, 4, 4, 2, 599, 3, 0}},
      // Kind 20 with nothing before it: the fix-up takes its last index.
      {"kind 20 only", {20, 20}, {0, 1, -1}, {0, 1, 1, 0, 0, 0, 0, 0, 3, 3,   3, 3,
                                              3, 3, 3, 3, 3, 3, 3, 3, 1, 599, 2, 0}},
      // Holes without kind 21 start one below the last of kind 3; kind 20
      // follows them and the walls follow kind 20, under the holes' end.
      {"kind 3 without 21", {0, 3, 3}, {0, 1, 2, -1}, {0, 1, 1, 2, 0, 0, 0, 0, 4, 4, 4, 4,
                                                       4, 4, 4, 4, 4, 4, 4, 4, 1, 1, 3, 0}},
      // L walls 12 and 14 only: 13 and 15 take the highest of 12-15, and the
      // absent kinds from 8 on take the bound before them.
      {"L walls 12 and 14", {0, 12, 14}, {0, 1, 2, -1}, {0, 0, 0, 0, 0, 0, 0, 0, 2,   2,   2, 2,
                                                         1, 2, 2, 2, 2, 2, 2, 2, 599, 599, 1, 0}},
  };
  for (const auto& c : cases) {
    MapFiles g;
    g.put_kinds(kTown, c.kinds);
    g.tile_set(kTown);
    EXPECT_EQ(g.app().chgWlkCnt, static_cast<int>(c.kinds.size())) << c.what;
    for (size_t t = 0; t < c.walk.size(); ++t)
      EXPECT_EQ(g.app().chgWlk[t], c.walk[t]) << c.what << " tile " << t;
    EXPECT_EQ(g.bounds(), c.bounds) << c.what;
  }
}

TEST(MapTileSet, CountsSumTheShapedKindsAndTheAlternateTileCountsForItsKind) {
  MapFiles g;
  // Two hedges (one alternate), one L wall, three blocks, one alternate floor.
  g.put_kinds(kTown, {8, 9 + 34, 12, 16, 17, 19, 0 + 34, 23, 23 + 34});
  g.tile_set(kTown);
  const auto& a = g.app();
  EXPECT_EQ(a.atrCnt_hedge_hit, 2);
  EXPECT_EQ(a.atrCnt_L_hit, 1);
  EXPECT_EQ(a.atrCnt_blk_hit, 3);
  EXPECT_EQ(a.atrWlkCnt[9], 1);
  EXPECT_EQ(a.atrWlkCnt[0], 1);
  EXPECT_EQ(a.atrWlkCnt[23], 2);
  EXPECT_EQ(a.atrWlkStiStart, 0);
  EXPECT_EQ(a.atrWlk[23], 2);          // one past the last of kind 23
  EXPECT_EQ(a.chgWlk[8], 1 | 0x4000);  // the alternate kind-23 tile
  EXPECT_EQ(a.chgWlk[6], 2 | 0x4000);  // the alternate floor
  EXPECT_EQ(a.chgWlk[1], 4 | 0x4000);  // the alternate hedge
}

TEST(MapTileSet, MissingOrEmptyAttributeFileLeavesEveryTileBlocking) {
  for (bool header_only : {false, true}) {
    MapFiles g;
    if (header_only) g.put_kinds(kTown, {});
    g.app().chgWlk.fill(7);
    g.tile_set(kTown);
    EXPECT_EQ(g.app().chgWlkCnt, 0);
    for (int t : {0, 255, 599}) EXPECT_EQ(g.app().chgWlk[t], -1) << t;
    const std::array<int, 24> b{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 599, 599, 0, 0};
    EXPECT_EQ(g.bounds(), b);
    g.put(kTown, game::kMapFileCells, cell_file(1, 1, {5}));
    game::gctrl_map_ptn_tbl_get(g.gs(), g.app(), kTown, 0);
    EXPECT_EQ(g.cell(0, 0), 0xFFF);  // at or above the wall bound 0
  }
}

TEST(MapTileSet, AttributeFileReadsAtMost600TilesAndSetsTheMapsOwnState) {
  MapFiles g;
  Bytes kinds(700, 0);
  kinds[599] = 1;
  g.put_kinds(kWorld, kinds);
  g.tile_set(kWorld);
  EXPECT_EQ(g.app().chgWlkCnt, 600);
  EXPECT_EQ(g.app().chgWlk[599], 599);
  EXPECT_EQ(g.app().atrWlk[1], 599);
  EXPECT_EQ(g.gs().game_q_save_wait, 3);
  EXPECT_EQ(g.app().map_haba, 17);
  EXPECT_EQ(game::file_cash_size_get(g.gs(), g.app(), 0), 123 + 700);
  for (int map : {0, 1, 18, 32, 33}) {
    g.tile_set(map);
    EXPECT_EQ(g.app().scr_loop_flg, map == 0 || map == 33 ? 1 : 0) << map;
    EXPECT_EQ(g.app().map_png_num, map) << map;
  }
}

// --------------------------------------------------------------- readers

TEST(MapReaders, CellsTakeTheirTilesWalkIndexesAndRefuseUnknownTiles) {
  MapFiles g;
  g.put_kinds(kDungeon, identity_kinds());
  // Width 3 with a stray high byte (only the low byte counts), height 2.
  g.put(kDungeon, game::kMapFileCells, cell_file(0x103, 2, {5, 0xFFFF, 600, 0xFFFE, 7, 599}));
  g.load(kDungeon);
  const auto& a = g.app();
  EXPECT_EQ(a.map_size_x, 3);
  EXPECT_EQ(a.map_size_y, 2);
  struct Cell {
    int x, y, put, word;
  };
  const Cell cells[] = {{0, 0, 5, 5},        {1, 0, 0xFFFF, 599}, {2, 0, 0xFFFF, 599},
                        {0, 1, 0xFFFF, 599}, {1, 1, 7, 7},        {2, 1, 599, 599}};
  for (const auto& c : cells) {
    EXPECT_EQ(a.map_data_put[c.x][c.y], c.put) << c.x << "," << c.y;
    EXPECT_EQ(a.map_data[c.x][c.y], c.word) << c.x << "," << c.y;
  }
}

TEST(MapReaders, UpperLayerPartsAreTilesFrom289AndNoneIs255) {
  MapFiles g;
  g.put_kinds(kDungeon, identity_kinds());
  g.put(kDungeon, game::kMapFileCells, cell_file(3, 1, {1, 1, 1}));
  g.put(kDungeon, game::kMapFileUpper, byte_layer(3, 1, {0, 255, 254}));
  g.load(kDungeon);
  const auto& a = g.app();
  EXPECT_EQ(a.map_ex_data[0][0], 0);
  EXPECT_EQ(a.map_ex_data_hit[0][0], 289);
  EXPECT_EQ(a.map_ex_data[1][0], -1);
  EXPECT_EQ(a.map_ex_data_hit[1][0], 255);
  EXPECT_EQ(a.map_ex_data[2][0], -2);  // part 254 as the signed table keeps it
  EXPECT_EQ(a.map_ex_data_hit[2][0], 543);
}

TEST(MapReaders, HeightNibblesRunOnAcrossRowsAndZeroReadsAs14) {
  MapFiles g;
  // 3 x 2 cells in three bytes: the second row starts on the low nibble of
  // the byte that ended the first.
  g.put(kDungeon, game::kMapFileHeights, {3, 2, 0x1F, 0x25, 0x30});
  game::gctrl_map_height_get(g.gs(), g.app(), kDungeon, 0);
  const int want[2][3] = {{1, 15, 2}, {5, 3, 14}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(g.app().map_dat_height[x][y], want[y][x]) << x << "," << y;
}

TEST(MapReaders, ZonesAreStoredAndTownsSwitchEncountersOff) {
  MapFiles g;
  g.put(kDungeon, game::kMapFileZones, byte_layer(2, 2, {1, 2, 3, 200}));
  game::map_emy_tbl_get(g.gs(), g.app(), kDungeon, 0);
  const auto& a = g.app();
  EXPECT_EQ(a.map_emy_flg, 1);
  EXPECT_EQ(a.map_emy_data[0][0], 1);
  EXPECT_EQ(a.map_emy_data[1][0], 2);
  EXPECT_EQ(a.map_emy_data[0][1], 3);
  EXPECT_EQ(a.map_emy_data[1][1], static_cast<int8_t>(200));
  game::map_emy_tbl_get(g.gs(), g.app(), kTown, 0);
  EXPECT_EQ(a.map_emy_flg, 0);
  EXPECT_EQ(a.map_emy_data[1][0], 2);  // a town reads no zones: the table is not looked at
}

TEST(MapReaders, WarpRecordsAreCopiedByteForByteExceptOnTheWorldMaps) {
  MapFiles g;
  const Bytes r0{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, r1{200, 201, 255, 0, 128, 7, 6, 5, 4, 3, 2};
  g.put(kDungeon, game::kMapFileWarps, with_count(2, {r0, r1}));
  g.app().map_worp_make_flg = 1;
  game::gctrl_map_worp_get(g.gs(), g.app(), kDungeon, 0);
  const auto& a = g.app();
  EXPECT_EQ(a.map_worp_cnt, 2);
  EXPECT_EQ(a.map_worp_make_flg, 0);
  for (size_t j = 0; j < 11; ++j) {
    EXPECT_EQ(a.map_worp[0][j], static_cast<int8_t>(r0[j])) << j;
    EXPECT_EQ(a.map_worp[1][j], static_cast<int8_t>(r1[j])) << j;
  }
  // The world maps have no warp file: the buffer still holding the last
  // one is not read as theirs.
  game::gctrl_map_worp_get(g.gs(), g.app(), kWorld, 0);
  EXPECT_EQ(a.map_worp_cnt, 0);
  EXPECT_EQ(a.map_worp[0][0], 0);
}

TEST(MapReaders, CountsOutsideTheirTablesOrPastTheFileReadNoRecords) {
  struct Case {
    int count, whole_records, want;
  };
  const Case stops[] = {{0, 1, 0}, {51, 51, 0}, {-1, 1, 0}, {50, 50, 50}, {3, 2, 2}, {1, 1, 1}};
  const Case warps[] = {{0, 1, 0}, {101, 101, 0}, {-1, 1, 0}, {100, 100, 100}, {3, 2, 2}};
  for (const auto& c : stops) {
    MapFiles g;
    g.put(kDungeon, game::kMapFileStops,
          with_count(c.count, std::vector<Bytes>(c.whole_records, rect(0, 0, 1, 1))));
    game::gctrl_map_stop_get(g.gs(), g.app(), kDungeon, 0);
    EXPECT_EQ(g.app().scr_stop_cnt, c.want) << "stops " << c.count;
    EXPECT_EQ(g.app().scr_stop_idx, -1);
  }
  for (const auto& c : warps) {
    MapFiles g;
    g.put(kDungeon, game::kMapFileWarps,
          with_count(c.count, std::vector<Bytes>(c.whole_records, Bytes(11, 1))));
    game::gctrl_map_worp_get(g.gs(), g.app(), kDungeon, 0);
    EXPECT_EQ(g.app().map_worp_cnt, c.want) << "warps " << c.count;
  }
}

// The six files of a map w x h whose first two cells are given, or of a map
// whose files end after their sizes and counts.
void put_map(MapFiles& g, int w, int h, bool cells) {
  const auto ww = static_cast<uint8_t>(w), hh = static_cast<uint8_t>(h);
  g.put(kDungeon, game::kMapFileCells, cell_file(w, h, cells ? std::vector<int>{5, 6} : std::vector<int>{}));
  g.put(kDungeon, game::kMapFileUpper, byte_layer(w, h, cells ? Bytes{3, 4} : Bytes{}));
  g.put(kDungeon, game::kMapFileZones, byte_layer(w, h, cells ? Bytes{7, 8} : Bytes{}));
  g.put(kDungeon, game::kMapFileHeights, cells ? Bytes{ww, hh, 0x35} : Bytes{ww, hh});
  g.put(kDungeon, game::kMapFileStops,
        with_count(1, cells ? std::vector<Bytes>{rect(0, 0, 2, 1)} : std::vector<Bytes>{}));
  g.put(kDungeon, game::kMapFileWarps,
        with_count(1, cells ? std::vector<Bytes>{Bytes(11, 1)} : std::vector<Bytes>{}));
}

// What a damaged install leaves: no table keeps the previous map's data.
TEST(MapReaders, MissingOrOversizedFilesLeaveEmptyTables) {
  struct Case {
    const char* what;
    bool missing;
    int w, h;
    bool cells;
  };
  const Case cases[] = {{"missing", true, 0, 0, false},
                        {"too wide", false, 251, 1, true},
                        {"too high", false, 2, 251, true},
                        {"sizes only", false, 2, 1, false}};
  for (const auto& c : cases) {
    MapFiles g;
    g.put_kinds(kDungeon, identity_kinds());
    put_map(g, 2, 1, true);
    g.load(kDungeon);
    ASSERT_EQ(g.app().map_ex_data[1][0], 4);
    if (c.missing) {
      for (int kind = 0; kind < game::kMapFileKinds; ++kind) g.erase(kDungeon, kind);
    } else {
      put_map(g, c.w, c.h, c.cells);
    }
    g.load(kDungeon);
    const auto& a = g.app();
    const bool sized = !c.missing && c.w <= 250 && c.h <= 250;  // the sizes are taken, the cells are empty
    EXPECT_EQ(a.map_size_x, sized ? 2 : 0) << c.what;
    EXPECT_EQ(a.map_size_y, sized ? 1 : 0) << c.what;
    for (int x = 0; x < 2; ++x) {
      EXPECT_EQ(a.map_data_put[x][0], 0xFFFF) << c.what;
      EXPECT_EQ(a.map_data[x][0], 599) << c.what;
      EXPECT_EQ(a.map_ex_data[x][0], -1) << c.what;
      EXPECT_EQ(a.map_emy_data[x][0], 0) << c.what;
      EXPECT_EQ(a.map_dat_height[x][0], 14) << c.what;
    }
    EXPECT_EQ(a.map_emy_flg, 1) << c.what;
    const int records = !c.missing && c.cells ? 1 : 0;  // the stop and warp files do not depend on sizes
    EXPECT_EQ(a.scr_stop_cnt, records) << c.what;
    EXPECT_EQ(a.map_worp_cnt, records) << c.what;
  }
}

TEST(MapReaders, CellsPastTheEndOfAShortFileAreEmpty) {
  MapFiles g;
  g.put_kinds(kDungeon, identity_kinds());
  g.put(kDungeon, game::kMapFileCells, cell_file(2, 2, {5, 6, 7}));
  g.put(kDungeon, game::kMapFileUpper, byte_layer(2, 2, {1, 2, 3}));
  g.put(kDungeon, game::kMapFileHeights, {2, 2, 0x12});
  g.load(kDungeon);
  const auto& a = g.app();
  EXPECT_EQ(a.map_data_put[0][1], 7);
  EXPECT_EQ(a.map_data_put[1][1], 0xFFFF);
  EXPECT_EQ(a.map_ex_data[0][1], 3);
  EXPECT_EQ(a.map_ex_data[1][1], -1);
  EXPECT_EQ(a.map_dat_height[1][0], 2);
  EXPECT_EQ(a.map_dat_height[0][1], 14);
}

// ------------------------------------------------------- scroll stops

TEST(MapScrollStops, TheFirstRectangleHoldingThePositionGivesTheLimits) {
  MapFiles g;
  g.put_kinds(kDungeon, identity_kinds());
  g.put(kDungeon, game::kMapFileCells, cell_file(20, 12, std::vector<int>(240, 1)));
  // Cells (0,0)-(5,5) and (3,3)-(10,10), overlapping; right and bottom outside.
  g.put(kDungeon, game::kMapFileStops, with_count(2, {rect(0, 0, 5, 5), rect(3, 3, 10, 10)}));
  g.load(kDungeon);
  EXPECT_EQ(g.app().scr_stop_idx, -1);
  struct Case {
    int x, y, idx, min_x, min_y, max_x, max_y;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 300, 300},         {299, 299, 0, 0, 0, 300, 300},  // inside the first
      {200, 200, 0, 0, 0, 300, 300},                                     // in both: the first wins
      {300, 300, 1, 180, 180, 600, 600}, {599, 599, 1, 180, 180, 600, 600},
      {300, 0, 0, 0, 0, 1200, 720},      {600, 300, 0, 0, 0, 1200, 720},  // on an edge: in none
      {-1, 0, 0, 0, 0, 1200, 720},
  };
  for (const auto& c : cases) {
    g.app().scr_stop_idx = 77;
    game::map_stop_set(g.gs(), g.app(), c.x, c.y);
    EXPECT_EQ(g.app().scr_stop_idx, 77);
    game::gctrl_map_stop_set(g.gs(), g.app(), c.x, c.y);
    const auto& a = g.app();
    EXPECT_EQ(a.scr_stop_idx, c.idx) << c.x << "," << c.y;
    EXPECT_EQ((std::array{a.scr_min_x, a.scr_min_y, a.scr_max_x, a.scr_max_y}),
              (std::array{c.min_x, c.min_y, c.max_x, c.max_y}))
        << c.x << "," << c.y;
  }
}

// ------------------------------------------------------------ cell look-up

TEST(MapCellLookup, TheUpperPartCountsOnlyOnCellsBelowTheWallBound) {
  MapFiles g;
  // Tile 0 kind 23, 1 ground, 2 and 3 walls (kind 1), 289 (upper part 0)
  // blocking kind 20; the other tiles have no kind.
  Bytes kinds(290, 30);
  kinds[0] = 23;
  kinds[1] = 0;
  kinds[2] = 1;
  kinds[3] = 1;
  kinds[289] = 20;
  g.put_kinds(kDungeon, kinds);
  g.put(kDungeon, game::kMapFileCells, cell_file(5, 1, {0, 1, 2, 3, 1}));
  g.put(kDungeon, game::kMapFileUpper, byte_layer(5, 1, {0, 0, 0, 0, 255}));
  g.load(kDungeon);
  const auto& a = g.app();
  // Walk indexes: tile 0 -> 0, 1 -> 1, 2 -> 2, 3 -> 3, 289 -> 4.  The wall
  // bound is the LAST index of kind 1, so the first wall tile lies under it.
  ASSERT_EQ(a.atrWlk[1], 3);
  ASSERT_EQ(a.atrWlk[23], 1);
  struct Case {
    int x, y, walk;
    const char* why;
  };
  const Case cases[] = {
      {0, 0, 0, "kind 23 ignores its upper part"},
      {1, 0, 4, "ground reads its upper part"},
      {2, 0, 4, "a kind-1 tile below the wall bound reads as ground"},
      {3, 0, 3, "the last kind-1 tile is the wall"},
      {4, 0, 1, "ground without an upper part"},
      {-1, 0, 3, "outside: the wall bound"},
      {5, 0, 3, "outside"},
      {0, 1, 3, "outside"},
  };
  for (const auto& c : cases) EXPECT_EQ(g.cell(c.x, c.y), c.walk) << c.why;
}

TEST(MapCellLookup, HolesPastAWallBoundUnderThemCountTheirUpperPart) {
  MapFiles g;
  // Ground, two hole tiles (kind 3) and no walls: the fix-ups put the wall
  // bound on the first hole, under the last.
  Bytes kinds(290, 30);
  kinds[0] = 0;
  kinds[1] = 3;
  kinds[2] = 3;
  kinds[289] = 0;
  g.put_kinds(kDungeon, kinds);
  g.put(kDungeon, game::kMapFileCells, cell_file(3, 1, {0, 1, 2}));
  g.put(kDungeon, game::kMapFileUpper, byte_layer(3, 1, {0, 0, 0}));
  g.load(kDungeon);
  const auto& a = g.app();
  ASSERT_EQ(a.atrWlk[1], 2);  // tiles 0 and 289 take 0 and 1, the holes 2 and 3
  ASSERT_EQ(a.atrWlk[3], 3);
  EXPECT_EQ(g.cell(0, 0), 1);  // ground under an upper part
  EXPECT_EQ(g.cell(1, 0), 2);  // on the wall bound itself: a wall
  EXPECT_EQ(g.cell(2, 0), 1);  // above it, up to the end of the holes: ground again
}

TEST(MapCellLookup, TheAlternateMarkIsMaskedOff) {
  MapFiles g;
  g.put_kinds(kDungeon, {0, 0 + 34, 1});
  g.put(kDungeon, game::kMapFileCells, cell_file(2, 1, {1, 2}));
  g.load(kDungeon);
  EXPECT_EQ(g.app().map_data[0][0], 1 | 0x4000);
  EXPECT_EQ(g.cell(0, 0), 1);
  EXPECT_EQ(g.cell(1, 0), 2);
}

// ------------------------------------------------------------ rows, reads

TEST(MapFileRows, BothLookUpsGiveMapPlusPlace) {
  MapFiles g;
  for (int map = 0; map < 34; ++map)
    for (int place = 0; place < 4; ++place) {
      EXPECT_EQ(game::gctrl_map_idx_get(g.gs(), g.app(), map, place), map + place);
      EXPECT_EQ(game::map_idx_get(g.gs(), g.app(), map, place), map + place);
      EXPECT_EQ(game::map_file_tbl_idx_get(g.gs(), g.app(), map, place), map);
    }
  EXPECT_EQ(game::gctrl_map_idx_get(g.gs(), g.app(), -3, 2), 2);
  EXPECT_EQ(game::gctrl_map_idx_get(g.gs(), g.app(), 90, 1), 35);
  EXPECT_EQ(game::map_idx_get(g.gs(), g.app(), 37, 0), 37);
  EXPECT_EQ(game::map_idx_get(g.gs(), g.app(), 38, 0), -1);
  EXPECT_EQ(game::map_idx_get(g.gs(), g.app(), -1, 0), -1);
}

TEST(MapFileRows, ReadsFindNamedFilesOnly) {
  MapFiles g;
  g.put(kDungeon, game::kMapFileCells, {9, 8, 7});
  g.app().any_buff[0] = 42;
  struct Case {
    int kind, row, result;
  };
  const Case cases[] = {
      {game::kMapFileWarps, 0, 1},    // the world map has no warps: nothing read
      {game::kMapFileZones, 1, 1},    // a town has no zones
      {game::kMapFileCells, 15, -1},  // named but missing
      {game::kMapFileCells, 34, -1}, {game::kMapFileCells, -1, -1}, {6, 14, -1}, {-1, 14, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::map_data_read(g.gs(), g.app(), c.kind, c.row, g.app().any_buff), c.result)
        << c.kind << "/" << c.row;
    EXPECT_EQ(g.app().any_buff[0], 42);
  }
  EXPECT_EQ(game::map_data_read(g.gs(), g.app(), game::kMapFileCells, kDungeon, g.app().any_buff), 3);
  EXPECT_EQ(g.app().any_buff[0], 9);
}

TEST(MapFileRows, TheFileCacheKeepsTheLengthOfItsLastRead) {
  MapFiles g;
  g.res.put(ResKind::Data, "some_cel_mp", Bytes(130, 1));
  EXPECT_EQ(game::file_cash_set(g.gs(), g.app(), "some_cel_mp"), 0);
  EXPECT_EQ(game::file_cash_size_get(g.gs(), g.app(), 0), 130);
  EXPECT_EQ(game::file_cash_set(g.gs(), g.app(), "absent_cel_mp"), -1);
  EXPECT_EQ(game::file_cash_size_get(g.gs(), g.app(), 0), 130);
  EXPECT_EQ(game::file_cash_size_get(g.gs(), g.app(), 1), 0);
  EXPECT_EQ(game::file_cash_size_get(g.gs(), g.app(), 2), 0);
}

}  // namespace
