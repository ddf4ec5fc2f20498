/*
 * Turns touch positions into taps, drags and flicks on numbered screen areas and scrolls item
 * lists with them. An area is registered by drag_area_set and read by drag_ctrl, which reports the
 * move from the drag's start point until the pointer is released or leaves. drag_button_ctrl feeds
 * that result into a list prepared by drag_button_init, committing whole cells to the first item
 * and snapping the rest to zero; drag_button_draw_ctrl then supplies the shift for drawing. Their
 * state lives in gameSystem arrays indexed by area id, with -1 for no point or pointer. The scroll
 * bar, last_move_chk and flick_chk keep no area state.
 */
#include "input/drag.h"

#include <cstdlib>

#include "base/host.h"
#include "graphics/draw.h"
#include "graphics/shapes.h"
#include "input/vkeys.h"

namespace game {

namespace {

// Counted in calls of drag_ctrl, which returns DRAG_NONE for that many calls after a reset and
// reads the touch from the next one on.
constexpr int32_t kDragStartWait = 5;
constexpr int32_t kDragDistance = 15;  // units from the start before a drag
// Has to be exceeded on one axis: a move of 20 is no flick, 21 is.
constexpr int32_t kFlickDistance = 20;
constexpr int32_t kFlickSteps = 9;
// Units per step; snap_step also uses it as the distance at which the offset counts as 0.
constexpr int32_t kSnapStep = 10;

bool id_ok(int32_t id) {
  return id >= 0 && id < kDragAreas;
}

// The drag under way on area i, if any, is let go.
void drop_drag(gameSystem& gs, size_t i) {
  // drag_end_x/y are left alone here, because each held step in drag_ctrl writes them again before
  // a release reads them.
  gs.drag_start_x[i] = gs.drag_start_y[i] = -1;
  gs.drag_idx[i] = -1;
  gs.drag_mode[i] = 0;
  gs.drag_time[i] = 0;
}

// Frees the area and rearms its start wait. The tap cell count goes to 0, so tap_cell finds
// nothing until the area is set again.
void reset_area(gameSystem& gs, size_t i) {
  gs.drag_set_flg[i] = 0;
  drop_drag(gs, i);
  gs.drag_end_x[i] = gs.drag_end_y[i] = -1;
  gs.drag_key_area_max[i] = 0;
  gs.drag_wait[i] = kDragStartWait;
}

// The point lies strictly inside the rectangle (edges outside).
bool inside(int32_t px, int32_t py, int32_t rx, int32_t ry, int32_t rw, int32_t rh) {
  return rx < px && px < rx + rw && ry < py && py < ry + rh;
}

bool inside_area(const gameSystem& gs, size_t i, int32_t x, int32_t y) {
  return inside(x, y, gs.drag_area_x[i], gs.drag_area_y[i], gs.drag_area_wh[i], gs.drag_area_ht[i]);
}

// A pointer held and not released in this step.
bool held(const gameSystem& gs, int p) {
  // last_touch_pos_x is filled in the release step, so a pointer just let go fails this test and
  // drag_ctrl goes on to its release branch.
  const auto pi = static_cast<size_t>(p);
  return gs.touch_pos_x[pi] != -1 && gs.last_touch_pos_x[pi] == -1;
}

// The first tap cell containing the point, or -1.
int32_t tap_cell(const gameSystem& gs, size_t i, int32_t px, int32_t py) {
  const int32_t xlen = gs.drag_key_area_xlen[i];
  // Guards the division below; an area set with no columns has no tap cells.
  if (xlen < 1) return -1;
  for (int32_t j = 0; j < gs.drag_key_area_max[i]; ++j) {
    // Cells are numbered row by row: with xlen 3, j = 4 is column 1, row 1. Since inside() leaves
    // the edges out, a point exactly on the border of two touching cells belongs to neither.
    const int32_t c = j % xlen, r = j / xlen;
    const int32_t x0 = gs.drag_area_x[i] + gs.drag_key_area_ofx[i] + gs.drag_key_area_addx[i] * c;
    const int32_t y0 = gs.drag_area_y[i] + gs.drag_key_area_ofy[i] + gs.drag_key_area_addy[i] * r;
    if (inside(px, py, x0, y0, gs.drag_key_area_width[i], gs.drag_key_area_height[i])) return j;
  }
  return -1;
}

// The flick a move from start to end gives, by its larger axis: up, down,
// left or right; `codes` holds the results for right, up, left, down.
int32_t flick_dir(int32_t dx, int32_t dy, const std::array<int32_t, 4>& codes) {
  // dx and dy are start minus end, so positive values mean a move left or up. From x 100 to 60
  // with dy 10, dx is 40 and codes[2], left, is returned. Equal lengths count as horizontal.
  if (std::abs(dx) < std::abs(dy)) return dy >= 0 ? codes[1] : codes[3];
  return dx >= 0 ? codes[2] : codes[0];
}

}  // namespace

void drag_area_init(gameSystem& gs) {
  for (size_t i = 0; i < kDragAreas; ++i) {
    reset_area(gs, i);
    gs.drag_reset_flg[i] = 0;
  }
}

// Marks every area as stale. drag_area_set, or drag_ctrl once its wait is over, takes the mark off
// again, and drag_area_clr then frees the areas that still carry it. Clearing directly after
// marking would free every set area.
void drag_area_reset(gameSystem& gs) {
  gs.drag_reset_flg.fill(1);
}

void drag_area_clr(gameSystem& gs) {
  for (size_t i = 0; i < kDragAreas; ++i) {
    if (gs.drag_set_flg[i] == 1 && gs.drag_reset_flg[i] == 1) reset_area(gs, i);
  }
}

// May be repeated while a drag is under way: only the geometry and the two flags are written, not
// the drag's start, pointer, mode or wait.
void drag_area_set(gameSystem& gs, int32_t drag_id, int32_t x, int32_t y, int32_t wh, int32_t ht,
                   int32_t key_area_ofx, int32_t key_area_ofy, int32_t key_area_max, int32_t key_area_xlen,
                   int32_t key_area_width, int32_t key_area_height, int32_t key_area_addx,
                   int32_t key_area_addy) {
  if (!id_ok(drag_id)) return;
  const auto i = static_cast<size_t>(drag_id);
  // Only x gets the screen offset; the stored rectangle is later compared directly with touch
  // positions.
  gs.drag_area_x[i] = x + gs.screen_ofx;
  gs.drag_area_y[i] = y;
  gs.drag_area_wh[i] = wh;
  gs.drag_area_ht[i] = ht;
  gs.drag_key_area_ofx[i] = key_area_ofx;
  gs.drag_key_area_ofy[i] = key_area_ofy;
  gs.drag_key_area_max[i] = key_area_max;
  gs.drag_key_area_xlen[i] = key_area_xlen;
  gs.drag_key_area_width[i] = key_area_width;
  gs.drag_key_area_height[i] = key_area_height;
  gs.drag_key_area_addx[i] = key_area_addx;
  gs.drag_key_area_addy[i] = key_area_addy;
  gs.drag_set_flg[i] = 1;
  gs.drag_reset_flg[i] = 0;
}

// Replaces the remaining wait; with 0 the next drag_ctrl call reads the touch at once.
void drag_ctrl_wait_set(gameSystem& gs, int32_t drag_id, int32_t wait) {
  if (id_ok(drag_id)) gs.drag_wait[static_cast<size_t>(drag_id)] = wait;
}

// Advances the area by one step and returns what happened. While held it returns the drag mode,
// with the move from the start point; on release it returns a tap, a flick or the last move and
// then forgets the drag. The outputs are first set to "nothing", so the early returns leave them
// defined.
int32_t drag_ctrl(gameSystem& gs, int32_t drag_id, int32_t& move_add_pos_x, int32_t& move_add_pos_y,
                  int32_t& key_on_area, int32_t& move_ofs_x, int32_t& move_ofs_y, int32_t flick_on) {
  move_add_pos_x = move_add_pos_y = 0;
  key_on_area = -1;
  move_ofs_x = move_ofs_y = -1;
  if (!id_ok(drag_id)) return DRAG_NONE;
  const auto i = static_cast<size_t>(drag_id);
  if (gs.drag_set_flg[i] == 0) return DRAG_NONE;
  // This return comes before the stale mark is removed, so during the wait only drag_area_set
  // keeps the area alive.
  if (gs.drag_wait[i] > 0) {
    --gs.drag_wait[i];
    return DRAG_NONE;
  }
  gs.drag_reset_flg[i] = 0;
  // A pad direction takes precedence over touch and drops the drag without a tap or a release
  // move.
  if (gs.app().joy & keys::kDirs) {
    drop_drag(gs, i);
    return DRAG_CANCEL;
  }

  // The driving pointer: down inside the area, and still inside once dragging.
  int p = -1;
  for (int q = 0; q < 3 && p == -1; ++q) {
    const auto qi = static_cast<size_t>(q);
    // Once a pointer owns the drag the others are skipped, so a second finger cannot take it over.
    if (!held(gs, q) || (gs.drag_idx[i] != -1 && gs.drag_idx[i] != q)) continue;
    if ((gs.first_touch_pos_x[qi] != -1 &&
         inside_area(gs, i, gs.first_touch_pos_x[qi], gs.first_touch_pos_y[qi])) ||
        (gs.drag_idx[i] != -1 && inside_area(gs, i, gs.touch_pos_x[qi], gs.touch_pos_y[qi]))) {
      p = q;
    }
  }

  if (p != -1) {
    const auto pi = static_cast<size_t>(p);
    const int32_t cx = gs.touch_pos_x[pi], cy = gs.touch_pos_y[pi];
    gs.drag_idx[i] = p;
    // Stops counting at 10, one past the flick limit, which is enough to mark the drag as too slow
    // for a flick.
    if (gs.drag_time[i] <= kFlickSteps) ++gs.drag_time[i];
    gs.drag_end_x[i] = cx;
    gs.drag_end_y[i] = cy;
    move_ofs_x = cx - gs.drag_area_x[i];
    move_ofs_y = cy - gs.drag_area_y[i];
    // The first contact only records the start; moves are measured from the next step on.
    if (gs.drag_start_x[i] == -1) {
      gs.drag_start_x[i] = cx;
      gs.drag_start_y[i] = cy;
      return gs.drag_mode[i];
    }
    move_add_pos_x = cx - gs.drag_start_x[i];
    move_add_pos_y = cy - gs.drag_start_y[i];
    if (gs.drag_mode[i] == 0) {
      // 64-bit products keep the squares from overflowing. A move of (9, 12) gives 81 + 144 = 225
      // and starts the drag, (10, 11) gives 221 and does not. Once started, the drag stays on even
      // if the pointer comes back near its start.
      const int64_t d2 = int64_t{move_add_pos_x} * move_add_pos_x + int64_t{move_add_pos_y} * move_add_pos_y;
      // The whole square root of d2 reaching 15 is d2 reaching 225.
      if (d2 >= int64_t{kDragDistance} * kDragDistance) {
        gs.drag_mode[i] = 1;
      } else {
        // Below the threshold no movement is reported, so a shaky tap does not shift the list.
        move_add_pos_x = move_add_pos_y = 0;
      }
    }
    return gs.drag_mode[i];
  }

  // Released, left the area or never touched.
  int32_t result = DRAG_NONE;
  const int32_t ex = gs.drag_end_x[i], ey = gs.drag_end_y[i];
  const int32_t sx = gs.drag_start_x[i], sy = gs.drag_start_y[i];
  // The pointer went without ever becoming a drag, so this is a tap at the last point held in the
  // area. With no start recorded there was no touch, and the result stays DRAG_NONE.
  if (gs.drag_mode[i] == 0 && sx != -1) {
    move_ofs_x = ex - gs.drag_area_x[i];
    move_ofs_y = ey - gs.drag_area_y[i];
    key_on_area = tap_cell(gs, i, ex, ey);
    result = key_on_area != -1 ? DRAG_TAP : DRAG_NONE;
  } else if (flick_on != 0 && gs.drag_time[i] <= kFlickSteps && gs.drag_mode[i] == 1) {
    result = DRAG_MOVING;
    const int d = gs.drag_idx[i];
    // Without a release point, as when the pointer left the area while still down, no flick is
    // judged and the result stays DRAG_MOVING.
    if (d >= 0 && d < 3 && gs.last_touch_pos_x[static_cast<size_t>(d)] != -1) {
      const int32_t dx = sx - gs.last_touch_pos_x[static_cast<size_t>(d)];
      const int32_t dy = sy - gs.last_touch_pos_y[static_cast<size_t>(d)];
      if (std::abs(dx) > kFlickDistance || std::abs(dy) > kFlickDistance) {
        result = flick_dir(dx, dy, {DRAG_FLICK_RIGHT, DRAG_FLICK_UP, DRAG_FLICK_LEFT, DRAG_FLICK_DOWN});
      }
    }
    move_add_pos_x = ex - sx;
    move_add_pos_y = ey - sy;
  } else if (gs.drag_mode[i] == 1) {
    // The result stays DRAG_NONE while the move is not zero; drag_button_ctrl recognises a
    // finished drag by this pair.
    move_add_pos_x = ex - sx;
    move_add_pos_y = ey - sy;
    move_ofs_x = ex - gs.drag_area_x[i];
    move_ofs_y = ey - gs.drag_area_y[i];
  }
  drop_drag(gs, i);
  return result;
}

// Moves the start of a running drag to the pointer's present place, so later moves count from
// there. The mode is kept, so the 15-unit threshold need not be passed again.
void drag_ctrl_start_pos_set(gameSystem& gs, int32_t drag_id) {
  if (!id_ok(drag_id)) return;
  const auto i = static_cast<size_t>(drag_id);
  if (gs.drag_start_x[i] == -1) return;
  for (int p = 0; p < 3; ++p) {
    const auto pi = static_cast<size_t>(p);
    if (!held(gs, p) || gs.drag_idx[i] != p || !inside_area(gs, i, gs.touch_pos_x[pi], gs.touch_pos_y[pi]))
      continue;
    gs.drag_start_x[i] = gs.touch_pos_x[pi];
    gs.drag_start_y[i] = gs.touch_pos_y[pi];
    return;
  }
}

// Mode 1 scrolls vertically by rows of retu items, mode 0 horizontally by single items. dsp_max is
// the number of cells shown along the list and idx its first item. Any running snap or offset is
// cleared.
void drag_button_init(gameSystem& gs, int32_t drag_id, int32_t mode, int32_t width, int32_t height,
                      int32_t list_all_num, int32_t dsp_max, int32_t retu, int32_t idx) {
  if (!id_ok(drag_id)) return;
  const auto i = static_cast<size_t>(drag_id);
  gs.drag_btn_mode[i] = mode;
  gs.drag_btn_width[i] = width;
  gs.drag_btn_height[i] = height;
  gs.drag_btn_list_all_num[i] = list_all_num;
  gs.drag_btn_gyo[i] = dsp_max;
  gs.drag_btn_retu[i] = retu;
  gs.drag_btn_idx[i] = idx;
  gs.drag_btn_stat[i] = 0;
  gs.drag_btn_add_idx[i] = 0;
  gs.drag_btn_spdx[i] = gs.drag_btn_spdy[i] = 0;
  gs.drag_btn_addx[i] = gs.drag_btn_addy[i] = 0;
  gs.drag_btn_hoseix[i] = gs.drag_btn_hoseiy[i] = 0;
  gs.drag_btn_hosei_addx[i] = gs.drag_btn_hosei_addy[i] = 0;
  gs.drag_btn_add_posx[i] = gs.drag_btn_add_posy[i] = 0;
}

// Returns 1 while the last drag_button_ctrl call reported an action or a snap is still running.
int32_t drag_button_stat_chk(gameSystem& gs, int32_t drag_id) {
  if (!id_ok(drag_id)) return 0;
  const auto i = static_cast<size_t>(drag_id);
  if (gs.drag_set_flg[i] == 0) return 0;
  return gs.drag_btn_stat[i] != 0 || gs.drag_btn_hoseix[i] != 0 || gs.drag_btn_hoseiy[i] != 0 ? 1 : 0;
}

// Sets the first item from outside, but only when the list is at rest; a drag or snap in progress
// would otherwise jump.
void drag_button_idx_chk(gameSystem& gs, int32_t drag_id, int32_t idx) {
  if (!id_ok(drag_id)) return;
  if (drag_button_stat_chk(gs, drag_id) != 0) return;
  const auto i = static_cast<size_t>(drag_id);
  gs.drag_btn_idx[i] = idx < 0 ? 0 : idx;
  gs.drag_btn_hoseix[i] = gs.drag_btn_hoseiy[i] = 0;
  gs.drag_btn_hosei_addx[i] = gs.drag_btn_hosei_addy[i] = 0;
}

namespace {

// The committed first item moved by a released drag of o units along the
// list (o < 0: later items come in); returns false when the list stays
// where it is.  A backward release by whole cells lands on the cell shown
// while dragging.
bool release_move(int32_t& idx, int32_t o, int32_t cell, int32_t step_items, int32_t last_first,
                  int32_t& hosei, int32_t& hosei_add) {
  if (o < 0) {
    if (idx >= last_first) return false;
    // With cell 40, step 1 and idx 2, o = -70 passes one whole cell and leaves 30, more than half,
    // so idx becomes 4 and hosei 10, sliding back by -10. With o = -50 the rest is 10, so idx is 3
    // and hosei -10, sliding up.
    const int32_t v = (-o) / cell;
    idx += step_items * v;
    if (idx > last_first) {
      idx = last_first;
      return false;
    }
    if ((-o) - v * cell > cell / 2) {
      idx += step_items;
      o = (o % cell) + cell;
      hosei_add = -kSnapStep;
    } else {
      hosei_add = kSnapStep;
    }
    hosei = o % cell;
    return true;
  }
  if (o > 0) {
    if (idx < 1) return false;
    // Goes one cell too far back, then steps forward if that is nearer. With cell 40, step 1 and
    // idx 5, o = 50 gives idx 3 and f = -30; 30 is over half, so idx is 4 and hosei 10. With o =
    // 70, f is -10 and idx stays 3.
    const int32_t t = o / cell;
    idx -= step_items * (t + 1);
    if (idx < 0) {
      idx = 0;
      return false;
    }
    int32_t f = o - t * cell - cell;
    // An exact multiple has no rest, so the extra cell is given back: o = 80 with cell 40 moves
    // two cells, not three.
    if (f == -cell) {
      idx += step_items;
      f = 0;
    }
    if (((-f) % cell) > cell / 2) {
      idx += step_items;
      f = (f % cell) + cell;
      hosei_add = -kSnapStep;
    } else {
      hosei_add = kSnapStep;
    }
    hosei = f % cell;
    return true;
  }
  return false;
}

// Splits the display offset m along the list into whole cells, g items
// (`step` items a cell; later items come in for m < 0), and the rest left in
// m.  A move past either end stops the list there with nothing moved and
// returns true.
bool split_offset(int32_t& m, int32_t cell, int32_t step, int32_t last_first, int32_t& idx, int32_t& g) {
  if (m < 0) {
    // With cell 40 and step 3, m = -95 gives g = 6 and leaves m = -15.
    g = step * ((-m) / cell);
    m %= cell;
    if (idx + g < last_first) return false;
    idx = last_first;
  } else if (m > 0) {
    const int32_t q = m / cell;
    // Takes one extra cell so that the rest is not positive and the cell coming in is drawn partly
    // before the frame: with cell 40 and step 3, m = 50 gives g = -6 and m = -30.
    m -= q * cell + cell;
    g = -step * (q + 1);
    if (idx + g >= 0) return false;
    idx = 0;
  } else {
    return false;
  }
  m = g = 0;
  return true;
}

// One snap step toward 0; done within 10 units of it (or past a cell).
void snap_step(int32_t& hosei, int32_t& hosei_add, int32_t cell) {
  hosei += hosei_add;
  if (std::abs(hosei) < kSnapStep || std::abs(hosei) >= cell) hosei = hosei_add = 0;
}

}  // namespace

// Runs one step of the list and returns the tapped cell on the page, or -1. list_start receives
// the committed first item, without the cells passed in a drag still under way. The early returns
// leave both references as they were.
int32_t drag_button_ctrl(gameSystem& gs, int32_t drag_id, int32_t& list_start, int32_t& list_idx,
                         int32_t flick_on) {
  if (!id_ok(drag_id)) return -1;
  const auto i = static_cast<size_t>(drag_id);
  if (gs.drag_set_flg[i] == 0) return -1;
  gs.drag_btn_stat[i] = 0;
  int32_t mx = 0, my = 0, area = -1, ofx = 0, ofy = 0;
  const int32_t a = drag_ctrl(gs, drag_id, mx, my, area, ofx, ofy, flick_on);
  int32_t& hx = gs.drag_btn_hoseix[i];
  int32_t& hy = gs.drag_btn_hoseiy[i];
  // A cancel ends the call only when nothing is snapping; otherwise the snap below still runs to
  // its end.
  if (a == DRAG_CANCEL && hx == 0 && hy == 0) return -1;

  const int32_t W = gs.drag_btn_width[i], H = gs.drag_btn_height[i];
  const int32_t ALL = gs.drag_btn_list_all_num[i], RETU = gs.drag_btn_retu[i], GYO = gs.drag_btn_gyo[i];
  const int32_t PAGE = RETU * GYO;
  const bool vertical = gs.drag_btn_mode[i] == 1;
  int32_t& idx = gs.drag_btn_idx[i];
  if (W < 1 || H < 1 || RETU < 1) return -1;
  // When the whole list fits on one page there is nothing to scroll, and only taps go through.
  if (PAGE >= ALL && a != DRAG_TAP) return -1;
  // A tap on an empty cell after the last item is ignored: with 10 items and idx 8, cell 3 would
  // be item 11.
  if (a == DRAG_TAP && area + idx >= ALL) return -1;
  gs.drag_btn_stat[i] = a == DRAG_CANCEL ? 0 : a;

  int32_t g = 0, result = -1;
  bool show_moved = false;  // the display offsets with their end stops
  bool dragging = false;
  // A running snap goes before the new touch result, so drags and taps made meanwhile do not act
  // on the list.
  if (hx != 0 || hy != 0) {
    if (hx != 0) {
      snap_step(hx, gs.drag_btn_hosei_addx[i], W);
      mx = hx;
    }
    if (hy != 0) {
      snap_step(hy, gs.drag_btn_hosei_addy[i], H);
      my = hy;
    }
    show_moved = true;
  } else if (a == DRAG_MOVING) {
    show_moved = dragging = true;
  } else if (a == DRAG_TAP) {
    result = area;
  } else if (mx != 0 || my != 0) {
    // A drag was released: commit whole cells and snap the rest.
    const int32_t o = vertical ? my : mx;
    // Cleared first, so that a list which release_move leaves at its end is published without an
    // offset.
    mx = my = 0;
    if (vertical) {
      show_moved = release_move(idx, o, H, RETU, ALL - PAGE, hy, gs.drag_btn_hosei_addy[i]);
      if (show_moved) my = hy;
    } else {
      show_moved = release_move(idx, o, W, 1, ALL - GYO, hx, gs.drag_btn_hosei_addx[i]);
      if (show_moved) mx = hx;
    }
  }

  if (show_moved) {
    // Kept because split_offset reduces mx and my, while the start point needs the full move.
    const int32_t drag_mx = mx, drag_my = my;
    // The first item that shows the last page: a vertical list counts whole
    // rows, its last one perhaps not full.
    const int32_t last_page_first = (ALL + RETU - 1) - ((ALL + RETU - 1) % RETU) - PAGE;
    // For 10 items in rows of 3 with 2 rows shown, last_page_first is 12 - 6 = 6, so the last page
    // holds items 6 to 9.
    const bool stopped = vertical ? split_offset(my, H, RETU, last_page_first, idx, g)
                                  : split_offset(mx, W, 1, ALL - GYO, idx, g);
    if (stopped && dragging) {
      // The finger keeps its place on the stopped list.
      gs.drag_start_x[i] += drag_mx;
      gs.drag_start_y[i] += drag_my;
    }
  }

  // Publish; at rest the selection stays on the visible page.
  list_start = idx;
  // The selection keeps its column. With rows of 3 and a page of 6, selection 4 goes to 7 when the
  // page starts at 6, and selection 10 goes to 4 when it starts at 0. g is counted because a drag
  // by exact cells has no offset yet is not committed.
  if (mx == 0 && my == 0) {
    const int32_t s = list_idx, first = idx + g;
    if (s < first) {
      list_idx = first + (s % RETU);
    } else if (s >= first + PAGE) {
      list_idx = s - RETU * ((s - first - PAGE) / RETU + 1);
    }
  }
  gs.drag_btn_add_idx[i] = g;
  gs.drag_btn_add_posx[i] = mx;
  gs.drag_btn_add_posy[i] = my;
  return result;
}

// Uses what drag_button_ctrl published last. Returns 0 with the references untouched when the list
// is drawn at rest, or 1 with the shift added along the list's axis and list_start including the
// cells passed.
int32_t drag_button_draw_ctrl(gameSystem& gs, int32_t drag_id, int32_t& x, int32_t& y, int32_t& list_start) {
  if (!id_ok(drag_id)) return 0;
  const auto i = static_cast<size_t>(drag_id);
  if (gs.drag_set_flg[i] == 0) return 0;
  int32_t ox = 0, oy = 0;
  const bool moving = gs.drag_btn_stat[i] == DRAG_MOVING || gs.drag_btn_hoseix[i] != 0 ||
                      gs.drag_btn_hoseiy[i] != 0 || gs.drag_btn_spdx[i] != 0 || gs.drag_btn_spdy[i] != 0;
  if (moving) {
    if (gs.drag_btn_mode[i] == 0) {
      ox = gs.drag_btn_add_posx[i];
    } else {
      oy = gs.drag_btn_add_posy[i];
    }
  }
  // A drag by exact cells has no shift but a different first item, so DRAG_MOVING still goes
  // through.
  if (ox == 0 && oy == 0 && gs.drag_btn_stat[i] != DRAG_MOVING) return 0;
  x += ox;
  y += oy;
  list_start = gs.drag_btn_idx[i] + gs.drag_btn_add_idx[i];
  return 1;
}

void draw_item_bar_analog(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t all_ht, int32_t base_ht,
                          int32_t disp_ht, int32_t now_pos) {
  constexpr int32_t kKnobPtn = 200 + 376;  // through the older drawer, patterns from 200
  __setColor(gs, app, 0xE8DAAB);
  _fillRect(gs, app, x, y, 14, all_ht);
  __setColor(gs, app, 0x000000);
  _fillRect(gs, app, x + 2, y + 2, 10, all_ht - 4);
  __setColor(gs, app, 0xFF0000);
  // Also keeps the divisor below above zero; a list that fits gets a full bar without knob or key
  // request.
  if (disp_ht < base_ht) {
    // Scales the position to the knob's travel of all_ht - 60. With all_ht 260, base_ht 1000,
    // disp_ht 500 and now_pos 250, it goes through 32767 and gives 99, as both divisions round
    // down.
    const int64_t a = (int64_t{now_pos} * 65535 / (base_ht - disp_ht)) * (all_ht - 60) / 65535;
    const auto ai = static_cast<int32_t>(a);
    _fillRect(gs, app, x + 4, y + 4, 6, ai + 26);
    _drawImage(gs, kKnobPtn, static_cast<float>(x - 23), static_cast<float>(y + ai), 100, 100);
    sys_key_req(gs, KEY_DIR_ANA_ALL3, x - 17, y - 45, 60, all_ht + 90, 1, 2);
  } else {
    _fillRect(gs, app, x + 4, y + 4, 6, all_ht - 8);
  }
}

// Returns 1 if one of the three pointers' stored positions lies in the rectangle. The left and top
// edges count and the right and bottom ones do not, unlike in inside().
int32_t last_move_chk(gameSystem& gs, int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
  for (size_t p = 0; p < 3; ++p) {
    if (gs.old_mv_x[p] == -1) continue;
    const int32_t x = gs.old_mv_x2[p], y = gs.old_mv_y2[p];
    if (sx <= x && x < ex && sy <= y && y < ey) return 1;
  }
  return 0;
}

// Follows pointer 0 over several calls: a touch in the st_ rectangle starts the flick, held steps
// are counted, and a release inside the other rectangle is judged. Returns 0 right, 1 up, 2 left,
// 3 down, or -1. Key indexes from 50 up select the slot, so each key keeps its own start.
int32_t flick_chk(gameSystem& gs, int32_t key_idx, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t st_x,
                  int32_t st_y, int32_t st_wh, int32_t st_ht) {
  const int32_t slot = key_idx - 50;
  if (slot < 0 || slot >= static_cast<int32_t>(gs.flick_start_x.size())) return -1;
  const auto s = static_cast<size_t>(slot);
  if (gs.first_touch_pos_x[0] != -1 &&
      inside(gs.first_touch_pos_x[0], gs.first_touch_pos_y[0], st_x, st_y, st_wh, st_ht)) {
    gs.flick_start_x[s] = gs.first_touch_pos_x[0];
    gs.flick_start_y[s] = gs.first_touch_pos_y[0];
    gs.flick_time[s] = 0;
    return -1;
  }
  if (gs.flick_start_x[s] == -1) return -1;
  if (gs.last_touch_pos_x[0] == -1) {
    if (gs.touch_pos_x[0] == -1) {
      gs.flick_start_x[s] = gs.flick_start_y[s] = -1;  // the finger went elsewhere
    } else if (gs.flick_time[s] <= kFlickSteps) {
      ++gs.flick_time[s];
    }
    return -1;
  }
  int32_t result = -1;
  const int32_t rx = gs.last_touch_pos_x[0], ry = gs.last_touch_pos_y[0];
  const int32_t dx = gs.flick_start_x[s] - rx, dy = gs.flick_start_y[s] - ry;
  // A start at (100, 100) released at (70, 110) gives dx 30 and dy -10, so the result is 2, left.
  if (gs.flick_time[s] <= kFlickSteps && inside(rx, ry, x, y, wh, ht) &&
      (std::abs(dx) > kFlickDistance || std::abs(dy) > kFlickDistance)) {
    result = flick_dir(dx, dy, {0, 1, 2, 3});
    gs.flick_end_flg = 1;
  }
  // Cleared whether or not it was a flick, so one release is judged only once.
  gs.flick_start_x[s] = gs.flick_start_y[s] = -1;
  gs.flick_time[s] = 0;
  return result;
}

}  // namespace game
