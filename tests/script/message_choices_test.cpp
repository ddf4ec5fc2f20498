// The choice step over small script texts: the label a decided row goes on
// at, the blink before the branch, the cursor keys and their wrap, taps on
// the row windows, the cancel soft key, shuffled rows mapped back, timed
// choices, and what a decision leaves for the page and the window.
#include "script/message_choices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "base/sound.h"
#include "input/vkeys.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "script/message_rig.h"
#include "script/messages.h"
#include "state/system_record.h"

namespace {

using test::Bytes;
using test::ScriptRig;

// The text of a choice page: one row line per name, then `codes` (the \U
// code and what goes with it); after it each label of `labels` with a line
// "L<label>" that ends the message.
Bytes choice_text(const std::vector<std::string>& names, const std::string& codes,
                  const std::vector<int>& labels) {
  Bytes b;
  // Each name stands between two \P codes, and each \P becomes one "%@" of the compiled page. A
  // row therefore carries two marks, which is why the tests expect mark counts of 2 * rows.
  for (const auto& n : names) b.text(("\\P" + n + "\\P").c_str());
  b.text(codes.c_str());
  for (int l : labels) {
    b.text(("\\" + std::to_string(l)).c_str());
    b.text(("L" + std::to_string(l) + "\\E").c_str());
  }
  return b;
}

// The message rig with the window's row marks and key presses at hand.
struct ChoiceRig : test::MessageRig {
  // The row marks the window registers when it draws the page: each "%@"
  // of its lines.
  int16_t marks() {
    int16_t n = 0;
    for (const auto& l : app().scr_msg) {
      // The search goes on two characters behind the mark just found, so a mark is counted once.
      // The line "%@a%@" gives 2, and a page of three rows gives 6.
      for (size_t at = l.find("%@"); at != std::string::npos; at = l.find("%@", at + 2)) ++n;
    }
    return n;
  }
  // One game step: the window has drawn the page as it stands, then the
  // message step runs with `held` (with repeat) and `pressed` keys.
  void play(int64_t held = 0, int64_t pressed = 0) {
    // The marks are counted before the step, from the page the previous step left. The play() that
    // compiles a page therefore still runs with no marks, and keys for the rows can count from the
    // next play() on.
    app().uin_cnt = marks();
    app().joyCnt = held;
    app().joyTrg = pressed;
    step();
    // Both key words are cleared again, so one play() is one key press and a later step() called
    // directly sees no leftover key.
    app().joyCnt = app().joyTrg = 0;
  }
  // The wait value tells the states apart in these tests: 2 is a choice waiting for its row, 1 a
  // page that is shown, and 0 the state straight after a branch.
  bool choosing() { return app().scr_msg_wait == 2; }
  // Plays until the choice has branched; the steps it took, -1 when it
  // does not branch within `most` steps.
  int until_branched(int most = 40) {
    for (int n = 1; n <= most; ++n) {
      // A step is played before the state is looked at. Called after the select key of a blinking
      // choice this gives 15; called when the branch has already happened it still uses up one
      // step and returns 1.
      play();
      if (!choosing()) return n;
    }
    return -1;
  }
  // The cursor moved down `row` times, the select key, and the blink.
  void pick(int row) {
    // The moves count from where the cursor stands, so `row` is the row's number only when the
    // cursor starts on row 0 and the page takes the down key, which a counter or the arena does
    // not.
    for (int i = 0; i < row; ++i) play(game::_KEY_DIR_DOWN);
    play(0, game::_KEY_DIR_SELECT);
    // The result is dropped here. A choice that does not branch has to be caught by the caller's
    // own checks.
    until_branched();
  }
};

// ------------------------------------------------------------ branching

TEST(MessageChoices, TheDecidedRowGoesOnAtItsChoiceLabel) {
  struct Case {
    const char* name;
    const char* codes;
    int row;
    const char* goes_on;  // "" the message's text is over
  };
  // The label looked for is 4000 + 10 * depth + row. Depth 2 and row 1 give 4021, depth 9 and row
  // 2 give 4092. Depth 3 and row 1 give 4031, which is not among the labels written below, so the
  // message ends.
  const Case cases[] = {
      {"depth 2, row 1", "\\U2", 1, "L4021"},
      {"depth 2, row 0", "\\U2", 0, "L4020"},
      {"no digit is depth 0, row 1", "\\U", 1, "L4001"},
      {"depth 0, row 2", "\\U0", 2, "L4002"},
      {"depth 9, row 2", "\\U9", 2, "L4092"},
      {"depth 3 has no label here", "\\U3", 1, ""},
  };
  for (const auto& c : cases) {
    ChoiceRig r;
    r.start(choice_text({"a", "b", "c"}, c.codes, {4000, 4001, 4002, 4020, 4021, 4092}));
    // This step compiles the page. Only after it does scr_msg hold the rows that the next play()
    // counts.
    r.play();
    ASSERT_TRUE(r.choosing()) << c.name;
    r.pick(c.row);
    // Save variable 4 takes the row and not the label, and it is set even when no label matches
    // and the text is over.
    EXPECT_EQ(r.var(4), c.row) << c.name;
    EXPECT_EQ(r.app().scr_msg_wait, 0) << c.name;
    if (*c.goes_on == 0) {
      EXPECT_EQ(r.app().scr_msg_idx, -1) << c.name;
      continue;
    }
    r.play();
    EXPECT_EQ(r.line(0), c.goes_on) << c.name;
    EXPECT_EQ(r.app().scr_msg_wait, 1) << c.name;
  }
}

TEST(MessageChoices, TheWildcardLabelTakesAnyRow) {
  ChoiceRig r;
  // Depth 4 and row 1 would ask for label 4041. The text has 9999 as its one label, so the branch
  // can only have come through the wildcard.
  r.start(choice_text({"a", "b"}, "\\U4", {9999}));
  r.play();
  r.pick(1);
  r.play();
  EXPECT_EQ(r.line(0), "L9999");
}

TEST(MessageChoices, NothingHappensBeforeTheWindowHasDrawnTheRows) {
  ChoiceRig r;
  r.start(choice_text({"a", "b"}, "\\U", {4000, 4001}));
  r.app().joyTrg = game::_KEY_DIR_SELECT;
  // step() is called directly because play() would set uin_cnt itself, and the check below is that
  // it stays 0.
  r.step();  // compiled in this step: the window has drawn nothing yet
  EXPECT_TRUE(r.choosing());
  EXPECT_EQ(r.app().scr_msg_sel_wait, 0);
  EXPECT_EQ(r.played(game::se::kDecide), 0);
  EXPECT_EQ(r.app().uin_cnt, 0);
}

// ------------------------------------------------------------ the blink

TEST(MessageChoices, SelectBlinksTheRowFifteenStepsThenBranches) {
  struct Case {
    const char* name;
    int shop, plate;
    int blink_steps;  // steps after the select key; 0 the branch is in its step
  };
  const Case cases[] = {
      {"a plain choice", 0, 0, 15},    {"the inn plate 1", 0, 1, 15},        {"the plate 2", 0, 2, 15},
      {"a counter's prompt", 1, 0, 0}, {"icon buttons of plate 3", 0, 3, 0},
  };
  for (const auto& c : cases) {
    ChoiceRig r;
    r.start(choice_text({"a", "b"}, "\\U", {4000, 4001}));
    r.app().scr_msg_shop_msg_flg = static_cast<int8_t>(c.shop);
    r.app().yad_plate_flg = static_cast<int8_t>(c.plate);
    r.play();
    r.play(0, game::_KEY_DIR_SELECT);
    EXPECT_EQ(r.played(game::se::kDecide), 1) << c.name << ": the sound is at once";
    if (c.blink_steps == 0) {
      // With no blink the key's own step already branches, so the counter must not be left at 15
      // for the next choice.
      EXPECT_FALSE(r.choosing()) << c.name;
      EXPECT_EQ(r.app().scr_msg_sel_wait, 0) << c.name;
      continue;
    }
    EXPECT_EQ(r.app().scr_msg_sel_wait, 15) << c.name;
    // Fourteen steps bring the counter from 15 down to 1 with the choice still open; the play()
    // behind the loop is the fifteenth and makes the branch.
    for (int i = 1; i < c.blink_steps; ++i) {
      r.play(game::_KEY_DIR_DOWN, game::_KEY_DIR_SELECT);  // keys during the blink change nothing
      ASSERT_TRUE(r.choosing()) << c.name << " step " << i;
      EXPECT_EQ(r.app().scr_msg_sel_wait, 15 - i) << c.name;
      EXPECT_EQ(r.app().sel_idx, 0) << c.name;
      // Two rows with two marks each make 4. The copy must outlast the blink, although uin_cnt is
      // set anew before each step.
      EXPECT_EQ(r.app().uin_cnt_copy, 4) << c.name << ": the window keeps the rows";
    }
    r.play();
    EXPECT_FALSE(r.choosing()) << c.name << ": the branch follows the blink";
    EXPECT_EQ(r.var(4), 0) << c.name;
    // The count runs over the whole choice, so 1 here means the sound of the select key was the
    // last one.
    EXPECT_EQ(r.played(game::se::kDecide), 1) << c.name << ": the branch plays no second sound";
    EXPECT_EQ(r.played(game::se::kMove), 0) << c.name;
  }
}

TEST(MessageChoices, TheLogCountdownHoldsTheDecisionBack) {
  ChoiceRig r;
  r.start(choice_text({"a", "b"}, "\\U", {4000, 4001}));
  r.play();
  // A count that is not 0 stops both words of keys: the down key would move the cursor to row 1
  // and the select key would start the blink.
  r.app().scr_msg_draw_chk = 3;
  r.play(game::_KEY_DIR_DOWN, game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().scr_msg_sel_wait, 0);
  EXPECT_EQ(r.app().sel_idx, 0) << "nor do the keys move the cursor";
  r.app().scr_msg_draw_chk = 0;
  // The select key of the held step was not kept for later. It takes a new press to start the
  // blink once the count is 0.
  r.play(0, game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().scr_msg_sel_wait, 15);
}

// ------------------------------------------------------------ keys

TEST(MessageChoices, KeysMoveTheCursorAndWrap) {
  struct Case {
    const char* name;
    int rows, from;
    int64_t key;
    // A counter (`shop`) and facility 5 lay their rows side by side for the keys: left and right
    // move there and up and down are ignored, the reverse of a conversation.
    int shop, facility;
    int to;
    // The sound goes with the key being taken, not with a change of row: a single row moves from 0
    // to 0 and still sounds once.
    int sounds;  // of sound 21
  };
  const Case cases[] = {
      {"down from the last row wraps to the first", 3, 2, game::_KEY_DIR_DOWN, 0, 0, 0, 1},
      {"up from the first row wraps to the last", 3, 0, game::_KEY_DIR_UP, 0, 0, 2, 1},
      {"down", 3, 0, game::_KEY_DIR_DOWN, 0, 0, 1, 1},
      {"up", 3, 2, game::_KEY_DIR_UP, 0, 0, 1, 1},
      {"two rows wrap down", 2, 1, game::_KEY_DIR_DOWN, 0, 0, 0, 1},
      {"one row: the cursor moves onto itself", 1, 0, game::_KEY_DIR_DOWN, 0, 0, 0, 1},
      {"up wins over down", 3, 1, game::_KEY_DIR_UP | game::_KEY_DIR_DOWN, 0, 0, 0, 1},
      {"left and right do nothing in a conversation", 3, 1, game::_KEY_DIR_RIGHT, 0, 0, 1, 0},
      {"a counter moves right", 3, 1, game::_KEY_DIR_RIGHT, 1, 0, 2, 1},
      {"a counter wraps left", 3, 0, game::_KEY_DIR_LEFT, 1, 0, 2, 1},
      {"a counter ignores down", 3, 0, game::_KEY_DIR_DOWN, 1, 0, 0, 0},
      {"the arena wraps right", 3, 2, game::_KEY_DIR_RIGHT, 0, 5, 0, 1},
      {"the arena ignores up", 3, 2, game::_KEY_DIR_UP, 0, 5, 2, 0},
  };
  for (const auto& c : cases) {
    ChoiceRig r;
    const std::vector<std::string> all = {"a", "b", "c"};
    // \S with a digit puts the cursor on that row before \U opens the choice. No labels are
    // needed, as none of these cases decides a row.
    r.start(choice_text({all.begin(), all.begin() + c.rows}, "\\S" + std::to_string(c.from) + "\\U", {}));
    r.app().scr_msg_shop_msg_flg = static_cast<int8_t>(c.shop);
    r.var(277) = static_cast<int16_t>(c.facility);
    r.play();
    ASSERT_EQ(r.app().sel_idx, c.from) << c.name;
    // The key is passed as held, not as pressed: the cursor follows joyCnt, which has the repeat,
    // while a decision needs joyTrg.
    r.play(c.key);
    EXPECT_EQ(r.app().sel_idx, c.to) << c.name;
    EXPECT_EQ(r.played(game::se::kMove), c.sounds) << c.name;
    EXPECT_TRUE(r.choosing()) << c.name;
    // The step hands the marks over: three rows leave 6 in the copy and 0 in uin_cnt, ready for
    // the window to register its rows afresh.
    EXPECT_EQ(r.app().uin_cnt_copy, 2 * c.rows) << c.name;
    EXPECT_EQ(r.app().uin_cnt, 0) << c.name;
  }
}

TEST(MessageChoices, KeysWalkDownAndSelectDecides) {
  ChoiceRig r;
  r.start(choice_text({"a", "b", "c"}, "\\U1", {4010, 4011, 4012}));
  r.play();
  r.play(game::_KEY_DIR_DOWN);
  r.play(game::_KEY_DIR_DOWN);
  r.play(game::_KEY_DIR_DOWN);  // round to the first row
  r.play(game::_KEY_DIR_UP);    // and back to the last
  // From row 0 the three down keys go to 1, 2 and 0, and the up key wraps from 0 to 2. That makes
  // four moves, and with depth 1 the label is 4012.
  EXPECT_EQ(r.app().sel_idx, 2);
  r.play(0, game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.until_branched(), 15);
  EXPECT_EQ(r.var(4), 2);
  r.play();
  EXPECT_EQ(r.line(0), "L4012");
  EXPECT_EQ(r.played(game::se::kMove), 4);
  EXPECT_EQ(r.played(game::se::kDecide), 1);
}

// ------------------------------------------------------------ touch

TEST(MessageChoices, TappingARowWindow) {
  struct Case {
    const char* name;
    // These three settings choose what a tap on another row does. It decides at once only with
    // touch mode 1, outside kinds 4 and 22 and without plate 2; otherwise it just moves the
    // cursor. A tap on the cursor's own row decides in either case.
    int touch_mode, kind, plate;
    int tap;
    int64_t held;
    int sel_after;
    bool blinks;
    int move_sounds;
  };
  const Case cases[] = {
      {"the row under the cursor", 1, 0, 0, 0, 0, 0, true, 0},
      {"another row on a touch screen is decided at once", 1, 0, 0, 2, 0, 2, true, 0},
      {"in a conversation it takes the cursor first", 1, 4, 0, 2, 0, 2, false, 1},
      {"as in an event conversation", 1, 22, 0, 1, 0, 1, false, 1},
      {"and at the plate 2", 1, 0, 2, 1, 0, 1, false, 1},
      {"and without a touch screen", 0, 0, 0, 1, 0, 1, false, 1},
      {"the cursor's row even there", 0, 4, 0, 0, 0, 0, true, 0},
      {"a held direction takes the tap's place", 1, 0, 0, 2, game::_KEY_DIR_DOWN, 1, false, 1},
      {"a held select key drops the tap", 1, 0, 0, 2, game::_KEY_DIR_SELECT, 0, false, 0},
      {"no window for a fourth row", 1, 0, 0, 3, 0, 0, false, 0},
  };
  for (const auto& c : cases) {
    ChoiceRig r;
    r.gs().touch_mode = c.touch_mode;
    r.var(3) = static_cast<int16_t>(c.kind);
    r.start(choice_text({"a", "b", "c"}, "\\U", {4000, 4001, 4002}));
    r.app().yad_plate_flg = static_cast<int8_t>(c.plate);  // the script start clears it
    r.play();
    // Each row window has its own key bit, counted up from _KEY_DIR_0, so tap 2 is the window of
    // the third row. The held keys come in the same step to show which of the two wins: down gives
    // row 1 and not the tapped row 2.
    r.play(c.held, game::_KEY_DIR_0 << c.tap);
    EXPECT_EQ(r.app().sel_idx, c.sel_after) << c.name;
    EXPECT_EQ(r.app().scr_msg_sel_wait, c.blinks ? 15 : 0) << c.name;
    EXPECT_EQ(r.played(game::se::kDecide), c.blinks ? 1 : 0) << c.name;
    EXPECT_EQ(r.played(game::se::kMove), c.move_sounds) << c.name;
    // The other cases made no decision, so there is no branch to wait for.
    if (!c.blinks) continue;
    EXPECT_EQ(r.until_branched(), 15) << c.name;
    EXPECT_EQ(r.var(4), c.sel_after) << c.name;
    r.play();
    EXPECT_EQ(r.line(0), "L400" + std::to_string(c.sel_after)) << c.name;
  }
}

TEST(MessageChoices, ATapMovesTheCursorAndASecondTapDecides) {
  ChoiceRig r;
  // Kind 4 is a conversation, where the first tap on another row moves the cursor and does not
  // decide. The second tap hits the row the cursor now stands on.
  r.var(3) = 4;
  r.start(choice_text({"a", "b"}, "\\U", {4000, 4001}));
  r.play();
  r.play(0, game::_KEY_DIR_0 << 1);
  EXPECT_EQ(r.app().sel_idx, 1);
  EXPECT_TRUE(r.choosing());
  r.play(0, game::_KEY_DIR_0 << 1);
  EXPECT_EQ(r.app().scr_msg_sel_wait, 15);
  r.until_branched();
  EXPECT_EQ(r.var(4), 1);
}

TEST(MessageChoices, ATapAtTheEndOfTheBlinkKeepsTheConfirmedRow) {
  ChoiceRig r;
  r.start(choice_text({"a", "b", "c"}, "\\U", {4000, 4001, 4002}));
  r.play();
  r.play(0, game::_KEY_DIR_SELECT);
  // Fourteen idle steps leave the counter at 1, so the tap below falls into the very step that
  // branches. Row 0 was confirmed and must not give way to row 2.
  for (int i = 1; i < 15; ++i) r.play();
  r.play(0, game::_KEY_DIR_0 << 2);
  EXPECT_FALSE(r.choosing());
  EXPECT_EQ(r.var(4), 0);
  EXPECT_EQ(r.played(game::se::kDecide), 1);
}

// ------------------------------------------------------------ cancel

TEST(MessageChoices, TheCancelKeyChoosesItsRowAtOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::string codes;
    int menu, kind, flag55;
    int label;  // soft key 1's label
    // This is the row the branch is made with, and it need not exist on the page: kind 36 leaves
    // by row 2 and flag 55 by row 9, both with two rows written.
    int row;
  };
  const Case cases[] = {
      {"three rows: the last", {"a", "b", "c"}, "\\U", 0x10, 0, 0, 3, 2},
      {"two rows: the last", {"a", "b"}, "\\U", 0x10, 0, 0, 3, 1},
      {"one row: row 0", {"a"}, "\\U", 0x10, 0, 0, 3, 0},
      {"the row \\C names", {"a", "b", "c"}, "\\C0\\U", 0x10, 0, 0, 3, 0},
      {"a shuffled page is not mapped back", {"a", "b", "c"}, "\\R\\U", 0x10, 0, 0, 3, 2},
      {"an event of kind 23 leaves by row 2", {"a", "b", "c"}, "\\U", 0, 23, 0, 4, 2},
      {"kind 36", {"a", "b"}, "\\U", 0, 36, 0, 4, 2},
      {"the menu's return comes first", {"a", "b"}, "\\U", 0x10, 31, 0, 3, 1},
      {"a conversation with flag 55 returns by row 9", {"a", "b"}, "\\U", 0, 4, 1, 3, 9},
  };
  for (const auto& c : cases) {
    ChoiceRig r;
    r.app().mnuFlg = c.menu;
    r.var(3) = static_cast<int16_t>(c.kind);
    r.flag(55) = static_cast<int8_t>(c.flag55);
    r.flag(180) = 1;  // no skip key in the conversations
    std::vector<int> labels;
    // Ten labels, 4000 to 4009, give the rows beyond the page a place to go on at as well.
    for (int i = 0; i < 10; ++i) labels.push_back(4000 + i);
    r.start(choice_text(c.rows, c.codes, labels));
    r.play();
    EXPECT_EQ(r.app().sftKeyChg, game::soft::kNone)
        << c.name << ": no label before the window has drawn the rows";
    // The first step compiled the page; this one has the rows drawn, so the soft key's label
    // appears. The key is pressed one step later still, when the player can have seen the label.
    r.play();
    EXPECT_EQ(r.app().sftKeyChg, c.label) << c.name << ": the label is offered";
    EXPECT_TRUE(r.choosing()) << c.name << ": not yet pressed";
    r.play(0, game::_KEY_DIR_SOFT1);
    EXPECT_FALSE(r.choosing()) << c.name << ": no blink";
    EXPECT_EQ(r.var(4), c.row) << c.name;
    EXPECT_EQ(r.played(game::se::kDecide), 1) << c.name;
    r.play();
    // For the shuffled page this shows that row 2 leads to label 4002 whatever order was drawn,
    // unlike a row picked with the cursor.
    EXPECT_EQ(r.line(0), "L400" + std::to_string(c.row)) << c.name;
  }
}

TEST(MessageChoices, NoCancelLabelWithoutACancelRow) {
  ChoiceRig r;
  r.flag(180) = 1;
  r.start(choice_text({"a", "b"}, "\\U", {4000, 4001}));
  r.play();
  // The second step lets the window draw its rows. Without it the label would be missing for that
  // reason alone, and the test would not show that a cancel row is lacking.
  r.play();
  r.play(0, game::_KEY_DIR_SOFT1);
  EXPECT_EQ(r.app().sftKeyChg, game::soft::kNone);
  EXPECT_TRUE(r.choosing());
  EXPECT_EQ(r.played(game::se::kDecide), 0);
}

TEST(MessageChoices, TheCancelKeyOnTheBlinksLastStepWins) {
  ChoiceRig r;
  r.app().mnuFlg = 0x10;
  r.start(choice_text({"a", "b", "c"}, "\\U", {4000, 4001, 4002}));
  r.play();
  r.play(0, game::_KEY_DIR_SELECT);
  // In these fourteen steps the soft key has no label and does nothing. On the fifteenth it is
  // taken again, and row 2 replaces the confirmed row 0, whereas a tap in that same step is
  // ignored.
  for (int i = 1; i < 15; ++i) {
    r.play(0, game::_KEY_DIR_SOFT1);
    EXPECT_EQ(r.app().sftKeyChg, game::soft::kNone) << "no label during the blink";
  }
  EXPECT_TRUE(r.choosing());
  r.play(0, game::_KEY_DIR_SOFT1);  // the blink's last step
  EXPECT_FALSE(r.choosing());
  EXPECT_EQ(r.var(4), 2);
}

// ------------------------------------------------------------ shuffle

TEST(MessageChoices, AShuffledRowIsMappedBackToItsWrittenPlace) {
  struct Case {
    std::vector<std::string> rows;
    // A draw must stay below this number: two rows may use orders 0 and 1, three rows orders 0 to
    // 7. A higher order could name a row the page does not have.
    int orders;  // orders of rnd_sel_tbl the shuffle can take
  };
  const Case cases[] = {{{"a", "b"}, 2}, {{"a", "b", "c"}, 8}};
  for (const auto& c : cases) {
    std::set<int> seen;
    const int n = static_cast<int>(c.rows.size());
    for (int seed = 0; seed < 64; ++seed) {
      const int shown = seed % n;
      ChoiceRig r;
      game::srnd_seed(r.app());
      // Throwing away `seed` numbers first makes each run shuffle from a different place in the
      // generator's sequence.
      for (int i = 0; i < seed; ++i) game::srnd(r.app());
      r.start(choice_text(c.rows, "\\R\\U", {4000, 4001, 4002}));
      r.play();
      // The order has to be read before the row is picked, because a decision sets rnd_idx back to
      // -1.
      const int idx = r.app().rnd_idx;
      ASSERT_GE(idx, 0);
      ASSERT_LT(idx, c.orders);
      seen.insert(idx);
      // The table gives, for an order and a shown row, the row's place in the script. If it gives
      // 2 for shown row 0, the first line reads "%@c%@", and picking it must store 2 and go on at
      // L4002.
      const int written = game::rnd_sel_tbl[static_cast<size_t>(idx)][static_cast<size_t>(shown)];
      ASSERT_LT(written, n);
      EXPECT_EQ(r.line(shown), "%@" + c.rows[static_cast<size_t>(written)] + "%@");
      r.pick(shown);
      EXPECT_EQ(r.var(4), written) << "order " << idx << " row " << shown;
      r.play();
      EXPECT_EQ(r.line(0), "L400" + std::to_string(written)) << "order " << idx << " row " << shown;
    }
    // Staying in range is not enough: over the 64 runs every permitted order has to turn up at
    // least once.
    EXPECT_EQ(static_cast<int>(seen.size()), c.orders) << n << " rows";
  }
}

// ------------------------------------------------------------ timed

TEST(MessageChoices, ATimedChoiceDecidesTheCursorsRowWhenItRunsOut) {
  struct Case {
    const char* code;
    // The three digits are taken as a signed byte and divided by 10, dropping the rest: 90 gives
    // 9, 5 gives 0, and -56 gives -5. A sum of 0 or less never runs the time out.
    int add;
    int steps;  // steps until the row blinks; -1 never
  };
  const Case cases[] = {
      {"\\T100", 10, 27},
      {"\\T090", 9, 30},
      {"\\T005", 0, -1},
      {"\\T200", -5, -1},  // 200 is -56 as a signed byte
  };
  for (const auto& c : cases) {
    ChoiceRig r;
    // \S1 moves the cursor off row 0, so that the row decided at the end is shown to be the
    // cursor's and not simply the first.
    r.start(choice_text({"a", "b"}, std::string(c.code) + "\\S1\\U", {4000, 4001}));
    r.play();
    EXPECT_EQ(r.app().kaiwa_time_add, c.add) << c.code;
    int blink_at = -1;
    // The limit of 300 steps is ten times the slowest case that runs out, so reaching it counts as
    // never and leaves blink_at at -1.
    for (int n = 1; n <= 300 && blink_at < 0; ++n) {
      r.play();
      if (r.app().scr_msg_sel_wait != 0) blink_at = n;
    }
    EXPECT_EQ(blink_at, c.steps) << c.code;
    if (blink_at < 0) continue;
    EXPECT_EQ(r.played(game::se::kDecide), 1) << c.code;
    // Running out of time confirms the row just as the select key does, with one sound and the
    // full blink before the branch.
    EXPECT_EQ(r.until_branched(), 15) << c.code;
    EXPECT_EQ(r.var(4), 1) << c.code;
    EXPECT_EQ(r.app().kaiwa_sel_flg, 0) << c.code << ": the next page is not timed";
  }
}

// ------------------------------------------------------------ what a decision leaves

TEST(MessageChoices, ADecisionClearsThePageForTheNextOne) {
  struct Case {
    int kind;
    // The wait after the decision depends on the event's kind: 23 and 24 give 4, 33 gives 0, and
    // the other two kinds tried give 3.
    int not_flip;
  };
  const Case cases[] = {{0, 3}, {33, 0}, {23, 4}, {24, 4}, {25, 3}};
  for (const auto& c : cases) {
    ChoiceRig r;
    r.var(3) = static_cast<int16_t>(c.kind);
    r.app().scr_msg_shop_msg_flg = 1;  // branches in the step of the key
    r.start(choice_text({"yes", "no"}, "\\U", {4000, 4001}));
    r.play();
    EXPECT_EQ(r.app().not_flip_cnt, 1) << "the choice code's own wait";
    // The page's flags are filled by hand with values that are not 0, so the checks for 0 below
    // can pass only if the decision cleared them.
    r.app().mes_flg_bit = r.app().mes_hen_bit = r.app().mes_befe_bit = r.app().mes_fuki_bit = 5;
    r.app().item_set_flg = r.app().item_clr_flg = r.app().top_msg_set_flg = r.app().tefe_set_flg = 1;
    r.app().scr_snd_req_flg = r.app().scr_bgm_req_flg = 1;
    r.app().mes_vib_flg = r.app().mes_gold_flg = r.app().mes_medal_flg = 1;
    r.app().mnuFlg = 0x40;
    // This column must come back in cur_col after the decision.
    r.app().last_cur_col = 7;
    r.app().cptDrw |= 0x40;
    // A counter moves by left and right. Deciding row 1 makes both later checks count: variable 4
    // must hold 1 while the cursor is back on 0.
    r.play(game::_KEY_DIR_RIGHT);
    r.play(0, game::_KEY_DIR_SELECT);
    auto& a = r.app();
    ASSERT_FALSE(r.choosing()) << c.kind;
    EXPECT_EQ(a.not_flip_cnt, c.not_flip) << c.kind;
    EXPECT_EQ(a.cptDrw & 0x48, 0) << c.kind;
    EXPECT_EQ(a.mnuFlg, 0) << c.kind;
    EXPECT_EQ(a.cur_col, 7) << c.kind;
    EXPECT_EQ(a.map_rewrite_flg, 1) << c.kind;
    // The fields are joined with | so that a single one left set makes the result differ from 0.
    EXPECT_EQ(a.mes_flg_bit | a.mes_hen_bit | a.mes_befe_bit | a.mes_fuki_bit, 0) << c.kind;
    EXPECT_EQ(a.item_set_flg | a.item_clr_flg | a.top_msg_set_flg | a.tefe_set_flg, 0) << c.kind;
    EXPECT_EQ(a.scr_snd_req_flg | a.scr_bgm_req_flg, 0) << c.kind;
    EXPECT_EQ(a.mes_vib_flg | a.mes_gold_flg | a.mes_medal_flg, 0) << c.kind;
    // The page is cleared, the question kept for the window, the rows gone.
    EXPECT_EQ(a.scr_msg[0], "") << c.kind;
    // The window can go on showing the question from this copy while scr_msg is already empty for
    // the next page.
    EXPECT_EQ(a.bk_scr_msg[0], "%@yes%@") << c.kind;
    EXPECT_EQ(a.bk_scr_msg[1], "%@no%@") << c.kind;
    EXPECT_EQ(a.uin_cnt, 0) << c.kind;
    EXPECT_EQ(a.uin_cnt_copy, 0) << c.kind;
    EXPECT_EQ(a.sel_idx, 0) << c.kind;
    EXPECT_EQ(r.var(4), 1) << c.kind;
    EXPECT_EQ(a.scr_msg_sel_wait, 0) << c.kind;
    // Orders and rows count from 0, so -1 stands for none: the next page must not be mapped by an
    // old order or cancelled to an old row.
    EXPECT_EQ(a.rnd_idx, -1) << c.kind;
    EXPECT_EQ(a.can_idx, -1) << c.kind;
  }
}

}  // namespace
