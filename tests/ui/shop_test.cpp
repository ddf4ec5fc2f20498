// The shop flow step by step: the lists each shop builds, the quantity
// panel's limits, the commit that moves goods and money together, leaving a
// script shop and a shop facility, and one action per game step.
#include "ui/shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "input/vkeys.h"
#include "script/facility_step.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

// The trigger bit of a button is its number plus 12, so button 1 is bit 13. The shift is done in
// 64 bits, the width of the key masks.
constexpr int64_t tap(int b) {
  return int64_t{1} << (12 + b);
}
constexpr int kM10 = game::kShopMinus10, kM1 = game::kShopMinus1, kP1 = game::kShopPlus1,
              kP10 = game::kShopPlus10, kCancel = game::kShopCancel, kConfirm = game::kShopConfirm;
constexpr int8_t kBuy = game::kShopBuy, kSell = game::kShopSell, kMedals = game::kShopMedals,
                 kPoints = game::kShopPoints;
// Rows of the point shop by their units per purchase: 10 (owned limit 90),
// 3 (limit 97) and 1 (limit 99).
constexpr int kTens = 16, kThrees = 26, kOnes = 29;
// What a step of those rows gives and costs: ten Hearty Peels for 10
// points, three Void Hyper Shockstones for 30, one Lodestone (L) for 20.
struct PointRow {
  // The units are what one press of +1 or -1 moves, and the points are the price of that whole
  // step, not of one unit.
  int row, units;
  int32_t points;
};
constexpr PointRow kPointRows[] = {{kTens, 10, 10}, {kThrees, 3, 30}, {kOnes, 1, 20}};

// The first use item with a price, and the first item without one.
int priced_item() {
  // A result of -1 means that no such item exists, and must not be used as an index.
  for (int i = 0; i < 90; ++i)
    if (game::item_price_tbl[static_cast<size_t>(i)] > 0) return i;
  return -1;
}
int unpriced_item() {
  // The search ends before the first key item, so the result is an ordinary item. A price below 0
  // marks it as unpriced; an item priced 0 would be found by neither function.
  for (int i = 0; i < game::save_flag::kFirstKeyItem; ++i)
    if (game::item_price_tbl[static_cast<size_t>(i)] < 0) return i;
  return -1;
}

// Character 0 alone in the party, nothing held, no money.
struct ShopRig : test::HeadlessGame {
  ShopRig() {
    // The loop empties every place in the party, the first one too, so character 0 has to be put
    // in after it.
    for (int s = 0; s < sv::kPartyOrderCount; ++s) var(sv::kPartyOrder + s) = -1;
    var(sv::kPartyOrder) = 0;
  }
  // Returns a reference, so the same call reads and sets a variable.
  int16_t& var(int i) { return app().scr_hensu[static_cast<size_t>(i)]; }
  int8_t& held(int item) { return app().scr_flg[static_cast<size_t>(sf::item_held(item))]; }
  // Gold can be larger than one 16-bit variable holds, so it goes through sint_get and sint_set.
  // Medals fit in one and are used through var().
  int32_t gold() { return game::sint_get(app(), app().scr_hensu, sv::kGold); }
  void set_gold(int32_t g) { game::sint_set(app(), app().scr_hensu, sv::kGold, g); }
  int32_t medals_spent() { return game::sint_get(app(), app().scr_hensu, sv::kMedalsSpent); }
  // The purse of `mode` (medals for the exchange, else gold) and the
  // party's count of `item`.
  void fill(int8_t mode, int32_t purse, int item, int count) {
    if (mode == game::kShopMedals) {
      var(sv::kMedals) = static_cast<int16_t>(purse);
    } else {
      set_gold(purse);
    }
    held(item) = static_cast<int8_t>(count);
  }
  // An open script shop of one row.
  void one_row(int8_t mode, int item, int32_t price) {
    // The shop is first opened the regular way, so that everything besides the list is set as the
    // game would set it, and only then is its list replaced by the one row.
    game::shop_menu_make(gs(), app(), 1, 0);
    auto& a = app();
    a.shop_mode = mode;
    a.mnuMax = 1;
    a.shop_item_list[0] = static_cast<int16_t>(item);
    a.shop_price_list[0] = price;
    a.shop_buy_num_list[0] = 0;
  }
  // One game step with these keys triggered.
  void step(int64_t trg) {
    auto& a = app();
    a.joyTrg = trg;
    // No direction is held here, which matters because a held direction would take the step in
    // place of a tap.
    a.joyCnt = 0;
    // Each call stands for a new game step. A facility's shop acts once per step number, so calls
    // sharing one would be dropped.
    ++host->gsys.steps_run;
    game::select_shop_item(gs(), a);
  }
  // Always row 0, for the one-row shops; chosen() follows the cursor and also works in the point
  // shop.
  int qty() { return app().shop_buy_num_list[0]; }

  // The purse of the shop of `mode`.
  void set_purse(int8_t mode, int32_t v) {
    if (mode == game::kShopMedals) {
      var(sv::kMedals) = static_cast<int16_t>(v);
    } else if (mode == game::kShopPoints) {
      game::sint_set(app(), app().kakin_hensu, 0, v);
    } else {
      set_gold(v);
    }
  }
  int32_t points() { return game::sint_get(app(), app().kakin_hensu, 0); }
  // The point shop with the cursor on `r`.
  void point_row(int r) {
    game::shop_menu_make(gs(), app(), 9, 0);
    app().menu_csr = r;
  }
  size_t at() { return static_cast<size_t>(app().menu_csr); }
  int item() { return app().shop_item_list[at()]; }
  int32_t price() { return app().shop_price_list[at()]; }
  int chosen() { return app().shop_buy_num_list[at()]; }
  // A shop of `mode` on one row (the point shop on its row `r`) with
  // `purse` to spend and `held` of the row's item in the bag.
  void shop(int8_t mode, int r, int32_t purse, int h) {
    if (mode == game::kShopPoints) {
      point_row(r);
    } else {
      // The index is the shop's mode, and the zeros fill modes not used here. Buying costs 10,
      // selling pays 40 and the exchange takes 3 medals; the case tables further down are worked
      // out from these prices.
      const int32_t prices[] = {10, 40, 0, 0, 3};
      one_row(mode, priced_item(), prices[mode]);
    }
    set_purse(mode, purse);
    // Comes after the row is set up, because item() reads the list at the cursor.
    held(item()) = static_cast<int8_t>(h);
  }
  // The price the panel shows for `q`: the point shop counts in whole steps.
  int32_t whole_price(int q) {
    // Twenty units of the row of tens are 20 / 10 * 10 = 20 points, and nine of the row of threes
    // are 9 / 3 * 30 = 90. In the other shops every unit costs the row's price.
    if (app().shop_mode != game::kShopPoints) return q * price();
    for (const PointRow& p : kPointRows)
      if (p.row == app().menu_csr) return q / p.units * p.points;
    // A row missing from the table fails the test openly instead of passing as a price of 0.
    ADD_FAILURE() << "point row " << app().menu_csr << " is not among the test's rows";
    return 0;
  }
  // Its quantity panel with `q` chosen and the cursor on button `sel`.
  void panel_at(int q, int sel) {
    // The state is written directly, not reached by key presses, so a case can start from any
    // quantity and button, even one the keys would seldom reach.
    auto& a = app();
    // Indexed by the shop's mode. Buying is mode 0 but has panel state 1, since state 0 means that
    // the panel is closed.
    const int8_t flags[] = {1, 2, 0, 0, 4, 0, 0, 0, 8};
    a.shop_sel_flg = flags[a.shop_mode];
    a.shop_buy_num_list[at()] = static_cast<int8_t>(q);
    a.shop_all_price = whole_price(q);
    // The cursor is kept twice, here and in selNum. Both must start equal, as the tests expect
    // them to move together.
    a.selMnu = sel;
    a.selVec = 1;
    a.selXlen = 1;
    a.selLoopMode = 0;
    a.selMax = 6;
    a.selNum = sel;
  }
  // One game step with these directions held, as a step of the key repeat
  // sees them (held, not triggered), and these keys triggered.
  void press(int64_t dirs, int64_t trg = 0) {
    auto& a = app();
    a.joyTrg = trg;
    // Held directions and fresh triggers go in separately, so a test can combine a tap with a
    // direction that is still down.
    a.joyCnt = dirs;
    ++host->gsys.steps_run;
    game::select_shop_item(gs(), a);
  }
};

TEST(Shop, PanelStopsAtEveryLimitAndTheCommitMovesExactlyTheChosenUnits) {
  const int item = priced_item();
  ASSERT_GE(item, 0);
  struct Case {
    const char* name;
    int8_t mode;
    int32_t purse;  // gold, or medals for the exchange
    int held, price;
    std::vector<int> presses;
    int want_qty, want_sel;
    int32_t want_purse;
    int want_held, want_state;
  };
  // In the second case 95 held leave room for 4 of the ten, up to 99. With 250 gold at 80 each,
  // three cost 240 and leave 10. In the sale under the cap, 99,999,959 plus 40 is exactly
  // 99,999,999, so only one of the five can be sold. Where nothing more can be added the cursor
  // ends on confirm.
  const Case cases[] = {
      {"three at 80 gold", game::kShopBuy, 1000, 0, 80, {kP1, kP1}, 3, kP1, 760, 3, game::kShopBought},
      {"95 held: +10 stops at 4",
       game::kShopBuy,
       1000,
       95,
       10,
       {kP10},
       4,
       kConfirm,
       960,
       99,
       game::kShopBought},
      {"gold runs out on +10", game::kShopBuy, 250, 0, 80, {kP10}, 3, kConfirm, 10, 3, game::kShopBought},
      {"-10 never below 1",
       game::kShopBuy,
       10000,
       0,
       10,
       {kP10, kP10, kM10, kM10},
       1,
       kConfirm,
       9990,
       1,
       game::kShopBought},
      {"-10 lands on -1 under 11",
       game::kShopBuy,
       10000,
       0,
       10,
       {kP10, kP10, kM10, kM1},
       10,
       kM1,
       9900,
       10,
       game::kShopBought},
      {"sell the last two", game::kShopSell, 0, 2, 40, {kP1}, 2, kConfirm, 80, 0, game::kShopSold},
      {"sale stops under the gold cap",
       game::kShopSell,
       99'999'999 - 40,
       5,
       40,
       {kP10},
       1,
       kConfirm,
       99'999'999,
       4,
       game::kShopSold},
      {"9 medals buy three at 3", game::kShopMedals, 9, 0, 3, {kP1, kP1}, 3, kConfirm, 0, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopRig r;
    r.one_row(c.mode, item, c.price);
    r.fill(c.mode, c.purse, item, c.held);
    // Opening already chooses one unit, which is why two presses of +1 make three.
    r.step(game::_KEY_DIR_SELECT);
    ASSERT_NE(r.app().shop_sel_flg, 0);
    for (int b : c.presses) r.step(tap(b));
    EXPECT_EQ(r.qty(), c.want_qty);
    // The total must follow the quantity reached, not the number of presses, which may have been
    // cut short by a limit.
    EXPECT_EQ(r.app().shop_all_price, c.want_qty * c.price);
    EXPECT_EQ(r.app().selMnu, c.want_sel);
    r.step(tap(kConfirm));
    EXPECT_EQ(c.mode == game::kShopMedals ? r.var(sv::kMedals) : r.gold(), c.want_purse);
    EXPECT_EQ(r.held(item), c.want_held);
    // Buying and selling end in a message state of their own, while the exchange goes straight
    // back to the list with state 0.
    EXPECT_EQ(r.app().shop_sel_flg, c.want_state);
    EXPECT_EQ(r.app().shop_all_price, 0);
    // The spent total started at 0, so it must equal what left the purse.
    if (c.mode == game::kShopMedals) {
      EXPECT_EQ(r.medals_spent(), c.purse - c.want_purse);
    }
  }
}

TEST(Shop, RowsThatCannotBeHadNeverOpenThePanel) {
  const int item = priced_item();
  struct Case {
    const char* name;
    int8_t mode;
    int32_t purse;
    int held, price;
  };
  // Each row fails for a single unit: 79 gold against a price of 80, or 99,999,960 gold plus 40,
  // which would make 100,000,000 and pass the cap by one.
  const Case cases[] = {
      {"too dear", game::kShopBuy, 79, 0, 80},
      {"hands full", game::kShopBuy, 1000, 99, 10},
      {"proceeds past the gold cap", game::kShopSell, 99'999'999 - 39, 5, 40},
      {"too few medals", game::kShopMedals, 2, 0, 3},
      {"98 is the exchange's most", game::kShopMedals, 99, 99, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopRig r;
    r.one_row(c.mode, item, c.price);
    r.fill(c.mode, c.purse, item, c.held);
    r.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(r.app().shop_sel_flg, 0);
    // The quantity stays 0 as well, so a refused row leaves nothing behind for the next one that
    // opens.
    EXPECT_EQ(r.qty(), 0);
  }
}

TEST(Shop, MedalsSpentStopAtTheirCap) {
  ShopRig r;
  r.one_row(game::kShopMedals, priced_item(), 3);
  r.var(sv::kMedals) = 9;
  // One below the cap. Adding the 3 medals would give 1,000,000,001, so the total is cut at
  // 999,999,999, while the purse still pays the full 3 and goes from 9 to 6.
  game::sint_set(r.app(), r.app().scr_hensu, sv::kMedalsSpent, 999'999'998);
  r.step(game::_KEY_DIR_SELECT);
  r.step(tap(kConfirm));
  EXPECT_EQ(r.medals_spent(), 999'999'999);
  EXPECT_EQ(r.var(sv::kMedals), 6);
}

TEST(Shop, SellListPaysHalfAndRefusesUnpricedItems) {
  const int item = priced_item(), bare = unpriced_item();
  ASSERT_GE(bare, 0);
  ShopRig r;
  // One of each sort is held: a priced item, an unpriced one and a key item, which makes three
  // rows.
  r.held(item) = 1;
  r.held(bare) = 1;
  r.held(game::save_flag::kFirstKeyItem) = 1;
  game::shop_menu_make(r.gs(), r.app(), 2, 0);
  auto& a = r.app();
  EXPECT_EQ(a.shop_mode, game::kShopSell);
  ASSERT_EQ(a.mnuMax, 3);
  // The list runs in order of item number, so whichever of the two is lower comes first and the
  // key item comes last.
  const int first = std::min(item, bare);
  EXPECT_EQ(a.shop_item_list[0], first);
  EXPECT_EQ(a.shop_item_list[2], game::save_flag::kFirstKeyItem);
  // With the key item in row 2, the other two share rows 0 and 1, so 1 - at is the unpriced row.
  const int at = item < bare ? 0 : 1;
  // The half is a whole-number division: a price of 15 would pay 7.
  EXPECT_EQ(a.shop_price_list[static_cast<size_t>(at)], game::item_price_tbl[static_cast<size_t>(item)] / 2);
  EXPECT_EQ(a.shop_price_list[static_cast<size_t>(1 - at)], -1);
  // The unpriced row says so and keeps the list.
  a.menu_csr = 1 - at;
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.shop_sel_flg, 0);
  // The refusal is a dialog over the list. It is cleared below before the next key, so that the
  // sale starts from the plain list.
  EXPECT_EQ(a.dialogFlg, 2);
  // Selling the last unit takes the row out of the rebuilt list.
  a.dialogFlg = 0;
  a.menu_csr = at;
  // One unit is held and the panel opens with one chosen, so confirming at once sells the last of
  // it.
  r.step(game::_KEY_DIR_SELECT);
  r.step(tap(kConfirm));
  EXPECT_EQ(a.shop_sel_flg, game::kShopSold);
  EXPECT_EQ(r.gold(), game::item_price_tbl[static_cast<size_t>(item)] / 2);
  // The list is built again after the sale, so row numbers taken before it no longer fit.
  ASSERT_EQ(a.mnuMax, 2);
  EXPECT_NE(a.shop_item_list[0], item);
  EXPECT_NE(a.shop_item_list[1], item);
}

TEST(Shop, ListSizesOfTheExchangeAndThePointShop) {
  struct Case {
    int kind, cleared, rows, request;
  };
  // Kind 7 is the exchange, which grows from 41 to 67 rows with the clear mark, and kind 9 is the
  // point shop, which gains one row. Kind 5 gives an empty list. Of these, only the exchange
  // leaves its kind in kShopRequest.
  const Case cases[] = {{7, 0, 41, 7}, {7, 1, 67, 7}, {9, 0, 40, 0}, {9, 1, 41, 0}, {5, 0, 0, 0}};
  for (const auto& c : cases) {
    // Joins both inputs in one number: 71 is the exchange after the clear.
    SCOPED_TRACE(c.kind * 10 + c.cleared);
    ShopRig r;
    r.var(sv::kClearMark) = static_cast<int16_t>(c.cleared);
    game::shop_menu_make(r.gs(), r.app(), c.kind, 0);
    EXPECT_EQ(r.app().mnuMax, c.rows);
    EXPECT_EQ(r.var(sv::kShopRequest), c.request);
    if (c.kind == 9) {
      // Column 4 of the table is the owned limit; column 3, used by later tests, is the units per
      // purchase.
      EXPECT_EQ(r.app().have_item_list[3], game::kakin_item_para[3][4]);
    }
  }
}

TEST(Shop, AShopFacilityActsOncePerGameStepWhoeverCallsIt) {
  ShopRig r;
  // State 3 with a kind set means that a facility is running the shop, and this is what makes the
  // guard for one action per step apply.
  r.var(sv::kFacilityState) = 3;
  r.var(sv::kFacilityKind) = 1;
  r.one_row(game::kShopBuy, priced_item(), 10);
  r.set_gold(1000);
  r.app().joyTrg = game::_KEY_DIR_SELECT;
  // Raised once for both calls, unlike step(), which raises it for every call.
  ++r.host->gsys.steps_run;
  game::select_shop_item(r.gs(), r.app());
  game::select_shop_item(r.gs(), r.app());  // the facility's call in the same step
  // The panel is open and nothing more. Had the second call acted as well, the same select key
  // would have pressed a button in the panel just opened.
  EXPECT_EQ(r.app().shop_sel_flg, 1);
  EXPECT_EQ(r.gold(), 1000);
}

TEST(Shop, LeavingHandsBackToTheScriptOrFinishesTheFacility) {
  {
    SCOPED_TRACE("script shop");
    ShopRig r;
    game::shop_menu_make(r.gs(), r.app(), 7, 0);
    // Back in the list, with no panel open, leaves the shop.
    r.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(r.var(sv::kShopRequest), 7) << "the script's system event closes the list";
    EXPECT_EQ(r.var(sv::kFieldControl), 1);
    EXPECT_EQ(r.var(sv::kEventTrigger), 32);
    // Bit 0x1000 is set while the shop's list is up, as the facility half checks after opening.
    EXPECT_EQ(r.app().cptDrw & 0x1000, 0);
  }
  {
    SCOPED_TRACE("facility");
    ShopRig r;
    // A list left open by a script does not stand in for the facility's.
    game::shop_menu_make(r.gs(), r.app(), 1, 0);
    // State 2 asks for the shop to be opened; the parameter gives its kind, here 2 for selling.
    // Once the list is built the state becomes 3.
    r.var(sv::kFacilityState) = 2;
    r.var(sv::kFacilityKind) = 1;
    r.var(sv::kFacilityParam) = 2;
    ++r.host->gsys.steps_run;
    game::msg_game_ctrl(r.gs(), r.app());
    EXPECT_EQ(r.var(sv::kFacilityState), 3);
    // The facility's kind 2 has taken the place of the buying list of kind 1 that was left open.
    EXPECT_EQ(r.var(sv::kShopRequest), 2);
    EXPECT_EQ(r.app().shop_mode, game::kShopSell);
    EXPECT_NE(r.app().cptDrw & 0x1000, 0);
    r.app().joyTrg = game::_KEY_DIR_SOFT1;
    // A new step number is needed again, or the back key would fall in the step already used.
    ++r.host->gsys.steps_run;
    game::shop_facility_step(r.gs(), r.app());
    // A facility ends by clearing its own variables: request 0, state 1 and kind 0. A script shop
    // keeps its request for the script to close.
    EXPECT_EQ(r.var(sv::kShopRequest), 0);
    EXPECT_EQ(r.var(sv::kFacilityState), 1);
    EXPECT_EQ(r.var(sv::kFacilityKind), 0);
  }
}

TEST(Shop, PanelKeysSkipButtonsThatCannotActAndWrap) {
  // The points cases assume ten units per purchase in this row, so the table is checked before
  // they run.
  ASSERT_EQ(game::kakin_item_para[kTens][3], 10);
  struct Case {
    const char* name;
    int8_t mode;
    int row;  // the point shop's row
    int32_t purse;
    int held, qty, from;
    int64_t key;
    int want;
  };
  // Left and right run through -10, -1, +1, +10, cancel and confirm as one ring, passing over
  // hidden buttons. Up from cancel tries -1 and then +1; up from confirm tries them the other way
  // round, and stays if both are hidden. With 10 chosen at 10 each, 110 gold pay for one more but
  // not ten. With 88 held and 1 chosen, ten more make exactly 99; with 89 they would pass it.
  // Eleven units cost 33 medals, so 32 are too few.
  const Case cases[] = {
      {"right along the upper row", kBuy, 0, 100000, 0, 5, kM1, game::_KEY_DIR_RIGHT, kP1},
      {"right from confirm wraps onto -10", kBuy, 0, 100000, 0, 11, kConfirm, game::_KEY_DIR_RIGHT, kM10},
      {"right from confirm wraps past the hidden -10 and -1", kBuy, 0, 100000, 0, 1, kConfirm,
       game::_KEY_DIR_RIGHT, kP1},
      {"left from -10 wraps onto confirm", kBuy, 0, 100000, 0, 11, kM10, game::_KEY_DIR_LEFT, kConfirm},
      {"left from +1 past the hidden -1 and -10", kBuy, 0, 100000, 0, 1, kP1, game::_KEY_DIR_LEFT, kConfirm},
      {"left from cancel past +10 without gold for ten", kBuy, 0, 110, 0, 10, kCancel, game::_KEY_DIR_LEFT,
       kP1},
      {"right from +1 past +10 without gold for ten", kBuy, 0, 110, 0, 10, kP1, game::_KEY_DIR_RIGHT,
       kCancel},
      {"left from cancel with the whole upper row hidden", kBuy, 0, 10, 0, 1, kCancel, game::_KEY_DIR_LEFT,
       kConfirm},
      {"held 89: ten more would pass 99", kBuy, 0, 100000, 89, 1, kP1, game::_KEY_DIR_RIGHT, kCancel},
      {"held 88: ten more reach 99", kBuy, 0, 100000, 88, 1, kP1, game::_KEY_DIR_RIGHT, kP10},
      {"up from cancel to -1", kBuy, 0, 100000, 0, 5, kCancel, game::_KEY_DIR_UP, kM1},
      {"up from cancel to +1 when -1 is hidden", kBuy, 0, 100000, 0, 1, kCancel, game::_KEY_DIR_UP, kP1},
      {"up from confirm to +1", kBuy, 0, 100000, 0, 5, kConfirm, game::_KEY_DIR_UP, kP1},
      {"up from confirm to -1 when the gold is spent", kBuy, 0, 50, 0, 5, kConfirm, game::_KEY_DIR_UP, kM1},
      {"up from confirm to -1 when the hands are full", kBuy, 0, 100000, 90, 9, kConfirm, game::_KEY_DIR_UP,
       kM1},
      {"up from cancel stays when both are hidden", kBuy, 0, 10, 0, 1, kCancel, game::_KEY_DIR_UP, kCancel},
      {"up from confirm stays when both are hidden", kBuy, 0, 10, 0, 1, kConfirm, game::_KEY_DIR_UP,
       kConfirm},
      {"down from -10 to cancel", kBuy, 0, 100000, 0, 11, kM10, game::_KEY_DIR_DOWN, kCancel},
      {"down from -1 to cancel", kBuy, 0, 100000, 0, 5, kM1, game::_KEY_DIR_DOWN, kCancel},
      {"down from +1 to confirm", kBuy, 0, 100000, 0, 5, kP1, game::_KEY_DIR_DOWN, kConfirm},
      {"down from +10 to confirm", kBuy, 0, 100000, 0, 5, kP10, game::_KEY_DIR_DOWN, kConfirm},
      {"up from the upper row does nothing", kBuy, 0, 100000, 0, 5, kP1, game::_KEY_DIR_UP, kP1},
      {"down from the lower row does nothing", kBuy, 0, 100000, 0, 5, kCancel, game::_KEY_DIR_DOWN, kCancel},
      {"sell: fewer than ten more in the bag", kSell, 0, 0, 5, 1, kP1, game::_KEY_DIR_RIGHT, kCancel},
      {"sell: exactly ten more in the bag", kSell, 0, 0, 11, 1, kP1, game::_KEY_DIR_RIGHT, kP10},
      {"sell: the bag's last unit chosen", kSell, 0, 0, 3, 3, kConfirm, game::_KEY_DIR_UP, kM1},
      {"sell: one unit, nothing above", kSell, 0, 0, 1, 1, kConfirm, game::_KEY_DIR_UP, kConfirm},
      {"medals spent: up from confirm to -1", kMedals, 0, 9, 0, 3, kConfirm, game::_KEY_DIR_UP, kM1},
      {"medals short of ten more", kMedals, 0, 32, 0, 1, kP1, game::_KEY_DIR_RIGHT, kCancel},
      {"medals for ten more", kMedals, 0, 33, 0, 1, kP1, game::_KEY_DIR_RIGHT, kP10},
      {"points: right from confirm past -10 and -1", kPoints, kTens, 1000, 0, 10, kConfirm,
       game::_KEY_DIR_RIGHT, kP1},
      {"points: right from +1 past +10", kPoints, kTens, 1000, 0, 20, kP1, game::_KEY_DIR_RIGHT, kCancel},
      {"points: left from -1 past -10", kPoints, kTens, 1000, 0, 20, kM1, game::_KEY_DIR_LEFT, kConfirm},
      {"points: left from +1 to -1 above the units", kPoints, kTens, 1000, 0, 20, kP1, game::_KEY_DIR_LEFT,
       kM1},
      {"points: left from +1 at the units", kPoints, kTens, 1000, 0, 10, kP1, game::_KEY_DIR_LEFT, kConfirm},
      {"points: up from cancel to +1 at the units", kPoints, kTens, 1000, 0, 10, kCancel, game::_KEY_DIR_UP,
       kP1},
      {"points: up from confirm to -1 at the owned limit", kPoints, kTens, 1000, 70, 20, kConfirm,
       game::_KEY_DIR_UP, kM1},
      {"points: up from confirm stays with both hidden", kPoints, kTens, 10, 0, 10, kConfirm,
       game::_KEY_DIR_UP, kConfirm},
      {"points: down from +1 to confirm", kPoints, kTens, 1000, 0, 20, kP1, game::_KEY_DIR_DOWN, kConfirm},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopRig r;
    r.sounds_ready();
    r.shop(c.mode, c.row, c.purse, c.held);
    r.panel_at(c.qty, c.from);
    r.press(c.key);
    EXPECT_EQ(r.app().selMnu, c.want);
    EXPECT_EQ(r.app().selNum, c.want) << "the cursor follows";
    // A key that finds nowhere to go is silent.
    EXPECT_EQ(r.played(game::se::kMove), c.want != c.from ? 1 : 0);
    EXPECT_EQ(r.chosen(), c.qty) << "moving never steps";
  }
}

TEST(Shop, StepButtonsMoveTheCursorOffAButtonThatCanNoLongerAct) {
  struct Case {
    const char* name;
    int8_t mode;
    int row;
    int32_t purse;
    int held, qty, button, want_qty, want_sel;
    int32_t want_price;  // the quantity's whole price
  };
  // From 1, +10 gives 11 for 110. With 210 gold the 100 left still pay for ten more and the cursor
  // stays; with 209 it drops to +1, and once +1 is gone too it goes to confirm. Taking away works
  // alike: 20 less ten is 10, where -10 is hidden and the cursor moves to -1, and at 1 it goes to
  // confirm. In a sale of 11 from 20 held, 9 are left, too few for another ten.
  const Case cases[] = {
      {"+10 with gold for ten more", kBuy, 0, 210, 0, 1, kP10, 11, kP10, 110},
      {"+10 then short of gold for ten more", kBuy, 0, 209, 0, 1, kP10, 11, kP1, 110},
      {"+10 then 98 with ten more", kBuy, 0, 100000, 77, 1, kP10, 11, kP10, 110},
      {"+10 then 99 with ten more", kBuy, 0, 100000, 78, 1, kP10, 11, kP1, 110},
      {"+10 runs out of gold", kBuy, 0, 100, 0, 1, kP10, 10, kConfirm, 100},
      {"+1 with gold for one more", kBuy, 0, 30, 0, 1, kP1, 2, kP1, 20},
      {"+1 spends the gold", kBuy, 0, 20, 0, 1, kP1, 2, kConfirm, 20},
      {"+1 fills the hands", kBuy, 0, 100000, 97, 1, kP1, 2, kConfirm, 20},
      {"-10 to 11", kBuy, 0, 100000, 0, 21, kM10, 11, kM10, 110},
      {"-10 to 10", kBuy, 0, 100000, 0, 20, kM10, 10, kM1, 100},
      {"-10 stops at 1", kBuy, 0, 100000, 0, 5, kM10, 1, kConfirm, 10},
      {"-1 to 2", kBuy, 0, 100000, 0, 3, kM1, 2, kM1, 20},
      {"-1 to 1", kBuy, 0, 100000, 0, 2, kM1, 1, kConfirm, 10},
      {"sell: +10 with ten more in the bag", kSell, 0, 0, 30, 1, kP10, 11, kP10, 440},
      {"sell: +10 short of ten more", kSell, 0, 0, 20, 1, kP10, 11, kP1, 440},
      {"sell: +10 empties the bag", kSell, 0, 0, 5, 1, kP10, 5, kConfirm, 200},
      {"sell: +1 with more in the bag", kSell, 0, 0, 3, 1, kP1, 2, kP1, 80},
      {"sell: +1 empties the bag", kSell, 0, 0, 2, 1, kP1, 2, kConfirm, 80},
      {"sell: -10 to 2", kSell, 0, 0, 20, 12, kM10, 2, kM1, 80},
      {"sell: -1 to 1", kSell, 0, 0, 20, 2, kM1, 1, kConfirm, 40},
      {"medals: +10 with medals for ten more", kMedals, 0, 63, 0, 1, kP10, 11, kP10, 33},
      {"medals: +10 then short of ten more", kMedals, 0, 62, 0, 1, kP10, 11, kP1, 33},
      {"medals: +10 then 99 with ten more", kMedals, 0, 9999, 80, 1, kP10, 11, kP1, 33},
      {"medals: +1 spends them", kMedals, 0, 6, 0, 1, kP1, 2, kConfirm, 6},
      {"medals: -10 stops at 1", kMedals, 0, 99, 0, 4, kM10, 1, kConfirm, 3},
      {"points: +1 with balance for more", kPoints, kTens, 1000, 0, 10, kP1, 20, kP1, 20},
      {"points: +1 spends the balance", kPoints, kTens, 30, 0, 20, kP1, 30, kConfirm, 30},
      {"points: +1 reaches the owned limit", kPoints, kTens, 1000, 60, 20, kP1, 30, kConfirm, 30},
      {"points: -1 above the units", kPoints, kTens, 1000, 0, 30, kM1, 20, kM1, 20},
      {"points: -1 back to the units", kPoints, kTens, 1000, 0, 20, kM1, 10, kConfirm, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopRig r;
    r.sounds_ready();
    r.shop(c.mode, c.row, c.purse, c.held);
    r.panel_at(c.qty, c.button);
    // Select presses the button under the cursor, so the case's button is also where the cursor
    // starts.
    r.press(0, game::_KEY_DIR_SELECT);
    EXPECT_EQ(r.chosen(), c.want_qty);
    EXPECT_EQ(r.app().shop_all_price, c.want_price);
    EXPECT_EQ(r.app().selMnu, c.want_sel);
    EXPECT_EQ(r.app().selNum, c.want_sel);
    EXPECT_EQ(r.played(game::se::kMove), 1) << "one sound however many steps";
  }
}

TEST(Shop, PointShopStepsByTheRowsUnitsUpToItsOwnedLimit) {
  // These units come from the game's table, and the quantities below are counted from them.
  ASSERT_EQ(game::kakin_item_para[kThrees][3], 3);
  ASSERT_EQ(game::kakin_item_para[kOnes][3], 1);
  struct Case {
    const char* name;
    int row;
    int32_t balance;
    int held;
    std::vector<int> taps;
    int want_qty, want_sel;
    int32_t want_price;  // the quantity's whole price
  };
  // The limit stops further steps but does not cut one short: with 85 held the panel still opens
  // at ten, and the purchase ends at 95. With 70 held, two steps reach 90 and the third is
  // refused. A balance of 60 pays for two steps of 30, so six units.
  const Case cases[] = {
      {"opens at the row's units on cancel", kTens, 1000, 0, {}, 10, kCancel, 10},
      {"three units a press", kThrees, 1000, 0, {kP1, kP1}, 9, kP1, 90},
      {"one unit a press", kOnes, 1000, 0, {kP1}, 2, kP1, 40},
      {"-1 never below the units", kThrees, 1000, 0, {kP1, kM1, kM1}, 3, kConfirm, 30},
      {"the owned limit stops +1", kTens, 1000, 70, {kP1, kP1}, 20, kConfirm, 20},
      {"the balance stops +1", kThrees, 60, 0, {kP1, kP1}, 6, kConfirm, 60},
      {"below the limit it opens with all the units", kTens, 1000, 85, {}, 10, kCancel, 10},
      {"at the owned limit it stays shut", kTens, 1000, 90, {}, 0, -1, 0},
      {"dearer than the balance it stays shut", kThrees, 29, 0, {}, 0, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopRig r;
    r.shop(kPoints, c.row, c.balance, c.held);
    r.step(game::_KEY_DIR_SELECT);
    for (int b : c.taps) r.step(tap(b));
    EXPECT_EQ(r.chosen(), c.want_qty);
    EXPECT_EQ(r.app().shop_all_price, c.want_price);
    // A quantity of 0 stands for a panel that never opened. There is no cursor to check then, so
    // the -1 in those cases is only a filler.
    if (c.want_qty == 0) {
      EXPECT_EQ(r.app().shop_sel_flg, 0);
      continue;
    }
    EXPECT_EQ(r.app().shop_sel_flg, kPoints);
    EXPECT_EQ(r.app().selMnu, c.want_sel);
    EXPECT_EQ(r.app().selNum, c.want_sel);
    // Confirming moves every unit for the price of the presses.
    r.step(tap(kConfirm));
    // The bag gains units while the balance pays per step: nine units from the row of threes cost
    // 90, not 270.
    EXPECT_EQ(r.held(r.item()), c.held + c.want_qty);
    EXPECT_EQ(r.points(), c.balance - c.want_price);
    EXPECT_EQ(r.app().shop_sel_flg, 0);
  }
}

TEST(Shop, ATapActsAtOnceAndOnlyADirectionHeldStopsIt) {
  struct Case {
    const char* name;
    int from, button;
    int64_t held_dir;
    int want_sel, want_qty, want_state;
  };
  // The panel starts with 5 chosen. A tap on -10 stops at 1, where no minus button is left, so the
  // cursor goes to confirm. Cancel and confirm both leave the quantity at 0, but only confirm
  // moves the goods. In the last case the held up key wins: the cursor goes from confirm to +1,
  // and the tap on -10 changes nothing.
  const Case cases[] = {
      {"+1 from confirm", kConfirm, kP1, 0, kP1, 6, 1},
      {"the highlighted +1", kP1, kP1, 0, kP1, 6, 1},
      {"-10 from +1", kP1, kM10, 0, kConfirm, 1, 1},
      {"+10 from -1", kM1, kP10, 0, kP10, 15, 1},
      {"cancel from -1", kM1, kCancel, 0, kCancel, 0, 0},
      {"confirm from +1", kP1, kConfirm, 0, kConfirm, 0, game::kShopBought},
      {"with up held the keys move the cursor", kConfirm, kM10, game::_KEY_DIR_UP, kP1, 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopRig r;
    r.shop(kBuy, 0, 100000, 0);
    r.panel_at(5, c.from);
    r.press(c.held_dir, tap(c.button));
    EXPECT_EQ(r.app().selMnu, c.want_sel);
    EXPECT_EQ(r.chosen(), c.want_qty);
    EXPECT_EQ(r.app().shop_sel_flg, c.want_state);
    // The bag was empty at the start, so 5 shows one whole purchase and 0 shows that nothing was
    // bought along the way.
    EXPECT_EQ(r.held(r.item()), c.want_state == game::kShopBought ? 5 : 0);
  }
}

TEST(Shop, BackInThePanelClearsTheQuantityAndKeepsTheList) {
  struct Case {
    int8_t mode;
    int row;
    int32_t purse;
    int held, qty;
  };
  // The point shop's quantity has to be a multiple of its units, hence 6 for the row of threes.
  const Case cases[] = {
      {kBuy, 0, 1000, 0, 4}, {kSell, 0, 0, 9, 4}, {kMedals, 0, 99, 0, 4}, {kPoints, kThrees, 1000, 0, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ShopRig r;
    r.sounds_ready();
    r.shop(c.mode, c.row, c.purse, c.held);
    // A mark in the list's own position, which the panel must hand back untouched.
    r.app().selItm = 2;
    // Taken before the panel is opened, since the value need not be the same for every kind of
    // shop.
    const int16_t request = r.var(sv::kShopRequest);
    r.panel_at(c.qty, kP1);
    r.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(r.app().shop_sel_flg, 0);
    EXPECT_EQ(r.chosen(), 0);
    EXPECT_EQ(r.app().shop_all_price, 0);
    EXPECT_EQ(r.played(game::se::kDecide), 1);
    EXPECT_EQ(r.var(sv::kShopRequest), request) << "the shop stays open";
    EXPECT_EQ(r.app().selItm, 2);
    // The list's bit is still set: back closed the panel only, and another back would be needed to
    // leave the shop.
    EXPECT_NE(r.app().cptDrw & 0x1000, 0);
    EXPECT_EQ(r.held(r.item()), c.held);
  }
}

}  // namespace
