// The guild's mission board over the inn in the real window (here without a
// display), in each language: the list with the mission in progress and its
// texts and the target's model growing in, then the accept question.  Set
// MISSION_SHOTS to a folder to keep the frames (mission_growing,
// mission_board, mission_ask, with the language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/save_map.h"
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
  return test::capture_as(g, "MISSION_SHOTS", name, pic);
}

constexpr Box row(int i) {
  return {99, 85 + 97 * i, 540, 88};
}
constexpr Box kInfoHead{36, 508, 400, 28};
constexpr Box kDescription{60, 540, 600, 60};
constexpr Box kTarget{684, 326, 230, 82};
constexpr Box kProgress{670, 604, 280, 28};
constexpr Box kTitle{209, 0, 542, 51};
constexpr Box kQuestionBand{0, 266, 960, 108};
constexpr Box kPreview{680, 80, 280, 230};
constexpr Box kQuestion{250, 276, 460, 34};

// The target's model stands out from the dim wall behind it.
double light(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int b) { return r + g + b > 330; });
}

double cyan(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int b) { return r < 100 && g > 200 && b > 200; });
}

class MissionBoardRender : public ::testing::TestWithParam<const char*> {};

TEST_P(MissionBoardRender, TheBoardWithTheMissionInProgressAndTheQuestion) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest";
  auto& a = g.app();
  a.scr_hensu[21] = 200;
  a.scr_hensu[sv::kMissionRank] = 0;
  a.scr_hensu[sv::kMission] = 0;
  a.scr_hensu[sv::kMissionDefeats] = 1;
  a.scr_flg[sf::kMissionState] = 1;
  a.scr_flg[sf::kMissionState + 1] = 2;  // done: open again
  a.scr_flg[sf::kEventLock] = 1;         // the counter's script holds the party
  a.scr_hensu[sv::kFacilityKind] = 10;
  a.scr_hensu[sv::kFacilityState] = 2;
  // The target's model grows to one and a half times its size over 0.3 s.
  const float first = test::monster_model_scale(g);
  ASSERT_EQ(a.scr_hensu[sv::kFacilityState], 3);
  ASSERT_GE(first, 0) << "the target's model";
  EXPECT_LT(first, 1.1f) << "the first frame";
  Picture growing;
  ASSERT_TRUE(capture_as(g, "mission_growing_" + lang, growing));
  g.frames(9);
  EXPECT_FLOAT_EQ(test::monster_model_scale(g), 1.5f) << "after nine steps";
  Picture board;
  ASSERT_TRUE(capture_as(g, "mission_board_" + lang, board));
  for (int i = 0; i < 4; ++i) EXPECT_GT(bright(board, row(i)), 0.01) << "row " << i;
  EXPECT_GT(cyan(board, kInfoHead), 0.01) << "the mission's heading";
  EXPECT_GT(bright(board, kDescription), 0.01) << "its description";
  EXPECT_GT(bright(board, kTarget), 0.01) << "its target";
  EXPECT_GT(bright(board, kProgress), 0.01) << "the defeats so far";
  EXPECT_GT(bright(board, kTitle), 0.01) << "the name plate";
  EXPECT_GT(light(board, kPreview), 1.5 * light(growing, kPreview))
      << "the model covers more once grown: " << light(growing, kPreview) << " then "
      << light(board, kPreview);

  // A tap on the lit row asks.
  g.tap(row(0).x + 270, row(0).y + 44);
  ASSERT_EQ(a.genFlg, 1);
  g.frames(2);
  Picture ask;
  ASSERT_TRUE(capture_as(g, "mission_ask_" + lang, ask));
  EXPECT_LT(look(ask, board, kQuestionBand).alike, 0.7) << "the question band";
  EXPECT_GT(bright(ask, kQuestion), 0.02) << "the question";
  for (int k = 0; k < 2; ++k) EXPECT_GT(bright(ask, test::question_answer(k)), 0.01) << "answer " << k;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MissionBoardRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
