// The pad cursor: the grid of numbered buttons, moves by rows and columns
// with wrap and page-over, repeat timing, the decide button and the tags.
#include "input/cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "input/pad_rig.h"
#include "input/vkeys.h"

namespace {

using pad_test::button;
using pad_test::Key;
using pad_test::PadRig;
using pad_test::tag_only;

// One button: its key slot, the request number that the selection takes, and its position. Slots
// from 12 up are the screen buttons, so slot 12 + i is screen button i.
struct Btn {
  int key, num, x, y;
};

// The grid as request numbers by row.
std::vector<std::vector<int>> grid_nums(game::gameSystem& gs) {
  std::vector<std::vector<int>> out;
  for (int y = 0; y < gs.check_key_dim_y; ++y) {
    std::vector<int> row;
    for (int x = 0; x < game::kDimCols; ++x) {
      // Empty cells are left out, so a row's length here is the number of buttons in it and not
      // the column count.
      if (game::dim_key_cell_slot(gs, x, y) != -1) row.push_back(game::icade_pos_num_get(gs, x, y));
    }
    out.push_back(row);
  }
  return out;
}

// Registers the buttons as cursor targets and builds the grid from them.
void build(PadRig& r, const std::vector<Btn>& btns, const std::vector<int>& tags = {}) {
  // The requests stand between the -2 and -3 calls, and the grid is read from them only after the
  // closing one. A later build() on the same rig replaces the earlier buttons, which the tests
  // with several builds rely on.
  auto& gs = r.gs();
  game::sys_key_req(gs, -2, -1, -1, -1, -1, 0, 0);
  for (const Btn& b : btns) button(gs, b.key, b.num, game::TAG_CSR, b.x, b.y);
  for (int t : tags) tag_only(gs, t);
  game::sys_key_req(gs, -3, -1, -1, -1, -1, 0, 0);
  game::check_dim_key_get(gs);
}

TEST(CursorGrid, RowsShareTheirYInQuartersAndRunByX) {
  struct Case {
    const char* what;
    std::vector<Btn> btns;
    std::vector<std::vector<int>> rows;
  };
  // Positions are compared after division by 4: 100 and 103 both give 25 and share a row, while
  // 104 gives 26 and starts a new one. When x and y both fall in the same quarters, as with 100
  // and 101, the two buttons claim one cell and slot 12 beats slot 13, although 13 was requested
  // first. In the fourth case slots 10 and 42 enter the grid, and slots 8 and 43 stay out.
  const Case cases[] = {
      {"y 100 and 104 are two rows", {{12, 0, 100, 100}, {13, 1, 200, 104}}, {{0}, {1}}},
      {"y 100 and 103 share a row, ordered by x", {{12, 0, 300, 100}, {13, 1, 100, 103}}, {{1, 0}}},
      {"equal quarters: only the lower slot", {{13, 1, 101, 101}, {12, 0, 100, 100}}, {{0}}},
      {"the select key counts, soft keys and screen button 31 do not",
       {{10, 5, 100, 50}, {8, 6, 200, 50}, {43, 7, 300, 50}, {42, 8, 400, 50}},
       {{5, 8}}},
      {"rows run top to bottom", {{14, 2, 50, 300}, {12, 0, 500, 10}, {13, 1, 10, 200}}, {{0}, {1}, {2}}},
  };
  for (const Case& c : cases) {
    PadRig r;
    build(r, c.btns);
    EXPECT_EQ(grid_nums(r.gs()), c.rows) << c.what;
  }
}

TEST(CursorGrid, UnnumberedButtonsAreNoTargets) {
  PadRig r;
  auto& gs = r.gs();
  game::sys_key_req(gs, 12, 100, 100, 40, 40, 0, 0);
  // This button has a number but no cursor tag, and it still gets a cell: the number decides who
  // enters the grid, not the tag.
  button(gs, 13, 4, 0, 200, 100);
  game::check_dim_key_get(gs);
  EXPECT_EQ(grid_nums(gs), (std::vector<std::vector<int>>{{4}}));
  EXPECT_EQ(game::chk_dim_near_idx(gs, 13), -1);
}

TEST(CursorGrid, RequestedNumberPlacesTheCursor) {
  struct Case {
    const char* what;
    // A wait of 0 places on the next build, above 0 counts builds down first, and -1 holds the
    // request until the grid has a row.
    int num, wait;
    int steps_empty;  // builds on an empty grid first
    int steps_full;
    int want_x, want_y;
    bool still_pending;
  };
  // With wait 2 the first two builds only count down, so the cursor is untouched and the request
  // pending; the third build places it. Number 3 is the second button of the second row, cell (1,
  // 1).
  const Case cases[] = {
      {"found in row 1", 3, 0, 0, 1, 1, 1, false},
      {"a number nobody carries goes to (0, 0)", 9, 0, 0, 1, 0, 0, false},
      {"wait -1 waits for a grid that has a row", 3, -1, 2, 1, 1, 1, false},
      {"a wait above 0 counts down first", 3, 2, 0, 2, 2, 2, true},
      {"a wait above 0 counts down first, then places", 3, 2, 0, 3, 1, 1, false},
      {"wait 0 on an empty grid goes to (0, 0)", 3, 0, 1, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    PadRig r;
    auto& gs = r.gs();
    // (2, 2) lies outside the 2 x 2 grid, so a cursor left alone can't be mistaken for one placed
    // at (0, 0) or (1, 1).
    gs.check_dim_key_csr_x = gs.check_dim_key_csr_y = 2;
    game::check_dem_key_csr_pos_set(gs, c.num, c.wait);
    for (int i = 0; i < c.steps_empty; ++i) build(r, {});
    for (int i = 0; i < c.steps_full; ++i) {
      build(r, {{12, 0, 100, 100}, {13, 1, 200, 100}, {14, 2, 100, 200}, {15, 3, 200, 200}});
    }
    EXPECT_EQ(gs.check_dim_key_csr_x, c.want_x) << c.what;
    EXPECT_EQ(gs.check_dim_key_csr_y, c.want_y) << c.what;
    // A request that has been carried out resets its number to -1, so later builds don't move the
    // cursor again.
    EXPECT_EQ(gs.check_dim_key_csr_num != -1, c.still_pending) << c.what;
  }
}

TEST(CursorMove, WrapsAndPagesOver) {
  // Row 0: five buttons, row 1: two, row 2: ten.
  std::vector<Btn> btns;
  // Slots run on from row to row: 12 to 16, 17 and 18, then 19 to 28. The uneven rows leave empty
  // cells at the end of the first two, and the third fills all ten columns.
  for (int i = 0; i < 5; ++i) btns.push_back({12 + i, i, 100 + 100 * i, 100});
  for (int i = 0; i < 2; ++i) btns.push_back({17 + i, 10 + i, 100 + 100 * i, 200});
  for (int i = 0; i < 10; ++i) btns.push_back({19 + i, 20 + i, 10 + 90 * i, 300});
  struct Case {
    const char* what;
    int x, y, addx, addy;
    std::vector<int> tags;
    int want_x, want_y;
    int64_t key;  // the key a page-over triggers
  };
  // A move onto an empty cell goes on until it meets a button, and a vertical move does so
  // leftwards: from (4, 0) down, row 1 has buttons only in columns 0 and 1, so the cursor ends at
  // (1, 1). That slide counts as leaving to the left, hence key 0x80 with tag 14. From (0, 2)
  // left, column 9 holds a button at once, so nothing is triggered even with tag 14.
  const Case cases[] = {
      {"right within a row", 1, 0, 1, 0, {}, 2, 0, 0},
      {"right off the row's end wraps to its start", 4, 0, 1, 0, {}, 0, 0, 0},
      {"... and with tag 13 gives the right key", 4, 0, 1, 0, {13}, 0, 0, 0x40},
      {"tag 14 alone leaves a right wrap alone", 4, 0, 1, 0, {14}, 0, 0, 0},
      {"left off the row's start wraps to its end", 0, 0, -1, 0, {}, 4, 0, 0},
      {"... and with tag 14 gives the left key", 0, 0, -1, 0, {14}, 4, 0, 0x80},
      {"down onto a shorter row slides to its end", 4, 0, 0, 1, {}, 1, 1, 0},
      {"... which with tag 14 is a left page-over", 4, 0, 0, 1, {14}, 1, 1, 0x80},
      {"down within the columns", 1, 0, 0, 1, {14}, 1, 1, 0},
      {"up from the first row wraps to the last", 3, 0, 0, -1, {}, 3, 2, 0},
      {"down from the last row wraps to the first", 7, 2, 0, 1, {}, 4, 0, 0},
      {"right past column 9 of a full row wraps", 9, 2, 1, 0, {13}, 0, 2, 0x40},
      {"left from column 0 of a full row needs no search", 0, 2, -1, 0, {14}, 9, 2, 0},
  };
  for (const Case& c : cases) {
    PadRig r;
    auto& gs = r.gs();
    build(r, btns, c.tags);
    ASSERT_EQ(gs.check_key_dim_y, 3);
    gs.check_dim_key_csr_x = c.x;
    gs.check_dim_key_csr_y = c.y;
    // Cleared after the build so that the trigger and the page-over flag checked below come from
    // this single move.
    gs.app().joyTrg = 0;
    gs.icade_page_over = 0;
    game::dim_key_csr_move(gs, c.addx, c.addy);
    EXPECT_EQ(gs.check_dim_key_csr_x, c.want_x) << c.what;
    EXPECT_EQ(gs.check_dim_key_csr_y, c.want_y) << c.what;
    EXPECT_EQ(gs.app().joyTrg, c.key) << c.what;
    EXPECT_EQ(gs.icade_page_over, c.key != 0 ? 1 : 0) << c.what;
    if (c.key != 0) {
      // A page-over also records the cell where the cursor landed, after the wrap or slide.
      EXPECT_EQ(gs.icade_page_over_x, c.want_x) << c.what;
      EXPECT_EQ(gs.icade_page_over_y, c.want_y) << c.what;
    }
  }
}

TEST(CursorMove, SelectionFollowsOnlyOnCursorScreensWithSound) {
  PadRig r;
  auto& gs = r.gs();
  build(r, {{12, 40, 100, 100}, {13, 41, 200, 100}, {14, 42, 300, 100}});
  gs.app().selNum = -1;
  // Overrides what build() found, so the buttons keep their tags while the screen counts as one
  // without cursor targets. The cursor still moves; only the selection and the sound are held
  // back.
  gs.dim_key_flg = 0;
  game::dim_key_csr_move(gs, 1, 0);
  EXPECT_EQ(gs.check_dim_key_csr_x, 1);
  EXPECT_EQ(gs.app().selNum, -1) << "without tag-1 buttons the selection stays";
  EXPECT_EQ(gs.pad_snd_cnt, 0);

  gs.dim_key_flg = 1;
  game::dim_key_csr_move(gs, 1, 0);
  // The second move reaches column 2, whose button has number 42. The selection is the button's
  // number, not its column, and it is written to the shared data as well.
  EXPECT_EQ(gs.app().selNum, 42);
  EXPECT_EQ(gs.shared_data->_selNum, 42);
  EXPECT_EQ(gs.pad_snd_cnt, 1);
  EXPECT_EQ(gs.pad_snd_last, game::kCursorSound);

  gs.icade_cur_snd_ok = 0;
  game::dim_key_csr_move(gs, -1, 0);
  EXPECT_EQ(gs.app().selNum, 41);
  EXPECT_EQ(gs.pad_snd_cnt, 1) << "sound off for this step";

  // A page-over moves silently.
  gs.icade_cur_snd_ok = 1;
  // The tag is set straight in the flags, without a new build. The first move goes from column 1
  // to 0 and sounds; the second wraps from 0 to 2 and pages over, so it is silent though the
  // selection still follows to 42.
  gs.tag_typ_flg = 1 << game::TAG_PAGE_LEFT;
  game::dim_key_csr_move(gs, -1, 0);
  game::dim_key_csr_move(gs, -1, 0);
  EXPECT_EQ(gs.app().selNum, 42);
  EXPECT_EQ(gs.pad_snd_cnt, 2) << "only the move without a wrap sounds";

  // One row of one button: a move lands where it started and says nothing.
  build(r, {{12, 40, 100, 100}});
  gs.check_dim_key_csr_x = 0;
  game::dim_key_csr_move(gs, 1, 0);
  EXPECT_EQ(gs.pad_snd_cnt, 2);
}

// Three numbered buttons in a row, cursor targets, and optional extra tags.
struct RowScreen {
  std::vector<int> tags;
  void operator()(game::gameSystem& gs) const {
    // The numbers equal the columns, so selNum can be compared with the cursor's x directly. All
    // three share one y, which makes a single row.
    for (int i = 0; i < 3; ++i) button(gs, 12 + i, i, game::TAG_CSR, 100 + 150 * i, 300);
    for (int t : tags) tag_only(gs, t);
  }
};

TEST(CursorRepeat, HeldRightMovesAtOnceThenAfter12ThenEvery8) {
  for (bool page : {false, true}) {
    PadRig r;
    auto& gs = r.gs();
    r.screen = RowScreen{page ? std::vector<int>{game::TAG_PAGE_RIGHT} : std::vector<int>{}};
    r.step();
    r.key(Key::Right, true);
    std::vector<int> moves_at, right_trg_at;
    // Read before the key takes effect, so the move made on the very first held step is recorded
    // as step 0.
    int last_x = gs.check_dim_key_csr_x;
    for (int s = 0; s < 40; ++s) {
      r.step();
      if (gs.check_dim_key_csr_x != last_x) moves_at.push_back(s);
      if (gs.app().joyTrg & game::_KEY_DIR_RIGHT) right_trg_at.push_back(s);
      last_x = gs.check_dim_key_csr_x;
      if (s == 0) {
        EXPECT_EQ(gs.check_dim_key_csr_x, 1);
      } else if (s == 12) {
        EXPECT_EQ(gs.check_dim_key_csr_x, 2);
      } else if (s == 20) {
        EXPECT_EQ(gs.check_dim_key_csr_x, 0) << "wrapped";
      }
    }
    // The cursor passes through columns 1, 2, 0, 1 and 2 at these steps. The only wrap is at step
    // 20; the next would come at step 44, after the loop has ended.
    EXPECT_EQ(moves_at, (std::vector<int>{0, 12, 20, 28, 36}));
    // With tag 13 the held press itself gives no right key and only the wrap at step 20 does.
    // Without it the press gives the key at step 0, and the later wrap gives none.
    if (page) {
      EXPECT_EQ(right_trg_at, (std::vector<int>{20})) << "tag 13 blocks the key; the wrap triggers it";
    } else {
      EXPECT_EQ(right_trg_at, (std::vector<int>{0})) << "the press triggers the right key";
    }
    EXPECT_EQ(gs.app().selNum, 2) << "the selection follows the cursor";
  }
}

TEST(CursorRepeat, SecondButtonEndsTheRepeatWithoutMoving) {
  PadRig r;
  auto& gs = r.gs();
  r.screen = RowScreen{};
  r.step();
  r.key(Key::Right, true);
  r.step();
  EXPECT_EQ(gs.check_dim_key_csr_x, 1);
  r.steps(3);
  // Right stays held while Down joins it. The repeat that was due 12 steps after the first move
  // must not come, which the 30 further steps cover.
  r.key(Key::Down, true);
  r.step();
  EXPECT_EQ(gs.sys_key_flg, 0) << "ended, then idle";
  r.steps(30);
  EXPECT_EQ(gs.check_dim_key_csr_x, 1) << "no further repeat";
  EXPECT_EQ(gs.check_dim_key_csr_y, 0);
}

TEST(CursorSelect, DecidePressesTheCursorButtonOrTriggersItsOwnKey) {
  const int decide = 9;  // the default decide button
  for (bool cursor_screen : {true, false}) {
    PadRig r;
    auto& gs = r.gs();
    // Starts in pad mode. With the counter at 0 the same press would only wake the pad, as the
    // next test shows.
    gs.icade_btn_on_cnt = 99999;
    r.screen = [&](game::gameSystem& g) {
      for (int i = 0; i < 3; ++i)
        button(g, 12 + i, 20 + i, cursor_screen ? game::TAG_CSR : 0, 100 + 150 * i, 300);
    };
    r.step();
    // Column 2 is slot 14 with number 22, so a press of the cursor's button shows as bit 14 of
    // joyTrg and as selection 22.
    gs.check_dim_key_csr_x = 2;
    gs.icade_active = 1;
    game::icade_setState(gs, 1, 1 << decide);
    // The select state takes two changes per press: icade_setState sets 1 and the next step makes
    // it 2; the release sets -1 and the next step returns it to 0. The step in state 1 is the one
    // that triggers a key.
    EXPECT_EQ(gs.sys_menu_csr_select, 1);
    r.step();
    if (cursor_screen) {
      EXPECT_EQ(gs.app().joyTrg & (int64_t{1} << 14), int64_t{1} << 14) << "screen button 2 pressed";
      EXPECT_EQ(gs.app().joyTrg & game::_KEY_DIR_SELECT, 0);
      EXPECT_EQ(gs.app().selNum, 22);
    } else {
      EXPECT_EQ(gs.app().joyTrg & game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT) << "the decide key itself";
      EXPECT_EQ(gs.app().joyTrg & (int64_t{1} << 14), 0);
    }
    EXPECT_EQ(gs.sys_menu_csr_select, 2);
    game::icade_setState(gs, 0, 1 << decide);
    EXPECT_EQ(gs.sys_menu_csr_select, -1);
    r.step();
    EXPECT_EQ(gs.sys_menu_csr_select, 0);
    EXPECT_EQ(gs.app().joyTrg, 0) << "the release presses nothing";
  }
}

TEST(CursorSelect, OutOfPadModeTheCursorPressOnlyWakesThePad) {
  PadRig r;
  auto& gs = r.gs();
  r.screen = RowScreen{};
  r.step();
  ASSERT_EQ(gs.icade_btn_on_cnt, 0);
  gs.icade_active = 1;
  game::icade_setState(gs, 1, 1 << 9);
  r.step();
  // The press is used up by the change of mode: neither the cursor's button nor the decide key is
  // triggered.
  EXPECT_EQ(gs.app().joyTrg, 0);
  EXPECT_EQ(gs.icade_btn_on_cnt, 99999) << "the pad produced a key, so pad mode starts";
}

TEST(CursorTags, DirectionButtonsAndTriggers) {
  struct Case {
    const char* what;
    Key key;
    int tag;       // the button carrying it (key 44, no cursor target)
    int64_t trg;   // expected in joyTrg on the press step
    int64_t held;  // expected in joy on a later step while held
    int num_trg;   // icade_btn_num_trg after the press step (tag 11)
  };
  const int64_t b8 = int64_t{1} << game::KEY_DIR_SC_UP;
  // The directions are up 0x1, down 0x8, right 0x40 and left 0x80. Tags 7 to 10 add the button's
  // own bit to that of the matching direction, tag 11 leaves the keys alone and reports the
  // direction in icade_btn_num_trg, and tags 13 to 16 take the direction's key away.
  const Case cases[] = {
      {"tag 7 is pressed by up", Key::Up, game::TAG_DIR_UP, b8 | 0x1, b8 | 0x1, -1},
      {"tag 8 by right", Key::Right, game::TAG_DIR_RIGHT, b8 | 0x40, b8 | 0x40, -1},
      {"tag 9 by down", Key::Down, game::TAG_DIR_DOWN, b8 | 0x8, b8 | 0x8, -1},
      {"tag 10 by left", Key::Left, game::TAG_DIR_LEFT, b8 | 0x80, b8 | 0x80, -1},
      {"tag 7 is not pressed by down", Key::Down, game::TAG_DIR_UP, 0x8, 0x8, -1},
      {"tag 11 reports the direction", Key::Left, game::TAG_DIR_TRG, 0x80, 0x80, 3},
      {"tag 13 blocks right", Key::Right, game::TAG_PAGE_RIGHT, 0, 0, -1},
      {"tag 14 blocks left", Key::Left, game::TAG_PAGE_LEFT, 0, 0, -1},
      {"tag 15 blocks down", Key::Down, game::TAG_BLOCK_DOWN, 0, 0, -1},
      {"tag 16 blocks up", Key::Up, game::TAG_BLOCK_UP, 0, 0, -1},
  };
  for (const Case& c : cases) {
    PadRig r;
    auto& gs = r.gs();
    r.screen = [&](game::gameSystem& g) { button(g, game::KEY_DIR_SC_UP, 7, c.tag, 600, 500); };
    r.step();
    r.key(c.key, true);
    // Set to -1 before the press step so that a 3 can only come from this press.
    gs.icade_btn_num_trg = -1;
    r.step();
    // The mask keeps the button's bit and the four directions, 0x1 + 0x8 + 0x40 + 0x80 = 0xC9, and
    // ignores other keys.
    EXPECT_EQ(gs.app().joyTrg & (b8 | 0xC9), c.trg) << c.what;
    EXPECT_EQ(gs.icade_btn_num_trg, c.num_trg) << c.what;
    // On the second held step the same bits remain in joy, while joyTrg is empty again because it
    // marks only the step of the press.
    r.step();
    EXPECT_EQ(gs.app().joy & (b8 | 0xC9), c.held) << c.what;
    EXPECT_EQ(gs.app().joyTrg & (b8 | 0xC9), 0) << c.what;
  }
}

TEST(CursorTags, ActionOnAReassignButtonIsReportedNotTriggered) {
  PadRig r;
  auto& gs = r.gs();
  r.screen = [](game::gameSystem& g) {
    button(g, 12, 0, game::TAG_CSR, 100, 100);
    button(g, 13, 1, game::TAG_OPT_CHG, 100, 200);
  };
  r.step();
  // Moves the cursor to the second row, where the re-assign button is. The report pairs the pad
  // button, 6, with that button's request number, 1.
  gs.check_dim_key_csr_y = 1;
  r.key(Key::U, true);  // iCade letter of button 6
  r.step();
  EXPECT_EQ(gs.icade_opt_chg_btn, 6);
  EXPECT_EQ(gs.icade_opt_chg_num, 1);
  EXPECT_EQ(gs.app().joyTrg, 0);
  r.step();
  EXPECT_EQ(gs.icade_opt_chg_btn, -1) << "reported for one step";

  // Let go ('f' is the letter that releases button 6), then press it again
  // with the cursor on a plain button: nothing to re-assign.
  r.key(Key::U, false);
  r.key(Key::F, true);
  r.step();
  EXPECT_FALSE(gs.icade_button_selected[6]);
  r.key(Key::F, false);
  r.step();
  gs.check_dim_key_csr_y = 0;
  r.key(Key::U, true);
  r.step();
  // Shows that the second press did arrive, so the -1 below comes from the plain button under the
  // cursor and not from a lost key.
  EXPECT_TRUE(gs.icade_button_selected[6]);
  EXPECT_EQ(gs.icade_opt_chg_btn, -1);
}

TEST(CursorPadMode, CounterHoldsWhileThePadWorksAndRunsDown) {
  PadRig r;
  auto& gs = r.gs();
  // A reference, so the checks below see each change. The byte follows the counter only when
  // xplay_ctrl runs, which is why that call comes before the checks that expect a change.
  auto& byte31 = gs.app().sys_save[31];
  r.step();
  EXPECT_EQ(byte31, 0);
  r.key(Key::Up, true);
  r.step();
  r.step();
  EXPECT_EQ(gs.icade_btn_on_cnt, 99999) << "a held direction keeps producing keys";
  r.key(Key::Up, false);
  r.steps(5);
  EXPECT_EQ(gs.icade_btn_on_cnt, 99999) << "pad mode lasts until a touch";
  game::xplay_ctrl(gs);
  EXPECT_EQ(byte31, 1);
  // From 2 the counter needs two steps to reach 0: after the first it is 1 and the byte still
  // reads 1, after the second both are 0.
  gs.icade_btn_on_cnt = 2;  // as a touch press leaves it
  r.step();
  game::xplay_ctrl(gs);
  EXPECT_EQ(byte31, 1);
  r.step();
  game::xplay_ctrl(gs);
  EXPECT_EQ(gs.icade_btn_on_cnt, 0);
  EXPECT_EQ(byte31, 0);
  r.step();
  EXPECT_EQ(gs.icade_btn_on_cnt, 0) << "stays at 0";
}

TEST(CursorRequests, KeyCursorGetPlacesOnlyOnce) {
  PadRig r;
  auto& gs = r.gs();
  gs.shared_data->_selNum = -1;
  // With no selection the call returns the given number and also files a request for it with wait
  // -1, so the cursor is placed once the screen has a grid.
  EXPECT_EQ(game::icade_key_csr_get(gs, 2), 2);
  EXPECT_EQ(gs.check_dim_key_csr_num, 2);
  EXPECT_EQ(gs.check_dim_key_csr_num_chg_wait, -1);
  r.screen = RowScreen{};
  r.steps(2);
  EXPECT_EQ(gs.check_dim_key_csr_x, 2);
  EXPECT_EQ(game::check_dim_csr_idx(gs), 2);
  gs.shared_data->_selNum = 1;
  // The stored selection 1 is returned instead of 0 and no request is filed, so the cursor stays
  // where the player has it.
  EXPECT_EQ(game::icade_key_csr_get(gs, 0), 1) << "an existing selection wins";
  EXPECT_EQ(gs.check_dim_key_csr_num, -1);
}

TEST(CursorLook, BlinkAndPulseFollowTheStepCounter) {
  PadRig r;
  auto& gs = r.gs();
  // One cycle lasts ten steps, down to 0x808080 and back. Both ends last two steps: 4 and 5 are
  // darkest, 9 and 10 brightest.
  const int32_t blink[] = {0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0xA0A0A0, 0x808080,
                           0x808080, 0xA0A0A0, 0xC0C0C0, 0xE0E0E0, 0xFFFFFF};
  std::vector<int32_t> zoom;
  for (int t = 0; t < 24; ++t) {
    gs.app().sysTim = t;
    EXPECT_EQ(game::icade_fnt_col_get(gs), blink[t % 10]) << t;
    zoom.push_back(game::icade_csr_zoom_get(gs));
  }
  EXPECT_EQ(zoom[0], 100);
  // The zoom swells from 100 to at most 105 and is back at 100 at step 12; the 24 steps cover two
  // such pulses.
  EXPECT_EQ(*std::max_element(zoom.begin(), zoom.end()), 105);
  EXPECT_EQ(zoom[12], 100) << "one pulse every 12 steps";
}

TEST(CursorLists, SelCtrlInitKeepsTheSelectionInRange) {
  PadRig r;
  auto& app = r.app();
  game::sel_ctrl_init(r.gs(), app, 1, 4, 5);
  EXPECT_EQ(app.selNum, 4);
  EXPECT_EQ(app.selMax, 5);
  EXPECT_EQ(app.selXlen, 1);
  // Valid selections run from 0 to the count less one, so 4 of 5 is kept above, while 5 of 5 is
  // out of range and falls back to 0.
  game::sel_ctrl_init(r.gs(), app, 1, 5, 5);
  EXPECT_EQ(app.selNum, 0);
}

}  // namespace
