// The point menu played from the camp menu's entry 4: the first visit's
// notice, quitting the shop with nothing bought, a purchase answered by
// backing out of the save screen and then saving to File 1, and the way
// back to the camp menu; and the title's review entry, answered either way.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "state/items.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"
#include "ui/town/point_menu.h"

namespace {

namespace pha = game::pha;

constexpr int kSeed = 86;  // a use item of the point shop, 10 points for 10

void press(test::Play& p, const char* key) {
  p.run(3, std::string("0 press ") + key + "\n");
}
void tap(test::Play& p, int x, int y) {
  p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
}

game::platform::HeadlessOptions world(const char* lang) {
  auto o = test::sample_world();
  o.language = lang;
  return o;
}

// The rows' windows, 684 x 80 from x 138, tapped in their middles.
void row(test::Play& p, int top) {
  tap(p, 480, top + 40);
}

// Ten seeds through the point shop's own list, panel and confirm button,
// then out of the list by the back key.
void buy_seeds(test::Play& p) {
  auto& a = p.app();
  int r = -1;
  for (int k = 0; k < a.mnuMax && r < 0; ++k)
    if (a.shop_item_list[static_cast<size_t>(k)] == kSeed) r = k;
  ASSERT_GE(r, 0) << "the point shop offers the seeds";
  press(p, "down");  // the keys wake after the taps
  for (int i = 0; i < 40 && a.menu_csr / 2 < r / 2; ++i) press(p, "down");
  for (int i = 0; i < 40 && a.menu_csr / 2 > r / 2; ++i) press(p, "up");
  if (a.menu_csr < r) press(p, "right");
  if (a.menu_csr > r) press(p, "left");
  ASSERT_EQ(a.menu_csr, r);
  const int points = game::sint_get(a, a.kakin_hensu, 0);
  const int before = game::get_have_item_num(a, kSeed, 1);
  press(p, "a");
  ASSERT_EQ(a.shop_sel_flg, 8) << "the point shop's panel";
  EXPECT_EQ(test::dump(p)["shop_buy_num"], 10);
  tap(p, 853, 370);  // the confirm button
  EXPECT_EQ(a.shop_sel_flg, 0);
  EXPECT_EQ(game::sint_get(a, a.kakin_hensu, 0), points - 10);
  EXPECT_EQ(game::get_have_item_num(a, kSeed, 1), before + 10);
  press(p, "down");
  press(p, "back");
}

class PointMenuPlay : public ::testing::TestWithParam<const char*> {};

TEST_P(PointMenuPlay, FromTheCampMenuTheShopUndoesNothingUntilSavedAndBackingOutAsksAgain) {
  test::Play p(world(GetParam()));
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(test::settle(p));
  auto& a = p.app();
  auto& gs = *p.host.gs;
  game::sint_set(a, a.kakin_hensu, 0, 300);
  press(p, "menu");
  p.run(7);
  ASSERT_EQ(a.mnuFlg, 0x20);
  tap(p, 753 + 78, 120 + 66);  // entry 4
  ASSERT_EQ(gs.delegate_idx, 1);
  nlohmann::json d = test::dump(p);
  EXPECT_EQ(d["kakin_shop_flg"], 1);
  EXPECT_EQ(d["soft_keys"][0], GetParam() == std::string("ja") ? "やめる" : "Leave");

  // The first visit: only the notice, until OK.
  row(p, 80);
  EXPECT_EQ(a.selSys, 0) << "the entry is not there under the notice";
  row(p, 420);
  EXPECT_EQ(a.sys_save[game::sys_byte::kPointNoticeSeen], 1);
  std::vector<uint8_t> rec;
  ASSERT_TRUE(p.hp.storage().read("savedata0", rec));
  ASSERT_GT(rec.size(), 47u);
  EXPECT_EQ(rec[47], 1);

  // In and out of the shop with nothing bought: no question.
  row(p, 80);
  ASSERT_EQ(a.selSys, 1);
  row(p, 320);  // "Proceed to purchase screen"
  ASSERT_EQ(a.selItm, game::kPointShopMenu);
  row(p, 360);  // "Quit shopping": the first tap moves there
  row(p, 360);
  EXPECT_EQ(a.selSys, 0) << "back on the top page without the save question";

  // A purchase: the shop flow takes 10 points for ten seeds and leaves.
  row(p, 80);
  row(p, 320);
  row(p, 270);  // "Buy an item"
  ASSERT_EQ(a.selItm, game::kPointShopping);
  p.run(2);
  ASSERT_NO_FATAL_FAILURE(buy_seeds(p));
  ASSERT_EQ(a.selItm, game::kPointShopMenu) << "the shop menu's rows again";
  row(p, 360);
  row(p, 360);
  ASSERT_EQ(a.selItm, game::kPointSaveAsk);
  row(p, 370);  // Yes: the first tap moves there
  row(p, 370);
  EXPECT_EQ(gs.delegate_idx, 2) << "the save screen over the point menu";
  EXPECT_EQ(test::dump(p)["kakin_shop_flg"], 2);
  press(p, "back");
  EXPECT_EQ(gs.delegate_idx, 1);
  EXPECT_EQ(a.selItm, game::kPointSaveAsk) << "backing out asks again";
  EXPECT_EQ(a.selSys, 1);

  row(p, 370);
  ASSERT_EQ(gs.delegate_idx, 2);
  for (int i = 0; i < 3 && a.sys_menu_pha != 26; ++i) press(p, "a");
  ASSERT_EQ(a.sys_menu_pha, 26) << "Save to File 1?";
  ASSERT_EQ(a.menu_sel, 0);
  press(p, "a");
  ASSERT_EQ(a.sys_menu_pha, 27) << "Saved to File 1.";
  EXPECT_NE(test::dump(p)["slot_summary"][0][0].get<int>(), 0);
  press(p, "a");
  d = test::dump(p);
  EXPECT_EQ(gs.delegate_idx, 1) << "back on the point menu";
  EXPECT_EQ(d["kakin_shop_flg"], 1);
  EXPECT_EQ(d["kakin_jump_flg"], 0);
  EXPECT_EQ(a.selSys, 0);
  EXPECT_EQ(a.selGrp, 0);
  EXPECT_EQ(game::sint_get(a, a.kakin_hensu, 0), 290) << "the purchase stays";
  EXPECT_EQ(game::get_have_item_num(a, kSeed, 1), 10);

  press(p, "back");
  EXPECT_EQ(gs.delegate_idx, 0) << "back on the camp menu's top page";
  EXPECT_EQ(test::dump(p)["kakin_shop_flg"], 0);
  EXPECT_EQ(a.mnuFlg, 0x20);
  // Leaving the point shop's list put the camp menu's entry on the system
  // entry, whose save screen kept the purchase: the cursor comes back there.
  EXPECT_EQ(a.selNum, 9);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PointMenuPlay, ::testing::Values("en", "ja"));

TEST(PointMenuPlay, TheTitlesReviewEntryAsksOnReturnAndGoesBackToTheTitleWithItsMusic) {
  struct Case {
    const char* what;
    int taps_on;  // the row tapped, twice
    size_t pages;
  };
  const Case cases[] = {{"Return", 410, 0}, {"Write a review", 320, 1}};
  for (const auto& c : cases) {
    test::Play p(world("en"));
    ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
    p.run(2);
    auto& a = p.app();
    tap(p, 690 + 121, 514 + 36);  // "Review"
    EXPECT_EQ(a.gamPha, pha::kPointMenu) << c.what;
    EXPECT_EQ(a.selAsk, 1) << "the question opens on Return";
    game::bgm_req(*p.host.gs, a, game::bgm::kBoss);
    row(p, c.taps_on);
    if (c.taps_on != 410) row(p, c.taps_on);
    p.run(3);
    EXPECT_EQ(a.gamPha, pha::kTitleMenu) << c.what;
    EXPECT_EQ(a.title_jump, 0) << c.what;
    EXPECT_EQ(p.host.gs->shared_data->bgm_no, 0) << c.what << ": the title's music";
    EXPECT_EQ(p.hp.bridge.urls_opened.size(), c.pages) << c.what;
  }
}

}  // namespace
