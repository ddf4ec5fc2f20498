// The sample town's shops played through: the grocer's quantity panel by
// taps and keys (three units for their exact price, the party's hands
// stopping the count at 99, the step back never below one), a sell list
// that pays half the price and loses the row of the last unit sold, and the
// guild clerk's medal exchange that counts the medals spent and lets the
// clerk's message go on when the party leaves.
#include <gtest/gtest.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "base/numbering.h"
#include "data/tables/shop_tables.h"
#include "input/vkeys.h"
#include "state/items.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "ui/shop.h"

namespace {

namespace sv = game::save_var;
using test::face;
using test::settle;
using test::walk_to;

constexpr int kTown = 1;
constexpr int kHealGummy = 0;   // the grocer's first row, 80 gold
constexpr int kHealMatter = 4;  // the guild's first row, 3 medals

// Screen points of the panel's buttons (their windows' middles).
struct At {
  int x, y;
};
constexpr At kOffTheList{480, 400};  // the description band
constexpr At kFirstRow{283, 125}, kSecondRow{676, 125};
constexpr At kMinus10{232, 315}, kPlus1{588, 315}, kPlus10{728, 315}, kConfirm{853, 370};

void press(test::Play& p, const char* k) {
  p.run(4, std::string("0 press ") + k + "\n");
}
void tap(test::Play& p, At at) {
  p.run(4, "0 tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n");
}

// Talks to whoever stands in front and reads the greeting through.
void talk(test::Play& p) {
  test::decide(p);
  p.run(30);
  test::tap_through(p);
}

// After a tap the pad's keys wake with a direction key: down, and up again
// when the list's cursor moved.
void wake(test::Play& p) {
  const int32_t at = p.app().menu_csr;
  press(p, "down");
  if (p.app().menu_csr != at) press(p, "up");
}

// Moves the list's cursor to row `r` by the direction keys (two columns).
void cursor_to(test::Play& p, int r) {
  auto& a = p.app();
  for (int i = 0; i < 40 && a.menu_csr / 2 < r / 2; ++i) press(p, "down");
  for (int i = 0; i < 40 && a.menu_csr / 2 > r / 2; ++i) press(p, "up");
  if (a.menu_csr < r) press(p, "right");
  if (a.menu_csr > r) press(p, "left");
  ASSERT_EQ(a.menu_csr, r);
}

int bag(test::Play& p, int item) {
  return p.app().scr_flg[static_cast<size_t>(game::save_flag::item_held(item))];
}
void set_bag(test::Play& p, int item, int n) {
  p.app().scr_flg[static_cast<size_t>(game::save_flag::item_held(item))] = static_cast<int8_t>(n);
}
int gold(test::Play& p) {
  return game::sint_get(p.app(), p.app().scr_hensu, sv::kGold);
}
bool registered(test::Play& p, int button) {
  using namespace game::key_col;
  return p.host.gs->sys_button_key[static_cast<size_t>(game::KEY_DIR_0 + button)][kX] != -1;
}

// The party at the grocer's stall with her list open on the Heal Gummy.
void at_the_grocer(test::Play& p) {
  test::new_game_in_town(p);
  ASSERT_TRUE(walk_to(p, "up", -1, 7));
  ASSERT_TRUE(walk_to(p, "right", 13, -1));
  ASSERT_TRUE(walk_to(p, "down", -1, 9));
  ASSERT_TRUE(walk_to(p, "right", 17, -1));
  test::expect_at(p, kTown, 17, 9, "beside the grocer");
  face(p, "right");
  talk(p);
  auto& a = p.app();
  ASSERT_EQ(a.scr_hensu[sv::kShopRequest], 1) << "her buying list is open";
  p.run(4);
  ASSERT_EQ(a.menu_csr, 0);
  ASSERT_EQ(a.shop_item_list[0], kHealGummy);
  ASSERT_EQ(a.shop_price_list[0], 80);
}

TEST(TownShopsPlay, TheGrocerSellsThreeGummiesForTheirPriceByTaps) {
  test::Play p(test::sample_world("en"));
  ASSERT_NO_FATAL_FAILURE(at_the_grocer(p));
  auto& a = p.app();
  game::sint_set(a, a.scr_hensu, sv::kGold, 1000);
  const int before = bag(p, kHealGummy);

  p.run(20);  // the list's drag area takes taps once it has stood a while
  tap(p, kSecondRow);
  EXPECT_EQ(a.menu_csr, 1) << "a tap on another row moves the cursor there";
  EXPECT_EQ(a.shop_sel_flg, 0);
  tap(p, kFirstRow);
  tap(p, kFirstRow);
  ASSERT_EQ(a.menu_csr, 0);
  ASSERT_EQ(a.shop_sel_flg, 1) << "a tap on the cursor's row opens the quantity panel";
  EXPECT_EQ(a.selMnu, game::kShopConfirm);
  tap(p, kPlus1);
  tap(p, kPlus1);
  nlohmann::json d = test::dump(p);
  EXPECT_EQ(d["shop_buy_num"], 3);
  EXPECT_EQ(d["shop_all_price"], 240);
  EXPECT_EQ(gold(p), 1000) << "nothing is paid before the confirm";
  tap(p, kConfirm);
  d = test::dump(p);
  EXPECT_EQ(d["shop_sel_flg"], game::kShopBought) << "Made the purchase!";
  EXPECT_EQ(d["shop_all_price"], 0);
  EXPECT_EQ(gold(p), 760);
  EXPECT_EQ(bag(p, kHealGummy), before + 3);
  EXPECT_TRUE(registered(p, 0)) << "the message is one button over the screen";
  tap(p, kOffTheList);
  EXPECT_EQ(a.shop_sel_flg, 0) << "the list again";
  EXPECT_EQ(gold(p), 760);
  EXPECT_EQ(bag(p, kHealGummy), before + 3);

  // Leaving: the grocer's event is over and the party is free.
  press(p, "back");
  EXPECT_EQ(a.scr_hensu[sv::kShopRequest], 0);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_hensu[sv::kFieldControl], 0);
  EXPECT_EQ(a.scr_flg[game::save_flag::kEventLock], 0);
  ASSERT_TRUE(walk_to(p, "left", 14, -1));
}

TEST(TownShopsPlay, TheHandsStopTheCountAt99AndTheStepBackNeverPassesOne) {
  test::Play p(test::sample_world("en"));
  ASSERT_NO_FATAL_FAILURE(at_the_grocer(p));
  auto& a = p.app();
  game::sint_set(a, a.scr_hensu, sv::kGold, 100000);

  // 95 held: the +10 button is not offered and the keys pass it by.
  set_bag(p, kHealGummy, 95);
  wake(p);
  press(p, "a");
  ASSERT_EQ(a.shop_sel_flg, 1);
  EXPECT_FALSE(registered(p, game::kShopPlus10));
  press(p, "up");
  EXPECT_EQ(a.selMnu, game::kShopPlus1);
  press(p, "right");
  EXPECT_NE(a.selMnu, game::kShopPlus10);
  // On the +10 button all the same, it stops at 4 and moves to confirm.
  a.selMnu = game::kShopPlus10;
  a.selNum = game::kShopPlus10;
  press(p, "a");
  EXPECT_EQ(test::dump(p)["shop_buy_num"], 4);
  EXPECT_EQ(a.shop_all_price, 320);
  EXPECT_EQ(a.selMnu, game::kShopConfirm);
  EXPECT_FALSE(registered(p, game::kShopPlus1)) << "99 in hand: no + button";
  press(p, "back");
  EXPECT_EQ(a.shop_sel_flg, 0) << "back closes the panel";
  EXPECT_EQ(a.shop_all_price, 0);
  EXPECT_EQ(bag(p, kHealGummy), 95);

  // Nothing held: +10 and −10 by taps.
  set_bag(p, kHealGummy, 0);
  struct Case {
    const char* what;
    int ups;  // +1 taps after the +10
    int left;
    int32_t cursor;
  };
  const Case cases[] = {{"11 less 10", 0, 1, game::kShopConfirm}, {"15 less 10", 4, 5, game::kShopMinus1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wake(p);
    press(p, "a");
    ASSERT_EQ(a.shop_sel_flg, 1);
    tap(p, kPlus10);
    for (int i = 0; i < c.ups; ++i) tap(p, kPlus1);
    ASSERT_EQ(test::dump(p)["shop_buy_num"], 11 + c.ups);
    tap(p, kMinus10);
    EXPECT_EQ(test::dump(p)["shop_buy_num"], c.left);
    EXPECT_EQ(a.shop_all_price, 80 * c.left);
    EXPECT_EQ(a.selMnu, c.cursor);
    EXPECT_FALSE(registered(p, game::kShopMinus10)) << "10 or fewer: no −10";
    // Where −10 no longer shows, its step still stops at one.
    press(p, "down");  // the keys wake after the taps
    a.selMnu = game::kShopMinus10;
    a.selNum = game::kShopMinus10;
    press(p, "a");
    EXPECT_EQ(test::dump(p)["shop_buy_num"], 1);
    EXPECT_EQ(a.shop_all_price, 80);
    EXPECT_EQ(a.selMnu, game::kShopConfirm);
    press(p, "back");
    ASSERT_EQ(a.shop_sel_flg, 0);
  }
  EXPECT_EQ(gold(p), 100000);
  EXPECT_EQ(bag(p, kHealGummy), 0);
}

// What a script does that writes list kind 2 into save variable 301: the
// town has no counter that buys, so the test opens the sell list.
TEST(TownShopsPlay, SellingPaysHalfThePriceAndTheLastUnitsRowLeaves) {
  test::Play p(test::sample_world("en"));
  ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(p));
  auto& a = p.app();
  auto& gs = *p.host.gs;
  int unpriced = -1;
  for (int item = 0; item <= 378 && unpriced < 0; ++item)
    if (game::item_price_tbl[static_cast<size_t>(item)] < 0) unpriced = item;
  ASSERT_GE(unpriced, 0) << "an item without a price";
  for (int item = 0; item < game::kItemCount; ++item) set_bag(p, item, 0);
  set_bag(p, kHealGummy, 2);
  set_bag(p, unpriced, 1);
  game::sint_set(a, a.scr_hensu, sv::kGold, 1000);
  game::shop_menu_make(gs, a, 2, 0);
  p.run(4);
  nlohmann::json d = test::dump(p);
  ASSERT_EQ(d["shop_mode"], game::kShopSell);
  ASSERT_EQ(d["mnuMax"], 2);
  ASSERT_EQ(a.shop_item_list[0], kHealGummy);
  EXPECT_EQ(a.shop_price_list[0], 40) << "half of 80";

  // Two sales of one unit: the first keeps the row, the second removes it.
  for (int left = 1; left >= 0; --left) {
    SCOPED_TRACE(left);
    wake(p);
    press(p, "a");
    ASSERT_EQ(a.shop_sel_flg, 2) << "the selling panel";
    EXPECT_EQ(a.shop_all_price, 40);
    EXPECT_EQ(registered(p, game::kShopPlus1), left == 1) << "no + button for the last unit";
    tap(p, kConfirm);
    d = test::dump(p);
    EXPECT_EQ(d["shop_sel_flg"], game::kShopSold) << "Made the sale!";
    EXPECT_EQ(gold(p), 1000 + 40 * (2 - left));
    EXPECT_EQ(bag(p, kHealGummy), left);
    EXPECT_EQ(d["mnuMax"], left == 1 ? 2 : 1);
    EXPECT_EQ(a.shop_item_list[0], left == 1 ? kHealGummy : unpriced);
    EXPECT_EQ(a.menu_csr, 0);
    tap(p, kOffTheList);
    ASSERT_EQ(a.shop_sel_flg, 0);
  }

  // The item without a price: a dialog, no panel.
  ASSERT_EQ(a.shop_price_list[0], -1);
  wake(p);
  press(p, "a");
  d = test::dump(p);
  EXPECT_EQ(d["dialogFlg"], 2);
  EXPECT_EQ(d["dialog"], "Cannot sell!");
  EXPECT_EQ(a.shop_sel_flg, 0);
  EXPECT_EQ(bag(p, unpriced), 1);
  EXPECT_EQ(gold(p), 1080);
}

TEST(TownShopsPlay, TheGuildExchangesNineMedalsForThreeAndTheClerkGoesOn) {
  test::Play p(test::sample_world("en"));
  ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(p));
  auto& a = p.app();
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  ASSERT_TRUE(walk_to(p, "right", 10, -1));
  test::expect_at(p, kTown, 10, 4, "below the guild clerk");
  face(p, "up");
  a.scr_hensu[sv::kMedals] = 9;
  const int before = bag(p, kHealMatter);
  test::decide(p);
  p.run(30);
  for (int i = 0; i < 12 && a.scr_hensu[sv::kFacilityState] != 3; ++i) p.run(40, "0 tap 480 320\n");
  ASSERT_EQ(a.scr_hensu[sv::kFacilityState], 3) << "the exchange runs";
  p.run(4);
  nlohmann::json d = test::dump(p);
  ASSERT_EQ(d["shop_mode"], game::kShopMedals);
  ASSERT_EQ(a.shop_item_list[0], kHealMatter);
  ASSERT_EQ(a.shop_price_list[0], 3);
  wake(p);
  ASSERT_NO_FATAL_FAILURE(cursor_to(p, 0));

  press(p, "a");
  ASSERT_EQ(a.shop_sel_flg, 4) << "the exchange's panel";
  EXPECT_EQ(a.selMnu, game::kShopPlus1);
  press(p, "a");
  press(p, "a");
  d = test::dump(p);
  EXPECT_EQ(d["shop_buy_num"], 3);
  EXPECT_EQ(d["shop_all_price"], 9);
  EXPECT_EQ(a.selMnu, game::kShopConfirm) << "no medals for a fourth";
  press(p, "a");
  EXPECT_EQ(a.shop_sel_flg, 0) << "straight back to the list";
  EXPECT_EQ(a.scr_hensu[sv::kMedals], 0);
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kMedalsSpent), 9);
  EXPECT_EQ(bag(p, kHealMatter), before + 3);

  // Leaving: the facility is finished and the clerk's message goes on.
  ASSERT_EQ(a.scr_hensu[sv::kFacilityState], 3);
  // The step that leaves marks the facility finished, and the message takes
  // the mark up in the same step and goes on.
  p.run(1, "0 press back\n");
  EXPECT_EQ(a.scr_hensu[sv::kShopRequest], 0);
  EXPECT_EQ(a.scr_hensu[sv::kFacilityState], 0) << "finished and taken up";
  EXPECT_EQ(a.scr_hensu[sv::kFacilityKind], 0);
  p.run(30);
  EXPECT_TRUE(a.scr_msg_idx != -1 || a.scr_msg_wait != 0) << "the clerk's last words";
  test::tap_through(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_msg_idx, -1);
  EXPECT_EQ(a.scr_hensu[sv::kFieldControl], 0) << "the event is over";
  EXPECT_EQ(a.scr_flg[game::save_flag::kEventLock], 0);
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kMedalsSpent), 9);
  EXPECT_EQ(bag(p, kHealMatter), before + 3);
  ASSERT_TRUE(walk_to(p, "right", 11, -1)) << "the party walks on";
}

}  // namespace
