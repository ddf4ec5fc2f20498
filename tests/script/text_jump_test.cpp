// The conditional jump %j of a message, fired through the text renderer's
// measuring pass: alternatives tried in order, the else-branch of the last
// one, targets without a label skipped, every kind of condition both ways,
// the long target form and script offsets, one decision a message, numbers
// naming nothing, and the message end carrying the decision out.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "script/message_end.h"
#include "script/text_effects.h"
#include "script/text_render.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "support/headless_game.h"
#include "support/text_map.h"

namespace {

using game::GameLib;
namespace save_flag = game::save_flag;
namespace save_var = game::save_var;

constexpr int kMap = 3, kPlace = 1;
// Map times four plus place, here 13. A target that gives only a label is filled in with this
// number.
constexpr int kHere = kMap * 4 + kPlace;

// A field on map 3, place 1 with no jump decided yet.
struct Jump : test::HeadlessGame {
  // -1 means undecided. Zero cannot, because 0 and 1 are the positions of the chosen target in the
  // msg_if_jmp arrays.
  Jump() {
    app().msg_if_jyoken = -1;
    var(save_var::kMapNumber) = kMap;
    var(save_var::kPlaceNumber) = kPlace;
    var(save_var::kScriptMessageJump) = 9999;
  }
  // Resets nothing between calls, so several calls on one Jump act as passes over the same
  // message.
  void fire(std::string_view text, int32_t pass = game::kPassMeasure) {
    game::_code_drawString(gs(), app(), text, 0, 0, 0, 0, 0, pass);
  }
  // The label the decision leads to, 0 when nothing was decided.
  int decided_label() {
    // Only 0 and 1 are taken as an index, since two targets are kept. Returning 0 for undecided
    // cannot be confused with a decision, because a target with label 0 counts as no label.
    const GameLib& a = app();
    if (a.msg_if_jyoken != 0 && a.msg_if_jyoken != 1) return 0;
    EXPECT_LT(a.msg_if_jyoken, a.msg_if_jmp_cnt);
    return a.msg_if_jmp_lavel[static_cast<size_t>(a.msg_if_jyoken)];
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int8_t& flag(int n) { return app().scr_flg[static_cast<size_t>(n)]; }
  int8_t& held(int item) { return flag(save_flag::item_held(item)); }
};

// ------------------------------------------------------------ alternatives

TEST(TextJumpAlternatives, AFlagPicksOneOfTwoLabels) {
  // With the flag off, the first alternative fails without an else-branch and the second one
  // holds. The target numbering starts again for each alternative, so the decision is index 0 and
  // the count 1 in both cases.
  for (const int f : {0, 1}) {
    SCOPED_TRACE(f);
    Jump g;
    g.flag(10) = static_cast<int8_t>(f);
    g.fire("%j(FON=10:100#FOF=10:200)");
    EXPECT_EQ(g.app().msg_if_jyoken, 0);
    EXPECT_EQ(g.app().msg_if_jmp_cnt, 1);
    EXPECT_EQ(g.decided_label(), f ? 100 : 200);
  }
}

TEST(TextJumpAlternatives, TheSecondTargetIsTheElseBranch) {
  // 499 misses the limit by one and takes the second target, index 1; 500 meets it, so the
  // comparison includes the limit.
  const struct {
    int gold;
    int decided, label;
  } cases[] = {{499, 1, 301}, {500, 0, 300}, {70000, 0, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gold);
    Jump g;
    game::hensu32_set(g.app(), save_var::kGold, c.gold);
    g.fire("%j(GDE=500:300:301)");
    EXPECT_EQ(g.app().msg_if_jyoken, c.decided);
    EXPECT_EQ(g.decided_label(), c.label);
    EXPECT_EQ(g.app().msg_if_jmp_map[static_cast<size_t>(c.decided)], kHere);
    EXPECT_EQ(g.app().msg_if_jmp_x[static_cast<size_t>(c.decided)], -1);
  }
}

TEST(TextJumpAlternatives, ATargetWithoutLabelPassesToTheNextAlternative) {
  // Both flags are on in each row. In the second row FON=10 holds but leads to label 0, so the
  // next alternative is tried; FOF=11 fails there, and its second target, 160, is taken.
  const struct {
    const char* text;
    int label;  // 0: nothing decided
  } cases[] = {
      {"%j(FON=10:0#FON=11:150)", 150},
      {"%j(FON=10:0#FOF=11:150:160)", 160},  // the last one fails: its else-branch
      {"%j(FON=10:0)", 0},
      {"%j(FOF=10:100:0)", 0},  // an else-branch without label
      {"%j(FOF=10:100)", 0},    // fails without an else-branch
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Jump g;
    g.flag(10) = 1;
    g.flag(11) = 1;
    g.fire(c.text);
    EXPECT_EQ(g.decided_label(), c.label);
    if (c.label == 0) {
      EXPECT_EQ(g.app().msg_if_jyoken, -1);
    }
  }
}

TEST(TextJumpAlternatives, AnAmpersandNeedsEveryCondition) {
  const struct {
    int f10, f11;
    int label;
  } cases[] = {{1, 1, 100}, {1, 0, 200}, {0, 1, 200}, {0, 0, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f10 << c.f11);
    Jump g;
    g.flag(10) = static_cast<int8_t>(c.f10);
    g.flag(11) = static_cast<int8_t>(c.f11);
    // The unknown name XYZ holds and so does not disturb the two flags before it. When one of them
    // fails there is no else-branch, and the last alternative catches the case: flag 12 is left
    // off, which leads to 200.
    g.fire("%j(FON=10&FON=11&XYZ=1:100#FON=12:0:200)");
    EXPECT_EQ(g.decided_label(), c.label);
  }
}

TEST(TextJumpAlternatives, TargetsBeyondTwoAreCountedNotKept) {
  Jump g;
  // Flag 10 is off, so the second target is taken while the count still runs to 4. The count may
  // therefore be larger than the number of kept targets and is no index limit for the arrays.
  g.fire("%j(FON=10:100:200:300:400)");
  EXPECT_EQ(g.app().msg_if_jmp_cnt, 4);
  EXPECT_EQ(g.app().msg_if_jyoken, 1);
  EXPECT_EQ(g.decided_label(), 200);

  Jump h;
  h.flag(10) = 1;
  // When the condition holds, the count ends at 1 although three targets are listed, and the later
  // alternative must not write over label 100.
  h.fire("%j(FON=10:100:200:300#FON=11:500)");
  EXPECT_EQ(h.app().msg_if_jmp_cnt, 1);
  EXPECT_EQ(h.decided_label(), 100);
}

// -------------------------------------------------------------- conditions

struct CondCase {
  const char* cond;
  // A plain function pointer is enough because the lambdas capture nothing. It may be null for a
  // case that needs no setup.
  void (*setup)(Jump&);
  bool holds;
};

void expect_conditions(const CondCase* begin, const CondCase* end) {
  for (const CondCase* c = begin; c != end; ++c) {
    // Every condition gets the same two targets, so label 100 means it held and 200 that it
    // failed. A missing decision gives 0 and fails the check either way.
    const std::string text = std::string("%j(") + c->cond + ":100:200)";
    SCOPED_TRACE(text);
    Jump g;
    if (c->setup) c->setup(g);
    g.fire(text);
    EXPECT_EQ(g.decided_label(), c->holds ? 100 : 200);
  }
}

TEST(TextJumpConditions, EachKindHoldsAndFails) {
  // FON looks at bit 0, so 3 is on and 2 is off. The DE and SE forms include the limit, as the
  // rows with equal values show. The gold row with 70000 - 65536 = 4464 has the same low short as
  // 70000, so it fails only if the high short is compared too.
  const CondCase cases[] = {
      // Flags: FON and FOF look at bit 0 only; the others at the signed byte.
      {"FON=20", [](Jump& g) { g.flag(20) = 3; }, true},
      {"FON=20", [](Jump& g) { g.flag(20) = 2; }, false},
      {"FOF=20", [](Jump& g) { g.flag(20) = 2; }, true},
      {"FOF=20", [](Jump& g) { g.flag(20) = 1; }, false},
      {"FEQ=20,3", [](Jump& g) { g.flag(20) = 3; }, true},
      {"FEQ=20,3", [](Jump& g) { g.flag(20) = 2; }, false},
      {"FDE=20,3", [](Jump& g) { g.flag(20) = 3; }, true},
      {"FDE=20,0", [](Jump& g) { g.flag(20) = -1; }, false},
      {"FSE=20,3", [](Jump& g) { g.flag(20) = 3; }, true},
      {"FSE=20,3", [](Jump& g) { g.flag(20) = 4; }, false},
      // Variables.
      {"HEQ=30,7", [](Jump& g) { g.var(30) = 7; }, true},
      {"HEQ=30,7", [](Jump& g) { g.var(30) = 8; }, false},
      {"HNE=30,7", [](Jump& g) { g.var(30) = 8; }, true},
      {"HNE=30,7", [](Jump& g) { g.var(30) = 7; }, false},
      {"HDE=30,7", [](Jump& g) { g.var(30) = 7; }, true},
      {"HDE=30,0", [](Jump& g) { g.var(30) = -5; }, false},
      {"HSE=30,7", [](Jump& g) { g.var(30) = 7; }, true},
      {"HSE=30,7", [](Jump& g) { g.var(30) = 8; }, false},
      // '[' (91) asks whether a character is in the party.
      {"HEQ=91,2", [](Jump& g) { g.var(save_var::kPartyOrder + 1) = 2; }, true},
      {"HEQ=91,2", [](Jump& g) { g.var(91) = 2; }, false},
      // Variable 289 draws its random number before it is compared.
      {"HSE=289,0",
       [](Jump& g) {
         // A range of 1 can only draw 0, which makes the random result certain. The 5 must be
         // replaced by that 0 before the comparison; in the next row no range is set, the 5 stays,
         // and the condition fails.
         g.var(save_var::kScriptWork) = 1;
         g.var(save_var::kScriptWork2) = 5;
       },
       true},
      {"HSE=289,0", [](Jump& g) { g.var(save_var::kScriptWork2) = 5; }, false},
      // Bit 17 + 1 of a two-short run is bit 1 of its second short.
      {"HBIT=40,2,17", [](Jump& g) { g.var(41) = 2; }, true},
      {"HBIT=40,2,17", [](Jump& g) { g.var(41) = 1; }, false},
      {"HBIT=40,1,17", [](Jump& g) { g.var(41) = 2; }, false},  // past the run
      {"HBIT=40,2,0", [](Jump& g) { g.var(40) = 1; }, true},
      // Items: weapon 5 is item 95, key item 2 is item 381.
      {"IEQ=1,5,3", [](Jump& g) { g.held(95) = 3; }, true},
      {"IEQ=1,5,3", [](Jump& g) { g.held(95) = 2; }, false},
      {"IDE=1,5,3", [](Jump& g) { g.held(95) = 4; }, true},
      {"ISE=1,5,3", [](Jump& g) { g.held(95) = 4; }, false},
      {"IDE=4,2,1", [](Jump& g) { g.held(381) = 1; }, true},
      {"IDE=4,2,1", [](Jump& g) { g.held(380) = 1; }, false},
      {"ISE=4,2,0", [](Jump& g) { g.held(381) = 0; }, true},
      {"ISE=4,2,0", [](Jump& g) { g.held(381) = 1; }, false},
      // Gold is a two-short value.
      {"GEQ=70000", [](Jump& g) { game::hensu32_set(g.app(), save_var::kGold, 70000); }, true},
      {"GEQ=70000", [](Jump& g) { game::hensu32_set(g.app(), save_var::kGold, 70000 - 65536); }, false},
      {"GSE=70000", [](Jump& g) { game::hensu32_set(g.app(), save_var::kGold, 70000); }, true},
      {"GSE=70000", [](Jump& g) { game::hensu32_set(g.app(), save_var::kGold, 70001); }, false},
      // Skills.
      {"SKLCHK=2,20", [](Jump& g) { game::skill_learn(g.app(), 2, 20); }, true},
      {"SKLCHK=2,20", [](Jump& g) { game::skill_learn(g.app(), 3, 20); }, false},
      {"SKLCHK=2,20", [](Jump& g) { game::skill_learn(g.app(), 2, 21); }, false},
      // A name that is no condition holds.
      {"XYZ=1", nullptr, true},
  };
  expect_conditions(std::begin(cases), std::end(cases));
}

TEST(TextJumpConditions, NumbersNamingNothingReadAsZeroOrNotHeld) {
  // Every flag is 1 and every variable -1, so any element read by mistake differs from the 0 that
  // is expected.
  const auto fill = [](Jump& g) {
    g.app().scr_flg.fill(1);
    g.app().scr_hensu.fill(-1);
  };
  // Bit 40 lies in the third short of its run, 40 / 16 = 2, so the run from 1999 reaches for
  // variable 2001. Item (0,90) would be item 90, the first weapon, if the kind's own end were not
  // checked. The largest ints guard the index sums against overflow.
  const CondCase cases[] = {
      {"FON=5000", fill, false},
      {"FOF=5000", fill, true},
      {"FEQ=-1,0", fill, true},
      {"FON=2147483647", fill, false},
      {"HEQ=-3,0", fill, true},
      {"HEQ=-3,-1", fill, false},
      {"HDE=2000,0", fill, true},
      {"HSE=-3,-1", fill, false},
      {"HBIT=-1,2,16", fill, false},
      {"HBIT=1999,4,40", fill, false},  // the bit's short is past the array
      {"HBIT=10,2147483647,2147483647", fill, false},
      {"HBIT=10,-2,3", fill, false},
      {"IDE=9,0,1", fill, false},
      {"ISE=9,0,0", fill, true},
      {"IDE=-1,0,1", fill, false},
      {"IDE=0,90,1", fill, false},  // use items end at 89
      {"IDE=4,56,1", fill, false},  // key items end at 434
      {"IDE=1,-1,1", fill, false},
      {"SKLCHK=8,0", fill, false},
      {"SKLCHK=-1,0", fill, false},
      {"SKLCHK=0,240", fill, false},
      {"SKLCHK=2147483647,2147483647", fill, false},
  };
  expect_conditions(std::begin(cases), std::end(cases));
}

TEST(TextJumpConditions, MissingValuesReadAsZero) {
  // Values left over from an earlier item must not stand in for them.
  Jump g;
  g.flag(20) = 0;
  // The first condition holds, as 0 is at most 5. FEQ=20 then has no second value and must compare
  // with 0; a 5 left over from the first would make it fail and lead to 200.
  g.fire("%j(FSE=20,5&FEQ=20:100:200)");
  EXPECT_EQ(g.decided_label(), 100);
}

// ----------------------------------------------------------------- targets

TEST(TextJumpTargets, TheLongFormAndScriptOffsets) {
  // A quote marks the label as a hex script offset: '1F4 is 500 and sets the offset mark to 1. It
  // works in the last place of the long form too, in small letters as well. In the last row FOF=10
  // fails, so the long target is the one at index 1.
  const struct {
    const char* text;
    int label, map, x, y, facing, offset;
  } cases[] = {
      {"%j(FON=10:20,5,7,2,30)", 30, 20, 5, 7, 2, 0},   {"%j(FON=10:13,-1,-1,-1,31)", 31, 13, -1, -1, -1, 0},
      {"%j(FON=10:'1F4)", 0x1F4, kHere, -1, -1, -1, 1}, {"%j(FON=10:20,5,7,2,'a0)", 0xA0, 20, 5, 7, 2, 1},
      {"%j(FOF=10:1:20,5,7,2,30)", 30, 20, 5, 7, 2, 0},  // as an else-branch
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Jump g;
    g.flag(10) = 1;
    g.fire(c.text);
    const GameLib& a = g.app();
    // Has to stop the test, because -1 cast to size_t would index far outside the arrays.
    ASSERT_TRUE(a.msg_if_jyoken == 0 || a.msg_if_jyoken == 1);
    const auto k = static_cast<size_t>(a.msg_if_jyoken);
    EXPECT_EQ(a.msg_if_jmp_lavel[k], c.label);
    EXPECT_EQ(a.msg_if_jmp_map[k], c.map);
    EXPECT_EQ(a.msg_if_jmp_x[k], c.x);
    EXPECT_EQ(a.msg_if_jmp_y[k], c.y);
    EXPECT_EQ(a.msg_if_jmp_muki[k], c.facing);
    EXPECT_EQ(a.msg_if_jmp_lavel_adr[k], c.offset);
  }
}

TEST(TextJumpTargets, ATargetNamingNoPlaceIsNoJump) {
  // Besides numbers out of range, the list has forms with too few or too many values, an empty
  // target, a quote before the map instead of the label, and a number too large for an int.
  for (const char* target :
       {"136,5,7,2,30", "-1,5,7,2,30", "20,547,7,2,30", "20,5,-2,2,30", "20,5,7,8,30", "20,5,7,2",
        "20,5,7,2,30,9", "-4", "abc", "", "'XZ", "'1,5,7,2,30", "99999999999"}) {
    SCOPED_TRACE(target);
    Jump g;
    g.flag(10) = 1;
    g.fire(std::string("%j(FON=10:") + target + ")");
    EXPECT_EQ(g.app().msg_if_jyoken, -1);
    // As a first target without a label, it lets the next alternative try.
    Jump h;
    h.flag(10) = 1;
    // The same condition stands in both alternatives, so only the refused first target can be why
    // 40 is chosen.
    h.fire(std::string("%j(FON=10:") + target + "#FON=10:40)");
    EXPECT_EQ(h.decided_label(), 40);
  }
}

// -------------------------------------------------------- one decision only

TEST(TextJumpDecision, TheFirstDecisionOfAMessageStands) {
  Jump g;
  g.flag(10) = 1;
  g.fire("%j(FON=10:100:200)%j(FON=10:300)");
  EXPECT_EQ(g.decided_label(), 100);
  // With the flag off the same text would now choose 200. The old decision must stay, since the
  // renderer meets the code again in each pass.
  g.flag(10) = 0;
  g.fire("%j(FON=10:100:200)");
  EXPECT_EQ(g.app().msg_if_jyoken, 0);
  EXPECT_EQ(g.decided_label(), 100);
}

TEST(TextJumpDecision, OnlyThePassesWithEffectsDecide) {
  Jump g;
  g.flag(10) = 1;
  // The pass without effects must also not use up the decision: the full pass after it still
  // decides.
  g.fire("%j(FON=10:100)", game::kPassNoEffects);
  EXPECT_EQ(g.app().msg_if_jyoken, -1);
  g.fire("%j(FON=10:100)", game::kPassFull);
  EXPECT_EQ(g.decided_label(), 100);
}

TEST(TextJumpDecision, ListsOutsideTheFormDecideNothingHarmful) {
  for (const char* list : {"", ":", "#", "&&&", "FON=10", "FON=10:", "FON=10=3:100", "=:=", ":100",
                           "FON=:100", "FON=10:100:", "FON=10#:100"}) {
    SCOPED_TRACE(list);
    Jump g;
    g.flag(10) = 1;
    // Called without the renderer so that the list arrives exactly as written, whatever the text
    // parser would make of it.
    game::code_text_jump(g.gs(), g.app(), list);
    const GameLib& a = g.app();
    // Either outcome is accepted, as long as a decision points at a counted target with a label.
    // The first half has to be tested before the index is used.
    EXPECT_TRUE(a.msg_if_jyoken == -1 || (a.msg_if_jyoken < a.msg_if_jmp_cnt && g.decided_label() != 0));
  }
}

// ------------------------------------------------------- the message end

TEST(TextJumpDecision, TheMessageEndTakesTheChosenTarget) {
  Jump g;
  test::put_map_cells(g, 20);
  // Flag 10 is off, so the long else-target is chosen. This checks that the message end reads the
  // entry at the chosen index, here 1, and not always the first.
  g.fire("%j(FON=10:100:20,5,7,2,30)");
  game::msg_jmp_chk(g.gs(), g.app());
  const GameLib& a = g.app();
  // Cleared once the message end has used it, which lets the next message decide for itself.
  EXPECT_EQ(a.msg_if_jyoken, -1);
  EXPECT_EQ(g.var(save_var::kSceneEnd), 6) << "another map: a warp";
  EXPECT_EQ(a.worpMap, 20);
  // The decision keeps cells; the message end turns them into positions, 60 to a cell.
  EXPECT_EQ(a.worpPosX, 5 * 60);
  EXPECT_EQ(a.worpPosY, 7 * 60);
  EXPECT_EQ(a.worpMuki, 2);
}

}  // namespace
