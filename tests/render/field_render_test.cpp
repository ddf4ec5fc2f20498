// A new game's first map drawn by the running game in the real window (here
// without a display), in one view and split into two with the divider.
#include <gtest/gtest.h>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;

bool near_white(const uint8_t* p) {
  return p[0] > 230 && p[1] > 230 && p[2] > 230;
}
bool black(const uint8_t* p) {
  return p[0] < 8 && p[1] < 8 && p[2] < 8;
}

// Starts a new game from the title and loads its first map.
void enter_first_map(test::RealGame& game, bool two_views) {
  game::GameLib& app = game.app();
  for (int i = 0; i < 600 && !(app.gamPha == pha::kTitleMenu && app.logo_cnt == -1 && app.fade_cnt == 0); ++i)
    game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kTitleMenu);
  game::game_data_init(game.gs(), app);
  app.scr_hensu[290] = two_views ? 1 : 0;
  app.gamPha = pha::kMapLoad;
  for (int i = 0; i < 200 && app.gamPha != pha::kField; ++i) game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kField);
  // The arrival fades the map in.
  for (int i = 0; i < 200 && (app.efe_draw_flg != 0 || app.scr_flg[59] != 0 || app.eveChrCnt == 0); ++i)
    game.frames(1);
  game.frames(5);
}

TEST(FieldRender, TheFirstMapInOneAndTwoViews) {
  for (bool two : {false, true}) {
    test::RealGame game;
    ASSERT_TRUE(game.ok()) << game.why();
    enter_first_map(game, two);
    test::Picture shot;
    ASSERT_TRUE(game.capture(shot, two ? "FIELD_SHOT_2" : "FIELD_SHOT_1"));
    ASSERT_EQ(shot.w, 960);
    int lit = 0;
    for (int y = 0; y < shot.h; y += 8)
      for (int x = 0; x < shot.w; x += 8) lit += !black(shot.at(x, y));
    EXPECT_GT(lit, 120 * 80 * 9 / 10) << "the map covers the screen";
    // The divider is two units wide across the middle (its edges may land
    // half a pixel either way), down to the opening's message band.
    constexpr int kBandTop = 465;
    int white_columns = 0;
    for (int x = 476; x <= 483; ++x) {
      int white = 0;
      for (int y = 0; y < kBandTop; ++y) white += near_white(shot.at(x, y));
      white_columns += white == kBandTop;
    }
    EXPECT_EQ(white_columns, two ? 2 : 0);
  }
}

}  // namespace
