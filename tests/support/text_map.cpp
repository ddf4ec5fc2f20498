/*
 * Turns text grids into the byte files the game's map readers take, puts them into the memory
 * resources under the names from the game's own tables, and runs those readers. open_map is the
 * full path: build_text_map, the character and floor resets, then open_field. place_char belongs
 * after it, because the resets free the slots and the heights come from the loaded map.
 */
#include "support/text_map.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "base/game_lib.h"
#include "data/tables/map_file_tables.h"
#include "field/characters/characters.h"
#include "field/map/floors.h"
#include "field/map/map_files.h"
#include "platform/stores.h"
#include "state/save_map.h"

namespace test {

namespace {

using Bytes = std::vector<uint8_t>;
using game::platform::MemoryResources;
using game::platform::ResKind;

struct Legend {
  char c;
  int kind;
  int tile;
};

// A tile's distance from kFloorTile is also its upper part number, so '~' is tile 404 and part 4.
// The floor must stay first, since legend() falls back on entry 0.
constexpr Legend kLegend[] = {
    {'.', 0, 400},  {'#', 1, 401},  {'S', 23, 402}, {'o', 21, 403}, {'~', 3, 404},
    {'s', 4, 405},  {'t', 6, 406},  {'A', 8, 408},  {'V', 9, 409},  {'[', 10, 410},
    {']', 11, 411}, {'a', 12, 412}, {'b', 13, 413}, {'c', 14, 414}, {'d', 15, 415},
    {'q', 16, 416}, {'r', 17, 417}, {'x', 18, 418}, {'y', 19, 419},
};
constexpr int kKind22Tile = 422;  // on no cell; keeps the shaped walls above atrWlk[22]
constexpr int kFloorTile = 400;
constexpr int kUpperBase = 289;  // upper part p is tile 289 + p

const Legend& legend(char c) {
  for (const auto& l : kLegend)
    if (l.c == c) return l;
  return kLegend[0];
}

// Low byte first: tile 401 is written as 0x91, 0x01.
void add16(Bytes& b, int v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// Any cell outside the text gives `none`, so rows may differ in length and the heights or upper
// grid may be left empty.
char at(const std::vector<std::string>& rows, int x, int y, char none) {
  if (y < 0 || y >= static_cast<int>(rows.size())) return none;
  const std::string& r = rows[static_cast<size_t>(y)];
  return x >= 0 && x < static_cast<int>(r.size()) ? r[static_cast<size_t>(x)] : none;
}

// 'c' is 12; '0' and capitals fall through to 1.
int height_of(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 1;
}

}  // namespace

int text_map_tile(char c) {
  return legend(c).tile;
}
int text_map_kind(char c) {
  return legend(c).kind;
}

void build_text_map(HeadlessGame& g, const TextMap& m) {
  auto& gs = g.gs();
  auto& app = g.app();
  // The cast throws std::bad_cast when the game was not set up on memory resources.
  auto& res = dynamic_cast<MemoryResources&>(g.hp->resources());
  const int map = m.map;
  const int h = static_cast<int>(m.cells.size());
  int w = 0;
  // The longest row sets the width; shorter ones are filled up with floor.
  for (const auto& r : m.cells) w = std::max(w, static_cast<int>(r.size()));

  // The tile set: every legend kind on its ground tile and on its upper part.
  Bytes atr(game::kTileAtrHeader, 0);
  Bytes kinds(game::cap::kMapTiles, 0);
  for (const auto& l : kLegend) {
    kinds[static_cast<size_t>(l.tile)] = static_cast<uint8_t>(l.kind);
    // Only the last tile of kind 1 reaches the wall bound, so the upper wall
    // part blocks as kind 20.
    const int upper_kind = l.kind == 1 ? 20 : l.kind;
    // 'A', tile 408, also gives its kind to tile 297.
    kinds[static_cast<size_t>(kUpperBase + l.tile - kFloorTile)] = static_cast<uint8_t>(upper_kind);
  }
  kinds[kKind22Tile] = 22;
  atr.insert(atr.end(), kinds.begin(), kinds.end());
  const int set = game::map_file_tbl_idx_get(gs, app, map, 0);
  res.put(ResKind::Data, std::string(game::map_atr_file_table[static_cast<size_t>(set)][0]), std::move(atr));

  Bytes cells, upper, zones, height;
  add16(cells, w);
  add16(cells, h);
  add16(upper, w);
  add16(upper, h);
  add16(zones, w);
  add16(zones, h);
  // Here the size takes one byte each way, not two, so neither side of the map may pass 255. A 3 x
  // 1 map makes 10 bytes of cells, 7 each of upper parts and zones, and 4 of heights.
  height.push_back(static_cast<uint8_t>(w));
  height.push_back(static_cast<uint8_t>(h));
  std::vector<int> nibbles;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      add16(cells, text_map_tile(at(m.cells, x, y, '.')));
      const char u = at(m.upper, x, y, '.');
      // Only '.' leaves the cell without a part; an unknown character falls back to the floor
      // legend and places part 0.
      upper.push_back(u == '.' ? static_cast<uint8_t>(game::kMapNoUpperPart)
                               : static_cast<uint8_t>(text_map_tile(u) - kFloorTile));
      zones.push_back(0);
      nibbles.push_back(height_of(at(m.heights, x, y, '1')));
    }
  // Two heights share a byte, the first in the high half: 1 and 12 make 0x1C. The pairs run on
  // across row ends, so with an odd width a row's last cell is packed with the next row's first.
  // An odd total leaves the last low half 0.
  for (size_t i = 0; i < nibbles.size(); i += 2) {
    const int lo = i + 1 < nibbles.size() ? nibbles[i + 1] : 0;
    height.push_back(static_cast<uint8_t>(nibbles[i] << 4 | lo));
  }

  // The two lookups may give different rows: upper parts and zones are filed by map_idx_get, the
  // other files by gctrl_map_idx_get.
  const auto row = static_cast<size_t>(game::gctrl_map_idx_get(gs, app, map, 0));
  const auto layer_row = static_cast<size_t>(game::map_idx_get(gs, app, map, 0));
  auto put = [&](size_t r, int kind, Bytes b) {
    const std::string_view name = game::map_ptn_file_tbl[r][static_cast<size_t>(kind)];
    // A table entry without a name has no file to fill and is skipped.
    if (!name.empty()) res.put(ResKind::Data, std::string(name), std::move(b));
  };
  put(row, game::kMapFileCells, std::move(cells));
  put(layer_row, game::kMapFileUpper, std::move(upper));
  put(layer_row, game::kMapFileZones, std::move(zones));
  put(row, game::kMapFileHeights, std::move(height));
  put(row, game::kMapFileStops, Bytes{0});
  put(row, game::kMapFileWarps, Bytes{0});

  app.scr_hensu[game::save_var::kMapNumber] = static_cast<int16_t>(map);
  app.scr_hensu[game::save_var::kPlaceNumber] = 0;
  app.map_cel_size = 60;
  // The readers run only now, when every file they may ask for is in the resources.
  game::gctrl_map_png_set(gs, app, map, 0);
  game::map_emy_tbl_get(gs, app, map, 0);
  game::gctrl_map_ptn_tbl_get(gs, app, map, 0);
  game::map_ex_ptn_tbl_get(gs, app, map, 0);
  game::gctrl_map_height_get(gs, app, map, 0);
  game::gctrl_map_stop_get(gs, app, map, 0);
  game::gctrl_map_worp_get(gs, app, map, 0);
}

void place_char(HeadlessGame& g, int slot, int x, int y, int w, int h, int kind, int move_type) {
  auto& app = g.app();
  // A slot out of range is ignored without a failure, so the test gets no character.
  if (slot < 0 || slot >= static_cast<int>(app.gchr_flg.size())) return;
  const auto s = static_cast<size_t>(slot);
  app.gchr_flg[s] = 0x01;  // in use
  app.gchr_x[s] = app.gchr_object_x[s] = static_cast<int16_t>(x);
  app.gchr_y[s] = app.gchr_object_y[s] = static_cast<int16_t>(y);
  app.gchr_atr_size_x[s] = w;
  app.gchr_atr_size_y[s] = h;
  app.gchr_char_type[s] = static_cast<int8_t>(kind);
  app.gchr_move_type[s] = static_cast<int8_t>(move_type);
  app.gchr_hp[s] = 1;
  game::gchr_hig_get(g.gs(), app, slot, x, y);
  // The count never shrinks: slot 3 raises 1 to 4, and placing slot 0 afterwards leaves it at 4.
  app.eveChrCnt = static_cast<int16_t>(std::max<int>(app.eveChrCnt, slot + 1));
}

void open_field(game::GameLib& app) {
  app.v2_scr_put_dot_size_x[0] = 960;
  app.v2_scr_put_dot_size_y[0] = 640;
  app.plyIdx = 0;
  app.ply_sub_num = 1;
  app.ply_act_num = -1;
  app.worp_chr_idx = -1;
  app.npc_eve_req = -1;
  app.scr_msg_idx = -1;
}

void put_map_cells(HeadlessGame& g, int map_code) {
  auto& res = dynamic_cast<game::platform::MemoryResources&>(g.hp->resources());
  // The low two bits are the place and the rest the map: code 57 is map 14, place 1.
  const int row = game::gctrl_map_idx_get(g.gs(), g.app(), map_code >> 2, map_code & 3);
  if (row < 0 || row >= game::kMapFileRows) return;
  // Four zero bytes are a width and a height of 0, the same header build_text_map writes, so the
  // file exists but holds no cells.
  res.put(game::platform::ResKind::Data,
          std::string(game::map_ptn_file_tbl[static_cast<size_t>(row)][game::kMapFileCells]), {0, 0, 0, 0});
}

void open_map(HeadlessGame& g, const TextMap& m) {
  build_text_map(g, m);
  game::gctrl_gchr_init(g.gs(), g.app());
  game::gchr_init(g.gs(), g.app());
  game::mov_yuka_chk_init(g.gs(), g.app());
  // Last, so that its values stand over whatever the resets wrote.
  open_field(g.app());
}

}  // namespace test
