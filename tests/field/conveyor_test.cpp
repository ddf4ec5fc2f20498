// Conveyor and ice floors: a belt pulls its rider onto its line and then
// carries it a cell at a time; ice slides a rider on as far as it still
// fits, a diagonal turning to the free axis; the jewels spare the
// controlled character; the watch list holds two; the world maps have none.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/jewel_tables.h"
#include "field/characters/mover.h"
#include "field/map/floors.h"
#include "state/items.h"
#include "state/jewel_board.h"
#include "state/save_map.h"
#include "support/text_map.h"

namespace {

using game::GameLib;
using game::gameSystem;

constexpr int kRider = 4;
constexpr int kForced = 0x40;

// The belt tiles of the dungeon tile set (map 14) and the ice tile of the
// cave tile set (map 15), placed on the cells as the map drawing has them.
constexpr int kBeltRight = 64, kBeltUp = 65, kBeltLeft = 66, kBeltDown = 67;
constexpr int kIce = 66;

struct Floors {
  explicit Floors(const test::TextMap& m) : gs(g.gs()), app(g.app()) {
    test::open_map(g, m);
    test::place_char(g, 0, 0, 0);
    app.gchr_spd[0] = 15;
  }
  void put_tile(int mx, int my, int tile) {
    app.map_data_put[static_cast<size_t>(mx)][static_cast<size_t>(my)] = tile;
  }
  // A character at (x, y) travelling `dir`, watched by the floors; the
  // entry that watches it, or -1.
  int rider(int slot, int x, int y, int dir = 0) {
    test::place_char(g, slot, x, y);
    app.gchr_spd[static_cast<size_t>(slot)] = 15;
    app.gchr_move_muki[static_cast<size_t>(slot)] = static_cast<int8_t>(dir);
    return game::mov_yuka_ctrl_chr_set(gs, app, slot);
  }
  // One field frame: the floors, then every character's step toward its target.
  void frame() {
    game::jidou_yuka_mov_chk(gs, app);
    game::ice_yuka_mov_chk(gs, app);
    for (int s = 0; s < app.eveChrCnt; ++s) game::gchr_move_add(gs, app, s);
  }
  // The places where `slot` stood still over `frames` frames, in order.
  std::vector<std::pair<int, int>> rests(int slot, int frames) {
    std::vector<std::pair<int, int>> r;
    const auto n = static_cast<size_t>(slot);
    for (int i = 0; i < frames; ++i) {
      if (app.gchr_x[n] == app.gchr_object_x[n] && app.gchr_y[n] == app.gchr_object_y[n]) {
        const std::pair<int, int> p{app.gchr_x[n], app.gchr_y[n]};
        if (r.empty() || r.back() != p) r.push_back(p);
      }
      frame();
    }
    return r;
  }
  int flags(int slot) const { return app.gchr_flg[static_cast<size_t>(slot)]; }

  test::HeadlessGame g;
  gameSystem& gs;
  GameLib& app;
};

const test::TextMap kBelts{{"........", "........", "........", "........", "........"}, {}, {}, 14};
const test::TextMap kIceCave{{"........", "........", "........", "....#...", "........"}, {}, {}, 15};

using Path = std::vector<std::pair<int, int>>;

TEST(ConveyorFloor, PullsTheRiderOntoTheBeltLineThenCarriesItACellAtATime) {
  Floors f(kBelts);
  f.put_tile(1, 1, kBeltRight);
  f.put_tile(2, 1, kBeltRight);
  f.put_tile(3, 1, kBeltDown);
  f.rider(kRider, 60, 75);  // below the belt's row
  f.frame();
  EXPECT_EQ(f.app.gchr_object_y[kRider], 60) << "pulled to the row first";
  EXPECT_EQ(f.app.gchr_object_x[kRider], 60) << "not yet carried";
  EXPECT_EQ(f.app.mov_yuka_x[1], 0);
  EXPECT_EQ(f.rests(kRider, 30), (Path{{60, 60}, {120, 60}, {180, 60}, {180, 120}}));
  EXPECT_EQ(f.app.gchr_move_muki[kRider], 3) << "the last belt sent it down";
  EXPECT_EQ(f.flags(kRider) & (game::gchr::kOnBelt | kForced), 0) << "off the belts the ride ends";
  EXPECT_EQ(f.app.mov_yuka_x[1], 0);
  EXPECT_EQ(f.app.mov_yuka_y[1], 0);
}

TEST(ConveyorFloor, EachBeltTileCarriesItsWayAtSpeedThirty) {
  struct Case {
    int tile, x, y, dir, tx, ty;
  };
  const Case cases[] = {
      {kBeltRight, 120, 120, 0, 180, 120}, {kBeltUp, 120, 120, 1, 120, 60},
      {kBeltLeft, 120, 120, 2, 60, 120},   {kBeltDown, 120, 120, 3, 120, 180},
      {kBeltUp, 135, 120, 1, 120, 120},  // off the column: pulled to it first
  };
  for (const Case& c : cases) {
    Floors f(kBelts);
    f.put_tile(2, 2, c.tile);
    f.rider(kRider, c.x, c.y);
    game::jidou_yuka_mov_chk(f.gs, f.app);
    EXPECT_EQ(f.app.gchr_object_x[kRider], c.tx) << c.tile;
    EXPECT_EQ(f.app.gchr_object_y[kRider], c.ty) << c.tile;
    if (c.x % 60 == 0) {
      EXPECT_EQ(f.app.gchr_move_muki[kRider], c.dir) << c.tile;
      EXPECT_EQ(f.app.gchr_spd[kRider], 30) << c.tile;
      EXPECT_EQ(f.flags(kRider) & (game::gchr::kOnBelt | kForced), game::gchr::kOnBelt | kForced) << c.tile;
    }
  }
}

TEST(ConveyorFloor, ThePlayerOnABeltHasHisTappedCellForgotten) {
  Floors f(kBelts);
  f.put_tile(0, 0, kBeltRight);
  f.app.ply_next_pos_x = 300;
  f.app.ply_next_pos_key = 0x40;
  f.app.jidou_muki = 2;
  game::jidou_yuka_mov_chk(f.gs, f.app);
  EXPECT_EQ(f.app.gchr_object_x[0], 60);
  EXPECT_EQ(f.app.ply_next_pos_x, -1);
  EXPECT_EQ(f.app.ply_next_pos_key, 0);
  EXPECT_EQ(f.app.jidou_muki, -1);
}

// Characters 0 and 1 in the party, and jewel `jewel` on character 0's board.
void wear_jewel(Floors& f, int jewel) {
  auto& app = f.app;
  for (int i = 0; i < 6; ++i) app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] = -1;
  app.scr_hensu[game::save_var::kPartyOrder] = 0;
  app.scr_hensu[game::save_var::kPartyOrder + 1] = 1;
  // An empty 4 x 4 board, as a new game leaves the boards.
  for (int e = 0; e < 12; ++e) app.scr_hensu[static_cast<size_t>(game::jewel_equ_idx_tbl[0] + e)] = -1;
  for (int p = 0; p < 25; ++p) app.scr_hensu[static_cast<size_t>(game::tides_idx_tbl[0] + p)] = -2;
  app.scr_hensu[game::save_var::kBoard] = 260;
  game::set_tides(f.gs, app, 0, 3);
  app.item_chk_cnt = 1;
  game::item_chk(f.gs, app, jewel, 1);
  ASSERT_EQ(game::jewel_place(f.gs, app, 0, jewel - 264, 0, -1), 0);
  ASSERT_EQ(game::chk_jewel_all(app, jewel), 1);
}

TEST(ConveyorFloor, TheHeavyJewelSparesTheControlledCharacterOnly) {
  Floors f(kBelts);
  wear_jewel(f, 329);
  f.put_tile(0, 0, kBeltRight);
  f.put_tile(0, 2, kBeltRight);
  f.rider(kRider, 0, 120);
  game::jidou_yuka_mov_chk(f.gs, f.app);
  EXPECT_EQ(f.app.gchr_object_x[0], 0) << "the player stands on the belt";
  EXPECT_EQ(f.app.gchr_object_x[kRider], 60) << "the other rider is carried";

  // The protection goes by the character, whichever entry watches him.
  Floors g(kBelts);
  wear_jewel(g, 329);
  g.put_tile(0, 0, kBeltRight);
  g.app.mov_yuka_chk_chr = {kRider, 0};
  game::jidou_yuka_mov_chk(g.gs, g.app);
  EXPECT_EQ(g.app.gchr_object_x[0], 0);
}

TEST(IceFloor, TheStudlessJewelLetsThePlayerWalkOnIce) {
  Floors f(kIceCave);
  wear_jewel(f, 330);
  f.put_tile(0, 0, kIce);
  f.put_tile(0, 2, kIce);
  f.rider(kRider, 0, 120, 0);
  game::ice_yuka_mov_chk(f.gs, f.app);
  EXPECT_EQ(f.app.gchr_object_x[0], 0);
  EXPECT_EQ(f.app.gchr_object_x[kRider], 60);
}

TEST(IceFloor, ASlideIntoAWallTakesTheLongestStepThatStillFitsOrStops) {
  // The wall is the cell at (4, 3), x 240-299; the rider slides right on row 3.
  struct Case {
    int x, move, target;
  };
  const Case cases[] = {{60, 60, 120}, {135, 45, 180}, {150, 30, 180}, {165, 15, 180}, {180, 0, 180}};
  for (const Case& c : cases) {
    Floors f(kIceCave);
    for (int mx = 0; mx < 4; ++mx) f.put_tile(mx, 3, kIce);
    f.rider(kRider, c.x, 180, 0);
    game::ice_yuka_mov_chk(f.gs, f.app);
    EXPECT_EQ(f.app.mov_yuka_x[1], c.move) << c.x;
    EXPECT_EQ(f.app.gchr_object_x[kRider], c.target) << c.x;
    const int sliding = c.move != 0 ? game::gchr::kOnIce | kForced : 0;
    EXPECT_EQ(f.flags(kRider) & (game::gchr::kOnIce | kForced), sliding) << c.x;
  }
}

TEST(IceFloor, ADiagonalSlideAgainstAWallTurnsToTheFreeAxisAcrossFirst) {
  // From (120, 120) down-right; the cell (3, 3) ahead is a wall.
  struct Case {
    const char* what;
    bool wall_right;
    int dir, tx, ty;
  };
  const Case cases[] = {
      {"both axes free: across", false, 0, 180, 120},
      {"the right blocked too: down", true, 3, 120, 180},
  };
  for (const Case& c : cases) {
    test::TextMap m = kIceCave;
    m.cells = {"........", "........", "........", "...#....", "........"};
    if (c.wall_right) m.cells[2] = "...#....";
    Floors f(m);
    for (int mx = 0; mx < 8; ++mx)
      for (int my = 0; my < 5; ++my) f.put_tile(mx, my, kIce);
    f.rider(kRider, 120, 120, 7);
    game::ice_yuka_mov_chk(f.gs, f.app);
    EXPECT_EQ(f.app.gchr_move_muki[kRider], c.dir) << c.what;
    EXPECT_EQ(f.app.gchr_object_x[kRider], c.tx) << c.what;
    EXPECT_EQ(f.app.gchr_object_y[kRider], c.ty) << c.what;
  }
}

TEST(IceFloor, AnUnturnedDiagonalIsNotSnapped) {
  Floors f(kIceCave);
  f.put_tile(1, 1, kIce);
  f.rider(kRider, 75, 60, 7);
  game::ice_yuka_mov_chk(f.gs, f.app);
  EXPECT_EQ(f.app.gchr_object_x[kRider], 135);
  EXPECT_EQ(f.app.gchr_object_y[kRider], 120);
}

TEST(IceFloor, ThePlayerSlidesOnUntilHeLeavesTheIce) {
  Floors f(kIceCave);
  f.put_tile(1, 0, kIce);
  f.put_tile(2, 0, kIce);
  f.app.gchr_move_muki[0] = 0;
  f.app.gchr_x[0] = f.app.gchr_object_x[0] = 60;
  EXPECT_EQ(f.rests(0, 20), (Path{{60, 0}, {120, 0}, {180, 0}}));
  EXPECT_EQ(f.flags(0) & (game::gchr::kOnIce | kForced), 0);
  EXPECT_EQ(f.app.ply_old_x, 180) << "the encounter count starts where he stopped";
  EXPECT_EQ(f.app.mov_yuka_x[0], 0);
}

TEST(FloorRiders, AThirdRiderIsRefused) {
  Floors f(kBelts);
  EXPECT_EQ(game::mov_yuka_ctrl_chr_set(f.gs, f.app, 4), 1);
  EXPECT_EQ(game::mov_yuka_ctrl_chr_set(f.gs, f.app, 5), -1);
  EXPECT_EQ(game::mov_yuka_ctrl_chr_set(f.gs, f.app, 4), 1) << "one already watched keeps its entry";
  EXPECT_EQ(game::mov_yuka_ctrl_chr_clr(f.gs, f.app, 4), 1);
  EXPECT_EQ(game::mov_yuka_ctrl_chr_set(f.gs, f.app, 5), 1);
}

TEST(FloorRiders, NoFloorActsOnTheWorldMaps) {
  for (int map : {0, 33}) {
    Floors f(kBelts);
    f.rider(kRider, 120, 120);
    // A ride and a slide under way, as a floor elsewhere would leave them.
    f.app.mov_yuka_x[1] = 60;
    f.app.gchr_flg[kRider] |= game::gchr::kOnBelt | kForced;
    f.app.mov_yuka_x[0] = 60;
    f.app.gchr_flg[0] |= game::gchr::kOnIce | kForced;
    f.app.scr_hensu[game::save_var::kMapNumber] = static_cast<int16_t>(map);
    f.frame();
    EXPECT_EQ(f.app.gchr_object_x[kRider], 120) << map;
    EXPECT_EQ(f.app.gchr_object_x[0], 0) << map;
    EXPECT_EQ(f.app.mov_yuka_x[1], 60) << map;
    EXPECT_EQ(f.app.mov_yuka_x[0], 60) << map;
    EXPECT_EQ(f.flags(kRider) & game::gchr::kOnBelt, game::gchr::kOnBelt) << map;
  }
}

TEST(FloorRiders, DamagedEntriesAndRidersOffTheMapMoveNobody) {
  Floors f(kBelts);
  f.put_tile(0, 0, kBeltRight);
  f.app.mov_yuka_chk_chr = {-3, 150};
  f.frame();
  EXPECT_EQ(f.app.gchr_object_x[0], 0);

  Floors g(kBelts);
  g.rider(kRider, -600, 30000);
  EXPECT_EQ(g.rider(5, 0, 0), -1);
  g.app.gchr_x[0] = g.app.gchr_object_x[0] = 32000;
  g.frame();
  EXPECT_EQ(g.app.gchr_object_x[kRider], -600);
  EXPECT_EQ(g.app.gchr_object_x[0], 32000);
}

}  // namespace
