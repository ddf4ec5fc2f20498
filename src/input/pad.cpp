/*
 * Turns game pad key events into held buttons, menu cursor presses and action key masks, and runs
 * the pad toggle button and the pad option screen. icade_key_event_chk finds the frame's first
 * event in the key event table and hands it to icade_setState, which keeps the held flags and
 * starts or ends the cursor press. icade_joy_data_get later turns the held flags into masks,
 * through rows that icade_joy_data_work_set derives from the system record. That derivation has to
 * be repeated whenever the assignment bytes change, as icade_opt_chk does after a swap.
 */
#include "input/pad.h"

#include "base/codes/sound.h"
#include "base/host.h"
#include "base/sound.h"
#include "data/tables/host_tables.h"
#include "data/tables/pad_tables.h"
#include "graphics/draw.h"
#include "input/cursor.h"
#include "input/vkeys.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int32_t kPadToggleKey = 33;  // screen button 21
constexpr int32_t kPadModeOn = 99999;
constexpr int16_t kHeldKeyType = 1;  // key table column 4: a key that stays down while held

bool key_index_ok(int32_t idx) {
  return idx >= 0 && idx < kPadKeyCount;
}

platform::Key pad_key(int32_t idx) {
  return pad_key_code_tbl[static_cast<size_t>(idx)];
}

bool button_ok(int32_t b) {
  return b >= 0 && b < kPadButtons;
}

const std::array<int16_t, 5>& key_row(int32_t r) {
  return icade_key_code_tbl[static_cast<size_t>(r)];
}

// Rows of the key event table up to the end row.
template <typename F>
void for_each_key_row(F&& f) {
  for (int32_t r = 0; r < kIcadeKeyRows && key_row(r)[0] != -1; ++r) f(r, key_row(r));
}

// The button index of a single-bit mask of buttons 0-11, or -1.
int32_t button_of_bit(int32_t bit) {
  for (int32_t b = 0; b < kPadButtons; ++b) {
    if (bit == (1 << b)) return b;
  }
  return -1;
}

// A byte number outside the record gives -1, which button_ok rejects and icade_opt_chk takes as
// "no value".
int32_t sys_byte_value(const GameLib& app, int32_t byte) {
  return byte >= 0 && byte < static_cast<int32_t>(app.sys_save.size())
             ? app.sys_save[static_cast<size_t>(byte)]
             : -1;
}

// A held-key direction (an arrow key, or a game pad's D-pad, which comes in
// as one) pressed in the same frame as the event just applied: one event a
// frame would lose it for as long as it stays held, and a D-pad's diagonal
// arrives as two presses in one frame.  It is held from this frame on, so
// that the walk sees both directions at once; the press that drives the
// menu cursor stays the first one.
void hold_directions_pressed_with(gameSystem& gs, int32_t applied) {
  for_each_key_row([&](int32_t r, const std::array<int16_t, 5>& row) {
    // Takes only rows for a press (column 1 is 0) that fires on key down (column 3 is 0) and
    // belongs to a held key; the row already applied is left out.
    if (r == applied || row[1] != 0 || row[3] != 0 || row[4] != kHeldKeyType) return;
    const int32_t b = icade_key_code_idx_get(gs, r);
    if (b < 0 || b >= kPadActionFirst || !key_code_event_down_chk(gs, row[0])) return;
    const auto bi = static_cast<size_t>(b);
    // The type bit must go in with the held flag: icade_key_err_release_chk releases a button only
    // when the bit of the row's type is set, so without it the direction would stay held after the
    // key comes up. Writing both here instead of calling icade_setState leaves sys_key_flg alone,
    // so the second direction does not end the cursor press.
    gs.icade_button_type[bi] = static_cast<int16_t>(gs.icade_button_type[bi] | (1 << kHeldKeyType));
    gs.icade_button_selected[bi] = true;
  });
}

}  // namespace

bool key_code_event_down_chk(gameSystem& gs, int32_t idx) {
  return key_index_ok(idx) && gs.host.pf.input.key_down(pad_key(idx));
}

bool key_code_event_up_chk(gameSystem& gs, int32_t idx) {
  return key_index_ok(idx) && gs.host.pf.input.key_up(pad_key(idx));
}

bool key_code_event_now_chk(gameSystem& gs, int32_t idx) {
  return key_index_ok(idx) && gs.host.pf.input.key_held(pad_key(idx));
}

// With icade_button_type_now at -1, icade_setState leaves the type bits alone until an event row
// supplies a type. icade_active is not touched here.
void icade_init(gameSystem& gs) {
  gs.icade_button_selected.fill(false);
  gs.icade_button_type.fill(0);
  gs.icade_button_type_now = -1;
  gs.code_escape_on = gs.code_menu_on = 0;
  gs.sys_key_flg = 0;
  gs.sys_key_wait = 0;
  gs.icade_btn_on_cnt = 0;
  gs.sys_menu_csr_add_x = gs.sys_menu_csr_add_y = 0;
  gs.sys_menu_csr_add_x_old = gs.sys_menu_csr_add_y_old = 0;
}

int32_t icade_key_idx_get(gameSystem& gs) {
  int32_t found = -1;
  for_each_key_row([&](int32_t r, const std::array<int16_t, 5>& row) {
    // The row walk cannot be stopped early, so later rows are skipped once one has hit; table
    // order therefore decides between events of the same frame.
    if (found != -1) return;
    const bool hit = row[3] == 0 ? key_code_event_down_chk(gs, row[0]) : key_code_event_up_chk(gs, row[0]);
    if (hit) found = r;
  });
  return found;
}

int32_t icade_key_code_idx_get(gameSystem& gs, int32_t id) {
  if (id < 0 || id >= kIcadeKeyRows) return -1;
  const int32_t v = key_row(id)[2];
  // With the kIcadeSysByte flag set, the low 12 bits are a system record byte number and the
  // button is whatever that byte holds now, so a new assignment takes effect without touching the
  // table.
  if (v & kIcadeSysByte) return sys_byte_value(gs.app(), v & 0xFFF);
  return v;
}

int32_t icade_key_code_tbl_idx_get(int32_t keyCode) {
  int32_t found = -1;
  for_each_key_row([&](int32_t r, const std::array<int16_t, 5>& row) {
    if (found == -1 && row[0] == keyCode) found = r;
  });
  return found;
}

// Applies one event a frame. icade_active is set at the end of each call, with or without an
// event, so it is the first call made while the flag is clear whose event icade_setState ignores.
void icade_key_event_chk(gameSystem& gs) {
  const int32_t id = icade_key_idx_get(gs);
  if (id == -1) {
    icade_key_err_release_chk(gs);
  } else {
    // Has to be set before icade_setState, which reads it to know which type bit the event belongs
    // to.
    gs.icade_button_type_now = key_row(id)[4];
    const int32_t b = icade_key_code_idx_get(gs, id);
    if (button_ok(b)) icade_setState(gs, key_row(id)[1] == 0 ? 1 : 0, 1 << b);
    if (gs.icade_active) hold_directions_pressed_with(gs, id);
  }
  // The very first event only wakes the pad up.
  gs.icade_active = 1;
}

void icade_setState(gameSystem& gs, int32_t state, int32_t button) {
  if (state != 0 && state != 1) return;
  const int32_t a = button_of_bit(button);
  if (a == -1 || !gs.icade_active) return;
  const auto ai = static_cast<size_t>(a);
  // The type becomes a bit number in a 16-bit field, hence the range 0 to 15. A press adds its
  // bit, so type 1 on an idle button gives 2; a release clears the bits of all types at once.
  if (gs.icade_button_type_now >= 0 && gs.icade_button_type_now < 16) {
    if (state == 1) {
      gs.icade_button_type[ai] =
          static_cast<int16_t>(gs.icade_button_type[ai] | (1 << gs.icade_button_type_now));
    } else {
      gs.icade_button_type[ai] = 0;
    }
  }
  // A repeated press or release stops here, so it neither restarts the cursor press nor ends it.
  if (gs.icade_button_selected[ai] == (state == 1)) return;
  gs.icade_button_selected[ai] = state == 1;

  // Only a press that comes while no other is going on drives the menu cursor. It records the
  // button, and a direction sets the cursor step: button 1 (right) gives (1, 0), button 0 (up)
  // gives (0, -1).
  if (state == 1 && gs.sys_key_flg == 0) {
    gs.sys_key_flg = 1;
    gs.sys_key_wait = 8;
    gs.icade_btn_num = a;
    constexpr std::array<std::array<int32_t, 2>, 4> kDirMove{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    if (a < kPadActionFirst) {
      gs.sys_menu_csr_add_x = kDirMove[ai][0];
      gs.sys_menu_csr_add_y = kDirMove[ai][1];
    } else if (a == gs.app().sys_save[kPadActionByte]) {
      gs.sys_menu_csr_select = 1;
    }
    return;
  }
  // A second button, or any release, ends the press going on.
  if (gs.sys_key_flg != 0) gs.sys_key_flg = 3;
  // A select value of 2 becomes -1 and any other value becomes 0. Direction buttons leave it as it
  // is.
  if (a >= kPadActionFirst) gs.sys_menu_csr_select = gs.sys_menu_csr_select == 2 ? -1 : 0;
}

// Compares held buttons with the real key state, so a button whose key-up event was not applied,
// for instance because another event came first in that frame, is still let go. It looks at rows
// that release (column 1 is 1) on key up (column 3 is 1).
void icade_key_err_release_chk(gameSystem& gs) {
  std::array<bool, kPadButtons> release{}, still_held{};
  std::array<int32_t, kPadButtons> type{};
  for_each_key_row([&](int32_t r, const std::array<int16_t, 5>& row) {
    if (row[1] != 1 || row[3] != 1) return;
    const int32_t b = icade_key_code_idx_get(gs, r);
    if (!button_ok(b) || row[4] < 0 || row[4] >= 16) return;
    const auto bi = static_cast<size_t>(b);
    if (!gs.icade_button_selected[bi] || !(gs.icade_button_type[bi] & (1 << row[4]))) return;
    if (key_code_event_now_chk(gs, row[0])) {
      // Several keys may stand for one button. If one of them is up and another still down, both
      // marks are set and the button stays held.
      still_held[bi] = true;
    } else {
      release[bi] = true;
      type[bi] = row[4];
    }
  });
  // Releases wait until the walk is over, because icade_setState clears the type bits that the
  // walk tests for later rows.
  for (int32_t b = 0; b < kPadButtons; ++b) {
    const auto bi = static_cast<size_t>(b);
    if (!release[bi] || still_held[bi]) continue;
    gs.icade_button_type_now = type[bi];
    icade_setState(gs, 0, 1 << b);
  }
}

// A button without a choice flag gives the first mask of its row. One with the flag gives the mask
// the screen asked for: type 2 is stored as 3 and read back as row[2]. A stored 0 means nothing
// was asked for and gives no mask.
int64_t icase_joy_act_chk(gameSystem& gs, int32_t idx) {
  if (!button_ok(idx)) return 0;
  const auto i = static_cast<size_t>(idx);
  const int32_t r = gs.icade_joy_data_idx[i];
  if (r < 0 || r >= kIcadeJoyRows) return 0;
  const auto& row = icade_joy_tbl[static_cast<size_t>(r)];
  if (!gs.icade_joy_act_chk[i]) return row[0];
  const int32_t t = gs.icade_joy_act[i] - 1;
  return t >= 0 && t < static_cast<int32_t>(row.size()) ? row[static_cast<size_t>(t)] : 0;
}

int64_t icade_joy_data_get(gameSystem& gs, int32_t btnNum) {
  gs.code_menu_on = gs.code_escape_on = 0;
  if (btnNum < 0) return 0;
  // Button 5 gives the range 5 to 5; 12 or more gives 0 to 11.
  const int32_t first = btnNum >= kPadButtons ? 0 : btnNum;
  const int32_t last = btnNum >= kPadButtons ? kPadButtons - 1 : btnNum;
  int64_t m = 0;
  for (int32_t b = first; b <= last; ++b) {
    if (!gs.icade_button_selected[static_cast<size_t>(b)]) continue;
    const int64_t v = icase_joy_act_chk(gs, b);
    // The menu and back values are markers compared whole and kept out of the mask; ORed in, they
    // would set unrelated key bits.
    if (v == kJoyMenuKey) {
      gs.code_menu_on = 1;
    } else if (v == kJoyBackKey) {
      gs.code_escape_on = 1;
    } else {
      m |= v;
    }
  }
  return m;
}

void icase_joy_act_req_set(gameSystem& gs, int32_t idx, int32_t type) {
  if (idx < kPadActionFirst || idx >= kPadButtons) return;
  const auto i = static_cast<size_t>(idx);
  // Stored one higher so that 0, which icase_joy_act_clr writes, can mean "no choice".
  if (gs.icade_joy_act_chk[i]) gs.icade_joy_act[i] = static_cast<int8_t>(type + 1);
}

// Goes from the action to the button the player gave it. A record value that is not an action
// button is dropped by icase_joy_act_req_set.
void icase_joy_act_req(gameSystem& gs, int32_t idx, int32_t type) {
  if (idx < kPadActionByte || idx >= kPadActionByte + kPadActions) return;
  icase_joy_act_req_set(gs, gs.app().sys_save[static_cast<size_t>(idx)], type);
}

void icase_joy_act_clr(gameSystem& gs) {
  gs.icade_joy_act.fill(0);
}

// Directions use rows 0 to 3 as they are, and action j uses row 4 + j: byte 104 (j = 2) holding 9
// gives button 9 row 6 and the choice flag of action 2. Choices already made are cleared, as they
// belonged to the former assignment.
void icade_joy_data_work_set(gameSystem& gs) {
  for (int32_t b = 0; b < kPadActionFirst; ++b) {
    gs.icade_joy_data_idx[static_cast<size_t>(b)] = static_cast<int8_t>(b);
    gs.icade_joy_act_chk[static_cast<size_t>(b)] = 0;
  }
  std::array<bool, kPadButtons> done{};
  for (int32_t j = 0; j < kPadActions; ++j) {
    const int32_t b = gs.app().sys_save[static_cast<size_t>(kPadActionByte + j)];
    // When two actions name the same button the first one keeps it; values outside the action
    // buttons are passed over.
    if (b < kPadActionFirst || b >= kPadButtons || done[static_cast<size_t>(b)]) continue;
    done[static_cast<size_t>(b)] = true;
    gs.icade_joy_data_idx[static_cast<size_t>(b)] = static_cast<int8_t>(kPadActionFirst + j);
    gs.icade_joy_act_chk[static_cast<size_t>(b)] = icade_act_chk_default[static_cast<size_t>(j)];
  }
  icase_joy_act_clr(gs);
}

// Changes the record in memory only. The buttons follow it after icade_joy_data_work_set, and
// nothing is written to storage here.
void icade_btn_data_init(gameSystem&, GameLib& app) {
  for (int32_t j = 0; j < kPadActions; ++j) {
    app.sys_save[static_cast<size_t>(kPadActionByte + j)] = icade_btn_default[static_cast<size_t>(j)];
  }
}

int32_t icade_btn_data_init_chk(gameSystem& gs) {
  for (int32_t j = 0; j < kPadActions; ++j) {
    // 0 can stand for "unset" because it is the up direction, which is never a valid action
    // button.
    if (gs.app().sys_save[static_cast<size_t>(kPadActionByte + j)] == 0) return 1;
  }
  return 0;
}

int32_t icade_move_key_on(gameSystem& gs) {
  for (int32_t b = 0; b < kPadActionFirst; ++b) {
    if (gs.icade_button_selected[static_cast<size_t>(b)]) return 1;
  }
  return 0;
}

int32_t xplay_chk(gameSystem& gs) {
  return gs.host.binding.xplay_chk();
}

int32_t xplay_key_chk(gameSystem& gs) {
  return gs.host.binding.xplay_key_chk();
}

void xplay_ctrl_init(gameSystem& gs) {
  gs.xplay_flg = xplay_chk(gs);
}

void xplay_ctrl(gameSystem& gs) {
  auto& pad_mode = gs.app().sys_save[sys_byte::kPadCursor];
  // Without xplay_flg the mode byte follows icade_btn_on_cnt on each call; with it, the binding is
  // asked on every 30th call and the answer overwrites both the byte and the count.
  if (gs.xplay_flg == 0) {
    pad_mode = gs.icade_btn_on_cnt >= 1 ? 1 : 0;
    return;
  }
  if (++gs.xplay_chk_cnt < 30) return;
  gs.xplay_chk_cnt = 0;
  if (xplay_key_chk(gs) != 0) {
    pad_mode = 1;
    gs.icade_btn_on_cnt = kPadModeOn;
  } else {
    pad_mode = 0;
    gs.icade_btn_on_cnt = 0;
  }
}

void pad_chg_chk(gameSystem& gs, GameLib& app) {
  if (!app.key_pad_chg_draw || app.mnuFlg != 0 || !((app.joyTrg >> kPadToggleKey) & 1) ||
      app.pad_chg_wait != 0) {
    return;
  }
  icade_snd_req(gs, se::kDecide);
  auto& mode = app.sys_save[sys_byte::kControlMode];
  // Toggles between 0 and the pad type plus one: with pad type 2 the mode goes from 0 to 3 and on
  // the next tap back to 0. The plus one keeps type 0 apart from "off".
  mode = mode != 0 ? 0 : static_cast<int8_t>(app.sys_save[sys_byte::kPadType] + 1);
  app.pad_chg_wait = 5;
}

void pad_chg_draw(gameSystem& gs, GameLib& app, int32_t alpha) {
  if (!app.key_pad_chg_draw) return;
  constexpr int32_t kPtnOn = 200 + 8, kPtnWait = 200 + 9;  // patterns through the older drawer
  const int32_t x = gs.screen_ofx + 910, y = 600;
  if (app.pad_chg_wait < 1) {
    _drawImage(gs, kPtnOn, static_cast<float>(x), static_cast<float>(y), 50, 50, static_cast<float>(alpha),
               100);
    // The key is registered only while no wait is running, so during the wait the button is drawn
    // with the other pattern and cannot be tapped.
    sys_key_req(gs, kPadToggleKey, x, y, ptn_getWidth(gs, kPtnOn) / 2, ptn_getHeight(gs, kPtnOn) / 2, 0, 0);
  } else {
    _drawImage(gs, kPtnWait, static_cast<float>(x), static_cast<float>(y), 50, 50, static_cast<float>(alpha),
               100);
  }
}

namespace {

// Row of option cell `cell`, with the number of cells before it; -1 past the rows.
int32_t option_row_of(int32_t cell, std::span<const int8_t> idx_cnt_tbl, int32_t& before) {
  // With rows of 3 and 2 cells, cell 4 is not below 3, so before becomes 3; it is below 3 + 2, so
  // the row is 1 and the cell is number 4 - 3 = 1 in it.
  before = 0;
  for (size_t r = 0; r < idx_cnt_tbl.size(); ++r) {
    if (cell < before + idx_cnt_tbl[r]) return static_cast<int32_t>(r);
    before += idx_cnt_tbl[r];
  }
  return -1;
}

// Counts from column 0 to the first empty slot, so a row's cells must be registered without gaps.
int32_t grid_row_length(const gameSystem& gs, int32_t y) {
  int32_t n = 0;
  while (n < kDimCols && dim_key_cell_slot(gs, n, y) != -1) ++n;
  return n;
}

// An index past the table gives 0, so callers need no range check of their own.
template <typename T>
int32_t at(std::span<const T> t, int32_t i) {
  return i >= 0 && i < static_cast<int32_t>(t.size()) ? t[static_cast<size_t>(i)] : 0;
}

}  // namespace

// Works in two parts: first it corrects the column after a cursor move, then it applies a pad
// button pressed on an assignment row. cx is a reference, so setting it moves the cursor itself.
void icade_opt_chk(gameSystem& gs, std::span<const int8_t> idx_cnt_tbl,
                   std::span<const int8_t> syssave_idx_tbl, std::span<const int8_t> typ_tbl) {
  GameLib& app = gs.app();
  int32_t& cx = gs.check_dim_key_csr_x;
  const int32_t cy = gs.check_dim_key_csr_y;
  const int32_t n = grid_row_length(gs, cy);
  switch (gs.icade_btn_num_trg) {
    case 3:  // left: no wrap to the row's end
      // Moving left can land on the last cell only by wrapping: in a row of 4, left from column 0
      // arrives at 3 and is put back to 0. Case 1 mirrors this.
      if (n > 1 && cx == n - 1) cx = 0;
      icade_csr_move_num_set(gs, cx, cy, 0);
      break;
    case 1:  // right: no wrap to the row's start
      if (n > 1 && cx == 0) cx = n - 1;
      icade_csr_move_num_set(gs, cx, cy, 0);
      break;
    case 0:
    case 2:
      // After a move up or down, an assignment row starts at column 0, while a value row starts on
      // the cell of its stored value, limited to the row.
      if (at(typ_tbl, cy) == 1) {
        cx = 0;
      } else {
        cx = std::clamp(sys_byte_value(app, at(syssave_idx_tbl, cy)), 0, std::max(n - 1, 0));
      }
      icade_csr_move_num_set(gs, cx, cy, 0);
      break;
    default:
      break;
  }
  gs.icade_btn_num_trg = -1;

  if (gs.icade_opt_chg_btn == -1) return;
  int32_t before = 0;
  const int32_t r = option_row_of(gs.icade_opt_chg_num, idx_cnt_tbl, before);
  if (r == -1 || at(typ_tbl, r) != 1) return;
  const int32_t byte = at(syssave_idx_tbl, r);
  const int32_t old = sys_byte_value(app, byte);
  const int32_t pressed = gs.icade_opt_chg_btn;
  // After a swap the row holds the pressed button, so the same press seen again on the next call
  // ends here.
  if (old == -1 || pressed == old) return;
  // Swap with the row that has the pressed button; one that no other row has
  // is not taken.
  bool taken = false;
  // If row r holds 5 and the player presses 7, the row holding 7 receives 5 and r receives 7
  // below. No action loses its button and none is doubled.
  for (int32_t k = 0;
       k < static_cast<int32_t>(syssave_idx_tbl.size()) && syssave_idx_tbl[static_cast<size_t>(k)] != 0;
       ++k) {
    if (k == r || at(typ_tbl, k) != 1) continue;
    const int32_t b = syssave_idx_tbl[static_cast<size_t>(k)];
    if (sys_byte_value(app, b) == pressed) {
      app.sys_save[static_cast<size_t>(b)] = static_cast<int8_t>(old);
      taken = true;
    }
  }
  if (!taken) return;
  app.sys_save[static_cast<size_t>(byte)] = static_cast<int8_t>(pressed);
  icade_snd_req(gs, se::kDecide);
  sys_save_write(gs, app);
  // Comes after both bytes are changed, since the masks are derived from them.
  icade_joy_data_work_set(gs);
}

// For rows of 3 and 2 cells, option 4 gives selOptIdx 1 and selOptNum 1; selOpt is that row's
// record byte counted from bseidx. An option past the rows leaves all three fields unchanged.
void selOpt_selOptNum_set(gameSystem&, GameLib& app, int32_t selOption, int32_t bseidx,
                          std::span<const int8_t> idx_cnt_tbl, std::span<const int8_t> syssave_idx_tbl) {
  int32_t before = 0;
  const int32_t k = option_row_of(selOption, idx_cnt_tbl, before);
  if (k == -1) return;
  app.selOptIdx = k;
  app.selOpt = at(syssave_idx_tbl, k) - bseidx;
  app.selOptNum = selOption - before;
}

void icade_snd_req(gameSystem& gs, int32_t no) {
  gs.pad_snd_last = no;
  ++gs.pad_snd_cnt;
  snd_req_sub(gs, gs.app(), no, AudioTable::CH_SE);
}

}  // namespace game
