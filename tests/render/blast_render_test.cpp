// The bomb's blast in the real window (here without a display): the first
// gallery's powder barrel, set down in the first room and lit, bursts into
// flame over its cell.  The flame fills the blast's box in the frames the
// blast lives, twelve steps from the one it goes off in, and neither
// before nor after, and stays inside its box.  Set BLAST_SHOTS to a folder
// to keep the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "script/scene.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;

constexpr int kGallery = 19;
constexpr size_t kBarrel = 5;              // the gallery's bomb
constexpr int kBarrelX = 3, kBarrelY = 6;  // in the first room, clear of the torches and the pot
constexpr int kBlastLife = 12;
constexpr int kBurst = 94;  // the blast picture's side

// Share of the box's pixels that are flame: hot red-orange to yellow.
double flame(const test::Picture& p, int x0, int y0, int w, int h) {
  int n = 0, hot = 0;
  for (int y = std::max(0, y0); y < std::min(p.h, y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(p.w, x0 + w); ++x) {
      const uint8_t* c = p.at(x, y);
      ++n;
      hot += c[0] >= 200 && c[1] >= 60 && c[2] <= 150 && c[0] - c[2] >= 100;
    }
  return n == 0 ? 0 : static_cast<double>(hot) / n;
}

// A new game brought into the gallery at its entry, free to walk.
void enter_gallery(test::RealGame& game) {
  game::GameLib& app = game.app();
  for (int i = 0; i < 600 && !(app.gamPha == pha::kTitleMenu && app.logo_cnt == -1 && app.fade_cnt == 0); ++i)
    game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kTitleMenu);
  game::game_data_init(game.gs(), app);
  app.scr_hensu[game::save_var::kMapNumber] = kGallery;
  app.scr_flg[60] = 0;
  app.gamPha = pha::kMapLoad;
  for (int i = 0; i < 300 && app.gamPha != pha::kField; ++i) game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kField);
  for (int i = 0; i < 200 && (app.efe_draw_flg != 0 || app.scr_flg[59] != 0); ++i) game.frames(1);
  game.frames(20);
  ASSERT_EQ(game::Scr_lock_chk(game.gs(), app), 0);
}

TEST(BlastRender, TheBarrelBurstsIntoFlameOnItsCellForTheBlastsLifeOnly) {
  test::RealGame game;
  ASSERT_TRUE(game.ok()) << game.why();
  enter_gallery(game);
  if (HasFatalFailure()) return;
  game::GameLib& app = game.app();

  // The barrel set down on its cell, not lit yet.
  app.gchr_x[kBarrel] = app.gchr_object_x[kBarrel] = kBarrelX * game::grid::kCell;
  app.gchr_y[kBarrel] = app.gchr_object_y[kBarrel] = kBarrelY * game::grid::kCell;
  game.frames(2);
  ASSERT_EQ(app.tama_flg[0], 0);
  // The burst's box on the screen: centred on the barrel's cell.
  const int bx =
      kBarrelX * game::grid::kCell + game::grid::kCell / 2 - app.scr_x + app.map_stop_err_ofx - kBurst / 2;
  const int by = kBarrelY * game::grid::kCell + game::grid::kCell / 2 - app.scr_y - kBurst / 2;
  test::Picture shot;
  ASSERT_TRUE(test::capture_as(game, "BLAST_SHOTS", "before", shot));
  EXPECT_LT(flame(shot, bx, by, kBurst, kBurst), 0.02) << "the barrel stands there, unburnt";

  // Lit, it goes off at its next think.
  app.gchr_flg[kBarrel] &= ~game::gchr::kLitBomb;
  int step = -1;
  for (int i = 0; i < 60 && step < 0; ++i) {
    game.frames(1);
    if (app.tama_flg[0] != 0) step = 0;
  }
  ASSERT_EQ(step, 0) << "the barrel never went off";
  ASSERT_EQ(app.tama_wait[0], 0) << "the centre of the blast has no lag";
  // Frames of the blast and the two after it.
  for (; step < kBlastLife + 2; ++step) {
    if (step > 0) game.frames(1);
    ASSERT_TRUE(test::capture_as(game, "BLAST_SHOTS", "step_" + std::to_string(step), shot));
    const bool live = step < kBlastLife;
    EXPECT_EQ(app.tama_flg[0] != 0, live) << "step " << step;
    const double in = flame(shot, bx, by, kBurst, kBurst);
    if (live)
      EXPECT_GT(in, 0.3) << "the blast's box is aflame at step " << step;
    else
      EXPECT_LT(in, 0.02) << "nothing left of the blast at step " << step;
    // Around the box, a band of 12 pixels, no flame.
    const double left = flame(shot, bx - 12, by, 12, kBurst),
                 right = flame(shot, bx + kBurst, by, 12, kBurst);
    const double above = flame(shot, bx, by - 12, kBurst, 12),
                 below = flame(shot, bx, by + kBurst, kBurst, 12);
    EXPECT_LT(left + right + above + below, 0.05) << "the flame keeps to its box at step " << step;
  }
}

}  // namespace
