// The shops over the inn in the real window (here without a display), in
// each language, with a party of five: the armourer's goods with the
// quantity panel open on a weapon and every member's comparison, "Made the
// purchase!", the selling list, and the guild's medal exchange with its
// panel.  Set SHOP_SHOTS to a folder to keep the frames (shop_field,
// shop_buy_list, shop_buy_panel, shop_buy_cancel, shop_buy_steps,
// shop_bought, shop_sell, shop_medals, shop_medals_panel, with the language
// after the name).
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/items.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"
#include "ui/shop.h"

namespace {

namespace sv = game::save_var;
using test::Box;
using test::look;
using test::Look;
using test::Picture;
using test::pulse;
using test::share;

bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "SHOP_SHOTS", name, pic);
}

constexpr int kArmourer = 1, kEquipmentFilter = 1;
constexpr int kGoodsList = 1, kSellList = 2, kMedalList = 7;

constexpr Box cell(int i) {
  return {95 + 393 * (i % 2), 81 + 97 * (i / 2), 377, 88};
}
constexpr Box kPlate{209, 0, 542, 51};
constexpr Box kFunds{556, 10, 170, 32};  // the purse's icon and number
constexpr Box kFundsIcon{562, 14, 20, 22};
constexpr Box kPanel{0, 228, 960, 184};
constexpr Box kPrompt{280, 238, 400, 36};
constexpr Box kCancel{15, 345, 183, 51}, kConfirm{762, 345, 183, 51};
constexpr Box kMessage{300, 300, 360, 40};
// The description band's part below the panel.
constexpr Box kBandBelow{0, 414, 960, 40};
constexpr Box member(int i) {
  return {1 + 192 * i, 456, 190, 184};
}
// The panel's right part, beside the member's sprite, where the rows of a
// comparison or "Cannot equip!" stand.
constexpr Box verdict(int i) {
  return {1 + 192 * i + 70, 456, 120, 130};
}

bool yellow(int r, int g, int b) {
  return r > 180 && g > 160 && b < 110;
}

void tap_box(test::RealGame& g, Box b) {
  g.tap(b.x + b.w / 2, b.y + b.h / 2);
}

// The list's cell of row r tapped until the quantity panel opens.
bool open_panel(test::RealGame& g, int r) {
  for (int i = 0; i < 3 && g.app().shop_sel_flg == 0; ++i) {
    tap_box(g, cell(r));
    g.frames(1);
  }
  return g.app().shop_sel_flg != 0;
}

void expect_no_gl_error(const char* when) {
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << when;
}

class ShopRender : public ::testing::TestWithParam<const char*> {};

TEST_P(ShopRender, TheArmourersPanelOnAWeaponComparesForEveryMemberAndThePurchaseIsTold) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  auto& gs = g.gs();
  while (glGetError() != GL_NO_ERROR) {
  }
  Picture field;
  ASSERT_TRUE(capture_as(g, "shop_field_" + lang, field));

  game::sint_set(a, a.scr_hensu, sv::kGold, 123'456);
  a.scr_hensu[sv::kShopFilter] = kEquipmentFilter;
  game::shop_menu_make(gs, a, kGoodsList, kArmourer);
  ASSERT_GE(a.mnuMax, 2);
  int weapon = -1;
  for (int r = 0; r < std::min<int>(a.mnuMax, 6) && weapon < 0; ++r)
    if (a.shop_item_list[static_cast<size_t>(r)] >= 90 && a.shop_item_list[static_cast<size_t>(r)] <= 197)
      weapon = r;
  ASSERT_GE(weapon, 0) << "a weapon on the first page";
  g.frames(3);
  Picture list;
  ASSERT_TRUE(capture_as(g, "shop_buy_list_" + lang, list));
  expect_no_gl_error("the list");
  // The whole screen is shaded blue; the plate and the purse on it; every
  // row's cell on the first page.
  const Look shade = look(list, field, {0, 60, 90, 300});
  EXPECT_LT(shade.alike, 0.3);
  EXPECT_GT(shade.b, shade.r + 20) << "a blue shade";
  EXPECT_LT(look(list, field, kPlate).alike, 0.5);
  EXPECT_GT(look(list, list, kFunds).spread, 10) << "the gold";
  for (int r = 0; r < std::min<int>(a.mnuMax, 6); ++r)
    EXPECT_GT(look(list, list, cell(r)).spread, 8) << "row " << r;

  ASSERT_TRUE(open_panel(g, weapon));
  ASSERT_EQ(a.menu_csr, weapon);
  ASSERT_EQ(a.shop_sel_flg, 1);
  ASSERT_EQ(a.selMnu, game::kShopConfirm);
  g.frames(2);
  Picture open;
  ASSERT_TRUE(capture_as(g, "shop_buy_panel_" + lang, open));
  expect_no_gl_error("the panel");
  // The panel's band over the list's middle rows, its prompt, and the
  // confirm button pulsing as the lit one where the cancel button stands
  // still.
  EXPECT_LT(look(open, list, kPanel).alike, 0.5);
  EXPECT_GT(look(open, open, kPrompt).spread, 8) << "the prompt";
  const auto [confirm_lit, cancel_still] = pulse(g, kConfirm, kCancel);
  EXPECT_GT(confirm_lit, 2.0) << "confirm lit";
  EXPECT_LT(cancel_still, 0.5);
  // Five panels, each with its own verdict on the weapon.
  for (int i = 0; i < 5; ++i) {
    EXPECT_GT(look(open, open, verdict(i)).spread, 8) << "member " << i;
    EXPECT_LT(look(open, field, member(i)).alike, 0.5) << "member " << i;
  }

  a.selMnu = game::kShopCancel;
  g.frames(2);
  Picture cancel;
  ASSERT_TRUE(capture_as(g, "shop_buy_cancel_" + lang, cancel));
  const auto [cancel_lit, confirm_still] = pulse(g, kCancel, kConfirm);
  EXPECT_GT(cancel_lit, 2.0) << "cancel lit";
  EXPECT_LT(confirm_still, 0.5);
  EXPECT_GT(look(cancel, open, kPrompt).alike, 0.95) << "the rest of the panel stays";

  // +10 takes the quantity to 11: the decreasing buttons come, with their
  // minus signs left of the digits.
  const Box minus10{232 - 62, 290, 124, 51}, minus1{372 - 62, 290, 124, 51};
  tap_box(g, {728 - 62, 290, 124, 51});
  ASSERT_EQ(a.shop_buy_num_list[static_cast<size_t>(weapon)], 11);
  g.frames(2);
  Picture steps;
  ASSERT_TRUE(capture_as(g, "shop_buy_steps_" + lang, steps));
  for (const Box& b : {minus10, minus1}) {
    EXPECT_LT(look(steps, open, b).alike, 0.6) << "button at x " << b.x;
    EXPECT_GT(look(steps, steps, b).spread, look(open, open, b).spread + 4) << "button at x " << b.x;
  }
  a.selMnu = game::kShopMinus10;
  tap_box(g, minus10);
  ASSERT_EQ(a.shop_buy_num_list[static_cast<size_t>(weapon)], 1);
  g.frames(2);

  const int item = a.shop_item_list[static_cast<size_t>(weapon)];
  const int before = game::get_have_item_num(a, item, 1);
  tap_box(g, kConfirm);  // the first tap moves the cursor, the second buys
  if (a.shop_sel_flg != game::kShopBought) tap_box(g, kConfirm);
  ASSERT_EQ(a.shop_sel_flg, game::kShopBought);
  EXPECT_EQ(game::get_have_item_num(a, item, 1), before + 1);
  g.frames(2);
  Picture bought;
  ASSERT_TRUE(capture_as(g, "shop_bought_" + lang, bought));
  expect_no_gl_error("the purchase");
  EXPECT_GT(share(bought, kMessage, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }), 0.03)
      << "Made the purchase!";
  EXPECT_LT(look(bought, open, kConfirm).alike, 0.6) << "no buttons under the message";
  EXPECT_GT(look(bought, open, cell(1)).alike, 0.8) << "the list stays drawn above the band";
}

TEST_P(ShopRender, TheSellingListAndTheMedalExchangePanel) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  auto& gs = g.gs();
  while (glGetError() != GL_NO_ERROR) {
  }
  game::sint_set(a, a.scr_hensu, sv::kGold, 5'000);
  game::item_give(gs, a, 0, 5);
  game::item_give(gs, a, 95, 2);
  game::shop_menu_make(gs, a, kSellList, 0);
  ASSERT_GE(a.mnuMax, 2);
  g.frames(3);
  Picture sell;
  ASSERT_TRUE(capture_as(g, "shop_sell_" + lang, sell));
  expect_no_gl_error("the selling list");
  EXPECT_GT(share(sell, cell(0), yellow), 0.005) << "the cursor row";
  EXPECT_GT(look(sell, sell, cell(1)).spread, 8);
  EXPECT_GT(look(sell, sell, {90, 384, 700, 60}).spread, 6) << "the description";

  a.scr_hensu[sv::kMedals] = 40;
  game::shop_menu_make(gs, a, kMedalList, 0);
  ASSERT_GE(a.mnuMax, 1);
  g.frames(3);
  Picture medals;
  ASSERT_TRUE(capture_as(g, "shop_medals_" + lang, medals));
  EXPECT_LT(look(medals, sell, kFundsIcon).alike, 0.6) << "the medals in place of the gold";
  ASSERT_TRUE(open_panel(g, 0));
  ASSERT_EQ(a.shop_sel_flg, 4);
  g.frames(2);
  Picture panel;
  ASSERT_TRUE(capture_as(g, "shop_medals_panel_" + lang, panel));
  expect_no_gl_error("the exchange");
  EXPECT_LT(look(panel, medals, kPanel).alike, 0.5);
  EXPECT_GT(look(panel, panel, kPrompt).spread, 8) << "the prompt";
  // The exchange opens on +1: that button is the lit one.
  const Box plus1{588 - 62, 290, 124, 51};
  const auto [plus_lit, confirm_still] = pulse(g, plus1, kConfirm);
  EXPECT_GT(plus_lit, 2.0) << "+1 lit";
  EXPECT_LT(confirm_still, 0.5);
  EXPECT_GT(look(panel, medals, kBandBelow).alike, 0.9) << "the description band stays";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShopRender, ::testing::Values("en", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
