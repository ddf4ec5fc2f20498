// The party strip's faces as the running game draws them in the real window
// (here without a display): a member's smile at the victory, its eyes and
// mouth laid over the quiet face of the battle panel, joins that face with
// no seam round the pieces laid over it.  Set PANEL_SHOTS to a folder to
// keep the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/draw.h"
#include "graphics/sprites.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"
#include "ui/widgets/menu_bust.h"

namespace {

using test::Picture;

constexpr int kPanelX = 300, kPanelY = 300;  // where the face is drawn
constexpr int kLowView = 7;                  // the strip's view of the face
constexpr int kSmile = 3;                    // the victory's expression

// Each character's first view and first overlay, and where its eyes and
// mouth lie on its sheet.
struct Face {
  int view, overlay, eyes_x, eyes_y, mouth_x, mouth_y;
};
constexpr Face kFaces[] = {
    {451, 460, 80, 55, 109, 95},  {469, 478, 88, 57, 115, 95}, {487, 496, 81, 43, 103, 85},
    {505, 514, 89, 62, 118, 100}, {523, 532, 91, 59, 122, 97},
};

// The pixels of the frame of a box (left and right columns, bottom row)
// that differ between two pictures.
int frame_differing(const Picture& a, const Picture& b, int x0, int y0, int w, int h) {
  int n = 0;
  auto check = [&](int x, int y) {
    for (int k = 0; k < 3; ++k)
      if (std::abs(a.at(x, y)[k] - b.at(x, y)[k]) > 12) {
        ++n;
        return;
      }
  };
  for (int y = y0; y < y0 + h; ++y) {
    check(x0, y);
    check(x0 + w - 1, y);
  }
  for (int x = x0; x < x0 + w; ++x) check(x, y0 + h - 1);
  return n;
}

TEST(BattlePanelRender, TheVictorySmileJoinsTheQuietFaceWithoutASeam) {
  test::RealGame g("en");
  ASSERT_TRUE(g.ok()) << g.why();
  g.frames(45);
  int chr = 0, face = 0;
  g.gs().test_screen = [&](game::gameSystem& gs, game::GameLib& app) {
    game::setColor(gs, 0x405060, 255);
    game::fillRect(gs, 0, 0, 960, 640, 0);
    game::menu_bup_draw_sub(gs, app, kPanelX, kPanelY, chr, kLowView, face, 0);
  };
  for (chr = 0; chr < 5; ++chr) {
    const Face& f = kFaces[chr];
    const game::PtnPicture cut = game::ptn_picture(g.gs(), g.app(), f.view + kLowView);
    const game::PtnPicture eyes = game::ptn_picture(g.gs(), g.app(), f.overlay + kSmile - 1);
    const game::PtnPicture mouth = game::ptn_picture(g.gs(), g.app(), f.overlay + kSmile + 2);
    ASSERT_GT(eyes.w, 0);
    ASSERT_GT(mouth.w, 0);
    Picture quiet, smile;
    face = 0;
    g.frames(2);
    ASSERT_TRUE(test::capture_as(g, "PANEL_SHOTS", "quiet_" + std::to_string(chr), quiet));
    face = kSmile;
    g.frames(2);
    ASSERT_TRUE(test::capture_as(g, "PANEL_SHOTS", "smile_" + std::to_string(chr), smile));
    // The smile is there...
    const int ex = kPanelX + f.eyes_x - cut.x, ey = kPanelY + f.eyes_y - cut.y;
    const int mx = kPanelX + f.mouth_x - cut.x, my = kPanelY + f.mouth_y - cut.y;
    int changed = 0;
    for (int y = ey; y < ey + eyes.h; ++y)
      for (int x = ex; x < ex + eyes.w; ++x) changed += quiet.at(x, y)[0] != smile.at(x, y)[0];
    EXPECT_GT(changed, 20) << "character " << chr << " smiles";
    // ...and the edges of its pieces are the quiet face's own.
    EXPECT_LE(frame_differing(quiet, smile, ex, ey, eyes.w, eyes.h), 2)
        << "round the eyes of character " << chr;
    EXPECT_LE(frame_differing(quiet, smile, mx, my, mouth.w, mouth.h), 2)
        << "round the mouth of character " << chr;
  }
}

}  // namespace
