#include "ui/screens/item_screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <span>

#include "battle/item_screens.h"
#include "battle/targets.h"
#include "data/game_lib.h"
#include "data/item_effect_tables.h"
#include "data/item_tables.h"
#include "data/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/windows.h"
#include "host/game_system.h"
#include "host/sound.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kPhaChooseAlly = 6;
constexpr int32_t kPhaChooseEnemy = 7;
constexpr int32_t kComItem = 3;
constexpr int32_t kCodeCastsSkill = 27;  // item data column 2: aimed at the enemies with a skill
constexpr size_t kEffColRange = 1, kEffColSkill = 4;

constexpr int32_t kSndMove = 21, kSndDecide = 22;

// The list: two columns of three rows on drag list 0.
constexpr int32_t kListX = 95, kListY = 83, kCellW = 377, kCellH = 100, kPitchX = 393, kPitchY = 114;
constexpr int32_t kAreaY = 33, kAreaW = 786, kAreaH = 442;
constexpr int32_t kColumns = 2, kShown = 6;
constexpr int32_t kCellMode = 0x200, kCellLit = 0x8000;
constexpr int32_t kTextSize = 28, kTextPadX = 24, kTextY = 34;
constexpr int32_t kWhite = 0xFFFFFF, kGrey = 0x808080;
constexpr int32_t kEmptyY = 235;
constexpr int32_t kInfoY = 419, kInfoH = 78, kInfoMode = 8, kInfoX = 96, kInfoLine1 = 429, kInfoLine2 = 461;

size_t at(int32_t i) {
  return static_cast<size_t>(i);
}

int32_t list_len(const GameLib& app) {
  return std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
}

int32_t entry_under_cursor(const GameLib& app) {
  const int32_t i = app.itemIdx;
  return i >= 0 && i < list_len(app) ? app.have_item_list[at(i)] : -1;
}

int32_t column(std::span<const int32_t> row, size_t c) {
  return c < row.size() ? row[c] : 0;
}

void ret_pha_push(GameLib& app, int32_t pha) {
  if (app.ret_btl_pha_idx < 0 || app.ret_btl_pha_idx >= static_cast<int32_t>(app.ret_btl_pha.size())) return;
  app.ret_btl_pha[at(app.ret_btl_pha_idx)] = pha;
  ++app.ret_btl_pha_idx;
}

// Keeps the cursor's row on the page.
void follow_cursor(gameSystem& gs, GameLib& app) {
  const int32_t row_first = app.itemIdx - app.itemIdx % kColumns;
  if (app.itemIdx < app.itemIdxSta) app.itemIdxSta = row_first;
  if (app.itemIdx >= app.itemIdxSta + kShown) app.itemIdxSta = row_first - (kShown - kColumns);
  drag_button_idx_chk(gs, 0, app.itemIdxSta);
}

bool is_use_item(int32_t item) {
  return item >= 0 && item < static_cast<int32_t>(item_effect_no_tbl.size());
}

BattleListRow item_row(gameSystem& gs, GameLib& app, int32_t item, char* buf, int32_t len) {
  BattleListRow r;
  if (!is_use_item(item)) return r;  // no battle row: an empty cell
  r.name = gs.japan ? item_nam_tbl[at(item)] : e_item_nam_tbl[at(item)];
  const int n =
      std::snprintf(buf, static_cast<size_t>(len), "%d", app.scr_flg[at(save_flag::kItemHeld + item)]);
  r.right = std::string_view(buf, static_cast<size_t>(std::clamp(n, 0, len - 1)));
  r.dim = !btl_item_choosable(app, item);
  return r;
}

}  // namespace

bool battle_list_ctrl(gameSystem& gs, GameLib& app) {
  const int32_t n = list_len(app);
  if (n <= 0) return false;
  int32_t first = app.itemIdxSta, idx = app.itemIdx;
  const int32_t tapped = drag_button_ctrl(gs, 0, first, idx, 0);
  app.itemIdxSta = std::max(first, 0);
  if (tapped >= 0) {
    const int32_t cell = app.itemIdxSta + tapped;
    if (cell >= n) return false;
    if (cell == app.itemIdx) return true;
    app.itemIdx = cell;
    snd_req_sub(gs, app, kSndMove, 1);
    return false;
  }
  app.itemIdx = std::clamp(idx, 0, n - 1);

  int32_t to = app.itemIdx;
  if (app.joyCnt & _KEY_DIR_LEFT) --to;
  if (app.joyCnt & _KEY_DIR_RIGHT) ++to;
  if (app.joyCnt & _KEY_DIR_UP) to -= kColumns;
  if (app.joyCnt & _KEY_DIR_DOWN) to += kColumns;
  if (to != app.itemIdx && to >= 0 && to < n) {
    app.itemIdx = to;
    snd_req_sub(gs, app, kSndMove, 1);
    follow_cursor(gs, app);
  }
  return (app.joyTrg & _KEY_DIR_SELECT) != 0;
}

void battle_list_draw(gameSystem& gs, GameLib& app, BattleListRowFn row_of, std::string_view empty) {
  const int32_t n = list_len(app);
  setFont(gs, app, kTextSize);
  if (n <= 0) {
    setColor(gs, kWhite);
    drawStringCenter(gs, empty, 480, kEmptyY);
    return;
  }
  drag_area_set(gs, 0, kListX, kAreaY, kAreaW, kAreaH, 0, kListY - kAreaY, kShown, kColumns, kCellW, kCellH,
                kPitchX, kPitchY);
  int32_t ox = 0, oy = 0, first = app.itemIdxSta;
  drag_button_draw_ctrl(gs, 0, ox, oy, first);
  // While the list moves a row more comes in.
  const int32_t cells = oy != 0 ? kShown + kColumns : kShown;
  char buf[16];
  for (int32_t k = 0; k < cells; ++k) {
    const int32_t j = first + k - (oy > 0 ? kColumns : 0);
    if (j < 0) continue;
    if (j >= n) break;
    const int32_t row = k / kColumns - (oy > 0 ? 1 : 0);
    const int32_t x = kListX + kPitchX * (k % kColumns) + ox, y = kListY + kPitchY * row + oy;
    window_draw(gs, app, x, y, kCellW, kCellH, kCellMode | (j == app.itemIdx ? kCellLit : 0));
    const BattleListRow r = row_of(gs, app, app.have_item_list[at(j)], buf, sizeof buf);
    setColor(gs, r.dim ? kGrey : kWhite);
    _drawString(gs, r.name, x + kTextPadX, y + kTextY);
    _drawString(gs, r.right, x + kCellW - kTextPadX - str_getWidth(gs, r.right), y + kTextY);
  }
}

void menu_item_ctrl(gameSystem& gs, GameLib& app) {
  if (!app.battle_flg) return;
  if (!battle_list_ctrl(gs, app)) return;
  const int32_t item = entry_under_cursor(app);
  if (!btl_item_choosable(app, item)) return;  // refused: the list stays
  const auto row = item_effect_no_tbl[at(item)];
  const auto dat = item_dat_tbl[at(item)];
  const bool casts = dat.size() > 2 && dat[2] == kCodeCastsSkill;
  app.joy_wait = 3;
  app.btl_com_dat = kComItem;
  app.tag_set_flg = false;
  app.not_flip_cnt = 1;
  ret_pha_push(app, app.btl_pha);
  app.btl_pha = casts ? kPhaChooseEnemy : kPhaChooseAlly;
  if (casts) {
    app.area_check = 0;
    app.skillIdxSta = static_cast<int16_t>(column(row, kEffColSkill));
  }
  fast_tag_set_sub(gs, app, casts ? 1 : 0, 0, column(row, kEffColRange));
  snd_req_sub(gs, app, kSndDecide, 1);
}

void menu_item_draw(gameSystem& gs, GameLib& app) {
  battle_list_draw(gs, app, item_row, gs.japan ? "何も持っていません" : "Nothing in inventory!");
  const int32_t item = entry_under_cursor(app);
  if (item < 0 || 2 * item + 1 >= static_cast<int32_t>(item_setumei_tbl.size())) return;
  window_draw(gs, app, -gs.screen_ofx, kInfoY, gs.screen_width, kInfoH, kInfoMode);
  const auto& text = gs.japan ? item_setumei_tbl : e_item_setumei_tbl;
  setColor(gs, kWhite);
  _drawString(gs, text[at(2 * item)], kInfoX, kInfoLine1);
  _drawString(gs, text[at(2 * item + 1)], kInfoX, kInfoLine2);
}

}  // namespace game
