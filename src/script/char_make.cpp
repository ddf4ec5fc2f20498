/*
 * Turns the offsets that the last walk left in makFlgIdx and makWorpIdx into field characters and
 * warps. Offset 0 means the entry does not hold now, so comparing it with a slot's own flag tells
 * whether to make, free or leave that slot. Characters come first, then the warp table, where the
 * list's warps fill the front and the map file's records follow. The walk has to run before
 * char_make_ctrl, which reads its counts and offsets as they stand.
 */
#include "script/char_make.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "field/characters/partner.h"

namespace game {

namespace {

constexpr int32_t kEntryBytes = 16;
constexpr int32_t kMoveFixedFloor = 5;
constexpr int32_t kCurrentMap = -49;  // arrival map byte 207: a move on this map
constexpr int8_t kWarpFromList = 1, kWarpFromFile = 8;

int32_t warp_slots(const GameLib& app) {
  return static_cast<int32_t>(app.worp_flg.size());
}

// Whether the 16 header bytes at `c` lie inside the loaded scripts.
bool entry_ok(const GameLib& app, int32_t c) {
  // The last header byte read is c + 15, so passing this check covers every offset used on an
  // entry. Offset 0 fails because the lists use it for "does not hold".
  const int32_t end = std::min<int32_t>(app.scr_size, static_cast<int32_t>(app.scr_data.size()));
  return c > 0 && c + kEntryBytes <= end;
}

// Reads without a bounds check, so callers go through entry_ok first. The cast keeps a byte such
// as 207 from turning into -49.
int32_t u8(const GameLib& app, int32_t at) {
  return static_cast<uint8_t>(app.scr_data[static_cast<size_t>(at)]);
}

// Cells that centre an arriving character `s` cells wide on its arrival cells.
int32_t centring(int32_t s) {
  // Widths 3 and 4 both give 1, widths 1 and 2 give 0.
  return s >= 1 ? (s - 1) / 2 : 0;
}

int8_t cell_height(const GameLib& app, int32_t cx, int32_t cy) {
  if (cx < 0 || cy < 0 || cx >= static_cast<int32_t>(app.map_dat_height.size()) ||
      cy >= static_cast<int32_t>(app.map_dat_height[0].size()))
    return 0;
  return static_cast<int8_t>(app.map_dat_height[static_cast<size_t>(cx)][static_cast<size_t>(cy)] & 15);
}

// Whether the list entry at `c` makes a field member's figure.
bool member_entry(const GameLib& app, int32_t c) {
  return c != 0 && entry_ok(app, c) && member_figure(u8(app, c + 3) >> 4, u8(app, c + 1));
}

void make_entry(gameSystem& gs, GameLib& app, int32_t n, int32_t c) {
  const auto b = [&](int32_t i) { return u8(app, c + i); };
  // Byte 3 packs two values: 0x52 passes 5 and then 2. Byte 14 goes in ahead of byte 13.
  gchr_Chara(gs, app, n, static_cast<int16_t>(b(4)), static_cast<int16_t>(b(5)), static_cast<int8_t>(b(1)),
             static_cast<int8_t>(b(2)), static_cast<int8_t>(b(3) >> 4), static_cast<int8_t>(b(3) & 15),
             static_cast<int16_t>(b(6)), static_cast<int16_t>(b(7)), static_cast<int16_t>(b(8)),
             static_cast<int16_t>(b(9)), static_cast<int16_t>(b(10)), static_cast<int8_t>(b(11)),
             static_cast<int8_t>(b(12)), static_cast<int8_t>(b(14)), static_cast<int16_t>(b(13)),
             static_cast<int8_t>(b(15)));
}

void list_warp(GameLib& app, size_t i, int32_t a) {
  const auto b = [&](int32_t k) { return u8(app, a + k); };
  app.worp_flg[i] = kWarpFromList;
  app.worp_x[i] = static_cast<int16_t>(grid::kCell * b(4));
  app.worp_y[i] = static_cast<int16_t>(grid::kCell * b(5));
  app.worp_image_num[i] = static_cast<int8_t>(b(1));
  app.worp_muki[i] = static_cast<int8_t>(b(2));
  app.worp_height[i] = cell_height(app, b(4), b(5));
  app.worp_atr_size_x[i] = grid::kCell * b(6);
  app.worp_atr_size_y[i] = grid::kCell * b(7);
  // Arrival cell 10 with a width of 3 becomes cell 11, then is scaled by the cell size.
  app.worp_para[i][0] = grid::kCell * (b(8) + centring(b(12)));
  app.worp_para[i][1] = grid::kCell * (b(9) + centring(b(13)));
  app.worp_para[i][2] = static_cast<int8_t>(b(10));
  app.worp_para[i][3] = static_cast<int8_t>(b(11));
  // Byte 207 was narrowed to -49 just above. For such a warp the count of 3 leaves out the fourth
  // value, the map.
  app.worp_para_cnt[i] = static_cast<int8_t>(app.worp_para[i][3] == kCurrentMap ? 3 : 4);
  app.worp_map_name[i] = static_cast<int8_t>(b(14));
  app.worp_bit_num[i] = static_cast<int8_t>(b(15));
}

void file_warp(GameLib& app, size_t j, const std::array<int8_t, cap::kWarpRecord>& w) {
  const auto u = [&](size_t k) { return static_cast<int32_t>(static_cast<uint8_t>(w[k])); };
  // Positions in a file record count in the map's own cell size, while the sizes and the centring
  // use grid::kCell.
  const int32_t cel = app.map_cel_size;
  app.worp_flg[j] = kWarpFromFile;
  app.worp_x[j] = static_cast<int16_t>(u(0) * cel);
  app.worp_y[j] = static_cast<int16_t>(u(1) * cel);
  app.worp_image_num[j] = 0;
  app.worp_muki[j] = w[2];
  app.worp_height[j] = w[5];
  app.worp_atr_size_x[j] = grid::kCell * u(3);
  app.worp_atr_size_y[j] = grid::kCell * u(4);
  app.worp_para[j][0] = u(6) * cel + grid::kCell * centring(w[9]);
  app.worp_para[j][1] = u(7) * cel + grid::kCell * centring(w[10]);
  app.worp_para[j][2] = w[2];
  // The record names no arrival map, so the count is the one list_warp gives a move on this map.
  app.worp_para_cnt[j] = 3;
  app.worp_map_name[j] = 0;
  app.worp_bit_num[j] = 0;
}

}  // namespace

void char_make_ctrl(gameSystem& gs, GameLib& app) {
  app.eveChrCnt =
      static_cast<int16_t>(std::clamp<int32_t>(app.makFlgCnt, 0, static_cast<int32_t>(app.makFlgIdx.size())));
  // Leaves the warp table and the partner untouched too.
  if (app.eveChrCnt < 1) return;
  // A map's first characters: who of the field members leads onto it.
  const bool fresh = (app.gchr_flg[0] & gchr::kInUse) == 0 && (app.gchr_flg[1] & gchr::kInUse) == 0;
  // The count is tested first because the walk resets only the count, so makFlgIdx[1] may be left
  // from an earlier list. `fresh` is settled before the loop fills slots 0 and 1, and partner_made
  // needs that earlier answer.
  if (fresh) partner_arrival_chk(gs, app, app.eveChrCnt > 1 && member_entry(app, app.makFlgIdx[1]));
  for (int32_t n = 0; n < app.eveChrCnt; ++n) {
    const auto s = static_cast<size_t>(n);
    const int32_t c = app.makFlgIdx[s];
    const bool exists = (app.gchr_flg[s] & gchr::kInUse) != 0;
    if (exists && c == 0) {
      app.gchr_flg[s] = 0;
      app.map_rewrite_flg = 1;
      if (app.gchr_move_type[s] == kMoveFixedFloor) kotei_flo_free(gs, app, n);
    } else if (!exists && c != 0 && entry_ok(app, c)) {
      make_entry(gs, app, n, c);
    }
  }
  worp_make_ctrl(gs, app);
  partner_made(gs, app, fresh);
}

void worp_make_ctrl(gameSystem&, GameLib& app) {
  const int32_t listed =
      std::clamp<int32_t>(app.makWorpCnt, 0, std::min<int32_t>(warp_slots(app), app.makWorpIdx.size()));
  app.worp_chr_cnt = listed;
  for (int32_t i = 0; i < listed; ++i) {
    const auto k = static_cast<size_t>(i);
    const int32_t a = app.makWorpIdx[k];
    if (app.worp_flg[k] != 0 && a == 0) {
      app.worp_flg[k] = 0;
      // Only a warp with a picture number asks for the map to be drawn again.
      if (app.worp_image_num[k] != 0) app.map_rewrite_flg = 1;
    } else if (app.worp_flg[k] == 0 && a != 0 && entry_ok(app, a)) {
      list_warp(app, k, a);
    }
  }
  // The file's warps follow the list's; what does not fit in the table is
  // dropped.
  const int32_t in_file = std::clamp<int32_t>(app.map_worp_cnt, 0, static_cast<int32_t>(app.map_worp.size()));
  // With 100 slots, 98 listed warps and 5 records, 2 fit. It cannot go below 0, as `listed` is
  // capped at the table size.
  const int32_t fit = std::min(in_file, warp_slots(app) - listed);
  // Entries that do not hold still count in `listed`, so the file's warps keep their places as
  // list entries come and go.
  if (app.map_worp_make_flg == 0) {
    for (int32_t i = 0; i < fit; ++i)
      file_warp(app, static_cast<size_t>(listed + i), app.map_worp[static_cast<size_t>(i)]);
    app.map_worp_make_flg = 1;
  }
  // Counts the file's warps on later calls as well, when they are not written again.
  app.worp_chr_cnt = listed + fit;
}

void kotei_flo_free(gameSystem& gs, GameLib& app, int32_t num) {
  if (num < 0) return;  // -1 marks the free entries
  for (auto& e : app.kotei_flo_num) {
    if (e != num) continue;
    e = -1;
    // Only the first match is removed. A count of 1 drops to 0 and the table stays; a match found
    // at 0 gives -1 and resets it.
    if (--app.kotei_flo_cnt < 0) kotei_flo_init(gs, app);
    return;
  }
}

}  // namespace game
