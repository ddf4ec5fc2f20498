// The innkeeper's offer in the real window (here without a display), in each
// language: her greeting types out alone on the window's top line, and only
// the answers' page puts her question on that line, with the two answers
// above the window and the party's gold on the plate at its right.  Set
// INN_SHOTS to a folder to keep the frames (inn_greeting, inn_question, with
// the language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::Box;
using test::Picture;

// The window's top line of text, left of where the plate would stand.
constexpr Box kTopLine{20, 482, 660, 46};
// The same line beyond the greeting's first few characters.
constexpr Box kTopLineRest{260, 482, 420, 46};
// The gold plate's figures, at the right end of the screen over the window
// (the inn's room leaves that corner black).
constexpr Box kGoldPlate{790, 422, 160, 40};
double pale(const Picture& p, Box b) {
  return test::share(p, b, [](int r, int g, int bl) { return r + g + bl > 420; });
}

class InnRender : public testing::TestWithParam<const char*> {};

TEST_P(InnRender, TheGreetingTypesAloneAndTheQuestionStandsWithTheAnswers) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g));
  auto& a = g.app();
  ASSERT_TRUE(test::talk_to_the_innkeeper(g));
  // A few characters of the greeting typed.
  for (int i = 0; i < 120 && !(a.scr_msg_wait == 1 && a.scr_msg_put_cnt >= 20); ++i) g.frames(1);
  ASSERT_EQ(a.scr_msg_wait, 1) << "the innkeeper speaks";
  ASSERT_LE(a.scr_msg_put_cnt, 50) << "caught while the greeting types";
  Picture greeting;
  ASSERT_TRUE(test::capture_as(g, "INN_SHOTS", "inn_greeting_" + lang, greeting));
  EXPECT_GT(test::bright(greeting, {20, 482, 200, 46}), 0.01) << "her first words on the top line";
  EXPECT_LT(test::bright(greeting, kTopLineRest), 0.002) << "nothing else shares the line while they type";
  EXPECT_LT(pale(greeting, kGoldPlate), 0.002) << "no gold plate over her words";

  // The page typed whole, then on to the answers.
  for (int i = 0; i < 150 && a.scr_msg_put_cnt < a.scr_msg_cnt_max; ++i) g.frames(1);
  g.frames(10);
  test::press_key(g, SDLK_1);
  for (int i = 0; i < 60 && a.scr_msg_wait != 2; ++i) g.frames(1);
  ASSERT_EQ(a.scr_msg_wait, 2) << "the answers are offered";
  g.frames(10);
  Picture question;
  ASSERT_TRUE(test::capture_as(g, "INN_SHOTS", "inn_question_" + lang, question));
  EXPECT_GT(test::bright(question, kTopLine), 0.03) << "her question on the top line";
  EXPECT_GT(pale(question, kGoldPlate), 0.05) << "the party's gold on the plate";
  // The two answers' windows above the window.
  for (const Box row : {Box{300, 128, 360, 60}, Box{300, 242, 360, 60}})
    EXPECT_GT(test::share(question, row, [](int r, int gr, int) { return r > 200 && gr > 150; }), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Languages, InnRender, testing::Values("ja", "en"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
