/*
 * Turns pad presses into a cursor that walks over the on-screen buttons, and into the joy bits in
 * GameLib. icade_key_ctrl drives a step: it sorts the registered buttons into a grid, applies a
 * requested placement, then handles decide, new presses, held buttons and repeated moves. Buttons
 * come from sys_button_key, while the grid and the cursor's cell live in gameSystem; a move copies
 * the new button's number to selNum and _selNum. Tags and dim_key_flg are cleared at the end of a
 * step, so they must be set again before the next one.
 */
#include "input/cursor.h"

#include <algorithm>

#include "base/codes/sound.h"
#include "base/host.h"
#include "data/tables/pad_tables.h"
#include "input/keymask.h"
#include "input/pad.h"
#include "input/vkeys.h"

namespace game {

namespace {

using key_col::kKey;
using key_col::kNum;
using key_col::kTag;
using key_col::kX;
using key_col::kY;

constexpr std::array<int32_t, 10> kBlink{0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0xA0A0A0, 0x808080,
                                         0x808080, 0xA0A0A0, 0xC0C0C0, 0xE0E0E0, 0xFFFFFF};

bool slot_ok(int32_t s) {
  return s >= 0 && s < KEY_ALL_WORK_IDX;
}

// Does no range check: s must already have passed slot_ok or come from dim_key_cell_slot or a loop
// over the slots.
const std::array<int64_t, 15>& slot_row(const gameSystem& gs, int32_t s) {
  return gs.sys_button_key[static_cast<size_t>(s)];
}

bool numbered(const gameSystem& gs, int32_t s) {
  const auto& r = slot_row(gs, s);
  return r[kX] != -1 && r[kNum] != -1;
}

// Buttons the cursor visits: numbered select or screen buttons 0-30.
bool is_target(const gameSystem& gs, int32_t s) {
  if (!numbered(gs, s)) return false;
  const int64_t k = slot_row(gs, s)[kKey];
  return k == KEY_DIR_SELECT || (k >= KEY_DIR_0 && k <= KEY_DIR_0 + 30);
}

// Sorts by row, then by column, in cells of 4 units: x 100, y 40 gives 25 + 10 * 1024 = 10265.
// Buttons at y 40 and 43 share a row, those at 39 and 40 do not. Rows stay apart only while x / 4
// is below 1024.
int64_t order_value(const gameSystem& gs, int32_t s) {
  const auto& r = slot_row(gs, s);
  return r[kX] / 4 + (r[kY] / 4) * 1024;
}

bool tag_seen(const gameSystem& gs, int32_t tag) {
  return (gs.tag_typ_flg >> tag) & 1;
}

// The four tags that keep a pad direction from producing its key.
int64_t without_blocked(const gameSystem& gs, int64_t m) {
  if (tag_seen(gs, TAG_PAGE_RIGHT)) m &= ~_KEY_DIR_RIGHT;
  if (tag_seen(gs, TAG_PAGE_LEFT)) m &= ~_KEY_DIR_LEFT;
  if (tag_seen(gs, TAG_BLOCK_DOWN)) m &= ~_KEY_DIR_DOWN;
  if (tag_seen(gs, TAG_BLOCK_UP)) m &= ~_KEY_DIR_UP;
  return m;
}

// Keys triggered by the pad this step.
void pad_trigger(gameSystem& gs, int64_t m) {
  GameLib& app = gs.app();
  app.joyTrg |= m;
  app.joyAddTrg |= m;
  app.joyNowTrg |= m;
  // Remembers what the pad produced this step; dim_key_move_ctrl looks at it last to set
  // icade_btn_on_cnt.
  gs.icade_joy_mem |= m;
}

// The row count limited to the table, because end_row goes on counting when there are more rows
// than kDimRows.
int32_t rows(const gameSystem& gs) {
  return std::clamp(gs.check_key_dim_y, 0, kDimRows);
}

void end_row(gameSystem& gs) {
  const int32_t y = gs.check_key_dim_y;
  if (y < kDimRows) {
    // Blanks the rest of the row, or slots of an earlier, longer row would show through. Rows
    // below the last one built keep their old contents, which is why place_cursor and
    // dim_key_csr_move stay within rows().
    for (int32_t x = std::max(gs.check_key_dim_x, 0); x < kDimCols; ++x) {
      gs.check_key_dim_tbl[static_cast<size_t>(x)][static_cast<size_t>(y)] = -1;
    }
  }
  gs.check_key_dim_x_max = std::max(gs.check_key_dim_x_max, gs.check_key_dim_x);
  ++gs.check_key_dim_y;
  gs.check_key_dim_x = 0;
}

// Puts the cursor on the button with request number num, else on (0, 0).
void place_cursor(gameSystem& gs, int32_t num) {
  gs.check_dim_key_csr_x = gs.check_dim_key_csr_y = 0;
  // The request is used up even when no button has the number; num is a copy, so clearing the
  // field does not disturb the search.
  gs.check_dim_key_csr_num = -1;
  for (int32_t y = 0; y < rows(gs); ++y) {
    for (int32_t x = 0; x < kDimCols; ++x) {
      const int32_t s = dim_key_cell_slot(gs, x, y);
      if (s != -1 && slot_row(gs, s)[kNum] == num) {
        gs.check_dim_key_csr_x = x;
        gs.check_dim_key_csr_y = y;
        return;
      }
    }
  }
}

void clear_pending_move(gameSystem& gs) {
  gs.sys_menu_csr_add_x = gs.sys_menu_csr_add_y = 0;
}

}  // namespace

int32_t dim_key_cell_slot(const gameSystem& gs, int32_t x, int32_t y) {
  if (x < 0 || x >= kDimCols || y < 0 || y >= kDimRows) return -1;
  const int32_t s = gs.check_key_dim_tbl[static_cast<size_t>(x)][static_cast<size_t>(y)];
  return slot_ok(s) ? s : -1;
}

// Finds the target that follows idx in reading order; -1 starts from the beginning, and -1 comes
// back after the last. The comparison is strict, so of several buttons in the same 4-unit cell
// only the lowest slot is visited, and the walk in check_dim_key_get is sure to end.
int32_t chk_dim_near_idx(gameSystem& gs, int32_t idx) {
  const int64_t after = slot_ok(idx) ? order_value(gs, idx) : -1;
  int32_t best = -1;
  int64_t best_v = 0;
  for (int32_t s = 0; s < KEY_ALL_WORK_IDX; ++s) {
    if (!is_target(gs, s)) continue;
    const int64_t v = order_value(gs, s);
    if (v > after && (best == -1 || v < best_v)) {
      best = s;
      best_v = v;
    }
  }
  return best;
}

// Rebuilds the grid by walking the targets in reading order and starting a new row whenever y / 4
// grows. Columns are filled from the left without gaps, so every row built has a button in column
// 0. Buttons beyond kDimCols or kDimRows are left out.
void check_dim_key_get(gameSystem& gs) {
  gs.check_key_dim_x = gs.check_key_dim_y = 0;
  gs.check_key_dim_x_max = gs.check_key_dim_y_max = 0;
  gs.check_key_dim_min_idx = -1;
  gs.check_key_dim_sx = gs.check_key_dim_sy = 0;
  for (int32_t s = chk_dim_near_idx(gs, -1); s != -1; s = chk_dim_near_idx(gs, s)) {
    const auto& r = slot_row(gs, s);
    const auto row_key = static_cast<int32_t>(r[kY] / 4);
    if (gs.check_key_dim_min_idx != -1 && row_key > gs.check_key_dim_min_y) end_row(gs);
    if (gs.check_key_dim_x < kDimCols && gs.check_key_dim_y < kDimRows) {
      gs.check_key_dim_tbl[static_cast<size_t>(gs.check_key_dim_x)][static_cast<size_t>(gs.check_key_dim_y)] =
          s;
      ++gs.check_key_dim_x;
    }
    gs.check_key_dim_min_idx = s;
    gs.check_key_dim_min_x = static_cast<int32_t>(r[kX] / 4);
    gs.check_key_dim_min_y = row_key;
  }
  if (gs.check_key_dim_x > 0) end_row(gs);
  gs.check_key_dim_y = rows(gs);
  gs.check_key_dim_y_max = gs.check_key_dim_y;

  // A placement asked for by request number.
  if (gs.check_dim_key_csr_num == -1) return;
  int32_t& wait = gs.check_dim_key_csr_num_chg_wait;
  // A wait of -1 holds the request until the grid has a row, then places at once. A positive wait
  // counts calls: with 2, the third call places the cursor.
  if (wait == -1) {
    if (rows(gs) == 0) return;
    wait = 0;
  } else if (wait > 0) {
    --wait;
    return;
  }
  place_cursor(gs, gs.check_dim_key_csr_num);
}

int32_t icade_pos_num_get(gameSystem& gs, int32_t x, int32_t y) {
  const int32_t s = dim_key_cell_slot(gs, x, y);
  return s == -1 ? -1 : static_cast<int32_t>(slot_row(gs, s)[kNum]);
}

void icade_csr_move_num_set(gameSystem& gs, int32_t x, int32_t y, int32_t snd) {
  const int32_t num = icade_pos_num_get(gs, x, y);
  if (num != -1) gs.app().selNum = gs.shared_data->_selNum = num;
  if (snd) icade_snd_req(gs, se::kMove);
}

// Moves the cursor by one cell with wrap-around. Vertically it goes from the last row to the first
// and back; horizontally it wraps within the row. Does nothing on an empty grid.
void dim_key_csr_move(gameSystem& gs, int32_t addx, int32_t addy) {
  const int32_t n = rows(gs);
  if (n == 0 || (addx == 0 && addy == 0)) return;
  int32_t x = gs.check_dim_key_csr_x + addx;
  int32_t y = gs.check_dim_key_csr_y + addy;
  if (y < 0) {
    y = n - 1;
  } else if (y >= n) {
    y = 0;
  }
  // Left of column 0 means the table's last column; the loop below then steps back to the last
  // button of the row.
  if (x < 0) x += kDimCols;
  int64_t wrap = 0;
  // A move to the right past the end jumps to column 0, which is filled in every built row, so the
  // loop ends. Other moves step left, so going down from column 3 into a row of two buttons lands
  // on column 1.
  while (dim_key_cell_slot(gs, x, y) == -1) {
    if (addx > 0) {
      x = 0;
      wrap = _KEY_DIR_RIGHT;
    } else {
      --x;
      wrap = _KEY_DIR_LEFT;
      if (x < 0) {
        x = 0;
        break;
      }
    }
  }
  bool page_over = false;
  // On a paged list, wrapping also triggers the page key. The landing cell is kept in
  // icade_page_over_x and _y, and the cursor sound is left out.
  if ((wrap == _KEY_DIR_RIGHT && tag_seen(gs, TAG_PAGE_RIGHT)) ||
      (wrap == _KEY_DIR_LEFT && tag_seen(gs, TAG_PAGE_LEFT))) {
    pad_trigger(gs, wrap);
    gs.icade_page_over = 1;
    gs.icade_page_over_x = x;
    gs.icade_page_over_y = y;
    page_over = true;
  }
  const bool moved = x != gs.check_dim_key_csr_x || y != gs.check_dim_key_csr_y;
  gs.check_dim_key_csr_x = x;
  gs.check_dim_key_csr_y = y;
  if (moved && gs.dim_key_flg) icade_csr_move_num_set(gs, x, y, page_over ? 0 : gs.icade_cur_snd_ok);
}

// Gives the joy bit of the first numbered button with this tag: key 5 becomes 1 << 5. Tag 0, no
// match, or a key outside 0-63 gives 0.
int64_t dim_key_tag_joy_get(gameSystem& gs, int32_t tag) {
  if (tag == 0) return 0;
  for (int32_t s = 0; s < KEY_ALL_WORK_IDX; ++s) {
    if (!numbered(gs, s) || slot_row(gs, s)[kTag] != tag) continue;
    const int64_t k = slot_row(gs, s)[kKey];
    return k >= 0 && k < 64 ? int64_t{1} << k : 0;
  }
  return 0;
}

// The flags are 0x80 shifted by the pad button: 0 up, 1 right, 2 down, 3 left. Up wins over down
// and left over right, but one of each pair can combine into a diagonal.
int64_t dim_key_tag_dir_btn_get(gameSystem& gs, int32_t tagFlg) {
  const auto held = [&](int b) { return gs.icade_button_selected[static_cast<size_t>(b)]; };
  int64_t m = 0;
  if ((tagFlg & 0x80) && held(0)) {
    m |= dim_key_tag_joy_get(gs, TAG_DIR_UP);
  } else if ((tagFlg & 0x200) && held(2)) {
    m |= dim_key_tag_joy_get(gs, TAG_DIR_DOWN);
  }
  if ((tagFlg & 0x400) && held(3)) {
    m |= dim_key_tag_joy_get(gs, TAG_DIR_LEFT);
  } else if ((tagFlg & 0x100) && held(1)) {
    m |= dim_key_tag_joy_get(gs, TAG_DIR_RIGHT);
  }
  return m;
}

// Turns the pending cursor move into one direction, horizontal first, and triggers the key of the
// button tagged for it. It must run before clear_pending_move, which wipes the direction.
void btntrg_tag_typ_set(gameSystem& gs) {
  enum Dir { kNone = -1, kDirUp = 0, kDirRight = 1, kDirDown = 2, kDirLeft = 3 };
  Dir d = kNone;
  if (gs.sys_menu_csr_add_x > 0) {
    d = kDirRight;
  } else if (gs.sys_menu_csr_add_x < 0) {
    d = kDirLeft;
  } else if (gs.sys_menu_csr_add_y < 0) {
    d = kDirUp;
  } else if (gs.sys_menu_csr_add_y > 0) {
    d = kDirDown;
  }
  if (d == kNone) return;
  if (tag_seen(gs, TAG_DIR_TRG)) gs.icade_btn_num_trg = d;
  if (tag_seen(gs, TAG_DIR_UP) && d == kDirUp) {
    pad_trigger(gs, dim_key_tag_dir_btn_get(gs, 0x80));
  } else if (tag_seen(gs, TAG_DIR_DOWN) && d == kDirDown) {
    pad_trigger(gs, dim_key_tag_dir_btn_get(gs, 0x200));
  }
  if (tag_seen(gs, TAG_DIR_LEFT) && d == kDirLeft) {
    pad_trigger(gs, dim_key_tag_dir_btn_get(gs, 0x400));
  } else if (tag_seen(gs, TAG_DIR_RIGHT) && d == kDirRight) {
    pad_trigger(gs, dim_key_tag_dir_btn_get(gs, 0x100));
  }
}

void dim_key_move_ctrl(gameSystem& gs) {
  GameLib& app = gs.app();
  gs.icade_joy_mem = 0;
  gs.icade_opt_chg_btn = -1;
  gs.icade_page_over = 0;

  const int32_t csr_slot = dim_key_cell_slot(gs, gs.check_dim_key_csr_x, gs.check_dim_key_csr_y);

  // An action button pressed on a button that takes a re-assignment.
  if (tag_seen(gs, TAG_OPT_CHG) && gs.sys_key_flg == 1 && gs.icade_btn_num >= kPadActionFirst &&
      csr_slot != -1 && slot_row(gs, csr_slot)[kTag] == TAG_OPT_CHG) {
    // Swallows the press, so the button being re-assigned does not also trigger its current
    // mapping below.
    gs.sys_key_flg = 0;
    gs.icade_opt_chg_btn = gs.icade_btn_num;
    gs.icade_opt_chg_num = static_cast<int32_t>(slot_row(gs, csr_slot)[kNum]);
  }

  // The decide button presses the button under the cursor at its corner.
  if (gs.sys_menu_csr_select == 1) {
    gs.sys_menu_csr_select = 2;
    gs.sys_key_flg = 0;
    if (gs.dim_key_flg) {
      // Kept for the release, which then goes to the same button even if the cursor has moved in
      // between.
      gs.sys_menu_csr_select_idx = csr_slot;
      if (csr_slot != -1) {
        const auto& r = slot_row(gs, csr_slot);
        sys_key_chk(gs, static_cast<int32_t>(r[kX]), static_cast<int32_t>(r[kY]), 1);
      }
    } else {
      const int64_t m = icade_joy_data_get(gs, gs.icade_btn_num);
      if (gs.icade_btn_on_cnt >= 1) {
        app.joyTrg |= m;
        app.joyNowTrg |= m;
      }
      gs.icade_joy_mem |= m;
    }
    clear_pending_move(gs);
  } else if (gs.sys_menu_csr_select == -1) {
    gs.sys_menu_csr_select = 0;
    gs.sys_key_flg = 0;
    if (gs.dim_key_flg && slot_ok(gs.sys_menu_csr_select_idx)) {
      const auto& r = slot_row(gs, gs.sys_menu_csr_select_idx);
      sys_key_chk(gs, static_cast<int32_t>(r[kX]), static_cast<int32_t>(r[kY]), 2);
    }
    clear_pending_move(gs);
  }

  // A new press triggers its mapping.
  if (gs.sys_key_flg == 1) {
    // From 1, a new press, to 2, held: the mapping triggers once, and timer 0 lets the cursor move
    // in this same step.
    gs.sys_key_flg = 2;
    gs.sys_move_key_timer = 0;
    pad_trigger(gs, without_blocked(gs, icade_joy_data_get(gs, gs.icade_btn_num)));
    btntrg_tag_typ_set(gs);
    if (gs.code_escape_on) onKeyEventBack(gs, 1);
    if (gs.code_menu_on) onKeyEventMenu(gs);
  }

  // Held buttons hold their mappings.
  const int64_t h = without_blocked(
      gs, icade_joy_data_get(gs, kPadButtons) | dim_key_tag_dir_btn_get(gs, 0x80 | 0x100 | 0x200 | 0x400));
  app.joy |= h;
  app.joyAdd |= h;
  gs.icade_joy_mem |= h;

  // Cursor moves: at once, again after 12 steps, then every 8.
  if (gs.sys_key_flg != 0) {
    if (gs.sys_move_key_timer == 0) {
      // The pending move is cleared after each step, so the direction is saved here for the
      // repeats.
      gs.sys_menu_csr_add_x_old = gs.sys_menu_csr_add_x;
      gs.sys_menu_csr_add_y_old = gs.sys_menu_csr_add_y;
      dim_key_csr_move(gs, gs.sys_menu_csr_add_x, gs.sys_menu_csr_add_y);
    } else if (gs.sys_move_key_timer >= 12) {
      // With the increment at the end of the step, the timer reads 5 on the next step and reaches
      // 12 again 8 steps after this move.
      gs.sys_move_key_timer = 4;
      gs.sys_menu_csr_add_x = gs.sys_menu_csr_add_x_old;
      gs.sys_menu_csr_add_y = gs.sys_menu_csr_add_y_old;
      btntrg_tag_typ_set(gs);
      dim_key_csr_move(gs, gs.sys_menu_csr_add_x, gs.sys_menu_csr_add_y);
    }
    clear_pending_move(gs);
    if (gs.sys_key_flg == 3) gs.sys_key_flg = 0;
  }
  if (gs.sys_key_flg == 0 && gs.sys_key_wait > 0) --gs.sys_key_wait;

  // The next drawing registers the tags anew.
  gs.icade_cur_loop_typ = 0;
  gs.dim_key_flg = 0;
  gs.tag_typ_flg = 0;
  ++gs.sys_move_key_timer;
  gs.icade_cur_snd_ok = 1;
  icase_joy_act_clr(gs);
  // Any pad output sets the count to 99999, a value that is not counted down here; only 1 to 99998
  // run down, one a step.
  if (gs.icade_joy_mem != 0) {
    gs.icade_btn_on_cnt = 99999;
  } else if (gs.icade_btn_on_cnt >= 1 && gs.icade_btn_on_cnt <= 99998) {
    --gs.icade_btn_on_cnt;
  }
}

// The grid has to be rebuilt first, since the cursor's cell is looked up in it.
void icade_key_ctrl(gameSystem& gs) {
  check_dim_key_get(gs);
  dim_key_move_ctrl(gs);
}

// Finds the first numbered slot whose column typ (0-14) equals dat, or -1.
int32_t sys_button_key_idx_get(gameSystem& gs, int32_t typ, int64_t dat) {
  if (typ < 0 || typ >= 15) return -1;
  for (int32_t s = 0; s < KEY_ALL_WORK_IDX; ++s) {
    if (numbered(gs, s) && slot_row(gs, s)[static_cast<size_t>(typ)] == dat) return s;
  }
  return -1;
}

// Returns the current selection. While it is -1, as icade_key_csr_init leaves it, csr becomes the
// selection and the cursor is placed on it once the grid has buttons.
int32_t icade_key_csr_get(gameSystem& gs, int32_t csr) {
  SHARED_DATA& sd = *gs.shared_data;
  if (sd._selNum == -1) {
    gs.check_dim_key_csr_num = csr;
    gs.check_dim_key_csr_num_chg_wait = -1;
    sd._selNum = csr;
  }
  return sd._selNum;
}

void icade_key_csr_set(gameSystem& gs, int32_t csr) {
  check_dem_key_csr_pos_set(gs, csr, -1);
  gs.shared_data->_selNum = csr;
}

void icade_key_csr_init(gameSystem& gs) {
  gs.shared_data->_selNum = -1;
}

// Only files the request; check_dim_key_get carries it out. A num of -1 cancels a pending one.
void check_dem_key_csr_pos_set(gameSystem& gs, int32_t num, int32_t wait) {
  gs.check_dim_key_csr_num = num;
  gs.check_dim_key_csr_num_chg_wait = wait;
}

// Gives the request number of the button under the cursor, not its slot; -1 on an empty cell.
int32_t check_dim_csr_idx(gameSystem& gs) {
  return icade_pos_num_get(gs, gs.check_dim_key_csr_x, gs.check_dim_key_csr_y);
}

void dim_key_work_init(gameSystem& gs) {
  for (auto& col : gs.check_key_dim_tbl) col.fill(-1);
}

void check_dim_key_csr_init(gameSystem& gs) {
  gs.check_dim_key_csr_x = gs.check_dim_key_csr_y = 0;
  gs.check_dim_key_csr_num = -1;
  gs.check_dim_key_csr_num_chg_wait = 0;
}

// Resets the counters and the cursor but leaves the table's cells alone; dim_key_work_init blanks
// those.
void check_dim_key_init(gameSystem& gs) {
  gs.check_key_dim_x = gs.check_key_dim_y = 0;
  gs.check_key_dim_x_max = gs.check_key_dim_y_max = 0;
  gs.check_key_dim_min_idx = -1;
  gs.check_key_dim_min_x = gs.check_key_dim_min_y = 9999;
  gs.check_key_dim_sx = gs.check_key_dim_sy = 0;
  check_dim_key_csr_init(gs);
}

void dim_key_reset(gameSystem& gs) {
  check_dim_key_init(gs);
  gs.icade_btn_num = -1;
  gs.icade_opt_chg_btn = -1;
  gs.sys_menu_csr_select = 0;
  gs.sys_menu_csr_select_idx = -1;
  gs.icade_cur_snd_ok = 1;
}

void sel_ctrl_init(gameSystem&, GameLib& app, int32_t vec, int32_t sel, int32_t max) {
  app.selLoopMode = 0;
  app.selXlen = 1;
  app.selMax = max;
  // A selection at or past the end goes back to the first entry: sel 5 with max 5 gives 0.
  app.selNum = sel < max ? sel : 0;
  app.selVec = vec;
}

int32_t icade_fnt_col_get(gameSystem& gs) {
  const int32_t t = gs.app().sysTim % 10;
  // The remainder takes the sign of sysTim, so -3 is moved up to 7 to stay inside the table.
  return kBlink[static_cast<size_t>(t < 0 ? t + 10 : t)];
}

// A zoom in percent that rises from 100 to 105 and falls back over 12 steps: t 5 and 6 both give
// 105, t 7 gives 104.
int32_t icade_csr_zoom_get(gameSystem& gs) {
  int32_t t = gs.app().sysTim % 12;
  if (t < 0) t += 12;
  return 100 + (t < 6 ? t : 11 - t);
}

}  // namespace game
