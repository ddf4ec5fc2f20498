// The mayor by the town's west wall in the real window (here without a
// display), in each language: her request and, once the wraith is gone, her
// thanks open with her name on the plate above the window, as every
// townsperson's words do, and her lines end inside the window.  Set
// MAYOR_SHOTS to a folder to keep the frames (mayor_request,
// mayor_reminder, mayor_thanks, with the language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/save_map.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::Box;
using test::Picture;

constexpr int kTown = 1;
constexpr size_t kGreeted = 161, kWraithGone = 173;
// The mayor stands in cell (1, 6); the leader talks to her from the right.
constexpr int kTalkX = 2, kTalkY = 6;
// The name on the plate above the window (the plate's frame left out).
constexpr Box kPlateName{30, 424, 330, 38};
// The window's top line of text, and the window's right margin beside its
// first two lines (the next-page mark stands beside the third).
constexpr Box kTopLine{20, 482, 900, 46};
constexpr Box kPastTheLines{934, 480, 26, 92};

// Talks to the mayor and waits until her first page stands whole.
bool first_page(test::RealGame& g) {
  auto& a = g.app();
  test::press_key(g, SDLK_1);
  for (int i = 0;
       i < 200 && !(a.scr_msg_wait == 1 && a.scr_msg_cnt_max > 0 && a.scr_msg_put_cnt >= a.scr_msg_cnt_max);
       ++i)
    g.frames(1);
  g.frames(8);
  return a.scr_msg_wait == 1;
}

class MayorRender : public testing::TestWithParam<const char*> {};

TEST_P(MayorRender, HerWordsShowHerNameOnThePlateAndEndInsideTheWindow) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  auto& a = g.app();
  ASSERT_TRUE(test::new_game_at_the_title(g));
  a.scr_flg[kGreeted] = 1;  // the gatekeeper's welcome is past
  a.scr_hensu[game::save_var::kMapNumber] = kTown;
  a.scr_flg[60] = 0;
  a.gamPha = game::pha::kMapLoad;
  for (int i = 0; i < 300 && a.gamPha != game::pha::kField; ++i) g.frames(1);
  ASSERT_EQ(a.gamPha, game::pha::kField);
  g.frames(30);
  ASSERT_TRUE(test::walk_to(g, SDLK_UP, -1, kTalkY));
  ASSERT_TRUE(test::walk_to(g, SDLK_LEFT, kTalkX, -1));
  test::press_key(g, SDLK_LEFT);  // turns to her: she stands in the way
  test::press_key(g, SDLK_1);     // the first press only wakes the pad

  // Her request, her reminder once the hunt is under way, her thanks.
  for (const char* talk : {"request", "reminder", "thanks"}) {
    SCOPED_TRACE(talk);
    const bool thanks = std::string(talk) == "thanks";
    a.scr_flg[kWraithGone] = thanks ? 1 : 0;
    ASSERT_TRUE(first_page(g)) << "she speaks";
    Picture shot;
    ASSERT_TRUE(test::capture_as(g, "MAYOR_SHOTS", std::string("mayor_") + talk + "_" + lang, shot));
    EXPECT_GT(test::bright(shot, kTopLine), 0.02) << "her words";
    EXPECT_LT(test::bright(shot, kPastTheLines), 0.001) << "every line ends inside the window";
    EXPECT_GT(test::bright(shot, kPlateName), 0.04) << "her name on the plate";
    if (thanks) break;  // her last page would end the story
    // Paged through to its end.
    for (int i = 0; i < 6 && (a.scr_msg_idx != -1 || a.scr_msg_wait != 0); ++i) {
      test::press_key(g, SDLK_1);
      g.frames(36);
    }
    ASSERT_EQ(a.scr_msg_wait, 0) << "her request is over";
    g.frames(10);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MayorRender, testing::Values("ja", "en"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
