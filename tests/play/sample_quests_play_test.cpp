// The sample world's quests and the guild: the opening starts the first main
// quest, the mayor starts the Gobbler hunt once, the guild's mission clerk
// enrols the party and hands over to the mission board, and the cave's
// push room brings the hunt's and the first mission's monsters off the
// road while the road's way through it stays quiet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/numbering.h"
#include "data/tables/encounter_tables.h"
#include "data/tables/monster_group_tables.h"
#include "data/tables/monster_mission_tables.h"
#include "field/events/field_events.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/test_support.h"

namespace {

namespace sv = game::save_var;
using test::face;
using test::settle;
using test::walk_to;

constexpr int kWorld = 0, kTown = 1, kGallery = 19;
constexpr int kMainQuest0 = 400;  // quest 0's state: 1 under way
constexpr int kGuildStory = 21;   // the missions show from 15
constexpr int kNoZone = -1, kZoneBirds = 4, kZoneGobblers = 40;

const auto& gobbler_row() {
  return game::sub_quest_mon_cnt[0];
}

// Talks to whoever stands in front and reads through; a facility screen
// that stays open is left with the back key.  The last page's tap may also
// walk the leader off: callers walk back.
void talk(test::Play& p) {
  auto& a = p.app();
  for (int i = 0; i < 3 && a.scr_msg_idx == -1 && a.scr_msg_wait == 0; ++i) {
    test::decide(p);
    p.run(30);
  }
  ASSERT_TRUE(a.scr_msg_idx != -1 || a.scr_msg_wait != 0) << "a message opens";
  for (int page = 0; page < 20 && (a.scr_msg_idx != -1 || a.scr_msg_wait != 0); ++page)
    p.run(40, a.scr_hensu[sv::kFacilityState] == 3 ? "0 press back\n" : "0 tap 480 320\n");
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_msg_idx, -1) << "no message is left open";
  EXPECT_EQ(a.scr_flg[game::save_flag::kEventLock], 0) << "the player is free";
}

// Walks back to cell (x, y) from wherever the last tap left the leader:
// along the column to row y, then along the row.
void back_to(test::Play& p, int x, int y) {
  auto& a = p.app();
  const auto me = test::leader(p);
  const int cx = a.gchr_x[me] / game::grid::kCell, cy = a.gchr_y[me] / game::grid::kCell;
  if (cy != y) {
    ASSERT_TRUE(walk_to(p, cy < y ? "down" : "up", -1, y));
  }
  if (cx != x) {
    ASSERT_TRUE(walk_to(p, cx < x ? "right" : "left", x, -1));
  }
  test::expect_at(p, kTown, x, y, "back for another word");
}

void enter_town(test::Play& p) {
  ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(p));
  test::expect_at(p, kTown, 4, 9, "inside the gate");
}

// No field event that the new save state lets come due on a shipped map
// lacks its message.
void expect_due_events_shown(test::Play& p) {
  const std::string res = GAME_SAMPLE_WORLD;
  const std::string common = test::read_file(res + "/mstr_000.bin");
  for (int m = 0; m < game::kMapCount; ++m) {
    char name[32];
    std::snprintf(name, sizeof name, "/mstr_%03d.bin", m + 1);
    if (!std::filesystem::exists(res + name)) continue;
    const int e = game::chk_event(*p.host.gs, p.app(), 0, m);
    if (e == game::kNoFieldEvent) continue;
    const std::string label = "\\" + std::to_string(10000 + e) + std::string(1, '\0');
    EXPECT_TRUE(test::read_file(res + name).find(label) != std::string::npos ||
                common.find(label) != std::string::npos)
        << "map " << m << ": event " << e << " is due and has no message";
  }
}

TEST(SampleQuestsPlay, TheOpeningStartsTheFirstMainQuest) {
  test::Play p(test::sample_world());
  auto& a = p.app();
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, a);
  EXPECT_EQ(a.scr_flg[kMainQuest0], 0) << "a new game's save has no quest under way";
  test::load_map(p, kWorld, 30);
  ASSERT_TRUE(p.run_until([&] { return a.scr_msg_idx != -1; }, p.host.gsys.steps_run + 300)) << "the opening";
  test::tap_through(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_flg[kMainQuest0], 1) << "quest 0 under way";
  expect_due_events_shown(p);
}

TEST(SampleQuestsPlay, TheMayorStartsTheGobblerHuntOnce) {
  test::Play p(test::sample_world());
  enter_town(p);
  auto& a = p.app();
  const auto& row = gobbler_row();
  const auto flag = static_cast<size_t>(row[game::kSubQuestFlag]);
  ASSERT_EQ(flag, static_cast<size_t>(400 + row[game::kSubQuestNo])) << "the row's flag is its quest's state";
  ASSERT_EQ(a.scr_flg[flag], 0);
  // Up from the gate and west: the mayor stands left of (2, 6).
  ASSERT_TRUE(walk_to(p, "up", -1, 6));
  ASSERT_TRUE(walk_to(p, "left", 2, -1));
  test::expect_at(p, kTown, 2, 6, "beside the mayor");
  face(p, "left");
  talk(p);
  EXPECT_EQ(a.scr_flg[flag], 1) << "the hunt is under way";
  EXPECT_EQ(a.scr_hensu[static_cast<size_t>(row[game::kSubQuestCounter])], 0) << "nothing counted yet";

  // Asked again, with the hunt under way or done, she starts nothing anew.
  for (const int8_t state : {int8_t{1}, int8_t{2}}) {
    a.scr_flg[flag] = state;
    back_to(p, 2, 6);
    face(p, "left");
    talk(p);
    EXPECT_EQ(a.scr_flg[flag], state);
  }
  back_to(p, 4, 6);
}

TEST(SampleQuestsPlay, TheMissionClerkEnrolsThePartyAndOpensTheBoard) {
  test::Play p(test::sample_world());
  enter_town(p);
  auto& a = p.app();
  ASSERT_EQ(a.scr_hensu[kGuildStory], 0);
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  ASSERT_TRUE(walk_to(p, "right", 9, -1));
  test::expect_at(p, kTown, 9, 4, "below the mission clerk");
  face(p, "up");
  // The board's request, kind 10 with parameter 0: the kind is cleared
  // once the board is done, the parameter stays.
  a.scr_hensu[sv::kFacilityParam] = -1;
  talk(p);
  EXPECT_EQ(a.scr_hensu[kGuildStory], game::mission_mon_tbl[0][game::kMissionMonGateMin])
      << "enrolled: mission 0 is offered";
  EXPECT_EQ(a.scr_hensu[sv::kFacilityParam], 0) << "the board was asked for";
  EXPECT_NE(a.scr_hensu[sv::kFacilityState], 2) << "and its request was served";
  expect_due_events_shown(p);

  // Further on in the story the clerk leaves the guild's progress alone.
  a.scr_hensu[kGuildStory] = 40;
  back_to(p, 9, 4);
  face(p, "up");
  talk(p);
  EXPECT_EQ(a.scr_hensu[kGuildStory], 40);
}

// The zone rows of the gallery's cells, and the monsters those rows bring.
TEST(SampleQuestsPlay, ThePushRoomBringsTheHuntAndTheMissionOffTheRoad) {
  test::Play p(test::sample_world());
  auto& a = p.app();
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, a);
  test::load_map(p, kGallery, 30);
  const auto zone = [&](int x, int y) {
    const int z = static_cast<uint8_t>(a.map_emy_data[size_t(x)][size_t(y)]);
    return z < game::kEncounterZones ? z : kNoZone;
  };
  // The road's way through the gallery, row 5, brings nothing.
  for (int x = 1; x <= 35; ++x) EXPECT_EQ(zone(x, 5), kNoZone) << "(" << x << ", 5)";
  const struct {
    int x, y, zone;
  } cells[] = {{8, 2, kZoneGobblers}, {13, 4, kZoneGobblers}, {8, 6, kZoneBirds}, {13, 7, kZoneBirds},
               {7, 3, kNoZone},       {14, 6, kNoZone},       {3, 3, kNoZone},    {17, 3, kNoZone}};
  for (const auto& c : cells) EXPECT_EQ(zone(c.x, c.y), c.zone) << "(" << c.x << ", " << c.y << ")";

  // Which monsters those zone rows can bring.
  const auto brings = [](int zone_row, int monster) {
    for (const int16_t battle : game::map_monster_group_tbl[size_t(zone_row)]) {
      const auto row = game::monster_group_row(battle);
      const auto cand = row.subspan(0, std::min<size_t>(row.size(), game::monster_group::kCandidates));
      if (std::find(cand.begin(), cand.end(), monster) != cand.end()) return true;
    }
    return false;
  };
  EXPECT_TRUE(brings(kZoneBirds, game::mission_mon_tbl[0][game::kMissionMonTarget])) << "mission 0's target";
  EXPECT_TRUE(brings(kZoneGobblers, gobbler_row()[game::kSubQuestTarget])) << "the hunt's Gobblers";
}

// Walking north of the push room's way long enough meets the Gobblers.
TEST(SampleQuestsPlay, TheGobblersAreMetNorthOfThePushRoomsWay) {
  test::Play p(test::sample_world());
  auto& a = p.app();
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, a);
  test::load_map(p, kGallery, 30);
  // Straight into the room, past the pot in its gap.
  const auto me = test::leader(p);
  a.gchr_x[me] = a.ply_old_x = static_cast<int16_t>(10 * game::grid::kCell);
  a.gchr_y[me] = a.ply_old_y = static_cast<int16_t>(4 * game::grid::kCell);
  p.run(10);
  const int battle = test::pace_until_battle(p, 3);
  EXPECT_EQ(battle, 50) << "the Gobblers' battle";
}

}  // namespace
