// The sample town drawn by the running game in the real window (here without
// a display): its people stand on the streets with balloons over the ones
// who have one, and the treasure boxes of the house show closed or open.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/codes/field_grid.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/map/map_items.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;

constexpr size_t kGuard = 9, kElder = 3, kChild = 4, kCrate = 8, kBox = 3;

void go_to(test::RealGame& game, int map) {
  game::GameLib& app = game.app();
  app.scr_hensu[game::save_var::kMapNumber] = map;
  app.scr_flg[60] = 0;
  app.gamPha = pha::kMapLoad;
  for (int i = 0; i < 200 && app.gamPha != pha::kField; ++i) game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kField);
  game.frames(20);
}

void enter_town(test::RealGame& game) {
  game::GameLib& app = game.app();
  for (int i = 0; i < 600 && !(app.gamPha == pha::kTitleMenu && app.logo_cnt == -1 && app.fade_cnt == 0); ++i)
    game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kTitleMenu);
  game::game_data_init(game.gs(), app);
  go_to(game, 1);
}

// How many pixels of the box (x, y, w, h) differ clearly between two shots.
int changed(const test::Picture& a, const test::Picture& b, int x, int y, int w, int h) {
  int n = 0;
  for (int j = std::max(0, y); j < std::min(a.h, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(a.w, x + w); ++i) {
      const uint8_t* p = a.at(i, j);
      const uint8_t* q = b.at(i, j);
      n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
    }
  return n;
}

// The screen box of slot `s`'s sprite: its cell and the 30 pixels above it.
struct Box {
  int x, y, w, h;
};
Box sprite_box(const game::GameLib& a, size_t s) {
  return {a.gchr_x[s] - a.scr_x, a.gchr_y[s] - a.scr_y - 30, game::grid::kCell, game::grid::kCell + 30};
}
Box balloon_box(const game::GameLib& a, size_t s) {
  return {a.gchr_x[s] - a.scr_x, a.gchr_y[s] - a.scr_y - game::grid::kCell, game::grid::kCell,
          game::grid::kCell};
}

TEST(TownRender, PeopleBoxesAndBalloonsShowOnTheStreets) {
  test::RealGame game;
  ASSERT_TRUE(game.ok()) << game.why();
  enter_town(game);
  game::GameLib& app = game.app();
  ASSERT_EQ(app.eveChrCnt, 19) << "with the three counters by the east wall";
  test::Picture town;
  ASSERT_TRUE(game.capture(town, "TOWN_SHOT"));

  // Hiding everyone leaves the bare streets: each person and the crate was
  // drawn in their own cell.
  for (int s = 0; s < app.eveChrCnt; ++s) app.gchr_flg[static_cast<size_t>(s)] |= 0x20;
  game.frames(1);
  test::Picture bare;
  ASSERT_TRUE(game.capture(bare));
  for (size_t s : {size_t{0}, kGuard, kElder, kChild, kCrate}) {
    const Box b = sprite_box(app, s);
    EXPECT_GT(changed(town, bare, b.x, b.y, b.w, b.h), 300) << "slot " << s << " is drawn";
  }
  // The old man's standing icon is a balloon over his head.
  const Box over = balloon_box(app, kElder);
  EXPECT_GT(changed(town, bare, over.x, over.y, over.w, over.h), 150) << "the old man's balloon";
  for (int s = 0; s < app.eveChrCnt; ++s) app.gchr_flg[static_cast<size_t>(s)] &= ~0x20;

  // In the house an opened box looks otherwise than a closed one.
  go_to(game, 2);
  ASSERT_EQ(app.eveChrCnt, 7)
      << "the leader, the warp marker, two boxes, the innkeeper, the scholar and the blacksmith";
  ASSERT_TRUE(game.capture(town, "HOUSE_SHOT"));
  game::tbx_open_set(game.gs(), app, static_cast<int32_t>(kBox));
  game.frames(1);
  test::Picture opened;
  ASSERT_TRUE(game.capture(opened, "HOUSE_SHOT_OPEN"));
  const Box b = sprite_box(app, kBox);
  EXPECT_GT(changed(town, opened, b.x, b.y + 30, b.w, game::grid::kCell), 100) << "the box shows open";
  EXPECT_LT(changed(town, opened, 4 * game::grid::kCell - app.scr_x, 3 * game::grid::kCell - app.scr_y,
                    game::grid::kCell, game::grid::kCell),
            10)
      << "the bare floor stays as it was";
}

}  // namespace
