// The shop flow step by step: the lists each shop builds, the quantity
// panel's limits, the commit that moves goods and money together, leaving a
// script shop and a shop facility, and one action per game step.
#include "ui/shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/game_lib.h"
#include "data/item_tables.h"
#include "data/shop_tables.h"
#include "input/vkeys.h"
#include "script/facility_step.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

constexpr int64_t kSelect = game::_KEY_DIR_SELECT, kBack = game::_KEY_DIR_SOFT1;
constexpr int64_t tap(int b) {
  return int64_t{1} << (12 + b);
}
constexpr int kM10 = game::kShopMinus10, kM1 = game::kShopMinus1, kP1 = game::kShopPlus1,
              kP10 = game::kShopPlus10, kConfirm = game::kShopConfirm;

// The first use item with a price, and the first item without one.
int priced_item() {
  for (int i = 0; i < 90; ++i)
    if (game::item_price_tbl[static_cast<size_t>(i)] > 0) return i;
  return -1;
}
int unpriced_item() {
  for (int i = 0; i < game::save_flag::kFirstKeyItem; ++i)
    if (game::item_price_tbl[static_cast<size_t>(i)] < 0) return i;
  return -1;
}

// Character 0 alone in the party, nothing held, no money.
struct ShopRig : test::HeadlessGame {
  ShopRig() {
    for (int s = 0; s < sv::kPartyOrderCount; ++s) var(sv::kPartyOrder + s) = -1;
    var(sv::kPartyOrder) = 0;
  }
  int16_t& var(int i) { return app().scr_hensu[static_cast<size_t>(i)]; }
  int8_t& held(int item) { return app().scr_flg[static_cast<size_t>(sf::item_held(item))]; }
  int32_t gold() { return game::sint_get(app(), app().scr_hensu, sv::kGold); }
  void set_gold(int32_t g) { game::sint_set(app(), app().scr_hensu, sv::kGold, g); }
  int32_t medals_spent() { return game::sint_get(app(), app().scr_hensu, sv::kMedalsSpent); }
  // An open script shop of one row.
  void one_row(int8_t mode, int item, int32_t price) {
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
    a.joyCnt = 0;
    ++host->gsys.steps_run;
    game::select_shop_item(gs(), a);
  }
  int qty() { return app().shop_buy_num_list[0]; }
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
    if (c.mode == game::kShopMedals) {
      r.var(sv::kMedals) = static_cast<int16_t>(c.purse);
    } else {
      r.set_gold(c.purse);
    }
    r.held(item) = static_cast<int8_t>(c.held);
    r.step(kSelect);
    ASSERT_NE(r.app().shop_sel_flg, 0);
    for (int b : c.presses) r.step(tap(b));
    EXPECT_EQ(r.qty(), c.want_qty);
    EXPECT_EQ(r.app().shop_all_price, c.want_qty * c.price);
    EXPECT_EQ(r.app().selMnu, c.want_sel);
    r.step(tap(kConfirm));
    EXPECT_EQ(c.mode == game::kShopMedals ? r.var(sv::kMedals) : r.gold(), c.want_purse);
    EXPECT_EQ(r.held(item), c.want_held);
    EXPECT_EQ(r.app().shop_sel_flg, c.want_state);
    EXPECT_EQ(r.app().shop_all_price, 0);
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
    if (c.mode == game::kShopMedals) {
      r.var(sv::kMedals) = static_cast<int16_t>(c.purse);
    } else {
      r.set_gold(c.purse);
    }
    r.held(item) = static_cast<int8_t>(c.held);
    r.step(kSelect);
    EXPECT_EQ(r.app().shop_sel_flg, 0);
    EXPECT_EQ(r.qty(), 0);
  }
}

TEST(Shop, MedalsSpentStopAtTheirCap) {
  ShopRig r;
  r.one_row(game::kShopMedals, priced_item(), 3);
  r.var(sv::kMedals) = 9;
  game::sint_set(r.app(), r.app().scr_hensu, sv::kMedalsSpent, 999'999'998);
  r.step(kSelect);
  r.step(tap(kConfirm));
  EXPECT_EQ(r.medals_spent(), 999'999'999);
  EXPECT_EQ(r.var(sv::kMedals), 6);
}

TEST(Shop, SellListPaysHalfAndRefusesUnpricedItems) {
  const int item = priced_item(), bare = unpriced_item();
  ASSERT_GE(bare, 0);
  ShopRig r;
  r.held(item) = 1;
  r.held(bare) = 1;
  r.held(game::save_flag::kFirstKeyItem) = 1;
  game::shop_menu_make(r.gs(), r.app(), 2, 0);
  auto& a = r.app();
  EXPECT_EQ(a.shop_mode, game::kShopSell);
  ASSERT_EQ(a.mnuMax, 3);
  const int first = std::min(item, bare);
  EXPECT_EQ(a.shop_item_list[0], first);
  EXPECT_EQ(a.shop_item_list[2], game::save_flag::kFirstKeyItem);
  const int at = item < bare ? 0 : 1;
  EXPECT_EQ(a.shop_price_list[static_cast<size_t>(at)], game::item_price_tbl[static_cast<size_t>(item)] / 2);
  EXPECT_EQ(a.shop_price_list[static_cast<size_t>(1 - at)], -1);
  // The unpriced row says so and keeps the list.
  a.menu_csr = 1 - at;
  r.step(kSelect);
  EXPECT_EQ(a.shop_sel_flg, 0);
  EXPECT_EQ(a.dialogFlg, 2);
  // Selling the last unit takes the row out of the rebuilt list.
  a.dialogFlg = 0;
  a.menu_csr = at;
  r.step(kSelect);
  r.step(tap(kConfirm));
  EXPECT_EQ(a.shop_sel_flg, game::kShopSold);
  EXPECT_EQ(r.gold(), game::item_price_tbl[static_cast<size_t>(item)] / 2);
  ASSERT_EQ(a.mnuMax, 2);
  EXPECT_NE(a.shop_item_list[0], item);
  EXPECT_NE(a.shop_item_list[1], item);
}

TEST(Shop, ListSizesOfTheExchangeAndThePointShop) {
  struct Case {
    int kind, cleared, rows, request;
  };
  const Case cases[] = {{7, 0, 41, 7}, {7, 1, 67, 7}, {9, 0, 40, 0}, {9, 1, 41, 0}, {5, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.cleared);
    ShopRig r;
    r.var(sv::kClearMark) = static_cast<int16_t>(c.cleared);
    game::shop_menu_make(r.gs(), r.app(), c.kind, 0);
    EXPECT_EQ(r.app().mnuMax, c.rows);
    EXPECT_EQ(r.var(sv::kShopRequest), c.request);
    if (c.kind == 9) {
      EXPECT_EQ(r.app().have_item_list[3], game::kakin_item_para[3][4]);
    }
  }
}

TEST(Shop, AShopFacilityActsOncePerGameStepWhoeverCallsIt) {
  ShopRig r;
  r.var(sv::kFacilityState) = 3;
  r.var(sv::kFacilityKind) = 1;
  r.one_row(game::kShopBuy, priced_item(), 10);
  r.set_gold(1000);
  r.app().joyTrg = kSelect;
  ++r.host->gsys.steps_run;
  game::select_shop_item(r.gs(), r.app());
  game::select_shop_item(r.gs(), r.app());  // the facility's call in the same step
  EXPECT_EQ(r.app().shop_sel_flg, 1);
  EXPECT_EQ(r.gold(), 1000);
}

TEST(Shop, LeavingHandsBackToTheScriptOrFinishesTheFacility) {
  {
    SCOPED_TRACE("script shop");
    ShopRig r;
    game::shop_menu_make(r.gs(), r.app(), 7, 0);
    r.step(kBack);
    EXPECT_EQ(r.var(sv::kShopRequest), 7) << "the script's system event closes the list";
    EXPECT_EQ(r.var(sv::kFieldControl), 1);
    EXPECT_EQ(r.var(sv::kEventTrigger), 32);
    EXPECT_EQ(r.app().cptDrw & 0x1000, 0);
  }
  {
    SCOPED_TRACE("facility");
    ShopRig r;
    // A list left open by a script does not stand in for the facility's.
    game::shop_menu_make(r.gs(), r.app(), 1, 0);
    r.var(sv::kFacilityState) = 2;
    r.var(sv::kFacilityKind) = 1;
    r.var(sv::kFacilityParam) = 2;
    ++r.host->gsys.steps_run;
    game::msg_game_ctrl(r.gs(), r.app());
    EXPECT_EQ(r.var(sv::kFacilityState), 3);
    EXPECT_EQ(r.var(sv::kShopRequest), 2);
    EXPECT_EQ(r.app().shop_mode, game::kShopSell);
    EXPECT_NE(r.app().cptDrw & 0x1000, 0);
    r.app().joyTrg = kBack;
    ++r.host->gsys.steps_run;
    game::shop_facility_step(r.gs(), r.app());
    EXPECT_EQ(r.var(sv::kShopRequest), 0);
    EXPECT_EQ(r.var(sv::kFacilityState), 1);
    EXPECT_EQ(r.var(sv::kFacilityKind), 0);
  }
}

}  // namespace
