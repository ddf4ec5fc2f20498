// The player's field step over a small drawn map: the directions the keys
// give with their diagonals and facings, the first turn that does not
// move, the continue slot written once after a walk, the queued notices,
// the carried-thing notice, the airship's glide and landing, and the push
// at a hole's edge that ends in a step into it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "data/texts/text_tables.h"
#include "field/player/player.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "support/text_map.h"

namespace {

struct Field : test::HeadlessGame {
  explicit Field(std::vector<std::string> cells = {"........", "........", "........", "........",
                                                   "........"}) {
    test::open_map(*this, test::TextMap{std::move(cells)});
    auto& a = app();
    test::place_char(*this, 0, 2 * game::grid::kCell, 2 * game::grid::kCell);
    a.gchr_image_num[0] = 1;
    a.gchr_spd[0] = 15;
    a.gchr_muki[0] = a.gchr_move_muki[0] = 3;
    a.ply_fmov_x[0] = 2 * game::grid::kCell * 65536;
    a.ply_fmov_y[0] = 2 * game::grid::kCell * 65536;
    a.ply_next_pos_x = a.ply_next_pos_y = -1;
    a.ply_next_talk_id = -1;
    a.pshChr = -1;
    a.ply_act_flg = -1;
    a.mov_vec = -1;
    a.sys_save[28] = 1;  // the pad, not touch-to-walk
    gs().touch_pos_x.fill(-1);
    gs().last_touch_pos_x.fill(-1);
    gs().flick_start_x.fill(-1);
    gs().layer_zoom[1] = 1.0f;
    gs().player_old_mov = 2;  // he has walked before
  }
  // One field frame of the player with `held` keys down; `fresh` of them
  // pressed in this frame.
  void frame(int64_t held, int64_t fresh = 0) {
    auto& a = app();
    a.joy = held;
    a.joyTrg = a.joyNowTrg = fresh;
    game::run_scr_work_clr(gs(), a);
    game::gctrl_player_main(gs(), a);
  }
  int x() { return app().gchr_x[0]; }
  int y() { return app().gchr_y[0]; }
};

TEST(PlayerStep, DirectionKeysGiveTheDirectionAndTheFacing) {
  struct Case {
    const char* what;
    int64_t first, then;  // keys held in the first and the second frame
    int move, facing;
  };
  const Case cases[] = {
      {"right held, then up pressed", game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT | game::_KEY_DIR_UP, 4, 0},
      {"up and right in one frame", game::_KEY_DIR_UP | game::_KEY_DIR_RIGHT,
       game::_KEY_DIR_UP | game::_KEY_DIR_RIGHT, 4, 0},
      {"up and left", game::_KEY_DIR_UP | game::_KEY_DIR_LEFT, game::_KEY_DIR_UP | game::_KEY_DIR_LEFT, 5, 2},
      {"down and left", game::_KEY_DIR_DOWN | game::_KEY_DIR_LEFT, game::_KEY_DIR_DOWN | game::_KEY_DIR_LEFT,
       6, 2},
      {"down and right", game::_KEY_DIR_DOWN | game::_KEY_DIR_RIGHT,
       game::_KEY_DIR_DOWN | game::_KEY_DIR_RIGHT, 7, 0},
      {"left and right together: left", game::_KEY_DIR_LEFT | game::_KEY_DIR_RIGHT,
       game::_KEY_DIR_LEFT | game::_KEY_DIR_RIGHT, 2, 2},
      {"up and down together: up", game::_KEY_DIR_UP | game::_KEY_DIR_DOWN,
       game::_KEY_DIR_UP | game::_KEY_DIR_DOWN, 1, 1},
      {"down alone", game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Field f;
    f.frame(c.first, c.first);
    f.frame(c.then, c.then & ~c.first);
    EXPECT_EQ(f.app().gchr_move_muki[0], c.move);
    EXPECT_EQ(f.app().gchr_muki[0], c.facing);
    EXPECT_EQ(f.app().scr_hensu[92], c.facing) << "the facing is kept for the scripts";
  }
}

TEST(PlayerStep, TheFirstNewDirectionOnlyTurnsAPlayerWhoHasNotWalkedYet) {
  Field f;
  f.gs().player_old_mov = 0;
  f.frame(game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT);
  EXPECT_EQ(f.app().gchr_muki[0], 0) << "turned right";
  EXPECT_EQ(f.app().gchr_object_x[0], 2 * game::grid::kCell) << "but not moved";
  f.frame(game::_KEY_DIR_RIGHT);
  EXPECT_EQ(f.app().gchr_object_x[0], 2 * game::grid::kCell + 15) << "the held key walks on";

  // Once he has walked a turn moves at once.
  Field g;
  g.frame(game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT);
  EXPECT_EQ(g.app().gchr_object_x[0], 2 * game::grid::kCell + 15);
}

TEST(PlayerStep, TheContinueSlotIsWrittenOnceTheSecondFrameAfterTheKeysAreLetGo) {
  Field f;
  auto& gs = f.gs();
  auto& a = f.app();
  a.gchr_x[0] = a.gchr_object_x[0] = 0;
  a.ply_fmov_x[0] = 0;
  f.frame(game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN);
  for (int i = 0; i < 99; ++i) f.frame(game::_KEY_DIR_DOWN);
  EXPECT_GE(gs.game_q_save_flg, 1) << "a walk is pending";
  f.frame(0);
  EXPECT_GE(gs.game_q_save_flg, 1) << "the first frame after the release waits";
  EXPECT_EQ(a.sys_save[17], 0);
  f.frame(0);
  EXPECT_EQ(gs.game_q_save_flg, 0) << "written in the second";
  EXPECT_EQ(a.sys_save[17], 1) << "the continue slot exists";
  EXPECT_EQ(a.scr_hensu[game::save_var::kPlayerX], a.gchr_object_x[0]);
  EXPECT_EQ(a.scr_hensu[game::save_var::kPlayerY], a.gchr_object_y[0]);
  a.sys_save[17] = 0;
  for (int i = 0; i < 10; ++i) f.frame(0);
  EXPECT_EQ(a.sys_save[17], 0) << "once a walk";

  // While variable 261 is set nothing is written; the next release after
  // it is cleared writes.
  a.scr_hensu[game::save_var::kMapState] = 2;
  f.frame(game::_KEY_DIR_UP, game::_KEY_DIR_UP);
  for (int i = 0; i < 5; ++i) f.frame(0);
  EXPECT_EQ(a.sys_save[17], 0);
  a.scr_hensu[game::save_var::kMapState] = 0;
  f.frame(game::_KEY_DIR_LEFT, game::_KEY_DIR_LEFT);
  f.frame(0);
  f.frame(0);
  EXPECT_EQ(a.sys_save[17], 1);
}

TEST(PlayerStep, QueuedNoticesShowOneAFrameTheLastFirstAndHoldThePlayer) {
  Field f;
  auto& a = f.app();
  a.eat_keep_data[0] = {0, 3};
  a.eat_keep_data[1] = {1, 5};
  a.eat_keep_data[2] = {0, -1};
  a.eat_keep_max = 3;
  f.frame(game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT);
  EXPECT_EQ(a.scr_hensu[3], 38);
  EXPECT_EQ(a.scr_hensu[0], 1);
  EXPECT_EQ(a.code_put_work_str[0], "") << "the last queued has no name";
  EXPECT_EQ(a.scr_hensu[1095], 1);
  f.frame(game::_KEY_DIR_RIGHT);
  EXPECT_EQ(a.code_put_work_str[0], std::string(game::skill_name_tbl[5]));
  EXPECT_EQ(a.scr_hensu[1095], 0);
  f.frame(game::_KEY_DIR_RIGHT);
  EXPECT_EQ(a.code_put_work_str[0], std::string(game::item_nam_tbl[3]));
  EXPECT_EQ(a.eat_keep_max, 0);
  EXPECT_EQ(f.x(), 2 * game::grid::kCell) << "no move while the notices start";
}

TEST(PlayerStep, TheCarriedThingNoticeOpensInTheThirdFrameWithTheKeysDead) {
  Field f;
  auto& a = f.app();
  a.not_worp_dialog_flg = 1;
  const int8_t expected[] = {2, 3, 4, 0};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    f.frame(game::_KEY_DIR_RIGHT, i == 0 ? game::_KEY_DIR_RIGHT : 0);
    EXPECT_EQ(a.not_worp_dialog_flg, expected[i]);
    if (i < 3) {
      EXPECT_EQ(a.joy, 0) << "the keys are dead";
    }
  }
  EXPECT_EQ(f.x(), 2 * game::grid::kCell + 15) << "only the free frame moved";
}

TEST(PlayerStep, TheAirshipGlidesToItsTargetThenLands) {
  Field f;
  auto& a = f.app();
  a.map_data_put[2][2] = 44;  // the airship lands only on a landing tile
  a.map_data[2][2] = a.chgWlk[44];
  test::place_char(f, 2, 5 * game::grid::kCell, 0);
  a.air_ship_obj_x = static_cast<int16_t>(2 * game::grid::kCell + 40);
  a.air_ship_addy = -12;
  a.air_ship_ofy = 24;
  f.frame(0);
  EXPECT_EQ(f.x(), 2 * game::grid::kCell + 15);
  f.frame(0);
  EXPECT_EQ(f.x(), 2 * game::grid::kCell + 30);
  f.frame(0);
  EXPECT_EQ(f.x(), 2 * game::grid::kCell + 40) << "the rest of the way";
  EXPECT_EQ(a.air_ship_obj_x, 0);
  EXPECT_EQ(a.air_ship_ofy, 12) << "the frame that ends the glide sinks too";
  f.frame(0);
  EXPECT_EQ(a.air_ship_ofy, 0);
  EXPECT_EQ(a.air_ship_addy, 0);
  EXPECT_EQ(a.scr_hensu[3], 29) << "the landing event";
  EXPECT_EQ(a.gchr_x[2], f.x()) << "the airship stays where the party stepped off";
  EXPECT_EQ(a.scr_hensu[93], f.x());
  EXPECT_EQ(a.gchr_muki[0], 3);
}

TEST(PlayerStep, PushingAtAHoleEdgeStepsIntoItAfterTheThreshold) {
  struct Case {
    bool japan;
    int frame;  // the frame of pushing that steps in
  };
  const Case cases[] = {{true, 13}, {false, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    Field f({"........", "........", "...o....", "........"});
    f.gs().japan = c.japan;
    auto& a = f.app();
    // A random stream whose next draws grant no easing of the push.
    for (int64_t seed = 1;; ++seed) {
      a.srnd_x = seed;
      a.srnd_y = a.srnd_z = a.srnd_w = seed * 7919;
      auto probe = std::make_unique<game::GameLib>(a);
      if ((game::srnd(*probe) & 15) != 0 && (game::srnd(*probe) & 15) != 0 && (game::srnd(*probe) & 15) != 0)
        break;
    }
    // At the edge: a step more would bring his box's centre near enough the
    // hole to count.
    constexpr int kEdge = 2 * game::grid::kCell + 15;
    a.gchr_x[0] = a.gchr_object_x[0] = static_cast<int16_t>(kEdge);
    a.ply_fmov_x[0] = kEdge * 65536;
    int stepped = 0;
    for (int i = 1; i <= 20 && stepped == 0; ++i) {
      f.frame(game::_KEY_DIR_RIGHT, i == 1 ? game::_KEY_DIR_RIGHT : 0);
      if (a.gchr_object_x[0] > kEdge) stepped = i;
      if (stepped == 0) {
        EXPECT_EQ(a.gchr_x[0], kEdge) << "pushing in place, frame " << i;
      }
    }
    EXPECT_EQ(stepped, c.frame);
    EXPECT_EQ(a.gchr_object_x[0], kEdge + game::grid::kCell) << "one whole cell into the hole";
    EXPECT_EQ(a.ply_hit_mv_cnt, 0);
  }
}

// On a world map the sea shares the holes' walk indexes (the ship sails
// it): pushing against the coast never leans the walker in.
TEST(PlayerStep, OnAWorldMapTheSeaStopsAWalkerAtTheCoast) {
  for (int map : {0, 33}) {
    SCOPED_TRACE(map);
    Field f({"........", "........", "...o....", "........"});
    auto& a = f.app();
    a.scr_hensu[299] = static_cast<int16_t>(map);
    constexpr int kEdge = 2 * game::grid::kCell + 15;
    a.gchr_x[0] = a.gchr_object_x[0] = static_cast<int16_t>(kEdge);
    a.ply_fmov_x[0] = kEdge * 65536;
    for (int i = 1; i <= 40; ++i) f.frame(game::_KEY_DIR_RIGHT, i == 1 ? game::_KEY_DIR_RIGHT : 0);
    EXPECT_EQ(a.gchr_x[0], kEdge) << "still at the coast";
    EXPECT_EQ(a.gchr_object_x[0], kEdge);
    EXPECT_EQ(a.ply_act_flg, -1) << "no fall";
    EXPECT_EQ(a.ply_hit_mv_cnt, 0);
  }
}

}  // namespace

namespace {

TEST(PlayerStep, AStepEndingOnAStepOnCharacterAsksForItsEvent) {
  Field f;
  auto& a = f.app();
  test::place_char(f, 1, 2 * game::grid::kCell, 2 * game::grid::kCell, 60, 60, 2, 16);
  a.gchr_image_num[1] = 12;
  a.player_walk_end_flg = 0x4;
  f.frame(0);
  EXPECT_EQ(a.scr_hensu[3], 58);
  EXPECT_EQ(a.scr_hensu[0], 1);
  EXPECT_EQ(a.scr_hensu[10], 1) << "the character";
  EXPECT_EQ(a.scr_hensu[11], 0) << "the member who stepped on it";
  EXPECT_EQ(a.bk_talk_id, 1);
  EXPECT_EQ(a.player_walk_end_flg, 0);

  // Standing on, the next step end asks nothing again.
  a.scr_hensu[3] = a.scr_hensu[0] = 0;
  a.player_walk_end_flg = 0x4;
  f.frame(0);
  EXPECT_EQ(a.scr_hensu[3], 0);
}

}  // namespace
