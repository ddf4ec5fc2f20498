// The option screen and the pad settings over the inn in the real window
// (here without a display), in each language: page 1 with its two gauges,
// page 3 with the difficulty alone, the "Default" question and the pad
// settings' tinted placement area with the pad in it.
// Set SAVE_SHOTS to a folder to keep the frames (option_page1,
// option_page3, option_reset, pad_settings, with the language after the
// name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::Box;
using test::look;
using test::Picture;
using test::press_key;

bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "SAVE_SHOTS", name, pic);
}

// Row i of a page: its label and its value window.
constexpr Box label(int i) {
  return {117, 121 + 84 * i, 300, 30};
}
constexpr Box value_box(int i) {
  return {480, 121 + 84 * i - 8, 358, 36};
}
// The music gauge's filled half and its empty right end at volume 50.
constexpr Box kMusicFill{480, 120, 150, 16};
constexpr Box kMusicEmpty{700, 120, 140, 16};
constexpr Box kBand{0, 267, 960, 108};
constexpr Box kArea{0, 128, 470, 512};

bool open_options(test::RealGame& g) {
  auto& a = g.app();
  press_key(g, SDLK_TAB);
  for (int i = 0; i < 20 && !(a.mnuFlg == game::mnu::kTopPage && a.menu_act_time == 0); ++i) g.frames(1);
  if (a.mnuFlg != game::mnu::kTopPage || a.menu_act_time != 0) return false;
  g.tap(753 + 78, 300 + 66);  // System
  g.frames(2);
  g.tap(417 + 60, 300 + 56);  // Options
  g.frames(3);
  return g.gs().delegate_idx == 2;
}

class OptionScreensRender : public ::testing::TestWithParam<const char*> {};

TEST_P(OptionScreensRender, PagesGaugesTheQuestionAndThePadSettings) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest";
  auto& a = g.app();
  Picture field;
  ASSERT_TRUE(capture_as(g, "option_field_" + lang, field));
  ASSERT_TRUE(open_options(g));
  a.sys_save[2] = 50;
  g.frames(2);
  Picture page1;
  ASSERT_TRUE(capture_as(g, "option_page1_" + lang, page1));
  for (int i = 0; i < 6; ++i) EXPECT_GT(look(page1, page1, label(i)).spread, 6) << "label " << i;
  for (int i = 2; i < 6; ++i) EXPECT_GT(look(page1, page1, value_box(i)).spread, 6) << "value " << i;
  const auto fill = look(page1, field, kMusicFill);
  EXPECT_GT(fill.r, 150) << "the gauge's pink fill";
  EXPECT_GT(fill.b, 150);
  EXPECT_LT(look(page1, field, kMusicEmpty).r + look(page1, field, kMusicEmpty).g, 60) << "black past 50";

  // Page 3: the difficulty alone.
  g.tap(10 + 20, 289 + 20);  // back a page from page 1
  g.frames(2);
  ASSERT_EQ(a.selOptSta, 12);
  Picture page3;
  ASSERT_TRUE(capture_as(g, "option_page3_" + lang, page3));
  EXPECT_GT(look(page3, page3, label(0)).spread, 6);
  EXPECT_GT(look(page3, page3, value_box(0)).spread, 6);
  for (int i = 2; i < 6; ++i) EXPECT_LT(look(page3, page1, value_box(i)).alike, 0.5) << "no row " << i;

  // "Default" on page 2 asks.
  g.tap(10 + 20, 289 + 20);
  g.frames(2);
  ASSERT_EQ(a.selOptSta, 6);
  g.tap(660, 121 + 84 * 5 + 10);
  g.frames(2);
  ASSERT_EQ(a.selSubMnu, 1);
  Picture ask;
  ASSERT_TRUE(capture_as(g, "option_reset_" + lang, ask));
  const auto band = look(ask, page3, kBand);
  EXPECT_LT(band.alike, 0.5);
  EXPECT_GT(look(ask, ask, {200, 274, 560, 36}).spread, 8) << "the question";
  g.tap(258 + 91, 320 + 25);  // Yes
  g.frames(2);
  ASSERT_EQ(a.selSubMnu, 0);

  // The pad settings from row 4 of page 1.
  g.tap(10 + 20, 289 + 20);
  g.frames(2);
  ASSERT_EQ(a.selOptSta, 0);
  g.tap(660, 121 + 84 * 4 + 10);
  g.frames(3);
  ASSERT_EQ(g.gs().delegate_idx, 3);
  Picture pad;
  ASSERT_TRUE(capture_as(g, "pad_settings_" + lang, pad));
  const auto tint = look(pad, field, {300, 140, 160, 200});
  EXPECT_GT(tint.r, 180) << "the magenta placement area";
  EXPECT_GT(tint.b, 180);
  EXPECT_LT(tint.g, 120);
  EXPECT_GT(look(pad, pad, {14, 370, 256, 256}).spread, 8) << "the pad preview in its corner";
  EXPECT_GT(look(pad, pad, {569, 439, 292, 51}).spread, 6) << "Decide";
  EXPECT_GT(look(pad, pad, {569, 519, 292, 51}).spread, 6) << "Redo";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, OptionScreensRender, ::testing::Values("en", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
