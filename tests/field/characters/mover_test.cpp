// Starting a move: the distance and speed rules, the facing of diagonals,
// the probe and what a blocked move does instead (slide, step aside, push,
// jump, the self-propelled movers), and the busy test of the floor riders.
#include "field/characters/mover.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "field/characters/characters.h"
#include "field/map/floors.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "script/message_end.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/silent_audio.h"
#include "support/text_map.h"

namespace {

using game::GameLib;
using game::gameSystem;

constexpr int kMover = 5;

// A map loaded and its characters reset as a map load leaves them; the
// player is slot 0, the partner slot 1.
struct Field {
  explicit Field(const test::TextMap& m) : gs(g.gs()), app(g.app()) { test::open_map(g, m); }
  void move(int num, int code, int size, int speed, int flg = 1) {
    game::gctrl_gchr_move(gs, app, num, code, size, flg, speed, 0);
  }
  int player_bits() const { return app.scr_hensu[game::save_var::kFieldPlayerBits]; }

  test::HeadlessGame g;
  gameSystem& gs;
  GameLib& app;
};

const test::TextMap kOpen =
    test::TextMap{{"..........", "..........", "..........", "..........", ".........."}};

TEST(MoverDistance, SpeedAndGridStepRules) {
  struct Case {
    int masu, size, speed, distance;
  };
  const Case cases[] = {
      {0, 60, 6, 15},  {0, 60, 4, 15}, {0, 60, 15, 15}, {0, 60, 30, 30},
      {0, 20, 20, 30}, {1, 60, 6, 60}, {1, 45, 4, 45},  {1, 20, 20, 30},
  };
  for (const Case& c : cases) {
    Field f(kOpen);
    test::place_char(f.g, kMover, 120, 120);
    f.app.move_masu_flg = c.masu;
    f.move(kMover, 0, c.size, c.speed);
    EXPECT_EQ(f.app.gchr_object_x[kMover] - 120, c.distance) << c.masu << " " << c.size << "@" << c.speed;
    EXPECT_EQ(f.app.gchr_object_y[kMover], 120);
    EXPECT_EQ(f.app.gchr_spd[kMover], c.speed) << "the speed is kept as asked";
  }
}

TEST(MoverDistance, ZeroSpeedOrDistanceOnlyTurns) {
  for (const auto& [size, speed] : {std::pair{0, 15}, std::pair{60, 0}, std::pair{60, -15}}) {
    Field f(kOpen);
    test::place_char(f.g, kMover, 120, 120);
    f.move(kMover, 2, size, speed);
    EXPECT_EQ(f.app.gchr_muki[kMover], 2);
    EXPECT_EQ(f.app.gchr_object_x[kMover], 120);
    EXPECT_EQ(f.app.gchr_x[kMover], 120);
  }
}

TEST(MoverFacing, DiagonalsFaceAndStoreSideways) {
  struct Case {
    int code, muki, dx, dy;
  };
  const Case cases[] = {{4, 0, 15, -15}, {5, 2, -15, -15}, {6, 2, -15, 15}, {7, 0, 15, 15}};
  for (const Case& c : cases) {
    Field f(kOpen);
    test::place_char(f.g, kMover, 120, 120);
    f.move(kMover, c.code, 15, 15);
    EXPECT_EQ(f.app.gchr_muki[kMover], c.muki) << c.code;
    EXPECT_EQ(f.app.gchr_old_move[kMover], c.muki) << c.code;
    EXPECT_EQ(f.app.gchr_move_muki[kMover], c.code);
    EXPECT_EQ(f.app.gchr_object_x[kMover], 120 + c.dx) << c.code;
    EXPECT_EQ(f.app.gchr_object_y[kMover], 120 + c.dy) << c.code;
  }
  // A character that keeps its facing keeps it on a diagonal too.
  Field f(kOpen);
  test::place_char(f.g, kMover, 120, 120);
  f.app.gchr_muki[kMover] = 3;
  f.app.gchr_flg[kMover] |= 0x80;
  f.move(kMover, 5, 15, 15);
  EXPECT_EQ(f.app.gchr_muki[kMover], 3);
}

// A wall two cells to the right of the mover.
const test::TextMap kWallRight = test::TextMap{{"...#..", "...#..", "...#.."}};

TEST(MoverProbe, OnlyTargetsOnTheGridAreProbed) {
  Field f(kWallRight);
  test::place_char(f.g, kMover, 120, 60);  // right against the wall
  f.move(kMover, 0, 15, 15);
  EXPECT_EQ(f.app.gchr_object_x[kMover], 120) << "the wall stops a step on the grid";
  Field g(kWallRight);
  test::place_char(g.g, kMover, 121, 60);
  g.move(kMover, 0, 15, 15);
  EXPECT_EQ(g.app.gchr_object_x[kMover], 136) << "an off-grid target is taken unprobed";
}

TEST(MoverProbe, FloorMoversAndTerrainPassersAreNotStoppedByTerrain) {
  struct Case {
    int flg, bits;
    bool moves;
  };
  const Case cases[] = {{1, 0, false}, {0, 0, false}, {3, 0, true}, {1, 0x40000, true}};
  for (const Case& c : cases) {
    Field f(kWallRight);
    test::place_char(f.g, kMover, 120, 60);
    f.app.gchr_flg[kMover] |= c.bits;
    f.move(kMover, 0, 15, 15, c.flg);
    EXPECT_EQ(f.app.gchr_object_x[kMover] == 135, c.moves) << c.flg << " " << c.bits;
  }
}

TEST(MoverSlide, ABlockedCornerSlidesToTheSlideTarget) {
  // The wall above-left: a player a quarter under it slides right round its corner.
  Field f(test::TextMap{{"#....", ".....", "....."}});
  test::place_char(f.g, 0, 45, 60);
  f.app.ply_fmov_x[0] = 45 * 65536;
  f.app.ply_fmov_y[0] = 60 * 65536;
  f.move(0, 1, 15, 15, 0);
  ASSERT_NE(f.app.nuru_xw, -1) << "the corner slide found no way round";
  EXPECT_EQ(f.app.gchr_object_x[0], f.app.nuru_xw);
  EXPECT_EQ(f.app.gchr_object_y[0], f.app.nuru_yw);
  EXPECT_EQ(f.app.move_add_muki, f.app.nuru_vec);
  EXPECT_EQ(f.app.gchr_muki[0], f.app.nuru_vec & 3);

  // Once after a monster stopped the player, the slide is skipped.
  Field g(test::TextMap{{"#....", ".....", "....."}});
  test::place_char(g.g, 0, 45, 60);
  g.app.ply_hit_mst = 1;
  g.move(0, 1, 15, 15, 0);
  EXPECT_EQ(g.app.gchr_object_x[0], 45);
  EXPECT_EQ(g.app.gchr_object_y[0], 60);
  EXPECT_EQ(g.app.ply_hit_mst, 0);
}

// The player at (60, 60) facing right, character `c` one cell to its right.
void set_bump(Field& f, int kind) {
  test::place_char(f.g, 0, 60, 60);
  test::place_char(f.g, 3, 120, 60, 60, 60, kind);
  f.app.gchr_image_num[3] = 1;  // shown, so the step test meets it
  f.app.ply_efe_num = -1;
}

TEST(MoverBump, AKindOneCharacterStepsAside) {
  // A player who holds something; one with free hands meets a monster
  // within reach on his level, which does not step aside.
  struct Case {
    int stp_cnt, out_cnt, move_type;
    bool holding, steps_aside;
  };
  const Case cases[] = {{1, 0, 0, true, true},
                        {0, 0, 0, true, false},
                        {1, 5, 0, true, false},
                        {1, 0, 9, true, false},
                        {1, 0, 0, false, false}};
  for (const Case& c : cases) {
    Field f(kOpen);
    set_bump(f, 1);
    if (c.holding) f.app.scr_hensu[1394] = 0x08;
    f.app.gchr_stp_cnt[3] = static_cast<int8_t>(c.stp_cnt);
    f.app.gchr_out_cnt[3] = static_cast<int8_t>(c.out_cnt);
    f.app.gchr_move_type[3] = static_cast<int8_t>(c.move_type);
    f.app.gchr_muki[3] = 2;
    f.move(0, 0, 15, 15, 0);
    EXPECT_EQ(f.app.gchr_object_x[0], 60) << "the player is stopped";
    EXPECT_EQ(f.app.gchr_stp_cnt[0], 1);
    EXPECT_EQ((f.app.gchr_flg[3] & 0x400) != 0, c.steps_aside)
        << c.stp_cnt << c.out_cnt << c.move_type << c.holding;
    if (c.steps_aside) {
      EXPECT_TRUE(f.app.gchr_muki[3] == 1 || f.app.gchr_muki[3] == 3)
          << "a quarter turn from the player's facing";
      EXPECT_EQ(f.app.gchr_stp_cnt[3], 0);
    }
  }
}

// Fake sound clips so that the pushes' sound is heard by the recorder.
void hear_sounds(Field& f) {
  test::hear_sounds(*f.g.host, f.app, 80);
}

int effects_played(Field& f) {
  return test::effects_played(f.g.hp->audio);
}

TEST(MoverPush, AnObjectIsPushedOneCellAlongAStraightMove) {
  Field f(kOpen);
  set_bump(f, 4);
  hear_sounds(f);
  f.app.gchr_muki[3] = 1;
  f.move(0, 0, 15, 15, 0);
  EXPECT_EQ(f.app.pshChr, 3);
  EXPECT_EQ(f.app.gchr_object_x[3], 180);
  EXPECT_EQ(f.app.gchr_object_x[0], 120);
  EXPECT_EQ(f.app.gchr_x[3], 135);
  EXPECT_EQ(f.app.gchr_x[0], 75);
  EXPECT_EQ(f.app.ply_fmov_x[0], 75 * 65536);
  EXPECT_EQ(f.app.gchr_spd[3], 15);
  EXPECT_EQ(f.app.pshCnt, 4);
  EXPECT_NE(f.app.player_walk_end_flg & 2, 0);
  EXPECT_EQ(effects_played(f), 1);
  // Going on with the same push plays no second sound.
  f.move(0, 0, 15, 15, 0);
  EXPECT_EQ(effects_played(f), 1);
}

TEST(MoverPush, RefusedPushesChangeNothing) {
  struct Case {
    const char* what;
    int code, object_muki, running;
    bool cancels;
  };
  const Case cases[] = {
      {"facing byte 0", 0, 0, -1, false},
      {"diagonal request", 7, 1, -1, false},
      {"another object being pushed", 0, 1, 7, true},
  };
  for (const Case& c : cases) {
    Field f(kOpen);
    set_bump(f, 4);
    f.app.gchr_muki[3] = static_cast<int8_t>(c.object_muki);
    f.app.pshChr = c.running;
    f.app.pshCnt = c.running == -1 ? -1 : 3;
    f.move(0, c.code, 15, 15, 0);
    EXPECT_EQ(f.app.gchr_object_x[3], 120) << c.what;
    EXPECT_EQ(f.app.gchr_x[3], 120) << c.what;
    EXPECT_EQ(f.app.pshChr, c.cancels ? -1 : c.running) << c.what;
    EXPECT_EQ(f.app.pshCnt, -1) << c.what;
  }
}

TEST(MoverJump, EveryThirdTerrainBlockTriesAJump) {
  Field f(kWallRight);
  test::place_char(f.g, 0, 120, 60);
  const int expected[] = {1, 2, 0, 1};
  for (int want : expected) {
    f.move(0, 0, 15, 15, 0);
    EXPECT_EQ(f.app.ply_jmp_cnt, want);
    EXPECT_EQ(f.app.gchr_object_x[0], 120);
  }
  EXPECT_EQ(f.app.gchr_stp_cnt[0], 4);
  EXPECT_EQ(f.player_bits() & 0x10, 0) << "no landing was found: no jump";

  // While a jump runs the count stands still.
  f.app.scr_hensu[game::save_var::kFieldPlayerBits] = 0x10;
  f.move(0, 0, 15, 15, 0);
  EXPECT_EQ(f.app.ply_jmp_cnt, 1);
}

TEST(MoverSelfPropelled, TerrainBlocksByMoveType) {
  // The mover at cell 3 of 5, moving right into the wall at cell 4.
  for (int type : {10, 11, 12, 13}) {
    Field f(test::TextMap{{"....#"}});
    test::place_char(f.g, kMover, 180, 0, 60, 60, 0, type);
    f.move(kMover, 0, 15, 15);
    auto& app = f.app;
    switch (type) {
      case 10:  // back to the last cell inside the map behind it
        EXPECT_EQ(app.gchr_x[kMover], 0);
        EXPECT_EQ(app.gchr_object_x[kMover], 0);
        EXPECT_EQ(app.gchr_y[kMover], 0);
        break;
      case 11:
        EXPECT_EQ(app.gchr_move_muki[kMover], 2);
        EXPECT_EQ(app.gchr_x[kMover], 180);
        break;
      case 12:
        EXPECT_NE(app.gchr_flg[kMover] & 0x10, 0);
        EXPECT_EQ(app.map_rewrite_flg, 1);
        break;
      case 13:
        EXPECT_EQ(app.gchr_move_type[kMover], 1);
        EXPECT_EQ(app.gchr_hp[kMover], 0);
        EXPECT_EQ(app.gchr_atr_type[kMover], 2);
        break;
    }
  }
}

TEST(MoverSelfPropelled, WalkBackEndsOnTheMapWhateverItsSize) {
  // A damaged map size must not walk the mover off the map arrays.
  Field f(test::TextMap{{"#...."}});
  test::place_char(f.g, kMover, 60, 0, 60, 60, 0, 10);
  f.app.map_size_x = 30000;
  f.move(kMover, 2, 15, 15);
  EXPECT_GE(f.app.gchr_x[kMover], 60);
  EXPECT_LT(f.app.gchr_x[kMover] / 60, 250);
  EXPECT_EQ(f.app.gchr_x[kMover] % 60, 0);
}

TEST(MoverCharacterBit, FloorKindsFallThroughToTheTerrainRules) {
  // A move-type-12 mover vanishes only by the terrain rule, so only the
  // floor kinds vanish when another character is in their way.
  for (const auto& [kind, vanishes] : {std::pair{0, false}, std::pair{2, true}, std::pair{9, true}}) {
    Field f(kOpen);
    test::place_char(f.g, kMover, 60, 60, 60, 60, kind, 12);
    test::place_char(f.g, kMover + 1, 120, 60);
    f.app.gchr_image_num[kMover + 1] = 1;
    f.move(kMover, 0, 15, 15);
    EXPECT_EQ((f.app.gchr_flg[kMover] & 0x10) != 0, vanishes) << kind;
    EXPECT_EQ(f.app.gchr_object_x[kMover], 60) << kind;
  }
}

TEST(MovYukaChk, BusyOnlyForRidersOffTheWorldMaps) {
  struct Case {
    int map, slot;
    bool moving;
    int busy;
  };
  const Case cases[] = {
      {14, 0, true, 1}, {14, 0, false, 0}, {0, 0, true, 0},
      {33, 0, true, 0}, {14, 7, true, 0},  {0, 7, true, 0},
  };
  for (const Case& c : cases) {
    Field f(kOpen);
    test::place_char(f.g, c.slot, 120, 60);
    if (c.moving) f.app.gchr_object_x[c.slot] = 135;
    f.app.scr_hensu[game::save_var::kMapNumber] = static_cast<int16_t>(c.map);
    EXPECT_EQ(game::mov_yuka_chk(f.gs, f.app, c.slot), c.busy) << c.map << " " << c.slot;
  }
  // The player is tested as rider 0 even when another slot is in entry 0.
  Field f(kOpen);
  test::place_char(f.g, 1, 120, 60);
  f.app.plyIdx = 1;
  f.app.mov_yuka_x[0] = 60;
  EXPECT_EQ(game::mov_yuka_chk(f.gs, f.app, 1), 1);
}

TEST(MovYukaChk, ConveyorTileAtRestOnTheGrid) {
  Field f(kOpen);
  auto& app = f.app;
  // A map on the tile set with conveyors (first tile 64).
  int map = -1;
  for (int m = 1; m < 33 && map < 0; ++m) {
    app.scr_hensu[game::save_var::kMapNumber] = static_cast<int16_t>(m);
    if (game::gctrl_map_png_idx_get(f.gs, app) == 2) map = m;
  }
  if (map < 0) GTEST_SKIP() << "no map uses the conveyor tile set";
  test::place_char(f.g, 0, 60, 60);
  app.map_data_put[1][1] = 0x100 | 65;
  EXPECT_EQ(game::mov_yuka_chk(f.gs, app, 0), 1);
  app.gchr_x[0] = app.gchr_object_x[0] = 75;
  EXPECT_EQ(game::mov_yuka_chk(f.gs, app, 0), 0) << "off the cell grid";
  app.gchr_x[0] = app.gchr_object_x[0] = 60;
  app.map_data_put[1][1] = 0x100 | 70;
  EXPECT_EQ(game::mov_yuka_chk(f.gs, app, 0), 0) << "not a conveyor tile";
  // A map outside the tile-set table has no conveyors.
  app.map_data_put[1][1] = 65;
  app.scr_hensu[game::save_var::kMapNumber] = 500;
  EXPECT_EQ(game::mov_yuka_chk(f.gs, app, 0), 0);
  // A position off the map arrays reads no tile.
  app.scr_hensu[game::save_var::kMapNumber] = static_cast<int16_t>(map);
  app.gchr_x[0] = app.gchr_object_x[0] = 15000;
  EXPECT_EQ(game::mov_yuka_chk(f.gs, app, 0), 0);
}

}  // namespace
