// The list cursor the screens share: lists in each direction and the two
// kinds of grid, with their wraps and the short last row.
#include "input/list_cursor.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/game_lib.h"
#include "input/cursor.h"
#include "input/vkeys.h"
#include "script/message_rig.h"

namespace {

// Kind 0 is a vertical list, 1 a horizontal one, 2 a grid of xlen columns and 3 a horizontal list
// that runs backwards. A looping grid wraps inside its row or column: left from 5 gives 9. An open
// grid runs on into the next row: right from 4 gives 5. With 7 entries in 5 columns, up from 3
// would need entry 8, so the cursor stays.
TEST(ListCursor, MovesWrapsAndStaysAsTheListOrGridSays) {
  using namespace game;
  struct Case {
    const char* what;
    int32_t vec, xlen, loop, max, from;
    int64_t keys;
    int32_t want;
  } cases[] = {
      {"no entries", 0, 1, 0, 0, 0, _KEY_DIR_DOWN, 0},
      {"no entries leave a kept entry alone", 2, 5, 1, 0, 2, _KEY_DIR_UP, 2},
      {"one entry, a grid", 2, 5, 1, 1, 0, _KEY_DIR_LEFT, 0},
      {"one entry", 1, 1, 0, 1, 0, _KEY_DIR_RIGHT, 0},
      {"vertical, up from the top", 0, 1, 0, 3, 0, _KEY_DIR_UP, 2},
      {"vertical, down from the bottom", 0, 1, 0, 3, 2, _KEY_DIR_DOWN, 0},
      {"vertical, up and down: up wins", 0, 1, 0, 3, 1, _KEY_DIR_UP | _KEY_DIR_DOWN, 0},
      {"vertical ignores left and right", 0, 1, 0, 3, 1, _KEY_DIR_RIGHT, 1},
      {"horizontal, left from the first", 1, 1, 0, 6, 0, _KEY_DIR_LEFT, 5},
      {"horizontal, right from the last", 1, 1, 0, 6, 5, _KEY_DIR_RIGHT, 0},
      {"kind 3, right goes back", 3, 1, 0, 3, 1, _KEY_DIR_RIGHT, 0},
      {"kind 3, left goes on", 3, 1, 0, 3, 1, _KEY_DIR_LEFT, 2},
      {"looping grid 10/5, left from 5", 2, 5, 1, 10, 5, _KEY_DIR_LEFT, 9},
      {"looping grid 10/5, right from 9", 2, 5, 1, 10, 9, _KEY_DIR_RIGHT, 5},
      {"looping grid 10/5, down from 7", 2, 5, 1, 10, 7, _KEY_DIR_DOWN, 2},
      {"looping grid 10/5, up from 3", 2, 5, 1, 10, 3, _KEY_DIR_UP, 8},
      {"looping grid 7/5, up from 3 over the short row", 2, 5, 1, 7, 3, _KEY_DIR_UP, 3},
      {"looping grid 7/5, up from 1", 2, 5, 1, 7, 1, _KEY_DIR_UP, 6},
      {"looping grid 7/5, right from 6", 2, 5, 1, 7, 6, _KEY_DIR_RIGHT, 5},
      {"looping grid 7/5, left from 5", 2, 5, 1, 7, 5, _KEY_DIR_LEFT, 6},
      {"open grid 10/5, right from 4", 2, 5, 0, 10, 4, _KEY_DIR_RIGHT, 5},
      {"open grid 10/5, right from 9", 2, 5, 0, 10, 9, _KEY_DIR_RIGHT, 0},
      {"open grid 10/5, up from 2", 2, 5, 0, 10, 2, _KEY_DIR_UP, 9},
  };
  // One rig serves all cases, so each case must set every field that sel_ctrl reads here.
  test::MessageRig g;
  for (const auto& c : cases) {
    auto& a = g.app();
    a.selVec = c.vec;
    a.selXlen = c.xlen;
    a.selLoopMode = c.loop;
    a.selMax = c.max;
    a.selNum = c.from;
    // The cursor reads the repeat word, so a held key moves it again at each repeat.
    a.joyCnt = c.keys;
    // The count runs on through the cases, so only the difference belongs to this one. A key that
    // leaves the cursor in place makes no sound.
    const int sounds = g.played(kCursorSound);
    EXPECT_EQ(sel_ctrl(g.gs(), a), c.want) << c.what;
    EXPECT_EQ(a.selNum, c.want) << c.what;
    EXPECT_EQ(g.played(kCursorSound) - sounds, c.want != c.from ? 1 : 0) << c.what << ": the cursor sound";
  }
}

TEST(ListCursor, ThePointMenuListHasOneEntryWhateverEntryWasKept) {
  for (const int32_t kept : {0, 3, -1}) {
    test::MessageRig g;
    auto& a = g.app();
    // Each field starts with a value that the setup must change, so a setting left over from a
    // previous grid would be noticed. The kept entry is ignored even when it is -1 or beyond the
    // single entry.
    a.selVec = 2, a.selXlen = 5, a.selLoopMode = 1, a.selMax = 10, a.selNum = 7;
    game::kakin_sel_ctrl_init(g.gs(), a, kept);
    EXPECT_EQ(a.selNum, 0) << kept;
    EXPECT_EQ(a.selMax, 1);
    EXPECT_EQ(a.selVec, 0);
    EXPECT_EQ(a.selXlen, 1);
    EXPECT_EQ(a.selLoopMode, 0);
  }
}

}  // namespace
