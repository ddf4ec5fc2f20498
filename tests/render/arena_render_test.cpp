// The arena counter in the real window (here without a display), in each
// language: the cup page, the course panel with its levels, the entry
// question and the not-enough page.  Set ARENA_SHOTS to a folder to keep the
// frames (arena_cups, arena_cup_opened, arena_course, arena_ask,
// arena_no_gold, with the language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;
using test::Box;
using test::bright;
using test::look;
using test::Picture;
using test::share;

bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "ARENA_SHOTS", name, pic);
}

constexpr Box cup_button(int i) {
  return {108 + 196 * i, 176, 92, 92};
}
constexpr Box kTitle{209, 0, 542, 51};
constexpr Box kHeading{200, 105, 560, 50};
constexpr Box kRounds{215, 214, 560, 128};
constexpr Box kPrize{200, 346, 600, 36};
constexpr Box level_box(int i) {
  return {157 + 318 * i - 140, 500, 280, 130};
}
constexpr Box kQuestion{250, 276, 460, 34};

double lit(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int b) { return r + g + b > 400; });
}

class ArenaRender : public ::testing::TestWithParam<const char*> {};

TEST_P(ArenaRender, CupsCourseQuestionAndNotEnoughMoney) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest";
  auto& a = g.app();
  a.scr_hensu[sv::kArenaCupGate] = 40;
  a.scr_flg[sf::arena_course_open(1, 0)] = 1;  // cup 1 open, cup 2 shut
  a.scr_flg[sf::arena_course_open(0, 1)] = 1;  // NORMAL of cup 0 won over EASY
  game::sint_set(a, a.scr_hensu, sv::kGold, 2600);
  a.scr_flg[sf::kEventLock] = 1;
  a.scr_hensu[sv::kFacilityKind] = 5;
  a.scr_hensu[sv::kFacilityState] = 2;
  g.frames(12);
  ASSERT_EQ(a.scr_hensu[sv::kFacilityState], 3);
  Picture cups;
  ASSERT_TRUE(capture_as(g, "arena_cups_" + lang, cups));
  EXPECT_GT(bright(cups, kTitle), 0.01) << "the name plate";
  for (int i = 0; i < 2; ++i) EXPECT_GT(lit(cups, cup_button(i)), 0.1) << "cup " << i;
  EXPECT_LT(lit(cups, cup_button(2)), lit(cups, cup_button(1)) / 2) << "the shut cup is dimmed";
  // It is half see-through, not darkened: against the same cup open, what
  // stands behind it adds to the half of the cup's own light.
  a.scr_flg[sf::arena_course_open(2, 0)] = 1;
  g.frames(2);
  Picture opened;
  ASSERT_TRUE(capture_as(g, "arena_cup_opened_" + lang, opened));
  a.scr_flg[sf::arena_course_open(2, 0)] = 0;
  g.frames(2);
  const Box inner{cup_button(2).x + 21, cup_button(2).y + 21, 50, 50};
  const double shut = test::brightness(look(cups, opened, inner));
  const double open = test::brightness(look(opened, cups, inner));
  EXPECT_LT(shut, 0.8 * open) << "dimmer than open";
  EXPECT_GT(shut - open / 2, 8) << "the room shows through: " << shut << " against " << open;

  // Cup 0's levels: the course panel over the whole screen.
  g.tap(cup_button(0).x + 46, cup_button(0).y + 46);
  g.frames(2);
  ASSERT_EQ(a.selGrp, 1);
  Picture course;
  ASSERT_TRUE(capture_as(g, "arena_course_" + lang, course));
  EXPECT_GT(bright(course, kHeading), 0.01) << "the cup heading";
  EXPECT_GT(bright(course, kRounds), 0.02) << "the four fights";
  EXPECT_GT(bright(course, kPrize), 0.01) << "the prize";
  for (int i = 0; i < 2; ++i) EXPECT_GT(bright(course, level_box(i)), 0.01) << "open level " << i;
  EXPECT_LT(bright(course, level_box(2)), 0.002) << "HARD is dimmed";

  // The question, then NORMAL's fee of 3,000 is more than the 2,600 held.
  g.tap(157 + 318, 520);
  g.tap(157 + 318, 520);
  g.frames(2);
  ASSERT_EQ(a.selGrp, 2);
  Picture ask;
  ASSERT_TRUE(capture_as(g, "arena_ask_" + lang, ask));
  EXPECT_LT(look(ask, course, test::kQuestionBand).alike, 0.7) << "the question band";
  EXPECT_GT(bright(ask, kQuestion), 0.02) << "the question";
  for (int k = 0; k < 2; ++k) EXPECT_GT(bright(ask, test::question_answer(k)), 0.01) << "answer " << k;
  g.tap(test::question_answer(0).x + 90, test::question_answer(0).y + 25);
  g.frames(2);
  ASSERT_EQ(a.selGrp, 3);
  Picture no_gold;
  ASSERT_TRUE(capture_as(g, "arena_no_gold_" + lang, no_gold));
  EXPECT_GT(bright(no_gold, {250, 296, 460, 40}), 0.02) << "the refusal";
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kGold), 2600);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ArenaRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
