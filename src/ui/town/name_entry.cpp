/*
 * Renames a party member on a 5 x 5 keypad where repeated taps of one key step through its
 * characters. name_input_init sets up the shared fields, then name_input_ctrl runs one handler a
 * step, picked by selGrp, while name_input_draw paints that state and registers the screen buttons
 * the handlers read back. The working name is input_name, ten units in which a wide character
 * fills two, the second holding -1. A typed character stays pending at name_input_idx until genCnt
 * runs out and commit_pending moves the index on. The saved name is touched in store_name, after
 * the confirm question, so cancelling has nothing to undo.
 */
#include "ui/town/name_entry.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/codes/flags.h"
#include "base/codes/key_masks.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "data/tables/name_input_tables.h"
#include "data/tables/party_tables.h"
#include "data/texts/option_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/new_game.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/list_renderer.h"
#include "ui/widgets/menu_bust.h"

namespace game {

namespace {

// Capacity of the name in units: ten narrow or five wide characters, or a mix such as four narrow
// and three wide (4 + 6 = 10).
constexpr int32_t kUnits = 10;
constexpr int32_t kNarrowLast = 66;  // codes up to here take one unit
// Keyboard steps during which a typed character can still be changed by another tap. It is loaded
// into genCnt; a 20 set in one step commits in the twentieth keyboard step after it unless a new
// tap reloads it.
constexpr int32_t kTapWindow = 20;

// The values of selGrp. kConfirm and kCancel share question_state and question_draw, which tell
// them apart by selGrp again.
enum State : int32_t { kChoose = 0, kKeyboard = 1, kConfirm = 2, kCancel = 3, kFull = 4 };
// These double as page numbers of name_input_btn_tbl. Pages 1 and 4 need no name because cell_step
// computes them from the cell. From kHiraganaSet on, key_step asks for two free units.
enum Set : int32_t { kUpperSet = 0, kDigitSet = 2, kHiraganaSet = 3, kKanjiSet = 5 };
// "ー" at the end of the hiragana codes.
constexpr int32_t kHiraganaLongVowel = 147;

// The keyboard: 5 x 5 cells.
constexpr int32_t kCols = 5, kCells = 25;
// Row 3, column 0 (5 * 3 + 0).
constexpr int32_t kDeleteCell = 15;
// The kanji list: 3 a row, 5 rows shown.
constexpr int32_t kListCols = 3, kListRows = 5, kListShown = kListCols * kListRows;
constexpr int32_t kCellW = 155, kCellH = 86;
constexpr int32_t kBarStart = 128, kBarTravel = 401, kRowPitch = 110;

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[at(n)];
}

// Loading, typing, deleting and drawing all step through input_name by this width, so they have to
// agree on it: 66 takes one unit, 67 takes two. An empty unit (-1) reads as narrow, which lets
// delete_step probe a unit without testing it first.
bool wide(int32_t code) {
  return code > kNarrowLast;
}

// Guards each index into name_str_tbl; it also filters out the -1 of empty units.
bool valid_code(int32_t code) {
  return code >= 0 && code < static_cast<int32_t>(name_str_tbl.size());
}

// The screen button of this step's triggers among the first `n`, or -1.
int32_t tapped_button(const GameLib& app, int32_t n) {
  // With kHeld set the triggers are taken as pad input, so no screen button is reported even if
  // its bit is up.
  if ((app.joyCnt & keys::kHeld) != 0) return -1;
  for (int32_t i = 0; i < n; ++i) {
    if ((app.joyTrg & (_KEY_DIR_0 << i)) != 0) return i;
  }
  return -1;
}

// The character in the member's party slot, -1 when the slot is empty.
int32_t member(const GameLib& app) {
  const int32_t s = app.show_chr;
  if (s < 0 || s >= save_var::kPartyOrderCount) return -1;
  return app.scr_hensu[at(save_var::kPartyOrder + s)];
}

// An unknown page or key gives an empty span instead of an out-of-range read, so callers test
// empty() before taking codes[0].
std::span<const int16_t> key_codes(int32_t page, int32_t key) {
  if (page < 0 || page >= kNameInputPages) return {};
  const auto keys = name_input_btn_tbl[at(page)];
  if (key < 0 || at(key) >= keys.size()) return {};
  return keys[at(key)];
}

// The kanji pages follow one another from kNameInputKanjiPage, one for each of the 15 character
// keys. Each key of such a page is one list entry, so the number of keys is the length of the
// list.
int32_t kanji_count(const GameLib& app) {
  return static_cast<int32_t>(
      name_input_btn_tbl[at(kNameInputKanjiPage + std::clamp(app.selOpt, 0, 14))].size());
}

// The member's stored name into the working name: codes outside the
// character set are empty, and the characters close up so that the units
// filled never pass ten.
void name_load(GameLib& app) {
  app.input_name.fill(-1);
  app.name_input_idx = 0;
  const int32_t c = member(app);
  if (c < 0 || c >= save_flag::kNameCount) return;
  const int32_t base = save_flag::name(c);
  int32_t u = 0;
  for (int32_t i = 0; i < kUnits; ++i) {
    // A unit is stored as two bytes, low byte first, and read back signed: 0x93 0x00 gives 147,
    // while 0xFF 0xFF gives -1 and is skipped as empty.
    const auto lo = static_cast<uint8_t>(app.scr_flg[at(base + 2 * i)]);
    const auto hi = static_cast<uint8_t>(app.scr_flg[at(base + 2 * i + 1)]);
    const int32_t code = static_cast<int16_t>(lo | (hi << 8));
    if (!valid_code(code)) continue;
    const int32_t need = wide(code) ? 2 : 1;
    // A wide character that would straddle the end is dropped with all that follows: with nine
    // units filled, need = 2 makes 11.
    if (u + need > kUnits) break;
    app.input_name[at(u)] = static_cast<int16_t>(code);
    u += need;
    if (wide(code)) ++i;  // its second unit
  }
  app.name_input_idx = static_cast<int16_t>(u);
}

// Goes by the units and not by name_input_idx, so a character still pending is part of the text.
// Confirming inside the tap window therefore keeps the last typed character.
std::string name_text(const GameLib& app) {
  std::string s;
  for (int32_t i = 0; i < kUnits; ++i) {
    const int32_t code = app.input_name[at(i)];
    if (!valid_code(code)) continue;
    s += name_str_tbl[at(code)];
    if (wide(code)) ++i;
  }
  return s;
}

// name_input_idx leaves a pending character out, so once a name was deleted to nothing the Confirm
// label comes back when the first new character commits, not when it is tapped.
void soft_confirm_if_named(GameLib& app) {
  if (app.name_input_idx > 0) app.sftKeyChg2 = soft::kConfirm;
}

void start_keyboard(gameSystem& gs, GameLib& app) {
  app.selGrp = kKeyboard;
  // Nothing is pending on a fresh keyboard: a window left running when the
  // last member's change was cancelled must not commit into this name.
  app.genCnt = 0;
  app.name_input_cnt = 0;
  name_load(app);
  app.sftKeyChg2 = soft::kConfirm;
  app.name_input_mode = static_cast<int16_t>(gs.japan ? kHiraganaSet : kUpperSet);
}

// Ends the facility through the save variables (state 1, kind 0) and takes back the
// key_spr_not_draw that name_input_init set. Both the member's own exit and the questions' exits
// come through here.
void facility_end(gameSystem& gs, GameLib& app) {
  var(app, save_var::kFacilityState) = 1;
  var(app, save_var::kFacilityKind) = 0;
  app.not_flip_cnt = 1;
  gs.shared_data->key_spr_not_draw = 0;
}

// While the list is open itemIdx counts kanji, not keyboard cells. open_list parked the cell in
// menu_csr, and it must be put back before cursor_step or cell_step runs again.
void close_list(GameLib& app) {
  app.selOptSta = 0;
  app.itemIdxSta = 0;
  app.itemIdx = app.menu_csr;
  app.genFlg = 0;
  soft_confirm_if_named(app);
}

// ------------------------------------------------------------ keyboard

// The cursor after a move from `c` to `n`, kept off the empty cells (and in
// English off the right column when moving sideways).
int32_t corrected(const gameSystem& gs, int32_t c, int32_t n, int64_t dir) {
  const int32_t col = c % kCols, row = c / kCols;
  const int32_t nrow = n / kCols;
  const bool up = dir == _KEY_DIR_UP, down = dir == _KEY_DIR_DOWN;
  const bool left = dir == _KEY_DIR_LEFT, right = dir == _KEY_DIR_RIGHT;
  // Cells 19, 20 and 24 have no key, so a raw move that lands on or wraps through them is
  // redirected. In the right column 4 up to 24 becomes 14, and 14 down to 19 becomes 4; in the
  // left column 0 up to 20 becomes 15, and 15 down to 20 becomes 0.
  if (col == 4 && up && nrow == 4) return n - 10;
  if (col == 4 && down && nrow == 3) return 4;
  if (col == 0 && up && nrow == 4) return n - 5;
  if (col == 0 && down && nrow == 4) return 0;
  // The same gaps met sideways: 15 left to 19 becomes 18, 21 left to 20 becomes 23, 23 right to 24
  // becomes 21, and 18 right to 19 becomes 15.
  if (col == 0 && left && n == 19) return 18;
  if (row == 4 && left && n == 20) return 23;
  if (row == 4 && right && n == 24) return 21;
  if (row == 3 && right && n == 19) return 15;
  // In English a sideways move skips the right column: 0 left to 4 becomes 3, and 3 right to 4
  // becomes 0, the start of the same row.
  if (!gs.japan && left && n % kCols == 4) return n - 1;
  if (!gs.japan && right && n % kCols == 4) return n - 4;
  return n;
}

int64_t move_dir(const GameLib& app) {
  for (int64_t d : {_KEY_DIR_UP, _KEY_DIR_DOWN, _KEY_DIR_LEFT, _KEY_DIR_RIGHT}) {
    if ((app.joyCnt & d) != 0) return d;
  }
  return 0;
}

// item_csr_ctrl moves on a plain 5 x 5 grid, and the result is then corrected from the old cell
// and the direction. The grid does not scroll, so itemIdxSta is put back to 0 after the call.
void cursor_step(gameSystem& gs, GameLib& app) {
  const int32_t c = app.itemIdx;
  const int64_t dir = move_dir(app);
  item_csr_ctrl(gs, app, kListRows, kCells, kCols);
  app.itemIdxSta = 0;
  if (app.itemIdx != c) app.itemIdx = corrected(gs, c, app.itemIdx, dir);
}

// Closes the tap window: the index steps over the pending character by its width, so a wide one at
// unit 4 moves it to 6. Resetting name_input_cnt makes the next key start at its first code. The
// soft key is left alone while the kanji list is open, since the list shows none there.
void commit_pending(GameLib& app) {
  app.name_input_cnt = 0;
  if (app.name_input_idx < kUnits) {
    app.name_input_idx = static_cast<int16_t>(
        std::min(kUnits, app.name_input_idx + (wide(app.input_name[at(app.name_input_idx)]) ? 2 : 1)));
  }
  if (app.selOptSta == 0) soft_confirm_if_named(app);
}

void delete_step(gameSystem& gs, GameLib& app) {
  const int32_t idx = app.name_input_idx;
  // A character is pending when the window is running and the unit at the index is filled. It is
  // not counted in name_input_idx yet, so deleting it clears the unit and leaves the index where
  // it is.
  const bool pending = app.genCnt > 0 && idx < kUnits && app.input_name[at(idx)] != -1;
  if (idx == 0 && !pending) return;
  if (pending) {
    app.genCnt = 0;
    app.name_input_cnt = 0;
    app.input_name[at(idx)] = -1;
  } else {
    // Otherwise the character before the index goes. If unit u - 1 holds a wide code, u is its
    // empty second half and both are cleared: a wide character at 2 with the index at 4 gives u =
    // 3, then 2.
    int32_t u = idx - 1;
    app.input_name[at(u)] = -1;
    if (u > 0 && wide(app.input_name[at(u - 1)])) {
      --u;
      app.input_name[at(u)] = -1;
    }
    app.name_input_idx = static_cast<int16_t>(u);
  }
  // With the name empty Confirm is withdrawn; soft_confirm_if_named offers it again later.
  if (app.name_input_idx == 0 && app.input_name[0] == -1) app.sftKeyChg2 = soft::kNone;
  snd_req_sub(gs, app, se::kDecide, 1);
  app.name_input_on_flg = 1;
}

void open_notice(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  app.selGrp = kFull;
  app.sftKeyChg2 = soft::kNone;
}

// `row` is the character key pressed, 0 to 14, and selects the kanji page. selOpt has to be set
// before kanji_count reads it, and the cell saved in menu_csr before itemIdx is reused as the list
// cursor.
void open_list(gameSystem& gs, GameLib& app, int32_t row) {
  snd_req_sub(gs, app, se::kDecide, 1);
  app.selOptSta = 1;
  app.selOpt = row;
  app.menu_csr = app.itemIdx;
  app.itemIdx = 0;
  app.itemIdxSta = 0;
  app.genFlg = 0;
  app.have_item_list_max = static_cast<int16_t>(kanji_count(app));
  drag_button_init(gs, 0, 1, kCellW, kCellH, app.have_item_list_max, kListRows, kListCols, app.itemIdxSta);
  app.sftKeyChg2 = soft::kNone;
}

// A character key of the shown set.
void key_step(gameSystem& gs, GameLib& app, int32_t key) {
  const int32_t set = app.name_input_mode;
  const int32_t idx = app.name_input_idx;
  // The last index that still has room is 8 for the wide sets and 9 for the narrow ones. Beyond it
  // the notice opens instead; for the kanji set this happens before the list is shown.
  if (idx > (set >= kHiraganaSet ? 8 : 9)) {
    open_notice(gs, app);
    return;
  }
  if (set == kKanjiSet) {
    open_list(gs, app, key);
    return;
  }
  const auto codes = key_codes(set, key);
  if (codes.empty()) return;
  const int32_t x = app.input_name[at(idx)];
  int32_t u = idx;
  int32_t cnt = app.name_input_cnt;
  // Nothing is pending at the index: the key starts with its first code, provided a wide one does
  // not begin at the last unit.
  if (x == -1) {
    cnt = 0;
    if (wide(codes[0]) && idx >= 9) return;
  } else {
    // The counter may come from a key with more codes, so it is brought into range before it
    // indexes this one.
    if (cnt >= static_cast<int32_t>(codes.size())) cnt = 0;
    int32_t kx = -1, kn = -1;
    const int32_t px = get_input_info(x, kx);
    const int32_t pn = get_input_info(codes[at(cnt)], kn);
    // The pending character belongs to the key tapped, so the tap replaces it with the key's next
    // code, going back to the first after the last: a key of three codes runs 0, 1, 2, 0. Digits
    // are excluded, so tapping 1 twice types 11.
    if (px == pn && px != kDigitSet && px != kKanjiSet && kx >= 0 && kx == kn) {
      cnt = (cnt + 1) % static_cast<int32_t>(codes.size());
    } else {
      cnt = 0;
      // Another key ends the pending character early and starts its own behind it: a wide one at 4
      // puts the new one at 6. If that leaves no room the tap is ignored and the pending character
      // stays open.
      u = idx + (wide(x) ? 2 : 1);
      if (u > 9 || (u == 9 && wide(codes[0]))) return;
    }
  }
  const int32_t code = codes[at(cnt)];
  app.name_input_cnt = static_cast<int16_t>(cnt);
  app.input_name[at(u)] = static_cast<int16_t>(code);
  // The second half must read as empty, or the loops that skip it and the test in delete_step
  // would disagree about where characters begin.
  if (wide(code)) app.input_name[at(u + 1)] = -1;
  app.name_input_idx = static_cast<int16_t>(u);
  snd_req_sub(gs, app, se::kDecide, 1);
  app.name_input_on_flg = 1;
  // Every accepted tap restarts the window, so a slow run through a key's codes lasts as long as
  // each gap stays under it.
  app.genCnt = kTapWindow;
}

// The outer columns pick the character set or delete, the inner three type. Outer cells without a
// function fall through to the return and do nothing.
void cell_step(gameSystem& gs, GameLib& app) {
  const int32_t c = std::clamp(app.itemIdx, 0, kCells - 1);
  const int32_t col = c % kCols, row = c / kCols;
  if (col == 4 || col == 0) {
    if (row <= 2) {
      // The left column gives sets 0 to 2 and the right one 3 to 5: cell 9 is row 1, column 4,
      // hence set 4. A pending character survives the change, and a key of the new set then finds
      // a different page and starts a new character.
      app.name_input_mode = static_cast<int16_t>(col == 4 ? row + 3 : row);
      snd_req_sub(gs, app, se::kDecide, 1);
      app.name_input_on_flg = 1;
    } else if (col == 0 && c == kDeleteCell) {
      delete_step(gs, app);
    }
    return;
  }
  // Numbers the 15 inner cells row by row: cell 1 is key 0, cell 7 (row 1, column 2) is key 4,
  // cell 23 is key 14.
  key_step(gs, app, 3 * row + col - 1);
}

void list_step(gameSystem& gs, GameLib& app) {
  const int32_t n = kanji_count(app);
  if (list_bar_step(gs, app, n, kBarStart, kBarTravel, kRowPitch, kListShown, kListCols)) return;
  // genFlg 1 means the pad cursor rests on Close. Moving left enters the remembered row from its
  // right end, moving right from its left end: with itemIdx 4 that is 5 or 3. The limit n - 1
  // covers a short last row.
  if (app.genFlg == 1 && (app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) != 0) {
    const int32_t add = (app.joyCnt & _KEY_DIR_LEFT) != 0 ? 2 : 0;
    app.itemIdx = std::min(kListCols * (app.itemIdx / kListCols) + add, n - 1);
    app.genFlg = 0;
    snd_req_sub(gs, app, se::kMove, 1);
    return;
  }
  // A tapped kanji decides itself even while the pad cursor rests on Close:
  // only the select key itself presses Close.
  const bool select_key = (app.joyTrg & _KEY_DIR_SELECT) != 0;
  app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 0, 0, 1);
  const bool close_tapped = (app.joyCnt & keys::kHeld) == 0 && (app.joyTrg & _KEY_DIR_0) != 0;
  // Read after item_list_ctrl, while select_key was read before it: a select trigger added by that
  // call decides a kanji but cannot press Close.
  const bool decide = (app.joyTrg & _KEY_DIR_SELECT) != 0;
  if (close_tapped || (select_key && app.genFlg == 1)) {
    close_list(app);
    snd_req_sub(gs, app, se::kDecide, 1);
    return;
  }
  if (!decide) {
    const int32_t c = app.itemIdx;
    item_csr_ctrl(gs, app, kListRows, n, kListCols);
    drag_button_idx_chk(gs, 0, app.itemIdxSta);
    const bool left = (app.joyCnt & _KEY_DIR_LEFT) != 0, right = (app.joyCnt & _KEY_DIR_RIGHT) != 0;
    const bool up_down = (app.joyCnt & (_KEY_DIR_UP | _KEY_DIR_DOWN)) != 0;
    // A sideways move off the edge of a row, or right from the last kanji, goes to Close. The
    // cursor is put back to `c` so that the way back returns to the same row.
    if (!up_down && ((c % kListCols == 0 && left) || ((c % kListCols == 2 || c == n - 1) && right))) {
      app.itemIdx = c;
      app.genFlg = 1;
    }
    return;
  }
  // The list stays open after a choice, so the name can fill up while it is shown and the room for
  // two units is checked for each kanji.
  if (app.name_input_idx <= 8) {
    const int32_t k = std::clamp(app.itemIdx, 0, n - 1);
    const auto codes = key_codes(kNameInputKanjiPage + app.selOpt, k);
    if (!codes.empty()) {
      app.name_input_cnt = 0;
      // The index does not move here. Until the window ends a second choice overwrites the first;
      // after commit_pending it lands behind it.
      app.input_name[at(app.name_input_idx)] = codes[0];
      app.input_name[at(app.name_input_idx + 1)] = -1;
      snd_req_sub(gs, app, se::kDecide, 1);
      app.name_input_on_flg = 1;
      app.genCnt = kTapWindow;
    }
  }
  app.genFlg = 0;
}

void keyboard_state(gameSystem& gs, GameLib& app) {
  bool decide = false;
  // A tapped cell both takes the cursor and acts in the same step. With the list open the buttons
  // belong to the list, so they are not read as cells.
  if (app.selOptSta == 0) {
    const int32_t n = tapped_button(app, kCells);
    if (n >= 0) {
      app.itemIdx = n;
      decide = true;
    }
  }
  // The window runs on while the list is open but stands still in the questions and the notice,
  // since those states do not come through here. The step that ends it commits and does nothing
  // else.
  if (app.genCnt > 0 && --app.genCnt == 0) {
    commit_pending(app);
    return;
  }
  // Soft key 1 goes back one level: it closes an open list first, and from the keyboard itself
  // asks whether to cancel.
  if ((app.joyTrg & _KEY_DIR_SOFT1) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    if (app.selOptSta != 0) {
      close_list(app);
    } else {
      app.selAsk = 0;
      app.selGrp = kCancel;
      app.sftKeyChg2 = soft::kNone;
    }
    return;
  }
  if (app.selOptSta == 0 && (app.joyTrg & _KEY_DIR_SOFT2) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.selAsk = 0;
    app.selGrp = kConfirm;
    app.sftKeyChg2 = soft::kNone;
    return;
  }
  if (app.selOptSta != 0) {
    list_step(gs, app);
    return;
  }
  if (!decide && (app.joyTrg & _KEY_DIR_SELECT) == 0) {
    cursor_step(gs, app);
  } else {
    cell_step(gs, app);
  }
}

void choose_state(gameSystem& gs, GameLib& app) {
  const int32_t n = tapped_button(app, std::min<int32_t>(app.player_max, 5));
  if (n >= 0) {
    // show_chr picks the slot for member() and selNum is the cursor sel_ctrl moves; a tap sets
    // both so that they agree.
    app.show_chr = static_cast<int8_t>(n);
    app.selNum = n;
  }
  if ((app.joyTrg & _KEY_DIR_SOFT1) != 0 && n < 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    facility_end(gs, app);
    return;
  }
  if (n >= 0 || (app.joyTrg & _KEY_DIR_SELECT) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.itemIdx = app.itemIdxSta = app.selEqu = 0;
    start_keyboard(gs, app);
    return;
  }
  if (app.player_max > 1) app.show_chr = static_cast<int8_t>(sel_ctrl(gs, app));
}

// Both calls must name the same character, so the slot is resolved once.
void store_name(GameLib& app) {
  const int32_t c = member(app);
  name_data_set(app, name_text(app), c);
  name_str_set(app, c);
}

// Serves both questions. A tap answers at once, while left and right move selAsk; soft key 1
// counts as "no" whatever row is lit. "No" goes back to the keyboard with the working name and any
// pending character as they were.
void question_state(gameSystem& gs, GameLib& app) {
  const int32_t tap = tapped_button(app, 2);
  if (tap >= 0) app.selAsk = tap;
  const bool back = (app.joyTrg & _KEY_DIR_SOFT1) != 0;
  if (tap < 0 && !back && (app.joyTrg & _KEY_DIR_SELECT) == 0) {
    if ((app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) != 0) {
      app.selAsk = app.selAsk == 0 ? 1 : 0;
      snd_req_sub(gs, app, se::kMove, 1);
    }
    return;
  }
  snd_req_sub(gs, app, se::kDecide, 1);
  if (back || app.selAsk != 0) {
    app.selGrp = kKeyboard;
    soft_confirm_if_named(app);
    return;
  }
  if (app.selGrp == kConfirm) {
    store_name(app);
    // input_chr_no -1 means the member was chosen on the first page, so the flow returns there for
    // another one. A slot given by the caller ends the facility instead.
    if (app.input_chr_no == -1) {
      name_input_init(gs, app, -1);
    } else {
      facility_end(gs, app);
    }
    return;
  }
  if (app.input_chr_no == -1) {
    app.sftKeyChg2 = soft::kNone;
    app.selGrp = kChoose;
  } else {
    facility_end(gs, app);
  }
}

void notice_state(gameSystem& gs, GameLib& app) {
  // Button 0 is the area notice_draw lays over the whole screen, so a tap anywhere closes the
  // notice.
  if ((app.joyTrg & (_KEY_DIR_SOFT1 | _KEY_DIR_SELECT | _KEY_DIR_0)) == 0) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  app.selGrp = kKeyboard;
  soft_confirm_if_named(app);
}

// ------------------------------------------------------------ drawing

constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;
constexpr int32_t kLeft = 0, kCentred = 1, kCentredOutlined = 5;
constexpr int32_t kPtnSide = 81, kPtnKey = 82, kPtnDelete = 342, kPtnWait = 249;
constexpr int32_t kFull100 = 100;
constexpr std::string_view kDeleteLabel = "ret";

bool pad_cursor(const GameLib& app) {
  return app.sys_save[at(sys_byte::kPadCursor)] != 0;
}

void text(gameSystem& gs, GameLib& app, int32_t col, std::string_view s, int32_t x, int32_t y, int32_t type) {
  __setColor(gs, app, col);
  app.huti_col = 0;
  drawString_sub(gs, app, s, x, y, type);
}

void backdrop(gameSystem& gs, GameLib& app, int32_t height) {
  fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, height, 0x00007F, 0x000000, 75, 75, 0);
}

void choose_draw(gameSystem& gs, GameLib& app) {
  backdrop(gs, app, 465);
  msg_window_draw(gs, app, -gs.screen_ofx, 465, 0);
  setFont(gs, app, 36);
  text(gs, app, kWhite, pick(gs, "誰の愛称を変更しますか？", "Whose name will you change?"), 30, 485, kLeft);
  setFont(gs, app, 26);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 1);
  text(gs, app, kWhite, pick(gs, "名前変更", "Change name"), 243, 12, kLeft);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 2);
  const int32_t n = std::clamp<int32_t>(app.player_max, 0, 5);
  for (int32_t i = 0; i < n; ++i) {
    // Spreads the portraits 200 apart around x = 480. The window begins at x - 132 and is 140
    // wide: three members give x = 342, 542, 742 and centres 280, 480, 680.
    const int32_t x = 642 - 100 * n + 200 * i;
    const int32_t style = i == app.show_chr ? 0x9000 : 0x1000;
    draw_win_cur_area(gs, app, x - 132, 183, 140, 90, style, KEY_DIR_0 + i);
    const int32_t c = app.scr_hensu[at(save_var::kPartyOrder + i)];
    menu_bup_draw_sub(gs, app, x - 129, 187, c, 4, 0, 0);
    draw_ptn_sub(gs, app, 362, x - 132, 183, 100, 100, 0);
    draw_ptn_sub(gs, app, 363, x - 18, 253, 100, 100, 0);
    draw_ptn_sub(gs, app, 368, x - 132, 264, 100, 100, 0);
    draw_ptn_sub(gs, app, 369, x, 183, 100, 100, 0);
  }
}

// A keyboard cell: its picture, or the white flash in the step after it
// acted.
void cell_picture(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t w, int32_t h,
                  bool cursor) {
  // The flag is raised when a cell acts and dropped at the end of name_input_draw, so the flash
  // lasts a single drawing.
  if (cursor && app.name_input_on_flg != 0) {
    __setColor(gs, app, kWhite);
    _fillRect(gs, app, x, y, w, h);
    return;
  }
  const int32_t bright = cursor && pad_cursor(app) ? icade_col_par_get_sub(gs, app, 1) : kFull100;
  draw_ptn_sub2(gs, app, ptn, x, y, 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
}

void side_columns_draw(gameSystem& gs, GameLib& app, bool live) {
  constexpr int32_t kSideW = 167, kSideH = 86;
  for (int32_t r = 0; r < 4; ++r) {
    const int32_t y = 94 + 110 * r;
    const int32_t cell = 5 * r;
    const bool cursor = live && app.itemIdx == cell;
    cell_picture(gs, app, kPtnSide, 24, y, kSideW, kSideH, cursor);
    const std::string_view label = name_input_str_tbl[at(r)];
    // This label is a marker for the delete picture and is not drawn as text.
    if (label == kDeleteLabel) {
      draw_ptn_sub(gs, app, kPtnDelete, 54, 104 + 110 * r, 100, 100, 0);
    } else {
      text(gs, app, cursor && pad_cursor(app) ? kYellow : kWhite, label, 107, 114 + 110 * r,
           kCentredOutlined);
    }
    if (live) sys_key_req(gs, KEY_DIR_0 + cell, 24, y, kSideW, kSideH, KEY_DRAW_PROC, KEY_ON_PROC);
  }
  for (int32_t r = 0; r < 3; ++r) {
    const int32_t y = 94 + 110 * r;
    const int32_t cell = 5 * r + 4;
    const bool cursor = live && app.itemIdx == cell;
    cell_picture(gs, app, kPtnSide, 769, y, kSideW, kSideH, cursor);
    text(gs, app, cursor && pad_cursor(app) ? kYellow : kWhite, name_input_str2_tbl[at(r)], 849,
         114 + 110 * r, kCentredOutlined);
    if (live) sys_key_req(gs, KEY_DIR_0 + cell, 769, y, kSideW, kSideH, KEY_DRAW_PROC, KEY_ON_PROC);
  }
}

void keys_draw(gameSystem& gs, GameLib& app, bool live) {
  const int32_t mode = std::clamp<int32_t>(app.name_input_mode, 0, kKanjiSet);
  // The kanji set has no captions of its own: its keys choose a reading row, so they carry the
  // hiragana ones.
  const auto captions = name_input_btn_str_tbl[at(mode == kKanjiSet ? kHiraganaSet : mode)];
  for (int32_t r = 0; r < 5; ++r) {
    for (int32_t d = 1; d <= 3; ++d) {
      const int32_t x = 155 + 162 * d, y = 94 + 110 * r;
      const int32_t cell = 5 * r + d, k = 3 * r + d - 1;
      const bool cursor = app.selGrp == kKeyboard && app.itemIdx == cell;
      cell_picture(gs, app, kPtnKey, x - 77, y, kCellW, kCellH, cursor);
      if (at(k) < captions.size())
        text(gs, app, cursor && pad_cursor(app) ? kYellow : kWhite, captions[at(k)], x, 114 + 110 * r,
             kCentredOutlined);
      if (live) sys_key_req(gs, KEY_DIR_0 + cell, x - 77, y, kCellW, kCellH, KEY_DRAW_PROC, KEY_ON_PROC);
    }
  }
}

void list_draw(gameSystem& gs, GameLib& app) {
  const int32_t n = kanji_count(app);
  fillRectRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 0x99000000u, 0, 0);
  const int32_t c = app.genFlg != 0 ? icade_col_par_get_sub(gs, app, 1) : kFull100;
  // Dims or brightens the button by c percent, channel by channel; at 100 it is 0x78695E.
  const uint32_t rgb = static_cast<uint32_t>((120 * c / 100) << 16 | (105 * c / 100) << 8 | (94 * c / 100));
  fillRectRGB(gs, app, 769, 424, 167, 86, 0xFF000000u | rgb, 0, 0);
  text(gs, app, app.genFlg != 0 ? kYellow : kWhite, pick(gs, "閉じる", "Close"), 849, 444, kCentredOutlined);
  // Button 0 is Close here, as list_step expects, which works because the keyboard cells register
  // nothing while the list is shown.
  sys_key_req(gs, KEY_DIR_0, 769, 424, 167, 86, KEY_DRAW_PROC, KEY_ON_PROC);
  drag_area_set(gs, 0, 240, 44, 486, 650, 0, 50, kListShown, kListCols, kCellW, kCellH, 162, kRowPitch);
  item_list_draw(gs, app, 240, 94, kCellW, kCellH, 162, kRowPitch, {}, {}, app.itemIdxSta, kListShown, n,
                 kListCols, app.itemIdx, -1, 15, -1);
  // The rows beyond the first four, rounded up: 20 kanji make 7 rows, (20 - 10) / 3 = 3, so the
  // bar covers 330 units. Up to 12 kanji need no travel.
  const int32_t rows = n > 11 ? (n - 10) / kListCols : 0;
  draw_item_bar_analog(gs, app, 120, 98, 461, rows * kRowPitch, kRowPitch,
                       (app.itemIdxSta / kListCols) * kRowPitch);
}

void name_line_draw(gameSystem& gs, GameLib& app) {
  setFont(gs, app, 26);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 1);
  menu_bup_draw_sub(gs, app, 259, 4, member(app), 0, 0, 0);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 2);
  int32_t x = 500;
  __setColor(gs, app, kWhite);
  app.huti_col = 0;
  for (int32_t i = 0; i < kUnits; ++i) {
    // The caret blinks, five ticks on and five off, under the unit at the index, which is also
    // where a pending character stands. With all ten units filled the loop never reaches the index
    // and no caret is drawn.
    if (i == app.name_input_idx && (app.sysTim / 5) % 2 == 0) _drawString(gs, "―", x, 28);
    const int32_t code = app.input_name[at(i)];
    if (!valid_code(code)) continue;
    const std::string_view ch = name_str_tbl[at(code)];
    _drawString(gs, ch, x, 4);
    x += str_getWidth(gs, ch);
    if (wide(code)) ++i;
  }
}

void band_draw(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 266, gs.screen_width, 108, 16);
}

void notice_draw(gameSystem& gs, GameLib& app) {
  band_draw(gs, app);
  text(gs, app, kWhite, pick(gs, "これ以上入力できません！", "Cannot input anymore letters!"), 480, 309,
       kCentred);
  draw_ptn_sub(gs, app, kPtnWait, 890, 300 + (app.sysTim / 4) % 5, 100, 100, 0);
  sys_key_req(gs, KEY_DIR_0, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, KEY_DRAW_PROC, KEY_ON_PROC);
}

void question_draw(gameSystem& gs, GameLib& app) {
  band_draw(gs, app);
  const std::string_view q = app.selGrp == kConfirm
                                 ? pick(gs, "この名前でよろしいですか？", "Is this name okay?")
                                 : pick(gs, "名前変更をキャンセルしますか？", "Cancel name change?");
  text(gs, app, kWhite, q, 480, 280, kCentred);
  for (int32_t i = 0; i < 2; ++i) {
    draw_win_cur_area(gs, app, 258 + 261 * i, 319, 183, 51, app.selAsk == i ? 0x8100 : 0x100, KEY_DIR_0 + i);
    const bool cursor = app.selAsk == i && pad_cursor(app);
    text(gs, app, cursor ? kYellow : kWhite, (gs.japan ? ask_str : e_ask_str)[at(i)], 348 + 261 * i, 332,
         cursor ? kCentredOutlined : kCentred);
  }
}

}  // namespace

// key_step compares the results for the pending and the tapped code to see whether they share a
// key. The digit and kanji pages return before the search, which leaves key at -1, so they never
// match.
int32_t get_input_info(int32_t code, int32_t& key) {
  key = -1;
  int32_t page = kKanjiSet;
  // "ー" ends the わ-row key of both kana sets; the hiragana code and the
  // one the keys type both find that key, so that a fifth tap goes back to
  // わ / ワ instead of starting a new character.
  if (code == kHiraganaLongVowel) code = kNameLongVowel;
  if (code == kNameLongVowel) {
    page = kHiraganaSet;
  } else if (code >= 229 && code <= 252) {
    page = 0;
  } else if (code >= 253 && code <= 276) {
    page = 1;
  } else {
    // The first bound above the code decides, so the table has to be ascending; a code past the
    // last bound keeps the kanji page.
    for (size_t i = 0; i < name_input_page_bound.size(); ++i) {
      if (code < name_input_page_bound[i]) {
        page = static_cast<int32_t>(i);
        break;
      }
    }
  }
  if (page == kDigitSet || page == kKanjiSet) return page;
  const auto keys = name_input_btn_tbl[at(page)];
  for (size_t j = 0; j < keys.size(); ++j) {
    if (std::find(keys[j].begin(), keys[j].end(), code) != keys[j].end()) {
      key = static_cast<int32_t>(j);
      break;
    }
  }
  return page;
}

// Also called again after a rename to return to the member choice, so it resets the cursor, window
// and list fields instead of relying on a fresh state. player_max has to be counted before selMax
// copies it.
void name_input_init(gameSystem& gs, GameLib& app, int32_t slot) {
  app.name_input_on_flg = app.name_input_cnt = 0;
  app.genCnt = 0;
  app.genFlg = 0;
  app.selOpt = app.selOptSta = 0;
  app.itemIdx = app.itemIdxSta = 0;
  app.selGrp = kChoose;
  app.show_chr = 0;
  gs.shared_data->key_spr_not_draw = 1;
  app.player_max = static_cast<int8_t>(player_num_get(app));
  app.sftKeyChg = soft::kReturn;
  app.sftKeyChg2 = soft::kNone;
  app.selMax = app.player_max;
  app.selVec = 1;
  app.selXlen = 1;
  app.selLoopMode = 0;
  app.selNum = 0;
  // Remembered for question_state, which ends either on the member choice (-1) or by leaving the
  // facility.
  app.input_chr_no = static_cast<int16_t>(slot);
  if (slot == -1) return;
  app.show_chr = static_cast<int8_t>(std::clamp(slot, 0, save_var::kPartyOrderCount - 1));
  app.selNum = app.show_chr;
  start_keyboard(gs, app);
}

void name_input_ctrl(gameSystem& gs, GameLib& app) {
  app.cptDrw |= layer::kNameEntry;
  switch (app.selGrp) {
    case kChoose:
      choose_state(gs, app);
      break;
    case kKeyboard:
      keyboard_state(gs, app);
      break;
    case kConfirm:
    case kCancel:
      question_state(gs, app);
      break;
    case kFull:
      notice_state(gs, app);
      break;
    default:
      app.selGrp = kKeyboard;
      break;
  }
}

void name_input_draw(gameSystem& gs, GameLib& app) {
  if (app.selGrp == kChoose) {
    choose_draw(gs, app);
    app.name_input_on_flg = 0;
    return;
  }
  backdrop(gs, app, 640);
  app.sys_key_req_hosei_flg = 1;
  setFont(gs, app, 48);
  const bool list = app.selOptSta != 0;
  // Cells register their buttons only while the bare keyboard takes input. The list, the questions
  // and the notice use button numbers from 0 too, and would otherwise share them with the cells.
  const bool live = app.selGrp == kKeyboard && !list;
  side_columns_draw(gs, app, live);
  if (list) {
    list_draw(gs, app);
  } else {
    keys_draw(gs, app, live);
  }
  name_line_draw(gs, app);
  // Drawn last so that the band lies over the keyboard and the name line.
  if (app.selGrp == kFull) notice_draw(gs, app);
  if (app.selGrp == kConfirm || app.selGrp == kCancel) question_draw(gs, app);
  app.sys_key_req_hosei_flg = 0;
  app.name_input_on_flg = 0;
}

}  // namespace game
