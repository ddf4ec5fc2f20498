// The damage floors: stopping on one, or walking over it, costs every
// member 15 % of his maximum HP once per cell, never below 1 HP; who is
// spared; the tile shown by the tile animation decides; and the tile
// look-up stays inside the map, also for odd HP values and party entries
// from a save.
#include "field/player/damage_floor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/game_lib.h"
#include "field/characters/later_actions.h"
#include "field/map/floors.h"
#include "field/player/player.h"
#include "field/puzzle_rig.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace {

namespace sv = game::save_var;

const test::TextMap kHall = test::TextMap{{
    "........",
    "........",
    "........",
    "........",
    "........",
}};

constexpr int kHurt = 85, kHurtLast = 90, kPlain = 400;
constexpr int kSpared = 0x4000;

struct Floor : test::PuzzleField {
  Floor() : PuzzleField(kHall) {
    var(sv::kMapNumber) = 14;  // a dungeon of the tile set with damage tiles 85-90
    party({0, 1, 2});
    for (int c = 0; c < 8; ++c) set_hp(c, 200, 200);
    // The camera's scroll-stop area: the whole map.
    app.scr_min_x = app.scr_min_y = 0;
    app.scr_max_x = 8 * 60;
    app.scr_max_y = 5 * 60;
  }
  void set_hp(int c, int32_t hp, int32_t max) {
    game::sint_set(app, app.scr_hensu, sv::hp(c), hp);
    game::sint_set(app, app.scr_hensu, sv::hp_max_base(c), max);
  }
  int32_t hp(int c) { return game::sint_get(app, app.scr_hensu, sv::hp(c)); }
  void tile(int mx, int my, int t) { app.map_data_put[static_cast<size_t>(mx)][static_cast<size_t>(my)] = t; }
  // One frame's end with the player standing still at cell (mx, my).
  void stand_at(int mx, int my) {
    put_leader(0, mx * 60, my * 60);
    app.dmg_yuka_chk = 2;
    game::yuka_dam_chk(gs, app);
  }
  int harm_sounds() {
    int n = 0;
    for (int s : sounds()) n += s == 14;
    return n;
  }
};

TEST(DamageFloor, StoppingHarmsEveryMemberOnceAtFifteenPercentNeverBelowOne) {
  Floor f;
  ASSERT_EQ(game::gctrl_map_png_idx_get(f.gs, f.app), 2);
  f.set_hp(0, 200, 200);
  f.set_hp(1, 10, 200);  // 30 to lose, 9 to spare
  f.set_hp(2, 5, 5);     // 15 % of 5 is below 1: 1 all the same
  f.tile(3, 2, kHurt);
  f.stand_at(3, 2);
  EXPECT_EQ(f.hp(0), 170);
  EXPECT_EQ(f.hp(1), 1);
  EXPECT_EQ(f.hp(2), 4);
  EXPECT_EQ(f.harm_sounds(), 1);
  EXPECT_EQ(f.app.efe_draw_flg, 1) << "the screen flashes";
  EXPECT_EQ(f.app.yuka_dam_ptn, kHurt);
  EXPECT_EQ(f.app.yuka_dam_posx, 3);
  EXPECT_EQ(f.app.yuka_dam_posy, 2);
  EXPECT_EQ(f.app.dmg_yuka_chk, 0);

  // Standing on harms no more; the member at 1 HP stays at 1.
  for (int i = 0; i < 40; ++i) f.stand_at(3, 2);
  EXPECT_EQ(f.hp(0), 170);
  EXPECT_EQ(f.hp(1), 1);
  EXPECT_EQ(f.harm_sounds(), 1);
}

TEST(DamageFloor, TheNextDamageCellHarmsOnItsSecondStandingFrame) {
  Floor f;
  f.tile(3, 2, kHurt);
  f.tile(4, 2, kHurtLast);
  f.stand_at(3, 2);
  ASSERT_EQ(f.hp(0), 170);
  f.stand_at(4, 2);
  EXPECT_EQ(f.hp(0), 170) << "the first frame only forgets the old cell";
  EXPECT_EQ(f.app.yuka_dam_ptn, -1);
  f.stand_at(4, 2);
  EXPECT_EQ(f.hp(0), 140);
  EXPECT_EQ(f.app.yuka_dam_posx, 4);
  // Off the damage tiles the record goes; back on, the cell harms again.
  f.stand_at(5, 2);
  EXPECT_EQ(f.app.yuka_dam_ptn, -1);
  f.stand_at(4, 2);
  EXPECT_EQ(f.hp(0), 110);
}

TEST(DamageFloor, WalkingOverDamageCellsHarmsOnceACellAtTheStepEnds) {
  // The leader walks down-right over the damage cells (2, 1), (3, 2) and
  // (4, 3) with the keys held all the way, never stopping (a diagonal step
  // carries on into the next): the step ends on the cells harm, once a
  // cell.
  Floor f;
  for (int k = 0; k < 3; ++k) f.tile(2 + k, 1 + k, kHurt);
  auto& a = f.app;
  f.put_leader(0, 60, 0);
  a.gchr_image_num[0] = 1;
  a.gchr_spd[0] = 15;
  a.gchr_muki[0] = 0;
  a.gchr_move_muki[0] = 7;
  a.ply_next_pos_x = a.ply_next_pos_y = -1;
  a.ply_next_talk_id = -1;
  a.pshChr = -1;
  a.ply_act_flg = -1;
  a.mov_vec = -1;
  a.sys_save[28] = 1;  // the pad, not touch-to-walk
  f.gs.touch_pos_x.fill(-1);
  f.gs.last_touch_pos_x.fill(-1);
  f.gs.flick_start_x.fill(-1);
  f.gs.layer_zoom[1] = 1.0f;
  f.gs.player_old_mov = 2;  // he has walked before
  for (int i = 0; i < 60 && a.gchr_x[0] < 5 * 60; ++i) {
    a.joy = game::_KEY_DIR_RIGHT | game::_KEY_DIR_DOWN;
    a.joyTrg = a.joyNowTrg = i == 0 ? game::_KEY_DIR_RIGHT | game::_KEY_DIR_DOWN : 0;
    game::run_scr_work_clr(f.gs, a);
    game::gctrl_player_main(f.gs, a);
  }
  ASSERT_GE(a.gchr_x[0], 5 * 60) << "walked across";
  EXPECT_EQ(f.hp(0), 200 - 3 * 30) << "15 % a cell walked over";
  EXPECT_EQ(f.harm_sounds(), 3);
}

TEST(DamageFloor, FloorsOutsideTheRangeHarmNobody) {
  for (int t : {kPlain, kHurt - 1, kHurtLast + 1, 0}) {
    Floor g;
    g.tile(3, 2, t);
    g.stand_at(3, 2);
    EXPECT_EQ(g.hp(0), 200) << "tile " << t;
    EXPECT_EQ(g.app.yuka_dam_ptn, -1);
  }
}

TEST(DamageFloor, WorldMapsTownsAndUnknownMapsHaveNoDamageTiles) {
  struct Case {
    int map, group;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{-5, -1}, Case{999, -1}}) {
    Floor f;
    f.var(sv::kMapNumber) = static_cast<int16_t>(c.map);
    ASSERT_EQ(game::gctrl_map_png_idx_get(f.gs, f.app), c.group) << "map " << c.map;
    for (int t = 0; t < 300; ++t) {
      f.tile(3, 2, t);
      f.stand_at(3, 2);
    }
    EXPECT_EQ(f.hp(0), 200) << "map " << c.map;
    EXPECT_TRUE(f.sounds().empty());
  }
}

TEST(DamageFloor, AnAnimatedTileHarmsOnlyInFramesThatShowADamageTile) {
  // Tile 51 of this tile set shows 51, 68, then 85 for six periods of 14
  // frames, then 68 and 51 again.
  struct Case {
    int tim, shown;
  };
  const Case cases[] = {{0, 51},           {13, 51},     {14, 68},     {28, 85},
                        {7 * 14 + 13, 85}, {8 * 14, 68}, {15 * 14, 51}};
  for (const Case& c : cases) {
    Floor f;
    f.tile(3, 2, 51);
    f.app.sysTim = c.tim;
    EXPECT_EQ(game::map_ptn_no_get(f.gs, f.app, 3 * 60 + 30, 2 * 60 + 30), c.shown) << "frame " << c.tim;
    f.stand_at(3, 2);
    EXPECT_EQ(f.hp(0), c.shown == 85 ? 170 : 200) << "frame " << c.tim;
  }
}

TEST(DamageFloor, PartyDamageSparesTheDownAndTheProtectedAndKeepsOddHpSafe) {
  struct Case {
    const char* what;
    int32_t hp, max;
    int status;
    int32_t after;
    bool harmed;
  };
  const Case cases[] = {
      {"a full member", 200, 200, 0, 170, true},
      {"one short of the share", 30, 200, 0, 1, true},
      {"exactly the share left", 31, 200, 0, 1, true},
      {"already at 1 HP", 1, 200, 0, 1, true},
      {"no maximum: loses 1", 50, 0, 0, 49, true},
      {"the cap", 99999, 99999, 0, 85000, true},
      {"protected", 200, 200, kSpared, 200, false},
      {"protected among other bits", 200, 200, kSpared | 0x200, 200, false},
      {"down: not raised", 0, 200, 0, 0, false},
      {"below 0 in a save", -7, 200, 0, -7, false},
      {"far below 0 in a save", INT32_MIN, 200, 0, INT32_MIN, false},
  };
  for (const Case& c : cases) {
    Floor f;
    f.party({3});
    f.set_hp(3, c.hp, c.max);
    f.var(sv::kKeptStatus + 3) = static_cast<int16_t>(c.status);
    EXPECT_EQ(game::party_dmg(f.gs, f.app, -1, 15, 14), c.harmed ? 1 : 0) << c.what;
    EXPECT_EQ(f.hp(3), c.after) << c.what;
    EXPECT_EQ(f.harm_sounds(), c.harmed ? 1 : 0) << c.what;
  }
}

TEST(DamageFloor, PartyEntriesFromASaveNameCharactersOrNobody) {
  Floor f;
  // Unknown numbers, an empty slot and a character listed twice.
  f.party({0, 8, -1, 300, 0, -32768});
  EXPECT_EQ(game::party_dmg(f.gs, f.app, -1, 15, -1), 1);
  EXPECT_EQ(f.hp(0), 170) << "harmed once though listed twice";
  EXPECT_TRUE(f.sounds().empty()) << "no sound asked for";

  Floor one;
  EXPECT_EQ(game::party_dmg(one.gs, one.app, 1, 15, 14), 1) << "only character 1";
  EXPECT_EQ(one.hp(0), 200);
  EXPECT_EQ(one.hp(1), 170);
  EXPECT_EQ(one.hp(2), 200);
  EXPECT_EQ(game::party_dmg(one.gs, one.app, 6, 15, 14), 0) << "character 6 is not in the party";
}

TEST(DamageFloor, NobodyHarmedMeansNoSoundNoFlashAndNoRecord) {
  Floor f;
  for (int c : {0, 1, 2}) f.var(sv::kKeptStatus + c) = kSpared;
  f.tile(3, 2, kHurt);
  f.stand_at(3, 2);
  EXPECT_TRUE(f.sounds().empty());
  EXPECT_NE(f.app.efe_draw_flg, 1);
  EXPECT_EQ(f.app.yuka_dam_ptn, -1);
  // Once someone can be harmed, the same frame on that cell harms.
  f.var(sv::kKeptStatus + 1) = 0;
  f.stand_at(3, 2);
  EXPECT_EQ(f.hp(1), 170);
}

TEST(DamageFloor, TheTileLookUpStaysInsideTheAreaAndTheMapArrays) {
  Floor f;
  f.tile(0, 0, kHurt);
  f.tile(249, 249, kHurt);
  f.app.scr_min_x = f.app.scr_min_y = 0;
  f.app.scr_max_x = f.app.scr_max_y = 400 * 60;  // scroll stops past the arrays
  EXPECT_EQ(game::map_ptn_no_get(f.gs, f.app, 30, 30), kHurt);
  EXPECT_EQ(game::map_ptn_no_get(f.gs, f.app, 249 * 60 + 59, 249 * 60), kHurt);
  EXPECT_EQ(game::map_ptn_no_get(f.gs, f.app, 250 * 60, 30), 0);
  EXPECT_EQ(game::map_ptn_no_get(f.gs, f.app, 30, 399 * 60), 0);
  EXPECT_EQ(game::map_ptn_no_get(f.gs, f.app, -30, 30), 0) << "left of the map is not column 0";
  EXPECT_EQ(game::map_ptn_no_get(f.gs, f.app, 30, -1), 0);
  // An area starting further in leaves the cells before it out.
  f.app.scr_min_x = 120;
  EXPECT_EQ(game::map_ptn_no_get(f.gs, f.app, 30, 30), 0);
  // The low 16 bits of the placed word are the tile.
  f.app.scr_min_x = 0;
  f.tile(1, 1, 0x70000 + kHurt);
  EXPECT_EQ(game::map_ptn_no_get(f.gs, f.app, 90, 90), kHurt);
}

}  // namespace
