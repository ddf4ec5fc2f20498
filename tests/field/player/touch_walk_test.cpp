// Walking to a tapped cell on a small drawn map: what the tap finds, the
// keys toward the cell, diagonal first and then straight until both axes
// are reached, a pressed key or the wait dropping the target; and the
// player put on his step length before a move.
#include "field/player/touch_walk.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/collision/collision.h"
#include "input/vkeys.h"
#include "support/text_map.h"

namespace {

// The player stands in slot 0 at the origin with a step of 15, and -1 in the target and touch
// fields means that there is none. A test taps, then calls step once a frame; put moves the player
// by hand between frames, since step only works out keys and the tests do not run the walk itself.
struct Touch : test::HeadlessGame {
  Touch() {
    test::build_text_map(*this, test::TextMap{{"........", "......#.", "........", "........", "........"}});
    test::open_field(app());
    test::place_char(*this, 0, 0, 0);
    app().gchr_image_num[0] = 1;
    app().gchr_spd[0] = 15;
    app().ply_next_pos_x = app().ply_next_pos_y = -1;
    gs().touch_pos_x.fill(-1);
    gs().last_touch_pos_x.fill(-1);
    gs().flick_start_x.fill(-1);
  }
  void tap(int x, int y) {
    gs().touch_pos_x[0] = x;
    gs().touch_pos_y[0] = y;
  }
  // The keys go in by reference and come back with the directions toward the target added or left
  // alone. As the touch is cleared after the call, a tap is seen by one step only, and later steps
  // steer by the stored target.
  int32_t step(int32_t pressed = 0) {
    int32_t keys = pressed;
    game::touch_pos_chg_key(gs(), app(), keys, 15);
    gs().touch_pos_x[0] = gs().touch_pos_y[0] = -1;  // the finger is lifted
    return keys;
  }
  // Drawn and target position are set together, so the player counts as standing still. ply_fmov_x
  // is left alone, which the step grid test relies on.
  void put(int x, int y) {
    app().gchr_x[0] = app().gchr_object_x[0] = static_cast<int16_t>(x);
    app().gchr_y[0] = app().gchr_object_y[0] = static_cast<int16_t>(y);
  }
};

TEST(TouchWalk, ATapNamesWhatTheCellHolds) {
  struct Case {
    const char* what;
    int x, y;
    int talk_id;
  };
  const Case cases[] = {
      {"a passable cell", 4 * game::grid::kCell + 10, 2 * game::grid::kCell + 50, -1},
      {"a wall", 6 * game::grid::kCell + 1, game::grid::kCell + 1, 9999},
      {"a character", 3 * game::grid::kCell + 5, 3 * game::grid::kCell + 5, 4},
  };
  for (const auto& c : cases) {
    Touch t;
    test::place_char(t, 4, 3 * game::grid::kCell, 3 * game::grid::kCell);
    t.app().gchr_image_num[4] = 1;
    t.tap(c.x, c.y);
    t.step();
    EXPECT_EQ(t.app().ply_next_talk_id, c.talk_id) << c.what;
    // Dividing and multiplying back gives the cell's corner: with cells of 60, a tap at x 250
    // names 240. The target is kept even for a wall or a character.
    EXPECT_EQ(t.app().ply_next_pos_x, c.x / game::grid::kCell * game::grid::kCell) << c.what;
    EXPECT_EQ(t.app().ply_next_pos_disp_y, c.y / game::grid::kCell * game::grid::kCell) << c.what;
  }
}

TEST(TouchWalk, TheWayIsDiagonalUntilOneAxisIsReachedThenStraight) {
  Touch t;
  t.tap(200, 100);  // the cell at (180, 60)
  EXPECT_EQ(t.step(), game::_KEY_DIR_RIGHT | game::_KEY_DIR_DOWN);
  // The row is now 10 short of 60, less than the step of 15, while the column is still 60 short of
  // 180.
  t.put(120, 50);
  EXPECT_EQ(t.step(), game::_KEY_DIR_RIGHT) << "the row is within a step: only right";
  EXPECT_EQ(t.app().ply_next_pos_y, -1);
  EXPECT_EQ(t.app().ply_next_pos_disp_y, 60) << "the marker stays until both axes are reached";
  EXPECT_EQ(game::ply_next_pos_key_get(t.gs(), t.app()), game::_KEY_DIR_RIGHT);
  // 175 is within a step of 180 too, so the last axis is dropped, and the marker and the talk id
  // go with it.
  t.put(175, 50);
  EXPECT_EQ(t.step(), 0);
  EXPECT_EQ(t.app().ply_next_pos_x, -1);
  EXPECT_EQ(t.app().ply_next_pos_disp_x, -1);
  EXPECT_EQ(t.app().ply_next_talk_id, -1);
}

TEST(TouchWalk, APressedKeyOrTheWaitDropsTheTarget) {
  Touch t;
  t.tap(300, 200);
  t.step();
  ASSERT_NE(t.app().ply_next_pos_x, -1);
  // The target lay to the right and below, so getting back the left key alone shows that no
  // direction toward it was mixed in.
  EXPECT_EQ(t.step(game::_KEY_DIR_LEFT), game::_KEY_DIR_LEFT);
  EXPECT_EQ(t.app().ply_next_pos_x, -1);
  EXPECT_EQ(t.app().ply_next_pos_y, -1);
  EXPECT_EQ(t.app().ply_next_pos_key, 0);

  Touch w;
  // The wait is set before the tap, so the touch arrives while it is running and must not become a
  // target.
  w.app().ply_next_pos_wait = 3;
  w.tap(300, 200);
  EXPECT_EQ(w.step(), 0);
  EXPECT_EQ(w.app().ply_next_pos_x, -1) << "the touch is dropped while the wait runs";
  EXPECT_EQ(game::ply_next_pos_key_get(w.gs(), w.app()), 0);
}

TEST(TouchWalk, AMoveStartsFromTheStepGrid) {
  struct Case {
    int x, y, spd, want_x, want_y;
  };
  // Positions are rounded down to a multiple of the step: at 15, 37 becomes 30 and 50 becomes 45.
  // At speed 30 the 50 still becomes 45 and not 30, so the grid there is 15 as well. The last case
  // already lies on the grid.
  for (const auto& c : {Case{37, 50, 15, 30, 45}, Case{37, 50, 5, 35, 50}, Case{37, 50, 30, 30, 45},
                        Case{60, 120, 15, 60, 120}}) {
    Touch t;
    t.put(c.x, c.y);
    game::ply_pos_correct(t.gs(), t.app(), 0, c.spd);
    EXPECT_EQ(t.app().gchr_x[0], c.want_x) << c.x << " at " << c.spd;
    EXPECT_EQ(t.app().gchr_object_y[0], c.want_y) << c.y << " at " << c.spd;
    // The 16.16 position is expected to be written only when x was corrected, as in 30 * 65536.
    // For x 60 it keeps the 0 from the start, where a needless write would leave 60 * 65536.
    EXPECT_EQ(t.app().ply_fmov_x[0], c.want_x == c.x ? 0 : c.want_x * 65536);
  }
}

}  // namespace
