// The shop screen's quantity panel: which step buttons it offers for the
// quantity, the purse and the party's hands, and the whole-screen button
// under the message after a purchase.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/result_rig.h"
#include "ui/shop.h"

namespace {

namespace sv = game::save_var;

constexpr int kItem = 0;

struct ShopScreen : test::PatternRig {
  ShopScreen() {
    party({0});
    auto& a = app();
    a.sys_key_req_hosei_flg = 0;
    game::sys_key_work_init(gs());
    // Kind 1 builds a buying shop. Its list is then cut to one row holding kItem, so a test has
    // only row 0 to set up.
    game::shop_menu_make(gs(), a, 1, 0);
    a.mnuMax = 1;
    a.shop_item_list[0] = kItem;
  }
  bool button(int n) {
    using namespace game::key_col;
    // A button that was not put on the screen has -1 as its x in the key table.
    return gs().sys_button_key[static_cast<size_t>(game::KEY_DIR_0 + n)][kX] != -1;
  }
  void draw() {
    // The key table is cleared before each draw, so button() can't find a button left by an
    // earlier one.
    game::sys_key_work_init(gs());
    fresh();
    game::cock_shop_draw(gs(), app());
  }
};

TEST(ShopScreen, StepButtonsShowOnlyWhenTheyCanAct) {
  struct Case {
    const char* name;
    int32_t gold;
    int held, qty, price;
    bool m10, m1, p1, p10;
  };
  // With 110 gold, ten at 10 take 100 and leave 10, enough for one more but not for ten. With 95
  // held and 3 chosen the party would have 98, so one more reaches 99 and ten more would pass it.
  const Case cases[] = {
      {"quantity 10: -10 hidden, -1 shown", 100000, 0, 10, 10, false, true, true, true},
      {"quantity 11: -10 shown", 100000, 0, 11, 10, true, true, true, true},
      {"gold for one more", 110, 0, 10, 10, false, true, true, false},
      {"95 held and 3 chosen", 100000, 95, 3, 10, false, true, true, false},
      {"quantity 1", 100000, 0, 1, 10, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopScreen s;
    auto& a = s.app();
    game::sint_set(a, a.scr_hensu, sv::kGold, c.gold);
    a.scr_flg[static_cast<size_t>(game::save_flag::item_held(kItem))] = static_cast<int8_t>(c.held);
    a.shop_price_list[0] = c.price;
    a.shop_buy_num_list[0] = static_cast<int8_t>(c.qty);
    // The panel's state is written directly, so the total has to be kept equal to quantity times
    // price by hand.
    a.shop_all_price = c.qty * c.price;
    a.shop_sel_flg = 1;
    s.draw();
    EXPECT_EQ(s.button(game::kShopMinus10), c.m10);
    EXPECT_EQ(s.button(game::kShopMinus1), c.m1);
    EXPECT_EQ(s.button(game::kShopPlus1), c.p1);
    EXPECT_EQ(s.button(game::kShopPlus10), c.p10);
    EXPECT_TRUE(s.button(game::kShopCancel));
    EXPECT_TRUE(s.button(game::kShopConfirm));
  }
}

TEST(ShopScreen, ThePointShopOffersOnlyItsOneStepButtons) {
  constexpr int kTens = 16;  // ten units a purchase, at most 90 owned
  struct Case {
    const char* name;
    int32_t balance;
    int held, qty;
    bool m1, p1;
  };
  // Ten units are one purchase, so -1 is hidden at 10. At 70 held, 20 chosen reach the limit of
  // 90. A balance of 20 is used up by 20 units, which are two purchases at 10 points.
  const Case cases[] = {
      {"at the row's units", 1000, 0, 10, false, true},
      {"above the units", 1000, 0, 20, true, true},
      {"at the owned limit", 1000, 70, 20, true, false},
      {"the balance spent", 20, 0, 20, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopScreen s;
    auto& a = s.app();
    // Replaces the one-row shop of the constructor with the point shop's full list.
    game::shop_menu_make(s.gs(), a, 9, 0);
    a.menu_csr = kTens;
    // The cases count on this limit from the game's table; if it changes, the test stops here
    // instead of failing on the buttons.
    ASSERT_EQ(a.have_item_list[kTens], 90);
    game::sint_set(a, a.kakin_hensu, 0, c.balance);
    const int item = a.shop_item_list[kTens];
    a.scr_flg[static_cast<size_t>(game::save_flag::item_held(item))] = static_cast<int8_t>(c.held);
    a.shop_buy_num_list[kTens] = static_cast<int8_t>(c.qty);
    // The row's price is for ten units, not for one, so 20 units cost two prices.
    a.shop_all_price = c.qty / 10 * a.shop_price_list[kTens];
    a.shop_sel_flg = game::kShopPoints;
    s.draw();
    EXPECT_FALSE(s.button(game::kShopMinus10));
    EXPECT_EQ(s.button(game::kShopMinus1), c.m1);
    EXPECT_EQ(s.button(game::kShopPlus1), c.p1);
    EXPECT_FALSE(s.button(game::kShopPlus10));
    EXPECT_TRUE(s.button(game::kShopCancel));
    EXPECT_TRUE(s.button(game::kShopConfirm));
  }
}

TEST(ShopScreen, AfterAPurchaseTheWholeScreenIsOneButton) {
  ShopScreen s;
  // Only the state is set, as the message needs no quantity or price to be drawn here.
  s.app().shop_sel_flg = game::kShopBought;
  s.draw();
  EXPECT_TRUE(s.button(0));
  EXPECT_FALSE(s.button(game::kShopConfirm));
}

}  // namespace
