// The guild's mission board as the guild counter's facility over the sample
// world, by keys and taps: a mission not yet offered is not previewed and
// cannot be taken, the first mission is previewed and accepted, and the back
// key leaves the counter without taking one.  By touch a tap on a row moves
// the cursor there, a tap on the cursor's row asks, and the question's
// buttons answer it.  The counter's script holds the party while the board
// is up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "base/game_lib.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

constexpr int kMissionsKind = 10;

struct Guild {
  test::Play p{test::sample_world("en")};
  void ready() {
    test::start_new_game(p);
    if (::testing::Test::HasFatalFailure()) return;
    // The story has opened the first mission only.
    var(21) = 15;
    var(sv::kMissionRank) = 0;
    var(sv::kMission) = -1;
  }
  game::GameLib& app() { return p.app(); }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  nlohmann::json dump() { return test::dump(p); }
  void press(const char* k) { p.run(4, std::string("0 press ") + k + "\n"); }
  // A tap in the middle of the list's row `row` (the rows are 88 high, 97
  // apart, from y 85).
  void tap_row(int row) { p.run(4, test::tap_at(99 + 540 / 2, 85 + 97 * row + 88 / 2)); }
  // The cursor moved onto row `row` by the direction keys (the first press
  // may only wake the pad's cursor).
  void cursor_to(int row) {
    for (int i = 0; i < 10 && app().itemIdx != row; ++i) press(app().itemIdx < row ? "down" : "up");
    ASSERT_EQ(app().itemIdx, row);
  }
  // The counter's request, as an event script makes it.
  void request() {
    app().scr_flg[sf::kEventLock] = 1;  // the counter's script holds the party
    var(sv::kFacilityKind) = kMissionsKind;
    var(sv::kFacilityState) = 2;
    p.run(10);
    ASSERT_EQ(var(sv::kFacilityState), 3) << "the board is running";
    ASSERT_EQ(dump()["menu_title"], "Mission: ");
  }
  bool over() { return var(sv::kFacilityState) == 1 && var(sv::kFacilityKind) == 0; }
};

TEST(MissionPlay, TheFirstMissionIsPreviewedAndTakenAndTheNextIsNotOffered) {
  Guild g;
  ASSERT_NO_FATAL_FAILURE(g.ready());
  ASSERT_NO_FATAL_FAILURE(g.request());
  auto j = g.dump();
  EXPECT_EQ(j["have_item_list_max"], 18);
  EXPECT_EQ(j["now_monster_group_tbl"][0], 120) << "mission 0's target";
  EXPECT_EQ(j["genCnt"], 0) << "loaded by now";

  ASSERT_NO_FATAL_FAILURE(g.cursor_to(1));
  j = g.dump();
  EXPECT_EQ(j["now_monster_group_tbl"][0], -1) << "mission 1 is not offered yet";
  g.press("a");
  EXPECT_EQ(g.dump()["genFlg"], 0) << "nothing to take";

  ASSERT_NO_FATAL_FAILURE(g.cursor_to(0));
  j = g.dump();
  EXPECT_EQ(j["now_monster_group_tbl"][0], 120);
  g.press("a");
  ASSERT_EQ(g.dump()["genFlg"], 1) << "the question";
  EXPECT_EQ(g.dump()["selAsk"], 0) << "on Yes";
  g.press("a");
  EXPECT_TRUE(g.over());
  EXPECT_EQ(g.var(sv::kMission), 0);
  EXPECT_EQ(g.var(sv::kMissionDefeats), 0);
  EXPECT_EQ(g.app().scr_flg[sf::kMissionState], 1);
  g.p.run(10);
  EXPECT_EQ(g.var(sv::kFacilityState), 1) << "the counter stays closed";
}

struct Answer {
  const char* name;
  int button;   // the question's touch button, Yes first
  int mission;  // the mission under way after it
};

void PrintTo(const Answer& a, std::ostream* os) {
  *os << a.name;
}

class MissionTaps : public ::testing::TestWithParam<Answer> {};

TEST_P(MissionTaps, ARowIsPickedByATapAndTheQuestionAnsweredByItsButtons) {
  Guild g;
  ASSERT_NO_FATAL_FAILURE(g.ready());
  ASSERT_NO_FATAL_FAILURE(g.request());
  auto& a = g.app();
  g.tap_row(1);
  EXPECT_EQ(a.itemIdx, 1) << "a tap on another row moves the cursor";
  EXPECT_EQ(g.dump()["now_monster_group_tbl"][0], -1);
  g.tap_row(1);
  EXPECT_EQ(a.genFlg, 0) << "mission 1 is not offered: nothing to take";
  g.tap_row(0);
  EXPECT_EQ(a.itemIdx, 0);
  EXPECT_EQ(a.genFlg, 0) << "the first tap on a row only moves there";
  g.tap_row(0);
  ASSERT_EQ(a.genFlg, 1) << "a tap on the cursor's row asks";
  g.p.run(4, test::tap_on(g.p, game::KEY_DIR_0 + GetParam().button));
  EXPECT_EQ(g.var(sv::kMission), GetParam().mission);
  EXPECT_EQ(g.over(), GetParam().mission == 0) << "taking a mission ends the counter's board";
  EXPECT_EQ(a.genFlg, 0);
}

const Answer kAnswers[] = {{"Yes", 0, 0}, {"No", 1, -1}};

INSTANTIATE_TEST_SUITE_P(BothAnswers, MissionTaps, ::testing::ValuesIn(kAnswers),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(MissionPlay, BackLeavesTheCounterWithoutAMission) {
  Guild g;
  ASSERT_NO_FATAL_FAILURE(g.ready());
  ASSERT_NO_FATAL_FAILURE(g.request());
  g.cursor_to(2);
  EXPECT_EQ(g.dump()["genFlg"], 0);
  g.press("back");
  EXPECT_TRUE(g.over());
  EXPECT_EQ(g.var(sv::kMission), -1);
  EXPECT_EQ(g.app().scr_flg[sf::kMissionState + 2], 0);
}

}  // namespace
