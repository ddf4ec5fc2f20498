// The sample town's point counter: the clerk hands over to the point menu,
// whose first visit shows the notice; a purchase through the shop's own
// panel and confirm is undone by answering No, and kept by answering Yes
// and saving to File 1, whose record then holds the purchase and no
// running counter; one key press on the save screen moves its cursor one
// slot; and leaving the top page lets the clerk's message go on.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/shop_tables.h"
#include "state/items.h"
#include "state/new_game.h"
#include "state/record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "ui/shop.h"
#include "ui/town/point_menu.h"

namespace {

namespace sv = game::save_var;
using test::face;
using test::settle;
using test::walk_to;

constexpr int kTown = 1;
constexpr int kSeed = 86;  // a use item of the point shop, 10 points for 10

void press(test::Play& p, const char* k) {
  p.run(4, std::string("0 press ") + k + "\n");
}
void tap(test::Play& p, int x, int y) {
  p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
}
// The point menu's rows, 684 x 80 from x 138, tapped in their middles.
void row(test::Play& p, int top) {
  tap(p, 480, top + 40);
}

int seeds(test::Play& p) {
  return p.app().scr_flg[static_cast<size_t>(game::save_flag::item_held(kSeed))];
}
int balance(test::Play& p) {
  return game::sint_get(p.app(), p.app().kakin_hensu, 0);
}

// The party before the point counter's clerk, the point menu up.
void at_the_counter(test::Play& p) {
  ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(p));
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  ASSERT_TRUE(walk_to(p, "right", 11, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 3));
  ASSERT_TRUE(walk_to(p, "right", 20, -1));
  test::expect_at(p, kTown, 20, 3, "beside the point counter's clerk");
  face(p, "right");
  auto& a = p.app();
  test::decide(p);
  p.run(30);
  for (int i = 0; i < 12 && a.scr_hensu[sv::kFacilityState] != 3; ++i) p.run(40, "0 tap 480 320\n");
  ASSERT_EQ(a.scr_hensu[sv::kFacilityState], 3) << "the point menu runs";
  ASSERT_EQ(a.scr_hensu[sv::kFacilityKind], 8);
  p.run(4);
}

// From the top page into the point shop's list.
void into_the_shop(test::Play& p) {
  auto& a = p.app();
  row(p, 80);  // "Buy item"
  ASSERT_EQ(a.selSys, 1);
  ASSERT_EQ(a.selItm, game::kPointIntro);
  row(p, 320);  // "Proceed to purchase screen"
  ASSERT_EQ(a.selItm, game::kPointShopMenu);
  row(p, 270);  // "Buy an item"
  ASSERT_EQ(a.selItm, game::kPointShopping);
  p.run(2);
  ASSERT_EQ(test::dump(p)["shop_mode"], game::kShopPoints);
}

// Ten seeds through the shop's panel and its confirm button, then back to
// the shop menu and "Quit shopping" up to the save question.
void buy_seeds(test::Play& p) {
  auto& a = p.app();
  int r = -1;
  for (int k = 0; k < a.mnuMax && r < 0; ++k)
    if (a.shop_item_list[static_cast<size_t>(k)] == kSeed) r = k;
  ASSERT_GE(r, 0) << "the point shop offers the seeds";
  // The keys wake after the taps with a direction key.
  press(p, "down");
  for (int i = 0; i < 40 && a.menu_csr / 2 < r / 2; ++i) press(p, "down");
  for (int i = 0; i < 40 && a.menu_csr / 2 > r / 2; ++i) press(p, "up");
  if (a.menu_csr < r) press(p, "right");
  if (a.menu_csr > r) press(p, "left");
  ASSERT_EQ(a.menu_csr, r);
  const int before = seeds(p), points = balance(p);
  press(p, "a");
  ASSERT_EQ(a.shop_sel_flg, 8) << "the point shop's panel";
  EXPECT_EQ(a.selMnu, game::kShopCancel);
  nlohmann::json d = test::dump(p);
  EXPECT_EQ(d["shop_buy_num"], 10) << "ten to a purchase";
  EXPECT_EQ(d["shop_all_price"], 10);
  tap(p, 853, 370);  // the confirm button
  EXPECT_EQ(a.shop_sel_flg, 0) << "straight back to the list";
  EXPECT_EQ(balance(p), points - 10);
  EXPECT_EQ(seeds(p), before + 10);
  press(p, "down");  // the keys wake again
  press(p, "back");
  ASSERT_EQ(a.selItm, game::kPointShopMenu) << "the shop menu again";
  row(p, 360);  // "Quit shopping": the first tap moves there
  row(p, 360);
  ASSERT_EQ(a.selItm, game::kPointSaveAsk) << "points were spent: the save question";
  EXPECT_EQ(a.selAsk, 1) << "on No";
}

TEST(PointCounterPlay, TheCountersPurchaseIsUndoneByNoAndKeptInFile1ByYes) {
  test::Play p(test::sample_world("en"));
  ASSERT_NO_FATAL_FAILURE(at_the_counter(p));
  auto& a = p.app();
  auto& gs = *p.host.gs;
  game::sint_set(a, a.kakin_hensu, 0, 300);
  const int held = seeds(p);

  // The first visit: the notice until OK, which writes the system record.
  ASSERT_EQ(a.sys_save[game::sys_byte::kPointNoticeSeen], 0);
  row(p, 80);
  EXPECT_EQ(a.selSys, 0) << "no entry under the notice";
  row(p, 420);
  EXPECT_EQ(a.sys_save[game::sys_byte::kPointNoticeSeen], 1);
  std::vector<uint8_t> rec;
  ASSERT_TRUE(p.hp.storage().read("savedata0", rec));
  ASSERT_GT(rec.size(), 47u);
  EXPECT_EQ(rec[47], 1);

  // Bought, then No: balance and seeds as before.
  ASSERT_NO_FATAL_FAILURE(into_the_shop(p));
  ASSERT_NO_FATAL_FAILURE(buy_seeds(p));
  row(p, 460);  // No
  EXPECT_EQ(a.selItm, game::kPointCancelled);
  EXPECT_EQ(balance(p), 300);
  EXPECT_EQ(seeds(p), held);
  row(p, 420);  // "Return to selection screen"
  EXPECT_EQ(a.selSys, 0);

  // Bought, then Yes: the save screen over the field.
  ASSERT_NO_FATAL_FAILURE(into_the_shop(p));
  ASSERT_NO_FATAL_FAILURE(buy_seeds(p));
  row(p, 370);  // Yes: the first tap moves there
  row(p, 370);
  EXPECT_EQ(a.mnuFlg, 0x30) << "the save screen";
  EXPECT_EQ(test::dump(p)["kakin_jump_flg"], 3);
  EXPECT_EQ(a.scr_hensu[sv::kFacilityState], 3) << "the counter still runs";

  // One key press is one step of the save screen's cursor.
  // (The scene runner and the counter could both hand it the step.)
  ASSERT_EQ(a.menu_csr, 0) << "on File 1";
  press(p, "down");
  EXPECT_EQ(a.menu_csr, 1) << "one press, one slot";
  press(p, "up");
  ASSERT_EQ(a.menu_csr, 0);

  for (int i = 0; i < 3 && a.sys_menu_pha != 26; ++i) press(p, "a");
  ASSERT_EQ(a.sys_menu_pha, 26) << "Save to File 1?";
  press(p, "a");
  ASSERT_EQ(a.sys_menu_pha, 27) << "Saved to File 1.";
  press(p, "a");
  nlohmann::json d = test::dump(p);
  EXPECT_EQ(a.mnuFlg, 0) << "back on the point menu";
  EXPECT_EQ(d["kakin_jump_flg"], 0);
  EXPECT_EQ(a.selSys, 0) << "its top page";
  EXPECT_EQ(a.selGrp, 0);
  EXPECT_EQ(a.scr_hensu[sv::kFacilityState], 3) << "the counter runs on";
  EXPECT_EQ(a.scr_hensu[sv::kFacilityKind], 8);
  EXPECT_EQ(balance(p), 290) << "the purchase stays";
  EXPECT_EQ(seeds(p), held + 10);

  // File 1 holds the purchase and no running counter.
  ASSERT_TRUE(p.hp.storage().read(game::record_file_name(game::record::kFirstSlot), rec));
  ASSERT_EQ(rec.size(), static_cast<size_t>(game::record::kSlotBytes));
  std::vector<int8_t> bytes(rec.begin(), rec.end());
  std::array<int8_t, 2000> flg{};
  std::array<int16_t, 2000> hensu{};
  game::slot_record_unpack(bytes, flg, hensu);
  EXPECT_EQ(flg[static_cast<size_t>(game::save_flag::item_held(kSeed))], held + 10);
  EXPECT_NE(hensu[sv::kFacilityState], 3) << "no facility running in the slot";
  EXPECT_EQ(hensu[sv::kFacilityState], 0);
  EXPECT_EQ(hensu[sv::kFacilityKind], 0);

  // Leaving the top page: the clerk's last words, then the party is free.
  press(p, "back");
  EXPECT_NE(a.scr_hensu[sv::kFacilityState], 3) << "the counter is finished";
  p.run(30);
  EXPECT_TRUE(a.scr_msg_idx != -1 || a.scr_msg_wait != 0) << "the clerk's message goes on";
  test::tap_through(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_hensu[sv::kFieldControl], 0) << "the event is over";
  EXPECT_EQ(a.scr_flg[game::save_flag::kEventLock], 0);
  EXPECT_EQ(gs.kakin_shop_flg, 0);
  ASSERT_TRUE(walk_to(p, "left", 15, -1)) << "the party walks on";
}

}  // namespace
