// The damage of one hit: hard targets, the skill codes that decide the
// damage alone, the base formulas with their margins, the corrections in
// their order, rows, elements, critical and spread, guard, drains and the
// clamp; the normal attack's weapon and jewel rules; the healing amount.
// Every case scripts the random numbers and checks that exactly those were
// drawn.
#include "battle/rules/damage_chain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>

#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_corrections.h"
#include "battle/rules/equip_effects.h"
#include "data/tables/jewel_tables.h"
#include "data/tables/skill_data.h"
#include "state/save_map.h"
#include "support/battle_party.h"
#include "support/headless_game.h"
#include "support/scripted_srnd.h"

namespace {

namespace sv = game::save_var;
using game::GameLib;

using game::at;

// The two damage modes: physical works with strength against defence, magic with mind against
// magic defence.
constexpr int32_t kPhys = 0, kMagic = 1;
// Skills used from the table.
constexpr int32_t kHealSkill = 0;     // power 450 %, floor 100, ceiling 450
constexpr int32_t kLightSkill = 1;    // light element, power 440
constexpr int32_t kShadowSkill = 20;  // shadow element
constexpr int32_t kDrainSkill = 32;   // HP drain, power 1200
constexpr int32_t kFadeSkill = 76;    // code 214
constexpr int32_t kLightDouble = 91;  // light, code 111
constexpr int32_t kStomp = 163;       // code 40, 50 % of the target's HP

// Two members against three enemies (test::two_against_three), a normal
// attack that hit.
struct Battle {
  // The hit flag starts true, so a false value after a call shows that the call itself turned the
  // hit into a miss. The cases below rest on the fixture's round values, such as 100 for STR, DEF
  // and MND and 1,000 HP.
  Battle() {
    auto& a = app();
    test::two_against_three(a);
    a.btl_com_dat = 1;
    a.skillIdxSta = 0;
    a.attack_hit_flg = true;
  }
  game::gameSystem& gs() { return g.gs(); }
  GameLib& app() { return g.app(); }
  int16_t& var(int n) { return app().scr_hensu[at(n)]; }

  test::HeadlessGame g;
};

void jewel(GameLib& a, int chr, int32_t item) {
  // The item number is stored relative to 264 from bit 6 upwards, with bit 13 set beside it. Item
  // 355 becomes 91 x 64 = 5,824, and with the bit 14,016. An item from 392 on would reach into bit
  // 13 itself.
  a.scr_hensu[at(game::jewel_equ_idx_tbl[at(chr)])] = static_cast<int16_t>((item - 264) << 6 | 1 << 13);
}

void magic(GameLib& a, int32_t skill) {
  // The command and the skill number belong together: rules that look at the current skill read
  // skillIdxSta, while the command tells a skill from a normal attack.
  a.btl_com_dat = 2;
  a.skillIdxSta = skill;
}

// ----------------------------------------------------------------- chain

struct ChainCase {
  const char* what;
  void (*setup)(GameLib&);
  int32_t use, target, mode;
  // An empty list states that the call must settle its result without a random number.
  std::initializer_list<int32_t> draws;
  int32_t expected;
  bool hit_after = true;  // attack_hit_flg afterwards
};

void run(const ChainCase& c) {
  // A new battle for every case keeps flags, counters and HP changed by one call out of the next.
  Battle b;
  c.setup(b.app());
  test::ScriptedSrnd rnd(b.app(), c.draws);
  EXPECT_EQ(game::btl_damage_get(b.gs(), b.app(), c.use, c.target, c.mode), c.expected) << c.what;
  // Checking the draws as well as the damage catches a rule that reaches the right number but
  // shifts the random sequence for whatever follows.
  EXPECT_TRUE(rnd.all_drawn()) << c.what;
  EXPECT_EQ(b.app().attack_hit_flg, c.hit_after) << c.what;
}

// STR 100 on DEF 100 is a base of 100; the first-aimed enemy takes 110, and
// a spread draw of 11 (of 0-22) leaves it there.
TEST(DamageChain, BaseSpreadAndClamp) {
  // The spread is a tenth of the damage to either side: 110 gives 11, so a draw from 0 to 22 lands
  // between 99 and 121. Another enemy takes 90, with 9 as the middle of 0 to 18. At 9 the tenth is
  // 0 and any draw, even 12,345, changes nothing, but a number is still drawn.
  const ChainCase cases[] = {
      {"a plain hit, spread at its middle", [](GameLib&) {}, 0, 2, kPhys, {11}, 110},
      {"the spread's low end", [](GameLib&) {}, 0, 2, kPhys, {0}, 99},
      {"the spread's high end", [](GameLib&) {}, 0, 2, kPhys, {22}, 121},
      {"a target outside the first area loses a tenth", [](GameLib&) {}, 0, 3, kPhys, {9}, 90},
      {"a base of 9 spreads nothing",
       [](GameLib& a) { a.btl_chr_str[0] = 30; },  // 900 / 100 = 9, the tenth 0
       0,
       2,
       kPhys,
       {12345},
       9},
      {"a base of 10 spreads by one: low",
       [](GameLib& a) { a.btl_chr_str[0] = 34; },  // 11 less its tenth
       0,
       3,
       kPhys,
       {0},
       9},
      {"a base of 10 spreads by one: high", [](GameLib& a) { a.btl_chr_str[0] = 34; }, 0, 3, kPhys, {2}, 11},
      {"strength past 46,340 squares without wrapping",
       [](GameLib& a) { a.btl_chr_str[0] = a.btl_chr_atk2[0] = 32000; },
       0,
       2,
       kPhys,
       {0},
       999'999},
      {"marks x16 on both sides, x3 and from behind end at the cap",
       [](GameLib& a) {
         // 32,000 squared over a defence of 1 is 1,024,000,000, about half of the signed 32-bit
         // range. The x16 that follows would wrap it without a wider type or a limit.
         a.btl_chr_str[0] = 32000;
         a.btl_chr_def[2] = 1;
         a.btl_chr_flg2[0] = a.btl_chr_flg2[2] = 0x100000;
         // Added with |= because the line above has just stored the x16 mark in the same word.
         a.btl_chr_flg2[0] |= game::flg2_quick;
         a.btl_chr_vector[2] = 1;
       },
       0,
       2,
       kPhys,
       {0},
       999'999},
      {"a defence brought to 0 gives 1",
       [](GameLib& a) {
         a.btl_chr_def[2] = 10;
         // The added defence brings the sum to exactly 0, which must not reach the division.
         a.btl_chr_def2[2] = -10;
       },
       0,
       2,
       kPhys,
       {11},
       1},
      {"a defence below 0 gives 1",
       [](GameLib& a) {
         a.btl_chr_def[2] = 10;
         // The sum is now -20. The division is possible, but its negative result ends at the lower
         // limit of 1.
         a.btl_chr_def2[2] = -30;
       },
       0,
       2,
       kPhys,
       {11},
       1},
      {"the twin tail halves the defence on 32: the break before the spread",
       [](GameLib& a) { a.scr_hensu[sv::kWeapon] = game::wep_twin_tail; },
       0,
       2,
       kPhys,
       {32, 22},
       220},
      {"the twin tail misses on 33",
       [](GameLib& a) { a.scr_hensu[sv::kWeapon] = game::wep_twin_tail; },
       0,
       2,
       kPhys,
       {33, 11},
       110},
      {"a combatant outside the slots deals nothing", [](GameLib&) {}, 11, 2, kPhys, {}, 0},
  };
  // For the twin tail, a first draw of 32 halves the defence to 50, so the base is 200 and the
  // damage 220, with 22 as the middle of a spread from 0 to 44. A draw of 33 leaves the defence
  // alone, which puts the chance at 33 in 100.
  for (const auto& c : cases) run(c);
}

// A defence brought below 0 divides into a negative base, which runs through
// the corrections and an even spread about itself before the clamp lifts it
// to 1; a defence of 0 is a base of 0.  A drain row that takes no clamp
// (column 11 of 2) shows the running value itself, an HP drain lifts it to 1.
// STR 100 on the first-aimed enemy: a tenth more after the base.
TEST(DamageChain, DefenceAtOrBelowZero) {
  struct DefCase {
    const char* what;
    int16_t str, atk2, def2;  // the target's defence is 10 before its addition
    int32_t draw;
    // Three results for the same blow: with an unchanged row, as an HP drain, and as a drain row
    // that skips the clamp.
    int32_t plain, hp_drain, raw;
  };
  constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
  // 100 x 100 / -20 is -500, and -550 with its tenth. The spread uses the size of the number, 55
  // to either side, so draws from 0 to 110 run from -605 to -495. In the last case 65,534 squared
  // over -1 lies far below the 32-bit range and is held at its lowest value.
  const DefCase cases[] = {
      {"a defence of 50: 200, 220 with the tenth", 100, 0, 40, 22, 220, 220, 220},
      {"a defence of 0: a base of 0", 100, 0, -10, 0, 1, 1, 0},
      {"a defence of -20: -500, -550, spread at its middle", 100, 0, -30, 55, 1, 1, -550},
      {"the spread's low end below 0", 100, 0, -30, 0, 1, 1, -605},
      {"the spread's high end below 0", 100, 0, -30, 110, 1, 1, -495},
      {"a defence of -1 under the widest strength holds at the range's end", 32767, 32767, -11, 0, 1, 1,
       kLow},
  };
  for (const auto& c : cases) {
    // Here -1 is the test's own mark for leaving the row as it is; it is not written into the
    // column.
    for (const int16_t col11 : {int16_t{-1}, int16_t{0}, int16_t{2}}) {
      Battle b;
      b.app().btl_chr_str[0] = c.str;
      b.app().btl_chr_atk2[0] = c.atk2;
      b.app().btl_chr_def[2] = 10;
      b.app().btl_chr_def2[2] = c.def2;
      // This is a copy, so the changes below do not reach the shared table or later cases.
      game::SkillRow r = game::skill_data_tbl[0];
      if (col11 >= 0) r[8] = 25, r[11] = col11;
      const int32_t expected = col11 < 0 ? c.plain : col11 == 0 ? c.hp_drain : c.raw;
      test::ScriptedSrnd rnd(b.app(), {c.draw});
      // This form of the call takes the skill row directly, which lets a test use a row that the
      // table does not contain.
      EXPECT_EQ(game::btl_damage_get(b.gs(), b.app(), r, 0, 2, kPhys), expected)
          << c.what << ", column 11 " << col11;
      EXPECT_TRUE(rnd.all_drawn()) << c.what;
    }
  }
}

TEST(DamageChain, HardTargets) {
  // A defence of -1 leaves the outcome to one roll: below 70 the blow glances off, deals 0 and
  // clears the hit flag; from 70 it deals 1 and still counts as a hit. The strength of the
  // attacker has no influence, and no spread is drawn.
  const ChainCase cases[] = {
      {"magic glances off on 69", [](GameLib& a) { a.btl_chr_def[2] = -1; }, 0, 2, kMagic, {69}, 0, false},
      {"magic scratches on 70", [](GameLib& a) { a.btl_chr_def[2] = -1; }, 0, 2, kMagic, {70}, 1},
      {"magic on a stronger caster still glances",
       [](GameLib& a) {
         a.btl_chr_def[2] = -1;
         a.btl_chr_mnd[0] = 32000;
       },
       0,
       2,
       kMagic,
       {0},
       0,
       false},
      {"a plain blow glances off on 69",
       [](GameLib& a) { a.btl_chr_def[2] = -1; },
       0,
       2,
       kPhys,
       {69},
       0,
       false},
      {"a plain blow scratches on 99", [](GameLib& a) { a.btl_chr_def[2] = -1; }, 0, 2, kPhys, {99}, 1},
      // 100 x 100 / 100, its tenth, x 1.5 = 165; spread 0-32 at 16.
      {"a critical goes through on a divisor of 100",
       [](GameLib& a) {
         a.btl_chr_def[2] = -1;
         // This addition must have no effect: a result of 165 is reached only if the divisor is
         // 100 and not the target's own defence plus 500.
         a.btl_chr_def2[2] = 500;
         // This bit of other_flg marks the blow as a critical, which replaces the glancing roll.
         // The one number drawn is the spread.
         a.other_flg = 0x100;
       },
       0,
       2,
       kPhys,
       {16},
       165},
      {"a combo join's critical goes through",
       [](GameLib& a) {
         a.btl_chr_def[2] = -1;
         // The flag is indexed by the attacker, here combatant 0, and acts as a critical without
         // the bit in other_flg.
         a.renkei_atk_clr_flg[0] = true;
       },
       0,
       2,
       kPhys,
       {16},
       165},
      {"the metal blade goes through without a critical",
       [](GameLib& a) {
         a.btl_chr_def[2] = -1;
         // The result is 110 and not 165, so the weapon gets past the hard defence without the
         // critical's factor of 1.5.
         a.scr_hensu[sv::kWeapon] = game::wep_metal_blade;
       },
       0,
       2,
       kPhys,
       {11},
       110},
  };
  for (const auto& c : cases) run(c);
}

// Stomp takes 50 % of the target's HP; in a battle that cannot be fled an
// enemy target is spared and the blow goes on as an ordinary one.
void stomp(GameLib& a) {
  a.btl_com_dat = 9;
  a.skillIdxSta = kStomp;
}

TEST(DamageChain, PercentOfHp) {
  // Half of 1,000 HP is 500, with neither the first-target tenth nor a spread, so nothing is
  // drawn. A guard halves it to 250, and 3 HP give 1.5, cut to 1. When the enemy is spared, the
  // usual physical path runs with its one spread draw although the call passed the magic mode.
  const ChainCase cases[] = {
      {"on a member in a fleeable battle", stomp, 2, 0, kMagic, {}, 500},
      {"on a member in a battle that cannot be fled",
       [](GameLib& a) { stomp(a), a.btl_esc_flg = false; },
       2,
       0,
       kMagic,
       {},
       500},
      {"on a guarding member",
       [](GameLib& a) { stomp(a), a.btl_chr_flg[0] = game::flg_guard; },
       2,
       0,
       kMagic,
       {},
       250},
      {"a tiny HP still loses 1",
       [](GameLib& a) { stomp(a), a.btl_chr_hp_write[0] = 3; },
       2,
       0,
       kMagic,
       {},
       1},
      {"on an enemy in a fleeable battle", stomp, 3, 2, kMagic, {}, 500},
      // The skill decides on physical itself: 100 on the first-aimed enemy.
      {"on an enemy in a battle that cannot be fled: an ordinary blow",
       [](GameLib& a) { stomp(a), a.btl_esc_flg = false; },
       3,
       2,
       kMagic,
       {11},
       110},
  };
  for (const auto& c : cases) run(c);
}

// Light skill 1: 440 % of MND 100.
TEST(DamageChain, MagicMargin) {
  // The draws are the middles of the spreads: 726 spreads by 72, so 72 of 0 to 144 keeps it, and
  // 242 spreads by 24. The stop at -50 keeps half of the power on an enemy target, while a member
  // has no such stop and its damage can turn negative before the clamp.
  const ChainCase cases[] = {
      // Margin 100 x (100 - 50) / 100 = 50: 660, 726 with the tenth.
      {"a higher mind adds its margin", [](GameLib& a) { magic(a, kLightSkill); }, 0, 2, kMagic, {72}, 726},
      // Margin -200 stops at -50 on an enemy: 220, then 242.
      {"an enemy's margin stops at -50",
       [](GameLib& a) { magic(a, kLightSkill), a.btl_chr_mdef[2] = 300; },
       0,
       2,
       kMagic,
       {24},
       242},
      // On a member it stays -200: 440 - 880, negative to the clamp.
      {"a member's margin goes below -100 and ends at 1",
       [](GameLib& a) { magic(a, kLightSkill), a.btl_chr_mdef[0] = 300; },
       2,
       0,
       kMagic,
       {0},
       1},
  };
  for (const auto& c : cases) run(c);
}

// The party-side reduction (VIT 50: a fifth is 10, a quarter 12), a
// confused member's fifth and the guard.
TEST(DamageChain, PartySideAndGuard) {
  // The spread comes before the VIT reduction. In the guard case 18 spreads by 1, and a draw of 2
  // makes it 19; less 10 leaves 9, and the guard cuts that to 4. Reducing first would give 8 with
  // no spread at all. The critical works the same way: 135 less 12 is 123.
  const ChainCase cases[] = {
      // 100 less its tenth: 90; a fifth of it 18; less 10.
      {"a confused member deals a fifth, then the reduction", [](GameLib&) {}, 0, 1, kPhys, {1}, 8},
      {"a guard halves after the reduction, rounding down",
       [](GameLib& a) { a.btl_chr_flg[1] = game::flg_guard; },
       0,
       1,
       kPhys,
       {2},
       4},
      {"a guarding enemy is not halved",
       [](GameLib& a) { a.btl_chr_flg[2] = game::flg_guard; },
       0,
       2,
       kPhys,
       {11},
       110},
      {"an enemy's blow on a member", [](GameLib&) {}, 2, 0, kPhys, {9}, 80},
      // 90 x 1.5 = 135, less a quarter of VIT.
      {"a critical takes a quarter of VIT off",
       [](GameLib& a) { a.other_flg = 0x100; },
       2,
       0,
       kPhys,
       {13},
       123},
      // 90 less a fifth: 72; less 30 %: 51; less 10.
      {"an enemy in the back row on a member in row 2",
       [](GameLib& a) { a.btl_chr_pos[2] = a.btl_chr_pos[0] = 2; },
       2,
       0,
       kPhys,
       {5},
       41},
  };
  for (const auto& c : cases) run(c);
}

// A party attacker's own row (110 before it), with a whip's reach and a
// weapon slot that holds no item.
TEST(DamageChain, AttackerRowAndReach) {
  // The cut is rounded down before it is taken off: 15 % of 110 is 16, leaving 94, and 30 % is 33,
  // leaving 77. The whip reaches one row further, so in row 2 it pays only the row 1 cut. An item
  // number such as 30,000 must not be looked up as a weapon.
  const ChainCase cases[] = {
      {"row 1 cuts 15 %", [](GameLib& a) { a.btl_chr_pos[0] = 1; }, 0, 2, kPhys, {9}, 94},
      {"row 2 cuts 30 %", [](GameLib& a) { a.btl_chr_pos[0] = 2; }, 0, 2, kPhys, {7}, 77},
      {"a whip loses nothing in row 1",
       [](GameLib& a) { a.btl_chr_pos[0] = 1, a.scr_hensu[sv::kWeapon] = 112; },
       0,
       2,
       kPhys,
       {11},
       110},
      {"a whip cuts 15 % in row 2",
       [](GameLib& a) { a.btl_chr_pos[0] = 2, a.scr_hensu[sv::kWeapon] = 112; },
       0,
       2,
       kPhys,
       {9},
       94},
      {"a slot holding no item counts as no weapon",
       [](GameLib& a) { a.btl_chr_pos[0] = 2, a.scr_hensu[sv::kWeapon] = 30000; },
       0,
       2,
       kPhys,
       {7},
       77},
      {"a floating target takes a tenth less",
       [](GameLib& a) { a.btl_chr_flg2[2] = game::flg2_float; },
       0,
       2,
       kPhys,
       {9},
       99},
  };
  for (const auto& c : cases) run(c);
}

// HP drain skill 32: 1200 % of MND 100 with margin 50, 1980 on enemy 2.
TEST(DamageChain, HpDrainTakesNoMoreThanTheTargetHas) {
  // 1,200 % of 100 is 1,200, the margin of 50 makes it 1,800 and the tenth 1,980; 198 is the
  // middle of its spread. The limit is the target's write HP, so 1,000 HP give 1,000, and 0 HP
  // give 0 without being lifted to 1.
  const ChainCase cases[] = {
      {"within the target's HP",
       [](GameLib& a) { magic(a, kDrainSkill), a.btl_chr_hp_write[2] = 5000; },
       0,
       2,
       kMagic,
       {198},
       1980},
      {"past the HP: exactly the HP", [](GameLib& a) { magic(a, kDrainSkill); }, 0, 2, kMagic, {198}, 1000},
      {"from 0 HP: 0",
       [](GameLib& a) { magic(a, kDrainSkill), a.btl_chr_hp_write[2] = 0; },
       0,
       2,
       kMagic,
       {198},
       0},
      // MND 64,000: 768,000, margin 99: 1,528,320, 1,681,152 with the tenth.
      {"no cap of 999,999",
       [](GameLib& a) {
         magic(a, kDrainSkill);
         // The two mind values are added to 64,000. The margin 100 x 63,950 / 64,000 is cut from
         // 99.9 to 99.
         a.btl_chr_mnd[0] = a.btl_chr_mnd2[0] = 32000;
         // High enough that the target's HP does not limit the result and the missing cap becomes
         // visible.
         a.btl_chr_hp_write[2] = 50'000'000;
       },
       0,
       2,
       kMagic,
       {168'115},
       1'681'152},
  };
  for (const auto& c : cases) run(c);
}

// Rows that no skill of the table has: codes whose random span is not
// positive and a percentage with column 11 of 0.
TEST(DamageChain, SpansThatAreNotPositiveDrawNothing) {
  struct RowCase {
    const char* what;
    // Columns of the skill row to overwrite. Columns 8 and 9 hold codes, and which of columns 7,
    // 11 and 13 gives the power or the span depends on the code.
    int16_t col7, col8, col9, col11, col13;
    std::initializer_list<int32_t> draws;
    int32_t expected;
  };
  // Code 136 adds a draw within column 11 to column 7: 500 + 7 = 507. Code 114 draws a power
  // between column 7 and column 13: 440 + 10 = 450. A span of 0 cannot be used as a modulus, so in
  // that case, and for a negative span, the draw is left out and the lower value stands.
  const RowCase cases[] = {
      {"code 136 with a span of 10", 500, 136, -1, 10, 0, {7}, 507},
      {"code 136 with a span of 0", 500, 136, -1, 0, 0, {}, 500},
      {"code 136 with a negative span", 500, 136, -1, -5, 0, {}, 500},
      // 450 % with margin 50: 675, 742 with the tenth.
      {"code 114 draws the power, then the spread", 440, -1, 114, 0, 540, {10, 74}, 742},
      {"code 114 with no span keeps the power", 440, -1, 114, 0, 440, {72}, 726},
      {"code 114 with a negative span keeps the power", 440, -1, 114, 0, 0, {72}, 726},
      {"code 40 of column 11 0 spares an enemy of a battle that cannot be fled", 25, 40, -1, 0, 0, {}, 0},
  };
  for (const auto& c : cases) {
    Battle b;
    magic(b.app(), kLightSkill);
    // This matters for the row with code 40, whose percentage spares an enemy when the battle
    // cannot be fled; the result is then 0.
    b.app().btl_esc_flg = false;
    game::SkillRow r = game::skill_data_tbl[kLightSkill];
    r[7] = c.col7, r[8] = c.col8, r[9] = c.col9, r[11] = c.col11, r[13] = c.col13;
    test::ScriptedSrnd rnd(b.app(), c.draws);
    EXPECT_EQ(game::btl_damage_get(b.gs(), b.app(), r, 0, 2, kMagic), c.expected) << c.what;
    EXPECT_TRUE(rnd.all_drawn()) << c.what;
  }
}

// ----------------------------------------------------------- corrections

struct HoseiCase {
  const char* what;
  void (*setup)(GameLib&);
  // The case lists the mode before the damage, while the function takes the damage first. Both are
  // 32-bit integers, so a mix-up in the call would compile.
  int32_t use, target, mode, damage, expected;
};

// 1,000 on the first-aimed enemy ends as 1,100 when nothing else applies;
// a party target or another enemy loses the tenth.
TEST(DamageCorrections, StepsInTheirOrder) {
  // A raised strength of 20 counts as 40: 1,000 becomes 1,400 and then 1,540 with the tenth. The
  // combo adds a tenth for every full five hits, so 4 adds nothing, 5 gives 1,210, and 999 counts
  // as 199 steps: 1,100 x 20.9 = 22,990.
  const HoseiCase cases[] = {
      {"nothing else", [](GameLib&) {}, 0, 2, kPhys, 1000, 1100},
      {"another enemy loses a tenth", [](GameLib&) {}, 0, 3, kPhys, 1000, 900},
      {"a member standing in the first area gains", [](GameLib& a) { a.skl_fast_area = 1; }, 2, 1, kPhys,
       1000, 1100},
      {"a raised strength counts double", [](GameLib& a) { a.btl_chr_add_str[0] = 20; }, 0, 2, kPhys, 1000,
       1540},
      {"a lowered strength counts single", [](GameLib& a) { a.btl_chr_add_str[0] = -20; }, 0, 2, kPhys, 1000,
       880},
      {"a lowered defence never doubles", [](GameLib& a) { a.btl_chr_add_def[2] = -30; }, 0, 2, kPhys, 1000,
       1430},
      {"a lowered magic defence counts double", [](GameLib& a) { a.btl_chr_add_mdef[2] = -20; }, 0, 2, kMagic,
       1000, 1540},
      {"a raised magic defence counts single", [](GameLib& a) { a.btl_chr_add_mdef[2] = 20; }, 0, 2, kMagic,
       1000, 880},
      {"buffs of the other kind stay out", [](GameLib& a) { a.btl_chr_add_str[0] = 20; }, 0, 2, kMagic, 1000,
       1100},
      {"shrunk on both sides cancels out",
       [](GameLib& a) { a.btl_chr_flg2[0] = a.btl_chr_flg2[2] = 0x2000000; }, 0, 2, kPhys, 1000, 1100},
      {"leader 1 on an enemy target", [](GameLib& a) { a.leader_kouka = 1; }, 0, 2, kPhys, 1000, 825},
      {"leader 0 for an enemy attacker", [](GameLib& a) { a.leader_kouka = 0; }, 2, 0, kPhys, 1000, 1125},
      {"leader 0 leaves a party attacker alone", [](GameLib& a) { a.leader_kouka = 0; }, 0, 2, kPhys, 1000,
       1100},
      {"a byte that is no leader effect", [](GameLib& a) { a.leader_kouka = 100; }, 0, 2, kPhys, 1000, 1100},
      {"an enemy's physical guard halves", [](GameLib& a) { a.btl_chr_flg2[2] = game::flg2_mon_trait; }, 0, 2,
       kPhys, 1000, 550},
      {"a broken guard does not",
       [](GameLib& a) { a.btl_chr_flg2[2] = game::flg2_mon_trait | static_cast<int32_t>(0x80000000u); }, 0, 2,
       kPhys, 1000, 1100},
      {"x16 marks on both sides", [](GameLib& a) { a.btl_chr_flg2[0] = a.btl_chr_flg2[2] = 0x100000; }, 0, 2,
       kPhys, 1000, 17600},
      {"stacked marks hold at the top instead of wrapping",
       [](GameLib& a) {
         a.btl_chr_flg2[0] = a.btl_chr_flg2[2] = 0x100000 | 0x100;
         // Combined with |= so that the marks set on the line above remain.
         a.btl_chr_flg2[0] |= game::flg2_quick;
         a.btl_chr_vector[2] = 1;
       },
       0, 2, kPhys, 100'000'000, std::numeric_limits<int32_t>::max()},
      {"Rage of the attacker", [](GameLib& a) { a.btl_chr_stat[0] = game::stat_rage; }, 0, 2, kPhys, 1000,
       1430},
      {"Idle of the attacker", [](GameLib& a) { a.btl_chr_stat[0] = game::stat_idle; }, 0, 2, kPhys, 1000,
       825},
      {"a combo count of 4 adds nothing", [](GameLib& a) { a.skl_combo_num = 4; }, 0, 2, kPhys, 1000, 1100},
      {"a combo count of 5 adds a tenth", [](GameLib& a) { a.skl_combo_num = 5; }, 0, 2, kPhys, 1000, 1210},
      {"a combo count of 999", [](GameLib& a) { a.skl_combo_num = 999; }, 0, 2, kPhys, 1000, 22990},
      {"jewel 355 on both sides doubles once",
       [](GameLib& a) { jewel(a, 0, game::jwl_double_edged), jewel(a, 1, game::jwl_double_edged); }, 0, 1,
       kPhys, 1000, 1800},
  };
  for (const auto& c : cases) {
    Battle b;
    c.setup(b.app());
    // An empty script: the corrections are pure arithmetic, and the spread belongs to the
    // surrounding damage chain.
    test::ScriptedSrnd rnd(b.app(), {});
    EXPECT_EQ(game::add_para_hosei_dam_get(b.gs(), b.app(), c.use, c.target, c.damage, c.mode), c.expected)
        << c.what;
    EXPECT_TRUE(rnd.all_drawn()) << c.what;
  }
}

// Code 214: every hit of one cast 5 % less than the first, without a floor.
TEST(DamageCorrections, RepeatedMagicHitsFade) {
  Battle b;
  magic(b.app(), kFadeSkill);
  // Each call counts itself in dam_req_num, and the count before the call sets the loss: 0 %, 5 %
  // and 10 % of 1,100.
  for (const int32_t expected : {1100, 1045, 990}) {
    EXPECT_EQ(game::add_para_hosei_dam_get(b.gs(), b.app(), 0, 2, 1000, kMagic), expected);
  }
  EXPECT_EQ(b.app().dam_req_num, 3);
  // A count of 20 means a loss of 100 %, hence 0. That call raises the count to 21, so the next
  // one loses 105 % and returns -55.
  b.app().dam_req_num = 20;
  EXPECT_EQ(game::add_para_hosei_dam_get(b.gs(), b.app(), 0, 2, 1000, kMagic), 0);
  EXPECT_EQ(game::add_para_hosei_dam_get(b.gs(), b.app(), 0, 2, 1000, kMagic), -55);
  // On the 21st hit the chain is left a negative value; its clamp gives 1.
  b.app().dam_req_num = 21;
  // Even a value that will end at the clamp takes its spread draw, so the script needs one number.
  test::ScriptedSrnd rnd(b.app(), {0});
  EXPECT_EQ(game::btl_damage_get(b.gs(), b.app(), 0, 2, kMagic), 1);
  EXPECT_TRUE(rnd.all_drawn());
}

TEST(DamageCorrections, OneWeaknessAtMost) {
  struct Case {
    const char* what;
    int16_t element, code9, col13;
    int32_t target, kind, expected;
    bool weak;
  };
  // Light adds a quarter against kind 2 and shadow a quarter against kind 1. Element 3 carries
  // both bits but still gives one bonus, 1,250. Code 111 replaces the quarter: it doubles, or adds
  // a fifth when column 13 is 99. A party target gets no bonus even with a matching kind.
  const Case cases[] = {
      {"light on kind 2", 1, -1, 0, 2, 2, 1250, true},
      {"light on kind 1", 1, -1, 0, 2, 1, 1000, false},
      {"shadow on kind 1", 2, -1, 0, 2, 1, 1250, true},
      {"light and shadow on kind 2 take one row", 3, -1, 0, 2, 2, 1250, true},
      {"code 111 doubles", 1, 111, 0, 2, 2, 2000, true},
      {"code 111 with 99 adds a fifth", 1, 111, 99, 2, 2, 1200, true},
      {"no element", 0, -1, 0, 2, 2, 1000, false},
      {"a party target", 1, -1, 0, 0, 2, 1000, false},
  };
  for (const auto& c : cases) {
    Battle b;
    // The kind is indexed by enemy slot and not by combatant: with two members, target 2 is enemy
    // slot 0.
    b.app().btl_mst_zoku[0] = static_cast<int8_t>(c.kind);
    game::SkillRow r = game::skill_data_tbl[kLightSkill];
    r[1] = c.element, r[9] = c.code9, r[13] = c.col13;
    // The element step is called alone, so 1,000 stays 1,000 without a match and the first-target
    // tenth plays no part.
    EXPECT_EQ(game::zoku_hosei_chk(b.gs(), b.app(), r, 0, c.target, 1000), c.expected) << c.what;
    EXPECT_EQ(b.app().jakuten_zoku_hit, c.weak) << c.what;
  }
  // The table's own rows read through the current skill.
  Battle b;
  b.app().btl_mst_zoku[0] = 1;
  // This form of the call takes no row and finds it through skillIdxSta, so the skill has to be
  // set before each call.
  b.app().skillIdxSta = kShadowSkill;
  EXPECT_EQ(game::zoku_hosei_chk(b.gs(), b.app(), 0, 2, 1000), 1250);
  b.app().skillIdxSta = kLightDouble;
  // The kind changes along with the skill, since light has no effect on the kind 1 used for shadow
  // above.
  b.app().btl_mst_zoku[0] = 2;
  EXPECT_EQ(game::zoku_hosei_chk(b.gs(), b.app(), 0, 2, 1000), 2000);
}

// ------------------------------------------------- normal-attack rules

TEST(NormalAttackModifiers, WeaponsJewelsAndCharacterTwo) {
  struct Case {
    const char* what;
    void (*setup)(GameLib&);
    int32_t damage;
    std::initializer_list<int32_t> draws;
    int32_t expected;
  };
  // The weapon draws are chances out of 100: the jagged tail doubles on 32 and not on 33. The
  // cursed bride uses up its draw even when the kind does not match. The flash bringer turns 250
  // of 1,000 HP into a quarter, and a maximum of 0 must be caught before that division. Jewel 359
  // multiplies by one more than the enemies placed, so 3 give 4,000.
  const Case cases[] = {
      {"nothing worn", [](GameLib&) {}, 1000, {}, 1000},
      {"character 2 halves", [](GameLib& a) { a.scr_hensu[sv::kPartyOrder] = 2; }, 1000, {}, 500},
      {"character 2 halves 2 to 1", [](GameLib& a) { a.scr_hensu[sv::kPartyOrder] = 2; }, 2, {}, 1},
      {"character 2 leaves 1", [](GameLib& a) { a.scr_hensu[sv::kPartyOrder] = 2; }, 1, {}, 1},
      {"never below 1", [](GameLib&) {}, 0, {}, 1},
      {"the jagged tail doubles on 32",
       [](GameLib& a) { a.scr_hensu[sv::kWeapon] = game::wep_jagged_tail; },
       1000,
       {32},
       2000},
      {"the jagged tail misses on 33",
       [](GameLib& a) { a.scr_hensu[sv::kWeapon] = game::wep_jagged_tail; },
       1000,
       {33},
       1000},
      {"the cursed bride draws before it looks at the target",
       [](GameLib& a) { a.scr_hensu[sv::kWeapon] = game::wep_cursed_bride; },
       1000,
       {0},
       1000},
      {"the cursed bride x6 on kind 1",
       [](GameLib& a) { a.scr_hensu[sv::kWeapon] = game::wep_cursed_bride, a.btl_mst_zoku[0] = 1; },
       1000,
       {19},
       6000},
      {"the half-made fan x4 up to the cap",
       [](GameLib& a) { a.scr_hensu[sv::kWeapon] = game::wep_half_made_fan; },
       999'999,
       {24},
       999'999},
      {"the flash bringer scales by the HP share",
       [](GameLib& a) { a.scr_hensu[sv::kWeapon] = game::wep_flash_bringer, a.btl_chr_hp_write[0] = 250; },
       1000,
       {},
       250},
      {"the flash bringer on a maximum of 0 scales nothing",
       [](GameLib& a) { a.scr_hensu[sv::kWeapon] = game::wep_flash_bringer, a.btl_chr_hp_max[0] = 0; },
       1000,
       {},
       1000},
      {"the holy parasol on kind 2",
       [](GameLib& a) { a.scr_hensu[sv::kWeapon] = game::wep_holy_parasol, a.btl_mst_zoku[0] = 2; },
       1000,
       {},
       1400},
      {"jewel 359 by the enemies placed",
       [](GameLib& a) { jewel(a, 0, game::jwl_variant), a.fast_make_emy_cnt = 3; },
       1000,
       {},
       4000},
      {"jewel 362 on the ground halves", [](GameLib& a) { jewel(a, 0, game::jwl_sky_high); }, 1000, {}, 500},
  };
  for (const auto& c : cases) {
    Battle b;
    c.setup(b.app());
    test::ScriptedSrnd rnd(b.app(), c.draws);
    // The rule is called directly with attacker 0 and target 2, so the expected values carry no
    // tenth and no spread from the damage chain.
    EXPECT_EQ(game::nor_atk_dam_chk_chk(b.gs(), b.app(), 0, 2, c.damage), c.expected) << c.what;
    EXPECT_TRUE(rnd.all_drawn()) << c.what;
  }
}

// Skill 0 heals 450 % of the mind, at least 100 and at most 450.
TEST(HealingAmount, PowerWithinFloorAndCeiling) {
  Battle b;
  const auto& a = b.app();
  // 450 % of 50 is 225, inside the limits. A mind of 10 gives 45, lifted to 100, and 200 gives
  // 900, held at 450.
  EXPECT_EQ(game::heel_hp_damage_get(a, 50, kHealSkill), 225);
  EXPECT_EQ(game::heel_hp_damage_get(a, 10, kHealSkill), 100);
  EXPECT_EQ(game::heel_hp_damage_get(a, 200, kHealSkill), 450);
  // Skill numbers outside the table, above it or negative, heal nothing and must not be used as an
  // index.
  EXPECT_EQ(game::heel_hp_damage_get(a, 50, 304), 0);
  EXPECT_EQ(game::heel_hp_damage_get(a, 50, -1), 0);
  // The flag is set through b but seen through a, which refers to the same game state. It halves
  // the finished amount, and 225 is cut to 112.
  b.app().bcombo_ply_flg = true;
  EXPECT_EQ(game::heel_hp_damage_get(a, 50, kHealSkill), 112);
}

}  // namespace
