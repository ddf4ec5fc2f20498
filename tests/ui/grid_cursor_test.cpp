// The direction keys on scrolled lists and grids, and the save screens'
// three-slot chooser with its taps.
#include "ui/widgets/grid_cursor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "base/codes/key_masks.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "input/vkeys.h"
#include "script/message_rig.h"

namespace {

using game::keys::button;

// The cursor is an index over the entries and start is the index of the first entry shown, both
// counted from 0. dsp_max counts rows and retu columns, so a window holds dsp_max * retu cells and
// start stays a multiple of retu. With 2 rows, 10 entries and 3 columns, entries 0 to 5 are shown;
// down from 4 goes to 7, which is outside, so start moves by one row to 3.
struct Case {
  const char* what;
  int dsp_max, max, retu;
  // In a single column, down from 5 with six rows shown gives 6 and start 1. Paging keeps the
  // cursor's place in the window: from 7 with start 4 the place is 3, yet the left key is expected
  // to give 0, so the whole pair is stated for each case and not derived from one of its halves.
  int csr, start;
  int64_t trg, cnt;  // keys fresh this step, keys held (with repeat)
  int want_csr, want_start;
  bool sound;
};

// Cases of one step each.
const Case kCases[] = {
    {"up from the top wraps to the last entry and its page", 6, 10, 1, 0, 0, game::_KEY_DIR_UP,
     game::_KEY_DIR_UP, 9, 4, true},
    {"down from the last entry wraps to the top", 6, 10, 1, 9, 4, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN, 0,
     0, true},
    {"down inside the window", 6, 10, 1, 2, 0, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN, 3, 0, true},
    {"down below the window scrolls by one", 6, 10, 1, 5, 0, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN, 6, 1,
     true},
    {"up above the window scrolls by one", 6, 10, 1, 4, 4, game::_KEY_DIR_UP, game::_KEY_DIR_UP, 3, 3, true},
    {"a list that fits wraps up without scrolling", 3, 3, 1, 0, 0, game::_KEY_DIR_UP, game::_KEY_DIR_UP, 2, 0,
     true},
    {"a list that fits wraps down", 3, 3, 1, 2, 0, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN, 0, 0, true},
    {"page down stops at the last page", 6, 10, 1, 0, 0, game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT, 4, 4,
     true},
    {"page down on the last page changes nothing", 6, 10, 1, 4, 4, game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT,
     4, 4, false},
    {"page up from the last page", 6, 10, 1, 7, 4, game::_KEY_DIR_LEFT, game::_KEY_DIR_LEFT, 0, 0, true},
    {"a held page key does not repeat in a column", 6, 10, 1, 0, 0, 0, game::_KEY_DIR_RIGHT, 0, 0, false},
    {"no paging when the list fits", 6, 5, 1, 2, 0, game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT, 2, 0, false},
    {"up wins over the others", 6, 10, 1, 3, 0, game::_KEY_DIR_UP | game::_KEY_DIR_RIGHT,
     game::_KEY_DIR_UP | game::_KEY_DIR_DOWN | game::_KEY_DIR_RIGHT, 2, 0, true},
    {"an empty list ignores the keys", 6, 0, 1, 0, 0, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN, 0, 0, false},
    // Two columns, five entries: the last row holds entry 4 alone.
    {"left in a short last row stays", 3, 5, 2, 4, 0, game::_KEY_DIR_LEFT, game::_KEY_DIR_LEFT, 4, 0, false},
    {"right in a short last row stays", 3, 5, 2, 4, 0, game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT, 4, 0,
     false},
    {"down from entry 3 wraps to the top of its column", 3, 5, 2, 3, 0, game::_KEY_DIR_DOWN,
     game::_KEY_DIR_DOWN, 1, 0, true},
    {"left wraps inside the row", 3, 5, 2, 2, 0, game::_KEY_DIR_LEFT, game::_KEY_DIR_LEFT, 3, 0, true},
    {"right wraps inside the row", 3, 5, 2, 1, 0, game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT, 0, 0, true},
    {"a grid's side keys repeat while held", 3, 5, 2, 0, 0, 0, game::_KEY_DIR_RIGHT, 1, 0, true},
    {"up from the second column skips the short last row", 3, 5, 2, 1, 0, game::_KEY_DIR_UP,
     game::_KEY_DIR_UP, 3, 0, true},
    {"up from the first column lands in the last row", 3, 5, 2, 0, 0, game::_KEY_DIR_UP, game::_KEY_DIR_UP, 4,
     0, true},
    // Three columns, ten entries, two rows shown.
    {"grid down below the window scrolls a row", 2, 10, 3, 4, 0, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN, 7,
     3, true},
    {"grid down past the last row wraps to the top", 2, 10, 3, 8, 6, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN,
     2, 0, true},
    {"grid up from the top goes to the last page", 2, 10, 3, 1, 0, game::_KEY_DIR_UP, game::_KEY_DIR_UP, 7, 6,
     true},
};

// The suite holds no state of its own, so whatever a row needs is built inside the test body.
class GridCursor : public ::testing::TestWithParam<Case> {};

// The rig is made anew for each row, which keeps keys and sound counts from leaking between cases.
TEST_P(GridCursor, OneStepMovesThePairAndSoundsOnlyWhenTheCursorMoved) {
  const Case& c = GetParam();
  test::MessageRig r;
  auto& a = r.app();
  a.joyTrg = c.trg;
  a.joyCnt = c.cnt;
  // The pair is passed as one array and changed in place: element 0 is the cursor, element 1 the
  // first entry shown. Both are checked afterwards, since a wrap such as 0 to 9 must also bring
  // start to 4.
  std::array<int32_t, 2> csr{c.csr, c.start};
  game::item_csr_move_sub(r.gs(), a, csr, c.dsp_max, c.max, c.retu);
  EXPECT_EQ(csr[0], c.want_csr);
  EXPECT_EQ(csr[1], c.want_start);
  // The count is compared exactly, so a second sound in the same step would fail as well as a
  // missing one. A refused key, such as left on the lone entry 4, must leave it at 0.
  EXPECT_EQ(r.played(game::se::kMove), c.sound ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridCursor, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           // GoogleTest accepts letters, digits and underscores in these names, so
                           // the row's index is used and not its sentence. Counting starts at 0,
                           // and a row put in the middle renumbers those after it.
                           return "case" + std::to_string(i.index);
                         });

// This goes through the wrapper that reads the pair from the game state and writes it back. The
// two calls run on one rig, so the second starts from the cursor 0 that the first one left.
TEST(GridCursorShared, ItemCursorSetsTheGridStyleAndStoresThePairBack) {
  test::MessageRig r;
  auto& a = r.app();
  a.itemIdx = 4;
  a.itemIdxSta = 0;
  // Fresh and repeating keys are set alike, as in the first step of a real press.
  a.joyTrg = a.joyCnt = game::_KEY_DIR_DOWN;
  game::item_csr_ctrl(r.gs(), a, 3, 5, 2);
  // The mode follows the column count of the latest call: 1 with two columns, then 0 with one, so
  // a list opened after a grid does not keep the grid's style.
  EXPECT_EQ(a.item_csr_mode, 1);
  EXPECT_EQ(a.itemIdx, 0) << "down from the short last row wraps to its column's top";
  a.joyTrg = a.joyCnt = game::_KEY_DIR_UP;
  game::item_csr_ctrl(r.gs(), a, 6, 10, 1);
  EXPECT_EQ(a.item_csr_mode, 0);
  EXPECT_EQ(a.itemIdx, 9);
  // The last page of ten entries with six shown begins at 10 - 6 = 4.
  EXPECT_EQ(a.itemIdxSta, 4);
}

// want_ret is the decided slot, or -1 when the step decided nothing. moves and decides count the
// two sounds separately, because a step may play either, both or neither.
struct ProcCase {
  const char* what;
  int csr;
  int64_t trg, cnt;
  int dialog;
  int want_ret, want_csr, moves, decides;
};

// The slot buttons start at 4, so button(5) is slot 1 and button(6) slot 2. A tap on the slot
// under the cursor decides at once, while a tap elsewhere needs select in the same step to decide.
const ProcCase kProcCases[] = {
    {"a tap on the cursor's row decides it", 1, button(5), 0, 0, 1, 1, 0, 1},
    {"a tap on another row only moves there", 0, button(6), 0, 0, -1, 2, 1, 0},
    {"a tap and select together decide the new row", 0, button(6) | game::_KEY_DIR_SELECT, 0, 0, 2, 2, 1, 1},
    {"select decides the cursor's row", 2, game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT, 0, 2, 2, 0, 1},
    {"a tap while a direction is held does not count", 0, button(6), game::_KEY_DIR_DOWN, 0, -1, 1, 1, 0},
    {"down moves the cursor", 0, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN, 0, -1, 1, 1, 0},
    {"down from the last slot wraps", 2, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN, 0, -1, 0, 1, 0},
    {"nothing while a dialog is open", 0, game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT, 1, -1, 0, 0, 0},
};

class MenuProc : public ::testing::TestWithParam<ProcCase> {};

// The arguments to the chooser are the same for all rows, so the differences come from the cursor,
// the keys and the dialog flag alone.
TEST_P(MenuProc, TheSlotChooserStep) {
  const ProcCase& c = GetParam();
  test::MessageRig r;
  auto& a = r.app();
  a.menu_csr = c.csr;
  a.menu_idx_start = 0;
  a.dialogFlg = c.dialog;
  // With button(6) fresh and down held, the result is slot 1: the direction moved the cursor by
  // one and the tap's slot 2 was dropped.
  a.joyTrg = c.trg;
  a.joyCnt = c.cnt;
  // The return value and the cursor are checked apart, since a move without a decision returns -1
  // although the cursor has changed.
  EXPECT_EQ(game::menu_proc(r.gs(), a, 3, 3, -1, -1, 95, 0, -1), c.want_ret);
  EXPECT_EQ(a.menu_csr, c.want_csr);
  EXPECT_EQ(r.played(game::se::kMove), c.moves);
  EXPECT_EQ(r.played(game::se::kDecide), c.decides);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuProc, ::testing::ValuesIn(kProcCases),
                         [](const ::testing::TestParamInfo<ProcCase>& i) {
                           return "case" + std::to_string(i.index);
                         });

}  // namespace
