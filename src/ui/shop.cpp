/*
 * Builds a shop's list, lets the player set a quantity for one row and settles the deal in gold,
 * medals or points. shop_menu_make fills row arrays that share one index below mnuMax, and
 * shop_mode picks the purse and the rules. select_shop_item runs one step and goes by
 * shop_sel_flg: 0 is the list, 1, 2, 4 and 8 are the quantity panel, and kShopBought and kShopSold
 * wait for a key after a deal. The cursor row's quantity and shop_all_price change together, so
 * shop_commit can use the running total as it stands.
 */
#include "ui/shop.h"

#include <algorithm>
#include <array>

#include "base/codes/flags.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/items.h"
#include "state/party.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"

namespace game {

namespace {

constexpr int32_t kLastShopItem = 378;  // key items past it are never sold in a shop
constexpr int32_t kGoldMax = 99'999'999;
constexpr int32_t kMedalsMax = 9'999;
constexpr int32_t kMedalsSpentMax = 999'999'999;
constexpr int32_t kGuildPairs = 67, kGuildPairsBeforeClear = 41;
constexpr int32_t kPointRowsBeforeClear = 40;
constexpr int64_t kPanelButtons = 0x3f000;  // screen buttons 0-5
// The row limit is the size of shop_item_list. add_row writes the price, quantity and name arrays
// at the same index, so they must be at least as long.
constexpr int32_t kRows = static_cast<int32_t>(std::tuple_size_v<decltype(GameLib::shop_item_list)>);

// Returns a reference, so an assignment writes straight into the saved variables. They hold 16
// bits; gold, points and the medals spent can be larger and go through the sint functions instead.
int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
size_t row(int32_t r) {
  return static_cast<size_t>(r);
}
bool item_ok(int32_t item) {
  return item >= 0 && item < kItemCount;
}

int32_t gold(GameLib& app) {
  return sint_get(app, app.scr_hensu, save_var::kGold);
}
int32_t points(GameLib& app) {
  return sint_get(app, app.kakin_hensu, 0);
}

// The purse the shop of `mode` takes its price from.
int32_t currency(GameLib& app) {
  switch (app.shop_mode) {
    case kShopMedals:
      return var(app, save_var::kMedals);
    case kShopPoints:
      return points(app);
    default:
      return gold(app);
  }
}

// Drops the row without a word when the list is full or the item number is out of range. A caller
// that stores more data for the row has to compare mnuMax before and after.
void add_row(gameSystem& gs, GameLib& app, int32_t item, int32_t price) {
  if (app.mnuMax >= kRows || !item_ok(item)) return;
  const size_t r = row(app.mnuMax);
  app.shop_item_list[r] = static_cast<int16_t>(item);
  app.shop_price_list[r] = price;
  app.shop_buy_num_list[r] = 0;
  app.menu_one_page_data[r] = gs.japan ? item_nam_tbl[row(item)] : e_item_nam_tbl[row(item)];
  ++app.mnuMax;
}

// Everything the party holds, key items last: selling pays half the price.
void sell_rows(gameSystem& gs, GameLib& app) {
  app.mnuMax = 0;
  for (int32_t item = 0; item < kItemCount; ++item) {
    if (app.scr_flg[row(save_flag::item_held(item))] == 0) continue;
    const int32_t p = item_price_tbl[row(item)];
    // A negative price marks an item that cannot be sold and has to stay negative: -1 / 2 is 0 in
    // C++, which would offer it for nothing. Odd prices round down, so 15 sells for 7.
    add_row(gs, app, item, p < 0 ? -1 : p / 2);
  }
}

// Copies selMnu into the shared cursor over the panel's six buttons. Needed after any change of
// selMnu made outside sel_ctrl, or the next key press would start from the old button.
void panel_cursor(GameLib& app) {
  app.selVec = 1;
  app.selXlen = 1;
  app.selLoopMode = 0;
  app.selMax = 6;
  app.selNum = app.selMnu;
}

// A copy of the cursor row's values. Purchases are limited by held, sales by loose. It does not
// follow later changes, so take a new one after altering the quantity.
struct Row {
  int32_t item, price, qty, held, loose;
};

Row cur_row(const GameLib& app) {
  // The clamp keeps the index valid, but on an empty list the values are whatever row 0 last held;
  // panel_open checks mnuMax first for that reason.
  const size_t r = row(std::clamp<int32_t>(app.menu_csr, 0, kRows - 1));
  const int32_t item = app.shop_item_list[r];
  return {item, app.shop_price_list[r], app.shop_buy_num_list[r], get_have_item_num(app, item, 0),
          get_have_item_num(app, item, 1)};
}

// Holds a purchase limit only in the point shop, where shop_menu_make writes the table's limit
// into have_item_list.
int32_t owned_limit(const GameLib& app) {
  return app.have_item_list[row(std::clamp<int32_t>(app.menu_csr, 0, kRows - 1))];
}

}  // namespace

// How many pieces one step of the panel adds or removes: 1, or the pack size in the point shop.
// The cursor row is used directly as the row of kakin_item_para, so the point list has to keep the
// table's order without gaps. The minimum of 1 makes sure a step changes the quantity.
int32_t shop_units(const GameLib& app) {
  if (app.shop_mode != kShopPoints || app.menu_csr < 0 ||
      app.menu_csr >= static_cast<int32_t>(kakin_item_para.size()))
    return 1;
  return std::max<int32_t>(kakin_item_para[row(app.menu_csr)][3], 1);
}

// Whether the purse and the item limits allow `steps` more on the cursor row. Expects
// shop_all_price to cover the quantity already chosen, and works in 64 bits so that a large price
// times the steps cannot overflow.
bool shop_can_add(GameLib& app, int32_t steps) {
  const Row r = cur_row(app);
  if (r.price < 0) return false;
  const int64_t total = app.shop_all_price + int64_t{steps} * r.price;
  switch (app.shop_mode) {
    case kShopSell:
      // The purse never passes its cap: a sale stops at the last quantity
      // whose proceeds still fit.
      return r.loose - r.qty - steps >= 0 && int64_t{gold(app)} + total <= kGoldMax;
    case kShopPoints:
      return points(app) >= total && r.held + r.qty < owned_limit(app);
    default:
      return currency(app) >= total && r.held + r.qty + steps <= kItemCountMax;
  }
}

// Fills the list for request `num`: 1 buys, 2 sells, 7 trades medals and 9 trades points. The
// number is also kept in kShopRequest, where 0 means that no list is open. shop_no matters only
// for request 1.
void shop_menu_make(gameSystem& gs, GameLib& app, int32_t num, int32_t shop_no) {
  app.mnuMax = 0;
  var(app, save_var::kShopRequest) = static_cast<int16_t>(num);
  switch (num) {
    case 1: {
      // Each item has a 32-bit mask of the shops that stock it. Shop 3 looks at bit 3, so a mask
      // of 8 puts the item on its list; the `& 31` keeps the shift within the word.
      const int32_t bit = shop_no & 31;
      const int32_t kinds = var(app, save_var::kShopFilter) == 0 ? kItemMaskList : kItemMaskEquipment;
      for (int32_t item = 0; item <= kLastShopItem; ++item) {
        if ((item_shop_tbl[row(item)] >> bit & 1) == 0) continue;
        const auto dat = item_dat_tbl[row(item)];
        if (dat.empty() || (dat[0] & kinds) == 0) continue;
        add_row(gs, app, item, item_price_tbl[row(item)]);
      }
      app.selSubMnu = 0;
      app.shop_mode = kShopBuy;
      break;
    }
    case 2:
      sell_rows(gs, app);
      app.shop_mode = kShopSell;
      app.sftKeyChg2 = soft::kBuy;
      break;
    case 7: {
      app.shop_mode = kShopMedals;
      const int32_t pairs = var(app, save_var::kClearMark) != 0 ? kGuildPairs : kGuildPairsBeforeClear;
      // The table alternates price and item: pair 2 has its price at index 4 and its item at index
      // 5.
      for (int32_t k = 0; k < pairs; ++k)
        add_row(gs, app, item_guild_shop_tbl[row(2 * k + 1)], item_guild_shop_tbl[row(2 * k)]);
      break;
    }
    case 9: {
      const int32_t n = var(app, save_var::kClearMark) != 0 ? static_cast<int32_t>(kakin_item_para.size())
                                                            : kPointRowsBeforeClear;
      for (int32_t k = 0; k < n; ++k) {
        const auto& p = kakin_item_para[row(k)];
        // The limit is stored only if add_row really took the row; `before` is then that row's
        // index.
        const int16_t before = app.mnuMax;
        add_row(gs, app, p[2], p[0]);
        if (app.mnuMax != before) app.have_item_list[row(before)] = p[4];
      }
      app.selSubMnu = 0;
      app.shop_mode = kShopPoints;
      var(app, save_var::kShopRequest) = 0;
      break;
    }
    default:
      // No such list: the request closes, so the field goes on.
      var(app, save_var::kShopRequest) = 0;
      break;
  }
  // Every list starts with no total, the cursor at the top and the panel closed. add_row has
  // already set the quantities to 0.
  app.shop_all_price = 0;
  app.menu_csr = 0;
  app.menu_idx_start = 0;
  app.shop_sel_flg = 0;
  app.player_max = static_cast<int8_t>(player_num_get(app));
  // Comes last because it needs the final number of rows.
  drag_button_init(gs, 0, 1, 377, 88, app.mnuMax, 3, 2, 0);
}

// Hands over the chosen items, settles the price and moves on to the next state. It does not check
// the purse again: the quantities must have been built up through shop_can_add.
void shop_commit(gameSystem& gs, GameLib& app) {
  const bool buying = app.shop_mode != kShopSell;
  // From here on the total is signed the way the purse sees it: a purchase of 300 becomes -300, a
  // sale stays positive.
  if (buying) app.shop_all_price = -app.shop_all_price;
  for (int32_t r = 0; r < app.mnuMax; ++r) {
    const int32_t qty = app.shop_buy_num_list[row(r)];
    if (qty <= 0) continue;
    // item_chk takes its count from this field, so it is set before the call.
    app.item_chk_cnt = qty;
    item_chk(gs, app, app.shop_item_list[row(r)], buying ? 1 : 0);
    app.shop_buy_num_list[row(r)] = 0;
  }
  const int32_t amount = app.shop_all_price;
  switch (app.shop_mode) {
    case kShopMedals: {
      var(app, save_var::kMedals) =
          static_cast<int16_t>(std::clamp(var(app, save_var::kMedals) + amount, 0, kMedalsMax));
      // The amount is negative for a purchase, so subtracting it raises the count: 100 spent and
      // an amount of -5 give 105. The 64-bit sum is capped before it goes back to 32 bits.
      const int64_t spent = int64_t{sint_get(app, app.scr_hensu, save_var::kMedalsSpent)} - amount;
      sint_set(app, app.scr_hensu, save_var::kMedalsSpent,
               static_cast<int32_t>(std::min<int64_t>(spent, kMedalsSpentMax)));
      break;
    }
    case kShopPoints:
      sint_add(app, app.kakin_hensu, 0, amount);
      break;
    default:
      hen_gold_add(app, amount);
      break;
  }
  app.shop_all_price = 0;
  switch (app.shop_mode) {
    case kShopBuy:
      app.shop_sel_flg = kShopBought;
      break;
    case kShopSell: {
      // The list is built anew because a row sold out has to disappear and the rows after it move
      // up.
      have_item_list_reset(app);
      sell_rows(gs, app);
      const int32_t n = app.mnuMax;
      if (n < 7) {
        app.menu_idx_start = 0;
      } else if (app.menu_idx_start + 6 > n) {
        // Pulls the window of six rows back when the list has become too short for it. Rounding up
        // to an even count keeps the two columns in place: 8 rows left with the window at 4 give 8
        // - 6 = 2, and 9 rows give 10 - 6 = 4.
        app.menu_idx_start = (n + 1) / 2 * 2 - 6;
      }
      // If the last row was sold out, the cursor steps back onto the new last one; the outer max
      // turns the -1 of an empty list into 0.
      app.menu_csr = std::max(std::min(app.menu_csr, n - 1), 0);
      drag_button_init(gs, 0, 1, 377, 88, n, 3, 2, app.menu_idx_start);
      app.shop_sel_flg = kShopSold;
      break;
    }
    default:
      app.shop_sel_flg = 0;
      break;
  }
}

namespace {

bool point_shop(const GameLib& app) {
  return app.shop_mode == kShopPoints;
}

// Whether button b of the panel can act, for the key navigation.
bool button_on(GameLib& app, int32_t b) {
  const int32_t qty = cur_row(app).qty;
  switch (b) {
    case kShopMinus10:
      return !point_shop(app) && qty > 10;
    case kShopMinus1:
      return point_shop(app) ? shop_units(app) < qty : qty > 1;
    case kShopPlus1:
      return shop_can_add(app, 1);
    case kShopPlus10:
      return !point_shop(app) && shop_can_add(app, 10);
    default:
      return true;
  }
}

void add_steps(gameSystem& gs, GameLib& app, int32_t steps) {
  const size_t r = row(app.menu_csr);
  const int32_t u = shop_units(app);
  if (point_shop(app)) steps = 1;
  // Goes one step at a time, so +10 adds as many as fit: with money for four more it adds four.
  // The sound plays once, and only if at least one step succeeded.
  for (int32_t k = 0; k < steps && shop_can_add(app, 1); ++k) {
    if (k == 0) snd_req_sub(gs, app, se::kMove, 1);
    // In the point shop the price is for the whole pack: a pack of 5 at 100 points adds 5 to the
    // quantity and 100 to the total.
    app.shop_buy_num_list[r] = static_cast<int8_t>(app.shop_buy_num_list[r] + u);
    app.shop_all_price += app.shop_price_list[r];
  }
  // Leave a button that can no longer act.
  if (app.selMnu == kShopPlus10) {
    const Row w = cur_row(app);
    const bool full = !point_shop(app) && app.shop_mode != kShopSell && w.held + w.qty + 10 >= kItemCountMax;
    if (full || !shop_can_add(app, 10)) app.selMnu = kShopPlus1;
  }
  // Follows the +10 test so that both can apply in one call: when nothing more fits, the cursor
  // goes from +10 over +1 to confirm.
  if (app.selMnu == kShopPlus1 && !shop_can_add(app, 1)) app.selMnu = kShopConfirm;
}

// Lowers the quantity but leaves one piece or one pack; getting to zero is what cancel is for.
// With 7 chosen, -10 takes 6 and leaves 1. As in add_steps, the cursor then leaves a button that
// has become useless.
void take_steps(gameSystem& gs, GameLib& app, int32_t steps) {
  const size_t r = row(app.menu_csr);
  if (point_shop(app)) {
    const int32_t u = shop_units(app);
    if (app.shop_buy_num_list[r] > u) {
      snd_req_sub(gs, app, se::kMove, 1);
      app.shop_buy_num_list[r] = static_cast<int8_t>(app.shop_buy_num_list[r] - u);
      app.shop_all_price -= app.shop_price_list[r];
    }
    if (app.selMnu == kShopMinus1 && app.shop_buy_num_list[r] <= u) app.selMnu = kShopConfirm;
    return;
  }
  for (int32_t k = 0; k < steps && app.shop_buy_num_list[r] > 1; ++k) {
    if (k == 0) snd_req_sub(gs, app, se::kMove, 1);
    --app.shop_buy_num_list[r];
    app.shop_all_price -= app.shop_price_list[r];
  }
  if (app.selMnu == kShopMinus10 && app.shop_buy_num_list[r] < 11) app.selMnu = kShopMinus1;
  if (app.selMnu == kShopMinus1 && app.shop_buy_num_list[r] <= 1) app.selMnu = kShopConfirm;
}

// Clearing the cursor row is enough, since the panel is the one place that sets a quantity and it
// works on that row alone.
void panel_clear(GameLib& app) {
  app.shop_sel_flg = 0;
  app.shop_buy_num_list[row(app.menu_csr)] = 0;
  app.shop_all_price = 0;
}

void panel_act(gameSystem& gs, GameLib& app) {
  switch (app.selMnu) {
    case kShopCancel:
      snd_req_sub(gs, app, se::kDecide, 1);
      panel_clear(app);
      return;
    case kShopConfirm:
      snd_req_sub(gs, app, se::kDecide, 1);
      // Set before shop_commit, which may put kShopBought or kShopSold here; the other way round,
      // that state would be wiped out.
      app.shop_sel_flg = 0;
      shop_commit(gs, app);
      return;
    case kShopPlus1:
      add_steps(gs, app, 1);
      break;
    case kShopPlus10:
      add_steps(gs, app, 10);
      break;
    case kShopMinus1:
      take_steps(gs, app, 1);
      break;
    default:
      take_steps(gs, app, 10);
      break;
  }
  // The steps may have moved selMnu to another button. Cancel and confirm return earlier, as the
  // panel is closed by then.
  panel_cursor(app);
}

// The direction keys over the two rows of the panel: −10 −1 +1 +10 above,
// cancel and confirm below.
void panel_keys(gameSystem& gs, GameLib& app) {
  if ((app.joyCnt & keys::kDirs) == 0) return;
  const int32_t before = app.selMnu;
  app.selMnu = sel_ctrl(gs, app);
  // sel_ctrl left the button as it was, so the key may be up or down, which change between the
  // panel's two rows.
  if (app.selMnu == before) {
    int32_t to = before;
    if ((app.joyCnt & _KEY_DIR_UP) != 0) {
      if (before == kShopCancel) to = button_on(app, kShopMinus1) ? kShopMinus1 : kShopPlus1;
      if (before == kShopConfirm) to = button_on(app, kShopPlus1) ? kShopPlus1 : kShopMinus1;
      // If neither button above can act, the cursor stays in the lower row.
      if (to != before && !button_on(app, to)) to = before;
    } else if ((app.joyCnt & _KEY_DIR_DOWN) != 0) {
      if (before == kShopMinus10 || before == kShopMinus1) to = kShopCancel;
      if (before == kShopPlus1 || before == kShopPlus10) to = kShopConfirm;
    }
    if (to != before) {
      snd_req_sub(gs, app, se::kMove, 1);
      app.selMnu = to;
    }
  } else {
    // The way the key went, not the way the number went: right from
    // confirm wraps onto −10.
    const int32_t dir = (app.joyCnt & _KEY_DIR_LEFT) != 0 ? -1 : 1;
    // Skips buttons that cannot act. Adding 6 before the remainder keeps the number from going
    // negative: left from 0 gives (0 - 1 + 6) % 6 = 5. The search ends because cancel and confirm
    // can always act.
    for (int32_t k = 0; k < 6 && !button_on(app, app.selMnu); ++k) app.selMnu = (app.selMnu + dir + 6) % 6;
  }
  panel_cursor(app);
}

// Opens the quantity panel on the cursor row when the row can be had.
void panel_open(gameSystem& gs, GameLib& app) {
  if (app.mnuMax <= 0) return;
  const size_t r = row(app.menu_csr);
  const int32_t price = app.shop_price_list[r];
  // An item that cannot be sold gets a message instead of the panel; select_shop_item then does
  // nothing more until dialogFlg is back at 0.
  if (app.shop_mode == kShopSell && price < 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.dialogFlg = 2;
    dialog(gs, app, gs.japan ? "このアイテムは売却できません！" : "Cannot sell!");
    return;
  }
  // Asked while the quantity and the total are still 0, so this tests exactly the first piece or
  // pack. If it does not fit, the key has no effect.
  if (!shop_can_add(app, 1)) return;
  app.shop_buy_num_list[r] = static_cast<int8_t>(shop_units(app));
  app.shop_all_price = price;
  // The mode also decides where the cursor starts. Pressing decide again at once completes a gold
  // deal, adds a piece in the medal shop, and cancels in the point shop.
  switch (app.shop_mode) {
    case kShopBuy:
      app.shop_sel_flg = 1;
      app.selMnu = kShopConfirm;
      break;
    case kShopSell:
      app.shop_sel_flg = 2;
      app.selMnu = kShopConfirm;
      break;
    case kShopMedals:
      app.shop_sel_flg = 4;
      app.selMnu = kShopPlus1;
      break;
    default:
      app.shop_sel_flg = 8;
      app.selMnu = kShopCancel;
      break;
  }
  snd_req_sub(gs, app, se::kDecide, 1);
  panel_cursor(app);
}

// Closes the shop towards whoever opened it: the point shop returns to its menu, a facility is
// marked as over, and otherwise the field gets control back with an event number that depends on
// the shop.
void leave(gameSystem& gs, GameLib& app) {
  if (point_shop(app)) {
    app.sftKeyChg = soft::kReturn;
    app.selItm = 1;
    if (gs.kakin_shop_flg != 0) app.selMnu = 9;
  } else if (var(app, save_var::kFacilityState) == 3) {
    var(app, save_var::kShopRequest) = 0;
    var(app, save_var::kFacilityState) = 1;
    var(app, save_var::kFacilityKind) = 0;
    app.not_flip_cnt = 1;
  } else {
    var(app, save_var::kFieldControl) = 1;
    var(app, save_var::kEventTrigger) = app.shop_mode == kShopMedals ? 32 : 25;
    app.not_flip_cnt = 3;
  }
  app.map_rewrite_flg = 1;
  // select_shop_item sets this bit again whenever it runs, so it has to return right after this
  // call.
  app.cptDrw &= ~layer::kShop;
}

void list_step(gameSystem& gs, GameLib& app) {
  // The list helpers work on itemIdx and itemIdxSta, which belong to another list. The shop's
  // cursor is lent to them for the calls, and the old values are put back afterwards.
  const int32_t keep_idx = app.itemIdx, keep_sta = app.itemIdxSta;
  app.itemIdx = app.menu_csr;
  app.itemIdxSta = app.menu_idx_start;
  const bool bar = list_bar_step(gs, app, app.mnuMax, 111, 228, 97, 6, 2);
  if (!bar) app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 0, 6, 0);
  app.menu_csr = app.itemIdx;
  app.menu_idx_start = app.itemIdxSta;
  app.itemIdx = keep_idx;
  app.itemIdxSta = keep_sta;
  // While the scroll bar is in use, a decide key or a drag in the same step is ignored.
  if (bar) return;
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0) {
    panel_open(gs, app);
    return;
  }
  if (drag_button_stat_chk(gs, 0) == 0) {
    app.item_csr_mode = 1;
    std::array<int32_t, 2> csr{app.menu_csr, app.menu_idx_start};
    item_csr_move_sub(gs, app, csr, 3, app.mnuMax, 2);
    app.menu_csr = csr[0];
    app.menu_idx_start = csr[1];
    drag_button_idx_chk(gs, 0, app.menu_idx_start);
  }
  var(app, 287) = 0;
}

}  // namespace

void select_shop_item(gameSystem& gs, GameLib& app) {
  // A shop facility is handed the step by both the scene runner and the
  // facility controller: one tap is one action.
  if (var(app, save_var::kFacilityState) == 3 && var(app, save_var::kFacilityKind) == 1) {
    // The step counter serves as a stamp: a second call with the same number returns before it
    // reads any input.
    const int64_t now = gs.host.gsys.steps_run;
    if (gs.shop_step_done == now) return;
    gs.shop_step_done = now;
  }

  app.cptDrw |= layer::kShop;
  // The shop screen covers the field: the pad and the field's menu button
  // (screen button 2, the +1 button's number) stay off as in a held scene.
  gs.shared_data->sys_window_flg |= win::kHeld;
  if (app.dialogFlg != 0) return;
  int32_t tapped = -1;
  if (app.shop_sel_flg != 0 && (app.joyCnt & keys::kHeld) == 0 && (app.joyTrg & kPanelButtons) != 0) {
    // If several buttons are hit in one step, the lowest number wins.
    for (int32_t b = 0; b < 6 && tapped < 0; ++b)
      if ((app.joyTrg & (_KEY_DIR_0 << b)) != 0) tapped = b;
    // The tap moves the cursor first, because panel_act goes by selMnu and not by the tapped
    // number.
    if (tapped != app.selMnu) {
      app.selMnu = tapped;
      panel_cursor(app);
    }
  }
  // The back key closes an open panel, or leaves the shop from the list. States above 10 do not
  // react to it here.
  if ((app.joyTrg & keys::kBack) != 0 && app.shop_sel_flg <= 10) {
    snd_req_sub(gs, app, se::kDecide, 1);
    if (app.shop_sel_flg != 0) {
      panel_clear(app);
    } else {
      leave(gs, app);
    }
    return;
  }
  if (app.shop_sel_flg == kShopBought || app.shop_sel_flg == kShopSold) {
    if ((app.joyTrg & (_KEY_DIR_SELECT | _KEY_DIR_0)) != 0) {
      app.sftKeyChg = soft::kReturn;
      snd_req_sub(gs, app, se::kDecide, 1);
      app.shop_sel_flg = 0;
    }
    return;
  }
  if (app.shop_sel_flg != 0) {
    if (tapped >= 0 || (app.joyTrg & _KEY_DIR_SELECT) != 0) {
      panel_act(gs, app);
    } else {
      panel_keys(gs, app);
    }
    return;
  }
  list_step(gs, app);
}

// Passes shop number 0, so a buying list opened this way holds the items with bit 0 set in
// item_shop_tbl.
void shop_facility_init(gameSystem& gs, GameLib& app) {
  // The facility's parameter names the list.
  shop_menu_make(gs, app, var(app, save_var::kFacilityParam), 0);
}

// Runs one step of a facility's shop and needs shop_facility_init before it, which sets the
// request tested here.
void shop_facility_step(gameSystem& gs, GameLib& app) {
  if (var(app, save_var::kShopRequest) == 0) {
    // No list to show (an unknown list kind): the facility is over.
    var(app, save_var::kFacilityState) = 1;
    var(app, save_var::kFacilityKind) = 0;
    return;
  }
  app.sftKeyChg = soft::kReturn;
  select_shop_item(gs, app);
}

}  // namespace game
