// The missions' and the monster-count quest's targets, against the stated
// rows and the monsters' English names.
#include "data/tables/monster_mission_tables.h"

#include <gtest/gtest.h>

#include <string_view>

#include "base/numbering.h"
#include "data/texts/text_tables.h"

namespace {

TEST(MonsterMissionTables, EveryMissionRowByTargetName) {
  struct Case {
    std::string_view target;
    int kills, gate_var, gate_min;
  };
  // The position in this list is the mission row, so the order matters. Each line gives the
  // target's name, the kills, and the variable and minimum of the gate: row 0 asks for 10 kills,
  // with variable 21 and minimum 15.
  const Case rows[game::kMissionRows] = {
      {"Swallowtail", 10, 21, 15}, {"Iron Form", 10, 21, 95},       {"Fairy", 10, 21, 120},
      {"Alraune", 2, 21, 120},     {"Blood Centipede", 6, 21, 180}, {"Sky Wyvern", 10, 21, 180},
      {"Glow Moth", 10, 23, 80},   {"Chaos Sorcerer", 8, 23, 160},  {"Apocalypse", 10, 23, 180},
      {"Guard Seal", 10, 24, 10},  {"Hyper Gaon", 10, 24, 10},      {"King Wyvern", 10, 24, 65},
      {"Chaos Drake", 2, 24, 5},   {"Black Knight", 10, 24, 65},    {"Shroom Log", 10, 24, 5},
      {"Chaos Lich", 10, 24, 5},   {"Gold Lobster", 10, 24, 40},    {"Metal Behemoth", 5, 24, 5},
      {"Midgardsormr", 2, 24, 5},  {"Pixie Duster", 10, 24, 5},
  };
  for (int m = 0; m < game::kMissionRows; ++m) {
    const auto& row = game::mission_mon_tbl[static_cast<size_t>(m)];
    const auto& c = rows[m];
    // The target indexes the name table below, so a bad number must stop the test before that
    // lookup.
    ASSERT_GE(row[game::kMissionMonTarget], 0) << m;
    ASSERT_LT(row[game::kMissionMonTarget], game::kMonsterCount) << m;
    EXPECT_EQ(game::e_monster_name_tbl[static_cast<size_t>(row[game::kMissionMonTarget])], c.target) << m;
    EXPECT_EQ(row[game::kMissionMonKills], c.kills) << m;
    EXPECT_EQ(row[game::kMissionMonGateVar], c.gate_var) << m;
    EXPECT_EQ(row[game::kMissionMonGateMin], c.gate_min) << m;
  }
  // Names alone would miss a shift made in both tables at once, so two targets are also pinned by
  // number: Chaos Drake in row 12 and Sky Wyvern in row 5.
  EXPECT_EQ(game::mission_mon_tbl[12][game::kMissionMonTarget], 148);
  EXPECT_EQ(game::mission_mon_tbl[5][game::kMissionMonTarget], 309);
}

TEST(MonsterMissionTables, TheGobblerQuestCountsInSaveVariable33) {
  const auto& q = game::sub_quest_mon_cnt[0];
  // Comparing the full row fixes the column order, with 33 in the fifth place; the name check then
  // ties the target column to a monster.
  EXPECT_EQ(q, (std::array<int16_t, 6>{62, 462, 8, 1, 33, 115}));
  EXPECT_EQ(game::e_monster_name_tbl[static_cast<size_t>(q[game::kSubQuestTarget])], "Gobbler");
}

}  // namespace
