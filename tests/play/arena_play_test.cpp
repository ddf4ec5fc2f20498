// The arena's master in the sample town: his counter's cup cursor over shut
// cups, the fee refused by one gold, leaving without a course, and cup 0
// EASY from the fee through its four team battles, each announced by its
// team's name, to the prize and the opened NORMAL course; a course the
// sample does not stage gives the fee back.
#include <gtest/gtest.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "base/game_lib.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

constexpr int kTown = 1;
constexpr int kArenaKind = 5;
constexpr int kHpStat = 0, kStrength = 2, kVitality = 3, kSpeed = 5, kMaxHp = 8;
constexpr int kPowerTablet = 48;

struct Arena {
  test::Play p;
  explicit Arena(const char* lang) : p(test::sample_world(lang)) {}
  game::GameLib& app() { return p.app(); }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int8_t& flag(int n) { return app().scr_flg[static_cast<size_t>(n)]; }
  void press(const char* k) { p.run(4, std::string("0 press ") + k + "\n"); }
  int32_t gold() { return game::sint_get(app(), app().scr_hensu, sv::kGold); }
  void set_gold(int32_t g) { game::sint_set(app(), app().scr_hensu, sv::kGold, g); }
  bool counter_up() { return var(sv::kFacilityState) == 3 && var(sv::kFacilityKind) == kArenaKind; }
  bool battle_asked() { return var(sv::kFacilityState) == 3 && var(sv::kFacilityKind) == 0; }
  nlohmann::json dump() { return test::dump(p); }

  // From the gate to the cell above the master, facing him.
  void to_the_master() {
    ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(p));
    ASSERT_TRUE(test::walk_to(p, "up", -1, 4));
    // Round the signpost at (17, 4) and the seller at (19, 4) by row 3,
    // short of the point counter's clerk at (21, 3).
    ASSERT_TRUE(test::walk_to(p, "right", 16, -1));
    ASSERT_TRUE(test::walk_to(p, "up", -1, 3));
    ASSERT_TRUE(test::walk_to(p, "right", 20, -1));
    ASSERT_TRUE(test::walk_to(p, "down", -1, 4));
    // The barrel at (21, 5) stands left of him: he is talked to from above.
    ASSERT_TRUE(test::walk_to(p, "right", 22, -1));
    test::expect_at(p, kTown, 22, 4, "above the arena's master");
    ASSERT_NO_FATAL_FAILURE(test::face(p, "down"));
  }
  // Talks to him and reads his greeting until his counter is up.
  void talk() {
    test::decide(p);
    p.run(30);
    for (int i = 0; i < 12 && !counter_up() && (app().scr_msg_idx != -1 || app().scr_msg_wait != 0); ++i)
      p.run(40, "0 tap 480 320\n");
    ASSERT_TRUE(counter_up());
    p.run(10);
  }
  // Reads the pages on until `done` holds, keeping every page's lines.
  template <class F>
  bool read_until(F done, std::vector<std::string>& lines, int pages = 12) {
    for (int i = 0; i < pages; ++i) {
      p.run(20);
      if (test::page_shown(app()) || done()) {
        const nlohmann::json j = dump();
        for (const auto& l : j["msg_lines"]) lines.push_back(l.get<std::string>());
      }
      if (done()) return true;
      p.run(20, "0 tap 480 320\n");
    }
    return done();
  }
};

bool has(const std::vector<std::string>& lines, const std::string& s) {
  for (const auto& l : lines)
    if (l.find(s) != std::string::npos) return true;
  return false;
}

TEST(ArenaPlay, TheCupCursorTheFeeByOneGoldAndLeaving) {
  Arena g("ja");
  ASSERT_NO_FATAL_FAILURE(g.to_the_master());
  ASSERT_NO_FATAL_FAILURE(g.talk());
  auto& a = g.app();
  // The message window below the cups asks for a course.
  EXPECT_TRUE(
      has(g.dump()["msg_lines"].get<std::vector<std::string>>(), "「さあ、どのランクに挑戦するのっ？」"))
      << g.dump()["msg_lines"];
  // Only cup 0 open: right lands on the exit, left comes back.
  EXPECT_EQ(a.selGrp, 0);
  g.press("right");
  EXPECT_EQ(a.selEqu, 3) << "the exit button";
  g.press("left");
  EXPECT_EQ(a.selEqu, 0);
  // Cups 1 and 2 opened but the story not yet there: still shut.
  g.flag(sf::arena_course_open(1, 0)) = 1;
  g.flag(sf::arena_course_open(2, 0)) = 1;
  g.var(sv::kArenaCupGate) = 39;
  g.press("right");
  EXPECT_EQ(a.selEqu, 3);
  g.press("left");
  EXPECT_EQ(a.selEqu, 0);
  EXPECT_EQ(g.dump()["selEqu"], 0);

  // Cup 0 EASY with one gold short of its 2,500.
  g.set_gold(2499);
  g.press("a");
  EXPECT_EQ(a.selGrp, 1);
  g.press("a");
  EXPECT_EQ(a.selGrp, 2);
  g.press("a");
  EXPECT_EQ(a.selGrp, 3) << "Not enough money!";
  EXPECT_EQ(g.gold(), 2499);
  EXPECT_EQ(g.flag(sf::kArenaRunning), 0);
  g.press("a");
  EXPECT_EQ(a.selGrp, 1);
  g.press("back");
  EXPECT_EQ(a.selGrp, 0);

  // Leaving: save variable 18 is 99 and the master only says goodbye.
  g.press("back");
  EXPECT_FALSE(g.counter_up());
  EXPECT_EQ(g.var(sv::kArenaCup), 99);
  std::vector<std::string> lines;
  ASSERT_TRUE(g.read_until([&] { return a.scr_msg_idx == -1 && a.scr_msg_wait == 0; }, lines));
  EXPECT_TRUE(has(lines, "「また来な。」")) << ::testing::PrintToString(lines);
  EXPECT_FALSE(has(lines, "１回戦")) << "no fight is staged";
  EXPECT_EQ(g.gold(), 2499);
  EXPECT_TRUE(test::settle(g.p));
  EXPECT_EQ(a.scr_flg[sf::kEventLock], 0) << "the player is free";
}

TEST(ArenaPlay, CupZeroEasyFromTheFeeThroughFourTeamsToThePrize) {
  Arena g("en");
  ASSERT_NO_FATAL_FAILURE(g.to_the_master());
  auto& a = g.app();
  // A leader strong enough for four fights in a row.
  const int leader = g.var(sv::kPartyOrder);
  for (const auto& [stat, bonus] :
       {std::pair{kHpStat, 3000}, {kStrength, 300}, {kVitality, 300}, {kSpeed, 300}})
    game::stat_add_set(a, leader, stat, bonus, 1);
  game::hensu32_set(a, sv::hp(leader), game::chr_para_get(a, leader, kMaxHp));
  g.set_gold(2500);
  ASSERT_NO_FATAL_FAILURE(g.talk());
  // After the greeting's taps the pad's decide key sleeps until a key wakes it.
  g.press("right");
  g.press("left");
  ASSERT_EQ(a.selEqu, 0);
  g.press("a");
  EXPECT_EQ(a.selGrp, 1);
  g.press("a");
  EXPECT_EQ(a.selGrp, 2);
  g.press("a");
  EXPECT_FALSE(g.counter_up()) << "the course is entered";
  EXPECT_EQ(g.gold(), 0);
  EXPECT_EQ(g.var(sv::kArenaCup), 0);
  EXPECT_EQ(g.var(sv::kArenaLevel), 0);
  EXPECT_EQ(g.var(sv::kArenaBattle), 0);
  EXPECT_EQ(g.flag(sf::kArenaRunning), 1);

  const char* teams[] = {"Round 1: Worm's March!", "Round 2: Our Brother and Us!", "Round 3: Snack Time!",
                         "Round 4: Barricaded In!"};
  std::vector<std::string> lines;
  for (int fight = 0; fight < 4; ++fight) {
    SCOPED_TRACE(fight);
    ASSERT_TRUE(g.read_until([&] { return g.battle_asked(); }, lines)) << "the fight is asked for";
    EXPECT_TRUE(has(lines, teams[fight])) << ::testing::PrintToString(lines);
    EXPECT_EQ(g.var(sv::kArenaBattle), fight) << "the fight counted";
    ASSERT_TRUE(test::run_into_battle(g.p)) << "the battle never stood";
    ASSERT_TRUE(test::win_battle(g.p)) << "the battle is won";
  }
  ASSERT_TRUE(g.read_until([&] { return a.scr_msg_idx == -1 && a.scr_msg_wait == 0; }, lines));
  EXPECT_TRUE(has(lines, "Your prize: ten Power Tablets."));
  EXPECT_EQ(g.flag(sf::item_held(kPowerTablet)), 10);
  EXPECT_EQ(g.flag(sf::arena_course_open(0, 1)), 1) << "NORMAL is open";
  EXPECT_EQ(g.flag(sf::kArenaRunning), 0) << "the course is over";
  EXPECT_TRUE(test::settle(g.p));
}

TEST(ArenaPlay, ACourseNotStagedGivesItsOwnFeeBack) {
  // Cup 0 NORMAL, and cup 1 EASY once the cup gate is passed.
  struct Case {
    int cup, level, fee;
  } cases[] = {{0, 1, 3000}, {1, 0, 5000}};
  for (const Case& c : cases) {
    Arena g("en");
    ASSERT_NO_FATAL_FAILURE(g.to_the_master());
    auto& a = g.app();
    g.flag(sf::arena_course_open(0, 1)) = 1;  // EASY won: NORMAL open
    g.flag(sf::arena_course_open(1, 0)) = c.cup == 1 ? 1 : 0;
    g.var(sv::kArenaCupGate) = c.cup == 1 ? 40 : 0;
    g.set_gold(c.fee);
    ASSERT_NO_FATAL_FAILURE(g.talk());
    // The taps through his greeting left the pad asleep: a direction wakes
    // it (the select button alone would only wake it).
    g.press("right");
    g.press("left");
    if (c.cup == 1) g.press("right");
    ASSERT_EQ(a.selEqu, c.cup);
    g.press("a");
    if (c.level == 1) g.press("right");
    ASSERT_EQ(a.selMnu, c.level);
    g.press("a");
    g.press("a");
    ASSERT_FALSE(g.counter_up()) << c.cup;
    EXPECT_EQ(g.gold(), 0);
    EXPECT_EQ(g.var(sv::kArenaCup), c.cup);
    EXPECT_EQ(g.var(sv::kArenaLevel), c.level);
    std::vector<std::string> lines;
    ASSERT_TRUE(g.read_until([&] { return a.scr_msg_idx == -1 && a.scr_msg_wait == 0; }, lines));
    EXPECT_TRUE(has(lines, "Here's your fee back.")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(has(lines, "Round 1")) << "no fight is staged";
    EXPECT_EQ(g.gold(), c.fee) << c.cup << " " << c.level;
    EXPECT_EQ(g.flag(sf::kArenaRunning), 0);
    EXPECT_TRUE(test::settle(g.p));
  }
}

}  // namespace
