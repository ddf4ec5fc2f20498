// Moving floors carry whoever stands on them along their route and turn at
// its ends; the floor under a character; a floor without a route stands
// still as a fixed floor that the party walks on.
#include "field/map/moving_floors.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/characters/characters.h"
#include "field/characters/mover.h"
#include "field/collision/collision.h"
#include "field/map/fixed_floors.h"
#include "state/save_map.h"
#include "support/text_map.h"

namespace {

using game::GameLib;
using game::gameSystem;

constexpr int kFloor = 5;
constexpr int kFloorKind = 9;

// A horizontal route between cells 2 and 4, waiting 3 frames at each end.
constexpr std::array<int16_t, 8> kRoute{0, 0, 0, 2, 4, 3, 3, 999};

struct Floors {
  Floors() : gs(g.gs()), app(g.app()) {
    test::open_map(g, test::TextMap{{"..........", "..........", "...oo.....", "..........", ".........."}});
  }
  void floor(int slot, int x, int y, int w = 60, int h = 60) {
    test::place_char(g, slot, x, y, w, h, kFloorKind, 5);
  }
  void walker(int slot, int x, int y) {
    test::place_char(g, slot, x, y);
    app.gchr_spd[static_cast<size_t>(slot)] = 15;
  }
  // One frame of a floor on `route`: it waits, or takes a step and turns at
  // an end.
  void floor_frame(int slot, const std::array<int16_t, 8>& route) {
    const auto n = static_cast<size_t>(slot);
    if (app.gchr_think_cnt[n] > 0) {
      --app.gchr_think_cnt[n];
      return;
    }
    game::gctrl_gchr_move(gs, app, slot, app.gchr_move_muki[n], app.gchr_spd[n], 3, app.gchr_spd[n], 0);
    game::mov_flor_turn(gs, app, slot, app.gchr_object_x[n], app.gchr_object_y[n], route);
  }

  test::HeadlessGame g;
  gameSystem& gs;
  GameLib& app;
};

TEST(MovingFloor, CarriesItsRiderAlongItsRouteAndTurnsAtTheEnds) {
  Floors f;
  f.floor(kFloor, 120, 120);
  f.app.gchr_spd[kFloor] = 15;
  f.app.gchr_move_muki[kFloor] = 0;
  f.app.gchr_bef_x[kFloor] = 240;  // heading for cell 4
  f.walker(3, 120, 120);           // a character standing on it
  f.app.scr_hensu[game::save_var::kFieldPlayerBits] = 0;

  int turns = 0, min_x = 1000, max_x = -1;
  for (int i = 0; i < 60; ++i) {
    const int before = f.app.gchr_move_muki[kFloor];
    f.floor_frame(kFloor, kRoute);
    if (f.app.gchr_move_muki[kFloor] != before) ++turns;
    EXPECT_EQ(f.app.gchr_x[3], f.app.gchr_x[kFloor]) << "frame " << i;
    EXPECT_EQ(f.app.gchr_y[3], 120);
    min_x = std::min<int>(min_x, f.app.gchr_x[kFloor]);
    max_x = std::max<int>(max_x, f.app.gchr_x[kFloor]);
  }
  EXPECT_GE(turns, 2);
  EXPECT_EQ(min_x, 120) << "never past the first end";
  EXPECT_EQ(max_x, 240) << "never past the second end";
  EXPECT_NE(f.app.now_mov_flg, 0);
}

TEST(MovingFloor, TheTurnStandsTheFloorOnTheEndAndMakesItWait) {
  Floors f;
  f.floor(kFloor, 240, 120);
  f.app.gchr_move_muki[kFloor] = 0;
  f.app.gchr_bef_x[kFloor] = 240;
  game::mov_flor_turn(f.gs, f.app, kFloor, 250, 120, kRoute);
  EXPECT_EQ(f.app.gchr_x[kFloor], 240);
  EXPECT_EQ(f.app.gchr_bef_x[kFloor], 120) << "now heading for the first end";
  EXPECT_EQ(f.app.gchr_move_muki[kFloor], 2);
  EXPECT_EQ(f.app.gchr_think_cnt[kFloor], 3);

  // Short of the end nothing changes; a vertical route looks at y.
  Floors g;
  g.floor(kFloor, 120, 120);
  g.app.gchr_move_muki[kFloor] = 3;
  g.app.gchr_bef_y[kFloor] = 240;
  std::array<int16_t, 8> down = kRoute;
  down[2] = 1;
  game::mov_flor_turn(g.gs, g.app, kFloor, 120, 180, down);
  EXPECT_EQ(g.app.gchr_move_muki[kFloor], 3);
  game::mov_flor_turn(g.gs, g.app, kFloor, 120, 240, down);
  EXPECT_EQ(g.app.gchr_move_muki[kFloor], 1);
  EXPECT_EQ(g.app.gchr_bef_y[kFloor], 120);
}

TEST(MovingFloor, RidersAreThoseStandingOnItExceptWhoTheRulesLeaveOut) {
  struct Case {
    const char* what;
    int slot, x, y;
    bool effect;
    int riders;
  };
  const Case cases[] = {
      {"on it", 3, 120, 120, false, 1},
      {"up to 30 left and 29 right", 3, 90, 120, false, 1},
      {"30 right: off", 3, 150, 120, false, 0},
      {"up to 45 above", 3, 120, 75, false, 1},
      {"15 below: off", 3, 120, 135, false, 0},
      {"the player in field effect 1", 0, 120, 120, true, 0},
      {"a higher slot during that effect", 3, 120, 120, true, 1},
      {"the partner while the members are together", 1, 120, 120, false, 0},
  };
  for (const Case& c : cases) {
    Floors f;
    f.floor(kFloor, 120, 120);
    f.walker(0, 480, 0);
    f.walker(c.slot, c.x, c.y);
    f.app.ply_efe_num = c.effect ? 1 : -1;
    f.app.ply_efe_cnt = c.effect ? 5 : 0;
    EXPECT_EQ(game::mov_flor_hit_chk(f.gs, f.app, kFloor, 0, 0, 1), c.riders) << c.what;
  }
}

TEST(MovingFloor, TheFloorUnderThePlayerHoldsWhileHisFeetAreOnIt) {
  struct Case {
    int y, ofsy, boarded, floor;
  };
  // The floor's box is 120-179 down; the player's box is 60 high, his feet
  // probed 15 above his bottom.  A probe upward (ofsy < 0) starts at his
  // top, and then his top must lie within 45 below the floor's bottom, or
  // 15 just after boarding.
  const Case cases[] = {
      {120, 0, 0, kFloor},   {135, 0, 0, kFloor}, {136, 0, 0, -1},       {135, 0, 4, kFloor}, {40, 0, 0, -1},
      {210, -60, 0, kFloor}, {210, -60, 4, -1},   {195, -60, 4, kFloor}, {226, -60, 0, -1},
  };
  for (const Case& c : cases) {
    Floors f;
    f.floor(kFloor, 120, 120);
    f.walker(0, 120, c.y);
    f.app.now_mov_flg = c.boarded;
    EXPECT_EQ(game::mov_flo_dis_chk(f.gs, f.app, 0, 0, c.ofsy), c.floor)
        << c.y << " " << c.ofsy << " " << c.boarded;
  }
}

TEST(MovingFloor, AFloorInSlotZeroIsNeverFoundAndTheHighestSlotWins) {
  Floors f;
  f.walker(2, 120, 120);
  f.floor(0, 120, 120);
  EXPECT_EQ(game::mov_flo_dis_chk(f.gs, f.app, 2, 0, 0), -1);
  f.floor(6, 120, 120);
  f.floor(9, 120, 120);
  EXPECT_EQ(game::mov_flo_dis_chk(f.gs, f.app, 2, 0, 0), 9);
  f.app.eveChrCnt = 500;  // more than there are slots: searched from the last
  EXPECT_EQ(game::mov_flo_dis_chk(f.gs, f.app, 2, 0, 0), 9);
  EXPECT_EQ(game::mov_flo_dis_chk(f.gs, f.app, -1, 0, 0), -1);
}

TEST(FixedFloor, AFloorWithoutARouteStandsStillAndBridgesTheHoles) {
  Floors f;
  f.floor(kFloor, 180, 120, 120, 60);  // over the two holes
  game::kotei_flo_init(f.gs, f.app);
  game::mov_flor_init(f.gs, f.app, kFloor);
  ASSERT_EQ(f.app.kotei_flo_cnt, 1);
  EXPECT_EQ(f.app.kotei_flo_sx[0], 2);
  EXPECT_EQ(game::map_hit_get(f.gs, f.app, 0, 3, 2), game::move_ok_hit_get(f.gs, f.app));
  EXPECT_EQ(game::map_hit_get(f.gs, f.app, 0, 4, 2), game::move_ok_hit_get(f.gs, f.app));
  EXPECT_NE(game::map_hit_get(f.gs, f.app, 0, 3, 3), game::move_ok_hit_get(f.gs, f.app)) << "only under it";

  // Its route row is the table's end: reaching any place turns nothing.
  f.app.gchr_move_muki[kFloor] = 0;
  game::mov_flor_think(f.gs, f.app, kFloor, 900, 120);
  game::mov_flor_think(f.gs, f.app, kFloor, -900, 120);
  EXPECT_EQ(f.app.gchr_x[kFloor], 180);
  EXPECT_EQ(f.app.gchr_move_muki[kFloor], 0);
  f.app.gchr_think_val[kFloor] = 4000;  // a damaged row: no route either
  game::mov_flor_think(f.gs, f.app, kFloor, 900, 120);
  EXPECT_EQ(f.app.gchr_x[kFloor], 180);
}

TEST(FixedFloor, OneEntryAFloorSixteenAtMostAndSmallBoxesCoverNoCell) {
  Floors f;
  game::kotei_flo_init(f.gs, f.app);
  for (int s = 2; s < 20; ++s) f.floor(s, 60 * (s % 10), 60 * (s / 10), 30, 30);
  game::kotei_flo_req(f.gs, f.app, 2);
  game::kotei_flo_req(f.gs, f.app, 2);
  EXPECT_EQ(f.app.kotei_flo_cnt, 1);
  EXPECT_EQ(f.app.kotei_flo_sx[0], 0);
  EXPECT_EQ(game::map_hit_get(f.gs, f.app, 0, 2, 0), game::map_hit_get(f.gs, f.app, 1, 2, 0));
  for (int s = 3; s < 20; ++s) game::kotei_flo_req(f.gs, f.app, s);
  EXPECT_EQ(f.app.kotei_flo_cnt, 16);
  EXPECT_EQ(f.app.kotei_flo_num[15], 17);
}

}  // namespace
