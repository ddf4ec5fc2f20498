/*
 * Sends characters on across conveyor and ice tiles while they stand there. Each watched entry
 * pairs a character with the move a floor last gave it. The two drivers visit the entries and run
 * a step for riders whose position equals their target; the step reads the tile under the rider,
 * stores a move and pushes the target gchr_object_x/y on by it. Belt and ice share that one stored
 * move, so the kOnBelt and kOnIce bits tell which floor it belongs to. The table must be
 * initialised before the drivers run, with plyIdx already naming the player.
 */
#include "field/map/floors.h"

#include <cstddef>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "data/tables/field_tables.h"
#include "data/tables/map_file_tables.h"
#include "field/collision/collision.h"
#include "state/jewel_board.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int16_t kFreeRider = 200;
constexpr int32_t kTries = 4;  // a full cell, then 45, 30 and 15 units

// Character flag bits.
constexpr int32_t kForced = 0x40;

// The cell a belt tile sends its rider, tile first + 0 to first + 3.
constexpr int16_t kBelt[4][2] = {{grid::kCell, 0}, {0, -grid::kCell}, {-grid::kCell, 0}, {0, grid::kCell}};

constexpr int32_t kHeavyJewel = 329, kStudlessJewel = 330;

bool valid_slot(int32_t n) {
  return in_range(n, cap::kFieldChars);
}
bool world_map(const GameLib& app) {
  const int32_t map = app.scr_hensu[save_var::kMapNumber];
  return map == 0 || map == 33;
}

// The nearest multiple of a cell, also for a position left of the map.
int32_t snap(int32_t v) {
  // Half a cell is added and the sum is then divided rounding down, so 40 gives 60 and -40 gives
  // -60. A plain division would cut -10 / 60 to 0 and pull positions left of the map to the wrong
  // cell.
  const int32_t s = v + grid::kCell / 2;
  return (s >= 0 ? s / grid::kCell : (s - grid::kCell + 1) / grid::kCell) * grid::kCell;
}

// The tile set of the current map within the floor tables, -1 for none.
int32_t tile_set(gameSystem& gs, GameLib& app) {
  const int32_t s = gctrl_map_png_idx_get(gs, app);
  return s >= 0 && s < kTileSetRows ? s : -1;
}

// The low byte of the tile placed on the cell under character `c`; -1 off
// the map or off the map arrays, which is no floor tile.
int32_t tile_under(const GameLib& app, int32_t c) {
  const auto n = at(c);
  // The cell is taken from the character's middle: at x 40 the probe is 70, which is already
  // column 1.
  const int32_t px = app.gchr_x[n] + grid::kCell / 2, py = app.gchr_y[n] + grid::kCell / 2;
  // Tested before the division, because -10 / 60 is 0 in C++ and would read the first column.
  if (px < 0 || py < 0) return -1;
  const int32_t mx = px / grid::kCell, my = py / grid::kCell;
  const auto wide = static_cast<int32_t>(app.map_data_put.size());
  const auto high = static_cast<int32_t>(app.map_data_put[0].size());
  if (mx >= wide || my >= high || mx >= app.map_size_x || my >= app.map_size_y) return -1;
  return app.map_data_put[at(mx)][at(my)] & 0xFF;
}

// A pair of zeros stands for no move; the entry goes on watching its rider.
bool has_move(const GameLib& app, int32_t m) {
  return app.mov_yuka_x[at(m)] != 0 || app.mov_yuka_y[at(m)] != 0;
}
void clear_move(GameLib& app, int32_t m) {
  app.mov_yuka_x[at(m)] = app.mov_yuka_y[at(m)] = 0;
}

// A ride or slide that ends: the rider stands where it was sent.
void ride_ends(GameLib& app, int32_t c, int32_t m, int32_t bits) {
  const auto n = at(c);
  clear_move(app, m);
  app.gchr_flg[n] &= ~bits;
  // The encounter count compares the player's steps; another rider's
  // stop is none of its business.
  if (c == app.plyIdx) {
    app.ply_old_x = app.gchr_object_x[n];
    app.ply_old_y = app.gchr_object_y[n];
  }
}

// A floor takes the rider: a tapped cell is forgotten.
void drop_touch_target(GameLib& app) {
  app.ply_next_pos_x = -1;
  app.ply_next_talk_id = -1;
  app.ply_next_pos_key = 0;
  app.ply_next_pos_disp_x = -1;
}

bool free_move(gameSystem& gs, GameLib& app, int32_t c, int32_t x, int32_t y, int32_t vec) {
  // A step is free when the hit mark is clear and the walk index lies below atrWlk[1], where the
  // walls begin.
  const int32_t r = mov_hit_chk(gs, app, c, x, y, vec, 0);
  return (r & kHitMark) == 0 && r < app.atrWlk[1];
}

// The longest of a cell, 45, 30 and 15 units along (dx, dy) that is free.
bool fitting_move(gameSystem& gs, GameLib& app, int32_t c, int32_t vec, int32_t& dx, int32_t& dy) {
  // dx and dy are changed in place. If 60 and 45 are blocked but 30 is free, they come back as 30;
  // after four failures they have shrunk to 0.
  const auto n = at(c);
  for (int32_t i = 0; i < kTries; ++i) {
    if (free_move(gs, app, c, app.gchr_x[n] + dx, app.gchr_y[n] + dy, vec)) return true;
    // Each part shrinks towards 0 and a zero part stays zero, so a straight move keeps its
    // direction.
    dx += dx > 0 ? -grid::kSub : (dx < 0 ? grid::kSub : 0);
    dy += dy > 0 ? -grid::kSub : (dy < 0 ? grid::kSub : 0);
  }
  return false;
}

// Both drivers: every watched rider standing still gets its floor step;
// the controlled character is spared while the party wears `jewel`.
void drive(gameSystem& gs, GameLib& app, int32_t jewel,
           void (*step)(gameSystem&, GameLib&, int32_t, int32_t)) {
  if (world_map(app)) return;
  for (size_t m = 0; m < app.mov_yuka_chk_chr.size(); ++m) {
    const int32_t c = app.mov_yuka_chk_chr[m];
    if (c == kFreeRider || !valid_slot(c)) continue;
    if (c == app.plyIdx && chk_jewel_all(app, jewel) != 0) continue;
    const auto n = at(c);
    // A rider still on its way to the target is left alone; stepping it every frame would push the
    // target further ahead each time.
    if (app.gchr_x[n] != app.gchr_object_x[n] || app.gchr_y[n] != app.gchr_object_y[n]) continue;
    step(gs, app, c, static_cast<int32_t>(m));
  }
}

}  // namespace

void mov_yuka_chk_init(gameSystem&, GameLib& app) {
  app.mov_yuka_chk_chr.fill(kFreeRider);
  app.mov_yuka_x.fill(0);
  app.mov_yuka_y.fill(0);
  app.mov_yuka_chk_chr[0] = static_cast<int16_t>(app.plyIdx);
}

int32_t mov_yuka_ctrl_idx_get(gameSystem&, GameLib& app, int32_t cidx) {
  for (size_t i = 0; i < app.mov_yuka_chk_chr.size(); ++i) {
    if (app.mov_yuka_chk_chr[i] == cidx) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t mov_yuka_ctrl_chr_set(gameSystem& gs, GameLib& app, int32_t cidx) {
  // A character already watched keeps its entry and its move, so asking again in mid-ride neither
  // stops the ride nor fills a second entry.
  const int32_t held = mov_yuka_ctrl_idx_get(gs, app, cidx);
  if (held >= 0) return held;
  for (size_t i = 0; i < app.mov_yuka_chk_chr.size(); ++i) {
    if (app.mov_yuka_chk_chr[i] != kFreeRider) continue;
    app.mov_yuka_chk_chr[i] = static_cast<int16_t>(cidx);
    app.mov_yuka_x[i] = app.mov_yuka_y[i] = 0;
    return static_cast<int32_t>(i);
  }
  return -1;
}

// Frees the table entry alone; the character's flags and target stay as they are.
int32_t mov_yuka_ctrl_chr_clr(gameSystem& gs, GameLib& app, int32_t cidx) {
  const int32_t i = mov_yuka_ctrl_idx_get(gs, app, cidx);
  if (i < 0) return -1;
  const auto e = static_cast<size_t>(i);
  app.mov_yuka_chk_chr[e] = kFreeRider;
  app.mov_yuka_x[e] = app.mov_yuka_y[e] = 0;
  return i;
}

int32_t gctrl_map_png_idx_get(gameSystem& /*gs*/, GameLib& app) {
  return map_png_name_idx_get(app.scr_hensu[save_var::kMapNumber]);
}

void jidou_yuka_mov_chk_sub(gameSystem& gs, GameLib& app, int32_t cidx, int32_t midx) {
  if (!valid_slot(cidx) || midx < 0 || at(midx) >= app.mov_yuka_chk_chr.size()) return;
  const auto n = at(cidx);
  const auto e = at(midx);
  const int32_t s = tile_set(gs, app);
  const int32_t first = s >= 0 ? MyukaTbl[at(s)][0] : -1, last = s >= 0 ? MyukaTbl[at(s)][1] : -1;
  const int32_t t = tile_under(app, cidx);
  // A first tile of -1 means the set has no belts. Otherwise the range may span at most four
  // tiles, since the offset from first indexes kBelt.
  const bool belt = first != -1 && t >= first && t <= last;

  bool given = false;
  if (belt || has_move(app, midx)) {
    drop_touch_target(app);
    bool go = true;
    const int32_t k = t - first;  // 0 right, 1 up, 2 left, 3 down
    if (belt && !has_move(app, midx)) {
      // Pulled onto the belt's line first, then carried.
      if (k == 0 || k == 2) {
        // A belt running left or right needs the rider on a row. At y 130 the target becomes 120
        // and go is false, so no move is given yet; once the rider stands at 120 the step runs
        // again and carries it.
        app.gchr_object_y[n] =
            static_cast<int16_t>((app.gchr_y[n] + grid::kCell / 2) / grid::kCell * grid::kCell);
        go = app.gchr_y[n] % grid::kCell == 0;
      } else {
        app.gchr_object_x[n] =
            static_cast<int16_t>((app.gchr_x[n] + grid::kCell / 2) / grid::kCell * grid::kCell);
        go = app.gchr_x[n] % grid::kCell == 0;
      }
    }
    if (belt && go) {
      app.mov_yuka_x[e] = kBelt[k][0];
      app.mov_yuka_y[e] = kBelt[k][1];
      app.gchr_move_muki[n] = static_cast<int8_t>(k);
      given = true;
    } else if (!belt && (app.gchr_flg[n] & gchr::kOnBelt) != 0) {
      ride_ends(app, cidx, midx, gchr::kOnBelt | kForced);
    }
  }
  // A slide on ice is left to the ice step unless a belt tile has just given a new move.
  if ((app.gchr_flg[n] & gchr::kOnIce) != 0 && !given) return;
  if (!has_move(app, midx)) return;

  app.gchr_object_x[n] = static_cast<int16_t>(snap(app.gchr_object_x[n] + app.mov_yuka_x[e]));
  app.gchr_object_y[n] = static_cast<int16_t>(snap(app.gchr_object_y[n] + app.mov_yuka_y[e]));
  app.gchr_spd[n] = 30;
  app.gchr_flg[n] |= gchr::kOnBelt | kForced;
  if (cidx == app.plyIdx) {
    app.sftKeyChg = app.sftKeyChg2 = soft::kNone;
    app.jidou_muki = -1;
  }
}

void ice_yuka_mov_chk_sub(gameSystem& gs, GameLib& app, int32_t cidx, int32_t midx) {
  if (!valid_slot(cidx) || midx < 0 || at(midx) >= app.mov_yuka_chk_chr.size()) return;
  if ((app.mnuFlg & mnu::kTopPage) != 0 || world_map(app)) return;
  const auto n = at(cidx);
  const auto e = at(midx);
  const int32_t s = tile_set(gs, app);
  const int32_t ice = s >= 0 ? KyukaTbl[at(s)] : -1;
  // A set without ice still goes on while a move is stored, so that a slide under way can be ended
  // below.
  if (ice == -1 && !has_move(app, midx)) return;
  const int32_t t = tile_under(app, cidx);

  if (ice != -1 && t == ice) {
    drop_touch_target(app);
    const int32_t h = app.gchr_move_muki[n];
    bool found = false;
    int32_t dx = 0, dy = 0;
    // A heading outside 0 to 7 finds no move, which ends the slide.
    if (h >= 0 && h <= 7) {
      dx = grid::kCell * dir_unit_tbl[at(h)][0];
      dy = grid::kCell * dir_unit_tbl[at(h)][1];
      found = fitting_move(gs, app, cidx, h, dx, dy);
      if (!found && h >= 4) {
        // A diagonal into a wall slides on along the free axis, across first.
        const bool east = h == 4 || h == 7, north = h == 4 || h == 5;
        // For heading 5, up and left, the probes are -15 across and -15 up, the full moves -60
        // each, and the new headings 2 and 1.
        const int32_t sx = east ? grid::kSub : -grid::kSub, hx = east ? grid::kCell : -grid::kCell,
                      ax = east ? 0 : 2;
        const int32_t sy = north ? -grid::kSub : grid::kSub, vy = north ? -grid::kCell : grid::kCell,
                      ay = north ? 1 : 3;
        int32_t d = -1;
        if (free_move(gs, app, cidx, app.gchr_x[n] + sx, app.gchr_y[n], h)) {
          d = ax;
          dx = hx;
          dy = 0;
        } else if (free_move(gs, app, cidx, app.gchr_x[n], app.gchr_y[n] + sy, h)) {
          d = ay;
          dx = 0;
          dy = vy;
        }
        if (d >= 0) {
          // The new heading is stored, so the next step slides straight on instead of trying the
          // diagonal again.
          app.gchr_move_muki[n] = static_cast<int8_t>(d);
          found = fitting_move(gs, app, cidx, d, dx, dy);
        }
      }
    }
    if (!found) {
      // The rider may still stand on ice. The next step tries its heading again, so turning
      // towards a free cell starts a new slide.
      ride_ends(app, cidx, midx, gchr::kOnIce | kForced);
      return;
    }
    app.mov_yuka_x[e] = static_cast<int16_t>(dx);
    app.mov_yuka_y[e] = static_cast<int16_t>(dy);
  } else if ((app.gchr_flg[n] & gchr::kOnIce) != 0) {
    ride_ends(app, cidx, midx, gchr::kOnIce | kForced);
    return;
  }

  // While the rider is on a belt the stored move is the belt's, and applying it here as well would
  // send the rider twice.
  if ((app.gchr_flg[n] & gchr::kOnBelt) != 0 || !has_move(app, midx)) return;
  const int32_t mx = app.mov_yuka_x[e], my = app.mov_yuka_y[e];
  int32_t ox = app.gchr_object_x[n] + mx, oy = app.gchr_object_y[n] + my;
  // A straight slide ends on a whole cell along its axis: from x 135 a move of 45 gives 180, and
  // from 130 a move of 60 gives 190, rounded to 180. A diagonal keeps its exact length.
  if (my == 0) ox = snap(ox);
  if (mx == 0) oy = snap(oy);
  app.gchr_object_x[n] = static_cast<int16_t>(ox);
  app.gchr_object_y[n] = static_cast<int16_t>(oy);
  app.gchr_flg[n] |= gchr::kOnIce | kForced;
  app.sftKeyChg = app.sftKeyChg2 = soft::kNone;
}

void jidou_yuka_mov_chk(gameSystem& gs, GameLib& app) {
  drive(gs, app, kHeavyJewel, jidou_yuka_mov_chk_sub);
}

// Works on the same entries as the conveyor driver. Once either has pushed a rider's target away,
// the other skips that rider until it stands on its target again.
void ice_yuka_mov_chk(gameSystem& gs, GameLib& app) {
  drive(gs, app, kStudlessJewel, ice_yuka_mov_chk_sub);
}

}  // namespace game
