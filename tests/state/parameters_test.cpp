// Character parameters (level, bonus and percent parts, ATK and DEF) and
// levels and experience (awards, pending levels, recomputation).
#include "state/parameters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "base/game_lib.h"
#include "data/tables/jewel_tables.h"
#include "state/levels.h"
#include "state/save_map.h"

namespace {

namespace sv = game::save_var;

// Checks character parameters and levelling by writing raw save variables, calling the game
// functions and reading the variables back. A parameter is stored as a level part, a bonus part
// and a percent part, and the helpers below hide that HP and experience span two 16-bit variables.
// Tests start from a record whose equipment, jewel and party entries are marked empty, then set
// just the parts they need. The level tests also put one character in the first party position,
// award experience to that battle slot and apply the pending levels one by one.
int16_t& var(game::GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

// The low half goes to n and the high half to n + 1, so 150000 is stored as 18928 and 2 (2 x 65536
// + 18928). Going through uint32_t keeps the bit pattern of negative values such as -200.
void set32(game::GameLib& app, int n, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  var(app, n) = static_cast<int16_t>(u & 0xFFFF);
  var(app, n + 1) = static_cast<int16_t>(u >> 16);
}

// Each half is made unsigned before it is widened. Without that, a low half of 0x8000 or more
// would be sign-extended and its ones would cover the high half: 40000 would read back as -25536.
int32_t get32(game::GameLib& app, int n) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(var(app, n))) |
                              static_cast<uint32_t>(static_cast<uint16_t>(var(app, n + 1))) << 16);
}

// First variable of each part, indexed by stat: 0 HP, 1 MP, 2 STR, 3 VIT, 5 SPD. The bonus and
// percent rows are not in ascending order: stat 5 lies before stat 4 there (602 and 610, 944 and
// 952), so sorting them would swap the two.
constexpr std::array<int, 6> kLevelPart{410, 434, 490, 506, 514, 522};
constexpr std::array<int, 6> kBonusPart{562, 578, 586, 594, 610, 602};
constexpr std::array<int, 6> kPercentPart{746, 762, 928, 936, 952, 944};

// HP takes two variables a character and the other stats one. For character 3 the HP bonus is at
// 562 + 6 and 568 + 1, while the MP bonus is at 578 + 3 = 581.
int32_t part(game::GameLib& app, const std::array<int, 6>& base, int stat, int c) {
  const int n = base[static_cast<size_t>(stat)];
  return stat == 0 ? get32(app, n + 2 * c) : var(app, n + c);
}

// Uses the same layout as part(). Values for stats other than HP are narrowed to 16 bits, so they
// must stay within -32768 to 32767.
void set_part(game::GameLib& app, const std::array<int, 6>& base, int stat, int c, int32_t v) {
  const int n = base[static_cast<size_t>(stat)];
  if (stat == 0)
    set32(app, n + 2 * c, v);
  else
    var(app, n + c) = static_cast<int16_t>(v);
}

// A character with no equipment, no magic and no jewels.
std::unique_ptr<game::GameLib> bare_record() {
  auto app = std::make_unique<game::GameLib>();
  // Empty has to be written out as -1 because 0 is a value of its own: a main element of 0, for
  // one, is an element the character has.
  for (int c = 0; c < sv::kCharacterCount; ++c) {
    var(*app, sv::kWeapon + c) = -1;
    var(*app, sv::kArmour + c) = -1;
    var(*app, sv::kBoard + c) = -1;
    var(*app, sv::main_element(c)) = -1;
    for (int e = 0; e < 3; ++e) var(*app, sv::sub_element(c, e)) = -1;
  }
  // A jewel entry left at 0 would decode as copy 0 of jewel 0. There are fewer boards than
  // characters, so this loop has its own bound.
  for (int c = 0; c < game::kJewelBoards; ++c)
    for (int k = 0; k < 12; ++k) var(*app, game::jewel_equ_idx_tbl[static_cast<size_t>(c)] + k) = -1;
  for (int i = 0; i < 6; ++i) var(*app, sv::kPartyOrder + i) = -1;
  return app;
}

// Places `count` copies of jewel j on character c's board from entry `first`.
void place_jewels(game::GameLib& app, int c, int j, int count, int first = 0) {
  // The jewel number sits above the low six bits and the copy number within them, so two copies of
  // jewel 53 are 3392 and 3393. Keep count at 64 or less, and first + count within the 12 entries
  // of a board.
  for (int k = 0; k < count; ++k)
    var(app, game::jewel_equ_idx_tbl[static_cast<size_t>(c)] + first + k) = static_cast<int16_t>(j << 6 | k);
}

constexpr int kWaitFree = 90;  // VIT -30
constexpr int kHpPlus32 = 42;  // HP +32
constexpr int kHpAndMp = 53;   // HP +10, MP +10
constexpr int kBerserk = 74;   // STR +30, SPD +30, and -30 on the unused entry 7
constexpr int kStrPlus2 = 18;  // STR +2

// ---------------------------------------------------------------- Parameters

TEST(Parameters, LevelPartFollowsGrowthOffsetAndSteps) {
  // The table value is scaled by the growth percentage and truncated, then the offset is added,
  // and the steps above level 98 come last. For HP at level 100, 10781 x 92 / 100 gives 9918, and
  // 2 x 50 makes 10018. Scaling after the steps would give 10010.
  const struct {
    int32_t stat, chr, lv, want;
  } cases[] = {
      {0, 0, 0, 56},      {1, 0, 0, 36},     {2, 0, 0, 17},
      {3, 0, 0, 11},      {4, 0, 0, 11},  // negative offset: -1 + 15 x 81 / 100
      {2, 4, 0, 13},                      // below the table value of 15
      {0, 0, 98, 9918},                   // 10781 x 92 / 100: row 98 still scales
      {0, 5, 100, 10881},                 // 10781 + 2 x 50, growth 100 % and no offset
      {0, 0, 100, 10018},                 // the steps above 98 are not scaled by growth
      {1, 5, 100, 1013},  {2, 5, 998, 2207}, {5, 0, 99, 5 + 304 * 92 / 100 + 2},
      {6, 0, 0, 0},       {-1, 0, 0, 0},     {0, 8, 0, 0},
      {0, -1, 0, 0},      {0, 0, -5, 56},  // a broken level index reads the first row
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::lv_base_data_get(c.stat, c.chr, c.lv), c.want) << c.stat << " " << c.chr << " " << c.lv;
}

TEST(Parameters, AttackAndDefenceAddWeaponAndArmour) {
  // Each row gets a bonus of 20 and a percent part of 5 on STR, and a bonus of 5 on VIT. The first
  // row is therefore 100 + 25 = 125 and 50 + 5 = 55. In the last row both sums reach 10125 (9725 +
  // 400 and 9705 + 420) and are cut to 9999.
  const struct {
    int16_t weapon, armour;
    int32_t str_level, vit_level;
    int32_t atk, def;
  } cases[] = {
      {-1, -1, 100, 50, 125, 55},          // nothing worn: STR and VIT alone
      {90, 198, 100, 50, 145, 75},         // +20 and +20
      {111, 233, 100, 50, 125, 385},       // a weapon of power 0; the breastplate's 330
      {198, 90, 100, 50, 125, 55},         // an item of the wrong kind counts as nothing
      {400, 300, 100, 50, 125, 55},        // numbers past the tables
      {107, 255, 9700, 9700, 9999, 9999},  // 400 and 420 pass the cap
  };
  auto app = bare_record();
  const int c = 2;
  for (const auto& k : cases) {
    var(*app, sv::kWeapon + c) = k.weapon;
    var(*app, sv::kArmour + c) = k.armour;
    set_part(*app, kLevelPart, 2, c, k.str_level);
    set_part(*app, kBonusPart, 2, c, 20);
    set_part(*app, kPercentPart, 2, c, 5);
    set_part(*app, kLevelPart, 3, c, k.vit_level);
    set_part(*app, kBonusPart, 3, c, 5);
    set_part(*app, kPercentPart, 3, c, 0);
    EXPECT_EQ(game::chr_para_get(*app, c, 0), k.atk) << k.weapon;
    EXPECT_EQ(game::chr_para_get(*app, c, 1), k.def) << k.armour;
    // Weapon power goes into ATK but not into STR, so the last row still reads 9725 here while its
    // ATK is capped.
    EXPECT_EQ(game::chr_para_get(*app, c, 2), std::min(k.str_level + 25, 9999));
  }
}

TEST(Parameters, ReadingsAreCappedByMode) {
  auto app = bare_record();
  const int c = 3;
  set32(*app, sv::hp(c), 150000);
  var(*app, sv::kMp + c) = 12000;
  set_part(*app, kLevelPart, 0, c, 99000);
  set_part(*app, kBonusPart, 0, c, 1000);
  set_part(*app, kPercentPart, 0, c, 500);
  set_part(*app, kLevelPart, 1, c, 9000);
  set_part(*app, kBonusPart, 1, c, 900);
  set_part(*app, kPercentPart, 1, c, 90);
  set_part(*app, kLevelPart, 4, c, 9000);
  set_part(*app, kBonusPart, 4, c, 1000);
  set_part(*app, kLevelPart, 5, c, 300);
  set_part(*app, kPercentPart, 5, c, -20);
  // Modes 6 and 7 read current HP and MP, 8 and 9 their maximums. Maximum HP adds up to 100500 and
  // is cut to 99999, but maximum MP is 9000 + 900 + 90 = 9990 and passes unchanged. Modes outside
  // the range read 0.
  const struct {
    int32_t mode, want;
  } cases[] = {{6, 99999}, {7, 9999}, {8, 99999}, {9, 9990}, {4, 9999}, {5, 280}, {10, 0}, {-1, 0}};
  for (const auto& k : cases) EXPECT_EQ(game::chr_para_get(*app, c, k.mode), k.want) << k.mode;
  EXPECT_EQ(game::chr_para_get(*app, 8, 6), 0);

  // Mode 0 of get_stat is the plain sum; other modes rebuild the level part.
  EXPECT_EQ(game::get_stat(*app, c, 0, 0), 100500);
  var(*app, sv::kLevel + 0) = 0;
  set_part(*app, kLevelPart, 0, 0, 7777);
  set_part(*app, kBonusPart, 0, 0, 5000);
  // The stored level part of 7777 is ignored: mode 1 works out 56 again from level 0 and adds the
  // bonus. Reading the stored part would give 12777.
  EXPECT_EQ(game::get_stat(*app, 0, 0, 1), 56 + 5000);
  EXPECT_EQ(game::get_stat(*app, 0, 6, 0), 0);
}

TEST(Parameters, PercentPartsFromEquipmentAndJewels) {
  const struct {
    const char* what;
    int16_t weapon, armour;
    int jewel, copies;
    std::array<int32_t, 6> want;  // percent parts on level parts of 1000 (HP 10000)
  } cases[] = {
      {"nothing", -1, -1, -1, 0, {0, 0, 0, 0, 0, 0}},
      {"lunatic parasol", 171, -1, -1, 0, {0, 0, 800, 0, -500, 300}},
      {"parasol and ribbon", 171, 225, -1, 0, {0, 0, 800, 0, -300, 300}},
      {"two hp and mp jewels", -1, -1, kHpAndMp, 2, {2000, 200, 0, 0, 0, 0}},
      {"berserk: entry 7 changes nothing", -1, -1, kBerserk, 1, {0, 0, 300, 0, 0, 300}},
      {"str jewels on a weapon's str", 102, -1, kStrPlus2, 3, {0, 0, 160, 0, 0, 0}},
      // -10 from the headband and -150 from the jewels count as -100.
      {"vit below -100", -1, 249, kWaitFree, 5, {0, 0, 0, -1000, 0, 0}},
  };
  // Level and bonus parts add up to 10000 for HP and 1000 for the rest, so one percent is 100 or
  // 10. Percentages apply to that sum: three STR +2 jewels and the weapon's 10 % make 16 % of 1000
  // = 160, where the level part alone would give 144.
  for (const auto& k : cases) {
    auto app = bare_record();
    const int c = 1;
    var(*app, sv::kWeapon + c) = k.weapon;
    var(*app, sv::kArmour + c) = k.armour;
    if (k.jewel >= 0) place_jewels(*app, c, k.jewel, k.copies);
    for (int s = 0; s < 6; ++s) set_part(*app, kLevelPart, s, c, s == 0 ? 9000 : 900);
    for (int s = 0; s < 6; ++s) set_part(*app, kBonusPart, s, c, s == 0 ? 1000 : 100);
    // Must follow both loops above, since the percent parts are computed from the level and bonus
    // parts stored at this moment.
    game::all_stat_add(*app, c, 0);
    for (int s = 0; s < 6; ++s)
      EXPECT_EQ(part(*app, kPercentPart, s, c), k.want[static_cast<size_t>(s)]) << k.what << " stat " << s;
    // VIT comes to 900 + 100 - 1000 = 0, so the 190 of DEF is the armour's own power.
    if (k.armour == 249) {
      EXPECT_EQ(game::chr_para_get(*app, c, 3), 0) << k.what;
      EXPECT_EQ(game::chr_para_get(*app, c, 1), 190) << "DEF keeps the armour";
    }
  }
}

TEST(Parameters, PercentPartsKeepTheCapsAndLowerCurrentValues) {
  for (const int hp_mode : {0, 1}) {
    auto app = bare_record();
    const int c = 0;
    place_jewels(*app, c, kHpPlus32, 1);
    var(*app, sv::kArmour + c) = 251;  // MP +100 %
    set_part(*app, kLevelPart, 0, c, 95000);
    set_part(*app, kLevelPart, 1, c, 5000);
    set32(*app, sv::hp(c), 200000);
    var(*app, sv::kMp + c) = 9999;
    game::all_stat_add(*app, c, hp_mode);
    // 32 % of 95000 would be 30400, but only 4999 fits below 99999. MP likewise wants 5000 and
    // gets 4999 below its cap of 9999.
    EXPECT_EQ(part(*app, kPercentPart, 0, c), 4999);
    EXPECT_EQ(part(*app, kPercentPart, 1, c), 4999);
    EXPECT_EQ(get32(*app, sv::hp(c)), hp_mode == 0 ? 99999 : 200000);
    EXPECT_EQ(var(*app, sv::kMp + c), 9999);

    // Taking the one-piece off lowers current MP to the new maximum (not in a preview).
    var(*app, sv::kArmour + c) = -1;
    // The second call must replace the percent part and not add to it: with the armour gone it
    // falls from 4999 to 0, which brings maximum MP back to 5000.
    game::all_stat_add(*app, c, hp_mode);
    EXPECT_EQ(part(*app, kPercentPart, 1, c), 0);
    EXPECT_EQ(var(*app, sv::kMp + c), hp_mode == 0 ? 5000 : 9999);
  }
}

TEST(Parameters, JewelEntriesAreCheckedAndBoardlessCharactersHaveNone) {
  auto app = bare_record();
  const int first = game::jewel_equ_idx_tbl[0];
  var(*app, first + 0) = static_cast<int16_t>(kHpAndMp << 6);
  var(*app, first + 1) = static_cast<int16_t>(120 << 6);  // no such jewel
  var(*app, first + 2) = static_cast<int16_t>(12 << 6);   // an element jewel adds no percentage
  var(*app, first + 3) = static_cast<int16_t>(0xFFFF);
  // Distinct starting values show that the function adds to what the caller passes in: the one
  // valid jewel turns 1 and 2 into 11 and 12, and the other entries stay as they were.
  std::array<int32_t, 8> per{1, 2, 3, 4, 5, 6, 7, 8};
  game::get_skill_per_up(*app, 0, per);
  EXPECT_EQ(per, (std::array<int32_t, 8>{11, 12, 3, 4, 5, 6, 7, 8}));

  // Character 5 has no board, whatever lies in the variables after the boards.
  std::array<int32_t, 8> none{};
  game::get_skill_per_up(*app, 5, none);
  game::get_skill_per_up(*app, 9, none);
  EXPECT_EQ(none, (std::array<int32_t, 8>{}));

  // Learned attack and support magic at high magic levels is no passive.
  var(*app, sv::main_element(0)) = 0;
  var(*app, sv::magic_level(0, 0)) = 98;
  // A value of -1 sets all sixteen bits of a word, so every skill flag in these two words reads as
  // learned. The 10 and 10 expected below still come from the jewel alone.
  for (int w = 0; w < 2; ++w) var(*app, sv::learned_skills(0) + w) = -1;
  std::array<int32_t, 8> magic{};
  game::get_skill_per_up(*app, 0, magic);
  EXPECT_EQ(magic, (std::array<int32_t, 8>{10, 10, 0, 0, 0, 0, 0, 0}));
}

TEST(Parameters, BonusPartPushesTheLevelPartUnderTheCap) {
  // The bonus is kept whole and the level part gives way first: 500 + 1000 leaves 99999 - 1500 =
  // 98499 of the HP level part. The percent part then gets what room remains. Rows that add 0
  // still have it recomputed, so STR +20 % on 9000 would be 1800 but is cut to 999.
  const struct {
    int stat;
    int32_t level, bonus, add;
    int16_t weapon;
    int32_t want_level, want_bonus, want_pct;
  } cases[] = {
      {0, 99000, 500, 1000, -1, 98499, 1500, 0},  // HP: level + bonus at most 99,999
      {1, 9000, 0, 2000, -1, 7999, 2000, 0},      // others at most 9,999
      {3, 5000, 100, 50, -1, 5000, 150, 0},       // under the cap: only the bonus grows
      {2, 9000, 0, 0, 192, 9000, 0, 999},         // STR +20 %: the percent part gives way
      {0, 90000, 0, 0, 187, 90000, 0, 9000},      // HP +10 % fits: 99,000
      {5, 9500, 0, 600, 145, 9399, 600, 0},       // SPD +10 %: 999 does not fit on 9,999
  };
  for (const auto& k : cases) {
    auto app = bare_record();
    const int c = 4;
    var(*app, sv::kWeapon + c) = k.weapon;
    set_part(*app, kLevelPart, k.stat, c, k.level);
    set_part(*app, kBonusPart, k.stat, c, k.bonus);
    game::stat_add_set(*app, c, k.stat, k.add, 1);
    EXPECT_EQ(part(*app, kLevelPart, k.stat, c), k.want_level) << k.stat;
    EXPECT_EQ(part(*app, kBonusPart, k.stat, c), k.want_bonus) << k.stat;
    EXPECT_EQ(part(*app, kPercentPart, k.stat, c), k.want_pct) << k.stat;
    const int32_t cap = k.stat == 0 ? 99999 : 9999;
    // get_stat in mode 0 does not cap its sum, so this checks that the stored parts themselves
    // stay within the limit.
    EXPECT_LE(game::get_stat(*app, c, k.stat, 0), cap);
  }
}

TEST(Parameters, BonusPartLowersCurrentValuesAndIgnoresOtherCalls) {
  auto app = bare_record();
  const int c = 6;
  set_part(*app, kLevelPart, 0, c, 1000);
  set_part(*app, kLevelPart, 1, c, 300);
  set32(*app, sv::hp(c), 1500);
  var(*app, sv::kMp + c) = 400;
  game::stat_add_set(*app, c, 0, -200, 1);
  game::stat_add_set(*app, c, 1, -50, 1);
  // The new maximums are 1000 - 200 = 800 and 300 - 50 = 250, and current values above them are
  // pulled down.
  EXPECT_EQ(get32(*app, sv::hp(c)), 800);
  EXPECT_EQ(var(*app, sv::kMp + c), 250);

  game::stat_add_set(*app, c, 0, 500, 0);  // only mode 1 adds
  game::stat_add_set(*app, c, 6, 500, 1);  // no seventh parameter
  game::stat_add_set(*app, 8, 0, 500, 1);
  EXPECT_EQ(part(*app, kBonusPart, 0, c), -200);
  EXPECT_EQ(part(*app, kBonusPart, 1, c), -50);
}

// -------------------------------------------------------------------- Levels

std::unique_ptr<game::GameLib> party_of(int chr, int16_t level, int32_t exp_to_next) {
  auto app = bare_record();
  var(*app, sv::kPartyOrder) = static_cast<int16_t>(chr);
  var(*app, sv::kLevel + chr) = level;
  game::lvup_dat_set(*app, chr, 1);
  // Set last, because the recomputation before it can change this variable: at level 998 it writes
  // 0.
  set32(*app, sv::exp_to_next(chr), exp_to_next);
  return app;
}

TEST(Levels, ExperienceToNextByLevel) {
  // Levels count from 0, and the rows sit on both sides of a band's edge: level 198 still costs
  // 2000000 and 199 is the first at 2500000. A negative level reads the first row.
  const struct {
    int32_t lv, want;
  } cases[] = {{0, 5},         {1, 11},        {97, 1915642},  {98, 2000000},  {198, 2000000},
               {199, 2500000}, {298, 2500000}, {699, 5000000}, {998, 5000000}, {-3, 5}};
  for (const auto& k : cases) EXPECT_EQ(game::next_level_exp(k.lv), k.want) << k.lv;
}

TEST(Levels, AwardsMakeLevelsPending) {
  // The stored experience counts down to the next level. An award of 19 at level 0 pays 5, then
  // 11, and the 3 left over lower the 21 of the level after to 18. On reaching level 998 the
  // surplus is dropped and 0 is stored.
  const struct {
    const char* what;
    int16_t level;
    int32_t exp, hp, flags, award;
    int32_t want_count, want_exp;
  } cases[] = {
      {"short of a level", 5, 100, 50, 0, 99, 0, 1},
      {"exactly one level", 0, 5, 50, 0, 5, 1, 11},
      {"two levels, surplus carried", 0, 5, 50, 0, 19, 2, 18},
      {"into the first band", 97, 1, 50, 0, 1, 1, 2000000},
      {"into the second band", 198, 1, 50, 0, 1, 1, 2500000},
      {"last level", 997, 1, 50, 0, 10000000, 1, 0},
      {"at the top", 998, 0, 50, 0, 500, 0, 0},
      {"knocked out", 3, 40, 0, 0, 1000, 0, 40},
      {"takes no reward", 3, 40, 50, 0x80000, 1000, 0, 40},
      {"other battle flags", 3, 40, 50, 0x40000, 10, 0, 30},
  };
  for (const auto& k : cases) {
    auto app = party_of(2, k.level, k.exp);
    set32(*app, sv::hp(2), k.hp);
    // Battle flags and pending counters are indexed by battle slot, here 0, while HP, experience
    // and level go by character number, here 2. Using different numbers shows up any mix-up of the
    // two.
    app->btl_chr_flg[0] = k.flags;
    EXPECT_EQ(game::exp_dat_set(*app, 0, k.award), k.want_count) << k.what;
    EXPECT_EQ(get32(*app, sv::exp_to_next(2)), k.want_exp) << k.what;
    EXPECT_EQ(app->lvup_cnt[0][0], k.want_count) << k.what;
    EXPECT_EQ(var(*app, sv::kLevel + 2), k.level) << "levels wait for the result screen";
  }
  // Empty and out-of-range battle slots take nothing.
  auto app = party_of(0, 0, 5);
  EXPECT_EQ(game::exp_dat_set(*app, 1, 100), 0);
  EXPECT_EQ(game::exp_dat_set(*app, 7, 100), 0);
  EXPECT_EQ(game::exp_dat_set(*app, -1, 100), 0);
}

TEST(Levels, TopLevelStaysAtZeroExperience) {
  auto app = party_of(1, 997, 1);
  ASSERT_EQ(game::exp_dat_set(*app, 0, 10000000), 1);
  game::lvup_apply_one(*app, 0);
  EXPECT_EQ(var(*app, sv::kLevel + 1), 998);
  EXPECT_EQ(get32(*app, sv::exp_to_next(1)), 0);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(game::exp_dat_set(*app, 0, 10000000), 0);
    EXPECT_EQ(get32(*app, sv::exp_to_next(1)), 0);
  }
  game::lvup_apply_one(*app, 0);  // nothing pending
  EXPECT_EQ(var(*app, sv::kLevel + 1), 998);
}

TEST(Levels, HugeAwardFillsThePendingCounterWithoutWrapping) {
  auto app = party_of(3, 0, 1);
  EXPECT_EQ(game::exp_dat_set(*app, 0, 2000000000), 127);
  EXPECT_EQ(app->lvup_cnt[0][0], 127);
  EXPECT_LT(get32(*app, sv::exp_to_next(3)), 1) << "the rest is still owed";
  game::lvup_apply_one(*app, 0);
  // The call returns the levels it added and not the total pending. Applying one level left 126,
  // so an award of 0 has room to turn one more owed level into a pending one.
  EXPECT_EQ(game::exp_dat_set(*app, 0, 0), 1) << "the next award continues";
  EXPECT_EQ(app->lvup_cnt[0][0], 127);
}

TEST(Levels, RecomputeSetsPartsAndExperience) {
  // The flag decides what happens to the stored experience: 2 replaces it with the full cost of
  // the level, 0 adds the cost to it (3 + 5 = 8, -4 + 1915642 = 1915638), and 1 leaves it alone.
  // At level 998 it becomes 0 under either flag tried.
  const struct {
    int16_t level;
    int32_t exp_flg, exp_before, want_exp;
  } cases[] = {{0, 2, 77, 5},        {0, 0, 3, 8},   {0, 1, 3, 3},
               {97, 0, -4, 1915638}, {998, 2, 9, 0}, {998, 1, 9, 0}};
  for (const auto& k : cases) {
    auto app = bare_record();
    var(*app, sv::kLevel + 0) = k.level;
    set32(*app, sv::exp_to_next(0), k.exp_before);
    game::lvup_dat_set(*app, 0, k.exp_flg);
    EXPECT_EQ(get32(*app, sv::exp_to_next(0)), k.want_exp) << k.level << " " << k.exp_flg;
  }
  auto app = bare_record();
  set32(*app, sv::hp(0), 3);
  game::lvup_dat_set(*app, 0, 2);
  const std::array<int32_t, 6> want{56, 36, 17, 11, 11, 5 + 10 * 92 / 100};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(part(*app, kLevelPart, s, 0), want[static_cast<size_t>(s)]) << s;
  // Flag 2 also refills current HP and MP to their maximums, so the 3 set before the call is gone.
  EXPECT_EQ(get32(*app, sv::hp(0)), 56);
  EXPECT_EQ(var(*app, sv::kMp + 0), 36);
}

TEST(Levels, PendingLevelsAppliedOneAtATimeRefillHpAndMp) {
  auto app = party_of(0, 0, 5);
  // Equipment is written straight into the record, so its percent parts do not exist until a level
  // is applied. The refill must come after they are computed, or HP would stop at 76 instead of
  // 83.
  var(*app, sv::kWeapon + 0) = 187;  // HP +10 %
  var(*app, sv::kArmour + 0) = 251;  // MP +100 %
  set_part(*app, kBonusPart, 2, 0, 3);
  set32(*app, sv::hp(0), 1);
  var(*app, sv::kMp + 0) = 0;
  var(*app, sv::kSkillGauge + 0) = 100;
  ASSERT_EQ(game::exp_dat_set(*app, 0, 19), 2);

  game::lvup_apply_one(*app, 0);
  EXPECT_EQ(var(*app, sv::kLevel + 0), 1);
  EXPECT_EQ(app->lvup_cnt[0][0], 1);
  EXPECT_EQ(var(*app, sv::kSkillGauge + 0), 900);
  EXPECT_EQ(get32(*app, sv::hp(0)), 76 + 7);  // 83 x 92 / 100, then +10 %

  // Lowered again so that the next check proves a second refill; otherwise HP would start from the
  // 83 of the first level.
  set32(*app, sv::hp(0), 1);
  game::lvup_apply_one(*app, 0);
  EXPECT_EQ(var(*app, sv::kLevel + 0), 2);
  EXPECT_EQ(app->lvup_cnt[0][0], 0);
  EXPECT_EQ(part(*app, kLevelPart, 0, 0), 96);  // 105 x 92 / 100
  EXPECT_EQ(get32(*app, sv::hp(0)), 96 + 9);
  EXPECT_EQ(part(*app, kLevelPart, 1, 0), 46);  // 4 + 52 x 81 / 100
  EXPECT_EQ(var(*app, sv::kMp + 0), 92);
  EXPECT_EQ(game::chr_para_get(*app, 0, 2), 4 + 23 * 92 / 100 + 3);
  // The costs were already settled when the award was made, so applying the levels must not add
  // them again.
  EXPECT_EQ(get32(*app, sv::exp_to_next(0)), 18) << "the surplus is kept";

  game::lvup_apply_one(*app, 0);  // nothing left
  EXPECT_EQ(var(*app, sv::kLevel + 0), 2);
  // Slot 9 is outside the party, and the call just has to return.
  game::lvup_apply_one(*app, 9);
}

TEST(Levels, LevelAnimationCheck) {
  // A positive pending count or a positive animation value gives 1, while 0 and -1 do not. A time
  // of -1 accepts any running animation; another time must equal the value, so 12 matches 12 but
  // not 11.
  const struct {
    int kind, slot;
    int8_t cnt, ani;
    int32_t time, want;
  } cases[] = {
      {0, 0, 0, 0, -1, 0},  {0, 4, 1, 0, -1, 1},  {3, 2, 0, 5, -1, 1},  {2, 1, -1, -1, -1, 0},
      {0, 3, 0, 12, 12, 1}, {0, 3, 0, 12, 11, 0}, {1, 3, 0, 12, 12, 0},  // only the character-level counters
                                                                         // match a time
  };
  for (const auto& k : cases) {
    auto app = std::make_unique<game::GameLib>();
    // With all the animation values at -1, the single slot written below decides the result.
    for (auto& a : app->lvup_ani) a.fill(-1);
    app->lvup_cnt[static_cast<size_t>(k.kind)][static_cast<size_t>(k.slot)] = k.cnt;
    app->lvup_ani[static_cast<size_t>(k.kind)][static_cast<size_t>(k.slot)] = k.ani;
    EXPECT_EQ(game::party_lvup_ani_end_chk(*app, k.time), k.want) << k.kind << " " << k.slot << " " << k.time;
  }
}

}  // namespace
