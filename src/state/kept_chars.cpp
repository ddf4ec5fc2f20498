/*
 * Copies the place and look of moving floors and listed characters between the field character
 * arrays and save variables. The list is a count plus parallel columns for slot, x, y, image and
 * facing, all addressed by the same entry number. A character joins the list, or is restored from
 * it, when sp_chr_req runs at its creation; later writes refresh only entries that already exist.
 * Floors have no list: their address comes from table data, so their records are written straight
 * from the field.
 */
#include "state/kept_chars.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "data/tables/event_map_tables.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kMoveTypeFloor = 5;       // gchr_move_type of a moving floor
constexpr int32_t kFloorRecordBase = 1431;  // + flo_start_idx + the floor's record column
constexpr int32_t kLastDrawnFacing = 3;

int32_t slot_count(const GameLib& app) {
  return static_cast<int32_t>(app.gchr_x.size());
}

// The number of entries, as far as the list reaches.
int32_t entry_count(const GameLib& app) {
  // Clamping the stored count keeps every loop over the list inside its 20 entries, whatever
  // number the save holds.
  return std::clamp<int32_t>(hensu_get(app, save_var::kSpecialCharsKept), 0, save_var::kSpecialCharMax);
}

int32_t entry_slot(const GameLib& app, int32_t e) {
  return hensu_get(app, save_var::kSpecialCharCharacter + e);
}

// Slot 0 and anything past the field characters is no special character.
bool special_slot(const GameLib& app, int32_t slot) {
  return slot >= 1 && slot < slot_count(app);
}

bool alive(const GameLib& app, size_t s) {
  return (app.gchr_flg[s] & gchr::kInUse) != 0 && (app.gchr_flg[s] & gchr::kRemoved) == 0;
}

// The rows of flo_thk_tbl before its end row.
int32_t floor_rows() {
  int32_t n = 0;
  while (n < static_cast<int32_t>(flo_thk_tbl.size()) && flo_thk_tbl[static_cast<size_t>(n)][0] != -1) ++n;
  return n;
}

// The casts through uint8_t keep an image number above 127 positive: image 200 sits in the int8_t
// array as -56 and is saved as 200. Saved as -56 it would fail the range check in sp_chr_req.
void write_entry(GameLib& app, int32_t e, size_t s) {
  hensu_set(app, save_var::kSpecialCharX + e, app.gchr_x[s]);
  hensu_set(app, save_var::kSpecialCharY + e, app.gchr_y[s]);
  hensu_set(app, save_var::kSpecialCharImage + e, static_cast<uint8_t>(app.gchr_image_num[s]));
  hensu_set(app, save_var::kSpecialCharFacing + e, static_cast<uint8_t>(app.gchr_muki[s]));
}

void save_floors(GameLib& app, int32_t map, int32_t pla) {
  if (map < 0 || map >= kMapCount || pla < 0 || pla >= 2) return;
  if (map_flo_max_tbl[static_cast<size_t>(map)][static_cast<size_t>(pla)] < 1) return;
  const int32_t rows = floor_rows();
  // The event character count may not exceed the arrays that are indexed below, so the smaller of
  // the two ends the scan.
  const int32_t last = std::min<int32_t>(app.eveChrCnt, slot_count(app));
  int32_t written = 0;
  for (int32_t i = 2; i < last && written < app.flo_idx_max; ++i) {
    const auto s = static_cast<size_t>(i);
    if (app.gchr_move_type[s] != kMoveTypeFloor || !alive(app, s)) continue;
    const int32_t row = app.gchr_think_val[s];
    if (row < 0 || row >= rows) continue;  // a floor without a record
    // Column 1 of the floor's row gives its offset, and x, y and motion take three variables in a
    // row. With flo_start_idx 100 and column value 3 they are 1534, 1535 and 1536.
    const int32_t v = app.flo_start_idx + flo_thk_tbl[static_cast<size_t>(row)][1] + kFloorRecordBase;
    hensu_set(app, v, app.gchr_x[s]);
    hensu_set(app, v + 1, app.gchr_y[s]);
    // Direction goes in the low byte and speed above it: direction 1 with speed 4 becomes 1 | 1024
    // = 1025.
    hensu_set(app, v + 2, static_cast<int32_t>(app.gchr_move_muki[s]) | (app.gchr_spd[s] * 256));
    ++written;
  }
}

}  // namespace

void sp_chr_init(gameSystem& /*gs*/, GameLib& app) {
  // Clearing the count and the slots is enough, because sp_chr_req fills every column of an entry
  // when it adds one.
  hensu_set(app, save_var::kSpecialCharsKept, 0);
  for (int32_t e = 0; e < save_var::kSpecialCharMax; ++e)
    hensu_set(app, save_var::kSpecialCharCharacter + e, 0);
}

int32_t sp_chr_idx_get(gameSystem& /*gs*/, GameLib& app, int32_t num) {
  if (!special_slot(app, num)) return -1;
  const int32_t n = entry_count(app);
  for (int32_t e = 0; e < n; ++e) {
    if (entry_slot(app, e) == num) return e;
  }
  return -1;
}

void sp_chr_req(gameSystem& gs, GameLib& app, int32_t num) {
  if (!special_slot(app, num)) return;
  const auto s = static_cast<size_t>(num);
  const int32_t e = sp_chr_idx_get(gs, app, num);
  if (e >= 0) {
    const int32_t x = hensu_get(app, save_var::kSpecialCharX + e),
                  y = hensu_get(app, save_var::kSpecialCharY + e);
    // A map size of 0 or less sets no upper limit, so only negative coordinates are refused then.
    const bool on_map = x >= 0 && y >= 0 && (app.map_size_x <= 0 || x < app.map_size_x * grid::kCell) &&
                        (app.map_size_y <= 0 || y < app.map_size_y * grid::kCell);
    if (on_map) {
      // Current and target position are set together, so the character does not start out with a
      // way still to go.
      app.gchr_x[s] = app.gchr_object_x[s] = static_cast<int16_t>(x);
      app.gchr_y[s] = app.gchr_object_y[s] = static_cast<int16_t>(y);
    }
    const int32_t img = hensu_get(app, save_var::kSpecialCharImage + e);
    if (img >= 0 && img < static_cast<int32_t>(app.image_ptn.size()))
      app.gchr_image_num[s] = static_cast<int8_t>(img);
    const int32_t muki = hensu_get(app, save_var::kSpecialCharFacing + e);
    if (muki >= 0 && muki <= kLastDrawnFacing)
      app.gchr_muki[s] = app.gchr_move_muki[s] = static_cast<int8_t>(muki);
    return;
  }
  const int32_t n = entry_count(app);
  if (n >= save_var::kSpecialCharMax) return;  // a full list keeps no more
  // The old count is the index of the new entry: with 3 entries kept, entry 3 is filled and the
  // count becomes 4.
  hensu_set(app, save_var::kSpecialCharCharacter + n, num);
  hensu_set(app, save_var::kSpecialCharX + n, app.gchr_object_x[s]);
  hensu_set(app, save_var::kSpecialCharY + n, app.gchr_object_y[s]);
  hensu_set(app, save_var::kSpecialCharImage + n, static_cast<uint8_t>(app.gchr_image_num[s]));
  hensu_set(app, save_var::kSpecialCharFacing + n, static_cast<uint8_t>(app.gchr_muki[s]));
  hensu_set(app, save_var::kSpecialCharsKept, n + 1);
}

void sp_chr_hensu_set(gameSystem& gs, GameLib& app, int32_t num) {
  // An invalid slot number also gives -1 here, so the cast below sees only a slot that exists.
  const int32_t e = sp_chr_idx_get(gs, app, num);
  if (e >= 0) write_entry(app, e, static_cast<size_t>(num));
}

void sp_chr_save(gameSystem& /*gs*/, GameLib& app, int32_t map, int32_t pla) {
  save_floors(app, map, pla);
  const int32_t n = entry_count(app);
  for (int32_t e = 0; e < n; ++e) {
    const int32_t slot = entry_slot(app, e);
    if (special_slot(app, slot)) write_entry(app, e, static_cast<size_t>(slot));
  }
}

}  // namespace game
