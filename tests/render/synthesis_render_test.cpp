// The synthesis counter over the inn in the real window (here without a
// display), in each language: the list, two jewels picked with the result
// and its fee, the question, the jewel made, and the notice of too little
// gold.  Set SYNTHESIS_SHOTS to a folder to keep the frames (synthesis_list,
// synthesis_result, synthesis_ask, synthesis_done, synthesis_notice, with
// the language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/play_record.h"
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
  return test::capture_as(g, "SYNTHESIS_SHOTS", name, pic);
}

constexpr Box cell(int i) {
  return {95 + 393 * (i % 2), 84 + 97 * (i / 2), 377, 88};
}
constexpr Box kPrompt{200, 394, 560, 32};
constexpr Box pick_name(int k) {
  return {132 + 401 * k, 434, 230, 34};
}
constexpr Box kResultName{330, 510, 260, 34};
constexpr Box kFee{840, 480, 80, 30};
constexpr Box kBandText{200, 300, 560, 40};
constexpr Box kButton{0, 484, 44, 44};

double yellow(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int b) { return r > 200 && g > 200 && b < 100; });
}

void tap_in(test::RealGame& g, Box b) {
  g.tap(b.x + b.w / 2, b.y + b.h / 2);
  g.frames(2);
}

class SynthesisRender : public ::testing::TestWithParam<const char*> {};

TEST_P(SynthesisRender, PicksResultQuestionAndDone) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest";
  auto& a = g.app();
  for (int item : {282, 312, 313, 316}) a.scr_flg[sf::item_held(item)] = 10;
  game::hen_gold_add(a, 2500 - game::hensu32_get(a, sv::kGold));
  a.scr_flg[sf::kEventLock] = 1;  // the counter's script holds the party
  a.scr_hensu[sv::kFacilityKind] = 3;
  a.scr_hensu[sv::kFacilityState] = 2;
  g.frames(12);
  ASSERT_EQ(a.scr_hensu[sv::kFacilityState], 3);
  ASSERT_EQ(a.have_item_list_max, 4);
  Picture list;
  ASSERT_TRUE(capture_as(g, "synthesis_list_" + lang, list));
  for (int i = 0; i < 4; ++i) EXPECT_GT(bright(list, cell(i)), 0.01) << "cell " << i;
  EXPECT_GT(yellow(list, kPrompt), 0.01) << "the prompt";

  // 312 (the second cell) picked by two taps, then 313 beside it.
  tap_in(g, cell(1));
  tap_in(g, cell(1));
  ASSERT_EQ(a.selSys, 1);
  tap_in(g, cell(2));
  tap_in(g, cell(2));
  ASSERT_EQ(a.selSys, 2);
  ASSERT_EQ(a.jewel_gousei_no, 317);
  Picture result;
  ASSERT_TRUE(capture_as(g, "synthesis_result_" + lang, result));
  for (int k = 0; k < 2; ++k) EXPECT_GT(bright(result, pick_name(k)), 0.01) << "pick " << k;
  EXPECT_GT(yellow(result, kResultName), 0.01) << "the made jewel";
  EXPECT_GT(bright(result, kFee), 0.01) << "the fee";

  tap_in(g, kButton);
  ASSERT_EQ(a.selSys, 3);
  Picture ask;
  ASSERT_TRUE(capture_as(g, "synthesis_ask_" + lang, ask));
  EXPECT_LT(look(ask, result, test::kQuestionBand).alike, 0.7) << "the question band";
  for (int k = 0; k < 2; ++k) EXPECT_GT(bright(ask, test::question_answer(k)), 0.01) << "answer " << k;

  tap_in(g, test::question_answer(0));
  ASSERT_EQ(a.selSys, 4);
  Picture done;
  ASSERT_TRUE(capture_as(g, "synthesis_done_" + lang, done));
  EXPECT_GT(bright(done, kBandText), 0.01) << "the jewel made";
  EXPECT_EQ(game::hensu32_get(a, sv::kGold), 500);

  // Once more with the 500 gold left: too little for 2,000.
  tap_in(g, {0, 0, 960, 640});
  ASSERT_EQ(a.selSys, 0);
  g.frames(8);
  tap_in(g, cell(1));
  tap_in(g, cell(1));
  tap_in(g, cell(2));
  tap_in(g, cell(2));
  ASSERT_EQ(a.selSys, 2);
  tap_in(g, kButton);
  ASSERT_EQ(a.selEqu, 2);
  Picture notice;
  ASSERT_TRUE(capture_as(g, "synthesis_notice_" + lang, notice));
  EXPECT_GT(bright(notice, kBandText), 0.01) << "the notice";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SynthesisRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
