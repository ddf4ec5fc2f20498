// The ending played from the field: the scene-end code 10 a script leaves
// opens it, a tap before three seconds of the game's clock does nothing, a
// tap after them makes the clear data and offers it on the save screen,
// which the player leaves for the title without saving.  In the sample
// story it is the mayor's thanks, once the wraith is gone, that ends it.
#include <gtest/gtest.h>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace pha = game::pha;

constexpr int kTown = 1;
constexpr int kWraithGone = 173;  // the wraith of the ice cave has faded away

TEST(EndingPlay, TheEndingWaitsThreeSecondsThenATapClearsTheGameAndLeadsToTheTitle) {
  auto o = test::sample_world();
  o.language = "en";
  test::Play p(std::move(o));
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  a.scr_hensu[game::save_var::kSceneEnd] = 10;
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == pha::kEnding; }, p.host.gsys.steps_run + 10));
  p.run(2);
  const int64_t start = p.hp.clock.now_ms();
  p.run(3, "0 tap 480 320\n");
  EXPECT_EQ(a.gamPha, pha::kEnding) << "too early";
  ASSERT_TRUE(p.run_until([&] { return p.hp.clock.now_ms() - start >= 3100; }, p.host.gsys.steps_run + 400));
  EXPECT_EQ(a.gamPha, pha::kEnding);
  p.run(3, "0 tap 480 320\n");
  EXPECT_EQ(a.sys_save[game::sys_byte::kCleared], 1);
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == pha::kSave; }, p.host.gsys.steps_run + 10))
      << "the clear data is offered for saving";
  EXPECT_EQ(a.clr_save_flg, 1);
  // Not saved: back asks "Return to title?" with the cursor on No.
  p.run(3, "0 tap 20 20\n");  // soft key 1, "Title"
  EXPECT_EQ(a.genCnt, 1);
  EXPECT_EQ(a.genFlg, 1);
  p.run(3, "0 press right\n");
  EXPECT_EQ(a.genFlg, 0);
  p.run(3, "0 press a\n");
  EXPECT_TRUE(p.run_until([&] { return p.at_title(); }, p.host.gsys.steps_run + 100))
      << "Yes leads on to the title";
  EXPECT_EQ(a.clr_save_flg, 0);
}

TEST(EndingPlay, TheMayorsThanksOnceTheWraithIsGoneEndTheStory) {
  struct Case {
    const char* lang;
    const char* first;
  } cases[] = {{"ja", "「なんと、氷の洞くつの亡霊を鎮めてくれたとな！」"},
               {"en", "“What? You laid the wraith of the ice cave”"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    test::Play p(test::sample_world(c.lang));
    ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(p));
    auto& a = p.app();
    // Before the wraith she speaks of the Gobblers, and the story goes on.
    ASSERT_TRUE(test::walk_to(p, "up", -1, 6));
    ASSERT_TRUE(test::walk_to(p, "left", 2, -1));
    test::expect_at(p, kTown, 2, 6, "beside the mayor");
    test::face(p, "left");
    test::decide(p);
    p.run(30);
    test::tap_through(p);
    ASSERT_TRUE(test::settle(p));
    EXPECT_EQ(a.gamPha, pha::kField);

    a.scr_flg[kWraithGone] = 1;
    test::face(p, "left");  // after the taps, a direction wakes the pad's keys
    test::decide(p);
    ASSERT_TRUE(p.run_until([&] { return test::page_shown(a); }, p.host.gsys.steps_run + 200));
    EXPECT_EQ(test::dump(p)["msg_lines"][0], c.first);
    EXPECT_EQ(a.gamPha, pha::kField) << "her thanks are read first";
    for (int i = 0; i < 12 && a.gamPha != pha::kEnding; ++i) p.run(40, "0 tap 480 320\n");
    ASSERT_EQ(a.gamPha, pha::kEnding) << "the ending follows her last word";
  }
}

}  // namespace
