// The battles' enemy groups, the barrel and rock rows of the zones and the
// battle music, against stated rows and the rules that read them.
#include "data/tables/monster_group_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "base/numbering.h"

namespace {

using game::btl_bgm_no_get;
using game::monster_group_row;
namespace mg = game::monster_group;

// The copy lets gtest compare a whole row with a braced list, so length counts as well as values.
std::vector<int16_t> row_of(int32_t battle) {
  const auto s = monster_group_row(battle);
  return {s.begin(), s.end()};
}

TEST(MonsterGroupTables, StatedRowsOfRandomAndFixedGroups) {
  struct Case {
    int battle;
    std::vector<int16_t> row;
  };
  // A random row is four candidates, then fewest, most, the limited monster and its limit: battle
  // 0 draws 1 to 2 from 36 and 216, with limit 1 on monster 216. From battle 120 on, a row is a
  // plain list of slots where -1 leaves a gap, so 182 in battle 132 stands in the third slot.
  const Case cases[] = {
      {0, {36, 36, 36, 216, 1, 2, 216, 1}},
      {11, {48, 60, 120, -1, 2, 4, 120, -1}},  // limited without a limit
      {18, {132, -1, -1, -1, 1, 2, -1, -1}},
      {36, {223, 223, 43, 223, 2, 6, 43, 1}},
      {42, {44, 108, 224, 105, 2, 4, 108, 2}},
      {61, {139, 220, 139, -1, 1, 1, -1, -1}},
      {84, {94, 278, -1, -1, 2, 2, 94, 1}},
      {93, {260, 260, 260, 285, 4, 5, 285, 1}},
      {116, {28, -1, -1, -1, 1, 1, 28, 1}},
      {119, {317, -1, -1, -1, 1, 1, 317, 1}},
      {120, {168}},
      {126, {0}},
      {131, {180, -1, -1, 181}},
      {132, {-1, -1, 182}},
      {136, {-1, 185, 184, -1, -1, 186}},
      {143, {192, 192, -1, -1, -1, 5}},
      {150, {20, 21, 3}},
      {168, {-1, -1, -1, 313, 314}},
      {173, {158, 158, 158, 158, 158, 219}},
      {191, {10}},
      {192, {11}},
  };
  for (const auto& c : cases) EXPECT_EQ(row_of(c.battle), c.row) << "battle " << c.battle;
}

TEST(MonsterGroupTables, RandomRowsHoldCandidatesACountAndALimit) {
  for (int b = 0; b < game::kRandomGroups; ++b) {
    const auto r = row_of(b);
    // Fatal on purpose: the checks below index up to the eighth entry and would read past a
    // shorter vector.
    ASSERT_EQ(r.size(), 8u) << b;
    bool any = false;
    for (int i = 0; i < mg::kCandidates; ++i) {
      EXPECT_GE(r[i], -1) << b;
      EXPECT_LT(r[i], game::kMonsterCount) << b;
      // Unused candidates are -1, and 0 is a real monster number, hence >= 0 and not > 0.
      any = any || r[i] >= 0;
    }
    EXPECT_TRUE(any) << b;
    EXPECT_GE(r[mg::kFewest], 1) << b;
    EXPECT_LE(r[mg::kFewest], r[mg::kMost]) << b;
    EXPECT_LE(r[mg::kMost], game::kGroupSlots) << b;
    // Without a limited monster the limit must be -1 too. The reverse is allowed: battle 11 names
    // 120 but has limit -1.
    if (r[mg::kLimited] != -1) {
      bool candidate = false;
      // The limit has to concern a monster the row can offer, as 216 is the fourth candidate of
      // battle 0.
      for (int i = 0; i < mg::kCandidates; ++i) candidate = candidate || r[i] == r[mg::kLimited];
      EXPECT_TRUE(candidate) << b;
    } else {
      EXPECT_EQ(r[mg::kLimit], -1) << b;
    }
  }
}

TEST(MonsterGroupTables, FixedRowsHoldOneToSixSlotsWithAMonster) {
  for (int b = game::kRandomGroups; b < game::kMonsterGroups; ++b) {
    const auto r = row_of(b);
    EXPECT_GE(r.size(), 1u) << b;
    EXPECT_LE(r.size(), 6u) << b;
    // Gaps are fine, a row of nothing but gaps is not. Battle 126 passes with the single entry 0.
    bool any = false;
    for (int16_t m : r) {
      EXPECT_GE(m, -1) << b;
      EXPECT_LT(m, game::kMonsterCount) << b;
      any = any || m >= 0;
    }
    EXPECT_TRUE(any) << b;
  }
}

TEST(MonsterGroupTables, ABattleNumberOutsideTheTableHasAnEmptyRow) {
  // 193 is the first number past the last row. The two extremes would show any arithmetic done on
  // the number before its range is checked.
  for (int32_t b : {-1, 193, 1000, INT_MIN, INT_MAX}) EXPECT_TRUE(monster_group_row(b).empty()) << b;
}

TEST(MonsterGroupTables, EveryFixedGroupIsABossBattleInOrder) {
  // The boss table must run on from 120 without gaps or swaps, in step with the fixed rows.
  for (int i = 0; i < game::kBossBattles; ++i)
    EXPECT_EQ(game::btl_bgm_bos_tbl[static_cast<size_t>(i)], 120 + i) << i;
}

TEST(MonsterGroupTables, BattleMusicByBattleNumber) {
  struct Case {
    int32_t battle;
    int32_t bgm;
  };
  // Both edges of the boss range are covered: 119 and 193 give 2, 120 and 192 give 3. Battle 150
  // is an exception with 4, while its neighbours 149 and 151 stay at 3. A number without a row,
  // such as -1, still gets music 2.
  const Case cases[] = {
      {0, 2},   {119, 2}, {120, 3}, {149, 3}, {150, 4}, {151, 3},
      {160, 4}, {192, 3}, {193, 2}, {-1, 2},  {116, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(btl_bgm_no_get(c.battle), c.bgm) << "battle " << c.battle;
}

TEST(MonsterGroupTables, StatedBarrelAndRockRows) {
  struct Case {
    int zone;
    // Each pair is tier, then attempts: {5, 2} would be tier 5 with two attempts. A tier of -1
    // still carries one attempt.
    std::array<int8_t, 2> kibako, iwa;
  };
  const Case cases[] = {
      {0, {-1, 1}, {-1, 1}}, {3, {0, 1}, {0, 1}},   {9, {1, 2}, {1, 2}},  {19, {5, 1}, {5, 1}},
      {24, {-1, 1}, {0, 1}}, {35, {3, 1}, {2, 1}},  {36, {3, 1}, {2, 1}}, {40, {-1, 1}, {3, 1}},
      {41, {3, 2}, {3, 2}},  {57, {4, 2}, {4, 2}},  {71, {3, 1}, {3, 1}}, {74, {1, 1}, {1, 1}},
      {76, {5, 5}, {-1, 1}}, {77, {-1, 1}, {5, 5}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::haichi_kibako_tbl[static_cast<size_t>(c.zone)], c.kibako) << "zone " << c.zone;
    EXPECT_EQ(game::haichi_iwa_tbl[static_cast<size_t>(c.zone)], c.iwa) << "zone " << c.zone;
  }
}

TEST(MonsterGroupTables, RocksFollowTheBarrelsOutsideTheirOwnRows) {
  // These six zones may have a rock row unlike their barrel row; the stated rows above pin both. A
  // new zone that differs has to be added here.
  const std::vector<int> own{24, 35, 36, 40, 76, 77};
  for (int z = 0; z < game::kEncounterZones; ++z) {
    const auto k = game::haichi_kibako_tbl[static_cast<size_t>(z)];
    const auto i = game::haichi_iwa_tbl[static_cast<size_t>(z)];
    for (const auto& r : {k, i}) {
      EXPECT_GE(r[game::kTierColumn], -1) << z;
      EXPECT_LE(r[game::kTierColumn], game::kTopTier) << z;
      EXPECT_GE(r[game::kAttemptsColumn], 1) << z;
    }
    if (std::find(own.begin(), own.end(), z) == own.end()) {
      EXPECT_EQ(k, i) << z;
    }
  }
}

TEST(MonsterGroupTables, APlaceOutsideTheZoneRowsHasNoBarrelsOrRocks) {
  // 78 is just past the highest stated zone. 127, 128 and -128 lie around the limits of int8_t,
  // where a narrowed zone number would wrap.
  for (int32_t z : {-1, 78, 127, 128, -128})
    for (const auto* t : {&game::haichi_kibako_tbl, &game::haichi_iwa_tbl})
      EXPECT_EQ(game::haichi_row_get(*t, z), game::kNoHaichi) << z;
  // A valid zone goes through the same lookup, so one that returned kNoHaichi for everything would
  // fail.
  EXPECT_EQ(game::haichi_row_get(game::haichi_kibako_tbl, 76), (std::array<int8_t, 2>{5, 5}));
}

}  // namespace
