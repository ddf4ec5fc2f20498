// The enemy thinking tables: the shape every pattern keeps so that a
// decision always finds a rule, stated patterns and lists, and the draw
// over a chance list.
#include "data/tables/enemy_think_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "base/game_lib.h"
#include "base/random_math.h"

namespace {

using game::btl_mon_act_tbl;
using game::btl_mon_thk_rule;
using game::btl_mon_thk_rule_cnt;
using game::btl_mon_thk_tbl;

// Copies a pattern's raw values so that they can be compared with a written-out row. The pattern
// number must be valid, unlike in btl_mon_thk_rule, which accepts bad ones.
std::vector<int16_t> pattern(int p) {
  const auto s = btl_mon_thk_tbl[static_cast<size_t>(p)];
  return {s.begin(), s.end()};
}

// Copies a list as int, matching the vector<int> rows it is compared with. The values alternate
// between a chance and an action.
std::vector<int> list_of(int l) {
  const auto s = btl_mon_act_tbl[static_cast<size_t>(l)];
  return {s.begin(), s.end()};
}

// A row is one leading value, then rules of six values, then the end mark. Pattern 22 has 14
// values: (14 - 2) / 6 = 2 rules. The last rule must have no condition and no limit, so that
// something is left to choose when every earlier rule is refused.
TEST(EnemyThinkTables, EveryPatternEndsWithAnUnconditionalRuleOnAnActionList) {
  for (int p = 0; p < game::kThinkPatterns; ++p) {
    const auto row = pattern(p);
    ASSERT_GE(row.size(), 8u) << p;
    EXPECT_EQ((row.size() - 2) % game::kThinkRuleSize, 0u) << "6n + 2 values, pattern " << p;
    EXPECT_EQ(row[0], 0) << "target list, pattern " << p;
    EXPECT_EQ(row.back(), game::kThinkEnd) << p;
    const int n = btl_mon_thk_rule_cnt(p);
    EXPECT_LE(n, game::kThinkRuleMax) << "rule counters per enemy, pattern " << p;
    const auto last = btl_mon_thk_rule(p, n - 1);
    EXPECT_EQ(last.cond, 0) << p;
    EXPECT_EQ(last.ailing_only, 0) << p;
    EXPECT_EQ(last.limit, 0) << p;
    EXPECT_GE(last.action, 0) << p;
    EXPECT_LT(last.action, game::kActionLists) << p;
    // Reading one rule past the last yields the end mark, so a walk over the rules can stop on it
    // without asking for the count.
    EXPECT_EQ(btl_mon_thk_rule(p, n).cond, game::kThinkEnd) << "past the last rule, pattern " << p;
  }
}

TEST(EnemyThinkTables, RulesUseOnlyTheCodesTheGameKnows) {
  const std::set<int> conds{0, 1, 2, 4, 5, 9, 11, 15, 16};
  const std::set<int> limits{0, 1, 99, 100};
  for (int p = 0; p < game::kThinkPatterns; ++p)
    for (int k = 0; k < btl_mon_thk_rule_cnt(p); ++k) {
      const auto r = btl_mon_thk_rule(p, k);
      EXPECT_TRUE(conds.count(r.cond)) << p << "/" << k;
      EXPECT_TRUE(limits.count(r.limit)) << p << "/" << k;
      // A rule's action is either an event code or the number of an action list. Events may carry
      // a parameter in ev_param, and for list rules that field has to stay 0.
      if (game::btl_mon_thk_is_event(r)) {
        EXPECT_TRUE(r.action == game::kThinkEvMessage || r.action == game::kThinkEvSkill) << p << "/" << k;
        EXPECT_NE(r.cond, 0) << "an event needs a condition the turn-start check tests, " << p << "/" << k;
      } else {
        EXPECT_LT(r.action, game::kActionLists) << p << "/" << k;
        EXPECT_EQ(r.ev_param, 0) << p << "/" << k;
      }
      if (r.action == game::kThinkEvSkill) {
        EXPECT_GE(r.ev_param, 154) << "enemy skills, " << p << "/" << k;
        EXPECT_LE(r.ev_param, 303) << p << "/" << k;
      }
      // With condition 0 the parameter is 0 except in rule 4 of patterns 70 and 71, which hold 3.
      // The exception is spelled out so that other stray parameters still fail.
      const bool stated_param = (p == 70 || p == 71) && k == 4;
      if (r.cond == 0) {
        EXPECT_EQ(r.param, stated_param ? 3 : 0) << p << "/" << k;
      }
      // The comparison binds before the ?: choice, so 1 is expected for the first rule of pattern
      // 92 and 0 for all the others.
      EXPECT_EQ(r.ailing_only, p == 92 && k == 0 ? 1 : 0) << p << "/" << k;
    }
}

TEST(EnemyThinkTables, SingleRulePatternsNameTheirLists) {
  std::map<int, int> lists{{0, 0}, {21, 38}, {69, 1}, {94, 1}, {95, 38}};
  // Patterns 1 to 20 use the list five above their own number, so pattern 7 must name list 12.
  for (int p = 1; p <= 20; ++p) lists[p] = p + 5;
  for (const auto& [p, l] : lists) {
    EXPECT_EQ(btl_mon_thk_rule_cnt(p), 1) << p;
    EXPECT_EQ(pattern(p), (std::vector<int16_t>{0, 0, 0, static_cast<int16_t>(l), 0, 0, 0, -1})) << p;
  }
}

// Whole rows are compared here, including the leading value and the end mark. In pattern 28 the
// second rule is 9, 30, 107, 0, 170, 1: condition, parameter, action, ailing_only, ev_param and
// limit, in that order.
TEST(EnemyThinkTables, StatedPatternsValueByValue) {
  struct Case {
    int p;
    std::vector<int16_t> row;
  };
  const Case cases[] = {
      {22, {0, 11, 1, 24, 0, 0, 1, 0, 0, 18, 0, 0, 0, -1}},
      {28, {0, 11, 1, 4, 0, 0,  1, 9, 30, 107, 0, 170, 1, 2, 5, 4,
            0, 0,  0, 2, 8, 32, 0, 0, 0,  0,   0, 8,   0, 0, 0, -1}},
      {92, {0, 1, 100, 102, 1, 0, 1, 0, 0, 0, 0, 0, 0, -1}},
      {77, {0, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}},
      {55, {0, 11, 1, 107, 0, 157, 1, 16, 9, 34, 0, 0, 0, 2, 2, 3,
            0, 0,  0, 15,  2, 1,   0, 0,  0, 0,  0, 2, 0, 0, 0, -1}},
  };
  for (const auto& c : cases) EXPECT_EQ(pattern(c.p), c.row) << "pattern " << c.p;
}

TEST(EnemyThinkTables, StatedRulesOfTheLongPatterns) {
  // The rule number k counts from 0, while rules is the pattern's full count, so k = 2 is the
  // third of ten.
  struct Case {
    int p, k, rules;
    game::MonThinkRule r;
  };
  const Case cases[] = {
      {60, 2, 10, {15, 3, 107, 0, 292, 99}},  // a forced skill that can never fire
      {60, 5, 10, {4, 1, 4, 0, 0, 1}},         {78, 10, 12, {4, 1, 15, 0, 0, 99}},
      {79, 5, 14, {11, 18, 107, 0, 274, 100}}, {79, 12, 14, {1, 50, 26, 0, 0, 0}},
      {80, 0, 10, {1, 100, 107, 0, 303, 1}},   {90, 6, 8, {11, 4, 107, 0, 182, 100}},
      {93, 0, 8, {11, 2, 34, 0, 0, 0}},        {70, 4, 6, {0, 3, 32, 0, 0, 0}},
      {49, 3, 6, {2, 4, 107, 0, 225, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(btl_mon_thk_rule_cnt(c.p), c.rules) << c.p;
    const auto r = btl_mon_thk_rule(c.p, c.k);
    // Both rules are turned into arrays so that all six fields are compared at once. The extra
    // parentheses are needed because the macro would otherwise split its arguments at the commas
    // inside the braces.
    EXPECT_EQ((std::array{r.cond, r.param, r.action, r.ailing_only, r.ev_param, r.limit}),
              (std::array{c.r.cond, c.r.param, c.r.action, c.r.ailing_only, c.r.ev_param, c.r.limit}))
        << c.p << "/" << c.k;
  }
}

// A bad pattern number gives usable values instead of failing: the count is 0, the first rule is
// already the end mark, and its action is list 0. Pattern 96 is the first number past the table.
TEST(EnemyThinkTables, ABadPatternReadsAsTheEndMarkWithANormalAttack) {
  for (int p : {-1, 96, 300}) {
    const auto r = btl_mon_thk_rule(p, 0);
    EXPECT_EQ(r.cond, game::kThinkEnd) << p;
    EXPECT_EQ(r.action, 0) << "list 0: a normal attack, pattern " << p;
    EXPECT_EQ(btl_mon_thk_rule_cnt(p), 0) << p;
    EXPECT_EQ(game::btl_mon_thk_tag_row(p), 0) << p;
  }
  // A negative rule number is answered with the end mark too, even though pattern 22 itself is
  // valid.
  EXPECT_EQ(btl_mon_thk_rule(22, -1).cond, game::kThinkEnd);
}

// A list is a row of (chance, action) pairs. The closing chance of 100 is always taken, so a draw
// cannot run off the end, and a chance of 0 is ruled out because its pair could never be chosen.
TEST(EnemyThinkTables, EveryActionListEndsAtAHundred) {
  for (int l = 0; l < game::kActionLists; ++l) {
    const auto pairs = list_of(l);
    // An empty list would make size() - 2 wrap around to a huge index, so the test has to stop
    // here first.
    ASSERT_GE(pairs.size(), 2u) << l;
    EXPECT_EQ(pairs.size() % 2, 0u) << l;
    EXPECT_EQ(pairs[pairs.size() - 2], 100) << l;
    for (size_t i = 0; i < pairs.size(); i += 2) {
      EXPECT_GT(pairs[i], 0) << l;
      EXPECT_LE(pairs[i], 100) << l;
      EXPECT_GE(pairs[i + 1], 0) << l;
      EXPECT_LE(pairs[i + 1], 10) << "action codes 0-10, list " << l;
    }
  }
  for (const auto& tl : game::btl_mon_tag_thk_tbl) EXPECT_EQ(tl[tl.size() - 2], 100);
}

TEST(EnemyThinkTables, StatedActionLists) {
  const std::pair<int, std::vector<int>> stated[] = {
      {0, {100, 0}},
      {5, {100, 7}},
      {12, {10, 0, 100, 3}},
      {13, {80, 0, 50, 3, 100, 4}},
      {17, {40, 0, 66, 3, 100, 4}},
      {29, {30, 0, 50, 5, 100, 6}},
      {34, {100, 10}},
      {36, {34, 3, 50, 4, 100, 5}},
      {40, {30, 0, 57, 3, 100, 1}},
      {41, {80, 1, 50, 4, 100, 3}},
      {43, {50, 5, 100, 10}},
      {45, {20, 0, 50, 3, 100, 6}},
  };
  for (const auto& [l, pairs] : stated) EXPECT_EQ(list_of(l), pairs) << l;
}

// Each pair's chance applies to what the earlier pairs left over.
TEST(EnemyThinkTables, ChancesApplyToThePairsLeftOver) {
  struct Case {
    int list;
    std::map<int, double> share;
  };
  // In list 13 the chances are 80, 50 and 100. The first takes 80% of the draws, the second half
  // of the remaining 20%, which is 10%, and the last the other 10%. In list 36, 34% leaves 66%,
  // which is halved into 33% and 33%.
  const Case cases[] = {
      {13, {{0, 0.80}, {3, 0.10}, {4, 0.10}}},
      {41, {{1, 0.80}, {4, 0.10}, {3, 0.10}}},
      {36, {{3, 0.34}, {4, 0.33}, {5, 0.33}}},
  };
  auto app = std::make_unique<game::GameLib>();
  game::srnd_seed(*app);
  // With this many draws the spread of a measured share is about 0.003, so the tolerance of 0.02
  // leaves ample room and still tells 0.80 from the 0.50 or 0.10 that another reading would give.
  constexpr int kDraws = 20000;
  for (const auto& c : cases) {
    std::map<int, int> seen;
    for (int i = 0; i < kDraws; ++i) ++seen[game::btl_mon_act_draw(*app, game::srnd, c.list)];
    for (const auto& [action, share] : c.share)
      EXPECT_NEAR(seen[action] / static_cast<double>(kDraws), share, 0.02) << c.list << " action " << action;
    // Looking up an action that was never drawn adds it to the map with 0, so a missing action
    // fails by its share above. This size check catches the opposite case, an action that was not
    // expected.
    EXPECT_EQ(seen.size(), c.share.size()) << c.list;
  }
}

// Two generators start from the same seed. One is used by the draws and the other is stepped by
// hand, so equal next numbers show that both have used up the same amount. The comparing calls
// advance both, which keeps them level for the next part.
TEST(EnemyThinkTables, ADrawTakesOneRandomNumberPerPairTried) {
  auto a = std::make_unique<game::GameLib>();
  auto b = std::make_unique<game::GameLib>();
  game::srnd_seed(*a);
  game::srnd_seed(*b);
  EXPECT_EQ(game::btl_mon_act_draw(*a, game::srnd, 0), 0);
  EXPECT_EQ(game::btl_mon_tag_thk_draw(*a, game::srnd, 40), 0);
  game::srnd(*b);
  game::srnd(*b);
  EXPECT_EQ(game::srnd(*a), game::srnd(*b)) << "one number for each single-pair list";

  // A chance of 0 is never met, so both pairs are tried and refused. That costs two numbers,
  // matched by the two steps of b below, and the result falls back to 5, the value of the first
  // pair.
  const std::array<int8_t, 4> never{0, 5, 0, 7};
  EXPECT_EQ(game::btl_chance_pair_draw(*a, game::srnd, never), 5) << "no pair taken: the first pair's value";
  game::srnd(*b);
  game::srnd(*b);
  EXPECT_EQ(game::srnd(*a), game::srnd(*b));

  EXPECT_EQ(game::btl_mon_act_draw(*a, game::srnd, 46), 0) << "a list past the table attacks without drawing";
  // Here b is not stepped first, because the draw above must not have used a number.
  EXPECT_EQ(game::srnd(*a), game::srnd(*b));
}

}  // namespace
