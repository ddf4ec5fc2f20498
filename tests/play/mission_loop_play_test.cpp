// A guild mission from start to end in the sample town, in each language:
// the mission clerk enrols the party and opens the board, mission 0 is
// taken by keys, a defeat shows on the quest hub's mission page, the clerk
// opens the board again while the hunt is not over, and once its target is
// met he ends the mission and pays its medals.  And the hunt itself: the
// Swallowtails the party defeats in the dungeon's push room are counted,
// the other monsters there are not, and the mission page shows the count.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>

#include "base/game_lib.h"
#include "data/tables/monster_mission_tables.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "ui/town/mission_board.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

constexpr int kTown = 1, kGallery = 19;
constexpr int kSwallowtail = 120;  // mission 0's target
constexpr int kHpStat = 0, kStrength = 2, kVitality = 3, kSpeed = 5, kMaxHp = 8;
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
  const char* full;    // and when the medals are at their limit
};

void PrintTo(const Lang& l, std::ostream* os) {
  *os << l.lang;
}

const Lang kLangs[] = {{"en", "Here is your reward.", "You can't hold any more medals"},
                       {"ja", "こちらが報酬です。", "メダルがいっぱいで"}};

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
  // `board` false, the message has ended.  The keys and taps of the talk
  // never reach the board: on no step is its question open, and the
  // mission under way stays as it was.
  void talk(bool board) {
    ASSERT_NO_FATAL_FAILURE(test::face(p, "up"));  // taps put the pad's decide key to sleep
    const int mission = var(sv::kMission);
    bool asked = false;
    p.host.gs->step_watch = [&asked](const game::GameLib& s) {
      const auto& v = s.scr_hensu;
      asked = asked || (v[sv::kFacilityState] == 3 && v[sv::kFacilityKind] == kMissionsKind && s.genFlg == 1);
    };
    test::decide(p);
    p.run(30);
    for (int i = 0; i < 12 && !board_up() && (app().scr_msg_idx != -1 || app().scr_msg_wait != 0); ++i) {
      if (!board && test::page_shown(app())) last_lines = dump()["msg_lines"].dump();
      p.run(40, "0 tap 480 320\n");
    }
    p.host.gs->step_watch = nullptr;
    ASSERT_EQ(board_up(), board);
    if (!board) return;
    p.run(4);
    EXPECT_FALSE(asked) << "the talk's key opened the board's question";
    EXPECT_EQ(dump()["genFlg"], 0);
    EXPECT_EQ(var(sv::kMission), mission);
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
  // The camp menu's Quest and the hub's mission page, whose first row is
  // mission 0 with `progress` defeated; then back out to the field.
  void mission_page(const char* progress) {
    p.run(3, "0 press menu\n");
    p.run(10);
    ASSERT_EQ(app().mnuFlg, 0x20);
    tap(kQuestIconX, kQuestIconY);
    ASSERT_EQ(dump()["delegate_idx"], 1) << "the hub";
    tap(kHubMissionsX, kHubY);
    auto d = dump();
    ASSERT_EQ(d["delegate_idx"], 2) << "the mission page";
    EXPECT_EQ(d["itemIdx"], 0);
    EXPECT_EQ(d["now_monster_group_tbl"][0], kSwallowtail) << "mission 0's target";
    EXPECT_EQ(game::mission_progress_text(var(sv::kMissionDefeats),
                                          game::mission_mon_tbl[0][game::kMissionMonKills]),
              progress);
    press("back");
    press("back");
    ASSERT_EQ(dump()["delegate_idx"], 0);
    press("back");
    p.run(10);
    ASSERT_EQ(app().mnuFlg, 0) << "back on the field";
  }
  std::string last_lines;
};

class MissionLoopPlay : public ::testing::TestWithParam<Lang> {};

TEST_P(MissionLoopPlay, TheClerksMissionIsTakenCountedAndPaid) {
  Loop g(GetParam());
  ASSERT_NO_FATAL_FAILURE(g.to_the_clerk());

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
  ASSERT_NO_FATAL_FAILURE(g.mission_page(" 1/10"));
  ASSERT_TRUE(test::settle(g.p));

  // The hunt is not over: the clerk opens the board again and pays nothing.
  const int medals = g.var(sv::kMedals);
  ASSERT_NO_FATAL_FAILURE(g.talk(true));
  EXPECT_EQ(g.var(sv::kMission), 0);
  ASSERT_NO_FATAL_FAILURE(g.leave("back"));
  EXPECT_EQ(g.var(sv::kMission), 0);
  EXPECT_EQ(g.var(sv::kMedals), medals);

  // The target met with the medals at their limit: he says he cannot pay,
  // and the mission stays under way.
  constexpr int kMedalLimit = 9999;
  g.var(sv::kMissionDefeats) = kTargetMet;
  g.var(sv::kMedals) = kMedalLimit;
  ASSERT_NO_FATAL_FAILURE(g.talk(false));
  EXPECT_NE(g.last_lines.find(GetParam().full), std::string::npos) << g.last_lines;
  EXPECT_EQ(g.last_lines.find(GetParam().reward), std::string::npos) << g.last_lines;
  EXPECT_EQ(g.var(sv::kMedals), kMedalLimit);
  EXPECT_EQ(g.var(sv::kMission), 0);
  EXPECT_EQ(g.flag(sf::kMissionState), kRunning);
  ASSERT_TRUE(test::settle(g.p));
  g.var(sv::kMedals) = static_cast<int16_t>(medals);

  // The target met: the clerk ends the mission and pays its two medals.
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

TEST(MissionHuntPlay, TheSwallowtailsDefeatedInThePushRoomCountAndShowOnTheMissionPage) {
  Loop g(kLangs[0]);
  auto& a = g.app();
  ASSERT_NO_FATAL_FAILURE(test::start_new_game(g.p));
  // Mission 0 under way, as the clerk's board leaves it.
  g.var(kGuildRank) = kEnrolled;
  g.var(sv::kMission) = 0;
  g.var(sv::kMissionDefeats) = 0;
  g.flag(sf::kMissionState) = kRunning;
  // A leader strong enough for the room's Cloaked Imps, as stat-raising
  // items make one: bonus HP, strength, vitality and speed.
  const int leader = g.var(sv::kPartyOrder);
  for (const auto& [stat, bonus] :
       {std::pair{kHpStat, 3000}, {kStrength, 300}, {kVitality, 300}, {kSpeed, 300}})
    game::stat_add_set(a, leader, stat, bonus, 1);
  game::hensu32_set(a, sv::hp(leader), game::chr_para_get(a, leader, kMaxHp));

  // Into the gallery, the pot in the first room's gap thrown back into
  // the room, and on to the push room's south side.
  test::load_map(g.p, kGallery, 30);
  test::decide(g.p);  // wakes the pad
  ASSERT_TRUE(test::walk_to(g.p, "right", 6, -1));
  test::lift_tap(g.p);
  ASSERT_TRUE(test::settle(g.p));
  ASSERT_TRUE(test::walk_to(g.p, "left", 5, -1));
  test::decide(g.p);  // throws the pot
  ASSERT_TRUE(test::settle(g.p));
  ASSERT_TRUE(test::walk_to(g.p, "right", 10, -1));
  ASSERT_TRUE(test::walk_to(g.p, "down", -1, 6));

  // Battles fought until Swallowtails were among them: every one won adds
  // the Swallowtails it held and nothing for the rest.
  int defeated = 0;
  for (int fought = 0; fought < 8 && defeated == 0; ++fought) {
    const int battle = test::pace_until_battle(g.p, 6);
    ASSERT_TRUE(battle == 11 || battle == 12) << "a battle of the room's south side: " << battle;
    ASSERT_TRUE(test::run_into_battle(g.p)) << "the battle never stood";
    int in_battle = 0;
    for (int e = 0; e < a.btl_emy_max && e < static_cast<int>(a.btl_emy_no.size()); ++e)
      in_battle += a.btl_emy_no[static_cast<size_t>(e)] == kSwallowtail ? 1 : 0;
    ASSERT_TRUE(test::win_battle(g.p)) << "battle " << battle << " was not won";
    defeated += in_battle;
    EXPECT_EQ(g.var(sv::kMissionDefeats), defeated) << "after battle " << battle << " with " << in_battle;
    ASSERT_TRUE(test::settle(g.p));
  }
  ASSERT_GT(defeated, 0) << "no Swallowtail in eight battles";
  g.p.run(10);  // back from a battle the field takes the menu key a few steps after the party stands still
  char progress[8];
  std::snprintf(progress, sizeof progress, "%2d/10", defeated);
  ASSERT_NO_FATAL_FAILURE(g.mission_page(progress));
}

}  // namespace
