// The glue between a list screen and drag list 0: taps become the cursor
// (a tap on the selected cell decides it), the extra screen buttons pick
// cells, the scroll bar's position becomes the first visible row, and a
// moving list keeps its own first row against the keys.
#include "ui/widgets/drag_list.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/codes/key_masks.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "script/message_rig.h"

namespace {

using game::keys::button;

// The item screen's list: area (95, 33) 786 x 442, six 377 x 100 cells two
// a row from (0, 50), 393 and 114 apart; `count` entries, cursor and first
// row 0, past the area's start-up wait.
struct ListRig : test::MessageRig {
  explicit ListRig(int count) {
    game::drag_button_init(gs(), 0, 1, 377, 100, count, 3, 2, 0);
    app().itemIdx = app().itemIdxSta = 0;
    for (int i = 0; i < 5; ++i) step();
  }
  enum Phase { None, Down, Hold, Up };
  // One step with a finger (or none) at (x, y) and these keys; the result
  // becomes the cursor as the screens take it.
  int step(Phase ph = None, int x = 0, int y = 0, int64_t trg = 0, int64_t cnt = 0, int str = 0, int max = 0,
           int mode = 0) {
    auto& g = gs();
    for (auto* a : {&g.touch_pos_x, &g.touch_pos_y, &g.first_touch_pos_x, &g.first_touch_pos_y,
                    &g.last_touch_pos_x, &g.last_touch_pos_y})
      a->fill(-1);
    if (ph == Up) {
      g.last_touch_pos_x[0] = x;
      g.last_touch_pos_y[0] = y;
    } else if (ph != None) {
      g.touch_pos_x[0] = x;
      g.touch_pos_y[0] = y;
      if (ph == Down) {
        g.first_touch_pos_x[0] = x;
        g.first_touch_pos_y[0] = y;
      }
    }
    app().joyTrg = trg;
    app().joyCnt = cnt;
    game::drag_area_reset(g);
    game::drag_area_set(g, 0, 95, 33, 786, 442, 0, 50, 6, 2, 377, 100, 393, 114);
    app().itemIdx = game::item_list_ctrl(g, app(), app().itemIdx, app().itemIdxSta, str, max, mode);
    game::drag_area_clr(g);
    return app().itemIdx;
  }
  static int cell_x(int k) { return 95 + 393 * (k % 2) + 188; }
  static int cell_y(int k) { return 83 + 114 * (k / 2) + 50; }
  void tap(int k, int mode = 0) {
    step(Down, cell_x(k), cell_y(k));
    step(Up, cell_x(k), cell_y(k), 0, 0, 0, 0, mode);
  }
};

TEST(DragListSelect, ATapOnTheSelectedCellDecidesAnotherOnlyMovesTheCursor) {
  struct Case {
    int count, cursor, cell, sel_mode;
    int want;
    bool decides;
    int move_sounds;
  };
  const Case cases[] = {
      {10, 0, 0, 0, 0, true, 0},                              // the selected cell: decide, no cursor sound
      {10, 0, 3, 0, 3, false, 1},                             // another cell: moves with sound 21
      {10, 2, 2, 0, 2, true, 0},  {10, 0, 3, 1, 3, true, 0},  // sel_mode: every tap decides
      {5, 1, 5, 0, 1, false, 0},                              // the empty cell past the end is no tap
  };
  for (const Case& c : cases) {
    ListRig r(c.count);
    r.app().itemIdx = c.cursor;
    r.step(ListRig::Down, ListRig::cell_x(c.cell), ListRig::cell_y(c.cell));
    r.step(ListRig::Up, ListRig::cell_x(c.cell), ListRig::cell_y(c.cell), 0, 0, 0, 0, c.sel_mode);
    EXPECT_EQ(r.app().itemIdx, c.want) << c.cell;
    EXPECT_EQ((r.app().joyTrg & game::_KEY_DIR_SELECT) != 0, c.decides) << c.cell;
    EXPECT_EQ(r.played(game::se::kMove), c.move_sounds) << c.cell;
  }
}

TEST(DragListSelect, ExtraButtonsPickCellsUnlessADirectionOrSelectRepeats) {
  struct Case {
    int64_t trg, cnt;
    int want;
    bool decides;
    int move_sounds;
  };
  // Buttons 4-6 stand for the three cells from the first visible entry 2;
  // the cursor is on entry 3.
  const Case cases[] = {
      {button(5), 0, 3, true, 0},
      {button(6), 0, 4, false, 1},
      {button(4), 0, 2, false, 1},
      {button(6), game::_KEY_DIR_DOWN, 3, false, 0},
      {button(6), game::_KEY_DIR_SELECT, 3, false, 0},
      {button(7), 0, 3, false, 0},  // beyond the extra buttons
  };
  for (const Case& c : cases) {
    ListRig r(12);
    r.app().itemIdxSta = 2;
    r.app().itemIdx = 3;
    game::drag_button_idx_chk(r.gs(), 0, 2);
    r.step(ListRig::None, 0, 0, c.trg, c.cnt, 4, 3);
    EXPECT_EQ(r.app().itemIdx, c.want) << c.trg;
    EXPECT_EQ((r.app().joyTrg & game::_KEY_DIR_SELECT) != 0, c.decides) << c.trg;
    EXPECT_EQ(r.played(game::se::kMove), c.move_sounds) << c.trg;
  }
}

TEST(DragListBar, ThePositionOnTheBarGivesTheFirstVisibleRow) {
  struct Case {
    int pos, dist, pitch, count, shown, columns;
    int want;
  };
  const Case cases[] = {
      {0, 255, 114, 10, 6, 2, 0},     {127, 255, 114, 10, 6, 2, 2},
      {255, 255, 114, 10, 6, 2, 4},  // the bottom: the last full page, not 6
      {255, 255, 114, 11, 6, 2, 6},  // a short last row
      {400, 255, 114, 10, 6, 2, 4},  // beyond the bar: clamped
      {-50, 255, 114, 10, 6, 2, 0},   {150, 309, 76, 342, 5, 1, 164},   // the bestiary
      {309, 309, 76, 342, 5, 1, 337}, {200, 309, 76, 1000, 5, 1, 644},  // past 32 bits on the way
      {100, 255, 114, 4, 6, 2, 0},                                      // a list that fits stays at the top
  };
  for (const Case& c : cases) {
    test::MessageRig r;
    constexpr int kStart = 118;
    r.gs().shared_data->analog_gage_y_w[2] = kStart + c.pos;
    int first = -1;
    game::analog_item_start_idx_move(r.gs(), r.app(), 2, kStart, c.dist, c.pitch, 0, c.count, c.shown,
                                     c.columns, first);
    EXPECT_EQ(first, c.want) << c.count << " @" << c.pos;
  }
}

TEST(DragListBar, AHorizontalBarCountsFromTheScreenOffset) {
  test::MessageRig r;
  r.gs().screen_ofx = 40;
  r.gs().shared_data->analog_gage_x_w[1] = 300;
  EXPECT_EQ(game::get_analog_item_bar_cur_pos(r.gs(), r.app(), 100, 500, 1, 1), 160);
  EXPECT_EQ(game::get_analog_item_bar_cur_pos(r.gs(), r.app(), 100, 100, 1, 1), 100);
  r.gs().shared_data->analog_gage_y_w[1] = 90;
  EXPECT_EQ(game::get_analog_item_bar_cur_pos(r.gs(), r.app(), 100, 100, 0, 1), 0);
}

TEST(DragListMotion, KeysHandTheFirstRowBackOnlyToAListAtRest) {
  ListRig r(20);
  EXPECT_EQ(game::drag_button_stat_chk(r.gs(), 0), 0);
  game::drag_button_idx_chk(r.gs(), 0, 4);
  EXPECT_EQ(r.gs().drag_btn_idx[0], 4);
  // A finger drags the list up by most of a row.
  r.step(ListRig::Down, 300, 350);
  r.step(ListRig::Hold, 300, 270);
  EXPECT_EQ(game::drag_button_stat_chk(r.gs(), 0), 1);
  const int moving = r.gs().drag_btn_idx[0];
  game::drag_button_idx_chk(r.gs(), 0, 0);
  EXPECT_EQ(r.gs().drag_btn_idx[0], moving) << "the keys never fight a moving finger";
  // Released, it snaps to a row and then rests.
  r.step(ListRig::Up, 300, 270);
  for (int i = 0; i < 20 && game::drag_button_stat_chk(r.gs(), 0) != 0; ++i) r.step();
  EXPECT_EQ(game::drag_button_stat_chk(r.gs(), 0), 0);
  game::drag_button_idx_chk(r.gs(), 0, 0);
  EXPECT_EQ(r.gs().drag_btn_idx[0], 0);
}

}  // namespace
