/*
 * Keeps the enemies' occupancy grid in area_emy_idx_tbl and derives places, ranks and model
 * coordinates from it. A caller asks emy_area_rnd_get for an anchor, which runs area_free_chk
 * first and then tests its draws with area_chr_chk; nothing is written until area_emy_idx_set
 * marks the covered cells. Later placements see only what was marked, so each enemy has to be
 * entered before the next is drawn. area_data_del frees the cells again, and btl_chr_pos_set turns
 * areas into ranks.
 */
#include "battle/rules/enemy_grid.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/game_lib.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "data/tables/battle_layout_tables.h"
#include "state/formation.h"

namespace game {

namespace {

constexpr int32_t kLanes = 3;
constexpr int32_t kLastLane = kLanes - 1;
constexpr int32_t kPlaceDraws = 199;
constexpr int32_t kFreeCell = -1;
constexpr int32_t kMonSizeColumn = 1;  // monster record column of the size class

// The first row of btl_mon_pos_dat for a size class.
int32_t pos_row_base(int32_t size) {
  switch (size) {
    case kEmySizeOne:
      return 9;
    case kEmySizeColumn:
      return 18;
    case kEmySizeWhole:
      return 27;
    case kEmySizeBlock:
      return 36;
    default:
      return 0;
  }
}

bool is_emy_area(int32_t area) {
  return area >= kEmyAreaFirst && area <= kEmyAreaLast;
}

bool is_cell(int32_t cell) {
  return cell >= 0 && cell < kEmyCells;
}

int8_t& cell_at(GameLib& app, int32_t cell) {
  return app.area_emy_idx_tbl[static_cast<size_t>(cell)];
}

// The range test must come first, since cell_at indexes the table unchecked.
bool cell_free(GameLib& app, int32_t area) {
  return is_emy_area(area) && cell_at(app, area - kEmyAreaFirst) == kFreeCell;
}

}  // namespace

int32_t emy_area_rank(int32_t area) {
  return is_emy_area(area) ? (area - kEmyAreaFirst) / kLanes : -1;
}

int32_t emy_area_lane(int32_t area) {
  return is_emy_area(area) ? (area - kEmyAreaFirst) % kLanes : -1;
}

void area_emy_idx_set(gameSystem& /*gs*/, GameLib& app, int32_t area, int32_t idx, int32_t size) {
  if (!is_emy_area(area) || !btl_chr_idx_ok(idx)) return;
  const auto who = static_cast<int8_t>(idx);
  if (size == kEmySizeWhole) {
    // The anchor has to be a valid enemy area but does not otherwise matter here.
    app.area_emy_idx_tbl.fill(who);
    return;
  }
  const int32_t c = area - kEmyAreaFirst;
  const bool last_lane = c % kLanes == kLastLane;
  // Drops cells past the back rank: a column anchored at area 15 has c = 6, and its second cell 9
  // is not written.
  const auto put = [&](int32_t cell) {
    if (is_cell(cell)) cell_at(app, cell) = who;
  };
  put(c);
  if (size == kEmySizeColumn) {
    put(c + kLanes);
  } else if (size == kEmySizeBlock) {
    // A block anchored in lane 2 would wrap into the next rank's lane 0.
    if (!last_lane) put(c + 1);
    put(c + kLanes);
    if (!last_lane) put(c + kLanes + 1);
  }
}

int32_t area_free_chk(gameSystem& /*gs*/, GameLib& app, int32_t size) {
  const bool front_two = size == kEmySizeWhole || size == kEmySizeColumn;
  // For these two classes the scan ends at area 14, so a column's second cell, area + 3, is at
  // most 17.
  const int32_t last = front_two ? kEmyAreaFirst + 2 * kLanes - 1 : kEmyAreaLast;
  for (int32_t area = kEmyAreaFirst; area <= last; ++area) {
    if (emy_area_lane(area) == kLastLane) continue;
    if (size == kEmySizeColumn) {
      if (cell_free(app, area) && cell_free(app, area + kLanes)) return 1;
    } else if (size == kEmySizeOne) {
      // Area 16 is left out because the draw for this class spans only areas 9-15; counting it
      // would report a place that no draw can reach.
      if (area != kEmyAreaFirst + 7 && cell_free(app, area)) return 1;
    } else if (cell_free(app, area)) {
      return 1;
    }
  }
  return 0;
}

int32_t area_chr_chk(gameSystem& /*gs*/, GameLib& app, int32_t area, int32_t mode) {
  constexpr int32_t kWhoMode = 2;
  if (area < kEmyAreaFirst) return 1;
  if (!is_emy_area(area)) return mode == kWhoMode ? -1 : 1;
  const int32_t who = cell_at(app, area - kEmyAreaFirst);
  if (who == kFreeCell) return mode == kWhoMode ? -1 : 0;
  return mode == kWhoMode ? who : 1;
}

void area_data_del(gameSystem& /*gs*/, GameLib& app, int32_t idx) {
  for (auto& who : app.area_emy_idx_tbl) {
    if (idx == -1 || who == idx) who = kFreeCell;
  }
}

int32_t emy_area_rnd_get(gameSystem& gs, GameLib& app, int32_t size, int32_t placed) {
  if (area_free_chk(gs, app, size) == 0) return -1;
  if (size != kEmySizeColumn && placed == 0) {
    // The first enemy takes the front rank, lane 0 or 1, without a look.
    return kEmyAreaFirst + srnd(app) % 2;
  }
  // With lane 2 rejected below, a column can land on 9, 10, 12 or 13, and a one-cell enemy on
  // those or 15.
  const int32_t span = size == kEmySizeColumn ? 6 : size == kEmySizeOne ? 7 : kEmyCells;
  for (int32_t draw = 0; draw < kPlaceDraws; ++draw) {
    const int32_t area = kEmyAreaFirst + srnd(app) % span;
    if (emy_area_lane(area) == kLastLane) continue;
    if (area_chr_chk(gs, app, area, 0) != 0) continue;
    if (size == kEmySizeColumn && area_chr_chk(gs, app, area + kLanes, 0) != 0) continue;
    return area;
  }
  // Reached when all draws were rejected, which can happen even though a place is free.
  return -1;
}

float emy_pos_get(gameSystem& gs, GameLib& app, int32_t idx, int32_t cell, int32_t coord) {
  const int32_t e = btl_chr_emy_slot(app, idx);
  // A combatant without an enemy slot gets class 0 and so the default rows.
  const int32_t size = e < 0 ? 0 : app.monster_dat_tbl[static_cast<size_t>(e)][kMonSizeColumn];
  return emy_pos_get_sub(gs, app, idx, cell, coord, size);
}

float emy_pos_get_sub(gameSystem& /*gs*/, GameLib& app, int32_t idx, int32_t cell, int32_t coord,
                      int32_t size) {
  if (!is_cell(cell) || coord < 0 || coord >= static_cast<int32_t>(btl_mon_pos_dat[0].size())) return 0;
  const auto row = static_cast<size_t>(pos_row_base(size) + cell);
  const float v = btl_mon_pos_dat[row][static_cast<size_t>(coord)];
  // Without a valid combatant there is no image to look up, so the plain table value is returned.
  if (!btl_chr_idx_ok(idx)) return v;
  return v + btl_mon_pos_img_shift(app.btl_chr_img_no[static_cast<size_t>(idx)], coord);
}

void btl_chr_pos_set(gameSystem& /*gs*/, GameLib& app) {
  const int32_t n = std::min<int32_t>(app.btl_chr_max, kBtlChrSlots);
  for (int32_t i = 0; i < n; ++i) {
    const auto s = static_cast<size_t>(i);
    if (app.btl_chr_ptn[s] < 0) continue;
    const int32_t area = app.btl_chr_area[s];
    int32_t rank = 0;
    if (i < app.btl_ply_max) {
      rank = party_cell_rank(chr_party_cell(app, btl_ply_chr_no(app, i)));
      // Party areas start at 0, so no offset is taken off: area 7 gives rank 2. An area outside
      // the party's cells falls back to the front rank.
      if (rank < 0) rank = area >= 0 && area < kPartyCells ? area / kLanes : 0;
    } else {
      rank = std::max<int32_t>(emy_area_rank(area), 0);
    }
    app.btl_chr_pos[s] = static_cast<int16_t>(rank);
  }
}

}  // namespace game
