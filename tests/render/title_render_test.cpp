// The title screen as the running game shows it in the real window (here
// without a display): the title picture behind, the logo, and the menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/codes/game_phase.h"
#include "base/host.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;

using test::Picture;

struct Area {
  int bright = 0;  // pixels of white ink
  int grey = 0;    // pixels of light grey ink
  int lit = 0;     // pixels that are not black
  int warm = 0;    // pixels where red stands well above blue
};

Area look(const Picture& p, int x0, int y0, int x1, int y1) {
  Area a;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const uint8_t* c = p.at(x, y);
      if (c[0] > 200 && c[1] > 200 && c[2] > 200) ++a.bright;
      if (c[0] > 140 && c[0] <= 200 && c[1] > 140 && c[1] <= 200 && c[2] > 140 && c[2] <= 200) ++a.grey;
      if (c[0] + c[1] + c[2] > 60) ++a.lit;
      if (c[0] > c[2] + 60) ++a.warm;
    }
  }
  return a;
}

TEST(TitleRender, TheTitleShowsItsPictureLogoAndMenu) {
  test::RealGame game;
  ASSERT_TRUE(game.ok()) << game.why();
  game::GameLib& app = game.app();
  for (int i = 0; i < 600 && !(app.gamPha == pha::kTitleMenu && app.logo_cnt == -1 && app.fade_cnt == 0); ++i)
    game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kTitleMenu);
  ASSERT_EQ(app.logo_cnt, -1) << "the logo has waved into place";
  game.frames(2);

  Picture shot;
  ASSERT_TRUE(game.capture(shot, "TITLE_SHOT"));
  ASSERT_EQ(shot.w, 960);
  ASSERT_EQ(shot.h, 640);

  // The picture fills the background between the logo and the menu.
  const Area sky = look(shot, 20, 320, 180, 400);
  EXPECT_GT(sky.lit, 160 * 80 * 9 / 10) << "the title picture is behind everything";
  // The logo stands at the top, warm coloured.
  const Area logo = look(shot, 200, 90, 760, 200);
  EXPECT_GT(logo.warm, 560 * 110 / 5);
  // Without a save the top row holds NEW GAME and a greyed LOAD GAME.
  EXPECT_GT(look(shot, 192 + 40, 430, 192 + 202, 462).bright, 80) << "NEW GAME";
  const Area load = look(shot, 524 + 40, 430, 524 + 202, 462);
  EXPECT_EQ(load.bright, 0) << "LOAD GAME is greyed";
  EXPECT_GT(load.grey, 80) << "LOAD GAME";
  EXPECT_GT(look(shot, 26 + 40, 534, 26 + 202, 566).bright, 80) << "HELP";
}

}  // namespace
