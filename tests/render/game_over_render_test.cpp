// The game over screen as the running game shows it in the real window (here
// without a display): with too few points the resume row's text is grey
// under the cursor while the other rows are white, and the resume's
// confirmation asks Yes or No with No lit.  The two screenshots are kept in
// the test's working folder as shots/game_over_menu.png and
// shots/game_over_confirm.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/host.h"
#include "state/point_record.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;

using test::Picture;

struct Ink {
  int white = 0, grey = 0, yellow = 0;
};

Ink look(const Picture& p, int x0, int y0, int x1, int y1) {
  Ink k;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const uint8_t* c = p.at(x, y);
      if (c[0] > 220 && c[1] > 220 && c[2] > 220) ++k.white;
      if (c[0] > 110 && c[0] < 150 && c[1] > 110 && c[1] < 150 && c[2] > 110 && c[2] < 150) ++k.grey;
      if (c[0] > 220 && c[1] > 220 && c[2] < 60) ++k.yellow;
    }
  }
  return k;
}

// The last frame, kept as shots/`name`.png.
void shoot(test::RealGame& g, const char* name, Picture& pic) {
  std::filesystem::create_directories("shots");
  const std::string file = (std::filesystem::absolute("shots") / (std::string(name) + ".png")).string();
  setenv("GAME_OVER_SHOT_FILE", file.c_str(), 1);
  ASSERT_TRUE(g.capture(pic, "GAME_OVER_SHOT_FILE"));
  ASSERT_EQ(pic.w, 960);
  ASSERT_EQ(pic.h, 640);
}

TEST(GameOverRender, TheResumeRowIsGreyBelowHundredPointsAndTheConfirmationLightsNo) {
  test::RealGame game("en");
  ASSERT_TRUE(game.ok()) << game.why();
  game::GameLib& app = game.app();
  for (int i = 0; i < 600 && app.gamPha != pha::kTitleMenu; ++i) game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kTitleMenu);
  game::kakin_dat_set(game.gs(), app, 99, false);
  app.gamPha = pha::kGameOverSetup;
  game.frames(10);
  ASSERT_EQ(app.gamPha, pha::kGameOver);
  ASSERT_EQ(app.q_active, 1);
  ASSERT_EQ(app.selAsk, 0);

  Picture menu;
  shoot(game, "game_over_menu", menu);
  if (HasFatalFailure()) return;
  const Ink resume = look(menu, 140, 250, 824, 286);
  EXPECT_GT(resume.grey, 60) << "the resume row's text is grey";
  EXPECT_EQ(resume.yellow, 0) << "even under the cursor";
  EXPECT_GT(look(menu, 140, 312, 824, 348).white, 60) << "Retry";
  EXPECT_GT(look(menu, 140, 374, 824, 410).white, 60) << "Return to title";
  EXPECT_GT(look(menu, 300, 160, 660, 240).white, 60) << "Game Over";

  // With the points the resume asks first.
  game::kakin_dat_set(game.gs(), app, 150, false);
  app.q_active2 = 1;
  app.q_selAsk = 1;
  game.frames(3);
  Picture confirm;
  shoot(game, "game_over_confirm", confirm);
  if (HasFatalFailure()) return;
  EXPECT_GT(look(confirm, 140, 374, 824, 410).yellow, 20) << "No is lit";
  EXPECT_EQ(look(confirm, 140, 312, 824, 348).yellow, 0);
  EXPECT_GT(look(confirm, 140, 312, 824, 348).white, 20) << "Yes";
  EXPECT_EQ(look(confirm, 300, 180, 660, 230).white > 0, true) << "the question";
}

}  // namespace
