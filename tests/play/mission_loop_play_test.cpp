// A guild mission from start to end in the sample town, in each language:
// the mission clerk enrols the party and opens the board, mission 0 is
// taken by keys, a defeat shows on the quest hub's mission page, the clerk
// opens the board again while the hunt is not over, and once its target is
// met he ends the mission and pays its medals.
#include <gtest/gtest.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "data/game_lib.h"
#include "data/monster_mission_tables.h"
#include "state/save_map.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "ui/town/mission_board.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

constexpr int kTown = 1;
constexpr int kMissionsKind = 10;
constexpr int kGuildRank = 21, kEnrolled = 15;
constexpr int kTargetMet = 99;  // the defeat counter once the hunt is over
constexpr int kRunning = 1, kRewarded = 3;
constexpr int kMedalsPaid = 0;  // the reward result: medals
// The camp menu's Quest icon and the hub's mission icon (its third, with
// the missions shown), each tapped near its corner.
constexpr int kQuestIconX = 33 + 540 + 78, kQuestIconY = 80 + 66;
constexpr int kHubMissionsX = 182 + 220 * 2 + 12, kHubY = 178 + 12;

struct Lang {
  const char* lang;
  const char* reward;  // the clerk's words when he pays
};

void PrintTo(const Lang& l, std::ostream* os) {
  *os << l.lang;
}

const Lang kLangs[] = {{"en", "Here is your reward."}, {"ja", "こちらが報酬です。"}};

struct Loop {
  test::Play p;
  explicit Loop(const Lang& l) : p(test::sample_world(l.lang)) {}
  game::GameLib& app() { return p.app(); }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int8_t& flag(int n) { return app().scr_flg[static_cast<size_t>(n)]; }
  nlohmann::json dump() { return test::dump(p); }
  void press(const char* k) { p.run(4, std::string("0 press ") + k + "\n"); }
  void tap(int x, int y) { p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n"); }
  bool board_up() { return var(sv::kFacilityState) == 3 && var(sv::kFacilityKind) == kMissionsKind; }

  // Before the clerk, facing him.
  void to_the_clerk() {
    ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(p));
    ASSERT_TRUE(test::walk_to(p, "up", -1, 4));
    ASSERT_TRUE(test::walk_to(p, "right", 9, -1));
    test::expect_at(p, kTown, 9, 4, "below the mission clerk");
  }
  // Talks to the clerk and taps his pages until the board is up or, with
  // `board` false, the message has ended.
  void talk(bool board) {
    ASSERT_NO_FATAL_FAILURE(test::face(p, "up"));  // taps put the pad's decide key to sleep
    test::decide(p);
    p.run(30);
    for (int i = 0; i < 12 && !board_up() && (app().scr_msg_idx != -1 || app().scr_msg_wait != 0); ++i) {
      if (!board && test::page_shown(app())) last_lines = dump()["msg_lines"].dump();
      p.run(40, "0 tap 480 320\n");
    }
    ASSERT_EQ(board_up(), board);
    if (board) p.run(4);
  }
  // The board's cursor on row `row` by the direction keys (the first press
  // may only wake the pad's cursor).
  void cursor_to(int row) {
    for (int i = 0; i < 10 && app().itemIdx != row; ++i) press(app().itemIdx < row ? "down" : "up");
    ASSERT_EQ(app().itemIdx, row);
  }
  // Out of the board, past the clerk's last words, at rest on the field.
  void leave(const char* key) {
    press(key);
    test::tap_through(p);
    ASSERT_TRUE(test::settle(p));
  }
  std::string last_lines;
};

class MissionLoopPlay : public ::testing::TestWithParam<Lang> {};

TEST_P(MissionLoopPlay, TheClerksMissionIsTakenCountedAndPaid) {
  Loop g(GetParam());
  ASSERT_NO_FATAL_FAILURE(g.to_the_clerk());
  const int needed = game::mission_mon_tbl[0][game::kMissionMonKills];

  // The first talk enrols the party and opens the board; mission 0 is
  // taken with the decide key and Yes.
  ASSERT_NO_FATAL_FAILURE(g.talk(true));
  EXPECT_EQ(g.var(kGuildRank), kEnrolled);
  EXPECT_EQ(g.var(sv::kMission), -1);
  ASSERT_NO_FATAL_FAILURE(g.cursor_to(1));
  ASSERT_NO_FATAL_FAILURE(g.cursor_to(0));
  g.press("a");
  ASSERT_EQ(g.dump()["genFlg"], 1) << "the question";
  g.press("a");
  EXPECT_EQ(g.var(sv::kMission), 0);
  EXPECT_EQ(g.var(sv::kMissionDefeats), 0);
  EXPECT_EQ(g.flag(sf::kMissionState), kRunning);
  EXPECT_FALSE(g.board_up());
  EXPECT_EQ(g.var(sv::kFacilityKind), 0);
  test::tap_through(g.p);
  ASSERT_TRUE(test::settle(g.p));

  // One Swallowtail down, as the battle counts it: the quest hub's mission
  // page shows the hunt on its first row.
  g.var(sv::kMissionDefeats) = 1;
  g.p.run(3, "0 press menu\n");
  g.p.run(10);
  ASSERT_EQ(g.app().mnuFlg, 0x20);
  g.tap(kQuestIconX, kQuestIconY);
  ASSERT_EQ(g.dump()["delegate_idx"], 1) << "the hub";
  g.tap(kHubMissionsX, kHubY);
  auto d = g.dump();
  ASSERT_EQ(d["delegate_idx"], 2) << "the mission page";
  EXPECT_EQ(d["itemIdx"], 0);
  EXPECT_EQ(d["now_monster_group_tbl"][0], 120) << "mission 0's target";
  EXPECT_EQ(game::mission_progress_text(g.var(sv::kMissionDefeats), needed), " 1/10");
  g.press("back");
  g.press("back");
  ASSERT_EQ(g.dump()["delegate_idx"], 0);
  g.press("back");
  g.p.run(10);
  ASSERT_EQ(g.app().mnuFlg, 0) << "back on the field";
  ASSERT_TRUE(test::settle(g.p));

  // The hunt is not over: the clerk opens the board again and pays nothing.
  const int medals = g.var(sv::kMedals);
  ASSERT_NO_FATAL_FAILURE(g.talk(true));
  EXPECT_EQ(g.var(sv::kMission), 0);
  ASSERT_NO_FATAL_FAILURE(g.leave("back"));
  EXPECT_EQ(g.var(sv::kMission), 0);
  EXPECT_EQ(g.var(sv::kMedals), medals);

  // The target met: the clerk ends the mission and pays its two medals.
  g.var(sv::kMissionDefeats) = kTargetMet;
  ASSERT_NO_FATAL_FAILURE(g.talk(false));
  EXPECT_NE(g.last_lines.find(GetParam().reward), std::string::npos) << g.last_lines;
  EXPECT_EQ(g.var(sv::kMedals), medals + 2);
  EXPECT_EQ(g.var(sv::kMissionRewardResult), kMedalsPaid);
  EXPECT_EQ(g.var(sv::kMission), -1) << "no mission under way";
  EXPECT_EQ(g.var(sv::kMissionDefeats), 0);
  EXPECT_EQ(g.flag(sf::kMissionState), kRewarded);
  EXPECT_EQ(g.var(sv::kMissionClears), 1);
  EXPECT_FALSE(g.board_up());
  ASSERT_TRUE(test::settle(g.p));

  // With no mission under way he opens the board once more.
  ASSERT_NO_FATAL_FAILURE(g.talk(true));
  ASSERT_NO_FATAL_FAILURE(g.leave("back"));
  EXPECT_EQ(g.var(sv::kMedals), medals + 2) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MissionLoopPlay, ::testing::ValuesIn(kLangs));

}  // namespace
