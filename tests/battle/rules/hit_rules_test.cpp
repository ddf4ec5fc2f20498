// The hit roll with its miss and critical chances, the quadrupled attack's
// four numbers, a skill's number of hits, reflection and recoil.
#include "battle/rules/hit_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "battle/rules/combatants.h"
#include "battle/rules/equip_effects.h"
#include "support/battle_party.h"
#include "support/scripted_srnd.h"

namespace {

using game::GameLib;
using SkillRow = std::array<int16_t, 14>;

// Two members (characters 0 and 1) and three enemies, combatants 2-4.
struct HitRules : ::testing::Test, test::BattleParty {
  HitRules() {
    member(0, 0);
    member(1, 1);
    enemies(3);
    // Column 0 of each damage request starts at -1, so no test begins with a number already
    // waiting over combatant 0.
    for (auto& row : app().req_dam_tbl) row[0] = -1;
    // Only the first five slots hold living combatants. The remaining six stay at 0 HP.
    app().btl_chr_hp = {500, 500, 500, 500, 500, 0, 0, 0, 0, 0, 0};
    // HP is kept twice, and both copies start equal. A test that lowers only one of them is
    // choosing which copy the rule sees change.
    app().btl_chr_hp_write = app().btl_chr_hp;
    app().btl_com_dat = 1;
  }
};

// ------------------------------------------------------------- hit roll

TEST_F(HitRules, HitRollDrawsAMissThenACriticalByEquipmentLeaderAndStatus) {
  // Two setups combine conditions: kEscapeJewelAsleep puts the wearer to sleep, and kTutorial also
  // wears the escape jewel, so its sure hit is tried against the 99 % miss chance.
  enum Setup { kPlain, kEscapeJewel, kEscapeJewelAsleep, kCoat, kWhip, kAsleep, kTutorial };
  // The length of draws is part of the expectation, since the whole script must be used up. A
  // plain miss takes one roll, as the critical is not rolled after it, and a plain hit takes two.
  // With 2 % to miss and 3 % for a critical, {2, 3} lands normally: 2 is not below 2, and 3 is not
  // below 3.
  const struct Case {
    const char* what;
    int idx, target;
    Setup setup;
    // The field is an int8_t, so a stored byte of 255 reads as -1, which stands for no leader
    // effect.
    int8_t leader;
    std::initializer_list<int32_t> draws;
    bool hit, critical;
  } cases[] = {
      {"2 % miss: 2 lands", 0, 2, kPlain, -1, {2, 3}, true, false},
      {"2 % miss: 1 misses, no critical drawn", 0, 2, kPlain, -1, {1}, false, false},
      {"3 % critical", 0, 2, kPlain, -1, {50, 2}, true, true},
      {"escape jewel: 99 misses", 2, 1, kEscapeJewel, -1, {99}, false, false},
      {"escape jewel on a sleeper: lands, no critical", 2, 1, kEscapeJewelAsleep, -1, {99}, true, false},
      {"oblivion coat: 21 misses", 2, 1, kCoat, -1, {21}, false, false},
      {"oblivion coat: 22 lands", 2, 1, kCoat, -1, {22, 99}, true, false},
      {"oblivion whip: 49 is critical", 0, 2, kWhip, -1, {2, 49}, true, true},
      {"leader 10, enemy target: 51 misses", 0, 2, kPlain, game::leader_evasion_up, {51}, false, false},
      {"leader 10, enemy target: 52 lands", 0, 2, kPlain, game::leader_evasion_up, {52, 99}, true, false},
      {"leader 10 does not shield the party", 2, 0, kPlain, game::leader_evasion_up, {2, 99}, true, false},
      {"leader 11, enemy: 52 is critical", 2, 0, kPlain, game::leader_critical_up, {2, 52}, true, true},
      {"leader 11, enemy: 53 is not", 2, 0, kPlain, game::leader_critical_up, {2, 53}, true, false},
      {"leader 11 does not help the party", 0, 2, kPlain, game::leader_critical_up, {2, 3}, true, false},
      {"leader 255 is none", 0, 2, kPlain, -1, {2, 3}, true, false},
      {"asleep: a rolled miss lands without a critical", 0, 2, kAsleep, -1, {0}, true, false},
      {"asleep: a rolled hit may be critical", 0, 2, kAsleep, -1, {2, 0}, true, true},
      {"tutorial: lands through the escape jewel, no draw", 2, 1, kTutorial, -1, {}, true, false},
  };
  for (const auto& c : cases) {
    auto& a = app();
    // The rows share one fixture, so status, tutorial flag, equipment and jewels are all reset
    // here; otherwise a sleeper or a jewel from one row would decide the next.
    a.btl_chr_stat.fill(0);
    a.btl_tut_flg = 0;
    // Weapon and armour variables are indexed by character. The whip goes to character 0, who
    // attacks, and the coat to character 1, who is attacked.
    var(game::save_var::kWeapon + 0) = c.setup == kWhip ? game::wep_oblivion_whip : -1;
    var(game::save_var::kArmour + 1) = c.setup == kCoat ? game::amr_oblivion_coat : -1;
    for (int e = 0; e < 12; ++e) var(game::jewel_equ_idx_tbl[1] + e) = -1;
    if (c.setup == kEscapeJewel || c.setup == kEscapeJewelAsleep || c.setup == kTutorial)
      jewel(1, 0, game::jwl_escape);
    // Sleep is put on whoever the row attacks, enemy 2 or member 1. A sleeper cannot be missed,
    // yet its first roll is still drawn, and a rolled miss only rules out the critical.
    if (c.setup == kAsleep || c.setup == kEscapeJewelAsleep)
      a.btl_chr_stat[static_cast<size_t>(c.target)] = game::stat_sleep;
    if (c.setup == kTutorial) a.btl_tut_flg = 1;
    a.leader_kouka = c.leader;
    a.other_flg = game::other::kCritical;  // left over from the last blow
    // This flag and the next start at the opposite of what is expected, so a call that left either
    // one untouched would fail the row.
    a.nor_atk_hit_flg[static_cast<size_t>(c.target)] = true;
    a.attack_hit_flg = !c.hit;
    test::ScriptedSrnd srnd(a, c.draws);
    game::atk_hit_chk(gs(), a, c.idx, c.target, 1);
    EXPECT_TRUE(srnd.all_drawn()) << c.what;
    EXPECT_EQ(a.attack_hit_flg, c.hit) << c.what;
    // The bit was set before the call, so rows without a critical also prove that the roll clears
    // an old one.
    EXPECT_EQ((a.other_flg & game::other::kCritical) != 0, c.critical) << c.what;
    EXPECT_FALSE(a.nor_atk_hit_flg[static_cast<size_t>(c.target)]) << c.what;
  }
}

TEST_F(HitRules, HitRollOnNoCombatantMissesWithoutADraw) {
  // The targets lie just below and just above the eleven combatant slots 0-10, and 255 is what -1
  // becomes in an unsigned byte.
  for (const int target : {-1, 11, 255}) {
    // Set beforehand so that the miss has to be written and not merely left as it was.
    app().attack_hit_flg = true;
    test::ScriptedSrnd srnd(app(), {});
    game::atk_hit_chk(gs(), app(), 0, target, 0);
    EXPECT_TRUE(srnd.all_drawn()) << target;
    EXPECT_FALSE(app().attack_hit_flg) << target;
  }
}

// ------------------------------------------------------------- multi-hit

TEST_F(HitRules, QuadruplerSpreadsTheDamageOverFourNumbersOneFrameApart) {
  // The damage is divided by four with the remainder dropped: 10 / 4 = 2, so the total is 8. A
  // share of 0 from real damage is raised to 1, so 3 becomes 4 x 1, while 0 stays 0. On the hard
  // target the rolls 49 and 0 drop their hits and 50 and 99 keep theirs: 0 + 2 + 0 + 2 = 4.
  const struct Case {
    const char* what;
    int32_t dam, hp;
    bool hard, twenty_jewel;
    int32_t kind;
    std::initializer_list<int32_t> draws;
    int32_t total, over_kill;
  } cases[] = {
      {"10 gives four of 2", 10, 500, false, false, 2, {}, 8, 0},
      {"0 gives four empty numbers", 0, 500, false, false, 2, {}, 0, 0},
      {"3 gives four of 1", 3, 500, false, false, 2, {}, 4, 0},
      {"hard target: each hit halved away below 50", 10, 500, true, false, 2, {49, 50, 0, 99}, 4, 0},
      {"hard target, critical: no draw", 10, 500, true, false, 6, {}, 8, 0},
      {"hard target, jewel 353: no draw", 10, 500, true, true, 2, {}, 8, 0},
      {"over-kill from the hit that reaches the HP", 12, 5, false, false, 2, {}, 12, 3},
  };
  for (const auto& c : cases) {
    auto& a = app();
    for (int e = 0; e < 12; ++e) var(game::jewel_equ_idx_tbl[0] + e) = -1;
    if (c.twenty_jewel) jewel(0, 0, game::jwl_twenty);
    // A hard target is recognised by its defence value alone. 10 is an ordinary defence and leads
    // to no halving roll.
    a.btl_chr_def[2] = c.hard ? game::kBtlHardTargetDef : 10;
    a.btl_chr_hp[2] = a.btl_chr_hp_write[2] = c.hp;
    a.dam_keep_tbl.fill(0);
    a.over_kill_num.fill(0);
    // The draw position runs round seven slots. Starting at 5, the four numbers take 5, 6, 0 and
    // 1, which leaves 2 as the next one. The start is chosen so that the wrap is crossed.
    a.dam_draw_position = 5;
    // A stale total that the call has to replace, not add to: the first row expects 8, not 85.
    a.all_damage_point = 77;
    test::ScriptedSrnd srnd(a, c.draws);
    game::plu_hit_dam_set(gs(), a, 2, c.dam, 8, 4, 1, 0, c.kind);
    EXPECT_TRUE(srnd.all_drawn()) << c.what;
    EXPECT_EQ(a.all_damage_point, c.total) << c.what;
    EXPECT_EQ(a.dam_keep_tbl[2], c.total) << c.what;
    // In the last row each share is 3 against 5 HP. The expected over-kill is 3, not the 7 by
    // which the whole 12 exceeds the HP.
    EXPECT_EQ(a.over_kill_num[2], c.over_kill) << c.what;
    EXPECT_EQ(a.dam_draw_position, 2) << c.what << ": 5, 6, 0, 1 used";
    EXPECT_EQ(a.keep_atk_wait, 8 + 6) << c.what << ": the last hit's wait";
  }
}

TEST_F(HitRules, QuadruplerOnAMemberWhoCannotFallKeepsNoTally) {
  // The jewel keeps its wearer from falling, so the blow must not be booked as a loss it will not
  // suffer. The 40 is still reported as the attack's total, while the target's own tally and
  // over-kill stay at 0.
  jewel(1, 0, game::jwl_dead_end);
  app().btl_chr_hp[1] = 1;
  game::plu_hit_dam_set(gs(), app(), 1, 40, 0, 4, 1, 2, 2);
  EXPECT_EQ(app().all_damage_point, 40);
  EXPECT_EQ(app().dam_keep_tbl[1], 0);
  EXPECT_EQ(app().over_kill_num[1], 0);
}

TEST_F(HitRules, QuadruplerWithNoHitsOrNoTargetRequestsNothing) {
  app().dam_draw_position = 3;
  // The fourth figure is the number of hits, here 0. The next call has four hits but aims at 11,
  // one past the last combatant. Both must return before taking a slot, so the draw position stays
  // at 3.
  game::plu_hit_dam_set(gs(), app(), 2, 10, 0, 0, 1, 0, 2);
  game::plu_hit_dam_set(gs(), app(), 11, 10, 0, 4, 1, 0, 2);
  EXPECT_EQ(app().all_damage_point, 0);
  EXPECT_EQ(app().dam_draw_position, 3);
}

// ------------------------------------------------------------ hit counts

constexpr int kSkillOnesDigit = 47;    // code 172, a = 0
// These numbers index the real skill table, so the expected hits below depend on the codes and
// parameters stored there and change if those rows are edited.
constexpr int kSkillHpBy20 = 98;       // code 172, a = 1
constexpr int kSkillSpOnes = 81;       // code 172, a = 7
constexpr int kSkillRandom = 113;      // code 122, 2 + 0-1
constexpr int kSkillRandom99 = 103;    // code 122, 4 or 99 + 0-2
constexpr int kSkillSecondParam = 35;  // code 23: the second parameter counts
constexpr int kSkillPlain = 1;         // 20 as its parameter

TEST_F(HitRules, SkillHitsFromDigitsDrawsAndTheCurrentSkill) {
  // skl_no is the skill being counted, current the one being carried out; code 23 on the current
  // one switches the base from 4 to 99. Worked: 1,239 HP ends in 39, and 39 / 20 + 1 = 2; 125 SP
  // ends in 5, and 5 + 2 = 7; a roll of 7 gives 2 + 7 % 2 = 3. A result of 0 is raised to 1, so
  // each skill hits at least once.
  const struct Case {
    const char* what;
    int skl_no, current;
    int32_t hp, sp2;
    std::initializer_list<int32_t> draws;
    int32_t hits;
  } cases[] = {
      {"ones digit 0 at 1,230 HP is raised to 1", kSkillOnesDigit, 0, 1230, 0, {}, 1},
      {"ones digit at 1,239 HP", kSkillOnesDigit, 0, 1239, 0, {}, 9},
      {"39 / 20 + 1", kSkillHpBy20, 0, 1239, 0, {}, 2},
      {"SP ones + 2", kSkillSpOnes, 0, 9999, 125, {}, 7},
      {"random: 2 + 7 % 2", kSkillRandom, 0, 0, 0, {7}, 3},
      {"random: 4 + 2 % 3", kSkillRandom99, 0, 0, 0, {2}, 6},
      {"random under code 23: 99 + 2 % 3", kSkillRandom99, kSkillSecondParam, 0, 0, {2}, 101},
      {"plain: its parameter", kSkillPlain, 0, 0, 0, {}, 20},
      {"no such skill", 304, 0, 0, 0, {}, 1},
      {"no such skill", -1, 0, 0, 0, {}, 1},
  };
  for (const auto& c : cases) {
    app().skillIdxSta = c.current;
    test::ScriptedSrnd srnd(app(), c.draws);
    EXPECT_EQ(game::skl_atk_num_get(app(), c.skl_no, c.hp, c.sp2), c.hits) << c.what;
    EXPECT_TRUE(srnd.all_drawn()) << c.what;
  }
}

// Builds a bare skill row for codes the table does not offer. The code sits in column 8, its a in
// column 11 and the third parameter, the spread of a random count, in column 13.
SkillRow row_of(int16_t code, int16_t a, int16_t p3 = 0) {
  SkillRow r{};
  r.fill(0);
  r[8] = code;
  r[9] = -1;
  r[11] = a;
  r[13] = p3;
  return r;
}

// Code 188 and the counting codes are in no skill of the table yet.
TEST_F(HitRules, SkillHitsFromSpDigitsAndFromWhoStands) {
  auto& a = app();
  a.btl_act_que_tbl[0] = 0;
  // Every tens digit is different, so a sum tells whose SP was added: 5 for member 1, and 9, 8 and
  // 7 for enemies 2, 3 and 4.
  a.btl_chr_sp = {0, 57, 90, 80, 70, 0, 0, 0, 0, 0, 0};  // tens 5 and 9 beside the actor
  a.btl_chr_hp[1] = 1;
  a.btl_chr_hp[2] = 0;  // a fallen enemy counts for nothing
  // sp2 = 134 splits into hundreds 1, tens 3 and ones 4. For enemy 3, code 188/5 adds only the 7
  // of enemy 4, because enemy 2 has fallen and its 9 is left out. In a break combo the same enemy
  // counts the party instead: 3 + 0 + 5 = 8. Variant 0 halves the sum, (3 + 5) / 2 = 4.
  const struct Case {
    const char* what;
    SkillRow row;
    int32_t sp2;
    bool break_combo;
    int16_t actor, target;
    int32_t hits;
  } cases[] = {
      {"188/5: tens 3 + the other member's 5", row_of(188, 5), 134, false, 0, 2, 8},
      {"188/0: halved", row_of(188, 0), 134, false, 0, 2, 4},
      {"188/5 for an enemy: its side", row_of(188, 5), 134, false, 3, 2, 3 + 7},
      {"188/5 for an enemy in a break combo: the party", row_of(188, 5), 134, true, 3, 2, 3 + 0 + 5},
      {"188/2: tens + ones + hundreds", row_of(188, 2), 134, false, 0, 2, 8},
      {"188/3: (ones + tens) / 2", row_of(188, 3), 134, false, 0, 2, 3},
      {"188/4: twice the ones", row_of(188, 4), 134, false, 0, 2, 8},
      {"188/9: the tens", row_of(188, 9), 134, false, 0, 2, 3},
      {"163: enemies placed x a", row_of(163, 2), 0, false, 0, 2, 8},
      {"164 on an enemy: the standing enemies", row_of(164, 9), 0, false, 0, 3, 2},
      {"164 by an enemy on an enemy: less itself", row_of(164, 9), 0, false, 3, 4, 1},
      {"164 on a member: the members less the actor", row_of(164, 9), 0, false, 0, 1, 1},
      {"164 with nobody else standing: 1", row_of(164, 9), 0, false, 0, 0, 1},
  };
  for (const auto& c : cases) {
    a.btl_chr_hp = {500, 500, 0, 500, 500, 0, 0, 0, 0, 0, 0};
    a.btl_chr_hp_write = a.btl_chr_hp;
    if (c.target == 0) a.btl_chr_hp_write[1] = 0;
    a.bcombo_ply_flg = c.break_combo;
    a.btl_act_que_tbl[0] = c.actor;
    a.Attack_Target = c.target;
    // Differs on purpose from the three enemies of the fixture: code 163 counts the enemies
    // placed, fallen or not, so 4 x 2 = 8, while code 164 counts only those still standing.
    a.fast_emy_num = 4;
    test::ScriptedSrnd srnd(a, {});
    EXPECT_EQ(game::skl_atk_num_get(a, c.row, 0, c.sp2), c.hits) << c.what;
    EXPECT_TRUE(srnd.all_drawn()) << c.what;
  }
}

TEST_F(HitRules, RandomHitsWithoutASpreadAddNoneAndDrawNothing) {
  test::ScriptedSrnd srnd(app(), {});
  // A spread of n adds 0 to n, a remainder by n + 1. For -1 that divisor would be 0, so a negative
  // spread has to give the base count 3 before any division.
  EXPECT_EQ(game::skl_atk_num_get(app(), row_of(122, 3, -1), 0, 0), 3);
  EXPECT_EQ(game::skl_atk_num_get(app(), row_of(122, 3, -5), 0, 0), 3);
  EXPECT_TRUE(srnd.all_drawn());
}

// ------------------------------------------------------ reflection, recoil

constexpr int kLightning = 1;  // magic, code 10
constexpr int kCode43 = 183;   // enemy skill that goes through Reflect

TEST_F(HitRules, ReflectTurnsMagicOnlyAndNotItsUnreflectableCodes) {
  // Turning a spell back needs three things at once: the magic command, the target's Reflect flag
  // and a skill whose code can be reflected. Each failing row takes away one of them.
  const struct Case {
    const char* what;
    int32_t com, skill;
    bool reflect, turned;
  } cases[] = {
      {"magic on Reflect", 2, kLightning, true, true},
      {"magic without Reflect", 2, kLightning, false, false},
      {"code 43 goes through", 2, kCode43, true, false},
      {"a battle skill is not reflected", 9, kLightning, true, false},
      {"no such skill", 2, 400, true, false},
  };
  for (const auto& c : cases) {
    app().btl_com_dat = c.com;
    app().skillIdxSta = c.skill;
    app().btl_chr_flg[3] = c.reflect ? game::flg_reflect : 0;
    EXPECT_EQ(game::reflect_chk(app(), 3, 1), c.turned) << c.what;
  }
  // Index 11 is past the last combatant and has to count as not reflecting.
  EXPECT_FALSE(game::reflect_chk(app(), 11, 0));
}

TEST_F(HitRules, RecoilIsMarkedOncePerActionForItsCodesOnly) {
  app().btl_act_que_tbl[0] = 0;
  app().skillIdxSta = kLightning;
  game::ref_dam_set(gs(), app(), 2);
  EXPECT_FALSE(app().dam_ref_flg) << "code 10 costs no recoil";
  app().skillIdxSta = kSkillOnesDigit;  // code 172 without a recoil amount
  game::ref_dam_set(gs(), app(), 2);
  EXPECT_TRUE(app().dam_ref_flg);
  // A second target of the same action finds the mark already up and leaves it up.
  game::ref_dam_set(gs(), app(), 3);
  EXPECT_TRUE(app().dam_ref_flg);
}

TEST_F(HitRules, ReflectionIsStrippedWithItsShieldAndTurningBack) {
  // The guard bit here and the float bit below are bystanders: only Reflect, the magic shield and
  // 0x4000 may go, so the removal has to mask bits instead of clearing the words.
  app().btl_chr_flg[4] = game::flg_reflect | game::flg_magic_shield | game::flg_guard;
  app().btl_chr_flg2[4] = 0x4000 | game::flg2_float;
  game::ref_ere_del(app(), 4);
  // An index of -1 must be ignored, leaving combatant 4 as the first call left it.
  game::ref_ere_del(app(), -1);
  EXPECT_EQ(app().btl_chr_flg[4], game::flg_guard);
  EXPECT_EQ(app().btl_chr_flg2[4], game::flg2_float);
}

}  // namespace
