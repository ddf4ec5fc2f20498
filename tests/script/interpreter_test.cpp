// The interpreter's command loop: what each kind of command does to the
// program counter, the slots and the save arrays, and that a broken script
// never hangs or crashes the game.
#include "script/interpreter.h"

#include <gtest/gtest.h>

#include "base/codes/opcodes.h"
#include "data/texts/text_tables.h"
#include "graphics/transitions.h"
#include "input/vkeys.h"
#include "script/script_faults.h"
#include "script/script_rig.h"
#include "state/save_values.h"
#include "support/headless_game.h"
#include "support/text_map.h"

namespace {

namespace scr_cmd = game::scr_cmd;

using test::Bytes;
using test::ScriptRig;

// Label 0 is the start; slot 9 counts.  Each step runs one pass to a yield.
TEST(Interpreter, RunsOneYieldPerStep) {
  ScriptRig r;
  Bytes b;
  b.label(0).cmd(scr_cmd::kAdd).ref(9).word(1).cmd(scr_cmd::kYield).cmd(scr_cmd::kGoto).ref(0).slot(9);
  r.load(b);
  EXPECT_EQ(r.app().scr_idx, 3);
  r.steps(5);
  EXPECT_EQ(r.slot(9), 5);
  EXPECT_EQ(r.step(), 0);
  EXPECT_EQ(r.slot(9), 6);
}

// Seven calls may be pending; the eighth is stepped over and the returns
// come back through the seven pushed offsets.
TEST(Interpreter, CallsNestSevenDeepAndIgnoreTheEighth) {
  ScriptRig r;
  Bytes b;
  b.label(0)
      .cmd(scr_cmd::kCall)
      .ref(1)
      .cmd(scr_cmd::kVar)
      .word(100)
      .word(1)
      .cmd(scr_cmd::kReturn)
      .cmd(scr_cmd::kYield)
      .cmd(scr_cmd::kGoto)
      .ref(2);  // an extra return does nothing
  b.label(2).cmd(scr_cmd::kYield).cmd(scr_cmd::kGoto).ref(2);
  b.label(1)
      .cmd(scr_cmd::kAdd)
      .ref(9)
      .word(1)
      .cmd(scr_cmd::kCall)
      .ref(1)
      .cmd(scr_cmd::kAdd)
      .ref(8)
      .word(1)
      .cmd(scr_cmd::kReturn);
  b.slot(8).slot(9);
  r.load(b);
  r.step();
  EXPECT_EQ(r.slot(9), 7);  // entries into label 1
  EXPECT_EQ(r.slot(8), 7);  // returns through it
  EXPECT_EQ(r.var(100), 1);
  EXPECT_EQ(r.app().ret_cnt, 0);
}

// Jumps by comparison, through tables, and slot arithmetic on 16 bits.
TEST(Interpreter, ComparesJumpsAndCountsOnSixteenBits) {
  struct Case {
    int cmd, a, b;
    bool jumps;
  };
  const Case cases[] = {{9, 5, 5, true},      {9, 5, 6, false}, {10, 5, 6, true}, {11, 4, 5, true},
                        {11, 5, 5, false},    {12, 6, 5, true}, {13, 5, 5, true}, {14, 4, 5, false},
                        {11, 65535, 1, false}};  // unsigned: 65535 is not below 1
  for (const auto& c : cases) {
    ScriptRig r;
    Bytes b;
    b.label(0)
        .cmd(c.cmd)
        .word(c.a)
        .word(c.b)
        .ref(1)
        .cmd(scr_cmd::kVar)
        .word(100)
        .word(1)
        .cmd(scr_cmd::kYield);
    b.label(1).cmd(scr_cmd::kVar).word(100).word(2).cmd(scr_cmd::kYield);
    r.load(b);
    r.step();
    EXPECT_EQ(r.var(100), c.jumps ? 2 : 1) << "command " << c.cmd << " " << c.a << " " << c.b;
  }
  struct Calc {
    int cmd, start, by, result;
  };
  const Calc calcs[] = {{15, 65535, 2, 1}, {16, 0, 1, 65535}, {17, 300, 300, (300 * 300) & 0xFFFF},
                        {18, 7, 2, 3},     {18, 7, 0, 0},     {19, 7, 3, 1},
                        {19, 7, 0, 0},     {21, 3, 42, 42}};
  for (const auto& c : calcs) {
    ScriptRig r;
    Bytes b;
    b.label(0).cmd(c.cmd).ref(5).word(c.by).cmd(scr_cmd::kYield).slot(5, c.start);
    r.load(b);
    r.step();
    EXPECT_EQ(r.slot(5), c.result) << "command " << c.cmd << " " << c.start << " " << c.by;
  }
}

TEST(Interpreter, JumpsAndCallsThroughALabelTable) {
  ScriptRig r;
  Bytes b;
  b.label(0).cmd(scr_cmd::kJumpTable).ref(3).ref(5);
  b.label(3).ref(10).ref(11).ref(12);
  b.label(10).cmd(scr_cmd::kVar).word(100).word(10).cmd(scr_cmd::kYield);
  b.label(11).cmd(scr_cmd::kVar).word(100).word(11).cmd(scr_cmd::kYield);
  b.label(12)
      .cmd(scr_cmd::kVar)
      .word(100)
      .word(12)
      .cmd(scr_cmd::kCallTable)
      .ref(3)
      .ref(6)
      .cmd(scr_cmd::kTableAddress)
      .ref(7)
      .ref(3)
      .ref(5)
      .cmd(scr_cmd::kYield);
  b.slot(5, 2).slot(6, 1).slot(7);
  r.load(b);
  r.step();
  // Entry 2 jumped to label 12; entry 1, called from there, stops at its yield.
  EXPECT_EQ(r.var(100), 11);
  EXPECT_EQ(r.app().ret_cnt, 1);
  EXPECT_EQ(r.app().ret_idx[0], r.app().scr_label[12] + 10);
  // Returning lands on the table-address command: slot 7 = label 12's address.
  r.app().scr_idx = r.app().ret_idx[0];
  r.app().ret_cnt = 0;
  r.step();
  EXPECT_EQ(r.slot(7), r.app().scr_label[12]);
}

TEST(Interpreter, SlotCommandsReadFlagsVariablesAndLabels) {
  ScriptRig r;
  r.flag(70) = -2;
  r.var(200) = 1234;
  Bytes b;
  b.label(0).cmd(scr_cmd::kInit).word(0).ref(5).cmd(scr_cmd::kInit).word(9).word(7);  // a literal slot stores
                                                                                      // nothing
  b.cmd(scr_cmd::kGetFlag)
      .ref(6)
      .word(70)
      .cmd(scr_cmd::kGetVar)
      .ref(7)
      .word(200)
      .cmd(scr_cmd::kAddress)
      .ref(8)
      .ref(0)
      .cmd(scr_cmd::kYield);
  b.slot(5, 99).slot(6).slot(7).slot(8);
  r.load(b);
  const auto before = r.app().scr_data;
  r.step();
  EXPECT_EQ(r.slot(5), 1);  // 0 is stored as 1
  EXPECT_EQ(r.slot(6), 0xFFFE);
  EXPECT_EQ(r.slot(7), 1234);
  EXPECT_EQ(r.slot(8), 3);
  // Nothing but the four slots changed.
  int changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += before[i] != r.app().scr_data[i];
  EXPECT_LE(changed, 8);
}

// Save variable 12 keeps only the numbers the scripts use it for.
TEST(Interpreter, VariableTwelveRules) {
  struct Case {
    int value, range, param;
    int lo, hi;
  };
  const Case cases[] = {
      {5, 0, 0, 0, 0}, {2, 0, 0, 2, 2}, {14, 0, 7, 30007, 30007}, {3, 4, 0, 0, 4}, {3, -1, 0, 0, 0}};
  for (const auto& c : cases) {
    ScriptRig r;
    r.var(298) = static_cast<int16_t>(c.range);
    r.app().makParCnt = 1;
    r.app().makParDat[0] = c.param;
    Bytes b;
    b.label(0).cmd(scr_cmd::kVar).word(12).word(c.value).cmd(scr_cmd::kYield);
    r.load(b);
    r.step();
    EXPECT_GE(r.var(12), c.lo) << c.value;
    EXPECT_LE(r.var(12), c.hi) << c.value;
    EXPECT_TRUE(r.app().chrMakChk);
  }
}

// Event 13's done flag cannot be set by a script, only cleared.
TEST(Interpreter, EventDoneFlagsKeepTheCancelTable) {
  struct Case {
    int flag, start, value, expect;
  };
  const Case cases[] = {{243, 0, 1, 0}, {243, 1, 0, 0}, {250, 0, 1, 1}, {229, 0, 5, 5}, {400, 0, 7, 7}};
  for (const auto& c : cases) {
    ScriptRig r;
    r.flag(c.flag) = static_cast<int8_t>(c.start);
    Bytes b;
    b.label(0).cmd(scr_cmd::kFlag).word(c.flag).word(c.value).cmd(scr_cmd::kYield);
    r.load(b);
    r.step();
    EXPECT_EQ(r.flag(c.flag), c.expect) << "flag " << c.flag;
  }
  ScriptRig r;
  EXPECT_EQ(game::flg_eve_sys_set_chk(r.gs(), r.app(), 169), 1);
  EXPECT_EQ(game::flg_eve_sys_set_chk(r.gs(), r.app(), 170), 0);
  EXPECT_EQ(game::flg_eve_sys_set_chk(r.gs(), r.app(), -1), 0);
  game::flg_eve_sys_set(r.gs(), r.app(), 13);
  EXPECT_EQ(r.flag(243), 0);
}

TEST(Interpreter, FlagSideEffects) {
  ScriptRig r;
  r.app().eve_chr_num = 4;
  r.app().gchr_muki[4] = 0;
  r.app().gchr_muki[0] = 2;  // the player faces left
  r.flag(37) = 1;
  Bytes b;
  b.label(0)
      .cmd(scr_cmd::kFlag)
      .word(1)
      .word(1)
      .cmd(scr_cmd::kFlag)
      .word(54)
      .word(1)
      .cmd(scr_cmd::kFlag)
      .word(36)
      .word(1)
      .cmd(scr_cmd::kYield);
  r.load(b);
  r.app().chrMakChk = false;
  r.step();
  EXPECT_EQ(r.app().gchr_muki[4], 3);  // the examined character turns
  EXPECT_EQ(r.flag(39), 2);            // the ship keeps the player's facing
  EXPECT_TRUE(r.app().chrMakChk);      // set by the first two, not undone by flag 36
}

// Command 38 turns the event at hand into the number of its message.
TEST(Interpreter, EventCodes) {
  struct Case {
    int count;
    std::vector<int> params;
    int var10, flag;
    int slot, work32;
  };
  const Case cases[] = {
      {0, {}, 5, 0, 5, 0},
      {0, {}, 200, 0, 0, 0},
      {1, {3}, 12, 0, 3012, 0},
      {2, {4, 56}, 0, 0, 4056, 0},
      {3, {5, 7, 123}, 0, 0, -1, 80723},
      {3, {1, 2, 3}, 0, 0, 40203, 0},
      {4, {1, 2, 60, 0}, 0, 1, 8888, 0},   // the flag must be 0
      {4, {1, 2, 60, 1}, 0, 4, 40260, 0},  // 1, 2 or 4 passes
      {4, {1, 2, 60, 1}, 0, 3, 8888, 0},
  };
  for (const auto& c : cases) {
    ScriptRig r;
    r.var(10) = static_cast<int16_t>(c.var10);
    r.flag(60) = static_cast<int8_t>(c.flag);
    Bytes b;
    b.label(0).cmd(scr_cmd::kEventCode).ref(5).cmd(scr_cmd::kYield).slot(5, 77);
    r.load(b);
    r.app().makParCnt = c.count;
    for (size_t i = 0; i < c.params.size(); ++i) r.app().makParDat[i] = c.params[i];
    r.step();
    EXPECT_EQ(r.slot(5), c.slot < 0 ? 77 : c.slot) << c.count << " " << c.slot;
    EXPECT_EQ(r.app().scr_work32, c.work32);
  }
  ScriptRig r;
  r.var(288) = 2 << 8 | 17;
  Bytes b;
  b.label(0).cmd(scr_cmd::kEventCode).ref(5).cmd(scr_cmd::kYield).slot(5, 6666);
  r.load(b);
  r.step();
  EXPECT_EQ(r.slot(5), 22017);
}

// A code too large for a slot waits in scr_work32 for the next search.
TEST(Interpreter, LargeEventCodeFindsItsMessage) {
  ScriptRig r;
  Bytes b;
  b.label(0)
      .cmd(scr_cmd::kEventCode)
      .ref(5)
      .cmd(scr_cmd::kFindMessage)
      .ref(1)
      .word(0)
      .cmd(scr_cmd::kYield)
      .slot(5);
  b.label(1).text("\\80722").text("no").text("\\80723").text("yes");
  r.load(b);
  r.app().makParCnt = 3;
  r.app().makParDat[0] = 5;
  r.app().makParDat[1] = 7;
  r.app().makParDat[2] = 123;
  r.step();
  ASSERT_NE(r.app().scr_msg_idx, -1);
  EXPECT_EQ(r.app().scr_msg_idx, b.size() - 4);
  EXPECT_EQ(r.app().scr_work32, 0);
  EXPECT_EQ(r.app().joy_wait, 3);
}

TEST(Interpreter, MessagesStartAndTheLoopGoesOnBehindThem) {
  ScriptRig r;
  Bytes b;
  b.label(0).cmd(scr_cmd::kMessage).ref(1).cmd(scr_cmd::kVar).word(100).word(1).cmd(scr_cmd::kYield);
  b.label(1).text("hello");
  r.load(b);
  r.step();
  EXPECT_EQ(r.app().scr_msg_idx, r.app().scr_label[1]);
  EXPECT_EQ(r.var(100), 0);
  EXPECT_EQ(r.step(), 1);  // the message step
  r.step();
  EXPECT_EQ(r.var(100), 0) << "the page waits for the player";
  r.app().joyCnt = game::_KEY_DIR_SELECT;
  r.steps(2);  // the first press shows the page whole, the second turns it
  r.app().joyCnt = 0;
  r.step();
  EXPECT_EQ(r.var(100), 1);
}

// The box the player examines: gold up to the cap, or an item's name.
TEST(Interpreter, TreasureBoxes) {
  struct Case {
    int gold, kind, number, count;
    int gold_after, result;
    bool opened;
  };
  const Case cases[] = {{99999990, 5, 3, 3, 99999999, 1, true},
                        {99999990, 5, 5, 2, 99999990, 2, false},
                        {2147483647, 5, 3, 3, 2147483647, 2, false},  // a damaged save's gold
                        {0, 0, 3, 2, 0, 0, true}};
  for (const auto& c : cases) {
    ScriptRig r;
    game::sint_set(r.app(), r.app().scr_hensu, 308, c.gold);
    r.var(299) = 2;  // two boxes in place 0
    r.app().tboxIdx = 10;
    r.app().eve_chr_num = 11;  // the second box
    r.app().chkChrHit = 1;
    r.app().makParCnt = 6;
    r.app().makParDat[3] = c.kind;
    r.app().makParDat[4] = c.number;
    r.app().makParDat[5] = c.count;
    Bytes b;
    b.label(0).cmd(scr_cmd::kOpenBox).ref(5).cmd(scr_cmd::kYield).slot(5, 77);
    r.load(b);
    r.step();
    EXPECT_EQ(game::sint_get(r.app(), r.app().scr_hensu, 308), c.gold_after);
    EXPECT_EQ(r.flag(2), c.result);
    EXPECT_EQ(game::sint_bit_get(r.app(), r.app().scr_hensu, 323, 2, 2), c.opened ? 1 : 0);
    EXPECT_EQ(r.app().scr_tbox_msg_flg, 1);
    if (c.kind == 5) {
      EXPECT_EQ(r.app().code_put_work_str[0], std::to_string(c.number * c.count) + " GOLD");
      EXPECT_EQ(r.slot(5), 0xFFFF);
      EXPECT_EQ(r.var(318), 1);
    } else {
      EXPECT_EQ(r.app().code_put_work_str[0], game::item_nam_tbl[3]);
      EXPECT_EQ(r.slot(5), 3);
      EXPECT_EQ(r.var(318), c.count);
      EXPECT_EQ(r.app().item_col_idx, 10);
    }
  }
}

// Command 42 starts its transition and stays on itself until it has run.
TEST(Interpreter, TransitionCommandWaitsForItsEnd) {
  for (bool running_before : {false, true}) {
    ScriptRig r;
    if (running_before) game::efe_set(r.gs(), r.app(), 2, 3, 0, 0, 0);
    Bytes b;
    b.label(0)
        .cmd(scr_cmd::kTransition)
        .word(1)
        .word(2)
        .word(1)
        .word(0)
        .word(0)
        .cmd(scr_cmd::kVar)
        .word(100)
        .word(1)
        .cmd(scr_cmd::kYield);
    r.load(b);
    int steps = 0;
    while (r.var(100) == 0 && steps < 50) {
      r.step();
      ++steps;
      if (r.var(100) == 0) {
        EXPECT_EQ(r.app().scr_idx, 3);
        EXPECT_EQ(r.app().efe_draw_flg & 0x7F, running_before ? 2 : 1);
      }
    }
    EXPECT_EQ(r.var(100), 1);
    EXPECT_GT(steps, 2);
    EXPECT_EQ(r.app().efe_draw_flg, 0);
  }
}

// A transition of no kind, or of no length, does not hold the script.
TEST(Interpreter, TransitionCommandWithoutKindOrLength) {
  struct Case {
    int kind, time, steps;
  };
  const Case cases[] = {{0, 5, 1}, {2, 0, 4}};
  for (const auto& c : cases) {
    ScriptRig r;
    Bytes b;
    b.label(0)
        .cmd(scr_cmd::kTransition)
        .word(c.kind)
        .word(c.time)
        .word(1)
        .word(0)
        .word(0)
        .cmd(scr_cmd::kVar)
        .word(100)
        .word(1)
        .cmd(scr_cmd::kYield);
    r.load(b);
    r.steps(c.steps);
    EXPECT_EQ(r.var(100), 1) << c.kind << " " << c.time;
  }
}

// Command 34 waits on itself until the walk list has ended.
TEST(Interpreter, WalkCommandWaitsForTheWalk) {
  ScriptRig r;
  r.app().gchr_x[0] = 60;
  r.app().gchr_object_x[0] = 120;
  Bytes b;
  b.label(0).cmd(scr_cmd::kWalk).ref(1).cmd(scr_cmd::kVar).word(100).word(1).cmd(scr_cmd::kYield);
  b.label(1).raw({0x80});
  r.load(b);
  r.steps(3);
  EXPECT_EQ(r.app().scr_idx, 3);
  EXPECT_EQ(r.var(100), 0);
  r.app().gchr_x[0] = 120;
  r.step();
  EXPECT_EQ(r.var(100), 1);
}

// Warps by the number of make parameters.
TEST(Interpreter, WarpCommand) {
  struct Case {
    std::vector<int> params;
    int scene_end, map;
  };
  const Case cases[] = {{{}, 6, 7 * 4 + 1}, {{12}, 6, 12}, {{194}, 3, -5}, {{1, 2, 3, 20}, 6, 20}};
  for (const auto& c : cases) {
    ScriptRig r;
    // The maps warped to are in the resources.
    for (const int code : {12, 20}) test::put_map_cells(r, code);
    r.var(299) = 7;
    r.var(300) = 1;
    r.app().gchr_hp[0] = 1;
    r.app().worpMap = -5;
    Bytes b;
    b.label(0).cmd(scr_cmd::kWarp).word(99).cmd(scr_cmd::kYield);
    r.load(b);
    r.app().makParCnt = static_cast<int32_t>(c.params.size());
    for (size_t i = 0; i < c.params.size(); ++i) r.app().makParDat[i] = c.params[i];
    r.step();
    EXPECT_EQ(r.var(6), c.scene_end);
    EXPECT_EQ(r.app().worpMap, c.map);
    EXPECT_EQ(r.app().worpFlg, 1);
    EXPECT_EQ(r.app().efe_wait_pha, 1);
  }
  // Without a living player no warp is made.
  ScriptRig r;
  Bytes b;
  b.label(0).cmd(scr_cmd::kWarp).word(0).cmd(scr_cmd::kYield);
  r.load(b);
  r.step();
  EXPECT_EQ(r.var(6), 0);
  EXPECT_EQ(r.app().efe_wait_pha, 0);
}

// Scripts are outside bytes: nothing a script holds may hang or crash the
// game, and numbers past the arrays change nothing.
TEST(Interpreter, BrokenScriptsAreSurvived) {
  {  // a loop that never yields hands the step back
    ScriptRig r;
    Bytes b;
    b.label(0).cmd(scr_cmd::kGoto).ref(0);
    r.load(b);
    EXPECT_EQ(r.step(), 0);
    EXPECT_TRUE(r.app().scr_fault_told & game::kScrFaultNoYield);
    EXPECT_EQ(r.step(), 0);
  }
  {  // no label at all: nothing runs
    ScriptRig r;
    Bytes b;
    b.cmd(scr_cmd::kVar).word(100).word(1);
    r.load(b);
    EXPECT_EQ(r.app().scr_idx, -1);
    r.step();
    EXPECT_EQ(r.var(100), 0);
  }
  {  // running off the end of the scripts stops there
    ScriptRig r;
    Bytes b;
    b.label(0).cmd(scr_cmd::kVar).word(100).word(1);
    r.load(b);
    r.steps(2);
    EXPECT_EQ(r.var(100), 1);
    EXPECT_EQ(r.app().scr_idx, b.size());
  }
  {  // numbers past the save arrays, slots that cannot exist, literal jumps
    ScriptRig r;
    Bytes b;
    b.label(0)
        .cmd(scr_cmd::kVar)
        .word(2000)
        .word(5)
        .cmd(scr_cmd::kFlag)
        .word(60000)
        .word(5)
        .cmd(scr_cmd::kGetFlag)
        .ref(5)
        .word(2500);
    b.cmd(scr_cmd::kSet)
        .raw({253, 4})
        .word(9)
        .cmd(scr_cmd::kSet)
        .raw({252, 250})
        .word(9)
        .cmd(scr_cmd::kGoto)
        .word(3);
    b.cmd(scr_cmd::kCall)
        .word(3)
        .cmd(scr_cmd::kIfEq)
        .word(1)
        .word(1)
        .word(3)
        .cmd(scr_cmd::kParam)
        .word(900)
        .ref(5);
    b.cmd(scr_cmd::kVar).word(100).word(1).cmd(scr_cmd::kYield).slot(5, 42);
    r.load(b);
    const auto data = r.app().scr_data;
    const auto vars = r.app().scr_hensu;
    const auto flags = r.app().scr_flg;
    r.app().makParCnt = 1000;
    r.step();
    EXPECT_EQ(r.var(100), 1);  // every bad command was stepped over
    EXPECT_EQ(r.app().ret_cnt, 0);
    EXPECT_EQ(r.app().scr_data, data);
    EXPECT_EQ(r.app().scr_flg, flags);
    auto expect = vars;
    expect[100] = 1;
    EXPECT_EQ(r.app().scr_hensu, expect);
  }
}

}  // namespace
