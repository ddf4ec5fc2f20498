// The step advance of the controlled character: landing on the grid,
// carrying on while the direction is held, the slower diagonal, the
// partner's speed, the deferred leader switch and what stops a carry-on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "field/characters/characters.h"
#include "field/characters/mover.h"
#include "field/map/floors.h"
#include "field/player/player.h"
#include "input/vkeys.h"
#include "state/system_record.h"
#include "support/text_map.h"

namespace {

using game::GameLib;
using game::gameSystem;

struct Walk {
  explicit Walk(const test::TextMap& m) : gs(g.gs()), app(g.app()) {
    test::open_map(g, m);
    app.sys_save[game::sys_byte::kControlMode] = 1;  // the pad
  }
  // The player standing at (x, y), its 16.16 position in step.
  void player_at(int x, int y) {
    test::place_char(g, 0, x, y);
    app.ply_fmov_x[0] = x * 65536;
    app.ply_fmov_y[0] = y * 65536;
  }
  int step(int mode = 1) { return game::gctrl_gchr_move_add(gs, app, 0, mode, -1); }
  // Steps until the walk reports something other than "on the way".
  int walk_until_stop(int limit = 200) {
    for (int i = 0; i < limit; ++i) {
      const int r = step();
      if (r != 255) return r;
    }
    return 255;
  }

  test::HeadlessGame g;
  gameSystem& gs;
  GameLib& app;
};

const test::TextMap kOpen = test::TextMap{{"..........", "..........", ".........."}};

TEST(StepAdvance, SpeedFiveLandsOnEveryGridPointAndStops) {
  Walk w(kOpen);
  w.player_at(60, 60);
  w.app.joy = game::_KEY_DIR_RIGHT;
  game::gctrl_gchr_move(w.gs, w.app, 0, 0, 15, 0, 5, 0);
  EXPECT_EQ(w.app.gchr_x[0], 65);
  EXPECT_EQ(w.step(), 255);
  EXPECT_EQ(w.step(), 2) << "an exact landing does not carry on, even with the key held";
  EXPECT_EQ(w.app.gchr_x[0], 75);
  EXPECT_EQ(w.app.gchr_object_x[0], 75);
  EXPECT_EQ(w.app.ply_fmov_x[0], 75 * 65536);
  EXPECT_NE(w.app.player_walk_end_flg & 4, 0);
}

TEST(StepAdvance, OvershootCarriesOnWhileTheDirectionIsHeld) {
  Walk w(kOpen);
  w.player_at(60, 60);
  w.app.joy = game::_KEY_DIR_RIGHT;
  w.app.ply_next_pos_x = 500;  // a touch target, which the held key cancels
  game::gctrl_gchr_move(w.gs, w.app, 0, 0, 15, 0, 4, 0);
  EXPECT_EQ(w.app.gchr_x[0], 64);
  EXPECT_EQ(w.step(), 255);
  EXPECT_EQ(w.step(), 255);
  // The fourth step passes 75: it goes on to the next grid point at once.
  EXPECT_EQ(w.step(), 255);
  EXPECT_EQ(w.app.gchr_x[0], 76);
  EXPECT_EQ(w.app.gchr_object_x[0], 90);
  EXPECT_EQ(w.app.player_walk_end_flg & 4, 0);
  EXPECT_EQ(w.app.ply_next_pos_x, -1);
  EXPECT_EQ(w.app.ply_next_talk_id, -1);

  // Released, it stops at the grid point it passes, the 16.16 position put back.
  w.app.joy = 0;
  EXPECT_EQ(w.walk_until_stop(), 2);
  EXPECT_EQ(w.app.gchr_x[0], 90);
  EXPECT_EQ(w.app.gchr_object_x[0], 90);
  EXPECT_EQ(w.app.ply_fmov_x[0], 90 * 65536);

  // In tap mode with no key held the touch target leads; with none, it stops.
  Walk t(kOpen);
  t.app.sys_save[game::sys_byte::kControlMode] = 0;
  t.player_at(60, 60);
  game::gctrl_gchr_move(t.gs, t.app, 0, 0, 15, 0, 4, 0);
  EXPECT_EQ(t.walk_until_stop(), 2);
  EXPECT_EQ(t.app.gchr_x[0], 75);
}

TEST(StepAdvance, SubUnitSpeedStraightAndDiagonal) {
  struct Case {
    int speed, code;
    int32_t per_step;
  };
  const Case cases[] = {{1, 7, 0xC000}, {8, 7, 6 * 65536}, {8, 0, 8 * 65536}, {1, 0, 65536}};
  for (const Case& c : cases) {
    Walk w(kOpen);
    w.player_at(60, 60);
    w.app.ply_efe_cnt = -1;
    w.app.gchr_spd[0] = static_cast<int16_t>(c.speed);
    w.app.gchr_object_x[0] = 120;
    w.app.gchr_object_y[0] = c.code == 7 ? 120 : 60;
    w.app.ply_fmov_muki[0] = static_cast<int8_t>(c.code);
    EXPECT_EQ(w.step(), 255);
    EXPECT_EQ(w.app.ply_fmov_x[0] - 60 * 65536, c.per_step) << c.speed << " " << c.code;
    EXPECT_EQ(w.app.ply_fmov_y[0] - 60 * 65536, c.code == 7 ? c.per_step : 0) << c.speed << " " << c.code;
    EXPECT_EQ(w.app.gchr_x[0], 60 + c.per_step / 65536);
  }
}

TEST(StepAdvance, PartnerWalksAtTheLeadersLastSpeed) {
  struct Case {
    int old_speed, moved;
  };
  const Case cases[] = {{-1, 7}, {5, 5}, {12, 12}};
  for (const Case& c : cases) {
    Walk w(kOpen);
    test::place_char(w.g, 1, 60, 60);
    w.app.gchr_spd[1] = 2;
    w.app.gchr_object_x[1] = 240;
    w.app.old_speed = c.old_speed;
    EXPECT_EQ(game::gctrl_gchr_move_add(w.gs, w.app, 1, 1, -1), 255);
    EXPECT_EQ(w.app.gchr_x[1], 60 + c.moved) << c.old_speed;
    EXPECT_EQ(w.app.ply_fmov_x[1], (60 + c.moved) * 65536);
    EXPECT_EQ(w.app.old_speed, -1) << "the partner is still on its way";
  }
  // The leader's own step leaves its speed for the partner.
  Walk w(kOpen);
  w.player_at(60, 60);
  w.app.gchr_spd[0] = 9;
  w.app.gchr_object_x[0] = 120;
  w.step();
  EXPECT_EQ(w.app.old_speed, 9);
  EXPECT_EQ(w.gs.player_old_mov, 2);
}

TEST(StepAdvance, LeaderSwitchWaitsForTheStepsEnd) {
  Walk w(kOpen);
  w.player_at(60, 60);
  w.app.gchr_spd[0] = 5;
  w.app.gchr_object_x[0] = 75;
  w.app.chg_key_flg = 0x40000;
  EXPECT_EQ(w.step(), 255);
  EXPECT_EQ(w.step(), 255);
  EXPECT_EQ(w.app.chg_key_flgw, 0);
  EXPECT_EQ(w.step(), 2);
  EXPECT_EQ(w.app.chg_key_flgw, -1);
}

TEST(StepAdvance, AWallAheadStopsACarryOnAtTheGridPoint) {
  // A wall: the walk stops at the last grid point before it (result 2).  At
  // speed 7 every grid point is overshot, so only the test ahead stops it.
  Walk w(test::TextMap{{"..#.."}});
  w.player_at(0, 0);
  w.app.joy = game::_KEY_DIR_RIGHT;
  game::gctrl_gchr_move(w.gs, w.app, 0, 0, 15, 0, 7, 0);
  EXPECT_EQ(w.walk_until_stop(), 2);
  EXPECT_EQ(w.app.gchr_x[0], 60);
  EXPECT_EQ(w.app.ply_fmov_x[0], 60 * 65536);
}

TEST(StepAdvance, AHoleAheadStopsACarryOnForTheFall) {
  Walk h(test::TextMap{{"..o.."}});
  h.player_at(0, 0);
  h.app.joy = game::_KEY_DIR_RIGHT;
  game::gctrl_gchr_move(h.gs, h.app, 0, 0, 15, 0, 7, 0);
  EXPECT_EQ(h.walk_until_stop(), 0);
  EXPECT_EQ(h.app.gchr_x[0] % 15, 0);
  EXPECT_LE(h.app.gchr_x[0], 75);
  EXPECT_EQ(h.app.ply_fmov_x[0], h.app.gchr_x[0] * 65536);
}

TEST(StepAdvance, ScriptedStepsMovePlainly) {
  Walk w(kOpen);
  w.player_at(60, 60);
  w.app.gchr_spd[0] = 4;
  w.app.gchr_object_x[0] = 70;
  w.app.joy = game::_KEY_DIR_RIGHT;
  EXPECT_EQ(game::gctrl_gchr_move_add(w.gs, w.app, 0, 1, 3), 255);
  EXPECT_EQ(game::gctrl_gchr_move_add(w.gs, w.app, 0, 1, 3), 255);
  EXPECT_EQ(game::gctrl_gchr_move_add(w.gs, w.app, 0, 1, 3), 2);
  EXPECT_EQ(w.app.gchr_x[0], 70) << "no overshoot and no carry-on";
  EXPECT_EQ(w.app.ply_fmov_x[0], 70 * 65536);
  EXPECT_EQ(w.gs.player_old_mov, 0);
}

}  // namespace
