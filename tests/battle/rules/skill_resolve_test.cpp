// A skill landing on its targets: the waits before it lands (an enemy's
// action wait, a tracked effect, the fallen), the targets it cannot touch,
// the reflected numbers on the user, hard targets, the steps each kind
// takes, and the phase the action ends in when several targets land in one
// frame.
#include "battle/rules/skill_resolve.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "battle/flow/action_driver.h"
#include "battle/rules/combatants.h"
#include "battle/skill_rig.h"
#include "data/tables/skill_codes.h"
#include "support/scripted_srnd.h"

namespace {

namespace skl = game::skl;
using game::GameLib;
using test::Row;
using test::SkillRig;
using test::Text;

using game::at;

constexpr int kUser = 0, kMember = 1, kEnemy = 2, kEnemy2 = 3;

// With neither code set, this row takes the plain damage path, so anything that stops it comes
// from the target or from a wait.
const Row kSpell{.kind = skl::kKindMagic};
// Mode 4 pays the user nothing at once, so this drain adds a single number on the target, yet it
// still leaves the phase at 33 for the status display.
const Row kDrainShared{.kind = skl::kKindPhysical, .code1 = skl::kDrain, .p1 = 4};

// Both copies of HP go to 0 together, so the target counts as fallen whichever copy a rule reads.
void fall(GameLib& a, int i) {
  a.btl_chr_hp[at(i)] = a.btl_chr_hp_write[at(i)] = 0;
}

// Targets landing in one frame write the same btl_pha, so list order matters. A drain sets 33 and
// a fallen member sets 32 over it, but a target out of the fight leaves an existing 33 alone.
// Reordering the loop over targets would change what the flow does next.
TEST(SkillResolve, TheLastTargetInListOrderSetsThePhaseTheFlowSees) {
  const struct {
    const char* what;
    std::initializer_list<int> targets;
    int want;
  } cases[] = {
      {"a drain, then a fallen member's mark", {kEnemy, kMember}, 32},
      {"a fallen member's mark, then a drain", {kMember, kEnemy}, 33},
      {"a drain, then a target out of the fight", {kEnemy, kEnemy2}, 33},
      {"a target out of the fight, then a drain", {kEnemy2, kEnemy}, 33},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.btl_com_dat = 9;
    fall(a, kMember);
    a.btl_chr_flg[kEnemy2] |= game::flg_excluded;
    // One roll covers both targets, because the drain is the only one that works out damage.
    test::ScriptedSrnd s(a, {0});
    r.land(kDrainShared, c.targets);
    EXPECT_EQ(a.btl_pha, c.want) << c.what;
    EXPECT_TRUE(s.all_drawn()) << c.what;
  }
}

TEST(SkillResolve, ASkillLandsOnlyWhenNothingHoldsItBack) {
  // -1 cannot serve as "none" here, since it is itself tested as the number of a freed slot.
  constexpr int16_t kNoSlot = -2;
  const struct {
    const char* what;
    void (*set)(GameLib&);
    int16_t tracked;  // the effect in the tracked slot
    Row row;
    bool lands;
    // 32 means the action ended and 4 that it has not. The revive row shows why both columns are
    // needed: no damage number appears, yet the action ends.
    int want_pha;
  } cases[] = {
      {"an enemy's skill waits for its action wait",
       [](GameLib& a) {
         // The head of the action queue names the actor. With a member there, the same btlemyTime
         // of 3 does not delay anything, as the next case shows.
         a.btl_act_que_tbl[0] = kEnemy2;
         a.btlemyTime = 3;
       },
       kNoSlot, kSpell, false, 4},
      {"a member's skill does not wait for it", [](GameLib& a) { a.btlemyTime = 3; }, kNoSlot, kSpell, true,
       32},
      {"a fallen enemy is passed over", [](GameLib& a) { fall(a, kEnemy); }, kNoSlot, kSpell, false, 4},
      {"a fallen enemy can be revived", [](GameLib& a) { fall(a, kEnemy); }, kNoSlot,
       Row{.kind = skl::kKindSupport, .code1 = skl::kRevive}, false, 32},
      {"an effect that still plays holds the skill", [](GameLib&) {}, 40, kSpell, false, 4},
      {"the knock-out effect is not waited for", [](GameLib&) {}, 165, kSpell, true, 32},
      {"a freed slot is not waited for", [](GameLib&) {}, -1, kSpell, true, 32},
      {"a tracked slot outside the slots is not waited for", [](GameLib& a) { a.battle_efe_idx = 500; },
       kNoSlot, kSpell, true, 32},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    if (c.tracked != kNoSlot) {
      // The index and the table entry must agree: slot 3 is tracked and slot 3 holds the effect.
      // An index of 500 lies beyond the table and has to be rejected before it is used to read
      // from it.
      a.battle_efe_idx = 3;
      r.gs().shared_data->efe_buff_data_efe_no[3] = c.tracked;
    }
    c.set(a);
    // The roll is there for the rows that land. Those held back leave it undrawn, so this test
    // does not check all_drawn.
    test::ScriptedSrnd s(a, {0});
    r.land(c.row, {kEnemy});
    EXPECT_EQ(!r.numbers_on(kEnemy).empty(), c.lands) << c.what;
    EXPECT_EQ(a.btl_pha, c.want_pha) << c.what;
  }
}

// Unlike a fallen enemy, which is passed over with the phase still at 4, a fallen member closes
// the action. The mark is a number of value 0 with no wait.
TEST(SkillResolve, AFallenMemberShowsTheMarkForTenFramesAndEndsTheAction) {
  SkillRig r;
  auto& a = r.app();
  fall(a, kMember);
  r.land(kSpell, {kMember});
  EXPECT_EQ(r.texts(), (std::vector<Text>{{kMember, 0, 0, 10, 0}}));
  EXPECT_EQ(a.btl_pha, 32);
}

// The numbers try both sides of the table. The phase must still become 32, or the battle would
// stay in this action with nothing left to end it.
TEST(SkillResolve, ASkillNumberOutsideTheTableResolvesNothingAndEndsTheAction) {
  for (int32_t n : {304, -1, 32767}) {
    SkillRig r;
    auto& a = r.app();
    a.skillIdxSta = n;
    test::ScriptedSrnd s(a, {});
    // Called directly with just the target, so that the skill comes from skillIdxSta and not from
    // a test row.
    game::skill_effect_draw_end(r.gs(), a, kEnemy);
    EXPECT_EQ(a.btl_pha, 32) << n;
    EXPECT_TRUE(r.texts().empty()) << n;
    EXPECT_TRUE(s.all_drawn()) << n;
  }
}

// A blocked target gets a value of 0 for ten frames and the step stops before damage, so no roll
// is drawn. Random hits are the exception: a physical row shows nothing, while an effects row with
// the same range does show the mark.
TEST(SkillResolve, ATargetTheSkillCannotTouchGetsOnlyTheMark) {
  const struct {
    const char* what;
    void (*set)(GameLib&);
    Row row;
    std::vector<Text> want_marks;
    int want_pha;
  } cases[] = {
      {"knocked out of the battle",
       [](GameLib& a) { a.btl_chr_flg[kEnemy] |= game::flg_excluded; },
       kSpell,
       {{kEnemy, 0, 0, 10, 0}},
       32},
      {"the other bit of being out of the fight",
       [](GameLib& a) { a.btl_chr_flg[kEnemy] |= game::flg_excluded_reserved; },
       kSpell,
       {{kEnemy, 0, 0, 10, 0}},
       32},
      {"floating under a ground attack",
       [](GameLib& a) { a.btl_chr_flg2[kEnemy] |= game::flg2_float; },
       Row{.kind = skl::kKindMagic, .code1 = skl::kGroundAttack},
       {{kEnemy, 0, 0, 10, 0}},
       32},
      {"floating under an attack that misses the floating",
       [](GameLib& a) { a.btl_chr_flg2[kEnemy] |= game::flg2_float; },
       Row{.kind = skl::kKindMagic, .p2 = skl::kGroundOnly},
       {{kEnemy, 0, 0, 10, 0}},
       32},
      {"a spell on a magic-shielded target",
       [](GameLib& a) { a.btl_chr_flg[kEnemy] |= game::flg_magic_shield; },
       kSpell,
       {{kEnemy, 0, 0, 10, 0}},
       32},
      {"random hits already dealt show nothing more",
       [](GameLib& a) { a.btl_chr_flg[kEnemy] |= game::flg_excluded; },
       Row{.kind = skl::kKindPhysical, .range = skl::kRangeSideRandom},
       {},
       32},
      {"random hits of an effects skill show the mark",
       [](GameLib& a) { a.btl_chr_flg[kEnemy] |= game::flg_excluded; },
       Row{.kind = skl::kKindEffects, .range = skl::kRangeSideRandom},
       {{kEnemy, 0, 0, 10, 0}},
       32},
      {"the status display set by an earlier target stays",
       [](GameLib& a) {
         a.btl_chr_flg[kEnemy] |= game::flg_excluded;
         // An earlier target's 33 must survive, or the status display it asked for would be
         // skipped when this one ends the action with 32.
         a.btl_pha = 33;
       },
       kSpell,
       {{kEnemy, 0, 0, 10, 0}},
       33},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    c.set(a);
    // Starts as true, as if an earlier target had been hit; the check below then proves that a
    // blocked target clears it.
    a.attack_hit_flg = true;
    test::ScriptedSrnd s(a, {});
    r.land(c.row, {kEnemy});
    EXPECT_EQ(r.texts(), c.want_marks) << c.what;
    EXPECT_FALSE(a.attack_hit_flg) << c.what;
    EXPECT_EQ(a.btl_pha, c.want_pha) << c.what;
    EXPECT_TRUE(s.all_drawn()) << c.what << ": no damage was worked out";
  }
}

// Each row changes one condition of a block from the test above. Floating matters only together
// with a ground code, and a ground code only against a floating target.
TEST(SkillResolve, WhatOnlyLooksLikeABlockStillLands) {
  const struct {
    const char* what;
    void (*set)(GameLib&);
    Row row;
  } cases[] = {
      {"a floating target of an ordinary spell",
       [](GameLib& a) { a.btl_chr_flg2[kEnemy] |= game::flg2_float; }, kSpell},
      {"a ground attack on a target that stands", [](GameLib&) {},
       Row{.kind = skl::kKindMagic, .code1 = skl::kGroundAttack}},
      {"a magic shield against a battle skill",
       [](GameLib& a) {
         // The row is the same magic spell that the shield stops elsewhere; command 9 alone lets
         // it through, so the shield goes by the command and not by the kind.
         a.btl_com_dat = 9;
         a.btl_chr_flg[kEnemy] |= game::flg_magic_shield;
       },
       kSpell},
      {"a spell that removes the ups reaches through a magic shield",
       [](GameLib& a) { a.btl_chr_flg[kEnemy] |= game::flg_magic_shield; },
       Row{.kind = skl::kKindMagic, .code1 = skl::kUpsOff}},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    c.set(a);
    test::ScriptedSrnd s(a, {0});
    r.land(c.row, {kEnemy});
    EXPECT_EQ(r.numbers_on(kEnemy).size(), 1u) << c.what;
  }
}

// Each hit on the user waits 5 frames longer than the one before, as long as that wait does not
// exceed reflect_cnt. With a count of 5 the third hit would need 10, so it shows at 0. With 0 the
// second already falls back.
TEST(SkillResolve, HitsReflectedOntoTheUserShowFiveFramesApart) {
  const struct {
    const char* what;
    int8_t reflect_cnt;
    std::vector<int32_t> want_waits;
  } cases[] = {
      {"three reflected hits", 15, {0, 5, 10}},
      {"only as many apart as were reflected", 5, {0, 5, 0}},
      {"nothing reflected", 0, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.reflect_cnt = c.reflect_cnt;
    test::ScriptedSrnd s(a, {0, 0, 0, 0});
    // The enemy stands between the user's hits on purpose: it must neither wait nor use up a step,
    // so the user's last hit still gets 10. Each of the four targets takes one roll.
    r.land(kSpell, {kUser, kUser, kEnemy2, kUser});
    std::vector<int32_t> waits;
    for (const Text& t : r.numbers_on(kUser)) waits.push_back(t.wait);
    EXPECT_EQ(waits, c.want_waits) << c.what;
    ASSERT_EQ(r.numbers_on(kEnemy2).size(), 1u) << c.what;
    EXPECT_EQ(r.numbers_on(kEnemy2)[0].wait, 0) << c.what << ": another target waits for nothing";
  }
}

// The mark stands for a code that failed, so a steal or a bare spell shows none. It waits 7 frames
// behind the damage number of an attack, and 0 where the kind has no such number. Extra hits count
// as a code that could take only outside the random-hits kind.
TEST(SkillResolve, AHardTargetOfAnAttackShowsTheMarkOnlyForACodeThatCouldHaveTaken) {
  const struct {
    const char* what;
    Row row;
    int flg;
    std::vector<Text> want_marks;
  } cases[] = {
      {"a spell without codes", kSpell, 0, {}},
      {"a spell with an ailment",
       Row{.kind = skl::kKindMagic, .code1 = skl::kParalysis},
       0,
       {{kEnemy, 0, 0, 10, 7}}},
      {"an effects skill shows it at once",
       Row{.kind = skl::kKindEffects, .code1 = skl::kParalysis},
       0,
       {{kEnemy, 0, 0, 10, 0}}},
      {"a steal", Row{.kind = skl::kKindEffects, .code1 = skl::kSteal}, 0, {}},
      {"random hits with extra hits", Row{.kind = skl::kKindMultiHit, .code1 = skl::kExtraHits}, 0, {}},
      {"random hits with an ailment",
       Row{.kind = skl::kKindMultiHit, .code1 = skl::kParalysis},
       0,
       {{kEnemy, 0, 0, 10, 7}}},
      {"extra hits outside the random hits",
       Row{.kind = skl::kKindEffects, .code1 = skl::kExtraHits},
       0,
       {{kEnemy, 0, 0, 10, 0}}},
      {"an invulnerable target",
       Row{.kind = skl::kKindEffects, .code1 = skl::kParalysis},
       game::flg_invulnerable,
       {{kEnemy, 0, 0, 10, 0}}},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    // High defence is left out for the row with a flag, so that row proves the flag is enough
    // without it.
    if (c.flg == 0) a.btl_chr_def[kEnemy] = game::kBtlHardTargetDef;
    a.btl_chr_flg[kEnemy] |= c.flg;
    // More rolls than a row may need are scripted, because the kinds draw different amounts; the
    // test looks at marks, not at draws.
    test::ScriptedSrnd s(a, {0, 0, 0, 0, 0, 0});
    r.land(c.row, {kEnemy});
    // marks() is used because some rows also put a damage number on the target, which texts()
    // would include.
    EXPECT_EQ(r.marks(), c.want_marks) << c.what;
    EXPECT_EQ(a.btl_pha, 32) << c.what;
  }
}

// One code is not enough here, unlike for an attack. The mark stays 14 frames instead of 10, with
// the same wait of 7.
TEST(SkillResolve, AHardTargetOfAnAllySkillShowsTheMarkOnlyWhenBothCodesArePresent) {
  const struct {
    const char* what;
    Row row;
    std::vector<Text> want;
  } cases[] = {
      {"support with one code", Row{.kind = skl::kKindSupport, .code1 = skl::kStrUp}, {}},
      {"support with two codes",
       Row{.kind = skl::kKindSupport, .code1 = skl::kStrUp, .code2 = skl::kMndUp},
       {{kEnemy, 0, 0, 14, 7}}},
      {"recovery with two codes",
       Row{.kind = skl::kKindRecovery, .code1 = skl::kCure, .code2 = skl::kFloat},
       {{kEnemy, 0, 0, 14, 7}}},
      {"support without codes", Row{.kind = skl::kKindSupport}, {}},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.btl_chr_def[kEnemy] = game::kBtlHardTargetDef;
    r.land(c.row, {kEnemy});
    // The whole list is compared, so this also shows that a recovery skill puts no heal number on
    // a hard target.
    EXPECT_EQ(r.texts(), c.want) << c.what;
    EXPECT_EQ(a.btl_pha, 32) << c.what;
  }
}

// Multi-hit and random-range attacks dealt their damage when the action began, so a number or a
// roll at this point would count it twice. They still clear the user's marks; recovery and an
// unknown kind leave both in place.
TEST(SkillResolve, EachKindTakesItsOwnSteps) {
  const struct {
    const char* what;
    Row row;
    bool damage;         // a damage number on the target
    bool clears_chosen;  // the user's chosen and gathering marks go
  } cases[] = {
      {"magic damage", kSpell, true, true},
      {"physical damage", Row{.kind = skl::kKindPhysical}, true, true},
      {"physical hits dealt when the action started", Row{.kind = skl::kKindMultiHit}, false, true},
      {"random hits dealt when the action started",
       Row{.kind = skl::kKindMagic, .range = skl::kRangeSideRandom}, false, true},
      {"effects only", Row{.kind = skl::kKindEffects}, false, true},
      {"recovery", Row{.kind = skl::kKindRecovery, .code1 = skl::kCure}, false, false},
      {"support", Row{.kind = skl::kKindSupport}, false, true},
      {"a kind no rule knows", Row{.kind = 9}, false, false},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    // Both marks are set first, since a cleared bit proves nothing unless it was there before the
    // skill landed.
    a.btl_chr_flg[kUser] |= game::flg_chosen;
    a.btl_chr_flg2[kUser] |= game::flg2_turn_mark;
    test::ScriptedSrnd s(a, {0});
    r.land(c.row, {kEnemy});
    EXPECT_EQ(!r.numbers_on(kEnemy).empty(), c.damage) << c.what;
    // Exactly one roll goes with a damage number and none without, so a kind that works out damage
    // and then drops it would fail here.
    EXPECT_EQ(s.drawn(), c.damage ? 1u : 0u) << c.what;
    EXPECT_EQ((a.btl_chr_flg[kUser] & game::flg_chosen) == 0, c.clears_chosen) << c.what;
    EXPECT_EQ((a.btl_chr_flg2[kUser] & game::flg2_turn_mark) == 0, c.clears_chosen) << c.what;
    EXPECT_EQ(a.btl_pha, 32) << c.what << ": every kind ends the action";
    EXPECT_EQ(a.Attack_Target, kEnemy) << c.what;
  }
}

// Goes through the driver instead of the rig's land(), so the target list itself is under test.
TEST(SkillResolve, TheActionDriverLandsATableSpellOnEveryTargetInOneFrame) {
  SkillRig r;
  auto& a = r.app();
  a.btl_effect = 15;
  a.btl_tag_set_tbl[0] = kEnemy;
  a.btl_tag_set_tbl[1] = kEnemy2;
  // This is a count, not a last index: the entries 0 and 1 filled above make 2. With 1 the second
  // enemy would be left out.
  a.tag_set_idx_max = 2;
  test::ScriptedSrnd s(a, {0, 0});
  // A single call is one frame, and both enemies must have their number after it. Two scripted
  // rolls, one for each, confirm that neither target was resolved twice.
  game::btl_act_ani_ctrl(r.gs(), a);
  EXPECT_EQ(r.numbers_on(kEnemy).size(), 1u);
  EXPECT_EQ(r.numbers_on(kEnemy2).size(), 1u);
  EXPECT_EQ(a.btl_pha, 32);
  EXPECT_TRUE(s.all_drawn());
}

}  // namespace
