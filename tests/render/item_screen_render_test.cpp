// The item screen over the inn in the real window (here without a display),
// in each language, with a party of five carrying the inn's travel
// supplies: the list with its tabs, cells, description band and scroll bar;
// the target window over the party; the used-up result; and a gift's
// reaction with the affection gauge.  Set ITEM_SHOTS to a folder to keep the
// frames (item_field, item_list, item_target, item_used_up, item_gift, with
// the language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/sprites.h"
#include "state/items.h"
#include "state/new_game.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace sv = game::save_var;
using test::Box;
using test::brightness;
using test::Look;
using test::look;
using test::Picture;
using test::press_key;
using test::share;

// Takes the window's last frame, kept as ITEM_SHOTS/`name`.png when asked.
bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "ITEM_SHOTS", name, pic);
}

// The inn's supplies, one of each but the jelly: eight kinds, four rows.
constexpr int kJelly = 1, kCure = 28, kSpice = 81;
constexpr std::array<int, 8> kSupplies{1, 28, 45, 46, 70, 74, 79, 81};

// The item screen: the tabs along the top, two columns of three cells, the
// scroll bar at the right and the description band across the screen.
constexpr Box tab(int i, int w, int h) {
  return {186 + 162 * i, 4, w, h};
}
constexpr Box cell(int i) {
  return {95 + 393 * (i % 2), 83 + 114 * (i / 2), 377, 100};
}
constexpr Box kBar{914, 88, 20, 315};
constexpr Box kBand{0, 419, 960, 78};
constexpr Box kBandText{96, 429, 700, 60};
// The target window: the header plate, a row a member and the band at the
// bottom with the item's description.
constexpr Box kPlate{209, 0, 542, 51};
constexpr Box row(int i) {
  return {1, 88 + 93 * i, 958, 91};
}
constexpr Box kTargetBand{0, 562, 960, 78};
// The used-up window and the gift's band.
constexpr Box kResult{0, 282, 960, 78};
constexpr Box kResultText{200, 292, 560, 50};
constexpr Box kGiftBand{0, 262, 960, 115};
constexpr Box kBust{4, 266, 160, 108};
constexpr Box kGiftLines{171, 275, 600, 56};
constexpr Box kGauge{415, 340, 130, 24};

bool yellow(int r, int g, int b) {
  return r > 200 && g > 200 && b < 90;
}
bool white(int r, int g, int b) {
  return r > 200 && g > 200 && b > 200;
}
bool red(int r, int g, int b) {
  return r > 180 && g < 70 && b < 70;
}

void tap_box(test::RealGame& g, Box b) {
  g.tap(b.x + b.w / 2, b.y + b.h / 2);
}

// The camp menu opened from the field and its Items entry tapped: the
// item screen's first frame.
::testing::AssertionResult open_items(test::RealGame& g) {
  auto& a = g.app();
  press_key(g, SDLK_TAB);
  for (int i = 0; i < 20 && !(a.mnuFlg == game::mnu::kTopPage && a.menu_act_time == 0); ++i) g.frames(1);
  if (a.mnuFlg != game::mnu::kTopPage)
    return ::testing::AssertionFailure() << "no camp menu: mnuFlg " << a.mnuFlg;
  g.tap(33 + 78, 120 + 66);
  g.frames(1);
  if (g.gs().delegate_idx != 1) return ::testing::AssertionFailure() << "no item screen";
  return ::testing::AssertionSuccess();
}

class ItemScreenRender : public ::testing::TestWithParam<const char*> {};

TEST_P(ItemScreenRender, TheListTheTargetWindowTheUsedUpResultAndAGiftsReaction) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  for (const int item : kSupplies) {
    a.item_chk_cnt = 1;
    game::item_chk(g.gs(), a, item, 1);
  }
  // A member short of health for the jelly, and some affection the gift
  // takes away.
  game::sint_set(a, a.scr_hensu, sv::hp(1), 1);
  a.scr_hensu[static_cast<size_t>(sv::kConditionPerChar + 3)] = 50;
  Picture field;
  ASSERT_TRUE(capture_as(g, "item_field_" + lang, field));

  // The camp menu's Items entry, opened by touch.
  ASSERT_TRUE(open_items(g));
  g.frames(7);
  ASSERT_EQ(a.have_item_list_max, static_cast<int>(kSupplies.size()));
  Picture list;
  ASSERT_TRUE(capture_as(g, "item_list_" + lang, list));
  for (int i = 0; i < 4; ++i) {
    const int ptn = 292 + i;
    const Box b = tab(i, game::get_ptn_width(g.gs(), a, ptn), game::get_ptn_height(g.gs(), a, ptn));
    ASSERT_GT(b.w, 40) << "tab " << i;
    EXPECT_LT(look(list, field, b).alike, 0.5) << "tab " << i;
    EXPECT_GT(share(list, b, white), 0.01) << "tab " << i << "'s caption";
  }
  for (int i = 0; i < 6; ++i) {
    const Box c = cell(i);
    EXPECT_LT(look(list, field, c).alike, 0.5) << "cell " << i;
    // The potion icon, the name and the count; the cursor's name in yellow.
    EXPECT_GT(share(list, {c.x + 19, c.y + 14, 24, 26}, red), 0.05) << "cell " << i << "'s icon";
    const Box name{c.x + 50, c.y + 15, 250, 30};
    if (i == 0) {
      EXPECT_GT(share(list, name, yellow), 0.04) << "cell " << i << "'s name";
    } else {
      EXPECT_GT(share(list, name, white), 0.04) << "cell " << i << "'s name";
    }
    EXPECT_GT(share(list, {c.x + 320, c.y + 58, 30, 30}, white), 0.04) << "cell " << i << "'s count";
  }
  EXPECT_LT(look(list, field, kBand).alike, 0.5);
  EXPECT_GT(share(list, kBandText, white), 0.01) << "the jelly's description";
  // The bar's red fill stands at the top with the list at its first row.
  const Box bar_top{926, 95, 6, 20}, bar_bottom{926, 345, 6, 20};
  EXPECT_GT(share(list, bar_top, red), 0.8);
  EXPECT_LT(share(list, bar_bottom, red), 0.1);

  // The keys pick the jelly: the target window with the leader's row
  // marked, the item's name and description.
  press_key(g, SDLK_1);  // the first press shows the pad's cursor
  g.frames(3);
  press_key(g, SDLK_1);
  g.frames(3);
  ASSERT_NE(a.mnuFlg & game::mnu::kItemTarget, 0);
  ASSERT_EQ(a.use_item_num, kJelly);
  Picture target;
  ASSERT_TRUE(capture_as(g, "item_target_" + lang, target));
  EXPECT_LT(look(target, list, kPlate).alike, 0.5);
  EXPECT_GT(share(target, {243, 12, 120, 28}, white), 0.05) << "Use on who?";
  for (int i = 0; i < 5; ++i) {
    const Box r = row(i);
    EXPECT_LT(look(target, list, r).alike, 0.5) << "row " << i;
    EXPECT_GT(look(target, list, r).spread, 12) << "row " << i;
    EXPECT_EQ(share(target, {r.x + 190, r.y + 9, 120, 30}, yellow) > 0.03, i == 0)
        << "row " << i << "'s name";
  }
  EXPECT_GT(share(target, kTargetBand, white), 0.01) << "the jelly's description";

  // Used on the member with 1 HP, the last jelly leaves the used-up window
  // over the rows.
  tap_box(g, row(1));
  g.frames(3);
  ASSERT_GT(a.use_item_wait_cnt, 0);
  Picture used;
  ASSERT_TRUE(capture_as(g, "item_used_up_" + lang, used));
  const Look result = look(used, target, kResult);
  EXPECT_LT(result.alike, 0.3);
  EXPECT_GT(result.r, result.g + 60) << "the result's red window";
  EXPECT_GT(share(used, kResultText, white), 0.03);
  EXPECT_GT(look(used, target, row(4)).alike, 0.9) << "the rows below stay";
  g.frames(10);
  g.tap(480, 320);
  g.frames(3);
  ASSERT_EQ(a.mnuFlg, game::mnu::kTopPage | 0x10);
  ASSERT_EQ(a.have_item_list_max, static_cast<int>(kSupplies.size()) - 1);

  // Down to the spice, the list's last entry: the bar's fill reaches the
  // bottom and the last cell stays empty.
  for (int i = 0; i < 3; ++i) press_key(g, SDLK_DOWN);
  g.frames(3);
  ASSERT_EQ(a.itemIdx, 6);
  Picture scrolled;
  ASSERT_TRUE(capture_as(g, "item_scrolled_" + lang, scrolled));
  EXPECT_GT(share(scrolled, bar_bottom, red), 0.8);
  EXPECT_GT(share(scrolled, {cell(4).x + 50, cell(4).y + 15, 250, 30}, yellow), 0.04);
  EXPECT_LT(share(scrolled, cell(5), white), 0.002) << "nothing in the last cell";

  // Given to character 4, the spice brings her answer and the gauge
  // draining from 50 by 5.
  press_key(g, SDLK_1);
  g.frames(3);
  ASSERT_NE(a.mnuFlg & game::mnu::kGiftGauge, 0);
  ASSERT_EQ(a.use_item_num, kSpice);
  Picture gifting;
  ASSERT_TRUE(capture_as(g, "item_gifting_" + lang, gifting));
  tap_box(g, row(4));
  g.frames(30);
  ASSERT_EQ(a.genFlg, 4);
  ASSERT_EQ(a.genCnt, -5);
  Picture gift;
  ASSERT_TRUE(capture_as(g, "item_gift_" + lang, gift));
  EXPECT_LT(look(gift, gifting, kGiftBand).alike, 0.4);
  EXPECT_LT(look(gift, gifting, kBust).alike, 0.3);
  EXPECT_GT(look(gift, gifting, kBust).spread, 15) << "her bust";
  EXPECT_GT(share(gift, kGiftLines, white), 0.04) << "her two lines";
  const Look filled = look(gift, gifting, {kGauge.x + 8, kGauge.y + 4, 40, 8});
  const Look empty = look(gift, gifting, {kGauge.x + 82, kGauge.y + 4, 40, 8});
  EXPECT_GT(std::abs(filled.r + filled.g + filled.b - empty.r - empty.g - empty.b), 60) << "45 of 100";

  // Her answer taken, the cure on the healthy leader is refused with a
  // message box over the target window, which stays drawn under it.
  g.tap(480, 320);
  g.frames(3);
  ASSERT_EQ(a.genFlg, 0);
  ASSERT_EQ(a.mnuFlg & game::mnu::kGiftGauge, 0);
  ASSERT_EQ(a.have_item_list[0], kCure);
  for (int i = 0; i < 4 && a.itemIdx != 0; ++i) press_key(g, SDLK_UP);
  g.frames(3);
  press_key(g, SDLK_1);
  g.frames(3);
  ASSERT_NE(a.mnuFlg & game::mnu::kItemTarget, 0);
  Picture curing;
  ASSERT_TRUE(capture_as(g, "item_curing_" + lang, curing));
  tap_box(g, row(0));
  g.frames(3);
  ASSERT_NE(a.dialogFlg, 0);
  Picture refused;
  ASSERT_TRUE(capture_as(g, "item_refused_" + lang, refused));
  EXPECT_LT(look(refused, curing, kResult).alike, 0.3) << "the message box";
  // (The rows lose their marks while a message is up, so they are compared
  // by what they hold rather than pixel for pixel.)
  for (const int i : {0, 4}) {
    const Look before = look(curing, curing, row(i)), now = look(refused, curing, row(i));
    EXPECT_GT(now.r + now.g + now.b, (before.r + before.g + before.b) * 0.75)
        << "row " << i << " under the box";
    EXPECT_GT(now.spread, before.spread * 0.75) << "row " << i << " under the box";
  }
}

// Opened from the camp menu by touch, the screen marks its current tab,
// the use items, by its pulse from the first frame: over one whole pulse
// the tab dims and comes back while the other three stand as they are,
// and it is never brighter than they are.
TEST_P(ItemScreenRender, TheCurrentTabPulsesFromTheFirstFrame) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  ASSERT_TRUE(open_items(g));
  ASSERT_EQ(a.selGrp, 0);
  std::array<double, 4> lo{}, hi{};
  lo.fill(1e9);
  for (int f = 0; f < 20; ++f) {
    Picture p;
    ASSERT_TRUE(capture_as(g, "item_tabs_" + lang + "_" + std::to_string(f), p));
    std::array<double, 4> v{};
    for (int i = 0; i < 4; ++i) {
      const int ptn = 292 + i;
      v[i] = brightness(
          look(p, p, tab(i, game::get_ptn_width(g.gs(), a, ptn), game::get_ptn_height(g.gs(), a, ptn))));
      lo[i] = std::min(lo[i], v[i]);
      hi[i] = std::max(hi[i], v[i]);
    }
    for (int i = 1; i < 4; ++i) EXPECT_LE(v[0], v[i] + 1) << "frame " << f << ", tab " << i;
    g.frames(1);
  }
  EXPECT_GT(hi[0] - lo[0], 20) << "the current tab pulses";
  for (int i = 1; i < 4; ++i) EXPECT_LT(hi[i] - lo[i], 1) << "tab " << i << " stands still";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ItemScreenRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
