#include "field/map/map_files.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/codes/capacities.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/sys_file.h"
#include "data/tables/map_file_tables.h"
#include "graphics/pictures.h"

namespace game {

namespace {

constexpr int32_t kReadTries = 50;       // a map file read is repeated while it gives 0 bytes
constexpr int32_t kUpperPartBase = 289;  // upper-layer part p is tile 289 + p
constexpr int32_t kEmptyCellTile = 599;  // the tile whose walk index an empty cell takes
constexpr int32_t kEmptyHeight = 14;     // the height of a cell the height file leaves at 0
constexpr int32_t kMaxStops = 50;
constexpr int32_t kStopBytes = 8;
constexpr int32_t kMaxWarps = 100;
constexpr int32_t kWarpBytes = 11;
constexpr int32_t kLowerSheetSlot = 50;
constexpr int32_t kUpperSheetSlot = 51;
constexpr int32_t kSheetTilesPerRow = 17;
constexpr int32_t kKinds = 24;

// The order in which the attribute kinds take their runs of walk indexes.
constexpr std::array<int32_t, kKinds> kKindOrder{23, 0, 2,  21, 3,  4,  5,  6,  7,  1,  20, 22,
                                                 8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// The bytes of the file the last read left at the front of any_buff.  Only
// the file's own bytes are looked at: what lies behind them is an older file.
struct FileBytes {
  const GameLib& app;
  int32_t size;
  bool has(int32_t idx, int32_t len) const { return idx >= 0 && len >= 0 && idx + len <= size; }
  int32_t u8(int32_t idx) const { return static_cast<uint8_t>(app.any_buff[at(idx)]); }
  int32_t u16(int32_t idx) const { return u8(idx) | u8(idx + 1) << 8; }
  int32_t s16(int32_t idx) const { return static_cast<int16_t>(u16(idx)); }
};

bool row_ok(int32_t row) {
  return row >= 0 && row < kMapFileRows;
}
bool inside_tables(int32_t w, int32_t h) {
  return w <= static_cast<int32_t>(cap::kMapSide) && h <= static_cast<int32_t>(cap::kMapSide);
}

// The file row's name of `kind` is empty: the map has no such file.
bool unnamed(int32_t kind, int32_t row) {
  return row_ok(row) && kind >= 0 && kind < kMapFileKinds && map_ptn_file_tbl[at(row)][at(kind)].empty();
}

int32_t read_with_retries(gameSystem& gs, GameLib& app, int32_t kind, int32_t row) {
  int32_t n = 0;
  for (int32_t i = 0; i < kReadTries && n == 0; ++i) n = map_data_read(gs, app, kind, row, app.any_buff);
  return n;
}

template <class Table, class V>
void fill_table(Table& t, V v) {
  for (auto& column : t) column.fill(v);
}

// The scroll-stop rectangle that holds (x, y), the first in file order; -1
// when none does.
int32_t stop_rect_of(const GameLib& app, int32_t x, int32_t y) {
  const int32_t cnt = std::clamp<int32_t>(app.scr_stop_cnt, 0, kMaxStops);
  for (int32_t i = 0; i < cnt; ++i) {
    const auto& r = app.scr_stop[at(i)];
    if (r[0] <= x && x < r[2] && r[1] <= y && y < r[3]) return i;
  }
  return -1;
}

void set_stop_limits(GameLib& app, int32_t rect) {
  if (rect < 0) {
    app.scr_min_x = app.scr_min_y = 0;
    app.scr_max_x = app.map_size_x * 60;
    app.scr_max_y = app.map_size_y * 60;
    return;
  }
  const auto& r = app.scr_stop[at(rect)];
  app.scr_min_x = r[0];
  app.scr_min_y = r[1];
  app.scr_max_x = r[2];
  app.scr_max_y = r[3];
}

// Gives each attribute kind one run of consecutive walk indexes, in the
// order of kKindOrder and within a kind by tile number, so that collision
// can tell the kinds apart by comparing indexes with the bounds in atrWlk.
// Tiles 0 to n - 1 have their kind bytes in any_buff behind the header.
void renumber_tiles(GameLib& app, int32_t n) {
  std::array<int16_t, cap::kMapTiles> byte{};
  std::array<bool, cap::kMapTiles> done{};
  for (int32_t t = 0; t < static_cast<int32_t>(cap::kMapTiles); ++t) {
    app.atrWlk[at(t)] = 0;
    app.atrWlkCnt[at(t)] = 0;
    byte[at(t)] =
        t < n ? static_cast<int16_t>(static_cast<uint8_t>(app.any_buff[at(kTileAtrHeader + t)])) : -1;
    app.chgWlk[at(t)] = byte[at(t)];  // a byte of no kind keeps itself, a tile past the file -1
  }
  auto& atr = app.atrWlk;
  int32_t w = 0;
  for (int32_t k : kKindOrder) {
    int32_t first = -1, cnt = 0;
    for (int32_t t = 0; t < static_cast<int32_t>(cap::kMapTiles); ++t) {
      if (done[at(t)] || (byte[at(t)] != k && byte[at(t)] != k + 34)) continue;
      // Without walls of its own the set's walls start with the first
      // blocking tile of kind 20.
      if (k == 20 && w >= 1 && atr[1] == 0) atr[1] = static_cast<int16_t>(w);
      if (first == -1) first = w;
      app.chgWlk[at(t)] = static_cast<int16_t>(byte[at(t)] == k + 34 ? w | kMapAltWalk : w);
      done[at(t)] = true;
      ++w;
      ++cnt;
    }
    if (cnt >= 1) {
      app.atrWlkCnt[at(k)] = static_cast<int16_t>(cnt);
      if (k == 23) {
        atr[23] = static_cast<int16_t>(w);
        app.atrWlkStiStart = static_cast<int16_t>(first);
      } else {
        atr[at(k)] = static_cast<int16_t>(w - 1);
      }
    } else if (k == 22) {
      atr[22] = static_cast<int16_t>(w);
    }
  }
  // Bounds of the kinds the set has no tiles of.
  if (atr[21] == 0) {
    atr[21] = static_cast<int16_t>(atr[3] - 1);
    if (atr[21] <= 0) atr[21] = atr[7];
    if (atr[21] == 0) atr[21] = 599;
  }
  if (atr[20] == 0) {
    atr[20] = atr[7];
    if (atr[20] == 0) atr[20] = atr[21];
  }
  if (atr[1] == 0) {
    atr[1] = atr[20];
    if (atr[1] == 599) atr[1] = atr[0];
  }
  if (atr[2] == 0) atr[2] = atr[1];
  if (atr[12] > atr[15]) {
    int16_t m = -1;
    for (int32_t k = 12; k <= 15; ++k) m = std::max(m, atr[at(k)]);
    for (int32_t k = 12; k <= 15; ++k)
      if (atr[at(k)] == 0) atr[at(k)] = m;
  }
  int16_t prev = static_cast<int16_t>(atr[22] + 1);
  for (int32_t k = 8; k <= 19; ++k) {
    if (atr[at(k)] == 0) atr[at(k)] = prev;
    prev = atr[at(k)];
  }
  auto sum = [&](int32_t from) {
    int32_t s = 0;
    for (int32_t k = from; k < from + 4; ++k) s += app.atrWlkCnt[at(k)];
    return s;
  };
  app.atrCnt_hedge_hit = sum(8);
  app.atrCnt_L_hit = sum(12);
  app.atrCnt_blk_hit = sum(16);
}

}  // namespace

// ------------------------------------------------------------ files, rows

int32_t map_data_read(gameSystem& gs, GameLib&, int32_t kind, int32_t row, std::span<int8_t> buffer) {
  if (!row_ok(row) || kind < 0 || kind >= kMapFileKinds) return -1;
  const std::string_view name = map_ptn_file_tbl[at(row)][at(kind)];
  if (name.empty()) return 1;
  const int size = static_cast<int>(std::min<size_t>(buffer.size(), kMapBuffSize));
  return file_read(gs, name, buffer, 0, size);
}

int32_t gctrl_map_idx_get(gameSystem&, GameLib&, int32_t map, int32_t place) {
  if (map <= 0) return place;
  int32_t row = place;
  for (int32_t m = 0; m < std::min<int32_t>(map, kMapCount); ++m) row += map_pla_cnt_tbl[at(m)];
  return row;
}

int32_t map_idx_get(gameSystem&, GameLib&, int32_t map, int32_t place) {
  if (map < 0 || map >= static_cast<int32_t>(map_dat_tbl.size())) return -1;
  return place + (map_dat_tbl[at(map)] & 0xFF);
}

int32_t map_file_tbl_idx_get(gameSystem&, GameLib&, int32_t map, int32_t place) {
  const int32_t key = place | map << 2;
  for (const auto& e : map_file_chg_tbl) {
    if (e[0] == -1) break;
    if (e[0] == key) return e[1];
  }
  return map;
}

int32_t file_cash_set(gameSystem& gs, GameLib& app, std::string_view name) {
  const int n = file_read(gs, name, app.any_buff, 0, kMapBuffSize);
  if (n < 1) return -1;
  app.file_cash_buff_size[0] = n;
  return 0;
}

int32_t file_cash_size_get(gameSystem&, GameLib& app, int32_t entry) {
  if (entry < 0 || entry >= static_cast<int32_t>(app.file_cash_buff_size.size())) return 0;
  return app.file_cash_buff_size[at(entry)];
}

// ---------------------------------------------------------------- readers

void gctrl_map_png_set(gameSystem& gs, GameLib& app, int32_t map, int32_t place) {
  gs.game_q_save_wait = 3;
  app.scr_loop_flg = (map == 0 || map == 33) ? 1 : 0;
  const int32_t row = map_file_tbl_idx_get(gs, app, map, place);
  app.map_png_num = static_cast<int8_t>(row);
  Iimage_free(gs, kLowerSheetSlot);
  const bool have_row = row >= 0 && row < kMapCount;
  int32_t n = 0;
  if (have_row && file_cash_set(gs, app, map_atr_file_table[at(row)][0]) == 0)
    n = std::clamp<int32_t>(file_cash_size_get(gs, app, 0) - kTileAtrHeader, 0, cap::kMapTiles);
  app.chgWlkCnt = static_cast<int16_t>(n);
  renumber_tiles(app, n);
  Iimage_free(gs, kUpperSheetSlot);
  if (have_row) {
    image_set_png(gs, app, map_atr_file_table[at(row)][2], kUpperSheetSlot);
    image_set_png(gs, app, map_atr_file_table[at(row)][1], kLowerSheetSlot);
  }
  app.map_haba = kSheetTilesPerRow;
}

void map_emy_tbl_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place) {
  app.map_emy_flg = 1;
  const int32_t n = read_with_retries(gs, app, kMapFileZones, map_idx_get(gs, app, map, place));
  if (n == 1) {  // no zone file: no random encounters here
    app.map_emy_flg = 0;
    return;
  }
  fill_table(app.map_emy_data, int8_t{0});
  const FileBytes f{app, n};
  if (!f.has(0, 4)) return;
  const int32_t w = f.s16(0), h = f.s16(2);
  if (!inside_tables(w, h)) return;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const int32_t idx = 4 + y * w + x;
      if (f.has(idx, 1)) app.map_emy_data[at(x)][at(y)] = static_cast<int8_t>(f.u8(idx));
    }
}

void gctrl_map_ptn_tbl_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place) {
  const int32_t n = read_with_retries(gs, app, kMapFileCells, gctrl_map_idx_get(gs, app, map, place));
  app.map_size_x = app.map_size_y = 0;
  fill_table(app.map_data_put, kMapEmptyTile);
  fill_table(app.map_data, int32_t{app.chgWlk[kEmptyCellTile]});
  const FileBytes f{app, n};
  if (!f.has(0, 4)) return;
  const int32_t w = f.u8(0), h = f.u8(2);
  if (!inside_tables(w, h)) return;
  app.map_size_x = static_cast<int16_t>(w);
  app.map_size_y = static_cast<int16_t>(h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const int32_t idx = 4 + 2 * (y * w + x);
      const int32_t t = f.has(idx, 2) ? f.u16(idx) : kMapEmptyTile;
      if (t >= static_cast<int32_t>(cap::kMapTiles)) continue;  // empty, or a tile the sets do not have
      app.map_data_put[at(x)][at(y)] = t;
      app.map_data[at(x)][at(y)] = app.chgWlk[at(t)];
    }
}

void map_ex_ptn_tbl_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place) {
  const int32_t n = read_with_retries(gs, app, kMapFileUpper, map_idx_get(gs, app, map, place));
  fill_table(app.map_ex_data, int8_t{-1});
  fill_table(app.map_ex_data_hit, app.chgWlk[kMapNoUpperPart]);
  const FileBytes f{app, n};
  if (!f.has(0, 4)) return;
  const int32_t w = f.s16(0), h = f.s16(2);
  if (!inside_tables(w, h)) return;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const int32_t idx = 4 + y * w + x;
      const int32_t p = f.has(idx, 1) ? f.u8(idx) : kMapNoUpperPart;
      if (p == kMapNoUpperPart) continue;
      app.map_ex_data[at(x)][at(y)] = static_cast<int8_t>(p);
      app.map_ex_data_hit[at(x)][at(y)] = app.chgWlk[at(p + kUpperPartBase)];
    }
}

void gctrl_map_height_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place) {
  const int32_t n = read_with_retries(gs, app, kMapFileHeights, gctrl_map_idx_get(gs, app, map, place));
  fill_table(app.map_dat_height, static_cast<int8_t>(kEmptyHeight));
  const FileBytes f{app, n};
  if (!f.has(0, 2)) return;
  const int32_t w = f.u8(0), h = f.u8(1);
  if (!inside_tables(w, h)) return;
  // Two cells a byte, high nibble first, running on from row to row.
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const int32_t k = y * w + x, idx = 2 + k / 2;
      if (!f.has(idx, 1)) continue;
      const int32_t v = (k % 2 == 0 ? f.u8(idx) >> 4 : f.u8(idx)) & 0xF;
      app.map_dat_height[at(x)][at(y)] = static_cast<int8_t>(v == 0 ? kEmptyHeight : v);
    }
}

void gctrl_map_stop_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place) {
  app.scr_stop_cnt = 0;
  fill_table(app.scr_stop, int16_t{0});
  const int32_t row = gctrl_map_idx_get(gs, app, map, place);
  if (!unnamed(kMapFileStops, row)) {
    const FileBytes f{app, map_data_read(gs, app, kMapFileStops, row, app.any_buff)};
    const int32_t cnt = f.has(0, 1) ? static_cast<int8_t>(f.u8(0)) : 0;
    if (cnt >= 1 && cnt <= kMaxStops) {
      // Only the rectangles the file holds whole.
      const int32_t whole = std::min(cnt, (f.size - 1) / kStopBytes);
      for (int32_t i = 0; i < whole; ++i)
        for (int32_t j = 0; j < 4; ++j)
          app.scr_stop[at(i)][at(j)] = static_cast<int16_t>(f.u16(1 + kStopBytes * i + 2 * j) * 60);
      app.scr_stop_cnt = static_cast<int8_t>(whole);
    }
  }
  app.scr_stop_idx = -1;
}

void gctrl_map_worp_get(gameSystem& gs, GameLib& app, int32_t map, int32_t place) {
  app.map_worp_cnt = 0;
  app.map_worp_make_flg = 0;
  fill_table(app.map_worp, int8_t{0});
  const int32_t row = gctrl_map_idx_get(gs, app, map, place);
  if (unnamed(kMapFileWarps, row)) return;  // the world maps
  const FileBytes f{app, map_data_read(gs, app, kMapFileWarps, row, app.any_buff)};
  const int32_t cnt = f.has(0, 1) ? static_cast<int8_t>(f.u8(0)) : 0;
  if (cnt < 0 || cnt > kMaxWarps) return;
  const int32_t whole = std::min(cnt, (f.size - 1) / kWarpBytes);
  for (int32_t i = 0; i < whole; ++i)
    for (int32_t j = 0; j < kWarpBytes; ++j) {
      const int32_t col = worp_data_get_tbl[at(j)];
      if (col >= 0 && col < kWarpBytes)
        app.map_worp[at(i)][at(col)] = static_cast<int8_t>(f.u8(1 + kWarpBytes * i + j));
    }
  app.map_worp_cnt = static_cast<int8_t>(whole);
}

// ----------------------------------------------------------- look-ups

void gctrl_map_stop_set(gameSystem&, GameLib& app, int32_t x, int32_t y) {
  const int32_t rect = stop_rect_of(app, x, y);
  app.scr_stop_idx = std::max(rect, 0);
  set_stop_limits(app, rect);
}

void map_stop_set(gameSystem&, GameLib& app, int32_t x, int32_t y) {
  set_stop_limits(app, stop_rect_of(app, x, y));
}

int32_t map_data_get(gameSystem&, GameLib& app, int32_t mx, int32_t my) {
  const auto& atr = app.atrWlk;
  const int32_t sx = std::min<int32_t>(app.map_size_x, cap::kMapSide);
  const int32_t sy = std::min<int32_t>(app.map_size_y, cap::kMapSide);
  if (mx < 0 || my < 0 || mx >= sx || my >= sy) return atr[1];
  const int32_t w = app.map_data[at(mx)][at(my)] & kMapWalkMask;
  bool wall = w >= atr[1];
  // Where the set's holes and water run past its wall bound, they are
  // ground that an upper part can cover.
  if (wall && app.atrWlkCnt[3] > 0 && atr[1] < atr[3] && w > atr[1] && w <= atr[3]) wall = false;
  if (wall || w < atr[23]) return w;
  if (app.map_ex_data[at(mx)][at(my)] != -1) return app.map_ex_data_hit[at(mx)][at(my)] & kMapWalkMask;
  return w;
}

}  // namespace game
