// The skill table: the fixed rows, the counts and ranges the numbering
// implies, the learning levels, the effect codes the named skills carry and
// the amounts their descriptions state; and the range names.
#include "data/tables/skill_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "data/texts/text_tables.h"

namespace {

using Row = std::array<int16_t, 14>;

// Indexes the table directly, so s has to be a valid row number; the loops below run it from 0 to
// 303. A negative s would turn into a huge index in the cast.
const Row& row(int s) {
  return game::skill_data_tbl[static_cast<std::size_t>(s)];
}
// Widens the int16_t cell to int, so callers can compare it with int literals and add two cells
// together without any casts of their own. Valid columns are 0 to 13.
int col(int s, int c) {
  return row(s)[static_cast<std::size_t>(c)];
}
// Columns 8 and 9 are the two effect code slots, with -1 for an empty one. A match in either slot
// counts, so callers learn that a row carries a code but not in which place. Skill 22 holds 6 and
// 4 there, so both has_code(22, 6) and has_code(22, 4) are true.
bool has_code(int s, int code) {
  return col(s, 8) == code || col(s, 9) == code;
}

// Compares all 14 columns of a row at once, which makes these rows the reference for what the
// other tests read by column number. Skill 0, for example, has kind 6 in column 2, 450 in column
// 11 and 100 in column 13, the same heal that the amounts test checks.
TEST(SkillData, FixedRows) {
  const struct {
    int skill;
    Row want;
  } cases[] = {
      {0, {10, 1, 6, 0, 10, 10, 1, 450, -1, -1, 12, 450, -1, 100}},
      {1, {17, 1, 0, 0, 10, 11, 3, 440, 10, -1, 67, 20, -1, 0}},
      {2, {20, 1, 7, 0, 10, 10, 5, 25, 1, 3, 68, -1, -1, 0}},
      {9, {60, 1, 6, 0, 10, 13, 32, 0, 19, -1, 16, -1, -1, 0}},
      {17, {400, 1, 0, 16, 10, 15, 77, 500, 10, -1, -1, 6, 20, 0}},
      {22, {20, 2, 5, 0, 10, 10, 5, 0, 6, 4, 27, 25, -1, 0}},
      {28, {145, 2, 0, 13, 12, 10, 28, 1150, 14, -1, -34, -1, -1, 0}},
      {35, {300, 2, 5, 0, 15, 10, 62, 1000, 23, -1, 123, 40, -1, 0}},
      {49, {40, 4, 7, 0, 10, 10, 32, 5, 147, 1, 61, 25, -1, 99}},
      {50, {150, 4, 7, 2, 17, 10, 36, 50, 0, 56, 45, -1, -1, 0}},
      {52, {100, 4, 5, 15, 10, 14, 44, 0, 229, -1, -49, -1, -1, 0}},
      {56, {360, 4, 0, 14, 11, 14, 68, 465, 10, -1, -1, 5, 8, 0}},
      {71, {250, 0, 5, 18, 10, 20, 38, 2000, 23, -1, -52, 100, 1, 0}},
      {84, {1, 0, 1, 4, 10, 10, 1, 70, -1, -1, 363, 3, 99, 0}},
      {89, {4, 0, 1, 9, 10, 12, 28, 210, -1, -1, 368, 2, -1, 0}},
      {93, {6, 0, 3, 4, 10, 13, 60, 630, 6, -1, 371, 25, 50, 99}},
      {103, {4, 0, 3, 16, 10, 24, 36, 150, 122, 126, -1, 4, 99, 2}},
      {112, {2, 0, 3, 11, 10, 10, 8, 220, -1, -1, -125, -1, -1, 0}},
      {122, {9, 0, 7, 2, 20, 15, 99, 0, 232, -1, 103, -1, -1, 0}},
      {129, {3, 0, 5, 17, 13, 13, 36, 0, 167, -1, 373, -1, -1, 0}},
      {148, {9, 0, 3, 15, 10, 20, 99, 100, 121, 165, -154, 2, -1, 50}},
      {149, {101, 1, 1, 0, 10, 25, 0, 50, 221, -1, -277, 20, -1, 0}},
      {158, {10, 0, 3, 0, 10, 15, 0, 150, -1, -1, 70, -1, -1, 0}},
      {224, {10, 0, 0, 15, 10, 20, 0, 500, 23, 126, -221, 15, -1, 0}},
  };
  // The expectation is non-fatal, so one run reports every row that differs, and the skill number
  // in the message tells them apart.
  for (const auto& c : cases) EXPECT_EQ(row(c.skill), c.want) << "skill " << c.skill;
}

// The counts add up to 304, so they account for the whole table. Changing the range of one row
// upsets two counts, and both have to be updated together.
TEST(SkillData, RangeCodeCounts) {
  const std::map<int, int> want{{0, 95}, {2, 27}, {4, 19}, {6, 20},  {7, 2},   {9, 14}, {11, 9},
                                {12, 1}, {13, 1}, {14, 2}, {15, 80}, {16, 27}, {17, 6}, {18, 1}};
  // The map gains a key only when a code is met, so the comparison also fails on a code that want
  // does not list, such as 1, 3 or 5, and not just on a wrong count.
  std::map<int, int> have;
  for (int s = 0; s < 304; ++s) ++have[col(s, 3)];
  EXPECT_EQ(have, want);
}

// These counts also add up to 304 (53 + 23 + 106 + 48 + 16 + 58), so a row with a kind outside the
// list would leave one of them short.
TEST(SkillData, KindCounts) {
  // Kinds 2, 4 and 8 occur in no row.
  const struct {
    int kind, rows;
  } cases[] = {{0, 53}, {1, 23}, {2, 0}, {3, 106}, {4, 0}, {5, 48}, {6, 16}, {7, 58}, {8, 0}};
  for (const auto& c : cases) {
    int have = 0;
    // The comparison yields 0 or 1, so adding it counts the matching rows.
    for (int s = 0; s < 304; ++s) have += col(s, 2) == c.kind;
    EXPECT_EQ(have, c.rows) << "kind " << c.kind;
  }
  // The front single range belongs to physical rows only.
  for (int s = 0; s < 304; ++s) {
    // Range code 4 is the front single range, and kinds 1 and 3 are the physical ones. Skill 84
    // (kind 1) and skill 93 (kind 3) both have this range.
    if (col(s, 3) != 4) continue;
    EXPECT_TRUE(col(s, 2) == 1 || col(s, 2) == 3) << "skill " << s;
  }
}

TEST(SkillData, ElementsKindsAndCodesInTheirSets) {
  const std::set<int> kinds{0, 1, 3, 5, 6, 7};
  for (int s = 0; s < 304; ++s) {
    int element = 0;
    // The first 60 skills form three blocks of 20, and each block has its own element bit: 1, 2,
    // then 4. For skill 49, 49 / 20 is 2 and 1 << 2 is 4. Later rows must hold 0, except for the
    // five set below.
    if (s < 60) element = 1 << (s / 20);
    if (s == 91 || s == 95 || s == 149) element = 1;
    if (s == 126 || s == 131) element = 2;
    EXPECT_EQ(col(s, 1), element) << "skill " << s;
    EXPECT_TRUE(kinds.count(col(s, 2))) << "skill " << s;
    EXPECT_TRUE(col(s, 3) >= 0 && col(s, 3) <= 18) << "skill " << s;
    EXPECT_TRUE(col(s, 4) >= 10 && col(s, 4) <= 25 && col(s, 5) >= 10 && col(s, 5) <= 25) << "skill " << s;
    // -1 is a value of its own in column 10, so the negative numbers start at -2 and go down to
    // -314, as far as the lower positive block goes up. Numbers from 315 to 359 are refused. Skill
    // 84 holds 363, in the upper block, and skill 148 holds -154.
    const int e = col(s, 10);
    EXPECT_TRUE(e == -1 || (e >= 0 && e <= 314) || (e >= 360 && e <= 401) || (e < -1 && e >= -314))
        << "skill " << s;
  }
}

// Column 0 is the cost and column 6 the learning level. The checks split the table at 84, 149 and
// 154, because the rules for both columns change at those rows.
TEST(SkillData, CostsAndLearningLevels) {
  for (int s = 0; s < 84; ++s) EXPECT_GT(col(s, 0), 0) << "skill " << s;
  // Each element's magic is learned at rising levels from 1 to 99.
  for (int first : {0, 20, 40}) {
    EXPECT_EQ(col(first, 6), 1);
    EXPECT_EQ(col(first + 19, 6), 99);
    // Starts at first + 1 so that s - 1 stays within the same block. Across a border the level
    // falls, from 99 at skill 19 to 1 at skill 20, and the strict comparison would fail there.
    for (int s = first + 1; s < first + 20; ++s) EXPECT_GT(col(s, 6), col(s - 1, 6)) << "skill " << s;
  }
  // Skills 84 to 148 are 65 rows, five runs of 13, and each run goes through the same levels.
  // Skill 93 is at (93 - 84) % 13 = 9, which gives level 60; skill 97 starts the next run at level
  // 1. Inserting a row would shift every later one against this list.
  const std::array<int, 13> levels{1, 3, 8, 14, 20, 28, 36, 44, 52, 60, 70, 80, 99};
  for (int s = 84; s < 149; ++s) {
    EXPECT_EQ(col(s, 6), levels[static_cast<std::size_t>((s - 84) % 13)]) << "skill " << s;
    EXPECT_TRUE(col(s, 0) >= 1 && col(s, 0) <= 9) << "skill " << s;
  }
  for (int s = 149; s < 154; ++s) EXPECT_EQ(col(s, 0), 101) << "skill " << s;
  // Level 0 lies below the lowest level of the learned rows, which is 1. It holds from 149 to the
  // end of the table, although the cost changes from 101 to 10 at 154.
  for (int s = 149; s < 304; ++s) EXPECT_EQ(col(s, 6), 0) << "skill " << s;
  for (int s = 154; s < 304; ++s) EXPECT_EQ(col(s, 0), 10) << "skill " << s;
}

// With -1 in both slots, has_code finds no effect code in these four rows.
TEST(SkillData, PlaceholderAndCountdownRowsCarryNoCodes) {
  for (int s : {154, 300, 301, 302}) {
    EXPECT_EQ(col(s, 8), -1) << "skill " << s;
    EXPECT_EQ(col(s, 9), -1) << "skill " << s;
  }
}

// A skill may stand under two codes, which then fill both its slots: 95 is listed under 111 and
// 172, and 148 under 121 and 165. The lists are not complete; they name rows that must carry a
// code and do not forbid it elsewhere.
TEST(SkillData, NamedRowsCarryTheirCodes) {
  const struct {
    int code;
    std::vector<int> rows;
  } cases[] = {
      {19, {9, 67, 78}},
      {22, {12}},
      {23, {35, 71}},
      {25, {32, 104, 116, 125, 132}},
      {26, {25}},
      {29, {82, 90, 142, 150}},
      {32, {4}},
      {33, {13}},
      {35, {44}},
      {56, {50}},
      {60, {138}},
      {62, {16, 135}},
      {64, {102}},
      {76, {88, 111, 151}},
      {77, {19}},
      {80, {124, 139}},
      {86, {65}},
      {97, {145}},
      {101, {77}},
      {103, {152}},
      {111, {91, 95, 131}},
      {114, {153}},
      {120, {81}},
      {121, {140, 144, 148}},
      {126, {98, 99, 101, 102, 103, 104, 106, 107, 108, 109}},
      {140, {46}},
      {146, {130}},
      {147, {42, 49, 53}},
      {148, {63, 115, 120}},
      {165, {148}},
      {167, {129}},
      {172, {38, 47, 55, 57, 81, 87, 95, 98, 109, 134}},
      {197, {55}},
      {211, {153}},
      {214, {47, 76, 80}},
      {221, {149}},
      {229, {52}},
      {230, {100, 105}},
      {231, {106}},
      {232, {122}},
  };
  for (const auto& c : cases)
    for (int s : c.rows) EXPECT_TRUE(has_code(s, c.code)) << "code " << c.code << " skill " << s;
  // Codes that only modify the damage of the first stand second.
  for (int s : {91, 95, 131, 98, 104, 109}) EXPECT_NE(col(s, 9), -1) << "skill " << s;
  // For 81, 148, 153 and 47 this already follows from the two different codes listed above. Skills
  // 76 and 80 are listed under 214 alone, so for them it adds that the code does not fill both
  // slots.
  for (int s : {81, 148, 153, 47, 76, 80}) EXPECT_NE(col(s, 8), col(s, 9)) << "skill " << s;
  // Hit counts from the digits of HP or SP select one of eight modes.
  for (int s = 0; s < 304; ++s) {
    // In rows with 172 in the first slot, column 11 holds the mode and not a number of hits. Mode
    // 0 is valid, which is why the hit count test further down has to leave these rows out.
    if (col(s, 8) != 172) continue;
    EXPECT_TRUE(col(s, 11) >= 0 && col(s, 11) <= 7) << "skill " << s;
  }
}

// Finds the rows by English name instead of by number. This relies on the name table and the skill
// table sharing one numbering.
TEST(SkillData, EnemyRowsCarryTheCodesOfTheirNames) {
  const struct {
    std::string_view name;
    std::vector<int> codes;
  } cases[] = {
      {"Mini Magic", {28}},
      {"Mini Breath", {28}},
      {"Stomp", {40}},
      {"Grind", {40}},
      {"Shadow Blast", {40}},
      {"Contradiction", {43}},
      {"Contradiction Wave", {43}},
      {"Hard Tackle", {44}},
      {"Greatest Horn", {44}},
      {"Fission", {47}},
      {"Fusion", {48}},
      {"Reinforcements", {49}},
      {"I shall protect you!", {49}},
      {"Summon", {49}},
      {"Delta Formation", {53}},
      {"Delta Ender", {53}},
      {"Give me some!", {61, 236}},
      {"Meditate", {61}},
      {"Million Arctica", {82}},
      {"Chaos Dimension", {93}},
      {"Hi-Inferno", {118}},
      {"Cursed Inferno", {118}},
      {"Last Inferno", {118}},
      {"Mirage Shield", {139}},
      {"Look out below!", {144}},
      {"Dynamic Service", {144, 238}},
      {"Transform", {150}},
      {"Miracle Body", {150}},
      {"Shadow Veil", {150}},
      {"Berserk", {149}},
      {"Prey", {181}},
      {"Inferno", {195}},
      {"Shadow Inferno", {195}},
      {"Bad Consideration", {200}},
      {"Mirage Body", {227}},
      {"Grow", {233, 235}},
      {"Explode", {234, 239}},
      {"Ultimate Diet", {240}},
  };
  for (const auto& c : cases) {
    // The enemy row of the name (the party's own rows come first).
    const auto& names = game::e_skill_name_tbl;
    // The search starts at 154 and stops at the first match, so a party skill of the same name
    // cannot be picked. The index is still counted from the start of the table, which makes s a
    // row number that has_code can use.
    const auto it = std::find(names.begin() + 154, names.end(), c.name);
    // This has to be fatal: with no match, the index would point past the last name and the row
    // look-up would leave the table.
    ASSERT_NE(it, names.end()) << c.name;
    const int s = static_cast<int>(it - names.begin());
    // All listed codes must be present, so a name with two codes, such as "Grow" with 233 and 235,
    // has both its slots settled.
    for (int code : c.codes) EXPECT_TRUE(has_code(s, code)) << c.name << " code " << code;
  }
  // Delta attacks need two living allies; the explosion has no rule of its own.
  EXPECT_EQ(col(186, 12), 2);
  EXPECT_EQ(col(187, 12), 2);
  EXPECT_EQ(col(206, 2), 3);
}

TEST(SkillData, AmountsTheDescriptionsState) {
  // Heals: the least and the most healed.
  const struct {
    int skill, least, most;
  } heals[] = {{0, 100, 450},    {5, 500, 1500},   {8, 200, 800},
               {15, 1000, 3000}, {69, 2000, 6000}, {79, 3000, 9000}};
  for (const auto& h : heals) {
    // Heals are the rows of kind 6, with the least amount in column 13 and the most in column 11,
    // so the columns run opposite to the order of the list above.
    EXPECT_EQ(col(h.skill, 2), 6) << "skill " << h.skill;
    EXPECT_EQ(col(h.skill, 13), h.least) << "skill " << h.skill;
    EXPECT_EQ(col(h.skill, 11), h.most) << "skill " << h.skill;
  }
  for (int s = 0; s < 304; ++s) {
    // A row of kind 6 may state no amount. Skill 9 has -1 in column 11 and 0 in column 13, and
    // without this skip the comparison of -1 with 0 would fail.
    if (col(s, 2) != 6 || col(s, 11) == -1) continue;
    EXPECT_GE(col(s, 11), col(s, 13)) << "skill " << s;
  }
  // Column holding a chance, a number of ranks, bars, hits or turns.
  const struct {
    // The column is part of each case because the same sort of amount does not always sit in the
    // same place. A skill can appear twice: 17 has 6 in column 11 and 20 in column 12.
    int skill, column, value;
  } amounts[] = {
      {1, 11, 20},  {17, 12, 20},  {21, 11, 50},  {24, 11, 50}, {29, 11, 40}, {35, 11, 40}, {36, 12, 15},
      {39, 11, 20}, {56, 12, 8},   {66, 11, 20},  {74, 11, 15}, {75, 11, 20}, {119, 12, 3}, {2, 7, 25},
      {6, 7, 25},   {10, 7, 25},   {41, 7, 25},   {50, 7, 50},  {58, 7, 50},  {19, 7, 50},  {51, 7, 25},
      {64, 7, 25},  {128, 7, 25},  {22, 11, 25},  {26, 11, 25}, {30, 11, 50}, {43, 11, 25}, {61, 11, 25},
      {70, 11, 25}, {152, 13, 50}, {42, 7, 1},    {49, 7, 5},   {53, 7, 9},   {63, 7, 2},   {115, 7, 2},
      {120, 7, 3},  {17, 11, 6},   {56, 11, 5},   {84, 11, 3},  {89, 11, 2},  {96, 11, 9},  {149, 11, 20},
      {12, 7, 50},  {77, 11, 3},   {148, 13, 50},
  };
  for (const auto& a : amounts) EXPECT_EQ(col(a.skill, a.column), a.value) << "skill " << a.skill;
  // "Here I come!" 4-6 hits, "Scratch Rush" 2-3.
  EXPECT_EQ(col(103, 11) + col(103, 13), 6);
  // In these two rows column 13 is what may be added to column 11, not a lower bound as it is for
  // heals. Skill 103 holds 4 and 2, giving 4 to 6 hits; here 2 with a sum of 3 means column 13 is
  // 1.
  EXPECT_EQ(col(113, 11), 2);
  EXPECT_EQ(col(113, 11) + col(113, 13), 3);
}

// A hit count is needed where the range picks targets at random, and for every row of kind 1
// whatever its range. The -1 that stands for no value elsewhere fails the check.
TEST(SkillData, MultiHitRowsHaveAHitCount) {
  for (int s = 0; s < 304; ++s) {
    const int range = col(s, 3);
    const bool random = range == 7 || range == 12 || range == 14 || range == 16 || range == 18;
    if (!random && col(s, 2) != 1) continue;
    if (col(s, 8) == 172) continue;  // hits from the user's HP or SP digits
    // Rows whose first code is 23 keep the hit count in column 12, because column 11 is taken by
    // another amount. Skill 71 has 100 in column 11 and 1 in column 12, so 1 is the number tested.
    EXPECT_GE(col(s, col(s, 8) == 23 ? 12 : 11), 1) << "skill " << s;
  }
}

TEST(SkillData, PartyRowsDiffer) {
  // A set keeps one copy of equal rows, so it reaches 154 entries only if no two party rows agree
  // in all 14 columns. Rows from 154 on are left out and may repeat.
  const std::set<Row> rows(game::skill_data_tbl.begin(), game::skill_data_tbl.begin() + 154);
  EXPECT_EQ(rows.size(), 154u);
}

TEST(SkillData, RangeNames) {
  EXPECT_EQ(game::tag_hani_moji[0], "単体");
  EXPECT_EQ(game::tag_hani_moji[11], "２ｘ２範囲");
  EXPECT_EQ(game::tag_hani_moji[18], "敵味方全体ランダム");
  EXPECT_EQ(game::e_tag_hani_moji[2], "Self");
  EXPECT_EQ(game::e_tag_hani_moji[12], "2 x 2 Random");
  EXPECT_EQ(game::e_tag_hani_moji[17], "All Allies/Enemies");
  // Codes 0 and 1 read alike; only the English names of 14 and 16 end in a blank.
  EXPECT_EQ(game::tag_hani_moji[1], game::tag_hani_moji[0]);
  EXPECT_EQ(game::e_tag_hani_moji[1], game::e_tag_hani_moji[0]);
  // Both tables are read with the same index, so the Japanese one must be at least as long as the
  // English one. back() needs a non-empty name.
  for (std::size_t i = 0; i < game::e_tag_hani_moji.size(); ++i) {
    const bool blank = game::e_tag_hani_moji[i].back() == ' ';
    // Works in both directions: a blank lost from 14 or 16 fails, and so does a blank added to
    // another name.
    EXPECT_EQ(blank, i == 14 || i == 16) << "code " << i;
    EXPECT_FALSE(game::tag_hani_moji[i].empty());
  }
  EXPECT_EQ(game::e_tag_hani_moji[14], "Cross Random ");
  EXPECT_EQ(game::e_tag_hani_moji[16], "All Random ");
}

}  // namespace
