// The mark on the cell the player taps to walk to, in the real window (here
// without a display), in Japanese and in English: a ring that stands in
// the tapped cell, its middle open to the ground, and no wider than the
// cell.  Set DEST_MARK_SHOT_JA / _EN to a file name to keep the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "script/scene.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;

// How many pixels of the box [x0, x1) x [y0, y1) differ clearly between two shots.
int changed(const test::Picture& a, const test::Picture& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(a.h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(a.w, x1); ++x) {
      const uint8_t* p = a.at(x, y);
      const uint8_t* q = b.at(x, y);
      n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
    }
  return n;
}

// Starts a new game and brings the party into the town, free to walk.
void enter_town(test::RealGame& game) {
  game::GameLib& app = game.app();
  for (int i = 0; i < 600 && !(app.gamPha == pha::kTitleMenu && app.logo_cnt == -1 && app.fade_cnt == 0); ++i)
    game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kTitleMenu);
  game::game_data_init(game.gs(), app);
  app.scr_hensu[game::save_var::kMapNumber] = 1;
  app.scr_flg[60] = 0;
  app.gamPha = pha::kMapLoad;
  for (int i = 0; i < 200 && app.gamPha != pha::kField; ++i) game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kField);
  for (int i = 0; i < 200 && (app.efe_draw_flg != 0 || app.scr_flg[59] != 0); ++i) game.frames(1);
  // A greeting on the way in is read to its end.
  for (int i = 0; i < 40; ++i) {
    game.frames(10);
    if (game::Scr_lock_chk(game.gs(), app) == 0 && app.scr_msg_idx == -1) break;
    game.tap(480, 320);
  }
  ASSERT_EQ(game::Scr_lock_chk(game.gs(), app), 0);
  game.frames(10);
}

class DestinationMarkRender : public testing::TestWithParam<const char*> {};

TEST_P(DestinationMarkRender, ATapPutsARingOnTheTappedCell) {
  const std::string lang = GetParam();
  test::RealGame game(lang.c_str());
  ASSERT_TRUE(game.ok()) << game.why();
  enter_town(game);
  game::GameLib& app = game.app();
  // Only the leader is drawn, so that no one walks through the cell.
  for (int s = 0; s < app.eveChrCnt; ++s)
    if (s != app.plyIdx) app.gchr_flg[static_cast<size_t>(s)] |= game::gchr::kHidden;
  game.frames(1);

  // Three cells to the right of the leader, on a row the camera keeps.
  const auto p = static_cast<size_t>(app.plyIdx);
  const int cx = app.gchr_x[p] / game::grid::kCell + 3, cy = app.gchr_y[p] / game::grid::kCell;
  const int scr_x = app.scr_x, scr_y = app.scr_y;
  test::Picture before;
  ASSERT_TRUE(game.capture(before));
  game.tap(cx * game::grid::kCell - scr_x + game::grid::kCell / 2,
           cy * game::grid::kCell - scr_y + game::grid::kCell / 2);
  test::Picture after;
  ASSERT_TRUE(game.capture(after, lang == "ja" ? "DEST_MARK_SHOT_JA" : "DEST_MARK_SHOT_EN"));
  ASSERT_EQ(app.ply_next_pos_disp_x, cx * game::grid::kCell) << "the tapped cell is the destination";
  ASSERT_EQ(app.ply_next_pos_disp_y, cy * game::grid::kCell);
  ASSERT_EQ(app.scr_x, scr_x);
  ASSERT_EQ(app.scr_y, scr_y);

  // The mark is drawn from the cell's left edge, 32 below its top.
  const int x = cx * game::grid::kCell - scr_x, y = cy * game::grid::kCell - scr_y + 32;
  EXPECT_GT(changed(before, after, x, y, x + game::grid::kCell, y + 40), 150) << "the ring shows";
  EXPECT_EQ(changed(before, after, x + 25, y + 15, x + 35, y + 25), 0) << "its middle shows the ground";
  EXPECT_EQ(changed(before, after, x + game::grid::kCell, y, x + game::grid::kCell + 30, y + 40), 0)
      << "nothing past the cell";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DestinationMarkRender, testing::Values("ja", "en"));

}  // namespace
