/*
 * Turns field character slots into box indexes and checks those against the save's box marks.
 * tbox_chara_set ties most of it together: it keeps the first box slot in tboxIdx, adds the
 * distance from that slot to the boxes of the earlier places, opens a box whose mark is set, then
 * counts it through map_item_max_add. tboxIdx has to be -1 before a map's first box is created, or
 * the numbering starts from an old slot. The pending name events stand apart, with eat_keep_max as
 * both their count and their next free row.
 */
#include "field/map/map_items.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "data/tables/event_map_tables.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {
constexpr int32_t kMaps = 34;
constexpr int32_t kPlaces = 2;  // places with saved boxes
constexpr int32_t kBoxesPerMap = 32;
constexpr int32_t kImageBoxClosed = 58, kImageBoxOpen = 59;

bool slot_ok(const GameLib& app, int32_t num) {
  return num >= 0 && num < static_cast<int32_t>(app.gchr_flg.size());
}
}  // namespace

int32_t get_map_item_num(gameSystem&, GameLib&, int32_t map, int32_t pla) {
  if (map < 0 || map >= kMaps) return 0;
  int32_t n = 0;
  for (int32_t p = 0; p < pla && p < kPlaces; ++p)
    n += map_item_max_tbl[static_cast<size_t>(map)][static_cast<size_t>(p)];
  return n;
}

int32_t get_map_item_cnt(gameSystem&, GameLib&, int32_t map, int32_t pla) {
  if (map < 0 || map >= kMaps || pla < 0 || pla >= kPlaces) return 0;
  return map_item_max_tbl[static_cast<size_t>(map)][static_cast<size_t>(pla)];
}

void tbx_open_set(gameSystem&, GameLib& app, int32_t num) {
  if (!slot_ok(app, num)) return;
  const auto s = static_cast<size_t>(num);
  // A second call on the same slot finds image 59, not 58, and so stops drawing the box.
  app.gchr_image_num[s] = static_cast<int8_t>(app.gchr_image_num[s] == kImageBoxClosed ? kImageBoxOpen : 0);
  app.gchr_flg[s] |= gchr::kNoTrigger;
}

int32_t tbx_bit_data_get(gameSystem&, GameLib& app, int32_t mapNum) {
  if (mapNum < 0 || mapNum >= kMaps) return 0;
  const int32_t v = save_var::treasure_boxes(mapNum);
  // Going through uint16_t stops sign extension: a low word of -1 gives 0x0000FFFF and leaves the
  // high word's bits alone.
  const auto lo = static_cast<uint32_t>(static_cast<uint16_t>(hensu_get(app, v)));
  const auto hi = static_cast<uint32_t>(static_cast<uint16_t>(hensu_get(app, v + 1)));
  return static_cast<int32_t>(hi << 16 | lo);
}

void map_item_max_add(gameSystem&, GameLib& app, int32_t tbox_pla_no, int32_t tbox_idx) {
  // The area is settled first, and a row counts as taken once it holds a
  // box: area 0 is an area like any other, so its row is never mistaken for
  // a free one and no other area's count lands on it.
  const int32_t area = tbox_pla_no == -1 ? hensu_get(app, save_var::kMapNameIndex) : tbox_pla_no;
  const auto a8 = static_cast<int8_t>(area);
  std::array<int8_t, 2>* row = nullptr;
  for (auto& r : app.map_item_max_keep_tbl) {
    if (r[1] == 0 || r[0] == a8) {
      row = &r;
      break;
    }
  }
  if (row == nullptr) return;  // a fifth area
  if (tbox_idx >= 0 && tbox_idx < static_cast<int32_t>(app.tbox_map_idx_tbl.size()))
    app.tbox_map_idx_tbl[static_cast<size_t>(tbox_idx)] = a8;
  (*row)[0] = a8;
  // The count stops at 127, the top of its int8_t.
  if ((*row)[1] < INT8_MAX) ++(*row)[1];
}

void tbox_chara_set(gameSystem& gs, GameLib& app, int32_t num, int32_t char_dam) {
  if (!slot_ok(app, num)) return;
  if (app.tboxIdx == -1) app.tboxIdx = num;
  const int32_t map = hensu_get(app, save_var::kMapNumber), place = hensu_get(app, save_var::kPlaceNumber);
  // Boxes must sit in consecutive slots, since the distance from the first one is the box's number
  // within its place. With 5 boxes in place 0, the second box of place 1 has s = 1 and t = 6, and
  // its mark is asked for as 7.
  const int32_t s = num - app.tboxIdx;
  const int32_t t = get_map_item_num(gs, app, map, place) + s;
  const int32_t c = get_map_item_cnt(gs, app, map, place);
  if (map >= 0 && map < kMaps && s >= 0 && t < kBoxesPerMap && s < c &&
      sint_bit_get(app, app.scr_hensu, save_var::treasure_boxes(map), save_var::kTreasureBoxWords, t + 1) !=
          0)
    tbx_open_set(gs, app, num);
  map_item_max_add(gs, app, static_cast<uint8_t>(char_dam) - 1, t);
}

void set_eat_data(gameSystem&, GameLib& app, int32_t mode, int32_t idx) {
  const int32_t n = app.eat_keep_max;
  if (n < 0 || n >= static_cast<int32_t>(app.eat_keep_data.size())) return;
  app.eat_keep_data[static_cast<size_t>(n)] = {mode, idx};
  app.eat_keep_max = n + 1;
}

void eat_data_init(gameSystem&, GameLib& app) {
  for (auto& row : app.eat_keep_data) row = {-1, -1};
  app.eat_keep_max = 0;
}

}  // namespace game
