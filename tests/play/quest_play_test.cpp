// The quest log from the camp menu's Quest entry over the sample world, by
// taps and keys: the hub, the log opening on the quest in progress, the
// second soft key's category switch, the search going round, the world
// box's absence before the story reaches the second world, and the way
// back to the camp menu, and the pad button that stands for the search
// button.  The quest states are set by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/party_tables.h"
#include "state/save_map.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "ui/screens/quest_screen.h"

namespace {

namespace sv = game::save_var;

// The camp menu's Quest icon, the hub's main quest icon, the second soft
// key, the search button and the world box, each tapped near its corner.
constexpr int kQuestIconX = 33 + 540 + 78, kQuestIconY = 80 + 66;
constexpr int kHubMainX = 292 + 12, kHubY = 178 + 12;
constexpr int kSoft2X = 805, kSoft2Y = 30;
constexpr int kSearchX = 770 + 12, kSearchY = 428 + 12;
constexpr int kWorldBoxX = 770 + 95, kWorldBoxY = 234 + 41;

struct Camp {
  test::Play p{test::sample_world("en")};
  void ready() {
    test::start_new_game(p);
    if (::testing::Test::HasFatalFailure()) return;
    p.run(3, "0 press menu\n");
    p.run(10);
    ASSERT_EQ(app().mnuFlg, 0x20);
  }
  game::GameLib& app() { return p.app(); }
  nlohmann::json dump() { return test::dump(p); }
  void tap(int x, int y) { p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n"); }
  void press(const char* k) { p.run(4, std::string("0 press ") + k + "\n"); }
  // The quests at list positions `pos` of the quest order in `state`.
  void quests(std::initializer_list<int> pos, int state) {
    for (int q : pos)
      app().scr_flg[static_cast<size_t>(game::save_flag::kQuestState +
                                        game::quest_narabi_tbl[static_cast<size_t>(q)])] =
          static_cast<int8_t>(state);
  }
};

TEST(QuestPlay, TheLogOpensOnTheQuestInProgressSwitchesCategoryAndSearchesRound) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  // Six main quests of the first world, the second and fifth in progress;
  // two subquests, the second in progress.
  c.quests({0, 1, 2, 3, 4, 5}, 2);
  c.quests({1, 4}, 1);
  c.quests({103, 104}, 2);
  c.quests({104}, 1);
  a.scr_hensu[sv::kStoryProgress] = 0;

  c.tap(kQuestIconX, kQuestIconY);
  ASSERT_EQ(c.dump()["delegate_idx"], 1) << "the hub";
  EXPECT_EQ(c.dump()["menu_title"], "Quest");
  c.tap(kHubMainX, kHubY);
  auto d = c.dump();
  ASSERT_EQ(d["delegate_idx"], 2) << "the quest log";
  EXPECT_EQ(d["menu_title"], "Main Quest");
  EXPECT_EQ(d["show_quest"], 0);
  EXPECT_EQ(d["selEqu"], 0);
  EXPECT_EQ(d["itemIdx"], 1) << "on the first quest in progress";
  EXPECT_EQ(d["soft_keys"][1], "Subquest");

  c.p.run(8);  // the search button takes taps once drawn
  c.tap(kSearchX, kSearchY);
  EXPECT_EQ(c.dump()["itemIdx"], 4);
  c.tap(kSearchX, kSearchY);
  EXPECT_EQ(c.dump()["itemIdx"], 1) << "round to the first";
  c.press("b");  // the pad button of key code 29 stands for the search button
  EXPECT_EQ(c.dump()["itemIdx"], 4);
  c.press("b");
  EXPECT_EQ(c.dump()["itemIdx"], 1);

  c.tap(kWorldBoxX, kWorldBoxY);
  c.press("down");  // the pad's decide key wakes after a direction key
  EXPECT_EQ(c.dump()["itemIdx"], 2);
  c.press("a");
  EXPECT_EQ(c.dump()["selEqu"], 0) << "no world switch before the story reaches it";

  c.tap(kSoft2X, kSoft2Y);
  d = c.dump();
  EXPECT_EQ(d["show_quest"], 1);
  EXPECT_EQ(d["menu_title"], "Subquest");
  EXPECT_EQ(d["have_item_list_max"], 2);
  EXPECT_EQ(d["itemIdx"], 1);
  EXPECT_EQ(d["soft_keys"][1], "Main Quest");

  a.scr_hensu[sv::kStoryProgress] = 5;
  c.press("up");  // the tap put the pad to sleep again
  c.press("a");
  d = c.dump();
  EXPECT_EQ(d["selEqu"], 1) << "the select key switches the world once the story allows";
  EXPECT_EQ(d["have_item_list_max"], 0);

  c.press("back");
  d = c.dump();
  EXPECT_EQ(d["delegate_idx"], 1);
  EXPECT_EQ(d["menu_title"], "Quest");
  EXPECT_EQ(d["selSys"], 1) << "the hub on the category shown last";
  c.press("back");
  d = c.dump();
  EXPECT_EQ(d["delegate_idx"], 0);
  EXPECT_EQ(d["menu_title"], "Menu");
  EXPECT_EQ(d["mnuFlg"], 0x20);
}

}  // namespace
