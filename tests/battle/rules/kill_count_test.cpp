// Kills counted for the accepted mission and the monster-count quest.
#include "battle/rules/kill_count.h"

#include <gtest/gtest.h>

#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

// The quest's monster. The row with 116, its neighbour, leaves the quest counter at 3, so the
// match is on this exact number.
constexpr int kGobbler = 115;
// Index into scr_flg, while the counter below is an index into scr_hensu. Quest kills count at
// flag value 1; at 0 and at 2 the counter stays as it was.
constexpr int kQuestFlag = 462;
constexpr int kQuestCounter = 33;

struct Case {
  const char* what;
  int quest_flag, quest_count;  // before
  int mission, mission_count;   // before
  int monster;
  int quest_after, mission_after;
};

// Quest rows stop at eight: 7 becomes 8 and 8 stays 8. A mission counts up to its own number of
// kills and then holds 99 for done, so mission 12 goes 0, 1, 99.
TEST(KillCount, QuestAndMissionCounters) {
  const Case cases[] = {
      {"a Gobbler while the quest runs", 1, 0, -1, 0, kGobbler, 1, 0},
      {"the eighth Gobbler", 1, 7, -1, 0, kGobbler, 8, 0},
      {"a Gobbler past the eight", 1, 8, -1, 0, kGobbler, 8, 0},
      {"a Gobbler after the quest", 2, 3, -1, 0, kGobbler, 3, 0},
      {"a Gobbler before the quest", 0, 0, -1, 0, kGobbler, 0, 0},
      {"another monster", 1, 3, -1, 0, 116, 3, 0},
      {"the first Chaos Drake of mission 12", 0, 0, 12, 0, 148, 0, 1},
      {"the second Chaos Drake finishes mission 12", 0, 0, 12, 1, 148, 0, 99},
      {"a done mission stays done", 0, 0, 12, 99, 148, 0, 99},
      {"a target of mission 3 while mission 7 runs", 0, 0, 7, 2, 90, 0, 2},
      {"no mission", 0, 0, -1, 4, 148, 0, 4},
      {"a Swallowtail for mission 0", 0, 0, 0, 9, 120, 0, 99},
      {"the Gobbler counts for the quest and not a mission", 1, 0, 3, 0, kGobbler, 1, 0},
      {"a count past the kills needed is done", 0, 0, 12, 5, 148, 0, 99},
      {"mission 20 is no mission", 0, 0, 20, 4, 276, 0, 4},
      {"a mission far past the table", 0, 0, 30000, 4, 276, 0, 4},
  };
  test::HeadlessGame g;
  auto& app = g.app();
  for (const auto& c : cases) {
    // One game serves all rows, so the counters of the row before have to go first.
    app.scr_hensu.fill(0);
    app.scr_flg.fill(0);
    app.scr_flg[kQuestFlag] = static_cast<int8_t>(c.quest_flag);
    app.scr_hensu[kQuestCounter] = static_cast<int16_t>(c.quest_count);
    // Zero is a mission of its own, so a row without one has to write -1 over the cleared entry.
    app.scr_hensu[game::save_var::kMission] = static_cast<int16_t>(c.mission);
    app.scr_hensu[game::save_var::kMissionDefeats] = static_cast<int16_t>(c.mission_count);
    game::btl_kill_count(g.gs(), app, c.monster);
    EXPECT_EQ(app.scr_hensu[kQuestCounter], c.quest_after) << c.what;
    EXPECT_EQ(app.scr_hensu[game::save_var::kMissionDefeats], c.mission_after) << c.what;
  }
}

}  // namespace
