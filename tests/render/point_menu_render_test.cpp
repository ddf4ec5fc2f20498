// The point menu in the real window (here without a display), in each
// language: from the camp menu over the inn its first-visit notice, its top
// page, the point shop's goods and quantity panel, and the save question
// after a purchase; from the title the review question.  Set POINT_SHOTS to
// a folder to keep the frames (point_notice, point_top, point_shop_list,
// point_shop_panel, point_save_ask, point_review, with the language after
// the name).
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/items.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"
#include "ui/shop.h"
#include "ui/town/point_menu.h"

namespace {

using test::Box;
using test::look;
using test::Picture;
using test::press_key;
using test::pulse;
using test::share;

bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "POINT_SHOTS", name, pic);
}

// A row window of the point menu's pages, 684 x 80 from x 138.
constexpr Box row_at(int top) {
  return {138, top, 684, 80};
}
// The words of a row window.
constexpr Box row_text(int top) {
  // Inset 192 from the row's left edge and 20 from its top: row_text(420) covers y 440 to 480. The
  // area is 12000 units, so a share of 0.006 is about 72 of them.
  return {330, top + 20, 300, 40};
}
constexpr Box kBalance{556, 10, 170, 32};
// The hundreds of a three-digit balance, 11 units a digit.
constexpr Box kBalanceHundreds{688, 14, 11, 20};
constexpr Box kPanel{0, 228, 960, 184};
constexpr Box kCancel{15, 345, 183, 51}, kConfirm{762, 345, 183, 51};
// Cells run left to right, then down, two to a line: cell(0) starts at (95, 81) and cell(3) at
// (488, 178).
constexpr Box cell(int i) {
  return {95 + 393 * (i % 2), 81 + 97 * (i / 2), 377, 88};
}

// The low ceiling on blue keeps white words from counting as yellow, as white() needs all three
// channels above 200.
bool yellow(int r, int g, int b) {
  return r > 180 && g > 160 && b < 110;
}
bool white(int r, int g, int b) {
  return r > 200 && g > 200 && b > 200;
}

// Taps the centre, for row_at(420) the point (480, 460), then runs a frame.
void tap_box(test::RealGame& g, Box b) {
  g.tap(b.x + b.w / 2, b.y + b.h / 2);
  g.frames(1);
}

// glGetError hands back a recorded error and clears it, so each call covers what was drawn since
// the last check.
void expect_no_gl_error(const char* when) {
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << when;
}

class PointMenuRender : public ::testing::TestWithParam<const char*> {};

TEST_P(PointMenuRender, TheNoticeTheTopPageTheShopAndTheSaveQuestionAfterAPurchase) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  auto& gs = g.gs();
  // Empties the errors left from start-up, so that the later checks answer only for the menu's own
  // drawing.
  while (glGetError() != GL_NO_ERROR) {
  }
  // Three digits are needed for kBalanceHundreds to lie on a digit, and the sum has to cover the
  // purchase below.
  game::sint_set(a, a.kakin_hensu, 0, 300);
  press_key(g, SDLK_TAB);
  // The top page counts as open only when its opening movement has also run out, hence both
  // conditions.
  for (int i = 0; i < 20 && !(a.mnuFlg == game::mnu::kTopPage && a.menu_act_time == 0); ++i) g.frames(1);
  ASSERT_EQ(a.mnuFlg, game::mnu::kTopPage);
  g.tap(753 + 78, 120 + 66);  // entry 4
  ASSERT_EQ(gs.delegate_idx, 1);
  g.frames(2);
  Picture notice;
  ASSERT_TRUE(capture_as(g, "point_notice_" + lang, notice));
  expect_no_gl_error("the notice");
  EXPECT_GT(share(notice, {100, 100, 760, 60}, white), 0.02) << "the notice's two lines";
  EXPECT_GT(share(notice, row_text(420), yellow), 0.006) << "OK, lit";
  EXPECT_GT(look(notice, notice, kBalance).spread, 10) << "the balance";

  // OK records the notice as seen, and the top page takes its place; the missing OK is checked
  // below.
  tap_box(g, row_at(420));
  ASSERT_EQ(a.sys_save[game::sys_byte::kPointNoticeSeen], 1);
  g.frames(2);
  Picture top;
  ASSERT_TRUE(capture_as(g, "point_top_" + lang, top));
  EXPECT_GT(share(top, row_text(80), yellow), 0.006) << "the entry, lit";
  EXPECT_GT(share(top, {30, 470, 900, 150}, white), 0.02) << "the entry's description";
  EXPECT_LT(share(top, row_text(420), yellow), 0.002) << "no OK any more";

  tap_box(g, row_at(80));
  ASSERT_EQ(a.selSys, 1);
  tap_box(g, row_at(320));  // "Proceed to purchase screen"
  ASSERT_EQ(a.selItm, game::kPointShopMenu);
  tap_box(g, row_at(270));  // "Buy an item"
  ASSERT_EQ(a.selItm, game::kPointShopping);
  g.frames(3);
  ASSERT_GE(a.mnuMax, 1);
  ASSERT_EQ(a.shop_mode, game::kShopPoints);
  Picture list;
  ASSERT_TRUE(capture_as(g, "point_shop_list_" + lang, list));
  expect_no_gl_error("the point shop");
  EXPECT_GT(share(list, cell(0), yellow), 0.005) << "the cursor row";
  EXPECT_LT(look(list, top, row_at(80)).alike, 0.7) << "the shop in place of the top page";
  EXPECT_GT(look(list, top, kBalance).alike, 0.8) << "the same balance";

  // Stops as soon as the panel opens, since one tap may not be enough and the number needed is
  // left open.
  for (int i = 0; i < 3 && a.shop_sel_flg == 0; ++i) tap_box(g, cell(0));
  ASSERT_EQ(a.shop_sel_flg, 8);
  ASSERT_EQ(a.selMnu, game::kShopCancel);
  g.frames(2);
  Picture panel;
  ASSERT_TRUE(capture_as(g, "point_shop_panel_" + lang, panel));
  EXPECT_LT(look(panel, list, kPanel).alike, 0.5);
  // Only the one-step buttons exist in the point shop.
  const double plus1 = look(panel, panel, {588 - 62, 290, 124, 51}).spread;
  // The panel's background has some spread of its own, so the missing buttons are measured against
  // +1 and not against zero: if +1 gives 20, these must stay below 12.
  EXPECT_LT(look(panel, panel, {232 - 62, 290, 124, 51}).spread, plus1 * 0.6) << "no -10";
  EXPECT_LT(look(panel, panel, {728 - 62, 290, 124, 51}).spread, plus1 * 0.6) << "no +10";
  // The first value belongs to cancel, the second to confirm. With limits of 2.0 and 0.5, two lit
  // buttons fail as surely as none.
  const auto [cancel_lit, confirm_still] = pulse(g, kCancel, kConfirm);
  EXPECT_GT(cancel_lit, 2.0) << "the panel opens on cancel";
  EXPECT_LT(confirm_still, 0.5);

  // The price depends on the goods in the list, so the test keeps the old balance and asks only
  // that it falls.
  const int before = game::sint_get(a, a.kakin_hensu, 0);
  // The panel opens on cancel, so confirm may take a second tap. The flag at 0 says only that the
  // panel has closed; the lower balance is what proves the purchase.
  for (int i = 0; i < 2 && a.shop_sel_flg != 0; ++i) tap_box(g, kConfirm);
  ASSERT_EQ(a.shop_sel_flg, 0);
  ASSERT_LT(game::sint_get(a, a.kakin_hensu, 0), before) << "bought";
  press_key(g, SDLK_ESCAPE);
  ASSERT_EQ(a.selItm, game::kPointShopMenu);
  // The loop must stop once the question is up: another tap at y 400 would land on its upper row,
  // which spans 370 to 450.
  for (int i = 0; i < 2 && a.selItm == game::kPointShopMenu; ++i) tap_box(g, row_at(360));
  ASSERT_EQ(a.selItm, game::kPointSaveAsk);
  ASSERT_EQ(a.selAsk, 1);
  g.frames(2);
  Picture ask;
  ASSERT_TRUE(capture_as(g, "point_save_ask_" + lang, ask));
  expect_no_gl_error("the save question");
  EXPECT_GT(share(ask, {100, 140, 760, 40}, white), 0.02) << "the question";
  EXPECT_GT(share(ask, {100, 270, 760, 40}, white), 0.02) << "what No does";
  // Both rows hold words, so the lit one is found by comparison: No must show more yellow than the
  // row above it by 0.006 of the area.
  EXPECT_GT(share(ask, row_text(460), yellow), share(ask, row_text(370), yellow) + 0.006) << "No, lit";
  // From 300 any price changes the hundreds: 299 already shows a 2. The whole balance box would be
  // a weaker test, as much of it could stay alike.
  EXPECT_LT(look(ask, list, kBalanceHundreds).alike, 0.8) << "the balance after the purchase";
}

TEST_P(PointMenuRender, TheTitlesReviewQuestionOpensOnReturn) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  auto& a = g.app();
  // Reaching the title phase is not enough; the logo and the fade must also be done, or the
  // picture would catch the screen half shown.
  for (int i = 0; i < 600 && !(a.gamPha == game::pha::kTitleMenu && a.logo_cnt == -1 && a.fade_cnt == 0); ++i)
    g.frames(1);
  ASSERT_EQ(a.gamPha, game::pha::kTitleMenu);
  g.frames(2);
  while (glGetError() != GL_NO_ERROR) {
  }
  Picture title;
  ASSERT_TRUE(capture_as(g, "point_title_" + lang, title));
  g.tap(690 + 121, 514 + 36);  // "Review"
  g.frames(3);
  ASSERT_EQ(a.gamPha, game::pha::kPointMenu);
  Picture review;
  ASSERT_TRUE(capture_as(g, "point_review_" + lang, review));
  expect_no_gl_error("the review question");
  EXPECT_GT(share(review, {100, 80, 760, 60}, white), 0.02) << "the invitation's two lines";
  // The review question has its rows at 320 and 410, and the lower one, Return, is the one lit on
  // opening.
  EXPECT_GT(share(review, row_text(410), yellow), share(review, row_text(320), yellow) + 0.006)
      << "Return, lit";
  // This row is not lit, so the check asks only that something is drawn there, whatever its
  // colour.
  EXPECT_GT(look(review, review, row_at(320)).spread, 8) << "Write a review";
}

// The language becomes the end of each test's name, which gtest requires to be unique and free of
// punctuation.
INSTANTIATE_TEST_SUITE_P(BothLanguages, PointMenuRender, ::testing::Values("en", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
