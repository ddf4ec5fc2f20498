// The help screen from the title in the real window (here without a
// display), in each language: the nine topics in two columns, then a page
// of the controls with its pictures beside the lines, and a page of the
// battle with the language's own sheet.  Set HELP_SHOTS to a folder to keep
// the frames (help_topics, help_controls, help_battle, with the language
// after the name).
#include <gtest/gtest.h>

#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;

using test::Box;
using test::look;
using test::Picture;
using test::share;

constexpr int kBattle1 = 5;

bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "HELP_SHOTS", name, pic);
}

// Topic i's button: column i % 2, row i / 2.
constexpr Box topic(int i) {
  return {i % 2 == 0 ? 9 : 505, 88 + 110 * (i / 2), 446, 88};
}
// The page: the pictures' column beside the lines, and the lines.
constexpr Box kPictures{8, 164, 450, 420};
constexpr Box kLines{463, 164, 490, 420};

bool white(int r, int g, int b) {
  return r > 200 && g > 200 && b > 200;
}

class HelpScreenRender : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpScreenRender, TheTopicsAndPagesWithTheirPictures) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  auto& a = g.app();
  for (int i = 0; i < 600 && !(a.gamPha == pha::kTitleMenu && a.logo_cnt == -1 && a.fade_cnt == 0); ++i)
    g.frames(1);
  ASSERT_EQ(a.gamPha, pha::kTitleMenu);
  Picture title;
  ASSERT_TRUE(g.capture(title));
  g.tap(147, 550);  // HELP
  g.frames(20);
  ASSERT_EQ(a.gamPha, pha::kHelp);

  Picture topics;
  ASSERT_TRUE(capture_as(g, "help_topics_" + lang, topics));
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(look(topics, title, topic(i)).spread, 8) << "the topic's button and title";
    EXPECT_GT(share(topics, topic(i), white), 0.004) << "its title in white";
  }

  // The controls: sheet 0, the same pictures in both languages.
  g.tap(232, 88 + 44);
  g.frames(10);
  ASSERT_EQ(a.sys_menu_pha, 1) << "the page";
  Picture controls;
  ASSERT_TRUE(capture_as(g, "help_controls_" + lang, controls));
  EXPECT_GT(look(controls, topics, kPictures).spread, 12) << "the pictures beside the lines";
  EXPECT_GT(share(controls, kLines, white), 0.02) << "the lines";

  // Back to the topics, then the first battle topic on its own sheet.
  g.tap(20, 20);
  g.frames(10);
  ASSERT_EQ(a.sys_menu_pha, 0) << "the topics again";
  g.tap(topic(kBattle1).x + 223, topic(kBattle1).y + 44);
  g.frames(10);
  ASSERT_EQ(a.sys_menu_pha, 1);
  Picture battle;
  ASSERT_TRUE(capture_as(g, "help_battle_" + lang, battle));
  EXPECT_GT(look(battle, topics, kPictures).spread, 12);
  EXPECT_LT(look(battle, controls, kPictures).alike, 0.8) << "another sheet's pictures";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpScreenRender, ::testing::Values("ja", "en"));

}  // namespace
