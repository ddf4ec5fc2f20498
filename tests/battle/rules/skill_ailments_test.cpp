// The ailment and debuff codes of skills on one target: the status-code
// loop's ailments and marks, the waits of parameter downs, code 6's strong
// form, the death countdown, the delay and its cap, shrinking, knocking
// out of the battle, turning around, removing raises, the random-hit
// group's codes, the codes after the damage, and the prayer's outcomes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/skill_steps.h"
#include "battle/skill_code_rig.h"
#include "data/tables/skill_codes.h"
#include "support/scripted_srnd.h"

namespace {

using game::SkillRow;
using test::skill_row;
using Rig = test::SkillCodeRig;

using game::at;

// Feeds hand-built skill rows to the three stages that apply a skill's codes to one target: the
// status-code loop, the random-hit group and the codes after the damage. Each stage works on a hit
// object that carries the running wait and a done flag, so tests that chain stages or read those
// fields keep the object, while the others use a small wrapper that drops it. Scripted rolls fix
// each chance, and the number of draws is itself checked in many cases. Results are read from
// status bits, message lines and a text string whose entries have the form word:value@wait.
constexpr int32_t kSleep = 0x800, kParalysis = 0x400, kFever = 0x1000, kPoison = 0x200, kConfusion = 0x2000,
                  kFatigue = 0x10000, kIdle = 0x100;
// The union of the seven bits above. Rage (0x8000), Float (0x4000) and the parameter bits in the
// low byte lie outside it, so comparisons through this mask do not notice them.
constexpr int32_t kAilments = 0x13F00;

// The hit is local and is lost on return, so a test that needs its done flag or running wait has
// to build the hit and call the loop itself. w0 is an extra starting wait, used for the reflection
// case.
void loop(Rig& r, int idx, const SkillRow& row, int32_t w0 = 0) {
  game::SkillHit h = r.hit(idx, row, w0);
  game::skl_status_code_loop(r.gs(), r.app(), h);
}

// The "0:0" entry is the no-effect mark. It appears 7 frames in for kind 0 and at once for kind 5,
// and an extra wait of 5 moves it from 7 to 12.
TEST(SkillAilments, TheStatusLoopInflictsAndMarksWhatDidNotTake) {
  struct Case {
    const char* what;
    SkillRow row;
    std::vector<int32_t> rolls;
    int32_t stat;       // ailments afterwards
    const char* texts;  // over the target
    int32_t w0 = 0;
  };
  // In the rows, the fourth and fifth values are the codes of columns 8 and 9, the sixth and
  // seventh are columns 11 and 12, and a final 98 or 99 selects another form of the code. In
  // strong Confusion column 12 is 0, so even a roll of 0 misses, although column 11 holds 100.
  const Case cases[] = {
      {"Sleep that takes", skill_row(0, 0, 100, 11, -1, 30), {0}, kSleep, ""},
      {"Sleep that misses: the mark after the base wait", skill_row(0, 0, 100, 11, -1, 30), {99}, 0, "0:0@7"},
      {"the mark waits for the reflection too", skill_row(0, 0, 100, 11, -1, 30), {99}, 0, "0:0@12", 5},
      {"a kind 5 mark shows at once", skill_row(5, 0, 0, 9, -1, 30), {99}, 0, "0:0@0"},
      {"Confusion's strong form rolls column 12", skill_row(0, 0, 100, 13, -1, 100, 0, 99), {0}, 0, "0:0@7"},
      {"Paralysis brings a certain Fever",
       skill_row(0, 0, 100, 64, -1, 50),
       {10, 99},
       kParalysis | kFever,
       ""},
      {"a missed Paralysis brings none", skill_row(0, 0, 100, 64, -1, 50), {99}, 0, "0:0@7"},
      {"Fatigue brings a certain Poison", skill_row(0, 0, 100, 231, -1, 50), {0, 99}, kFatigue | kPoison, ""},
      {"strong Fatigue: the mark follows the Idle roll",
       skill_row(0, 0, 100, 16, -1, 50, -1, 99),
       {0, 99},
       kFatigue,
       "0:0@7"},
      {"random ailment, strong form", skill_row(5, 15, 0, 97, -1, 100, -1, 99), {85, 0}, kConfusion, ""},
      {"random ailment, plain form", skill_row(5, 15, 0, 97, -1, 100), {85, 0}, kPoison, ""},
      {"random ailment, plain Paralysis", skill_row(5, 15, 0, 97, -1, 100), {29, 0}, kParalysis, ""},
      {"three ailments, one taking: no mark",
       skill_row(0, 0, 100, 103, -1, 50, -1, 99),
       {99, 0, 99},
       kSleep,
       ""},
      {"three ailments, none taking: the mark",
       skill_row(0, 0, 100, 103, -1, 50, -1, 99),
       {99, 99, 99},
       0,
       "0:0@7"},
      {"a mark in column 8 moves column 9's mark to 8",
       skill_row(0, 0, 100, 9, 10, 50),
       {99, 99},
       0,
       "0:0@7 0:0@8"},
      {"Rage in column 8 ends the loop with its own mark", skill_row(0, 0, 100, 15, 9, 50), {99}, 0, "0:0@7"},
      {"damage codes and no code show nothing", skill_row(0, 0, 100, 111, -1), {}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    test::Rolls rolls(r.app(), c.rolls);
    loop(r, Rig::kEnemy, c.row, c.w0);
    // Checking the draws as well as the result catches a roll made too often or skipped. A certain
    // follow-up such as the Fever after Paralysis still uses one, which is why 99 stands in its
    // script, and Rage must stop the loop before column 9 rolls.
    EXPECT_TRUE(rolls.all_drawn());
    EXPECT_EQ(r.stat(Rig::kEnemy) & kAilments, c.stat);
    EXPECT_EQ(r.texts(Rig::kEnemy), c.texts);
    // The loop must leave the phase alone here; a knock-out in the random group and the prayer
    // that puts enemies to flight do change it.
    EXPECT_EQ(r.app().btl_pha, 32);
  }
}

TEST(SkillAilments, ASleepCodeMarksTheTargetFreshWhetherItTookOrNot) {
  // With a chance of 30, a roll of 0 takes and 99 misses; the fresh mark has to be set in both
  // cases.
  for (const int32_t roll : {0, 99}) {
    SCOPED_TRACE(roll);
    Rig r;
    test::ScriptedSrnd s(r.app(), {roll});
    loop(r, Rig::kEnemy, skill_row(0, 0, 100, 11, -1, 30));
    EXPECT_NE(r.flg(Rig::kEnemy) & game::flg_stat_new, 0) << "the end of the action must not wake it";
  }
}

TEST(SkillAilments, ParameterDownsShowTheirWordsEightFramesApartSixteenWithASecondEffect) {
  struct Case {
    const char* what;
    SkillRow row;
    std::vector<int32_t> rolls;
    const char* texts;
    int16_t agl, str, def, mnd;
    int32_t stat;
  };
  // A code that brings a second effect moves the next word on by 16 instead of 8, even if that
  // effect shows no word of its own. AGL with Confusion puts its word at 7, so the MND word comes
  // at 7 + 16 = 23. In the same case MND is lowered by column 12's 100 and held at -50, while the
  // two plain MND downs of 25 in the case before add up to -50.
  const Case cases[] = {
      {"DEF then AGL", skill_row(5, 0, 0, 6, 4, 25), {}, "17:0@0 15:0@8", -25, 0, -25, 0, 0},
      {"STR with MND, then MND again",
       skill_row(5, 0, 0, 5, 7, 25, -1, 98),
       {},
       "16:0@0 18:0@8 18:0@16",
       0,
       -25,
       0,
       -50,
       0},
      {"AGL with Confusion, then MND by column 12",
       skill_row(0, 0, 100, 4, 7, 25, 100, 99),
       {0},
       "15:0@7 18:0@23",
       -25,
       0,
       0,
       -50,
       kConfusion},
      {"DEF with Confusion", skill_row(5, 0, 0, 6, -1, 25, 100, 98), {0}, "17:0@0", 0, 0, -25, 0, kConfusion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    test::Rolls rolls(r.app(), c.rolls);
    loop(r, Rig::kEnemy, c.row);
    EXPECT_TRUE(rolls.all_drawn());
    const auto e = at(Rig::kEnemy);
    EXPECT_EQ(r.texts(Rig::kEnemy), c.texts);
    EXPECT_EQ(r.app().btl_chr_add_agl[e], c.agl);
    EXPECT_EQ(r.app().btl_chr_add_str[e], c.str);
    EXPECT_EQ(r.app().btl_chr_add_def[e], c.def);
    EXPECT_EQ(r.app().btl_chr_add_mnd[e], c.mnd);
    // The mask leaves out the lowered bits, which are set in these cases; the stat column
    // therefore lists ailments alone.
    EXPECT_EQ(r.stat(Rig::kEnemy) & kAilments, c.stat);
  }
}

// Walks through all hundred rolls to pin down the exact boundary: 0 to 32 lower by column 12's 30,
// the other 67 by column 11's 10.
TEST(SkillAilments, StrongDefDownLowersByColumn12InOneDrawOfThree) {
  Rig r;
  const SkillRow row = skill_row(5, 0, 0, 6, -1, 10, 30, 99);
  const auto e = at(Rig::kEnemy);
  int by_column12 = 0;
  for (int32_t roll = 0; roll < 100; ++roll) {
    // The same rig serves every roll, so the modifier must start from zero each time. Otherwise
    // the decreases would add up and soon sit at the floor, hiding which column was used.
    r.app().btl_chr_add_def[e] = 0;
    r.clear_texts();
    test::ScriptedSrnd s(r.app(), {roll});
    loop(r, Rig::kEnemy, row);
    ASSERT_TRUE(s.all_drawn());
    EXPECT_EQ(r.app().btl_chr_add_def[e], roll <= 32 ? -30 : -10) << roll;
    if (r.app().btl_chr_add_def[e] == -30) ++by_column12;
  }
  EXPECT_EQ(by_column12, 33);
}

TEST(SkillAilments, ADeathCountdownRunsOnceAndABossTakesMagicInstead) {
  // Joins the start and maximum counters of duration slot 17, so one string comparison covers
  // both.
  const auto slot = [](Rig& r, int idx) {
    return std::to_string(r.app().btl_stat_chk_start_cnt[at(idx)][17]) + "/" +
           std::to_string(r.app().btl_stat_chk_max_cnt[at(idx)][17]);
  };
  {
    SCOPED_TRACE("plain and strong countdowns");
    Rig r;
    loop(r, Rig::kMember, skill_row(5, 0, 0, 101, -1, 3));
    // The strong form draws once: with column 11 at 3 and a roll of 2 both counters become 5,
    // where the plain form on the member sets 3 without a scripted roll.
    test::ScriptedSrnd s(r.app(), {2});
    loop(r, Rig::kEnemy, skill_row(5, 0, 0, 101, -1, 3, -1, 99));
    EXPECT_TRUE(s.all_drawn());
    EXPECT_EQ(slot(r, Rig::kMember), "3/3");
    EXPECT_EQ(slot(r, Rig::kEnemy), "5/5");
    EXPECT_NE(r.flg(Rig::kEnemy) & game::flg_death_count, 0);
    EXPECT_EQ(r.texts(Rig::kMember) + r.texts(Rig::kEnemy), "");
  }
  {
    SCOPED_TRACE("a second countdown shows the mark and keeps the first");
    Rig r;
    loop(r, Rig::kMember, skill_row(5, 0, 0, 101, -1, 3));
    // The longer countdown of 6 must not replace the running one of 3.
    loop(r, Rig::kMember, skill_row(5, 0, 0, 101, -1, 6));
    EXPECT_EQ(slot(r, Rig::kMember), "3/3");
    EXPECT_EQ(r.texts(Rig::kMember), "0:0@0");
  }
  // Both codes are replaced by damage on a boss, and the target has to survive it. They differ in
  // the mark alone, which is expected for code 23 and not for 101.
  for (const int16_t code : {101, 23}) {
    SCOPED_TRACE(code == 101 ? "a boss takes magic damage for a countdown, no mark"
                             : "a boss takes magic damage for a knock-out, and the mark");
    Rig r;
    r.app().btl_esc_flg = false;
    loop(r, Rig::kEnemy, skill_row(0, 0, 300, code, -1, 100));
    EXPECT_EQ(r.flg(Rig::kEnemy) & game::flg_death_count, 0);
    const std::string t = r.texts(Rig::kEnemy);
    // Searching backwards from position 0 can match only at the start, so this demands that the
    // first text is word 20 with a negative value.
    EXPECT_EQ(t.rfind("20:-", 0), 0u) << t;
    EXPECT_EQ(t.find("0:0@7") != std::string::npos, code == 23) << t;
    EXPECT_GT(r.app().btl_chr_hp[at(Rig::kEnemy)], 0);
  }
}

TEST(SkillAilments, AnInstantKnockOutEndsTheTargetsResolution) {
  Rig r;
  // Column 9 holds the Poison code as a trap: if the loop went on after the knock-out, the target
  // would end up poisoned. The roll of 39 is just under the chance of 40.
  const SkillRow row = skill_row(5, 0, 0, 23, 9, 40);
  game::SkillHit h = r.hit(Rig::kEnemy, row);
  {
    test::ScriptedSrnd s(r.app(), {39});  // the knock-out's rewards draw past it: 0, which would poison
    game::skl_status_code_loop(r.gs(), r.app(), h);
  }
  // This flag tells the caller that the target is finished. The phase stays at 32 here, unlike a
  // knock-out in the random-hit group, which moves it to 5 and leaves the flag clear.
  EXPECT_TRUE(h.done);
  EXPECT_EQ(r.stat(Rig::kEnemy) & kPoison, 0) << "column 9 is never applied";
  EXPECT_EQ(r.app().btl_chr_hp[at(Rig::kEnemy)], 0);
  EXPECT_EQ(r.line1(), "Swoon!");
  EXPECT_EQ(r.app().btl_pha, 32);
}

// Two steps add 2 * 150 = 300 and a boss takes one. From 500 the sum would be 800 and is cut to
// 600, but a count already at 700 is kept and not pulled back to the cap. The message depends on
// the target's side and appears even when the count does not move.
TEST(SkillAilments, ADelayNeverPushesAnActionCountPastTwentyBaseTimes) {
  struct Case {
    const char* what;
    int idx;
    bool escapable;
    int32_t before, after;
    const char* message;
  };
  // Base time 30: a step u of 150, a cap of 600.
  const Case cases[] = {
      {"a member loses two steps", Rig::kMember, true, 0, 300, "Battle order delayed･･･"},
      {"an enemy where one can flee loses two", Rig::kEnemy, true, 100, 400, "Delayed battle order!"},
      {"a boss loses one", Rig::kEnemy, false, 100, 250, "Delayed battle order!"},
      {"held at the cap", Rig::kMember, true, 500, 600, "Battle order delayed･･･"},
      {"at the cap: kept, still told", Rig::kMember, true, 600, 600, "Battle order delayed･･･"},
      {"beyond the cap: kept", Rig::kEnemy, true, 700, 700, "Delayed battle order!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.app().btl_esc_flg = c.escapable;
    r.app().btl_act_que_time_cnt[at(c.idx)] = c.before;
    loop(r, c.idx, skill_row(5, 0, 0, 80, -1));
    EXPECT_EQ(r.app().btl_act_que_time_cnt[at(c.idx)], c.after);
    EXPECT_EQ(r.line1(), c.message);
    EXPECT_EQ(r.texts(c.idx), "");
  }
}

TEST(SkillAilments, ShrinkingTakesOnceAndOnlyWhereAllowed) {
  const SkillRow row = skill_row(5, 0, 0, 28, -1, 50);
  // This bit belongs to the second flag word, read through flg2, and not to the status word that
  // holds the ailments.
  constexpr int32_t kShrunk = 0x2000000;
  {
    SCOPED_TRACE("shrinks, then stays small without a second word");
    Rig r;
    {
      // The inner scope ends the first script before the next one is installed on the same rig.
      test::ScriptedSrnd s(r.app(), {49});
      loop(r, Rig::kEnemy, row);
    }
    EXPECT_NE(r.flg2(Rig::kEnemy) & kShrunk, 0);
    EXPECT_EQ(r.line1(), "Shrunk down!");
    EXPECT_EQ(r.app().btl_stat_chk_max_cnt[at(Rig::kEnemy)][28], 8);
    // Without clearing the log, the first message would still be found and the check for silence
    // below would mean nothing.
    r.app().btl_msg_log_tbl.clear();
    // A roll of 0 would pass the chance of 50, so it is the existing shrink, not bad luck, that
    // keeps the second attempt quiet.
    test::ScriptedSrnd s(r.app(), {0});
    loop(r, Rig::kEnemy, row);
    EXPECT_EQ(r.line1(), "");
    EXPECT_EQ(r.texts(Rig::kEnemy), "");
  }
  {
    SCOPED_TRACE("a missed chance shows the mark");
    Rig r;
    test::ScriptedSrnd s(r.app(), {50});
    loop(r, Rig::kEnemy, row);
    EXPECT_EQ(r.flg2(Rig::kEnemy) & kShrunk, 0);
    EXPECT_EQ(r.texts(Rig::kEnemy), "0:0@0");
  }
  {
    SCOPED_TRACE("a boss is not rolled for");
    Rig r;
    r.app().btl_esc_flg = false;
    // The script is empty because the boss is turned down before any chance is drawn; the mark is
    // shown all the same.
    test::ScriptedSrnd s(r.app(), {});
    loop(r, Rig::kEnemy, row);
    EXPECT_TRUE(s.all_drawn());
    EXPECT_EQ(r.texts(Rig::kEnemy), "0:0@0");
  }
}

TEST(SkillAilments, RaisesAreRemovedBeforeADownAndByTheNullifyingCode) {
  // Sets the four raised bits together with matching values, mind defence included, since the two
  // are stored separately and removal has to clear both.
  const auto raised = [](Rig& r, int idx) {
    auto& a = r.app();
    const auto i = at(idx);
    a.btl_chr_stat[i] |= 0xF;
    a.btl_chr_add_agl[i] = a.btl_chr_add_str[i] = a.btl_chr_add_def[i] = a.btl_chr_add_mnd[i] = 20;
    a.btl_chr_add_mdef[i] = 20;
  };
  {
    SCOPED_TRACE("code 43 on a standing target");
    Rig r;
    raised(r, Rig::kEnemy);
    loop(r, Rig::kEnemy, skill_row(5, 0, 0, 43, -1));
    const auto e = at(Rig::kEnemy);
    EXPECT_EQ(r.stat(Rig::kEnemy) & 0xFF, 0);
    // The bitwise OR is zero only if each of the five modifiers is zero, so one comparison covers
    // them all.
    EXPECT_EQ(r.app().btl_chr_add_agl[e] | r.app().btl_chr_add_str[e] | r.app().btl_chr_add_def[e] |
                  r.app().btl_chr_add_mnd[e] | r.app().btl_chr_add_mdef[e],
              0);
    EXPECT_EQ(r.line2(), "Status up effects nullified!");
    EXPECT_EQ(r.texts(Rig::kEnemy), "");
  }
  {
    SCOPED_TRACE("code 43 with a power of 1 does nothing and shows nothing");
    Rig r;
    raised(r, Rig::kEnemy);
    // The third value is the power. With 1 instead of 0 the code is passed over without a word,
    // and the raises must survive.
    loop(r, Rig::kEnemy, skill_row(5, 0, 1, 43, -1));
    EXPECT_EQ(r.stat(Rig::kEnemy) & 0xF, 0xF);
    EXPECT_EQ(r.texts(Rig::kEnemy), "");
  }
  {
    SCOPED_TRACE("code 82: raises off, then all four down");
    Rig r;
    raised(r, Rig::kEnemy);
    test::ScriptedSrnd s(r.app(), {0});
    loop(r, Rig::kEnemy, skill_row(3, 15, 900, 82, -1, -1, 25));
    EXPECT_TRUE(s.all_drawn());
    const auto e = at(Rig::kEnemy);
    // The order matters: with the raise of 20 still in place, the decrease of 25 would give 20 -
    // 25 = -5. Reading -25 proves that the raises went first.
    EXPECT_EQ(r.app().btl_chr_add_agl[e], -25);
    EXPECT_EQ(r.app().btl_chr_add_str[e], -25);
    EXPECT_EQ(r.app().btl_chr_add_def[e], -25);
    EXPECT_EQ(r.app().btl_chr_add_mnd[e], -25);
    EXPECT_EQ(r.stat(Rig::kEnemy) & 0xFF, 0xF0);
  }
}

// Removal needs two things at once: the flow's flag and a target that may leave, meaning a member
// in any battle or an enemy where escape is possible. The mark is rarer than the refusals, for it
// appears on the boss whose column 11 is -1 and not on the member with the same value who was
// simply not drawn.
TEST(SkillAilments, KnockingOutOfTheBattleNeedsTheFlowsDrawAndAllowedTarget) {
  struct Case {
    const char* what;
    int idx;
    bool escapable, drawn;
    int16_t p1;
    bool out;
    const char* texts;
  };
  const Case cases[] = {
      {"a member, drawn", Rig::kMember, false, true, 0, true, ""},
      {"an enemy where one can flee, drawn", Rig::kEnemy, true, true, 0, true, ""},
      {"an enemy, not drawn", Rig::kEnemy, true, false, 0, false, ""},
      {"a boss shows nothing", Rig::kEnemy, false, true, 0, false, ""},
      {"a boss, column 11 at -1: the mark", Rig::kEnemy, false, true, -1, false, "0:0@7"},
      {"a member, not drawn: no mark", Rig::kMember, true, false, -1, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.app().btl_esc_flg = c.escapable;
    // The draw belongs to the surrounding flow and its result is handed over in this flag, so it
    // must be set before the loop runs.
    r.app().jyogai_flg = c.drawn;
    const SkillRow row = skill_row(3, 4, 180, 44, -1, c.p1);
    game::SkillHit h = r.hit(c.idx, row);
    game::skl_status_code_loop(r.gs(), r.app(), h);
    // The done flag and the excluded bit have to agree: a target that has left needs no further
    // codes, and one that stays must not be cut short.
    EXPECT_EQ(h.done, c.out);
    EXPECT_EQ((r.flg(c.idx) & game::flg_excluded) != 0, c.out);
    EXPECT_EQ(r.texts(c.idx), c.texts);
  }
}

TEST(SkillAilments, TurningAroundFollowsItsColumn) {
  struct Case {
    const char* what;
    SkillRow row;
    bool after_damage;  // also run the codes after the damage
    std::vector<int32_t> rolls;
    bool escapable;
    int8_t vector;
    const char* texts;
  };
  // The skill's kind decides which stage handles code 144 in column 9. Kind 5 turns the target
  // within the loop and without a roll, while a damage skill waits for the later stage and rolls
  // column 11: 49 against 50 turns it, 50 does not. For a boss that roll is still drawn, and even
  // 0 has no effect.
  const Case cases[] = {
      {"kind 5, column 9: the loop turns it", skill_row(5, 0, 0, -1, 144), false, {}, true, 1, ""},
      {"kind 5 on a boss: the mark", skill_row(5, 0, 0, -1, 144), false, {}, false, 0, "0:0@0"},
      {"a damage skill turns it after the damage, by chance",
       skill_row(3, 9, 150, -1, 144, 50),
       true,
       {49},
       true,
       1,
       ""},
      {"a missed chance: the mark", skill_row(3, 9, 150, -1, 144, 50), true, {50}, true, 0, "0:0@7"},
      {"a boss is never turned", skill_row(3, 9, 150, -1, 144, 50), true, {0}, false, 0, "0:0@7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.app().btl_esc_flg = c.escapable;
    test::Rolls rolls(r.app(), c.rolls);
    // One hit object goes through both stages, because the second continues from what the first
    // left in it.
    game::SkillHit h = r.hit(Rig::kEnemy, c.row);
    game::skl_status_code_loop(r.gs(), r.app(), h);
    if (c.after_damage) game::skl_after_damage_codes(r.gs(), r.app(), h);
    EXPECT_TRUE(rolls.all_drawn());
    EXPECT_EQ(r.app().btl_chr_vector[at(Rig::kEnemy)], c.vector);
    // The facing and the flag that records its cause must change together.
    EXPECT_EQ((r.flg(Rig::kEnemy) & game::flg_turned_by_skill) != 0, c.vector == 1);
    EXPECT_EQ(r.texts(Rig::kEnemy), c.texts);
  }
  Rig r;
  game::btl_chr_turn_around(r.gs(), r.app(), Rig::kEnemy);
  // The call toggles the facing instead of setting it, so running it twice by mistake would undo
  // the turn.
  game::btl_chr_turn_around(r.gs(), r.app(), Rig::kEnemy);
  EXPECT_EQ(r.app().btl_chr_vector[at(Rig::kEnemy)], 0) << "a second turn faces it forward again";
}

TEST(SkillAilments, TheRandomHitGroupRollsColumn12AndPassesItsWaitOn) {
  struct Case {
    const char* what;
    SkillRow row;
    std::vector<int32_t> rolls;
    int32_t stat;
    const char* texts;
    int32_t v;  // the running wait left for the codes after the damage
  };
  // The wait starts at 7, or 0 for kind 5, and an ailment code adds 8 whether it takes or not: 7 +
  // 8 = 15. With Fatigue and a DEF down the word is shown at 15 and the wait ends at 15 + 8 = 23.
  // Turning around and a missed knock-out add nothing, so 7 remains.
  const Case cases[] = {
      {"Paralysis", skill_row(1, 4, 100, 10, -1, 3, 50), {0}, kParalysis, "", 15},
      {"Paralysis of kind 5", skill_row(5, 16, 0, 10, -1, 3, 50), {0}, kParalysis, "", 8},
      {"a missed Fever shows its own mark", skill_row(1, 4, 100, 12, -1, 3, 50), {99}, 0, "0:0@7", 15},
      {"Fatigue and a DEF down from either column",
       skill_row(1, 4, 100, 16, 6, 3, 50),
       {0},
       kFatigue,
       "17:0@15",
       23},
      {"turned around where allowed", skill_row(1, 4, 100, 144, -1, 3), {}, 0, "", 7},
      {"a knock-out that misses: the mark", skill_row(1, 4, 100, 23, -1, 30), {30}, 0, "0:0@7", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    test::Rolls rolls(r.app(), c.rolls);
    game::SkillHit h = r.hit(Rig::kEnemy, c.row);
    game::skl_random_group_codes(r.gs(), r.app(), h);
    EXPECT_TRUE(rolls.all_drawn());
    EXPECT_EQ(r.stat(Rig::kEnemy) & kAilments, c.stat);
    EXPECT_EQ(r.texts(Rig::kEnemy), c.texts);
    EXPECT_EQ(h.v, c.v);
  }
  Rig r;
  const SkillRow swoon = skill_row(1, 4, 100, 23, -1, 30);
  game::SkillHit h = r.hit(Rig::kEnemy, swoon);
  // The knock-out rolls column 11, not column 12: 29 passes the chance of 30, while 30 missed in
  // the table above.
  test::ScriptedSrnd s(r.app(), {29});
  game::skl_random_group_codes(r.gs(), r.app(), h);
  EXPECT_EQ(r.app().btl_chr_hp[at(Rig::kEnemy)], 0);
  EXPECT_EQ(r.app().btl_pha, 5) << "a knock-out of the group ends the action after its end";
  EXPECT_FALSE(h.done);
}

TEST(SkillAilments, TheCodesAfterTheDamageGiveIdleRageAndFloat) {
  struct Case {
    const char* what;
    SkillRow row;
    int idx;
    bool floating;
    std::vector<int32_t> rolls;
    int32_t stat;
    bool floats;
    const char* texts;
  };
  // Float's plain form toggles, putting a grounded target in the air and a floating one down. With
  // 98 in the last column it lifts even a target already aloft, and with 99 it can only land one.
  // The jewel keeps its wearer up, so the landing fails and shows the mark.
  const Case cases[] = {
      {"Idle by column 12", skill_row(3, 4, 160, -1, 8, -1, 20), Rig::kEnemy, false, {19}, kIdle, false, ""},
      {"a missed Idle shows its own mark",
       skill_row(3, 4, 160, -1, 8, -1, 20),
       Rig::kEnemy,
       false,
       {20},
       0,
       false,
       "0:0@7"},
      {"Rage as second code",
       skill_row(3, 4, 160, -1, 15, -1, 20),
       Rig::kEnemy,
       false,
       {0},
       0x8000,
       false,
       ""},
      {"Float on the ground floats", skill_row(0, 13, 600, 14, -1), Rig::kEnemy, false, {}, 0x4000, true, ""},
      {"Float on a floating enemy lands it",
       skill_row(0, 13, 600, 14, -1),
       Rig::kEnemy,
       true,
       {},
       0,
       false,
       ""},
      {"the other form floats it anyway",
       skill_row(0, 13, 600, 14, -1, -1, -1, 98),
       Rig::kEnemy,
       true,
       {},
       0x4000,
       true,
       ""},
      {"the strong form only lands",
       skill_row(0, 13, 600, 14, -1, -1, -1, 99),
       Rig::kEnemy,
       false,
       {},
       0,
       false,
       ""},
      {"a member held aloft by its jewel: the mark",
       skill_row(0, 13, 600, 14, -1),
       Rig::kMember,
       true,
       {},
       0x4000,
       true,
       "0:0@7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.jewel(1, 0, 361);  // the member's jewel that keeps it in the air
    // Floating is recorded in two places, a bit in the second flag word and 0x4000 in the status
    // word. Both are set here, as a target with just one of them would be in a state the checks
    // below do not allow.
    if (c.floating) {
      r.app().btl_chr_flg2[at(c.idx)] |= game::flg2_float;
      r.app().btl_chr_stat[at(c.idx)] |= 0x4000;
    }
    test::Rolls rolls(r.app(), c.rolls);
    game::SkillHit h = r.hit(c.idx, c.row);
    game::skl_after_damage_codes(r.gs(), r.app(), h);
    EXPECT_TRUE(rolls.all_drawn());
    // 0xC000 widens the mask by Rage (0x8000) and Float (0x4000), which the ailment mask leaves
    // out.
    EXPECT_EQ(r.stat(c.idx) & (kAilments | 0xC000), c.stat);
    EXPECT_EQ((r.flg2(c.idx) & game::flg2_float) != 0, c.floats);
    EXPECT_EQ(r.texts(c.idx), c.texts);
  }
}

// The prayer on a target, with the outcome the flow drew.
struct Prayer : Rig {
  const SkillRow row = skill_row(5, 17, 0, 167, -1);
  // Puts the outcome in place before the loop reads it, and returns the hit so that callers can
  // see whether the target's resolution was ended.
  game::SkillHit pray(int idx, int8_t outcome) {
    app().rand_inori_no = outcome;
    game::SkillHit h = hit(idx, row);
    game::skl_status_code_loop(gs(), app(), h);
    return h;
  }
  // Fills the target list with combatants 0 to 3, so that a test can tell whether an outcome
  // empties the list or leaves it alone.
  void aim_at_everyone() {
    for (int i = 0; i < 4; ++i) app().btl_tag_set_tbl[at(i)] = static_cast<int16_t>(i);
    app().tag_set_idx_max = 4;
  }
};

TEST(SkillAilments, PrayerOutcomesActOnTheirSideOnly) {
  struct Case {
    const char* what;
    int8_t outcome;
    int idx;
    const char* texts;
  };
  // Outcomes 0 and 9 are the same full heal for opposite sides, and a target on the wrong side
  // gets no text at all, not even the mark. Outcome 16 works on an enemy too and shows its MP text
  // 14 frames after the HP text.
  const Case cases[] = {
      {"0 heals a member", 0, Rig::kMember, "0:9999@0"},
      {"0 passes an enemy by", 0, Rig::kEnemy, ""},
      {"9 heals an enemy", 9, Rig::kEnemy, "0:9999@0"},
      {"9 passes a member by", 9, Rig::kMember, ""},
      {"16 fills HP and MP of anyone", 16, Rig::kEnemy, "0:9999@0 1:999@14"},
      {"13 strikes an enemy for 9,000", 13, Rig::kEnemy, "20:-9000@0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prayer p;
    p.pray(c.idx, c.outcome);
    EXPECT_EQ(p.texts(c.idx), c.texts);
  }
}

TEST(SkillAilments, PrayerForExperienceOrGoldEndsTheOtherTargets) {
  struct Case {
    int8_t outcome;
    const char* message;
    int8_t exp, gold;
  };
  // The two outcomes mirror each other, so each case also checks that the other reward stays at 0.
  for (const Case& c : {Case{7, "Experience up!", 4, 0}, Case{8, "Gold up!", 0, 4}}) {
    SCOPED_TRACE(c.message);
    Prayer p;
    p.aim_at_everyone();
    p.pray(Rig::kUser, c.outcome);
    EXPECT_EQ(p.line1(), c.message);
    EXPECT_EQ(p.app().get_exp_late, c.exp);
    EXPECT_EQ(p.app().get_gold_late, c.gold);
    // These rewards belong to the whole battle. Emptying the list keeps the remaining targets from
    // being resolved for the same prayer.
    EXPECT_EQ(p.app().tag_set_idx_max, 0) << "nobody else is resolved this frame";
    EXPECT_EQ(p.app().btl_tag_set_tbl[1], -1);
  }
  Prayer p;
  p.aim_at_everyone();
  // With an enemy as the target, the list must stay intact so that the members behind it are still
  // reached.
  p.pray(Rig::kEnemy, 7);
  EXPECT_EQ(p.app().tag_set_idx_max, 4) << "an enemy target gets nothing";
  EXPECT_EQ(p.app().get_exp_late, 0);
}

TEST(SkillAilments, PrayerOfTheGlarePutsEveryEnemyToFlightAndHoldsThePhase) {
  for (const bool enemies_first : {true, false}) {
    SCOPED_TRACE(enemies_first ? "enemies listed first" : "members listed first");
    Prayer p;
    const std::vector<int> order =
        enemies_first ? std::vector<int>{2, 3, 0, 1} : std::vector<int>{0, 1, 2, 3};
    // Resolution has to end for the enemies, 2 and 3; for the members, 0 and 1, the result is left
    // open. Running both orders shows that a member resolved last does not undo the phase or the
    // flight.
    for (const int idx : order) EXPECT_TRUE(p.pray(idx, 14).done || idx < 2);
    EXPECT_EQ(p.app().btl_pha, 4);
    EXPECT_TRUE(p.app().btl_all_esc_flg);
    EXPECT_EQ(p.app().btl_effect, 21);
    EXPECT_EQ(p.line1(), "Fled after receiving a penetrating glare...");
    for (const int e : {2, 3}) {
      EXPECT_EQ(p.app().btl_chr_vector[at(e)], 1);
      // The enemies face away because they flee, so the flag that code 144 sets for a turn by
      // skill must stay clear.
      EXPECT_EQ(p.flg(e) & game::flg_turned_by_skill, 0);
    }
  }
  Prayer p;
  // Without the possibility of escape the outcome still ends the target's resolution, but the
  // phase stays at 32 and no flight begins.
  p.app().btl_esc_flg = false;
  EXPECT_TRUE(p.pray(Rig::kEnemy, 14).done);
  EXPECT_EQ(p.line1(), "Nothing happened...");
  EXPECT_EQ(p.app().btl_pha, 32);
  EXPECT_FALSE(p.app().btl_all_esc_flg);
}

}  // namespace
