/*
 * Keeps a table of key rectangles and turns touches on them into held and released key masks.
 * Requests of every form end in sys_key_req_sub, which fills or frees slots; press, slide and lift
 * then find the slot under the finger, record the point, run the slot's procedure and update the
 * buffer half chosen by sys_key_buff_idx. A second path, sys_key_chk, handles numbered slots for
 * the pad cursor and writes the joy masks directly. A slot is free while its x is -1 and
 * unnumbered while its number is -1, and the two states change separately.
 */
#include "input/vkeys.h"

#include <cmath>

#include "base/host.h"
#include "base/random_math.h"
#include "data/tables/input_tables.h"
#include "input/cursor.h"
#include "input/drag.h"
#include "input/pad.h"
#include "input/touch.h"
#include "input/vibration.h"

namespace game {

namespace {

using namespace key_col;

constexpr int kRowPad = 0;  // the finger on the move pad
// Every other touch, including one that hits no key.
constexpr int kRowRest = 1;

bool slot_ok(int32_t i) {
  return i >= 0 && i < KEY_ALL_WORK_IDX;
}

bool registered(const gameSystem& gs, int32_t i) {
  return gs.sys_button_key[i][kX] != -1;
}

// Hit test of the touch path: both edges inside.
bool slot_hit(const gameSystem& gs, int32_t i, int64_t px, int64_t py) {
  const auto& r = gs.sys_button_key[i];
  return r[kX] != -1 && r[kX] <= px && px <= r[kX] + r[kW] && r[kY] <= py && py <= r[kY] + r[kH];
}

// Distance from p to the range [lo, lo + len] (0 inside).
int64_t axis_gap(int64_t p, int64_t lo, int64_t len) {
  // For a range from 100 with length 50, p = 90 gives 10, p = 150 gives 0 and p = 170 gives 20.
  if (p < lo) return lo - p;
  if (p > lo + len) return p - (lo + len);
  return 0;
}

bool pressed(const gameSystem& gs, int32_t i) {
  // The release state is -1, which has every bit set, so it must be ruled out before the mask
  // test. ON (0x100) and MOVE (0x300) pass.
  const int32_t s = gs.sys_button_set_idx[i];
  return s != SYS_KEY_BUTTON_RELEASE && (s & 0x300) != 0;
}

void run_key_proc(gameSystem& gs, int32_t i, int32_t mode) {
  switch (gs.sys_key_proc[i]) {
    case KEY_ON_PROC_MENU:
      key_on_proc_menu(gs, i, mode);
      break;
    case KEY_ON_PROC:
      key_on_proc(gs, i, mode);
      break;
    case KEY_ON_PROC_ANA:
      key_on_proc_ana(gs, i, mode);
      break;
    default:
      break;
  }
}

// Point 0 is where the press began, 1 where it was lifted (-1 while held) and 2 the latest
// position.
void set_move(gameSystem& gs, int32_t i, int which, int32_t x, int32_t y) {
  gs.sys_button_set_move[i][which] = {x, y};
}

// Lets go of slot k for finger row `row`; a trigger also marks it released
// on the key.
void release_slot(gameSystem& gs, int32_t k, int row, int32_t x, int32_t y, bool trigger) {
  set_move(gs, k, 1, x, y);
  set_move(gs, k, 2, x, y);
  run_key_proc(gs, k, SYS_KEY_BUTTON_OFF);
  const int32_t p = gs.sys_key_buff_idx;
  // Releases the slot's own key and also the key this row last held, so a finger that slid from
  // one key to another leaves neither held. The row's memory may be cleared only after this.
  gs.sys_off_key_buff[p] |= key_idx_flg(k) | gs.last_sys_key_buff[row];
  gs.last_sys_key_buff[row] = 0;
  gs.sys_button_set_idx[k] = SYS_KEY_BUTTON_RELEASE;
  gs.sys_buton_old_posi[row][2] = -1;
  if (trigger) gs.up_sys_key_buff[row] |= key_idx_flg(k);
}

void unset_rect(std::array<int64_t, 15>& r) {
  for (int c = kX; c <= kBaseH; ++c) r[c] = -1;
}

// Held, released and released-on-the-key touch keys all start empty.
void clear_key_buffers(gameSystem& gs) {
  gs.sys_on_key_buff = {0, 0};
  // All bits set: every key counts as released until a press clears its bit.
  gs.sys_off_key_buff = {-1, -1};
  gs.last_sys_key_buff = {0, 0};
  gs.up_sys_key_buff = {0, 0};
}

void release_request(gameSystem& gs, int32_t i, int32_t key_dir) {
  SHARED_DATA& sd = *gs.shared_data;
  // The gauge slots are consecutive, so the offset from the first one indexes the per-gauge
  // arrays.
  if (i >= KEY_DIR_ANA_ALL && i <= KEY_DIR_ANA_ALL4) {
    sd.analog_gage_y = 0;
    gs.gameWork.analog_gage_x = 0;
    sd.analog_gage_x_w[i - KEY_DIR_ANA_ALL] = 0;
    sd.analog_gage_y_w[i - KEY_DIR_ANA_ALL] = 0;
    set_move(gs, i, 2, -1, -1);
  }
  if (i == KEY_DIR_MOVE) clear_analog_dir(gs);
  // Tests the number of the request, not of the slot: -5 frees the rectangles but leaves held keys
  // held. Otherwise both buffer halves are changed, so the key cannot survive in the half not in
  // use now.
  if (key_dir != -5) {
    const int64_t m = key_idx_flg(i);
    for (int p = 0; p < 2; ++p) {
      gs.sys_off_key_buff[p] |= m;
      gs.sys_on_key_buff[p] &= ~m;
    }
  }
  auto& r = gs.sys_button_key[i];
  // Number, tag and age stay as they were; the number runs out later in sys_key_time_chk.
  unset_rect(r);
  r[kCutL] = r[kCutT] = 0;
}

void register_slot(gameSystem& gs, int32_t i, int32_t key_dir, int64_t x, int64_t y, int64_t szx, int64_t szy,
                   int32_t ana_x, int32_t ana_y, int32_t draw_prog, int32_t proc_prog) {
  const int64_t ofs = gs.screen_ofx;
  int64_t cut_l = 0, cut_t = 0;
  // Clips at the left screen edge and the top, keeping what was cut off so that the original
  // centre can be worked out later. With ofs 0, x = -20 and szx = 100 become x = 0, szx = 80 and
  // cut_l = 20.
  if (x < -ofs) {
    cut_l = -(x + ofs);
    szx += x + ofs;
    x = -ofs;
  }
  if (y < 0) {
    cut_t = -y;
    szy += y;
    y = 0;
  }
  auto& r = gs.sys_button_key[i];
  // Must be read before x is overwritten. A key registered again while still in place keeps its
  // press state, so a finger can hold it across steps; only a slot that was free starts as
  // released.
  const bool was_free = r[kX] == -1;
  r[kX] = r[kBaseX] = x;
  r[kY] = r[kBaseY] = y;
  r[kW] = r[kBaseW] = szx;
  r[kH] = r[kBaseH] = szy;
  r[kCutL] = cut_l;
  r[kCutT] = cut_t;
  r[kKey] = key_dir;
  r[kNum] = gs.sys_key_req_num;
  r[kTag] = gs.sys_key_req_tag;
  r[kAge] = 2;
  gs.sys_key_ana[i] = {ana_x, ana_y};
  gs.sys_key_proc[i] = proc_prog;
  gs.sys_key_draw_proc[i] = draw_prog;
  if (was_free) gs.sys_button_set_idx[i] = SYS_KEY_BUTTON_RELEASE;
}

// A width of 1-63 becomes 64, centred on the old one, while the size flag is set.
void min_size(int32_t& pos, int32_t& size) {
  // A size of 40 moves pos back by 12. Zero and negative sizes pass unchanged, so a release
  // request of four -1 values is still recognised further down.
  if (size >= 1 && size <= 63) {
    pos -= (64 - size) / 2;
    size = 64;
  }
}

}  // namespace

void clear_analog_dir(gameSystem& gs) {
  SHARED_DATA& sd = *gs.shared_data;
  sd.analog_key_dir_flg = 0;
  sd.analog_key_dir_flg_old = 0;
  sd.analog_key_dir_idx_old = 0;
}

int64_t key_idx_flg(int32_t i) {
  // Numbers outside the table give an empty mask, so callers can set or clear it without a check
  // of their own.
  if (i < 0 || i >= static_cast<int32_t>(key_idx_flg_tbl.size())) return 0;
  return key_idx_flg_tbl[static_cast<size_t>(i)];
}

void sys_key_req(gameSystem& gs, int32_t key_dir, int32_t x, int32_t y, int32_t szx, int32_t szy,
                 int32_t draw_prog, int32_t proc_prog) {
  sys_key_req_ana(gs, key_dir, x, y, szx, szy, 0, 0, draw_prog, proc_prog);
}

void sys_key_req_ana(gameSystem& gs, int32_t key_dir, int32_t x, int32_t y, int32_t szx, int32_t szy,
                     int32_t ana_x, int32_t ana_y, int32_t draw_prog, int32_t proc_prog) {
  if (gs.app().sys_key_req_hosei_flg) {
    min_size(x, szx);
    min_size(y, szy);
  }
  sys_key_req_sub(gs, key_dir, x, y, szx, szy, ana_x, ana_y, draw_prog, proc_prog);
}

void sys_key_reqS(gameSystem& gs, int32_t key_dir, int32_t x, int32_t y, int32_t szx, int32_t szy,
                  int32_t draw_prog, int32_t proc_prog) {
  // Doubling turns -1 into -2, so this form cannot express a release.
  sys_key_req(gs, key_dir, x * 2, y * 2, szx * 2, szy * 2, draw_prog, proc_prog);
}

void sys_key_req_sub(gameSystem& gs, int32_t key_dir, int32_t x, int32_t y, int32_t szx, int32_t szy,
                     int32_t ana_x, int32_t ana_y, int32_t draw_prog, int32_t proc_prog) {
  // Registers nothing, but still uses up the pending request number and tag at the end.
  if (key_dir == 0x7FFFFFFF) {
  } else if (key_dir == -2) {
    // First half of a pair: every key is marked here, each registration or release removes its own
    // mark, and a later -3 releases just the keys that were not asked for in between.
    gs.sys_req_release_req.fill(1);
  } else if (key_dir == -3) {
    for (int32_t n = 0; n < KEY_DIR_MAX; ++n) {
      if (gs.sys_req_release_req[n] != 0) {
        sys_key_req(gs, n, -1, -1, -1, -1, 0, 0);
        gs.sys_req_release_req[n] = 0;
      }
    }
  } else if (key_dir < 0 || slot_ok(key_dir)) {
    const bool release = x == -1 && y == -1 && szx == -1 && szy == -1;
    int64_t px = x, py = y;
    int32_t first = 0, last = KEY_DIR_MAX - 1;
    if (key_dir >= 0) {
      first = last = key_dir;
      // The drawing offset applies to a single key's registration only; a release has to keep its
      // -1 values, and a request for all keys uses the position as given.
      if (!release) {
        px += static_cast<int64_t>(gs.draw_ofx);
        py += static_cast<int64_t>(gs.draw_ofy);
      }
    }
    for (int32_t i = first; i <= last; ++i) {
      // Marks exist only for numbers below KEY_DIR_MAX, while a slot number may go up to
      // KEY_ALL_WORK_IDX - 1.
      if (i < KEY_DIR_MAX) gs.sys_req_release_req[i] = 0;
      if (release) {
        release_request(gs, i, key_dir);
      } else {
        register_slot(gs, i, key_dir, px, py, szx, szy, ana_x, ana_y, draw_prog, proc_prog);
      }
    }
  }
  // Done for every kind of request, even an ignored one, so a number and tag never carry over to a
  // second request.
  gs.sys_key_req_num = -1;
  gs.sys_key_req_tag = 0;
}

void sys_key_req_num_tag(gameSystem& gs, int32_t num, int32_t tag) {
  gs.sys_key_req_num = num;
  gs.sys_key_req_tag = tag;
  // Each tag from 1 to 31 has its own bit, tag 5 setting 32 for example; other tags leave the
  // flags alone.
  if (tag > 0 && tag < 32) gs.tag_typ_flg |= 1 << tag;
  if (tag == 1) gs.dim_key_flg = 1;
}

int32_t touch_posi_key_chk(gameSystem& gs, int32_t x, int32_t y) {
  // Where slots overlap, the lowest slot number wins.
  for (int32_t i = 0; i < KEY_ALL_WORK_IDX; ++i) {
    if (slot_hit(gs, i, x, y)) return i;
  }
  return -1;
}

int32_t touch_posi_idx_chk(gameSystem& gs, int32_t x, int32_t y, int32_t /*mode*/) {
  return touch_posi_key_chk(gs, x, y) != KEY_DIR_MOVE ? 1 : 0;
}

int32_t get_sc_key_idx(int64_t key) {
  for (int32_t n = 0; n < static_cast<int32_t>(sc_key_tbl.size()); ++n) {
    if (key & sc_key_tbl[static_cast<size_t>(n)]) return n;
  }
  return -1;
}

void sys_key_button_on(gameSystem& gs, int32_t x, int32_t y, int32_t mode) {
  if (mode != 1) return;
  const int32_t k = touch_posi_key_chk(gs, x, y);
  const int row = k == KEY_DIR_MOVE ? kRowPad : kRowRest;
  // While the wait is set, the touch is dropped before any state changes; sliding and lifting do
  // the same.
  if (gs.shared_data->sys_key_req_wait != 0) return;
  // The key entry starts as -1 and is filled in only on a hit, so a press beside the keys forgets
  // the key this row held before.
  gs.sys_buton_old_posi[row] = {x, y, -1};
  if (gs.icade_btn_on_cnt > 2) gs.icade_btn_on_cnt = 2;
  if (k == -1) return;
  gs.sys_buton_old_posi[row][2] = k;
  set_move(gs, k, 0, x, y);
  set_move(gs, k, 1, -1, -1);
  if (gs.sys_button_set_idx[k] == SYS_KEY_BUTTON_RELEASE) set_move(gs, k, 2, x, y);
  // The points must be stored before this call, because the move pad's procedure reads point 0 on
  // a press.
  run_key_proc(gs, k, SYS_KEY_BUTTON_ON);
  const int64_t m = key_idx_flg(k);
  // The release bit goes from both halves, while the held bit is set only in the current one.
  gs.sys_off_key_buff[0] &= ~m;
  gs.sys_off_key_buff[1] &= ~m;
  gs.sys_on_key_buff[gs.sys_key_buff_idx] |= m;
  gs.last_sys_key_buff[row] = m;
  gs.sys_button_set_idx[k] = SYS_KEY_BUTTON_ON;
}

void sys_key_button_move(gameSystem& gs, int32_t x, int32_t y, int32_t mode) {
  if (mode != 1) return;
  const int32_t d = touch_posi_key_chk(gs, x, y);
  const int row = d == KEY_DIR_MOVE ? kRowPad : kRowRest;
  if (gs.shared_data->sys_key_req_wait != 0) return;
  if (d == -1) {
    // Off every key: the keys near the finger let go without a trigger.
    for (int32_t i = 0; i < KEY_ALL_WORK_IDX; ++i) {
      if (!registered(gs, i)) continue;
      const auto& r = gs.sys_button_key[i];
      // Both gaps must be below 320. A key spanning x 100 to 150 lets go for a finger at x = 469
      // but not at 470, if the finger is near enough in y as well.
      if (axis_gap(x, r[kX], r[kW]) < 320 && axis_gap(y, r[kY], r[kH]) < 320) {
        release_slot(gs, i, row, x, y, false);
      }
    }
  }
  gs.sys_buton_old_posi[row] = {x, y, -1};
  if (d == -1) return;
  // Direction keys can be entered by sliding, which then counts as a new press. Any other key
  // reacts to a slide only if it is already pressed, so a finger passing over a button does not
  // trigger it.
  if (key_idx_flg(d) & _KEY_DIR_MOVE) {
    if (!pressed(gs, d)) {
      sys_key_button_on(gs, x, y, 1);
      return;
    }
  } else if (!pressed(gs, d)) {
    return;
  }
  const int64_t m = key_idx_flg(d);
  gs.sys_on_key_buff[gs.sys_key_buff_idx] |= m;
  gs.last_sys_key_buff[row] = m;
  gs.sys_button_set_idx[d] = SYS_KEY_BUTTON_MOVE;
  // Stored before the procedure runs, since the procedures read point 2 on a slide.
  set_move(gs, d, 2, x, y);
  run_key_proc(gs, d, SYS_KEY_BUTTON_MOVE);
  gs.sys_buton_old_posi[row][2] = d;
}

void sys_key_button_off(gameSystem& gs, int32_t x, int32_t y, int32_t mode) {
  if (mode != 1) return;
  int32_t k = touch_posi_key_chk(gs, x, y);
  const int row = k == KEY_DIR_MOVE ? kRowPad : kRowRest;
  if (gs.shared_data->sys_key_req_wait != 0) return;
  // Only the position is replaced; the third entry, the held key, is still needed below when the
  // finger lifts beside the keys.
  gs.sys_buton_old_posi[row][0] = x;
  gs.sys_buton_old_posi[row][1] = y;
  const bool on_key = k != -1;
  if (!on_key) k = gs.sys_buton_old_posi[row][2];
  if (slot_ok(k)) {
    // Counts as a trigger only when the finger lifts on a key; a key found through the row's
    // memory is let go silently.
    release_slot(gs, k, row, x, y, on_key);
    return;
  }
  // Lifted beside every key with none held: the keys diagonally near let go.
  for (int32_t i = 0; i < KEY_ALL_WORK_IDX; ++i) {
    if (!registered(gs, i)) continue;
    const auto& r = gs.sys_button_key[i];
    const int64_t dx = axis_gap(x, r[kX], r[kW]), dy = axis_gap(y, r[kY], r[kH]);
    // Both gaps must be above 0, so a key straight beside, above or below the finger is left
    // alone.
    if (dx > 0 && dy > 0 && dx <= 159 && dy <= 159) release_slot(gs, i, row, x, y, false);
  }
}

void sys_key_chk(gameSystem& gs, int32_t x, int32_t y, int32_t action) {
  GameLib& app = gs.app();
  SHARED_DATA& sd = *gs.shared_data;
  sys_key_resize(gs);
  int pressed_cnt = 0;
  for (int32_t j = 0; j < KEY_ALL_WORK_IDX; ++j) {
    const auto& r = gs.sys_button_key[j];
    if (r[kNum] == -1) continue;
    // A freed slot may still have its number, but x and width are both -1, so no point can satisfy
    // the test.
    if (!(r[kX] <= x && x < r[kX] + r[kW] && r[kY] <= y && y < r[kY] + r[kH])) continue;
    if (action != 1 && action != 3) continue;
    if (r[kTag] == 1) app.selNum = sd._selNum = static_cast<int32_t>(r[kNum]);
    // A slot with tag 5 yields to others: once an earlier slot has taken the press, reaching it
    // ends the search.
    if (pressed_cnt > 0 && r[kTag] == 5) break;
    // A key number outside 0 to 63 gives an empty mask, which also avoids an invalid shift for
    // slots registered by a negative request.
    const int64_t mask = r[kKey] >= 0 && r[kKey] < 64 ? int64_t{1} << r[kKey] : 0;
    if (gs.icade_btn_on_cnt >= 1) {
      app.joy |= mask;
      app.joyAdd |= mask;
      // Action 1 also sets the trigger masks; action 3 only keeps the key held.
      if (action == 1) {
        app.joyTrg |= mask;
        app.joyAddTrg |= mask;
        app.joyNowTrg |= mask;
        sd.menu_select_flg = 1;
      }
      ++pressed_cnt;
    }
    gs.icade_joy_mem |= mask;
  }
}

void sys_key_resize(gameSystem& gs) {
  std::array<bool, KEY_ALL_WORK_IDX> live{};
  for (int32_t i = 0; i < KEY_ALL_WORK_IDX; ++i) {
    auto& r = gs.sys_button_key[i];
    live[i] = r[kNum] != -1 && r[kX] != -1;
    if (!live[i]) continue;
    // Starts again from the registered rectangle, so growth does not add up over repeated calls.
    // This relies on x, y, width and height having the same order in both groups.
    for (int c = 0; c < 4; ++c) r[kX + c] = r[kBaseX + c];
  }
  auto overlaps = [&](int32_t self, int64_t x, int64_t y, int64_t w, int64_t h) {
    for (int32_t j = 0; j < KEY_ALL_WORK_IDX; ++j) {
      // Tag 5 slots do not block others from growing, though they are themselves stopped by the
      // rest.
      if (j == self || !live[j] || gs.sys_button_key[j][kTag] == 5) continue;
      const auto& o = gs.sys_button_key[j];
      if (x < o[kX] + o[kW] && o[kX] < x + w && y < o[kY] + o[kH] && o[kY] < y + h) return true;
    }
    return false;
  };
  // One unit per side and round, so neighbours share a gap evenly: two keys 10 units apart take 5
  // each and then stop, because touching edges do not count as overlapping.
  for (int round = 0; round < 15; ++round) {
    for (int32_t i = 0; i < KEY_ALL_WORK_IDX; ++i) {
      if (!live[i]) continue;
      auto& r = gs.sys_button_key[i];
      // Left, top, right, bottom.  A left edge at -1 would read as unregistered.
      if (r[kX] - 1 != -1 && !overlaps(i, r[kX] - 1, r[kY], r[kW] + 1, r[kH])) {
        --r[kX];
        ++r[kW];
      }
      if (!overlaps(i, r[kX], r[kY] - 1, r[kW], r[kH] + 1)) {
        --r[kY];
        ++r[kH];
      }
      if (!overlaps(i, r[kX], r[kY], r[kW] + 1, r[kH])) ++r[kW];
      if (!overlaps(i, r[kX], r[kY], r[kW], r[kH] + 1)) ++r[kH];
    }
  }
}

void sys_key_release(gameSystem& gs, int32_t key_dir) {
  if (!slot_ok(key_dir)) return;
  unset_rect(gs.sys_button_key[key_dir]);
  // The press state is left alone here; the next registration finds the slot free and resets it.
  for (int w = 0; w < 3; ++w) set_move(gs, key_dir, w, -1, -1);
  gs.sys_key_proc[key_dir] = 0;
}

void sys_key_time_chk(gameSystem& gs) {
  for (auto& r : gs.sys_button_key) {
    if (r[kNum] == -1) continue;
    // Registration sets the age to 2, so a number survives one call without being renewed and is
    // dropped by the second. The rectangle stays, and touches still find it.
    if (--r[kAge] == 0) r[kNum] = -1;
  }
}

void key_on_proc(gameSystem& gs, int32_t key_idx, int32_t key_mode) {
  if (key_mode != SYS_KEY_BUTTON_ON && key_mode != SYS_KEY_BUTTON_MOVE) return;
  if (key_idx < KEY_DIR_ANA_ALL || key_idx > KEY_DIR_ANA_ALL4) return;
  SHARED_DATA& sd = *gs.shared_data;
  const auto& now = gs.sys_button_set_move[key_idx][2];
  sd.analog_gage_x_w[key_idx - KEY_DIR_ANA_ALL] = now[0];
  sd.analog_gage_y_w[key_idx - KEY_DIR_ANA_ALL] = now[1];
}

void key_on_proc_ana(gameSystem& gs, int32_t key_idx, int32_t key_mode) {
  if (!slot_ok(key_idx)) return;
  SHARED_DATA& sd = *gs.shared_data;
  if (key_mode == SYS_KEY_BUTTON_OFF || key_mode == SYS_KEY_BUTTON_MOVE_END) {
    clear_analog_dir(gs);
    return;
  }
  if (key_mode != SYS_KEY_BUTTON_ON && key_mode != SYS_KEY_BUTTON_MOVE) return;
  // A press is judged by its starting point, a slide by the latest one.
  const auto& p = gs.sys_button_set_move[key_idx][key_mode == SYS_KEY_BUTTON_ON ? 0 : 2];
  const auto& r = gs.sys_button_key[key_idx];
  // The centre of the rectangle as registered, before clipping.
  const int64_t cx = (r[kBaseX] - r[kCutL]) + (r[kBaseW] + r[kCutL]) / 2;
  // A top of -20 with height 100 is stored as 0, 80 and cut 20, which gives -20 + 50 = 30, the
  // centre before clipping.
  const int64_t cy = (r[kBaseY] - r[kCutT]) + (r[kBaseH] + r[kCutT]) / 2;
  const int64_t dx = p[0] - cx, dy = p[1] - cy;
  const auto dist = static_cast<int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  // The limit is the full width measured from the centre, not half of it, so the finger may leave
  // the drawn pad by some way before the direction is dropped.
  if (dist < 0 || dist > r[kBaseW]) {
    sd.analog_key_dir_flg = sd.analog_key_dir_flg_old = 0;
    sd.analog_key_dir_idx_old = -1;
    gs.old_key = 0;
    return;
  }
  const int32_t rr = get_sqrt(dx * dx + dy * dy);
  // In the dead zone the previous direction is reported once more and then forgotten, so a second
  // call there gives none.
  if (rr <= (gs.japan ? 19 : 21)) {
    sd.analog_key_dir_flg = sd.analog_key_dir_flg_old = gs.old_key;
    gs.old_key = 0;
    return;
  }
  const int32_t a = search_deg4096(gs, static_cast<int32_t>(cx), static_cast<int32_t>(cy), p[0], p[1]);
  sd.key_deg = a;
  gs.gameWork.key_dis = 1000;
  // Turns the angle by half a straight sector, so that pointing right falls in the middle of
  // sector 0, and wraps it into 0 to 4095; a sum of -100 becomes 3996.
  const int32_t b = ((a + E_DIR_4DIR / 2) % 4096 + 4096) % 4096;
  // Eight sectors from the right, clockwise on the screen.
  constexpr std::array<int64_t, 8> dirs{
      _KEY_DIR_RIGHT, _KEY_DIR_RIGHT | _KEY_DIR_DOWN, _KEY_DIR_DOWN, _KEY_DIR_DOWN | _KEY_DIR_LEFT,
      _KEY_DIR_LEFT,  _KEY_DIR_LEFT | _KEY_DIR_UP,    _KEY_DIR_UP,   _KEY_DIR_UP | _KEY_DIR_RIGHT};
  int sector = 0;
  int32_t edge = 0;
  for (int s = 0; s < 8; ++s) {
    // Even sectors are the straight directions and odd ones the diagonals, each kind with its own
    // width; edge is the running upper bound.
    edge += s % 2 == 0 ? E_DIR_4DIR : E_DIR_8DIR;
    if (b < edge) {
      sector = s;
      break;
    }
  }
  // old_key remembers the direction for the next call that lands in the dead zone.
  sd.analog_key_dir_flg = sd.analog_key_dir_flg_old = gs.old_key = dirs[static_cast<size_t>(sector)];
  sd.analog_key_dir_idx_old = b;
}

void key_on_proc_menu(gameSystem&, int32_t, int32_t) {}

void sys_key_touch_clear(gameSystem& gs) {
  touch_ctrl_init(gs);
  clear_key_buffers(gs);
  gs.sys_key_buff_idx = 0;
  for (int32_t i = 0; i < KEY_ALL_WORK_IDX; ++i) {
    auto& r = gs.sys_button_key[i];
    unset_rect(r);
    r[kNum] = -1;
    for (int w = 0; w < 3; ++w) set_move(gs, i, w, -1, -1);
    gs.sys_key_proc[i] = 0;
    gs.sys_key_draw_proc[i] = 0;
    // States are reset directly and no key procedure runs, unlike in sys_key_req_init.
    gs.sys_button_set_idx[i] = SYS_KEY_BUTTON_RELEASE;
  }
}

void sys_key_work_init(gameSystem& gs) {
  sys_key_touch_clear(gs);
  for (auto& a : gs.sys_key_ana) a = {0, 0};
  // The cursor and the pad start over with the keys.
  gs.sys_key_req_num = -1;
  gs.sys_key_req_tag = 0;
  gs.check_dim_key_csr_x = gs.check_dim_key_csr_y = 0;
  gs.check_dim_key_csr_num = -1;
  gs.check_key_dim_min_x = gs.check_key_dim_min_y = 9999;
  gs.icade_btn_num = -1;
  gs.icade_opt_chg_btn = -1;
  gs.sys_menu_csr_select = 0;
  gs.icade_cur_snd_ok = 1;
}

void sys_key_req_init(gameSystem& gs) {
  touch_ctrl_init(gs);
  for (int32_t i = 0; i < KEY_ALL_WORK_IDX; ++i) {
    // Runs before the buffers are emptied and lets the move pad drop its direction. The rectangles
    // stay registered.
    if (registered(gs, i)) run_key_proc(gs, i, SYS_KEY_BUTTON_OFF);
  }
  clear_key_buffers(gs);
  // Ends a pending wait, so touches are accepted again.
  gs.shared_data->sys_key_req_wait = 0;
}

void sys_key_init(gameSystem& gs, int32_t sx, int32_t sy) {
  dim_key_work_init(gs);
  icade_init(gs);
  gs.SysScreenSizeX = sx;
  gs.SysScreenSizeY = sy;
  sys_key_work_init(gs);
  drag_area_init(gs);
  gs.sys_key_spd_x = gs.sys_key_spd_y = 0;
  // Dead zones of 0 and 9 degrees; the returned number of rounds is not used.
  sys_katamuki_init(gs, 0, 9);
}

}  // namespace game
