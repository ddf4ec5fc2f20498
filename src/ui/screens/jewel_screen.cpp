/*
 * Runs the jewel screen as a state machine kept in selEqu, over a stock list, a placed list and
 * one member's 5 x 5 board. menu_jewel_init pushes the control, draw and back-key callbacks, which
 * meet only in shared GameLib fields: control steps the state, while draw turns it into positions
 * and registers the screen keys and drag areas that control reads. A stock jewel slides into
 * placing; a placed one is lifted, moved and put down again. The jewel in hand is a number, a
 * position and one shared work shape, so code that disturbs the shape must take the jewel again
 * with hold_placed. Both lists use drag list 0, which is set up anew when the view changes.
 */
#include "ui/screens/jewel_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "base/codes/flags.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/sound.h"
#include "data/tables/item_tables.h"
#include "data/tables/jewel_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "state/items.h"
#include "state/jewel_board.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/menu_entries.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/list_renderer.h"
#include "ui/widgets/menu_bust.h"

namespace game {

namespace {

// Jewels count from 0 in this code and from 264 as items, so jewel 3 is item 267. Items 257 to 263
// are the rubixes, one of which must be worn before the screen opens.
constexpr int32_t kFirstJewelItem = 264, kFirstRubix = 257, kLastRubix = 263;
constexpr int32_t kEntries = 12;
// Cells are numbered on the full 5 x 5 grid even when the board is smaller, so cell 13 is row 13 /
// 5 = 2 and column 13 % 5 = 3.
constexpr int32_t kCells = kJewelBoardSide * kJewelBoardSide;

// Keys that repeat while held stop the screen buttons.

// Screen buttons: the member arrows, the board cells from 2 (5 x row +
// column), and in the board view the buttons.
constexpr int32_t kBtnPrev = 0, kBtnNext = 1, kBtnCell = 2;
// These numbers overlap the cell keys: 7 to 9 are also cells 5 to 7. The two never meet, because
// draw_tides registers cell keys only in the stock and placed states, while these buttons are
// drawn and read only while a jewel is being placed or moved.
constexpr int32_t kBtnRotate = 7, kBtnRemove = 8, kBtnPlace = 9;

// The cursor in the board view (selGrp).
constexpr int32_t kOnBoard = 0, kOnRotate = 1, kOnRemove = 2;

// The lists: cells 358 x 85 a row of 96; five stock rows, four placed.
constexpr int32_t kCellW = 358, kCellH = 85, kPitch = 96, kAreaCellY = 50;
constexpr int32_t kStockRows = 5, kPlacedRows = 4;
// The x values are for the view before it slides. After the full slide of 561 the placed list
// stands at 1076 - 561 = 515 and the board's centre at 761 - 561 = 200.
constexpr int32_t kStockX = 84, kPlacedX = 1076, kListY = 88, kAreaY = 38;
constexpr int32_t kStockAreaH = 580, kPlacedAreaH = 484;
constexpr int32_t kStockBarX = 24, kPlacedBarX = 1485, kBarY = 138, kBarLen = 369;
// The scroll bar's key (52) is analog key 2; its thumb travels from 168.
constexpr int32_t kBarKey = 2, kBarStart = 168, kBarTravel = 309;
constexpr int32_t kDrawStock = 13, kDrawPlaced = 14;

// The board: cells of 77, drawn at 82 %, centred at (761 - slide, 276); its
// drag area reaches 30 beyond the cells.
constexpr int32_t kBoardCell = 77, kCellZoom = 82, kBoardX = 761, kBoardY = 276;
// The reach is 5 x 77 - 1 = 384, the last pixel of the fifth cell, so a clamped finger position
// divided by 77 gives at most 4.
constexpr int32_t kDragMargin = 30, kDragReach = 384;
// A taken cell's picture is 391 plus the low four bits of the jewel's colour.
constexpr int32_t kPtnFreeCell = 390, kPtnJewelCell = 391;

// The slide: the view moves 56 a frame for 10 frames after the picked
// jewel's window has travelled to 385.
constexpr int32_t kSlideFrames = 10, kSlideStep = 56, kSlideFull = 561, kWindowRest = 385;

// The header, lines and the description window.
constexpr int32_t kPlateX = 209, kPlateW = 542, kPlateH = 51, kTitleX = 243, kTitleY = 12;
constexpr int32_t kBustX = 466, kBustY = 4;
constexpr int32_t kPtnPrev = 374, kPtnNext = 375, kPrevX = 452, kNextX = 679, kArrowY = 2, kArrowZoom = 75;
constexpr int32_t kMenuLineY = 70;
constexpr int32_t kInfoY = 562, kInfoH = 78, kInfoMode = 8, kInfoX = 96, kInfoLine1 = 572, kInfoLine2 = 604;
constexpr int32_t kTextSize = 26, kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kBlack = 0;
constexpr int32_t kTextOutline = 0x10, kTextLabel = 5;
constexpr int32_t kEmptyX = 264, kEmptyY = 293;

// The picked jewel's window.
constexpr int32_t kPickX = 84, kPickY = 88, kPickMode = 32;

// The buttons of the board view: y in states 1 and 2.
constexpr int32_t kPtnRotate = 388, kPtnRemove = 389, kPtnPlace = 125;
// These positions take no slide, since the buttons are drawn only once it has ended. A board of
// five columns then ends at 8 + 385 = 393, just left of the buttons, and the placed list starts at
// 515.
constexpr int32_t kButtonX = 396, kLabelX = 440, kLabelDrop = 68;
constexpr int32_t kRotateY = 140, kRotateMovingY = 90, kPlaceY = 273, kPlaceMovingY = 223, kRemoveY = 356;

// Columns of a jewel's item row.
constexpr size_t kDatRank = 1, kDatLimit = 2, kDatLook = 3;
constexpr int32_t kLimitParty = 3;
// Lies above the four bits that choose the cell picture, so a greyed jewel keeps its own picture.
constexpr int32_t kGreyed = 0x10;

int32_t state(const GameLib& app) {
  return app.selEqu;
}

// A jewel out of range and a row too short both give 0, so callers must take 0 as "no value" as
// well as a real 0.
int32_t jewel_dat(int32_t j, size_t col) {
  if (j < 0 || j >= kJewelCount) return 0;
  const auto row = item_dat_tbl[at(kFirstJewelItem + j)];
  return col < row.size() ? row[col] : 0;
}

// The look column packs two values: the low byte is the colour and the next one the shape, so
// 0x0203 is shape 2 in colour 3.
int32_t jewel_colour(int32_t j) {
  return jewel_dat(j, kDatLook) & 0xFF;
}

// The member shown: the character in party slot show_chr, or -1.
int32_t member(const GameLib& app) {
  if (app.show_chr < 0 || app.show_chr >= save_var::kPartyOrderCount) return -1;
  // show_chr is a place in the party, not a character; boards and rubixes are stored by character,
  // so the party order has to be looked up first.
  const int32_t c = app.scr_hensu[at(save_var::kPartyOrder + app.show_chr)];
  return c >= 0 && c < save_var::kCharacterCount ? c : -1;
}

// Only characters 0-4 have a board; a board needs a rubix on.
bool wears_rubix(const GameLib& app, int32_t c) {
  // Also refuses the -1 that member() gives, so a character that passes here is a valid index for
  // the board tables.
  if (c < 0 || c >= kJewelBoards) return false;
  const int32_t item = app.scr_hensu[at(save_var::kBoard + c)];
  return item >= kFirstRubix && item <= kLastRubix;
}

// Held to the array's size because the draw code builds a span of this length and the helpers
// index below it.
int32_t stock_count(const GameLib& app) {
  return std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
}

// mnuMax counts the placed rows in shop_item_list, and a character can store at most 12.
int32_t placed_count(const GameLib& app) {
  return std::clamp<int32_t>(app.mnuMax, 0, kEntries);
}

// The stock jewel at `i`, -1 when none.
int32_t stock_jewel(const GameLib& app, int32_t i) {
  if (i < 0 || i >= stock_count(app)) return -1;
  const int32_t j = app.have_item_list[at(i)];
  // A damaged number reads as no jewel, so deciding on such a row does nothing.
  return j >= 0 && j < kJewelCount ? j : -1;
}

// The placed jewel of row `row`, -1 when none.
int32_t placed_jewel(const GameLib& app, int32_t row) {
  if (row < 0 || row >= placed_count(app)) return -1;
  int32_t pos = 0, j = 0, turn = 0;
  return jewel_entry_get(app.shop_item_list[at(row)], pos, j, turn) ? j : -1;
}

// The placed jewel of row `row` becomes the jewel in hand, at its place and
// turn; false for an empty or damaged row.
bool hold_placed(GameLib& app, int32_t row) {
  if (row < 0 || row >= placed_count(app)) return false;
  int32_t pos = 0, j = 0, turn = 0;
  if (!jewel_entry_get(app.shop_item_list[at(row)], pos, j, turn)) return false;
  // Number, position and shape have to change together: drawing, dragging and placing combine all
  // three. When the row can't be read the function has already returned, and the old jewel stays
  // in hand.
  app.jewel_sel_no = static_cast<int16_t>(j);
  app.jewel_sel_pos = static_cast<int16_t>(pos);
  jewel_type_area_set(app, j, turn);
  return true;
}

// The stored entry of the character that holds placed row `row`, -1 when
// none: damaged entries are not in the list.
int32_t stored_entry(const GameLib& app, int32_t c, int32_t row) {
  if (c < 0 || c >= kJewelBoards) return -1;
  int32_t n = 0;
  for (int32_t e = 0; e < kEntries; ++e) {
    const int16_t raw = app.scr_hensu[at(jewel_equ_idx_tbl[at(c)] + e)];
    // Skips the same entries the list leaves out. With entry 0 used, entry 1 empty and entry 2
    // used, row 1 gives entry 2; using the row as the entry would hit the empty one.
    if (raw == -1 || !jewel_entry_readable(raw)) continue;
    if (n++ == row) return e;
  }
  return -1;
}

// The placed row of stored entry `e`, -1 when none.
int32_t placed_row(const GameLib& app, int32_t c, int32_t e) {
  if (c < 0 || c >= kJewelBoards || e < 0 || e >= kEntries) return -1;
  // The inverse of stored_entry: the readable entries before e are counted, so with entry 1 empty,
  // entry 2 is row 1. Entry e itself isn't checked.
  int32_t n = 0;
  for (int32_t k = 0; k < e; ++k) {
    const int16_t raw = app.scr_hensu[at(jewel_equ_idx_tbl[at(c)] + k)];
    if (raw != -1 && jewel_entry_readable(raw)) ++n;
  }
  return n;
}

// Offers the edit key under the same condition that stock_ctrl sets for acting on it: at least one
// placed jewel.
int32_t soft_edit(const GameLib& app) {
  return placed_count(app) > 0 ? soft::kEdit : soft::kNone;
}

bool pad_cursor(const GameLib& app) {
  return app.sys_save[sys_byte::kPadCursor] != 0;
}

// Must run after the stock list is loaded, since the row count is fixed here.
void stock_drag_init(gameSystem& gs, GameLib& app) {
  drag_button_init(gs, 0, 1, kCellW, kCellH, stock_count(app), kStockRows, 1, app.itemIdxSta);
}

// Takes over drag list 0 from the stock list, so whoever returns to the stock view has to call
// stock_drag_init again.
void placed_drag_init(gameSystem& gs, GameLib& app) {
  drag_button_init(gs, 0, 1, kCellW, kCellH, placed_count(app), kPlacedRows, 1, app.menu_idx_start);
}

// The size is read only when a member is loaded; the other methods rely on these fields for the
// board's edges and its centring.
void board_size_load(GameLib& app, int32_t c) {
  int32_t w = 0, h = 0;
  tides_size_get(app, c, w, h);
  app.tides_size_x = static_cast<int16_t>(w);
  app.tides_size_y = static_cast<int16_t>(h);
}

// The screen on member c from the top: the stock view with both lists
// loaded.
void member_load(gameSystem& gs, GameLib& app, int32_t c) {
  app.show_equ_sel = 0;
  app.genCnt = 0;
  app.selSys = app.selAsk = app.selGrp = app.selOpt = 0;
  app.genFlg = 0;
  // Comes before the drag list and the soft key, which are both set from the counts of the lists.
  jewel_list_set(gs, app, c);
  stock_drag_init(gs, app);
  app.sftKeyChg2 = soft_edit(app);
  app.jewel_drag_flg = 0;
  board_size_load(app, c);
}

// The first visible placed row that shows row `row`.
int32_t placed_page_for(const GameLib& app, int32_t row) {
  if (row < kPlacedRows) return 0;
  // The page starts at the row itself unless that would leave empty rows below. With 12 placed,
  // row 5 starts the page at 5 and row 10 at 12 - 4 = 8; with 6 placed, row 5 starts it at 2.
  return std::max(0, std::min(row, placed_count(app) - kPlacedRows));
}

// To the board view with the placed jewel under menu_csr in hand;
// `tapped` when a placed jewel was tapped, which is lifted at the end.
void slide_to_board(gameSystem& gs, GameLib& app, bool tapped) {
  snd_req_sub(gs, app, se::kDecide, 1);
  hold_placed(app, app.menu_csr);
  app.selEqu = kJewelSlideIn;
  app.sftKeyChg2 = soft::kNone;
  // A selOpt of 0 tells slide_in_ctrl and the draw code that no stock jewel is travelling. With
  // genCnt at 0 there are no window frames, so the view starts to move at once.
  app.selOpt = app.genCnt = app.selSys = 0;
  app.genFlg = 0;
  app.list_camera_cancel = 1;
  app.selOptSta = tapped ? 1 : 0;
}

// Back to the stock view.
void slide_to_stock(GameLib& app) {
  app.genCnt = 0;
  app.selGrp = 0;
  app.selSys = 0;
  // The way back counts genFlg down from 10. As genCnt is 0, slide() starts at 10 x 56 = 560 and
  // falls by 56 a frame.
  app.genFlg = kSlideFrames;
  app.list_camera_cancel = 1;
  app.selEqu = kJewelSlideBack;
}

// The member arrows: the previous (-1) or next (+1) member with a rubix,
// wrapping; nothing when no other one wears one.
void member_step(gameSystem& gs, GameLib& app, int32_t dir) {
  const int32_t n = std::clamp<int32_t>(app.player_max, 0, save_var::kPartyOrderCount);
  if (n < 2) return;
  const int32_t from = std::clamp<int32_t>(app.show_chr, 0, n - 1);
  for (int32_t k = 1; k < n; ++k) {
    // The second remainder keeps a negative slot in range: from slot 0 of 4 going back, -1 % 4 is
    // -1, and (-1 + 4) % 4 is 3. As k stays below n, the search never comes back to the member
    // shown.
    const int32_t slot = ((from + dir * k) % n + n) % n;
    const int32_t c = app.scr_hensu[at(save_var::kPartyOrder + slot)];
    if (!wears_rubix(app, c)) continue;
    snd_req_sub(gs, app, se::kMove, 1);
    app.show_chr = static_cast<int8_t>(slot);
    member_load(gs, app, c);
    return;
  }
}

// A board cell tapped (screen button 2 + cell) while the keys rest: the
// cell, or -1.
int32_t tapped_cell(const GameLib& app) {
  if ((app.joyCnt & keys::kHeld) != 0) return -1;
  for (int32_t p = 0; p < kCells; ++p) {
    // If several cells are pressed in one frame, the lowest number wins.
    if ((app.joyTrg & (_KEY_DIR_0 << (kBtnCell + p))) != 0) return p;
  }
  return -1;
}

bool button(const GameLib& app, int32_t n) {
  return (app.joyTrg & (_KEY_DIR_0 << n)) != 0;
}

// The row of the placed jewel covering `cell`, -1 when the cell is free.
int32_t row_at_cell(GameLib& app, int32_t c, int32_t cell) {
  // get_idx_equ_jewel turns the work shape: the jewel in hand is taken again
  // by whoever acts on the answer.
  const int32_t e = get_idx_equ_jewel(app, c, cell);
  return e >= 0 ? placed_row(app, c, e) : -1;
}

// Decide on a stock jewel: refused by its limit or its size, else picked
// up and the slide starts from its row.
void stock_decide(gameSystem& gs, GameLib& app, int32_t c) {
  const int32_t j = stock_jewel(app, app.itemIdx);
  if (j < 0) return;
  // Played before the checks, so a refused jewel gives the decide sound too.
  snd_req_sub(gs, app, se::kDecide, 1);
  // As used here, 0 accepts the jewel, 1 means its limit is reached and any other value that it is
  // too big. A refusal leaves the state alone, and menu_jewel_ctrl does nothing until dialogFlg is
  // 0 again.
  const int32_t refused = jewel_pick_chk(app, c, j);
  if (refused == 1) {
    app.dialogFlg = 2;
    if (jewel_dat(j, kDatLimit) == kLimitParty) {
      dialog(gs, app,
             gs.japan ? "選択したジュエルはパーティに一人しか装備できません！"
                      : "Only one jewel of this kind can be selected for the party!");
    } else {
      dialog(gs, app,
             gs.japan ? "これ以上、選択したジュエルは装備できません！" : "No more jewels can be equipped!");
    }
    return;
  }
  if (refused != 0) {
    app.dialogFlg = 2;
    dialog(gs, app,
           gs.japan ? "選択したジュエルが装備しているタイズのサイズを超えています！"
                    : "The selected jewel is too big for the rubix!");
    return;
  }
  // Bit t of the answer stands for turn t. The lowest set bit is taken, so 0b0110 starts the jewel
  // at turn 1; turn 3 is what remains when none of the first three bits is set.
  const int32_t turns = jewel_set_chk(app, j);
  int32_t turn = 0;
  while (turn < 3 && (turns & (1 << turn)) == 0) ++turn;
  app.jewel_sel_no = static_cast<int16_t>(j);
  // The jewel starts in the board's top left cell, whatever is already placed there; the fit is
  // checked only when it is put down.
  app.jewel_sel_pos = 0;
  jewel_type_area_set(app, j, turn);
  app.selEqu = kJewelSlideIn;
  app.list_camera_cancel = 1;
  app.sftKeyChg2 = soft::kNone;
  app.genFlg = 0;
  // The window travels from the jewel's row to its place over the board,
  // a frame for each row left below it.  A cursor off the page (a list
  // dragged past it) is taken as the nearest row of the page.
  const int32_t row = std::clamp(app.itemIdx - app.itemIdxSta, 0, kStockRows - 1);
  // selSys is the window's offset below the first row. Row 2 gives an offset of 192, 5 - 2 = 3
  // frames and a step of (385 - 192) / 3 = 64, which ends at 384; slide_in_ctrl then sets the
  // exact 385. The step is at least 1 (row 4: 385 - 384), so a nonzero selOpt can mark a jewel
  // from the stock.
  app.selSys = row * kPitch;
  app.genCnt = kStockRows - row;
  app.selOpt = (kWindowRest - row * kPitch) / app.genCnt;
}

void stock_ctrl(gameSystem& gs, GameLib& app, int32_t c) {
  const int32_t n = stock_count(app);
  // Input is tried in a fixed order, and whatever acts ends the step: scroll bar, member arrows,
  // board cells, edit key, left and right, and last the list.
  if (list_bar_step(gs, app, n, kBarStart, kBarTravel, kPitch, kStockRows, 1)) return;
  const bool rest = (app.joyCnt & keys::kHeld) == 0;
  if (rest && (button(app, kBtnPrev) || button(app, kBtnNext))) {
    member_step(gs, app, button(app, kBtnPrev) ? -1 : 1);
    return;
  }
  const int32_t cell = tapped_cell(app);
  if (cell >= 0) {
    const int32_t row = row_at_cell(app, c, cell);
    if (row >= 0) {
      // The cursor is set before the slide because slide_to_board takes the jewel under it, which
      // also renews the work shape that row_at_cell turned.
      app.menu_csr = row;
      app.menu_idx_start = placed_page_for(app, row);
      slide_to_board(gs, app, true);
    } else if (placed_count(app) > 0) {
      // A tap on a free cell opens the board view at the current placed row and lifts nothing.
      // With no jewel placed it does nothing.
      slide_to_board(gs, app, false);
    }
    return;
  }
  if ((app.joyTrg & _KEY_DIR_SOFT2) != 0 && placed_count(app) > 0) {
    slide_to_board(gs, app, false);
    return;
  }
  if ((app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) != 0 && app.player_max >= 2) {
    member_step(gs, app, (app.joyCnt & _KEY_DIR_LEFT) != 0 ? -1 : 1);
    return;
  }
  app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 0, 0, 0);
  // The cursor keys are handled only in a step without a decision, so the jewel decided on is the
  // one under the cursor that item_list_ctrl gave back.
  if ((app.joyTrg & _KEY_DIR_SELECT) == 0) {
    jewel_csr_ctrl(gs, app, kStockRows, n, 1);
    drag_button_idx_chk(gs, 0, app.itemIdxSta);
    return;
  }
  if (n > 0) stock_decide(gs, app, c);
}

void slide_in_ctrl(gameSystem& gs, GameLib& app, int32_t c) {
  // genFlg counts both parts of the slide: below genCnt the window travels, and for the next 10
  // frames the view moves. From row 2 that makes 3 + 10 = 13 frames.
  if (app.genFlg < app.genCnt) app.selSys += app.selOpt;
  ++app.genFlg;
  if (app.genFlg < app.genCnt + kSlideFrames) return;
  // Where the slide ends depends on how it began: a stock jewel goes on to placing, a tapped
  // placed jewel is lifted, and otherwise the view opens on the placed list.
  if (app.selOpt != 0) {
    app.selSys = kWindowRest;
    app.selEqu = kJewelPlacing;
  } else if (app.selOptSta != 0) {
    // Needs the number and position that slide_to_board took in hand; it is the same call lift()
    // makes for a jewel picked in the board view.
    del_jewel(app, c, app.jewel_sel_pos, app.jewel_sel_no);
    app.selOptSta = 0;
    app.selEqu = kJewelMoving;
  } else {
    app.selEqu = kJewelPlaced;
  }
  app.list_camera_cancel = 0;
  app.genFlg = 0;
  // Last step of the change of view: drag list 0 now serves the placed list.
  placed_drag_init(gs, app);
}

int32_t pos_col(const GameLib& app) {
  return app.jewel_sel_pos % kJewelBoardSide;
}
int32_t pos_row(const GameLib& app) {
  return app.jewel_sel_pos / kJewelBoardSide;
}

// Whether board cell `f` lies in the box of the jewel in hand, and which
// box cell (5 x row + column) it is.
bool in_box(const GameLib& app, int32_t f, int32_t& box_cell) {
  // Tests the whole bounding box, so a gap in the jewel's shape can be tapped or grabbed as well.
  // With the jewel at cell 6 in a 2 x 2 box, cell 12 is box cell 6 and cell 13 is outside.
  const int32_t i = f / kJewelBoardSide - pos_row(app), j = f % kJewelBoardSide - pos_col(app);
  if (i < 0 || j < 0 || i >= app.jewel_type_sizey || j >= app.jewel_type_sizex) return false;
  box_cell = kJewelBoardSide * i + j;
  return true;
}

// The jewel follows the finger on cell f so that the grabbed cell comes
// under it; held back by an edge, the grab slides to the box cell nearest
// the finger, so that the jewel moves as soon as the finger comes back.
void drag_follow(GameLib& app, int32_t f) {
  const int32_t w = app.jewel_type_sizex, h = app.jewel_type_sizey;
  const int32_t bw = app.tides_size_x, bh = app.tides_size_y;
  // The board cell under the grab. The jewel at 6 held by box cell 6 gives 12; a finger on 13 is
  // one column to the right, so the jewel moves to 7.
  const int32_t g = app.jewel_sel_pos + app.jewel_drag_pos_ofs;
  const int32_t dc = f % kJewelBoardSide - g % kJewelBoardSide;
  const int32_t dr = f / kJewelBoardSide - g / kJewelBoardSide;
  const int32_t col = pos_col(app) + dc, row = pos_row(app) + dr;
  const bool cols_in = col >= 0 && col + w - 1 <= bw - 1;
  const bool rows_in = row >= 0 && row + h - 1 <= bh - 1;
  // Both directions must fit, or the jewel stays where it is and only the grab changes.
  if (cols_in && rows_in) {
    app.jewel_sel_pos = static_cast<int16_t>(kJewelBoardSide * row + col);
  } else {
    // Example on five columns: a jewel two wide at column 3, held by its left cell, with the
    // finger on column 4. Column 4 would overhang, so the grab becomes box column 1. When the
    // finger returns to column 3, the jewel goes to column 2 at once.
    const int32_t i = std::clamp(f / kJewelBoardSide - pos_row(app), 0, std::max(h - 1, 0));
    const int32_t j = std::clamp(f % kJewelBoardSide - pos_col(app), 0, std::max(w - 1, 0));
    app.jewel_drag_pos_ofs = static_cast<int16_t>(kJewelBoardSide * i + j);
  }
  app.selGrp = kOnBoard;
}

// The next turn that fits the board, the box then held on it.
void rotate(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  const int32_t turns = jewel_set_chk(app, app.jewel_sel_no);
  // jewel_type_rotate is one more than the turn, so 1 is turn 0.
  const int32_t now = app.jewel_type_rotate - 1;
  int32_t next = now;
  // Goes round through the other three turns and comes to the present one last. From turn 0 with
  // turns 0b0101, turn 1 is passed over and turn 2 taken.
  for (int32_t k = 1; k <= 4; ++k) {
    const int32_t r = ((now + k) % 4 + 4) % 4;
    if ((turns & (1 << r)) != 0) {
      next = r;
      break;
    }
  }
  jewel_type_area_set(app, app.jewel_sel_no, next);
  const int32_t w = app.jewel_type_sizex, h = app.jewel_type_sizey;
  int32_t pos = app.jewel_sel_pos;
  const int32_t col = pos % kJewelBoardSide, row = pos / kJewelBoardSide;
  // The turned box may overhang to the right or below, so it is pushed back by the excess. On five
  // columns a box two wide at column 4 moves back by 4 + 2 - 5 = 1.
  if (col + w - 1 >= app.tides_size_x) pos -= col + w - app.tides_size_x;
  if (row + h - 1 >= app.tides_size_y) pos -= kJewelBoardSide * (row + h - app.tides_size_y);
  app.jewel_sel_pos = static_cast<int16_t>(std::max(pos, 0));
}

void place(gameSystem& gs, GameLib& app, int32_t c) {
  const int32_t j = app.jewel_sel_no, pos = app.jewel_sel_pos, turn = app.jewel_type_rotate - 1;
  if (state(app) == kJewelPlacing) {
    // Any answer but 0 leaves the jewel in hand without a sound, so the player can move it and try
    // again.
    if (jewel_place(gs, app, c, j, pos, turn) != 0) return;
    snd_req_sub(gs, app, se::kDecide, 1);
    // Takes the travelling window off the screen, as draw shows it while selSys isn't 0.
    app.selSys = 0;
    app.menu_csr = placed_count(app) - 1;
    app.menu_idx_start = std::max(0, placed_count(app) - kPlacedRows);
    placed_drag_init(gs, app);
    app.selEqu = kJewelPlaced;
    return;
  }
  // The moved jewel was taken off with del_jewel when it was lifted, before this check runs. A
  // place that is refused keeps it in hand.
  if (chk_jewel_set_area(app, c, pos) != 1) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  set_jewel(app, c, pos, j);
  // The row is overwritten where it stands, so the placed list keeps its order and the cursor
  // stays on the moved jewel. This has to come before the save below.
  if (app.menu_csr >= 0 && app.menu_csr < placed_count(app))
    app.shop_item_list[at(app.menu_csr)] = jewel_entry_make(pos, j, turn);
  jewel_equ_list_save(app, c);
  app.selEqu = kJewelPlaced;
}

void remove(gameSystem& gs, GameLib& app, int32_t c) {
  snd_req_sub(gs, app, se::kDecide, 1);
  app.selGrp = kOnBoard;
  // Kept over the two calls that change the list, so that the cursor can be put back to its old
  // row.
  const int32_t csr = app.menu_csr, sta = app.menu_idx_start;
  // The row has to be turned into a stored entry, because empty and damaged entries aren't rows of
  // the list.
  jewel_remove(gs, app, c, stored_entry(app, c, csr));
  // The list closes up round the cursor where it was.
  app.menu_csr = csr;
  app.menu_idx_start = sta;
  jewel_soubi_list_set(app, c, 1);
  // The board view needs a placed jewel under its cursor, so with none left the screen slides back
  // to the stock. Otherwise the jewel now under the cursor is taken in hand.
  if (placed_count(app) == 0) {
    app.genCnt = 0;
    app.selSys = 0;
    app.genFlg = kSlideFrames;
    app.list_camera_cancel = 1;
    app.selEqu = kJewelSlideBack;
  } else {
    hold_placed(app, app.menu_csr);
    app.selEqu = kJewelPlaced;
  }
  placed_drag_init(gs, app);
}

// The direction keys in the board view: the jewel on the board, or the
// cursor among the buttons.
void hand_keys(gameSystem& gs, GameLib& app) {
  const int64_t k = app.joyCnt;
  if (app.selGrp == kOnBoard) {
    const int32_t row = pos_row(app), col = pos_col(app);
    const int32_t w = app.jewel_type_sizex, h = app.jewel_type_sizey;
    int32_t move = 0;
    // One direction acts per step, tried in the order up, down, left, right, so a diagonal press
    // doesn't move the jewel diagonally.
    if ((k & _KEY_DIR_UP) != 0) {
      if (row >= 1) move = -kJewelBoardSide;
    } else if ((k & _KEY_DIR_DOWN) != 0) {
      // The far edge of the box is tested, not its corner: on a board five high, a box two high
      // can go down from row 2 but not from row 3.
      if (row + h - 1 < app.tides_size_y - 1) move = kJewelBoardSide;
    } else if ((k & _KEY_DIR_LEFT) != 0) {
      if (col > 0) move = -1;
    } else if ((k & _KEY_DIR_RIGHT) != 0) {
      if (col + w - 1 < app.tides_size_x - 1) {
        move = 1;
      } else {
        // Only the right edge leads off the board, to the buttons; the jewel stays where it is.
        // Left brings the cursor back from either button.
        app.selGrp = kOnRotate;
        snd_req_sub(gs, app, se::kMove, 1);
      }
    }
    if (move != 0) {
      app.jewel_sel_pos = static_cast<int16_t>(app.jewel_sel_pos + move);
      snd_req_sub(gs, app, se::kMove, 1);
    }
    return;
  }
  int32_t to = app.selGrp;
  if ((k & _KEY_DIR_UP) != 0 && app.selGrp == kOnRemove) {
    to = kOnRotate;
  } else if ((k & _KEY_DIR_DOWN) != 0 && app.selGrp == kOnRotate && state(app) == kJewelMoving) {
    // The remove button exists only for a jewel already placed, so a new one can't reach it.
    to = kOnRemove;
  } else if ((k & _KEY_DIR_LEFT) != 0) {
    to = kOnBoard;
  }
  if (to != app.selGrp) {
    app.selGrp = to;
    snd_req_sub(gs, app, se::kMove, 1);
  }
}

// States 1 and 2: the jewel in hand.
void hand_ctrl(gameSystem& gs, GameLib& app, int32_t c) {
  int32_t mx = 0, my = 0, key = -1, ox = -1, oy = -1;
  // Area 1 is set by menu_jewel_draw while a jewel is in hand; the offsets are counted from the
  // area's corner, which includes the margin of 30.
  const int32_t gesture = drag_ctrl(gs, 1, mx, my, key, ox, oy, 0);
  // A finger lifted after a drag still reports where it left: only a held
  // finger keeps the area's pointer.
  const bool touch = ox >= 0 && oy >= 0 && (gesture == DRAG_TAP || gs.drag_idx[1] != -1);
  // A finger in the margin counts as the nearest cell: ox = 10 clamps to column 0, and ox = 200
  // gives 170 / 77 = 2. On a board smaller than 5 x 5 the result can lie beyond its edge, which
  // drag_follow holds back.
  const int32_t f = touch ? kJewelBoardSide * (std::clamp(oy - kDragMargin, 0, kDragReach) / kBoardCell) +
                                std::clamp(ox - kDragMargin, 0, kDragReach) / kBoardCell
                          : -1;
  int32_t box_cell = 0;
  if (!touch || gesture == DRAG_TAP) {
    app.jewel_drag_flg = 0;
    // A tap on the jewel's box puts it down; a tap elsewhere goes on to the buttons and keys
    // below.
    if (gesture == DRAG_TAP && in_box(app, f, box_cell)) {
      place(gs, app, c);
      return;
    }
  } else if (app.jewel_drag_flg == 0) {
    // While nothing is grabbed this is tried in every step, so a finger that starts beside the
    // jewel picks it up when it reaches the box.
    if (in_box(app, f, box_cell)) {
      app.jewel_drag_pos_ofs = static_cast<int16_t>(box_cell);
      app.jewel_drag_flg = 1;
    } else {
      app.jewel_drag_pos_ofs = -1;
    }
    return;
  } else {
    drag_follow(app, f);
    return;
  }

  const bool moving = state(app) == kJewelMoving;
  // Tied to the same setting as buttons_draw, which leaves this button out when the pad cursor is
  // on.
  if (button(app, kBtnPlace) && !pad_cursor(app)) {
    place(gs, app, c);
    return;
  }
  if (button(app, kBtnRotate)) {
    rotate(gs, app);
    return;
  }
  if (moving && button(app, kBtnRemove)) {
    remove(gs, app, c);
    return;
  }
  // The decide key acts on whatever the cursor is on: the board puts the jewel down, the buttons
  // do their own work.
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0) {
    if (app.selGrp == kOnBoard) {
      place(gs, app, c);
    } else if (app.selGrp == kOnRotate) {
      rotate(gs, app);
    } else if (moving) {
      remove(gs, app, c);
    }
    return;
  }
  hand_keys(gs, app);
}

// The placed list's cursor through drag list 0, which works on the shared
// list cursor.
int32_t placed_list_ctrl(gameSystem& gs, GameLib& app) {
  // The stock list's cursor is set aside and put back afterwards, so scrolling the placed list
  // doesn't lose the place in the stock.
  const int32_t idx = app.itemIdx, sta = app.itemIdxSta;
  app.itemIdx = app.menu_csr;
  app.itemIdxSta = app.menu_idx_start;
  const int32_t sel = item_list_ctrl(gs, app, app.menu_csr, app.menu_idx_start, 0, 0, 0);
  app.menu_idx_start = app.itemIdxSta;
  app.itemIdx = idx;
  app.itemIdxSta = sta;
  // An empty list gives row 0, so the cursor never becomes negative.
  return std::clamp(sel, 0, std::max(placed_count(app) - 1, 0));
}

void lift(gameSystem& gs, GameLib& app, int32_t c) {
  snd_req_sub(gs, app, se::kDecide, 1);
  app.selEqu = kJewelMoving;
  // Only the board gives up the jewel here. Its row in the placed list keeps the old place and
  // turn until place() succeeds, and the back key relies on that.
  del_jewel(app, c, app.jewel_sel_pos, app.jewel_sel_no);
}

void placed_ctrl(gameSystem& gs, GameLib& app, int32_t c) {
  const int32_t n = placed_count(app);
  const int32_t before = app.menu_csr;
  if ((app.joy & _KEY_DIR_ANA_ALL3) != 0 && drag_button_stat_chk(gs, 0) == 0) {
    const int32_t old_sta = app.menu_idx_start;
    analog_item_start_idx_move(gs, app, kBarKey, kBarStart, kBarTravel, kPitch, 0, n, kPlacedRows, 1,
                               app.menu_idx_start);
    // The cursor keeps its line on the page: when the first row goes from 2 to 4, row 3 becomes
    // row 5, at most the last row.
    app.menu_csr = std::max(std::min(app.menu_idx_start + app.menu_csr - old_sta, n - 1), 0);
    if (app.menu_csr != before) hold_placed(app, app.menu_csr);
    drag_button_idx_chk(gs, 0, app.menu_idx_start);
    return;
  }
  const int32_t cell = tapped_cell(app);
  if (cell >= 0) {
    const int32_t row = row_at_cell(app, c, cell);
    // Taken again even when the tap hit nothing, because row_at_cell has turned the work shape
    // that hand_draw shows.
    hold_placed(app, app.menu_csr);
    if (row < 0) return;
    app.menu_csr = row;
    app.menu_idx_start = placed_page_for(app, row);
    drag_button_idx_chk(gs, 0, app.menu_idx_start);
    hold_placed(app, row);
    lift(gs, app, c);
    return;
  }
  app.menu_csr = placed_list_ctrl(gs, app);
  if ((app.joyTrg & _KEY_DIR_SELECT) == 0) {
    jewel_csr_ctrl(gs, app, kPlacedRows, n, 0);
    if (app.menu_csr != before) hold_placed(app, app.menu_csr);
    drag_button_idx_chk(gs, 0, app.menu_idx_start);
    return;
  }
  // The cursor may have just moved to another row; lift() works on the jewel in hand, so that one
  // has to be taken first.
  if (app.menu_csr != before) hold_placed(app, app.menu_csr);
  lift(gs, app, c);
}

void slide_back_ctrl(gameSystem& gs, GameLib& app) {
  --app.genFlg;
  if (app.genFlg >= 1) return;
  app.genFlg = 0;
  app.selEqu = kJewelStock;
  app.list_camera_cancel = 0;
  app.sftKeyChg2 = soft_edit(app);
  // Gives drag list 0 back to the stock list, which is again the one that can be used.
  stock_drag_init(gs, app);
}

// The slide's offset of the whole view.
int32_t slide(const GameLib& app) {
  switch (state(app)) {
    case kJewelStock:
      return 0;
    case kJewelSlideIn:
      // The view waits while the jewel's window travels, then shifts by 56 a frame. The last
      // moving frame shows 9 x 56 = 504, and the next state jumps to the full 561.
      return app.genFlg < app.genCnt ? 0 : (app.genFlg - app.genCnt) * kSlideStep;
    case kJewelSlideBack:
      return app.genFlg < app.genCnt ? kSlideFull : (app.genFlg - app.genCnt) * kSlideStep;
    default:
      return kSlideFull;
  }
}

void label(gameSystem& gs, GameLib& app, std::string_view ja, std::string_view en, int32_t x, int32_t y) {
  __setColor(gs, app, kWhite);
  drawString_sub(gs, app, gs.japan ? ja : en, x, y, kTextLabel);
}

// The key registered here is the number that button() tests, and its area is the size of the
// picture at 100 %.
void button_draw(gameSystem& gs, GameLib& app, int32_t ptn, int32_t y, int32_t key, bool lit) {
  const int32_t alpha = lit ? icade_col_par_get_sub(gs, app, 1) : 100;
  draw_ptn_sub2(gs, app, ptn, kButtonX, y, 100, 100, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
  sys_key_req(gs, KEY_DIR_0 + key, kButtonX, y, get_ptn_width(gs, app, ptn), get_ptn_height(gs, app, ptn),
              KEY_DRAW_PROC, KEY_ON_PROC);
}

void buttons_draw(gameSystem& gs, GameLib& app) {
  const bool moving = state(app) == kJewelMoving;
  const bool pad = pad_cursor(app);
  const int32_t ry = moving ? kRotateMovingY : kRotateY;
  button_draw(gs, app, kPtnRotate, ry, kBtnRotate, pad && app.selGrp == kOnRotate);
  label(gs, app, "回転", "Rotate", kLabelX, ry + kLabelDrop);
  if (!pad) {
    const int32_t py = moving ? kPlaceMovingY : kPlaceY;
    button_draw(gs, app, kPtnPlace, py, kBtnPlace, false);
    label(gs, app, "配置", "Place", kLabelX, py + kLabelDrop);
  }
  if (moving) {
    button_draw(gs, app, kPtnRemove, kRemoveY, kBtnRemove, pad && app.selGrp == kOnRemove);
    label(gs, app, "外す", "Remove", kLabelX, kRemoveY + kLabelDrop);
  }
}

void description_draw(gameSystem& gs, GameLib& app) {
  const int32_t s = state(app);
  int32_t j = -1;
  if (s == kJewelStock || s == kJewelPlacing) {
    // While placing, the description still comes from the stock cursor, since the new jewel isn't
    // in the placed list yet. During the slides there is no text.
    j = stock_jewel(app, app.itemIdx);
  } else if (s == kJewelMoving || s == kJewelPlaced) {
    j = placed_jewel(app, app.menu_csr);
  }
  if (j < 0) return;
  const auto& text = gs.japan ? item_setumei_tbl : e_item_setumei_tbl;
  const size_t line = 2 * at(kFirstJewelItem + j);
  if (line + 1 >= text.size()) return;
  setColor(gs, kWhite);
  _drawString(gs, text[line], kInfoX, kInfoLine1);
  _drawString(gs, text[line + 1], kInfoX, kInfoLine2);
}

// The jewel in hand on its window over the lists while it travels.
void picked_window_draw(gameSystem& gs, GameLib& app) {
  const int32_t j = app.jewel_sel_no;
  if (j < 0 || j >= kJewelCount) return;
  // The window starts over the jewel's own row, as 88 plus row x 96 is where the list draws it,
  // and comes to rest at 385 + 88 = 473.
  const int32_t y = app.selSys;
  window_draw(gs, app, kPickX, y + kPickY, kCellW, kCellH, kPickMode);
  const int32_t rank = jewel_dat(j, kDatRank);
  if (rank >= 0 && at(rank) < jewel_rank_icon_tbl.size())
    draw_ptn_sub2(gs, app, jewel_rank_icon_tbl[at(rank)], 103, y + 105, 50, 50, 0, 100, 100, 0, 0, 0, 0, 0,
                  0);
  const auto& names = gs.japan ? item_nam_tbl : e_item_nam_tbl;
  setFont(gs, app, kTextSize);
  __setColor(gs, app, kYellow);
  setHutiColor(gs, app, kBlack);
  drawString_sub(gs, app, names[at(kFirstJewelItem + j)], 134, y + 103, kTextOutline);
  __setColor(gs, app, kWhite);
  drawString_sub(gs, app, gs.japan ? "所持数：" : "Stock: ", 209, y + 137, 0);
  draw_kazu_img(gs, app, get_have_item_num(app, kFirstJewelItem + j, 1), 1, 315, y + 143, 0, 0);
  draw_jewel_mini(gs, app, 378, y + 107, (jewel_dat(j, kDatLook) >> 8) & 0xFF, jewel_colour(j), 100);
}

// The jewel in hand over the board view's board.
void hand_draw(gameSystem& gs, GameLib& app) {
  const int32_t s = state(app);
  const int32_t j = app.jewel_sel_no;
  if (j < 0 || j >= kJewelCount) return;
  // 200 is the board's centre after the slide, 761 - 561. The sum has to match the one in
  // draw_tides, or the jewel wouldn't lie exactly on the cells: a 5 x 5 board starts at 200 - 192
  // = 8.
  const int32_t left = 200 - kBoardCell * app.tides_size_x / 2,
                top = kBoardY - kBoardCell * app.tides_size_y / 2;
  const int32_t x = left + kBoardCell * (app.jewel_sel_pos % kJewelBoardSide);
  const int32_t y = top + kBoardCell * (app.jewel_sel_pos / kJewelBoardSide);
  const int32_t colour = jewel_colour(j);
  // The jewel pulses only while the cursor is on it and it can be moved. In the placed state, or
  // with the cursor on a button, a grey layer is drawn over it instead.
  const bool on_board = s != kJewelPlaced && app.selGrp == kOnBoard;
  draw_jewel(gs, app, x, y, 0, colour, 1, on_board ? icade_col_par_get_sub(gs, app, 1) : 100, true);
  if (!on_board) draw_jewel(gs, app, x, y, 0, colour | kGreyed, 1, 100, false);
}

}  // namespace

void menu_jewel_init(gameSystem& gs, GameLib& app) {
  // Without a chosen member this only starts the member pick; the screen opens on a call made with
  // show_chr_sel set.
  if (app.show_chr_sel == 0) {
    menu_member_pick_start(gs, app);
    return;
  }
  const int32_t c = member(app);
  if (!wears_rubix(app, c)) {
    app.dialogFlg = 2;
    // No menu has been added yet, so the screen flag has to be taken back along with the refusal.
    app.mnuFlg &= ~mnu::kScreen;
    dialog(gs, app, gs.japan ? "タイズを装備していません！" : "No rubix equipped!");
    return;
  }
  app.selEqu = kJewelStock;
  app.selOptSta = 0;
  app.sub_cock_draw_cancel_flg = 1;
  member_load(gs, app, c);
  app.list_camera_cancel = 0;
  app.menu_title = gs.japan ? "ジュエルの配置" : "Set jewels";
  add_menu(gs, menu_jewel_ctrl, menu_jewel_draw, menu_jewel_ret);
}

void jewel_list_set(gameSystem&, GameLib& app, int32_t chr) {
  app.itemIdx = app.itemIdxSta = 0;
  jewel_list_reset(app);
  // Zeroed on both sides of the reset, so the list starts at its first row whatever the reset
  // leaves in these fields.
  app.itemIdx = app.itemIdxSta = 0;
  jewel_soubi_list_set(app, chr, 0);
}

void jewel_csr_ctrl(gameSystem& gs, GameLib& app, int32_t rows, int32_t count, int32_t which) {
  app.item_csr_mode = 0;
  // item_csr_move_sub works on a pair of cursor and first visible row. The pair is copied from the
  // chosen list and written back to it: 1 is the stock list, any other value the placed list.
  std::array<int32_t, 2> csr = which == 1 ? std::array<int32_t, 2>{app.itemIdx, app.itemIdxSta}
                                          : std::array<int32_t, 2>{app.menu_csr, app.menu_idx_start};
  item_csr_move_sub(gs, app, csr, rows, count, 1);
  if (which == 1) {
    app.itemIdx = csr[0];
    app.itemIdxSta = csr[1];
  } else {
    app.menu_csr = csr[0];
    app.menu_idx_start = csr[1];
  }
}

void draw_tides(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t chr) {
  if (chr < 0 || chr >= kJewelBoards) return;
  const int32_t s = state(app);
  // Centred by the board's own size, although the loop runs over all 25 cells; cells off a smaller
  // board are left out by their value.
  const int32_t left = x - kBoardCell * app.tides_size_x / 2, top = y - kBoardCell * app.tides_size_y / 2;
  for (int32_t p = 0; p < kCells; ++p) {
    const int32_t v = app.scr_hensu[at(tides_idx_tbl[at(chr)] + p)];
    // The low ten bits of a taken cell are the jewel's number. The value -1 is a free cell; any
    // other negative value, or a number past the last jewel, gets neither a picture nor a key.
    const int32_t j = v & 0x3FF;
    int32_t ptn = -1;
    if (v == -1) {
      ptn = kPtnFreeCell;
    } else if (v >= 0 && j < kJewelCount) {
      ptn = kPtnJewelCell + (jewel_colour(j) & 0xF);
    }
    if (ptn < 0) continue;
    const int32_t cx = left + kBoardCell * (p % kJewelBoardSide),
                  cy = top + kBoardCell * (p / kJewelBoardSide);
    draw_ptn_sub2(gs, app, ptn, cx, cy, kCellZoom, kCellZoom, 0, 100, 100, 0, 0, 0, 0, 0, 0);
    // In the stock view free cells can be tapped too, as that also opens the board view. In the
    // placed state only taken cells have a key, and while a jewel is in hand none has.
    const bool key = s == kJewelStock || (s == kJewelPlaced && v != -1);
    if (key)
      sys_key_req(gs, KEY_DIR_0 + kBtnCell + p, cx, cy, get_ptn_width(gs, app, ptn) * kCellZoom / 100,
                  get_ptn_height(gs, app, ptn) * kCellZoom / 100, KEY_DRAW_PROC, KEY_ON_PROC);
  }
}

void draw_jewel(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t shape, int32_t colour,
                int32_t source, int32_t alpha, bool frames) {
  const int32_t ptn = kPtnJewelCell + (colour & 0xF);
  const bool grey = (colour & kGreyed) != 0;
  std::array<uint8_t, kCells> cells{};
  int32_t w = 0, h = 0;
  if (source == 1) {
    w = app.jewel_type_sizex;
    h = app.jewel_type_sizey;
    for (int32_t i = 0; i < h; ++i) {
      for (int32_t k = 0; k < w; ++k) {
        // The work shape needn't start at the area's first cell: jewel_type_idx is the corner of
        // its box. The bounds keep an overhanging box inside the 25 cells.
        const int32_t a = app.jewel_type_idx + kJewelBoardSide * i + k;
        if (a >= 0 && a < kCells && i < kJewelBoardSide && k < kJewelBoardSide)
          cells[at(kJewelBoardSide * i + k)] = app.jewel_type_area[at(a)];
      }
    }
  } else {
    if (shape < 0 || shape >= kJewelShapes) return;
    const auto row = jewel_type_tbl[at(shape)];
    if (row.size() < 3) return;
    w = row[0];
    h = row[1];
    for (int32_t i = 0; i < h && i < kJewelBoardSide; ++i) {
      for (int32_t k = 0; k < w && k < kJewelBoardSide; ++k) {
        // A table row holds width, height and then the cells, row by row at the shape's own width.
        // For a shape two wide, row 1 column 1 is at 3 + 1 x 2 + 1 = 6.
        const size_t q = 3 + at(i * w + k);
        if (q < row.size()) cells[at(kJewelBoardSide * i + k)] = row[q] != 0 ? 1 : 0;
      }
    }
  }
  // The frame is 3 pixels wider than the scaled cell on each side, hence the 6 here and the -3 at
  // the corner.
  const int32_t fw = get_ptn_width(gs, app, ptn) * kCellZoom / 100 + 6;
  const int32_t fh = get_ptn_height(gs, app, ptn) * kCellZoom / 100 + 6;
  for (int32_t i = 0; i < std::min(h, kJewelBoardSide); ++i) {
    for (int32_t k = 0; k < std::min(w, kJewelBoardSide); ++k) {
      if (cells[at(kJewelBoardSide * i + k)] == 0) continue;
      const int32_t cx = x + kBoardCell * k, cy = y + kBoardCell * i;
      if (frames) {
        __setColor(gs, app, kWhite);
        _drawRect(gs, app, cx - 3, cy - 3, fw, fh);
      }
      if (grey) {
        // The grey layer has a fixed strength, so the alpha passed in has no effect on it.
        draw_ptn_sub2(gs, app, ptn, cx, cy, kCellZoom, kCellZoom, kSprGrey, 100, 50, 0, 0, 0, 0, 0, 0);
      } else {
        draw_ptn_sub2(gs, app, ptn, cx, cy, kCellZoom, kCellZoom, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
      }
    }
  }
}

void menu_jewel_ctrl(gameSystem& gs, GameLib& app) {
  if (app.dialogFlg != 0) return;
  const int32_t c = member(app);
  // The states below index the board tables by character, so none of them runs without a valid
  // member who wears a rubix.
  if (!wears_rubix(app, c)) return;
  switch (state(app)) {
    case kJewelStock:
      stock_ctrl(gs, app, c);
      break;
    case kJewelSlideIn:
      slide_in_ctrl(gs, app, c);
      break;
    case kJewelPlacing:
    case kJewelMoving:
      hand_ctrl(gs, app, c);
      break;
    case kJewelPlaced:
      placed_ctrl(gs, app, c);
      break;
    case kJewelSlideBack:
      slide_back_ctrl(gs, app);
      break;
    default:
      break;
  }
}

void menu_jewel_draw(gameSystem& gs, GameLib& app) {
  const int32_t c = member(app);
  const int32_t s = state(app);
  const int32_t a = slide(app);
  const int32_t n = stock_count(app), m = placed_count(app);

  name_window_draw_sub(gs, app, kPlateX, 0, kPlateW, kPlateH, 1);
  window_draw(gs, app, -gs.screen_ofx, kInfoY, gs.screen_width, kInfoH, kInfoMode);
  setFont(gs, app, kTextSize);
  setColor(gs, kWhite);
  _drawString(gs, gs.japan ? "ジュエルの配置" : "Set jewels", kTitleX, kTitleY);
  // Drawing goes on without the rubix check that control makes, so the character has to be tested
  // here.
  if (c >= 0 && c < kJewelBoards) menu_bup_draw_sub(gs, app, kBustX, kBustY, c, 0, 0, 0);
  name_window_draw_sub(gs, app, kPlateX, 0, kPlateW, kPlateH, 2);
  if (s == kJewelStock && app.player_max >= 2) {
    const bool touch = app.dialogFlg == 0;
    for (int32_t k = 0; k < 2; ++k) {
      const int32_t ptn = k == 0 ? kPtnPrev : kPtnNext, x = k == 0 ? kPrevX : kNextX;
      draw_ptn_sub2(gs, app, ptn, x, kArrowY, kArrowZoom, kArrowZoom, 0, 100, 100, 0, 0, 0, 0, 0, 0);
      if (touch)
        sys_key_req(gs, KEY_DIR_0 + (k == 0 ? kBtnPrev : kBtnNext), x, kArrowY,
                    get_ptn_width(gs, app, ptn) * kArrowZoom / 100,
                    get_ptn_height(gs, app, ptn) * kArrowZoom / 100, KEY_DRAW_PROC, KEY_ON_PROC);
    }
  }
  menu_line_draw(gs, app, -gs.screen_ofx, kMenuLineY, gs.screen_width);

  const auto& names = gs.japan ? item_nam_tbl : e_item_nam_tbl;
  // The stock view's list, also while the views slide unless its jewel
  // travels on the window.
  const bool stock_list = s == kJewelStock || s == kJewelSlideBack || (s == kJewelSlideIn && app.selOpt == 0);
  // The drag area is set only in the state that reads it and only when there are rows. The slides
  // set none, so the moving lists get no touch area from here.
  if (s == kJewelStock && n > 0)
    drag_area_set(gs, 0, kStockX - a, kAreaY, kCellW, kStockAreaH, 0, kAreaCellY, kStockRows, 1, kCellW,
                  kCellH, 0, kPitch);
  // While a stock jewel travels, the list is left out and only the jewel's window shows in its
  // place.
  if (stock_list) {
    item_list_draw(gs, app, kStockX - a, kListY, kCellW, kCellH, 0, kPitch,
                   std::span<const int16_t>(app.have_item_list.data(), at(n)), names, app.itemIdxSta,
                   kStockRows, n, 1, app.itemIdx, s == kJewelStock ? -1 : -2, kDrawStock, -1);
    if (n == 0) {
      setFont(gs, app, kTextSize);
      setColor(gs, kWhite);
      drawStringCenter(gs, gs.japan ? "配置可能なジュエルがありません。" : "No jewels to set!", kEmptyX - a,
                       kEmptyY);
    }
  }
  if (s == kJewelStock || s == kJewelSlideIn || s == kJewelSlideBack)
    draw_item_bar_analog(gs, app, kStockBarX - a, kBarY, kBarLen, n >= 4 ? (n - 4) * kPitch : 0, kPitch,
                         app.itemIdxSta * kPitch);

  draw_tides(gs, app, kBoardX - a, kBoardY, c);

  if (s != kJewelStock) {
    const bool view = s == kJewelPlacing || s == kJewelMoving || s == kJewelPlaced;
    // The same drag list 0 as in the stock view; the states exclude each other, so only one of the
    // two areas is set in a frame.
    if (view && m > 0)
      drag_area_set(gs, 0, kPlacedX - a, kAreaY, kCellW, kPlacedAreaH, 0, kAreaCellY, kPlacedRows, 1, kCellW,
                    kCellH, 0, kPitch);
    item_list_draw(gs, app, kPlacedX - a, kListY, kCellW, kCellH, 0, kPitch,
                   std::span<const int16_t>(app.shop_item_list.data(), at(m)), names, app.menu_idx_start,
                   kPlacedRows, m, 1, app.menu_csr, s == kJewelPlacing ? -2 : -1, kDrawPlaced, -1);
    draw_item_bar_analog(gs, app, kPlacedBarX - a, kBarY, kBarLen, m >= 3 ? (m - 3) * kPitch : 0, kPitch,
                         app.menu_idx_start * kPitch);
  }
  if (s == kJewelPlacing || s == kJewelMoving) {
    const int32_t w = app.tides_size_x, h = app.tides_size_y;
    // The board's rectangle with 30 added on each side: 170 is 200 - 30 and 246 is 276 - 30.
    // hand_ctrl takes the same margin off again.
    drag_area_set(gs, 1, 170 - kBoardCell * w / 2, 246 - kBoardCell * h / 2, kBoardCell * w + 60,
                  kBoardCell * h + 60, kDragMargin, kDragMargin, 1, 1, kBoardCell * w, kBoardCell * h, 0, 0);
  }

  setFont(gs, app, kTextSize);
  description_draw(gs, app);
  // selSys is both the window's offset and the sign that it is shown, so it must go back to 0 when
  // the jewel is placed or given up.
  if (app.selSys != 0) picked_window_draw(gs, app);
  if (s == kJewelPlacing || s == kJewelMoving) buttons_draw(gs, app);
  if (s == kJewelPlacing || s == kJewelMoving || s == kJewelPlaced) hand_draw(gs, app);
}

void menu_jewel_ret(gameSystem& gs, GameLib& app) {
  const int32_t c = member(app);
  switch (state(app)) {
    case kJewelStock:
      menu_member_pick_start(gs, app);
      app.mnuFlg |= mnu::kScreen;  // the camp menu clears it once the stack is empty
      app.genCnt = 0;
      app.sub_cock_draw_cancel_flg = 0;
      app.menu_title = gs.japan ? "メニュー" : "Menu";
      kill_menu(gs);
      break;
    case kJewelPlacing:
    case kJewelPlaced:
      // A new jewel that is given up leaves no trace, since nothing is stored before jewel_place.
      slide_to_stock(app);
      break;
    case kJewelMoving:
      app.selGrp = kOnBoard;
      app.selEqu = kJewelPlaced;
      // Undoes the lift: the row still has the place and turn from before it, whatever was done in
      // hand, and the jewel goes back onto those cells. A second press of the back key then leaves
      // the board view.
      if (hold_placed(app, app.menu_csr)) set_jewel(app, c, app.jewel_sel_pos, app.jewel_sel_no);
      break;
    default:
      // The slides take no back key.
      gs.menu_ret_snd_cancel_flg = 1;
      break;
  }
}

}  // namespace game
