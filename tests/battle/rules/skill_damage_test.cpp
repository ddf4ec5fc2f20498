// What a skill does to HP and MP as it lands: damage from the party's HP,
// the physical multiplier and its cap, the random power of code 114, the
// drains with their waits and the user's gains, queued damage and
// over-kill, a spell's mark on a monster, healing on the aimed area and its
// cap, and the codes that set HP or MP outright.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/skill_steps.h"
#include "battle/skill_rig.h"
#include "data/tables/skill_codes.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/scripted_srnd.h"

namespace {

namespace skl = game::skl;
namespace sv = game::save_var;
using game::GameLib;
using test::Row;
using test::SkillRig;
using test::Text;

using game::at;

// Slot 2 is an enemy only while the party has two members. The Code121 test raises btl_ply_max to
// 3, which makes slot 2 a member, so it aims at kLast instead.
constexpr int kUser = 0, kMember = 1, kEnemy = 2, kLast = 4;
// The mark is the sign bit of a signed 32-bit flag word, hence the cast. A masked value is
// negative when the mark is set, so compare it with != 0; a > 0 test would miss it.
constexpr int32_t kSpellMark = static_cast<int32_t>(0x80000000u);

// The tuned spell of the drain tests: 100 % of MND 100 against MDEF 100
// outside the aimed area is 90, and a spread roll of 14 makes it 95.
constexpr int32_t kRoll95 = 14;
// Call this before the hit is resolved, and script kRoll95 as the spread roll. It sets MDEF for
// kEnemy alone, so it promises nothing about the number a hit on another slot gives.
void tune_95(GameLib& a) {
  a.btl_chr_mdef[kEnemy] = 100;
  a.skl_fast_area = 10;
}

// The one damage number on `chr`, as damage (positive).
int32_t damage_on(const SkillRig& r, int chr) {
  // Numbers are stored signed, with damage below zero, so the sign is flipped on return. EXPECT is
  // used because ASSERT cannot return from a function with a result; an empty list then gives -1,
  // which no case wants.
  const auto n = r.numbers_on(chr);
  EXPECT_EQ(n.size(), 1u);
  return n.empty() ? -1 : -n[0].value;
}

TEST(SkillDamage, Code121DealsThePartysHpAsShown) {
  // The three members hold 200, 300 and 400 HP. Mode 1 gives 900 * (3 + roll) / 3, so roll 1 makes
  // 1200. Mode 0 with roll 0 gives 900 / 4 = 225. Mode 2 uses the user's 200: 200 * 12 = 2400 for
  // roll 3, but 200 * 3 = 600 for the same roll once the battle cannot be fled.
  const struct {
    const char* what;
    int16_t mode;  // column 11
    bool esc;
    int32_t roll;
    bool fallen, combo, hard;
    int32_t want;
  } cases[] = {
      {"the party's HP times 3 of 3", 1, true, 0, false, false, false, 900},
      {"times 4 of 3", 1, true, 1, false, false, false, 1200},
      {"times 5 of 3", 1, true, 2, false, false, false, 1500},
      {"a fallen member adds nothing and still divides", 1, true, 0, true, false, false, 500},
      {"a quarter of the party's HP", 0, true, 0, false, false, false, 225},
      {"half of it", 0, true, 1, false, false, false, 450},
      {"all of it", 0, true, 2, false, false, false, 900},
      {"the user's own HP times 12 where the battle can be fled", 2, true, 3, false, false, false, 2400},
      {"times 3 for the same roll where it cannot", 2, false, 3, false, false, false, 600},
      {"times 9 where it cannot", 2, false, 2, false, false, false, 1800},
      {"halved in a break combo", 1, true, 0, false, true, false, 450},
      {"nothing on a hard target", 1, true, 0, false, false, true, 0},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.btl_ply_max = 3;
    // The expected sums follow from the hp_write copy, which is the one set here; btl_chr_hp keeps
    // whatever the rig gave it.
    for (int i = 0; i < 3; ++i) a.btl_chr_hp_write[at(i)] = 200 + 100 * i;  // 900 in all
    // Slot 2 held 400, so the sum drops to 500 while the divisor stays 3: 500 * 3 / 3 = 500.
    if (c.fallen) a.btl_chr_hp_write[2] = 0;
    a.btl_esc_flg = c.esc;
    a.bcombo_ply_flg = c.combo;
    if (c.hard) a.btl_chr_def[kLast] = game::kBtlHardTargetDef;
    // Each row scripts one roll and all_drawn is checked for each, so even the hard target, whose
    // damage ends at 0, has to consume it. Skipping that draw would shift the rolls that follow.
    test::ScriptedSrnd s(a, {c.roll});
    auto h = r.hit(Row{.kind = skl::kKindPhysical, .code1 = skl::kPartyHp, .p1 = c.mode}, kLast);
    game::skl_damage_step(r.gs(), a, h);
    EXPECT_EQ(damage_on(r, kLast), c.want) << c.what;
    EXPECT_TRUE(s.all_drawn()) << c.what;
  }
}

TEST(SkillDamage, PhysicalDamageIsMultipliedByColumn7WithinItsBounds) {
  // Code 42 makes the chain's result twice the user's HP.
  const struct {
    const char* what;
    int32_t user_hp;
    int16_t power;
    bool hard;
    int32_t roll;
    int32_t want;
  } cases[] = {
      {"times column 7 percent", 50, 300, false, -1, 300},
      {"truncated", 33, 150, false, -1, 99},
      {"500,000 times 300 percent is capped", 250'000, 300, false, -1, 999'999},
      {"no overflow on the way to the cap", 250'000, 32'000, false, -1, 999'999},
      {"at least 1", 50, 0, false, -1, 1},
      {"a graze of 1 on a hard target is not multiplied", 50, 300, true, 80, 1},
      {"a hard target's glance is 0", 50, 300, true, 10, 0},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.btl_com_dat = 9;
    a.btl_chr_hp_write[kUser] = c.user_hp;
    if (c.hard) a.btl_chr_def[kEnemy] = game::kBtlHardTargetDef;
    // Rows without a hard target script a -1 that must stay undrawn. That is why the number of
    // draws is compared below, where all_drawn would fail for them.
    test::ScriptedSrnd s(a, {c.roll});
    auto h = r.hit(Row{.kind = skl::kKindPhysical, .power = c.power, .code1 = 42}, kEnemy);
    game::skl_damage_step(r.gs(), a, h);
    EXPECT_EQ(damage_on(r, kEnemy), c.want) << c.what;
    EXPECT_EQ(s.drawn(), c.hard ? 1u : 0u) << c.what;
  }
}

// The percentage is column 7 plus 100 * (roll mod column 13): with 500 and 6, roll 5 gives 1000
// and roll 6 wraps back to 500. Expected values are built from a measured base, so the test does
// not depend on the chain's own formula.
TEST(SkillDamage, Code114AddsARandomMultipleOf100ToThePower) {
  const game::SkillRow row =
      Row{.kind = skl::kKindPhysical, .power = 500, .code1 = skl::kRandomPower, .p3 = 6};
  int32_t base = 0;  // the chain's own damage with a spread roll of 0
  {
    // The base comes from its own rig, with the same command and spread roll as the cases below,
    // so that nothing but the power differs between the two.
    SkillRig r;
    r.app().btl_com_dat = 9;
    test::ScriptedSrnd s(r.app(), {0});
    base = game::btl_damage_get(r.gs(), r.app(), row, kUser, kEnemy, 0);
  }
  // A base of 0 would make every expected product 0, and the cases could no longer tell one
  // percentage from another.
  ASSERT_GT(base, 1);
  // Marks the row in which a second draw must not happen. It is a flag for the test and is not fed
  // to the script.
  constexpr int32_t kNoRoll = -1;
  const struct {
    const char* what;
    int16_t p3;
    int32_t power_roll;  // drawn after the chain's spread
    int32_t want_percent;
  } cases[] = {
      {"500 percent", 6, 0, 500},
      {"600 percent", 6, 1, 600},
      {"1,000 percent at most", 6, 5, 1000},
      {"the roll wraps at column 13", 6, 6, 500},
      {"no column 13: no roll, column 7 alone", 0, kNoRoll, 500},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.btl_com_dat = 9;
    // The shared row is const, so each case changes column 13 in a copy and leaves the row the
    // base was measured with alone.
    game::SkillRow rr = row;
    rr[skl::kParam3] = c.p3;
    // The script has one or two rolls depending on the case, so it is built inside a branch; the
    // optional lets it outlive that branch and still be in place when the damage step draws.
    std::optional<test::ScriptedSrnd> s;
    if (c.power_roll == kNoRoll) {
      s.emplace(a, std::initializer_list<int32_t>{0});
    } else {
      // Order matters: the chain takes the first value as its spread, then the multiplier takes
      // the second. Swapped, the power roll would change the base damage.
      s.emplace(a, std::initializer_list<int32_t>{0, c.power_roll});
    }
    auto h = r.hit(rr, kEnemy);
    game::skl_damage_step(r.gs(), a, h);
    // Multiply before dividing, as base / 100 would lose the remainder in integer arithmetic.
    EXPECT_EQ(damage_on(r, kEnemy), base * c.want_percent / 100) << c.what;
    EXPECT_TRUE(s->all_drawn()) << c.what;
  }
}

// Checks the number by calling the chain directly, without the damage step. When this fails, the
// 95-based values of the drain and over-kill tests are off for the same reason, so look here
// first.
TEST(SkillDamage, TheTunedSpellDeals95) {
  SkillRig r;
  tune_95(r.app());
  test::ScriptedSrnd s(r.app(), {kRoll95});
  EXPECT_EQ(game::btl_damage_get(r.gs(), r.app(), Row{.kind = skl::kKindMagic}, kUser, kEnemy, 1), 95)
      << "the rig the drain tests stand on";
}

// Each Text reads target, value, kind, frames shown and wait. From 95 damage the shares truncate:
// 95 / 20 = 4 MP, 95 / 4 = 23 MP taken and 23 / 10 = 2 given, 95 / 2 = 47 HP, and 95 * 2 = 190 for
// the stronger form. The user's waits lie beyond the target's 14 frames: 24 for HP, 34 for MP, or
// 29 for MP when both are paid.
TEST(SkillDamage, ADrainPaysTheUserAfterTheTargetsNumber) {
  const struct {
    const char* what;
    int16_t mode, p2, p3;
    bool hard;  // a hard target: the spell glances off (0)
    std::vector<Text> want_target, want_user;
    // True in exactly the rows where the user gains more than 0; a gain of 0 still shows its
    // number, but without the sound.
    bool sound;
    // The combo count rises for a drain in which HP damage above 0 lands. Both MP modes and the
    // glancing hit leave it at 0.
    int want_combo;
    int8_t want_wait;  // damage_wait afterwards
  } cases[] = {
      {"an MP drain that hits HP gives a twentieth",
       1,
       -1,
       99,
       false,
       {{kEnemy, -95, 20, 14, 0}},
       {{kUser, 4, 1, 20, 34}},
       true,
       0,
       14},
      {"an MP drain takes MP and gives a tenth",
       1,
       -1,
       0,
       false,
       {{kEnemy, -23, 1, 14, 0}},
       {{kUser, 2, 1, 20, 34}},
       true,
       0,
       14},
      {"an HP drain gives column 12's share",
       0,
       2,
       0,
       false,
       {{kEnemy, -95, 20, 14, 0}},
       {{kUser, 47, 0, 20, 24}},
       true,
       1,
       14},
      {"an HP drain without column 12 gives 0",
       0,
       0,
       0,
       false,
       {{kEnemy, -95, 20, 14, 0}},
       {{kUser, 0, 0, 20, 24}},
       false,
       1,
       14},
      {"an HP drain of the stronger form gives twice the damage",
       0,
       2,
       99,
       false,
       {{kEnemy, -95, 20, 14, 0}},
       {{kUser, 190, 0, 20, 24}},
       true,
       1,
       14},
      {"an HP and MP drain gives the small shares",
       3,
       -1,
       0,
       false,
       {{kEnemy, -95, 20, 14, 0}},
       {{kUser, 1, 1, 20, 29}, {kUser, 19, 0, 20, 24}},
       true,
       1,
       14},
      {"an HP and MP drain of 0 gives 0 and 0",
       3,
       -1,
       0,
       true,
       {{kEnemy, 0, 20, 14, 0}},
       {{kUser, 0, 1, 20, 29}, {kUser, 0, 0, 20, 24}},
       false,
       0,
       14},
      {"a drain shared out later gives the user nothing now",
       4,
       -1,
       0,
       false,
       {{kEnemy, -95, 20, 14, 0}},
       {},
       false,
       1,
       0},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    tune_95(a);
    if (c.hard) a.btl_chr_def[kEnemy] = game::kBtlHardTargetDef;
    // On the hard target a roll of 10 makes the spell glance off for 0, which shows that the
    // user's two numbers are still queued when there is nothing to share.
    test::ScriptedSrnd s(a, {c.hard ? 10 : kRoll95});
    auto h = r.hit(Row{.kind = skl::kKindMagic, .code1 = skl::kDrain, .p1 = c.mode, .p2 = c.p2, .p3 = c.p3},
                   kEnemy);
    game::skl_damage_step(r.gs(), a, h);
    EXPECT_EQ(r.texts_on(kEnemy), c.want_target) << c.what;
    EXPECT_EQ(r.texts_on(kUser), c.want_user) << c.what;
    // Both request slots must match for a row with sound. For a silent row this says just that the
    // pair 16 and 19 is not there, not that the slots are empty.
    EXPECT_EQ(a.req_sound[0] == 16 && a.req_sound[1] == 19, c.sound) << c.what;
    EXPECT_EQ(a.skl_combo_num, c.want_combo) << c.what;
    EXPECT_EQ(a.damage_wait, c.want_wait) << c.what;
    EXPECT_EQ(a.btl_pha, 33) << c.what << ": the status display follows";
    EXPECT_EQ(a.btlaniTime, 6) << c.what;
    EXPECT_TRUE(s.all_drawn()) << c.what;
  }
}

// damage_wait is an int8_t, and each drain adds 14. After nine drains it is 126; the tenth would
// make 140, which an int8_t would hold as -116, so it stops at 127.
TEST(SkillDamage, TheDrainWaitStopsAtItsTopInsteadOfTurningNegative) {
  SkillRig r;
  auto& a = r.app();
  tune_95(a);
  const game::SkillRow row = Row{.kind = skl::kKindMagic, .code1 = skl::kDrain, .p1 = 0, .p2 = 2};
  std::vector<int32_t> waits;
  // One rig serves all eleven hits, because the wait has to build up across them; each hit gets a
  // fresh script with its one roll.
  for (int k = 0; k < 11; ++k) {
    test::ScriptedSrnd s(a, {kRoll95});
    auto h = r.hit(row, kEnemy);
    game::skl_damage_step(r.gs(), a, h);
    waits.push_back(a.damage_wait);
  }
  EXPECT_EQ(waits, (std::vector<int32_t>{14, 28, 42, 56, 70, 84, 98, 112, 126, 127, 127}));
  const auto gains = r.texts_on(kUser);
  ASSERT_EQ(gains.size(), 11u);
  // A gain waits 24 frames beyond the wait its hit started from. The eleventh hit starts at 127,
  // so its number waits 151, a value that no longer fits an int8_t.
  EXPECT_EQ(gains.back().wait, 127 + 24) << "the user's numbers keep coming after the others";
}

// Damage is added to dam_keep_tbl as a positive sum, and a hit whose running sum reaches the HP
// left counts as over-kill. With 100 HP the first 95 falls short and the second makes 190, so the
// count is 1. The combo count rises even for the member whose damage is not queued.
TEST(SkillDamage, PlainDamageIsQueuedAndCountsTowardsOverKill) {
  const struct {
    const char* what;
    int target;
    int32_t hp;
    int hits;
    bool cannot_fall;
    int32_t want_keep;
    int8_t want_overkill;
    int want_combo;
  } cases[] = {
      {"a hit within the HP left", kEnemy, 1000, 1, false, 95, 0, 1},
      {"the hit that reaches the HP left", kEnemy, 95, 1, false, 95, 1, 1},
      {"a second hit past it", kEnemy, 100, 2, false, 190, 1, 2},
      {"a member who cannot fall queues nothing", kMember, 1000, 2, true, 0, 0, 2},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    tune_95(a);
    a.btl_chr_hp[at(c.target)] = c.hp;
    if (c.cannot_fall) a.btl_jinkei_type = 12;
    // The hits share one rig so that the second finds the first one's 95 in the queue.
    for (int k = 0; k < c.hits; ++k) {
      test::ScriptedSrnd s(a, {kRoll95});
      auto h = r.hit(Row{.kind = skl::kKindMagic}, c.target);
      game::skl_damage_step(r.gs(), a, h);
    }
    EXPECT_EQ(a.dam_keep_tbl[at(c.target)], c.want_keep) << c.what;
    EXPECT_EQ(a.over_kill_num[at(c.target)], c.want_overkill) << c.what;
    EXPECT_EQ(a.skl_combo_num, c.want_combo) << c.what;
    EXPECT_EQ(a.btl_damage_point, 0) << c.what;
    EXPECT_EQ(a.btlaniTime, 8) << c.what;
  }
}

// The mark needs three things together: a spell command, the trait on the target and damage above
// 0. The row's kind is magic in every case, so the battle skill shows that the command decides,
// not the kind.
TEST(SkillDamage, ASpellThatHitsAMonsterWithTheTraitMarksIt) {
  const struct {
    const char* what;
    int com;
    Row row;
    bool trait, hard;
    bool want;
  } cases[] = {
      {"a spell that hits", 2, Row{.kind = skl::kKindMagic}, true, false, true},
      {"a monster without the trait", 2, Row{.kind = skl::kKindMagic}, false, false, false},
      {"a battle skill", 9, Row{.kind = skl::kKindMagic}, true, false, false},
      {"a spell that glanced off", 2, Row{.kind = skl::kKindMagic}, true, true, false},
      {"damage from the party's HP marks it too", 2,
       Row{.kind = skl::kKindMagic, .code1 = skl::kPartyHp, .p1 = 1}, true, false, true},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.btl_com_dat = c.com;
    // The trait is or-ed in, which keeps other bits the rig may have set in the same word that
    // later receives the mark.
    if (c.trait) a.btl_chr_flg2[kEnemy] |= game::flg2_mon_trait;
    if (c.hard) a.btl_chr_def[kEnemy] = game::kBtlHardTargetDef;
    test::ScriptedSrnd s(a, {c.hard ? 10 : 0});
    auto h = r.hit(c.row, kEnemy);
    game::skl_damage_step(r.gs(), a, h);
    EXPECT_EQ((a.btl_chr_flg2[kEnemy] & kSpellMark) != 0, c.want) << c.what;
    // The mark comes with a counter of 3 in entry 16; checking 0 for the other rows catches a
    // counter started without its mark.
    EXPECT_EQ(a.btl_stat_chk_max_cnt[kEnemy][16], c.want ? 3 : 0) << c.what;
  }
}

// The order is heal, then fifth, then cap: 100 becomes 120 and is cut to a column 11 of 110.
// Capping first would leave 100 * 1.2 = 120, above the cap. For code 61 column 11 is no cap: 30
// percent of 1000 max HP gives 300 although column 11 is 50.
TEST(SkillDamage, AHealGainsAFifthOnTheAimedAreaWithinItsCap) {
  const struct {
    const char* what;
    Row row;
    int8_t aimed;
    int w0;
    Text want;
  } cases[] = {
      {"outside the aimed area", Row{.kind = skl::kKindRecovery}, 0, 0, {kMember, 100, 0, 20, 0}},
      {"on the aimed area", Row{.kind = skl::kKindRecovery}, 1, 0, {kMember, 120, 0, 20, 0}},
      {"the cap holds after the fifth",
       Row{.kind = skl::kKindRecovery, .p1 = 110},
       1,
       0,
       {kMember, 110, 0, 20, 0}},
      {"a cap below the plain heal",
       Row{.kind = skl::kKindRecovery, .p1 = 90},
       1,
       0,
       {kMember, 90, 0, 20, 0}},
      {"code 61 heals a share of max HP, no fifth, no cap",
       Row{.kind = skl::kKindRecovery, .power = 30, .code1 = skl::kHealPercent, .p1 = 50},
       1,
       0,
       {kMember, 300, 0, 20, 0}},
      {"after the reflection wait", Row{.kind = skl::kKindRecovery}, 0, 5, {kMember, 100, 0, 20, 5}},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.skl_fast_area = c.aimed;
    // The two MND values together make the plain heal of 100 that the first case expects.
    a.btl_chr_mnd[kUser] = 80;
    a.btl_chr_mnd2[kUser] = 20;
    test::ScriptedSrnd s(a, {});
    auto h = r.hit(c.row, kMember, c.w0);
    game::skl_heal_step(r.gs(), a, h);
    EXPECT_EQ(r.texts(), (std::vector<Text>{c.want})) << c.what;
    EXPECT_TRUE(a.attack_hit_flg) << c.what;
    EXPECT_EQ(a.btl_pha, 32) << c.what;
    EXPECT_TRUE(s.all_drawn()) << c.what;
  }
}

// The share comes from column 11 here, while a recovery skill with the same code takes it from
// column 7. 25 percent of 1000 is 250, and the wait is the hit's own 5 plus the 8 passed in.
TEST(SkillDamage, Code61OfASupportSkillHealsColumn11PercentAfterTheExtraWait) {
  SkillRig r;
  auto& a = r.app();
  auto h = r.hit(Row{.kind = skl::kKindSupport, .code2 = skl::kHealPercent, .p1 = 25}, kMember, 5);
  game::skl_heal_percent(r.gs(), a, h, 8);
  EXPECT_EQ(r.texts(), (std::vector<Text>{{kMember, 250, 0, 20, 13}}));
  EXPECT_EQ(a.btl_damage_point, 250);
  EXPECT_TRUE(a.attack_hit_flg);
}

// The target starts at 500 HP. Swapping with 40 MP leaves 40 HP, while the 500 arrives as 100 MP,
// so the new MP is clamped. Halving 1 MP gives 0 in integers and is raised to 1. For code 195,
// rolls 49 and 50 pin the border between losing HP and losing MP.
TEST(SkillDamage, TheCodesThatSetHpOrMp) {
  constexpr int kC = 1;  // character of party slot 1
  const struct {
    const char* what;
    int16_t code;
    int16_t power;
    int target;
    bool esc;
    int32_t mp;  // the target's MP first
    int32_t roll;
    int32_t want_hp, want_mp;
    std::string want_line1, want_line2;
    bool want_hit, falls;
  } cases[] = {
      {"93 swaps a member's HP and MP", skl::kSwapHpMp, 0, kMember, true, 40, -1, 40, 100, "",
       "HP & MP swapped!", true, false},
      {"93 on a member without MP knocks it out", skl::kSwapHpMp, 0, kMember, true, 0, -1, 0, 100, "",
       "HP & MP swapped!", true, true},
      {"93 on an enemy where the battle can be fled", skl::kSwapHpMp, 0, kEnemy, true, 40, -1, 40, 100, "",
       "HP & MP swapped!", true, false},
      {"93 spares an enemy of a battle that cannot be fled", skl::kSwapHpMp, 0, kEnemy, false, 40, -1, 500,
       40, "", "", false, false},
      {"118 with power leaves 1 and 1", skl::kHalveHpMp, 1, kMember, true, 40, 99, 1, 1, "",
       "HP & MP reduced to 1...", true, false},
      {"118 without power halves, never to 0", skl::kHalveHpMp, 0, kMember, true, 1, 99, 250, 1,
       "HP & MP halved...", "", true, false},
      {"195 leaves 1 HP on a low roll", skl::kHpOrMpOne, 0, kMember, true, 40, 49, 1, 40,
       "HP reduced to 1...", "", true, false},
      {"195 leaves 1 MP on a high roll", skl::kHpOrMpOne, 0, kMember, true, 40, 50, 500, 1, "",
       "MP reduced to 1...", true, false},
      {"200 empties MP even where the battle cannot be fled", skl::kMpZero, 0, kEnemy, false, 40, -1, 500, 0,
       "MP reduced to 0.", "", true, false},
      {"238 leaves 1 HP on a low roll", skl::kHpOneOrFull, 0, kMember, true, 40, 10, 1, 40,
       "HP reduced to 1...", "", true, false},
      {"238 restores all HP on a high roll, later", skl::kHpOneOrFull, 0, kMember, true, 40, 60, 500, 40, "",
       "", true, false},
      {"a code that is none of them", skl::kParalysis, 0, kMember, true, 40, -1, 500, 40, "", "", false,
       false},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.btl_esc_flg = c.esc;
    const auto t = at(c.target);
    a.btl_chr_hp[t] = a.btl_chr_hp_write[t] = 500;
    a.btl_chr_sp[t] = a.btl_chr_sp_write[t] = c.mp;
    // 777 and 77 are values no case produces, so a save entry that still holds them was not
    // written.
    game::sint_set(a, a.scr_hensu, sv::hp(kC), 777);
    r.var(sv::kMp + kC) = 77;
    // Taken before the code runs, since the check is on the change in the death count and not on
    // its absolute value.
    const int16_t deaths = a.btl_chr_death;
    test::ScriptedSrnd s(a, {c.roll});
    auto h =
        r.hit(Row{.kind = skl::kKindEffects, .power = c.power, .code1 = c.code, .p1 = 0, .p2 = 0}, c.target);
    // Cleared after the hit is built, so a true flag afterwards can come only from the code under
    // test.
    a.attack_hit_flg = false;
    const bool mine = game::skl_hp_mp_code(r.gs(), a, h, c.code);
    // The result tells whether the code belongs to this group, not whether it worked: code 93 on
    // the spared enemy still returns true while attack_hit_flg stays false.
    EXPECT_EQ(mine, c.code != skl::kParalysis) << c.what;
    EXPECT_EQ(a.btl_chr_hp[t], c.want_hp) << c.what;
    EXPECT_EQ(a.btl_chr_hp_write[t], c.want_hp) << c.what;
    EXPECT_EQ(a.btl_chr_sp[t], c.want_mp) << c.what;
    EXPECT_EQ(a.btl_chr_sp_write[t], c.want_mp) << c.what;
    EXPECT_EQ(a.btl_msg_log_tbl, c.want_line1) << c.what;
    EXPECT_EQ(a.btl_msg_log_tbl2, c.want_line2) << c.what;
    EXPECT_EQ(a.attack_hit_flg, c.want_hit) << c.what;
    EXPECT_EQ(a.btl_chr_death - deaths, c.falls ? 1 : 0) << c.what;
    // The save holds party members, so an enemy must leave slot 1's entries alone. When one value
    // changes both are written: code 195 on a high roll stores HP 500 along with MP 1. The high
    // roll of code 238 changes nothing yet and so writes nothing.
    const bool written = c.target == kMember && c.want_hit && (c.want_hp != 500 || c.want_mp != 40);
    EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::hp(kC)), written ? c.want_hp : 777) << c.what;
    EXPECT_EQ(r.var(sv::kMp + kC), written ? c.want_mp : 77) << c.what;
  }
}

// This is the other half of the "later" case above: HP stays at 500 there because the restoration
// travels as a number. Its value is the full 1000, not the 500 lacking.
TEST(SkillDamage, Code238OnAHighRollRestoresAllHpThroughItsNumber) {
  SkillRig r;
  auto& a = r.app();
  a.btl_chr_hp[kMember] = a.btl_chr_hp_write[kMember] = 500;
  test::ScriptedSrnd s(a, {60});
  auto h = r.hit(Row{.kind = skl::kKindEffects, .code1 = skl::kHpOneOrFull}, kMember);
  game::skl_hp_mp_code(r.gs(), a, h, skl::kHpOneOrFull);
  const auto t = r.texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].value, 1000);
  EXPECT_EQ(t[0].kind, 0);
  EXPECT_EQ(t[0].wait, 0);
}

// The goal is half of max HP where the battle can be fled and 80 percent where it cannot. With a
// max of 1000, 300 HP needs +200 and 900 HP needs -100. The exemptions for battle 192 and monster
// 314 are for enemies; a member in battle 192 still moves.
TEST(SkillDamage, Code229MovesHpToAShareOfMaxWithoutANumber) {
  const struct {
    const char* what;
    int target;
    bool esc;
    int32_t hp;
    int16_t battle, monster;
    int32_t want;  // the silent change, as a restoration
    bool message;
  } cases[] = {
      {"a member below half is healed up to half", kMember, true, 300, 0, 0, 200, true},
      {"down to 80 percent where the battle cannot be fled", kMember, false, 900, 0, 0, -100, true},
      {"at half already: nothing moves", kMember, true, 500, 0, 0, 0, false},
      {"an enemy moves too", kEnemy, true, 300, 0, 0, 200, true},
      {"an enemy of battle 192 keeps its HP", kEnemy, true, 300, 192, 0, 0, false},
      {"monster 314 keeps its HP", kEnemy, true, 300, 0, 314, 0, false},
      {"a member of battle 192 moves", kMember, true, 300, 192, 0, 200, true},
  };
  for (const auto& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.btl_esc_flg = c.esc;
    a.btl_chr_hp[at(c.target)] = a.btl_chr_hp_write[at(c.target)] = c.hp;
    r.var(sv::kFacilityParam) = c.battle;
    a.btl_emy_no[0] = c.monster;
    auto h = r.hit(Row{.kind = skl::kKindEffects, .code1 = skl::kHpShare}, c.target);
    a.attack_hit_flg = false;
    game::skl_hp_mp_code(r.gs(), a, h, skl::kHpShare);
    const auto t = r.texts();
    // A silent entry is queued even when its value is 0, so a reader of the list must not take its
    // presence as a change.
    ASSERT_EQ(t.size(), 1u) << c.what;
    EXPECT_EQ(t[0].value, c.want) << c.what;
    EXPECT_EQ(t[0].kind, game::dam_kind::kSilent) << c.what;
    EXPECT_EQ(a.btl_msg_log_tbl, c.message ? "HP fluctuated!" : "") << c.what;
    EXPECT_EQ(a.btl_chr_hp[at(c.target)], c.hp) << c.what << ": the action end applies it";
    // The hit flag is set even for exempt targets and for HP already at its goal; only the message
    // tells whether something moved.
    EXPECT_TRUE(a.attack_hit_flg) << c.what;
  }
}

// The code lands on an enemy but the flag it sets is global, so a later heal on a member is cut as
// well. The second step must run on the same rig to see the flag.
TEST(SkillDamage, Code240CutsEveryLaterRestorationOfTheBattleTo1) {
  SkillRig r;
  auto& a = r.app();
  auto h = r.hit(Row{.kind = skl::kKindEffects, .code1 = skl::kHealToOne}, kEnemy);
  EXPECT_TRUE(game::skl_hp_mp_code(r.gs(), a, h, skl::kHealToOne));
  EXPECT_TRUE(a.heal_chansel_flg);
  EXPECT_EQ(a.btl_msg_log_tbl2, "HP & MP restoration reduced to 1...");
  EXPECT_EQ(a.moji_time, 45 + 5);
  auto heal = r.hit(Row{.kind = skl::kKindRecovery}, kMember);
  game::skl_heal_step(r.gs(), a, heal);
  EXPECT_EQ(r.texts_on(kMember), (std::vector<Text>{{kMember, 1, 0, 20, 0}}));
}

TEST(SkillDamage, MessagesAreInJapaneseWhenTheGameIs) {
  SkillRig r;
  auto& a = r.app();
  // Set before the code runs, because the text is chosen when the message is written to the log.
  r.gs().japan = true;
  auto h = r.hit(Row{.kind = skl::kKindEffects, .code1 = skl::kMpZero}, kMember);
  game::skl_hp_mp_code(r.gs(), a, h, skl::kMpZero);
  EXPECT_EQ(a.btl_msg_log_tbl, "MPが0になった");
}

}  // namespace
