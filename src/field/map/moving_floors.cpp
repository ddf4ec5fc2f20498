// The moving floors: the floor under a character, the riders carried along
// with a floor's step and the turn at the end of a floor's route.
#include "field/map/moving_floors.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "data/tables/event_map_tables.h"
#include "field/characters/characters.h"
#include "field/characters/member_switch.h"
#include "field/characters/mover.h"
#include "field/collision/collision.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int8_t kMoveFloor = 5;

// Route columns.
constexpr size_t kAxis = 2, kFirstEnd = 3, kSecondEnd = 4, kWait = 5;

bool valid_slot(int32_t n) {
  return in_range(n, cap::kFieldChars);
}
// The slots in use, never more than there are.
int32_t slots_in_use(const GameLib& app) {
  return std::clamp<int32_t>(app.eveChrCnt, 0, cap::kFieldChars);
}

// The life check comes first, so a slot no longer alive is not taken for a floor because of an old
// move type.
bool is_floor(gameSystem& gs, GameLib& app, int32_t k) {
  return gchr_chk_life(gs, app, k) && app.gchr_move_type[at(k)] == kMoveFloor;
}

}  // namespace

// Returns the slot of the floor under character num once moved by (ofsx, ofsy), or -1. The probe
// point is the middle of the character's width, 15 above its lower edge, or at its top edge when
// ofsy is negative.
int32_t mov_flo_dis_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t ofsx, int32_t ofsy) {
  if (!valid_slot(num)) return -1;
  const auto n = at(num);
  const int32_t x = app.gchr_x[n], y = app.gchr_y[n];
  const int32_t w = app.gchr_atr_size_x[n], h = app.gchr_atr_size_y[n];
  const int32_t px = ofsx + x + w / 2;
  const int32_t py = ofsy + (ofsy >= 0 ? y + h - 15 : y);
  const int32_t bot = ofsy >= 0 ? y + h : y;

  // Slot 0 is never a floor; the highest slot wins.
  for (int32_t k = slots_in_use(app) - 1; k >= 1; --k) {
    if (!is_floor(gs, app, k)) continue;
    const auto f = at(k);
    const int32_t xk = app.gchr_x[f], yk = app.gchr_y[f];
    const int32_t wk = app.gchr_atr_size_x[f], hk = app.gchr_atr_size_y[f];
    bool carried = false;
    if (num == app.plyIdx) {
      // Just after boarding the player must stand well on it.
      const int32_t reach = app.now_mov_flg != 0 ? 15 : 45;
      // With ofsy at 0 or more, the py test already keeps bot within 15 of the floor's lower edge,
      // so reach matters only for upward probes. With ofsy -30 and the player's top 25 below that
      // edge, py is 5 inside the floor: a reach of 45 accepts this and 15 refuses it.
      carried = xk <= px && px <= xk + wk && yk <= py && py <= yk + hk && yk + hk + reach >= bot;
    } else if (app.lif_thw_flg != 0) {
      if (app.gchr_char_type[n] != 0) return -1;
      // The edges are excluded here, unlike in the other cases, so a point exactly on the border
      // is not on the floor.
      carried = xk < px && px < xk + wk && yk < py && py < yk + hk;
    } else if (xk <= px && px <= xk + wk) {
      const int32_t t = py + 15;
      if (num == app.ply_sub_num && ofsx == 0 && ofsy == 0 && yk + hk / 2 < py) {
        // In the floor's lower half this character may overhang. On a floor 60 high at y 100, py
        // may go up to 175, so its lower edge may reach 190, 30 past the floor's end at 160; the
        // branch below stops at 160.
        carried = py - 15 >= yk && yk + hk / 2 + 30 >= py - 15;
      } else {
        carried = t >= yk && yk + hk >= t;
      }
    }
    if (carried) return k;
  }
  return -1;
}

// Looks for riders of floor num. A non-zero mode only asks, returning 1 at the first rider without
// moving anyone; mode 0 moves every rider found and returns 0, so that result does not mean the
// floor was empty.
int32_t mov_flor_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t /*x*/, int32_t /*y*/,
                         int32_t mode) {
  if (!valid_slot(num)) return 0;
  const auto f = at(num);
  const bool apart = (app.scr_hensu[save_var::kFieldPlayerBits] & ply_state::kApart) != 0;
  for (int32_t r = slots_in_use(app) - 1; r >= 0; --r) {
    // The held character is skipped because it is placed below from its holder's new position;
    // moving it here as well would shift it twice.
    if (r == num || r == app.ply_act_num) continue;
    const auto k = at(r);
    if (app.gchr_move_type[k] == kMoveFloor) continue;
    if (r == app.ply_sub_num && !apart) continue;
    // The player running field effect 1 stays where he is.
    if (r == 0 && app.ply_efe_num == 1 && app.ply_efe_cnt > 0) break;
    if (!gchr_chk_life(gs, app, r) || (app.gchr_flg[k] & gchr::kHidden) != 0) continue;
    // A rider's position must fall in a 60 by 60 box around the floor's own: for a floor at (300,
    // 300), x from 270 to 329 and y from 255 to 314.
    const int32_t fx = app.gchr_x[f], fy = app.gchr_y[f];
    if (app.gchr_x[k] < fx - 30 || app.gchr_x[k] > fx + 29 || app.gchr_y[k] < fy - 45 ||
        app.gchr_y[k] > fy + 14)
      continue;
    if (mode != 0) return 1;

    app.now_mov_flg = 4;
    app.gchr_flg[k] |= gchr::kKeepFacing;
    if (r == app.plyIdx) app.flo_ply_sub_flg = 2;
    // The rider takes the floor's direction and speed; the facing flag is set just for this call
    // and cleared right after, even if it was set before.
    gctrl_gchr_move(gs, app, r, app.gchr_move_muki[f], app.gchr_spd[f], 4, app.gchr_spd[f], 0);
    app.gchr_flg[k] &= ~gchr::kKeepFacing;
    const int32_t a = app.ply_act_num;
    if (r == 0 && ply_status_chk(gs, app, 0) && valid_slot(a)) {
      // What the player holds stays on his head.
      const auto h = at(a);
      app.gchr_object_x[h] = app.gchr_x[h] = app.gchr_x[0];
      // The held thing overlaps the holder's top by 9: with the holder at y 300 and a height of
      // 40, it goes to 269.
      app.gchr_object_y[h] = app.gchr_y[h] = static_cast<int16_t>(app.gchr_y[0] - app.gchr_atr_size_y[h] + 9);
      if (a <= 1) {
        // These copies hold the position in 65536ths, and must follow the whole-number position
        // set above.
        app.ply_fmov_x[h] = app.gchr_x[h] * 65536;
        app.ply_fmov_y[h] = app.gchr_y[h] * 65536;
      }
    }
    if (r == app.ply_sub_num) app.ply_sub_mov_flg = 1;
  }
  return 0;
}

// Acts only once the floor has reached or passed its target, kept in gchr_bef_x or gchr_bef_y,
// while moving toward it; at other times it changes nothing. Bit 0 of the axis column selects a
// vertical route.
void mov_flor_turn(gameSystem&, GameLib& app, int32_t num, int32_t x, int32_t y,
                   const std::array<int16_t, 8>& route) {
  if (!valid_slot(num)) return;
  const auto n = at(num);
  const int32_t d = app.gchr_move_muki[n];
  const bool vertical = (route[kAxis] & 1) != 0;
  int32_t b = 0;
  if (vertical) {
    b = app.gchr_bef_y[n];
    if (!((d == 1 && b >= y) || (d == 3 && y >= b))) return;
    // Setting the floor exactly on its target removes any overshoot, so errors do not add up over
    // repeated trips.
    app.gchr_object_y[n] = app.gchr_y[n] = static_cast<int16_t>(b);
  } else {
    b = app.gchr_bef_x[n];
    if (!((d == 2 && b >= x) || (d == 0 && x >= b))) return;
    app.gchr_object_x[n] = app.gchr_x[n] = static_cast<int16_t>(b);
  }
  // Route ends are in cells and targets in units. With ends 4 and 9, arriving at cell 9 sends the
  // floor back to 4, and arriving at 4 sends it to 9.
  const int32_t next =
      (b / grid::kCell == route[kFirstEnd] ? route[kSecondEnd] : route[kFirstEnd]) * grid::kCell;
  if (vertical) {
    app.gchr_bef_y[n] = static_cast<int16_t>(next);
  } else {
    app.gchr_bef_x[n] = static_cast<int16_t>(next);
  }
  // A wait above 127 is cut to 127 to fit the int8_t counter.
  app.gchr_think_cnt[n] = static_cast<int8_t>(std::clamp<int32_t>(route[kWait], INT8_MIN, INT8_MAX));
  // Adding 2 and keeping two bits reverses the direction: 0 and 2 swap, as do 1 and 3.
  app.gchr_move_muki[n] = static_cast<int8_t>((d + 2) & 3);
}

void mov_flor_think(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y) {
  if (!valid_slot(num)) return;
  // A floor whose route row is off the table or is its end row has no route.
  const int32_t row = app.gchr_think_val[at(num)];
  if (row < 0 || at(row) >= flo_thk_tbl.size() || flo_thk_tbl[at(row)][0] == -1) return;
  mov_flor_turn(gs, app, num, x, y, flo_thk_tbl[at(row)]);
}

}  // namespace game
