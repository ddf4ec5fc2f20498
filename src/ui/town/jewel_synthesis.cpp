/*
 * Runs a counter where two held jewels and a fee are turned into one new jewel. The step function
 * moves app.selSys through the pages: two picks from one list, the result, a yes/no question and
 * the finished notice; app.selEqu lays a refusal notice over the result. A pick only reserves
 * units, by lowering the row's number in shop_buy_num_list, and going back returns them; the
 * inventory and gold change in synthesize alone. Drawing reads the same fields and also registers
 * the drag area and touch keys, so what can be pressed depends on the page drawn.
 */
#include "ui/town/jewel_synthesis.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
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
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "script/text_render.h"
#include "state/items.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "ui/town/jewel_gousei.h"
#include "ui/widgets/answer_buttons.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/list_renderer.h"

namespace game {

namespace {

// Pages of the screen.
constexpr int32_t kPickFirst = 0, kPickSecond = 1, kResult = 2, kQuestion = 3, kDone = 4;
// Notices over the result.
constexpr int32_t kNoNotice = 0, kCannotCarry = 1, kNoGold = 2;

// Item numbers of the jewels, both ends included; grade_of gives -1 outside this range.
constexpr int32_t kFirstJewel = 264, kLastJewel = 378;
// The chains lie end to end in steps of five: 282 to 286 is the first, 307 to 311 the last.
constexpr int32_t kFirstChain = 282, kLastChain = 311, kChainLen = 5;

// The fee by the made jewel's grade less one; no grade-2 jewel is ever made,
// and a result without a positive fee is never offered.
constexpr std::array<int32_t, 4> kFee{1000, -1, 2000, 4000};

// The list on drag list 0: three rows of two columns.
constexpr int32_t kListX = 95, kListY = 84, kCellW = 377, kCellH = 88, kPitchX = 393, kPitchY = 97;
// Six cells are visible at a time, and itemIdxSta is the list index of the top left one.
constexpr int32_t kRows = 3, kCols = 2, kShown = kRows * kCols;
// The drag area starts kAreaCellY above the first row (34 + 50 = kListY) and is two column pitches
// wide (2 * 393 = 786).
constexpr int32_t kAreaY = 34, kAreaW = 786, kAreaH = 391, kAreaCellY = 50;
constexpr int32_t kDrawSynthesis = 12;
constexpr int32_t kBarX = 922, kBarY = 85, kBarLen = 295;
// The bar's handle moves over the length less 30 at each end: from 115 over 235.
constexpr int32_t kBarStart = kBarY + 30, kBarTravel = kBarLen - 60;

// Either key leaves the result page, a notice or the finished page. go_on_draw gives KEY_DIR_0 the
// whole screen, so a touch anywhere can serve there.
constexpr int64_t kGoOn = _KEY_DIR_SELECT | _KEY_DIR_0;

constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kDim = 0xB4B4B4, kBlack = 0x000000;
constexpr int32_t kTextSize = 26;
constexpr int32_t kCentred = 1, kOutlined = 0x10;
constexpr int32_t kPtnGold = 233, kPtnFee = 238, kPtnWait = 249, kPtnButton = 273, kPtnGrade = 399;

// Returns a reference, so callers assign the script variable in place. Each one holds 16 bits;
// gold is read through hensu32_get instead.
int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[at_or_first(n)];
}

// The grade is column 1 of the item's table row. Items that are not jewels and rows too short to
// have that column give -1, which fee_of and units_of turn into "no fee" and "no units".
int32_t grade_of(int32_t item) {
  if (item < kFirstJewel || item > kLastJewel) return -1;
  const auto row = item_dat_tbl[at_or_first(item)];
  return row.size() > 1 ? row[1] : -1;
}

// The last of each five is the top: 286 is 4 past 282, and 4 % 5 is kChainLen - 1. Such a jewel
// has no next step, so list_build leaves it out.
bool chain_top(int32_t item) {
  return item >= kFirstChain && item <= kLastChain && (item - kFirstChain) % kChainLen == kChainLen - 1;
}

// The fee of making `result`, -1 when it cannot be made for gold.
int32_t fee_of(int32_t result) {
  // Grade 1 reads kFee[0], 1000; grade 3 reads kFee[2], 2000. Grade 2 lands on the -1 entry, which
  // pick_take refuses like a missing fee.
  const int32_t g = grade_of(result) - 1;
  return g >= 0 && at_or_first(g) < kFee.size() ? kFee[at_or_first(g)] : -1;
}

// Units of a picked jewel consumed, by its grade; 0 for a jewel that is
// consumed by no synthesis.
int32_t units_of(int32_t item) {
  const int32_t g = grade_of(item) - 1;
  return g >= 0 && at_or_first(g) < gousei_kosuu.size() ? gousei_kosuu[at_or_first(g)] : 0;
}

// The stored length is clamped to the array's size, so loops bounded by this stay inside
// have_item_list.
int32_t count(const GameLib& app) {
  return std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
}

// Gives -1 for a row outside the list, which covers the cursor resting at 0 on an empty list.
int32_t entry(const GameLib& app, int32_t i) {
  return i >= 0 && i < count(app) ? app.have_item_list[at_or_first(i)] : -1;
}

// The held jewels of grades 1-3 that make something, chain tops left out,
// each with its held count (worn pieces not counted).
void list_build(GameLib& app) {
  // Rows come out in rising item number without gaps, since n advances only for a jewel that is
  // kept. Row n of have_item_list and of shop_buy_num_list describe the same jewel, and pick_take
  // and pick_undo rely on that pairing.
  int32_t n = 0;
  app.have_item_list.fill(-1);
  for (int32_t item = kFirstJewel; item <= kLastJewel; ++item) {
    const int32_t held = get_have_item_num(app, item, 1);
    const int32_t g = grade_of(item);
    if (held < 1 || g < 1 || g > 3 || chain_top(item)) continue;
    app.have_item_list[at_or_first(n)] = static_cast<int16_t>(item);
    // This number is what is still free to pick, not simply what is held: pick_take lowers it and
    // pick_undo raises it. It is capped before being narrowed to 8 bits.
    app.shop_buy_num_list[at_or_first(n)] = static_cast<int8_t>(std::min(held, kItemCountMax));
    ++n;
  }
  app.have_item_list_max = static_cast<int16_t>(n);
}

// Empties the picks without giving their units back to the rows. That is right only next to a
// list_build, which counts the rows afresh; to cancel a single pick, use pick_undo.
void picks_clear(GameLib& app) {
  for (auto& p : app.jewel_gousei_sozai_no) p = {-1, 0};
  app.jewel_gousei_no = -1;
  app.shop_all_price = 0;
}

// Pick k's units go back to its item's row and the pick is emptied.
void pick_undo(GameLib& app, int32_t k) {
  auto& p = app.jewel_gousei_sozai_no[at_or_first(k)];
  // An empty pick has item -1, so the loop ends at once and undoing it again changes nothing. With
  // 5 held and 2 reserved the row reads 3, and the undo brings it back to 5.
  for (int32_t i = 0; i < count(app) && p[0] >= 0; ++i) {
    if (app.have_item_list[at_or_first(i)] != p[0]) continue;
    app.shop_buy_num_list[at_or_first(i)] = static_cast<int8_t>(app.shop_buy_num_list[at_or_first(i)] + p[1]);
    break;
  }
  p = {-1, 0};
}

// The first pick stays reserved; only the second is returned. The result and fee are cleared with
// it because both were worked out from the pair.
void back_to_second_pick(GameLib& app) {
  pick_undo(app, 1);
  app.jewel_gousei_no = -1;
  app.shop_all_price = 0;
  app.selEqu = kNoNotice;
  app.selSys = kPickSecond;
}

void facility_end(GameLib& app) {
  var(app, save_var::kFacilityState) = 1;
  var(app, save_var::kFacilityKind) = 0;
  app.not_flip_cnt = 1;
  // jewel_gousei_ctrl has already requested the layer in this same step, so the bit has to be
  // taken out again here or the screen would still be requested after leaving.
  app.cptDrw &= ~layer::kJewelSynthesis;
}

void start_over(gameSystem& gs, GameLib& app) {
  app.selSys = kPickFirst;
  app.selEqu = kNoNotice;
  picks_clear(app);
  // The recount must follow a synthesis: the used jewels may be gone from the list and the made
  // one may have joined it, so the scroll and cursor below are fitted to the new length.
  list_build(app);
  const int32_t n = count(app);
  if (n < kShown + 1) {
    app.itemIdxSta = 0;
  } else if (app.itemIdxSta + kShown > n) {
    // Rounds the length up to a full row and shows the last three rows. With n = 8 and a start of
    // 4, 4 + 6 passes 8, so the start becomes 8 - 6 = 2; with n = 9 it is 10 - 6 = 4. The start
    // stays even, so the columns keep their places.
    app.itemIdxSta = (n + 1) / 2 * 2 - kShown;
  }
  // The cursor falls back to the last row when the list got shorter, and to 0 when it is empty.
  app.itemIdx = std::max(std::min(app.itemIdx, n - 1), 0);
  drag_button_init(gs, 0, 1, kCellW, kCellH, n, kRows, kCols, app.itemIdxSta);
}

// The select key on a row of the list: the pick is taken when the row has
// the units it needs and, for the second pick, the two make a jewel there is
// a fee for.
void pick_take(gameSystem& gs, GameLib& app) {
  const int32_t row = app.itemIdx;
  const int32_t item = entry(app, row);
  if (item < 0) return;
  // On the second page this is what the first pick left over. Taking the same jewel twice
  // therefore needs enough units for both picks: were 2 used per pick, 3 held would leave 1 and
  // the second pick would be refused.
  const int32_t free_units = app.shop_buy_num_list[at_or_first(row)];
  int32_t result = -1;
  if (app.selSys == kPickSecond) {
    result = jewel_gousei_item(app.jewel_gousei_sozai_no[0][0], item);
    // A pair with no result, or one whose result has no positive fee, is refused silently; the
    // page and the first pick stay as they are.
    if (result < 0 || free_units < 1 || fee_of(result) <= 0) return;
  }
  const int32_t units = units_of(item);
  if (units <= 0 || free_units < units) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  // The page number doubles as the pick's index: kPickFirst is 0 and kPickSecond is 1. The
  // increment below then leads to the next page, so the page constants must keep their order.
  app.jewel_gousei_sozai_no[at_or_first(app.selSys)] = {static_cast<int16_t>(item),
                                                        static_cast<int16_t>(units)};
  app.shop_buy_num_list[at_or_first(row)] = static_cast<int8_t>(free_units - units);
  ++app.selSys;
  if (app.selSys == kResult) {
    // Set only once the second pick is taken. From here to the end of the synthesis the result and
    // fee are read from these two fields and not worked out again.
    app.jewel_gousei_no = static_cast<int16_t>(result);
    app.shop_all_price = fee_of(result);
  }
}

void list_step(gameSystem& gs, GameLib& app) {
  const int32_t n = count(app);
  // With nothing to pick the list takes no input, and the back key, handled before this, is the
  // way out.
  if (n <= 0) return;
  // While the scroll bar is being used it takes the whole step, so the same touch cannot also pick
  // a row.
  if (list_bar_step(gs, app, n, kBarStart, kBarTravel, kPitchY, kShown, kCols)) return;
  app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 0, kShown, 0);
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0) {
    pick_take(gs, app);
  } else {
    item_csr_ctrl(gs, app, kRows, n, kCols);
    drag_button_idx_chk(gs, 0, app.itemIdxSta);
  }
}

void result_step(gameSystem& gs, GameLib& app) {
  if ((app.joyTrg & kGoOn) == 0) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  // A notice is closed by returning to the second pick, not to the bare result, so a different
  // partner can be chosen.
  if (app.selEqu != kNoNotice) {
    // Gold is tested before room: when both are lacking, the gold notice shows. Gold equal to the
    // fee is enough.
    back_to_second_pick(app);
  } else if (hensu32_get(app, save_var::kGold) < app.shop_all_price) {
    app.selEqu = kNoGold;
  } else if (get_have_item_num(app, app.jewel_gousei_no, 0) >= kItemCountMax) {
    app.selEqu = kCannotCarry;
  } else {
    // The question opens on answer 0, which is yes.
    app.selAsk = 0;
    app.selSys = kQuestion;
  }
}

// The jewels, the fee and the made jewel change hands together, and only
// when all three can.
void synthesize(gameSystem& gs, GameLib& app) {
  // Every condition is tested again before anything changes. If one fails, the screen returns to
  // the second pick with nothing spent and no sound.
  const int32_t result = app.jewel_gousei_no, fee = app.shop_all_price;
  bool ok = result >= 0 && fee > 0 && hensu32_get(app, save_var::kGold) >= fee &&
            get_have_item_num(app, result, 0) < kItemCountMax;
  for (const auto& p : app.jewel_gousei_sozai_no) ok = ok && p[0] >= 0 && p[1] > 0;
  const auto& a = app.jewel_gousei_sozai_no[0];
  const auto& b = app.jewel_gousei_sozai_no[1];
  // When both picks are the same jewel, one held count has to cover them together: 1 unit and 1
  // unit need 2 held. Testing each pick alone would let a single jewel pass for both.
  const int32_t need_a = a[1] + (a[0] == b[0] ? b[1] : 0);
  ok = ok && get_have_item_num(app, a[0], 1) >= need_a && get_have_item_num(app, b[0], 1) >= b[1];
  if (!ok) {
    back_to_second_pick(app);
    return;
  }
  for (const auto& p : app.jewel_gousei_sozai_no) {
    // item_chk takes its amount from this shared field, so it has to be set before each call. The
    // last argument is 0 to take an item and 1 to give one.
    app.item_chk_cnt = p[1];
    item_chk(gs, app, p[0], 0);
  }
  // Without this reset the made jewel would be given in the second pick's amount.
  app.item_chk_cnt = 1;
  item_chk(gs, app, result, 1);
  hen_gold_add(app, -fee);
  // The picks and jewel_gousei_no are left in place because the finished page still draws them;
  // start_over clears them later.
  app.selSys = kDone;
  snd_req_sub(gs, app, se::kMade, 1);
}

void question_step(gameSystem& gs, GameLib& app) {
  const int32_t answer = answer_buttons_step(gs, app);
  // A negative answer means none has been given yet, and the question stays open.
  if (answer < 0) return;
  // Yes has the synthesis' own sound.
  if (answer == 0) {
    synthesize(gs, app);
  } else {
    snd_req_sub(gs, app, se::kDecide, 1);
    back_to_second_pick(app);
  }
}

// Returns true when the back key was used, so the caller ends the step and the page just entered
// does not react to the same press.
bool back_step(gameSystem& gs, GameLib& app) {
  if ((app.joyTrg & _KEY_DIR_SOFT1) == 0) return false;
  snd_req_sub(gs, app, se::kDecide, 1);
  switch (app.selSys) {
    case kPickFirst:
      facility_end(app);
      break;
    case kPickSecond:
      // Returning to the first page frees the first pick as well, so every row shows its full
      // count again.
      pick_undo(app, 0);
      app.selSys = kPickFirst;
      break;
    case kResult:
    case kQuestion:
      back_to_second_pick(app);
      break;
    default:
      // Once the jewel is made there is nothing to undo; back begins a new round just as the go-on
      // keys do.
      start_over(gs, app);
      break;
  }
  return true;
}

// ------------------------------------------------------------------ drawing

std::string_view name_of(const gameSystem& gs, int32_t item) {
  // An item without a name gives an empty string, so drawing it is harmless.
  const auto& names = gs.japan ? item_nam_tbl : e_item_nam_tbl;
  return item >= 0 && at_or_first(item) < names.size() ? names[at_or_first(item)] : std::string_view{};
}

void text(gameSystem& gs, GameLib& app, int32_t col, std::string_view s, int32_t x, int32_t y) {
  __setColor(gs, app, col);
  _drawString(gs, s, x, y);
}

void centred(gameSystem& gs, GameLib& app, int32_t col, std::string_view s, int32_t x, int32_t y) {
  __setColor(gs, app, col);
  drawStringCenter(gs, s, x, y);
}

void grade_draw(gameSystem& gs, GameLib& app, int32_t item, int32_t x, int32_t y) {
  const int32_t g = grade_of(item);
  // The sprites follow one another by grade: grade 1 is pattern 400, grade 3 is 402.
  if (g >= 0) draw_ptn_sub(gs, app, kPtnGrade + g, x, y, 50, 50, 0);
}

void header_draw(gameSystem& gs, GameLib& app) {
  name_window_draw_sub(gs, app, 209, 0, 542, 52, 3);
  draw_ptn_sub(gs, app, kPtnGold, 562, 14, 100, 100, 0);
  draw_kazu_img(gs, app, hensu32_get(app, save_var::kGold), 1, 710, 15, 0, 0);
  text(gs, app, kWhite, pick(gs, "ジュエル合成", "Jewel synthesis"), 243, 12);
  // Starting at -screen_ofx with the full screen width makes the line reach both edges, also where
  // the screen is wider than the layout.
  menu_line_draw(gs, app, -gs.screen_ofx, 72, gs.screen_width);
  menu_line_draw(gs, app, -gs.screen_ofx, 392, gs.screen_width);
}

void description_draw(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 562, gs.screen_width, 78, 8);
  // While picking, the text follows the cursor; from the result page on it describes the jewel
  // that will be or was made.
  const int32_t item = app.selSys <= kPickSecond ? entry(app, app.itemIdx) : app.jewel_gousei_no;
  if (item < 0) return;
  const auto& lines = gs.japan ? item_setumei_tbl : e_item_setumei_tbl;
  const size_t line = at_or_first(2 * item);
  if (line + 1 >= lines.size()) return;
  for (int32_t k = 0; k < 2; ++k) {
    const std::string_view s = lines[line + at_or_first(k)];
    font_shrink_to_fit(gs, s, 960 - 12 - 96, 18);
    text(gs, app, kWhite, s, 96, 572 + 32 * k);
    // font_shrink_to_fit may leave a smaller font set, so the normal size is restored before the
    // next line is measured.
    setFont(gs, app, kTextSize);
  }
}

void list_draw(gameSystem& gs, GameLib& app) {
  const int32_t n = count(app);
  if (n <= 0) {
    centred(gs, app, kWhite, pick(gs, "合成できるジュエルを持っていません", "No jewels to synthesize!"), 480,
            211);
    return;
  }
  const bool picking = app.selSys <= kPickSecond;
  // The drag area is registered on the two picking pages only, so the list does not scroll under a
  // result or a question.
  if (picking)
    drag_area_set(gs, 0, kListX, kAreaY, kAreaW, kAreaH, 0, kAreaCellY, kShown, kCols, kCellW, kCellH,
                  kPitchX, kPitchY);
  const auto& names = gs.japan ? item_nam_tbl : e_item_nam_tbl;
  item_list_draw(gs, app, kListX, kListY, kCellW, kCellH, kPitchX, kPitchY,
                 std::span<const int16_t>(app.have_item_list.data(), at_or_first(n)), names, app.itemIdxSta,
                 kShown, n, kCols, app.itemIdx, picking ? -1 : -2, kDrawSynthesis, KEY_DIR_0);
  // An odd last jewel still takes a row: 7 jewels make 4 rows, so the bar's range is one pitch of
  // 97. The position is counted in rows too, hence the division by kCols.
  const int32_t rows = (n + 1) / 2;
  draw_item_bar_analog(gs, app, kBarX, kBarY, kBarLen, std::max(0, (rows - kRows) * kPitchY), kPitchY,
                       app.itemIdxSta / kCols * kPitchY);
}

void picks_draw(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, 103, 431, 350, 41, 1);
  window_draw(gs, app, 504, 431, 350, 41, 1);
  window_draw(gs, app, 307, 508, 350, 41, 1);
  __setColor(gs, app, kWhite);
  if (gs.japan) {
    _drawString(gs, "と", 468, 439);
    _drawString(gs, "を合成すると", 408, 477);
    _drawString(gs, "合成後は", 204, 517);
    _drawString(gs, "になります", 656, 517);
    _drawString(gs, "合成費用", 764, 479);
  } else {
    drawStringCenter(gs, " and ", 480, 439);
    drawStringCenter(gs, " synthesized together ", 480, 477);
    _drawString(gs, "will create ", 204, 517);
    _drawString(gs, ".", 656, 517);
    _drawString(gs, "Fee: ", 764, 479);
  }
  // The page number is also the number of picks made, up to two: the second page shows one pick,
  // and later pages show both.
  for (int32_t k = 0; k < 2 && k < app.selSys; ++k) {
    const auto& p = app.jewel_gousei_sozai_no[at_or_first(k)];
    // x0 is where the amount is drawn, 408 or 809; the name and grade are placed to its left.
    const int32_t x0 = 408 + 401 * k;
    const std::string_view name = name_of(gs, p[0]);
    font_shrink_to_fit(gs, name, 236, 18);
    text(gs, app, kWhite, name, x0 - 276, 437);
    setFont(gs, app, kTextSize);
    grade_draw(gs, app, p[0], x0 - 37, 438);
    draw_kazu_img(gs, app, p[1], 1, x0, 443, 0, 0);
  }
  if (app.selSys >= kResult) {
    draw_kazu_img(gs, app, app.shop_all_price, 1, 917, 484, 0, 0);
    const std::string_view name = name_of(gs, app.jewel_gousei_no);
    font_shrink_to_fit(gs, name, 260, 18);
    text(gs, app, kYellow, name, 334, 513);
    setFont(gs, app, kTextSize);
    grade_draw(gs, app, app.jewel_gousei_no, 605, 515);
  }
  // The coin is drawn at half its size, as the shops draw it.
  draw_ptn_sub(gs, app, kPtnFee, 934, 483, 50, 50, 0);
  if (app.selSys == kPickFirst)
    centred(gs, app, kYellow,
            pick(gs, "合成したい１つ目のジュエルを選択してください", "Select 1st jewel to synthesize."), 480,
            397);
  if (app.selSys == kPickSecond)
    centred(gs, app, kYellow,
            pick(gs, "合成したい２つ目のジュエルを選択してください", "Select 2nd jewel to synthesize."), 480,
            397);
}

void button_draw(gameSystem& gs, GameLib& app) {
  // The button works only on the bare result page. Under a notice the same key belongs to the
  // whole screen, so the button's own area is not registered then.
  const bool live = app.selSys == kResult && app.selEqu == kNoNotice;
  const bool pad = app.sys_save[at_or_first(sys_byte::kPadCursor)] != 0;
  const std::string_view word = pick(gs, "合成する", "Synthesize");
  if (app.selSys <= kPickSecond) {
    draw_ptn_sub2(gs, app, kPtnButton, 0, 484, 100, 100, 0, 50, 100, 0, 0, 0, 0, 0, 0);
    text(gs, app, kDim, word, 81, 503);
  } else if (live && pad) {
    const int32_t t = app.sysTim % 40;
    // The value runs from 100 down to 60 and back within 40 ticks: t = 0 gives 60 + 2 * 20 = 100,
    // t = 20 gives 60. This makes the button pulse.
    draw_ptn_sub2(gs, app, kPtnButton, 0, 484, 100, 100, 0, 60 + 2 * std::abs(t - 20), 100, 0, 0, 0, 0, 0, 0);
    __setColor(gs, app, kYellow);
    setHutiColor(gs, app, kBlack);
    drawString_sub(gs, app, word, 81, 503, kOutlined);
  } else {
    draw_ptn_sub(gs, app, kPtnButton, 0, 484, 100, 100, 0);
    text(gs, app, kWhite, word, 81, 503);
  }
  if (live)
    sys_key_req(gs, KEY_DIR_0, 0, 484, get_ptn_width(gs, app, kPtnButton),
                get_ptn_height(gs, app, kPtnButton), KEY_DRAW_PROC, KEY_ON_PROC);
}

void band_draw(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 266, gs.screen_width, 108, 0x10);
}

void go_on_draw(gameSystem& gs, GameLib& app) {
  // The mark moves down one pixel every 4 ticks, from 300 to 304, then jumps back to 300.
  draw_ptn_sub(gs, app, kPtnWait, 890, 300 + (app.sysTim / 4) % 5, 100, 100, 0);
  sys_key_req(gs, KEY_DIR_0, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, KEY_DRAW_PROC, KEY_ON_PROC);
}

void question_draw(gameSystem& gs, GameLib& app) {
  band_draw(gs, app);
  centred(gs, app, kWhite, pick(gs, "合成しますか？", "Synthesize these?"), 480, 280);
  const bool pad = app.sys_save[at_or_first(sys_byte::kPadCursor)] != 0;
  draw_answer_buttons(gs, app, 319, 348, 13, app.selAsk, pad, KEY_DIR_0);
  __setColor(gs, app, kWhite);
}

void done_draw(gameSystem& gs, GameLib& app) {
  band_draw(gs, app);
  std::string s{pick(gs, "%C4%{0}%C0%が合成できました！", "%C4%{0}%C0% was synthesized!")};
  const size_t hole = s.find("{0}");
  // Only the three characters of the placeholder are replaced. The colour codes around it stay in
  // the string for _code_drawString2 to read.
  if (hole != std::string::npos) s.replace(hole, 3, name_of(gs, app.jewel_gousei_no));
  _code_drawString2(gs, app, s, 480, 309, kWhite, kCentred);
  go_on_draw(gs, app);
}

void notice_draw(gameSystem& gs, GameLib& app) {
  band_draw(gs, app);
  // Any notice other than kCannotCarry shows the gold text, so a new notice value needs its own
  // case here.
  centred(gs, app, kWhite,
          app.selEqu == kCannotCarry
              ? pick(gs, "合成後のジュエルが持ち切れません！", "Cannot carry jewel to be synthesized!")
              : pick(gs, "所持GOLDが不足しています！", "Insufficient gold!"),
          480, 309);
  go_on_draw(gs, app);
}

}  // namespace

// The list is built first because drag_button_init needs its length. Both the cursor and the
// scroll start at 0, unlike start_over, which keeps them where they still fit.
void jewel_gousei_init(gameSystem& gs, GameLib& app) {
  list_build(app);
  app.itemIdx = app.itemIdxSta = 0;
  app.selEqu = kNoNotice;
  app.selSys = kPickFirst;
  picks_clear(app);
  app.sftKeyChg = soft::kReturn;
  drag_button_init(gs, 0, 1, kCellW, kCellH, count(app), kRows, kCols, 0);
}

void jewel_gousei_ctrl(gameSystem& gs, GameLib& app) {
  app.cptDrw |= layer::kJewelSynthesis;
  // The screen covers the field: the field's pad stays off under it.
  gs.shared_data->sys_window_flg |= win::kHeld;
  // Back is handled ahead of the pages, so it works alike on all of them, also over a notice or
  // the question.
  if (back_step(gs, app)) return;
  switch (app.selSys) {
    case kPickFirst:
    case kPickSecond:
      list_step(gs, app);
      break;
    case kResult:
      result_step(gs, app);
      break;
    case kQuestion:
      question_step(gs, app);
      break;
    case kDone:
      if ((app.joyTrg & kGoOn) != 0) {
        snd_req_sub(gs, app, se::kDecide, 1);
        start_over(gs, app);
      }
      break;
    default:
      // A page number outside the known ones restarts the screen with empty picks.
      start_over(gs, app);
      break;
  }
}

void jewel_gousei_draw(gameSystem& gs, GameLib& app) {
  setFont(gs, app, kTextSize);
  fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 0x00007F, 0x000000, 75,
                       75, 0);
  header_draw(gs, app);
  description_draw(gs, app);
  list_draw(gs, app);
  picks_draw(gs, app);
  button_draw(gs, app);
  // At most one of these three overlays is drawn, since each asks for a different page. They come
  // last so that they cover the list and the picks.
  if (app.selSys == kQuestion) question_draw(gs, app);
  if (app.selSys == kDone) done_draw(gs, app);
  if (app.selSys == kResult && app.selEqu != kNoNotice) notice_draw(gs, app);
  __setColor(gs, app, kWhite);
}

}  // namespace game
