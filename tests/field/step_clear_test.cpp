// The clearing at the start of every field step: counters wind down, the
// cells' occupied marks go unless their counter held them for one more
// step, and a damaged map size never reaches past the cell tables.
#include <gtest/gtest.h>

#include "base/game_lib.h"
#include "field/player/player.h"
#include "support/headless_game.h"

namespace {

TEST(StepClear, MarksGoUnlessTheirCounterHoldsThemOneMoreStep) {
  test::HeadlessGame g;
  game::GameLib& a = g.app();
  a.map_size_x = 4;
  a.map_size_y = 3;
  a.map_data[1][1] = 0x2000 | 7;
  a.map_data[2][2] = 0x2000 | 9;
  a.map_atr_cnt[2][2] = 1;
  a.scr_move_flg = 2;
  a.move_add_lock = 0;
  a.spd_mul = 3;
  a.ship_btn_ctrl_typ = 2;
  a.map_top_obj_wind_flg = 1;
  game::run_scr_work_clr(g.gs(), a);
  EXPECT_EQ(a.map_data[1][1], 7);
  EXPECT_EQ(a.map_data[2][2], 0x2000 | 9) << "held by its counter";
  EXPECT_EQ(a.map_atr_cnt[2][2], 0);
  EXPECT_EQ(a.scr_move_flg, 1);
  EXPECT_EQ(a.move_add_lock, 0);
  EXPECT_EQ(a.spd_mul, 0);
  EXPECT_EQ(a.ship_btn_ctrl_typ, 0);
  EXPECT_EQ(a.map_top_obj_wind_flg, 0);
  game::run_scr_work_clr(g.gs(), a);
  EXPECT_EQ(a.map_data[2][2], 9) << "one more step, then it goes";

  a.map_size_x = 30000;
  a.map_size_y = -5;
  game::run_scr_work_clr(g.gs(), a);  // nothing past the tables
  a.map_size_y = 30000;
  a.map_data[249][249] = 0x2000;
  game::run_scr_work_clr(g.gs(), a);
  EXPECT_EQ(a.map_data[249][249], 0);
}

}  // namespace
