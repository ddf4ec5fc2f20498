// The shop screen: funds, the goods in two columns, the item's description,
// the quantity panel with its six buttons, the messages after a purchase or
// a sale, and the party strip with what a piece of equipment would mean to
// every member.
#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string_view>

#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "data/tables/item_tables.h"
#include "data/tables/settings_tables.h"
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
#include "state/items.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/shop.h"
#include "ui/widgets/equip_compare.h"
#include "ui/widgets/list_renderer.h"
#include "ui/widgets/party_panel.h"

namespace game {

namespace {

// kTextOutline is a text type for drawString_sub(); the other three are 0xRRGGBB colours.
constexpr int32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlack = 0x000000;
constexpr int32_t kTextOutline = 0x10;
constexpr int32_t kPtnGold = 233, kPtnMedal = 234, kPtnPoint = 412, kPtnSubtotal = 238, kPtnArrow = 249,
                  kPtnPlus = 143;
constexpr int32_t kBandStyle = 8, kDrawShop = 10;
constexpr int32_t kLastEquipment = 378;
// Digit sizes: the small digits of the header and the lists (11 units a
// digit, so a button's plus sign sits just left of a one- or two-digit
// step), and the larger ones of the chosen quantity.
constexpr int32_t kSmallDigits = 0, kQuantityDigits = 2;

// Title and verb of the shop's mode.
std::string_view title(const gameSystem& gs, int32_t mode) {
  switch (mode) {
    case kShopBuy:
      return pick(gs, "購　入", "Buy");
    case kShopSell:
      return pick(gs, "売　却", "Sell");
    case kShopMedals:
      return pick(gs, "交換", "Exchange");
    case kShopPoints:
      return pick(gs, "特殊アイテムの購入", "Buy rare item");
    default:
      return {};
  }
}
std::string_view verb(const gameSystem& gs, int32_t mode) {
  switch (mode) {
    case kShopBuy:
      return pick(gs, "購入", "Buy");
    case kShopSell:
      return pick(gs, "売却", "Sell");
    case kShopMedals:
      return pick(gs, "交換", "Exchange");
    case kShopPoints:
      return pick(gs, "購　入", "Buy");
    default:
      return {};
  }
}

// The cursor's index into the shop's parallel arrays of items, quantities and limits. It is
// clamped to the array's size, not to the number of goods listed, so band() and party_strip() test
// mnuMax first.
size_t row(const GameLib& app) {
  return static_cast<size_t>(
      std::clamp<int32_t>(app.menu_csr, 0, static_cast<int32_t>(app.shop_item_list.size()) - 1));
}

// Picks the purse by mode: buying and selling share gold, the exchange reads its medals straight
// from one save variable, and the point shop takes its balance from kakin_hensu instead of
// scr_hensu. An unknown mode returns before anything is drawn, so ptn -1 never reaches
// draw_ptn_sub().
void funds(gameSystem& gs, GameLib& app) {
  int32_t ptn = -1, value = 0;
  switch (app.shop_mode) {
    case kShopBuy:
    case kShopSell:
      ptn = kPtnGold;
      value = sint_get(app, app.scr_hensu, save_var::kGold);
      break;
    case kShopMedals:
      ptn = kPtnMedal;
      value = app.scr_hensu[save_var::kMedals];
      break;
    case kShopPoints:
      ptn = kPtnPoint;
      value = sint_get(app, app.kakin_hensu, 0);
      break;
    default:
      return;
  }
  draw_ptn_sub(gs, app, ptn, 562, 14, 100, 100, 0);
  draw_kazu_img(gs, app, value, 1, 710, 15, 0, kSmallDigits);
}

void goods(gameSystem& gs, GameLib& app) {
  const int32_t n = std::clamp<int32_t>(app.mnuMax, 0, static_cast<int32_t>(app.shop_item_list.size()));
  if (n <= 0) return;
  drag_area_set(gs, 0, 95, 31, 786, 391, 0, 50, 6, 2, 377, 88, 393, 97);
  std::array<std::string_view, std::tuple_size_v<decltype(GameLib::menu_one_page_data)>> names{};
  for (int32_t i = 0; i < n; ++i) names[at_or_first(i)] = app.menu_one_page_data[at_or_first(i)];
  item_list_draw(gs, app, 95, 81, 377, 88, 393, 97,
                 std::span<const int16_t>(app.shop_item_list.data(), at_or_first(n)),
                 std::span<const std::string_view>(names.data(), at_or_first(n)), app.menu_idx_start, 6, n, 2,
                 app.menu_csr, -1, kDrawShop, -1);
  // The offsets are pixels, at 97 a row of two goods: 7 goods give an extent of (7 - 3) / 2 * 97 =
  // 194, and a page starting at index 4 stands at 4 / 2 * 97 = 194.
  draw_item_bar_analog(gs, app, 922, 81, 288, n > 3 ? (n - 3) / 2 * 97 : 0, 97, app.menu_idx_start / 2 * 97);
}

void band(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 378, gs.screen_width, 78, kBandStyle);
  if (app.mnuMax <= 0) {
    __setColor(gs, app, kWhite);
    drawStringCenter(gs, pick(gs, "売却できる物がありません。", "Nothing to sell!"), 480, 226);
    return;
  }
  const size_t r = row(app);
  const int32_t item = app.shop_item_list[r];
  if (item < 0 || item >= kItemCount) return;
  // The point shop's limit for this row comes from have_item_list. Holding exactly the limit
  // already shows the red warning, which replaces the description and the jewel picture.
  if (app.shop_mode == kShopPoints && get_have_item_num(app, item, 0) >= app.have_item_list[r]) {
    __setColor(gs, app, kRed);
    _drawString(gs,
                pick(gs, "所持限界数を超えるため購入する事が出来ません。",
                     "Current inventory has exceeded limits for a transaction."),
                96, 388);
    _drawString(gs,
                pick(gs, "再度購入するには一定個数を売却または消費する必要があります。",
                     "To make this purchase existing inventory must be sold or used."),
                96, 420);
    return;
  }
  __setColor(gs, app, kWhite);
  const auto& text = gs.japan ? item_setumei_tbl : e_item_setumei_tbl;
  const size_t line = at_or_first(2 * item);
  if (line + 1 < text.size()) {
    _drawString(gs, text[line], 96, 388);
    _drawString(gs, text[line + 1], 96, 420);
  }
  // dat[3] packs two numbers, split here into high and low byte: 0x0203 is passed on as 2 and 3.
  // The size is tested first because a row may be too short to hold it.
  const auto dat = item_dat_tbl[at_or_first(item)];
  if (dat.size() > 3 && (dat[0] & kItemKindJewel) != 0)
    draw_jewel_mini(gs, app, 891, 393, (dat[3] >> 8) & 0xFF, dat[3] & 0xFF, 100);
}

// b is both the selMnu value that highlights the button and the offset of its key from KEY_DIR_0,
// so the two numberings must stay equal. The area is centred on cx: for 232 it runs from 170 to
// 294. The caller adds the plus sign of a positive step.
void step_button(gameSystem& gs, GameLib& app, int32_t b, int32_t cx, int32_t step) {
  draw_win_cur_area(gs, app, cx - 62, 290, 124, 51, app.selMnu == b ? 0x8040 : 0x40, KEY_DIR_0 + b);
  draw_kazu_img(gs, app, step, 1, cx, 303, 0, kSmallDigits);
}

// Has two faces, chosen by shop_sel_flg: above 10 a message that waits for a key, otherwise the
// quantity choice. It changes neither quantity nor price and shows both as they stand in app.
void panel(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 228, gs.screen_width, 184, kBandStyle);
  __setColor(gs, app, kWhite);
  if (app.shop_sel_flg > 10) {
    if (app.shop_sel_flg == kShopBought || app.shop_sel_flg == kShopSold)
      drawStringCenter(gs,
                       app.shop_sel_flg == kShopBought ? pick(gs, "購入しました", "Made the purchase!")
                                                       : pick(gs, "売却しました", "Made the sale!"),
                       480, 308);
    draw_ptn_sub(gs, app, kPtnArrow, 790, 345 + (app.sysTim / 4) % 5, 100, 100, 0);
    // The whole screen becomes the area of key 0, so a tap anywhere answers the message.
    sys_key_req(gs, KEY_DIR_0, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, KEY_DRAW_PROC,
                KEY_ON_PROC);
    return;
  }
  const size_t r = row(app);
  const int32_t item = app.shop_item_list[r], qty = app.shop_buy_num_list[r];
  std::array<char, 64> prompt{};
  // The point shop's Japanese verb has a wide space inside, which suits its button but not a
  // sentence, so this mode has a fixed prompt.
  if (app.shop_mode == kShopPoints) {
    drawStringCenter(gs, pick(gs, "いくつ購入しますか？", "How many?"), 480, 244);
  } else {
    const std::string_view v = verb(gs, app.shop_mode);
    std::snprintf(prompt.data(), prompt.size(), gs.japan ? "いくつ%.*sしますか？" : "How many %.*s?",
                  static_cast<int>(v.size()), v.data());
    drawStringCenter(gs, prompt.data(), 480, 244);
  }
  draw_kazu_img(gs, app, qty, 1, 480, 298, 0, kQuantityDigits);
  if (app.shop_mode == kShopBuy || app.shop_mode == kShopSell) {
    _drawString(gs, pick(gs, "小計金額", "Subtotal: "), 372, 358);
    draw_ptn_sub(gs, app, kPtnSubtotal, 568, 362, 50, 50, 0);
  } else {
    _drawString(gs, pick(gs, "合計", "Total: "), 396, 358);
  }
  draw_kazu_img(gs, app, app.shop_all_price, 1, 550, 363, 0, kSmallDigits);
  _drawString(gs, pick(gs, "現在所持数：", "Stock: "), 765, 244);
  draw_kazu_img(gs, app, get_have_item_num(app, item, 0), 1, 920, 250, 0, kSmallDigits);

  const bool points = app.shop_mode == kShopPoints;
  const int32_t u = shop_units(app);
  // A minus button appears only while something stays chosen after the press: -10 needs at least
  // 11 units, and in a point shop row of 5 units a quantity of 5 shows no minus button while 10
  // shows one.
  if (!points && qty >= 11) step_button(gs, app, kShopMinus10, 232, -10);
  if (u < qty) step_button(gs, app, kShopMinus1, 372, -u);
  if (shop_can_add(app, 1)) {
    step_button(gs, app, kShopPlus1, 588, u);
    // The plus sign moves 11 units further left for a second digit: beside cx 588 it stands at 577
    // for a step of 5 and at 566 for a step of 10.
    draw_ptn_sub(gs, app, kPtnPlus, points && u >= 10 ? 566 : 577, 303, 50, 50, 0);
  }
  if (!points && shop_can_add(app, 10)) {
    step_button(gs, app, kShopPlus10, 728, 10);
    draw_ptn_sub(gs, app, kPtnPlus, 706, 303, 50, 50, 0);
  }
  draw_win_cur_area(gs, app, 15, 345, 183, 51, 0x80 | (app.selMnu == kShopCancel ? 0x8000 : 0),
                    KEY_DIR_0 + 4);
  draw_win_cur_area(gs, app, 762, 345, 183, 51, 0x100 | (app.selMnu == kShopConfirm ? 0x8000 : 0),
                    KEY_DIR_0 + 5);
  __setColor(gs, app, kWhite);
  drawStringCenter(gs, pick(gs, "キャンセル", "Cancel"), 106, 358);
  drawStringCenter(gs, verb(gs, app.shop_mode), 853, 358);
}

// Draws the status panels first, so the strip is there even when the list is empty or the item is
// no equipment; the comparison is laid over it afterwards.
void party_strip(gameSystem& gs, GameLib& app) {
  const auto& geo = scr_size_win_ofs_tbl[0];
  const int32_t x0 = geo[0] - gs.screen_ofx;
  ply_stat_one_draw_sub(gs, app, x0, 456, 7);
  if (app.mnuMax <= 0) return;
  const int32_t item = app.shop_item_list[row(app)];
  if (item < 0 || item > kLastEquipment) return;
  const auto dat = item_dat_tbl[at_or_first(item)];
  if (dat.empty() || (dat[0] & kItemMaskEquipment) == 0) return;
  // The number ranges win over the jewel bit: item 197 is kind 0, 198 to 256 are kind 1, and only
  // from 257 on does the bit choose between 3 and 2.
  const int32_t kind = item <= 197 ? 0 : item <= 256 ? 1 : (dat[0] & kItemKindJewel) != 0 ? 3 : 2;
  const int32_t members = std::clamp<int32_t>(app.player_max, 0, save_var::kPartyOrderCount);
  for (int32_t i = 0; i < members; ++i) {
    const int32_t chr = app.scr_hensu[at_or_first(save_var::kPartyOrder + i)];
    // A negative entry is skipped, yet i still counts it, so later members stay at their own
    // panels.
    if (chr < 0) continue;
    soubi_para_draw(gs, app, chr, item, x0 + i * geo[1], 456, kind);
  }
}

}  // namespace

// The font size set here serves the helpers below, and the outline colour must be black before the
// title is drawn with kTextOutline. The panel covers y 228 to 412, so it has to follow the goods
// and the band, which starts at 378.
void cock_shop_draw(gameSystem& gs, GameLib& app) {
  fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, gs.screen_height, 0x00007F, 0x000000, 75,
                       75, 0);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
  setFont(gs, app, 26);
  __setColor(gs, app, kWhite);
  funds(gs, app);
  setHutiColor(gs, app, kBlack);
  drawString_sub(gs, app, title(gs, app.shop_mode), 243, 12, kTextOutline);
  goods(gs, app);
  band(gs, app);
  if (app.shop_sel_flg != 0) panel(gs, app);
  party_strip(gs, app);
}

}  // namespace game
