// The skill rows against the two tables of the multi-hit timing and the
// percent-of-HP blows: every skill with a hit-wait row is a random-hit skill
// (kind 1 or a random range) whose hit count, as the hit-count rule works it
// out from the row, has a wait for every hit and a hit for every wait; every
// per-hit effect belongs to a random-hit skill; the random-hit skills without
// a wait row are the few the fixed counts of kinds and ranges leave; and the
// percent-of-HP rows hold their percentages.  Read from the real tables, so
// that a later edit of a row that breaks the rhythm fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "base/game_lib.h"
#include "battle/rules/hit_rules.h"
#include "data/tables/effect_timing_tables.h"
#include "data/tables/skill_codes.h"
#include "data/tables/skill_data.h"
#include "data/texts/text_tables.h"
#include "support/scripted_srnd.h"

namespace {

namespace skl = game::skl;
using game::SkillRow;

const SkillRow& row(int s) {
  return game::skill_data_tbl[static_cast<size_t>(s)];
}

// Timed skills that stay outside the random-hit group, each held there by a
// fixed part of its row; the test below checks that the reason still holds,
// so that the exception goes when it does.
struct Kept {
  int skill;
  const char* why;
  bool (*still)(const SkillRow&);
};
const Kept kKeptOut[] = {
    // The float spell: recovery (kind 6) with code 14, the one skill the
    // field's skill use lifts a member with; a kind 6 row in the group
    // would deal damage to the allies it floats.
    {48, "the field's float spell",
     [](const SkillRow& r) { return r[skl::kKind] == skl::kKindRecovery && r[skl::kCode1] == skl::kFloat; }},
    // "Chaos Dimension" swaps HP and MP by code 93, a rule of the status-code
    // loop that the group's code step never runs.
    {185, "Chaos Dimension's HP and MP swap",
     [](const SkillRow& r) { return r[skl::kCode1] == skl::kSwapHpMp; }},
};

const Kept* kept_out(int s) {
  for (const Kept& k : kKeptOut)
    if (k.skill == s) return &k;
  return nullptr;
}

struct Hits {
  int lo = INT_MAX, hi = 0;
};

// The fewest and the most hits skill `s` can get, by the hit-count rule
// itself: every HP and SP from 0 to 999 for the counts from digits (the
// rule reads no digit above the hundreds), every draw of the random extra
// hits; the skill is the action's own.
Hits hit_range(game::GameLib& app, int s) {
  const SkillRow& r = row(s);
  app.skillIdxSta = s;
  Hits h;
  auto count = [&](int32_t hp, int32_t sp, std::initializer_list<int32_t> draws) {
    test::ScriptedSrnd srnd(app, draws);
    const int32_t n = game::skl_atk_num_get(app, s, hp, sp);
    EXPECT_TRUE(srnd.all_drawn()) << "skill " << s;
    h.lo = std::min(h.lo, n);
    h.hi = std::max(h.hi, n);
  };
  if (r[skl::kCode1] == skl::kExtraHits || r[skl::kCode2] == skl::kExtraHits) {
    for (int32_t k = 0; k <= r[skl::kParam3]; ++k) count(0, 0, {k});
    if (r[skl::kParam3] < 0) count(0, 0, {});
  } else if (r[skl::kCode1] == skl::kHpDigits) {
    for (int32_t v = 0; v < 1000; ++v) count(v, v, {});
  } else {
    count(0, 0, {});
  }
  return h;
}

TEST(SkillTiming, EveryTimedSkillHitsRandomlyWithAHitForEveryWait) {
  auto app = std::make_unique<game::GameLib>();
  for (const game::SklHitWait& w : game::skl_dam_wait_tbl) {
    const SkillRow& r = row(w.skill);
    if (const Kept* k = kept_out(w.skill)) {
      EXPECT_TRUE(k->still(r)) << "skill " << w.skill << ": kept out for " << k->why
                               << ", which no longer holds; put it in the group";
      EXPECT_FALSE(skl::random_hit_group(r)) << "skill " << w.skill;
      continue;
    }
    if (!skl::random_hit_group(r)) {
      ADD_FAILURE() << "skill " << w.skill << " has " << w.count << " waits but hits once";
      continue;
    }
    // Counts from the battle (enemies placed, combatants standing, SP of the
    // others) are not the row's to give.
    for (const int code : {163, 164, 188}) EXPECT_NE(r[skl::kCode1], code) << "skill " << w.skill;
    const Hits h = hit_range(*app, w.skill);
    EXPECT_GE(h.lo, 1) << "skill " << w.skill;
    EXPECT_LE(h.hi, w.count) << "skill " << w.skill << ": hits past its " << w.count << " waits";
    EXPECT_EQ(h.hi, w.count) << "skill " << w.skill << ": waits left without a hit";
  }
}

TEST(SkillTiming, EveryPerHitEffectBelongsToATimedRandomHitSkill) {
  std::set<int> timed;
  for (const game::SklHitWait& w : game::skl_dam_wait_tbl) timed.insert(w.skill);
  for (const auto& e : game::skl_ran_efe_tbl) {
    const int s = e[0];
    EXPECT_TRUE(timed.count(s)) << "skill " << s << " shows a per-hit effect but has no rhythm";
    if (const Kept* k = kept_out(s)) {
      EXPECT_TRUE(k->still(row(s))) << "skill " << s;
      continue;
    }
    EXPECT_TRUE(skl::random_hit_group(row(s))) << "skill " << s << ": its effect " << e[1] << " never plays";
  }
}

// The fixed counts of the table (kind 1: 23 rows; the random ranges 7, 12,
// 14, 16 and 18: 2, 1, 2, 27 and 1 rows) make a group of at most 56; the 51
// timed skills in it leave five rows that hit at once: Roulette Death (a
// fixed row), Holy Cross (the cross range's other row),
// Scratch Rush (its description's 2-3 hits), Rapid Punches (the wraith's
// forced blow) and Twin Slash.
TEST(SkillTiming, TheRandomHitSkillsWithoutARhythmAreTheFewTheCountsLeave) {
  std::set<int> timed;
  for (const game::SklHitWait& w : game::skl_dam_wait_tbl) timed.insert(w.skill);
  std::set<int> without;
  int group = 0, overlap = 0;
  for (int s = 0; s < 304; ++s) {
    const SkillRow& r = row(s);
    if (!skl::random_hit_group(r)) continue;
    ++group;
    overlap += r[skl::kKind] == skl::kKindMultiHit && skl::random_range(r[skl::kRange]);
    if (!timed.count(s)) without.insert(s);
  }
  EXPECT_EQ(group, 56);
  EXPECT_EQ(overlap, 0) << "a multi-hit row with a random range takes two places of the group";
  EXPECT_EQ(without, (std::set<int>{11, 71, 113, 242, 262}));
}

TEST(SkillCodes, TheHpPercentRowsHoldTheStatedPercentages) {
  // Stomp and Grind take 50 % of the target's HP, Shadow Blast 80 %, all
  // three with column 11 not 0 (a hit that takes nothing ends there).
  const std::map<std::string_view, std::pair<std::string_view, int>> stated{
      {"Stomp", {"踏みつぶし", 50}}, {"Grind", {"のしかかり", 50}}, {"Shadow Blast", {"ダークブラスト", 80}}};
  std::set<std::string_view> seen;
  for (int s = 0; s < 304; ++s) {
    const SkillRow& r = row(s);
    if (r[skl::kCode1] != skl::kHpPercent) continue;
    const std::string_view en = game::e_skill_name_tbl[static_cast<size_t>(s)];
    const auto it = stated.find(en);
    ASSERT_NE(it, stated.end()) << "skill " << s << " (" << en << ") takes a percent of HP";
    EXPECT_EQ(game::skill_name_tbl[static_cast<size_t>(s)], it->second.first) << "skill " << s;
    EXPECT_EQ(r[skl::kPower], it->second.second) << en << ": the percent the rule reads";
    EXPECT_NE(r[skl::kParam1], 0) << en;
    seen.insert(en);
  }
  EXPECT_EQ(seen.size(), stated.size());
  // The chain's other codes of that step occur in no row.
  for (int s = 0; s < 304; ++s)
    for (const int code : {42, 46, 72, 136, 196, 203}) EXPECT_NE(row(s)[skl::kCode1], code) << "skill " << s;
}

}  // namespace
