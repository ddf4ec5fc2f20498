// The quest log's list and its search for open quests.
#include "state/quests.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/game_lib.h"
#include "data/tables/party_tables.h"

namespace {

// Only the first have_item_list_max entries belong to the current list; what lies behind them may
// be left from a longer one.
std::vector<int> list_of(const game::GameLib& app) {
  return {app.have_item_list.begin(), app.have_item_list.begin() + app.have_item_list_max};
}

// The position in the log is not the flag's index: quest_narabi_tbl turns it into a quest number,
// and the flag sits at 400 plus that number.
void state(game::GameLib& app, int pos, int s) {
  app.scr_flg[static_cast<size_t>(400 + game::quest_narabi_tbl[static_cast<size_t>(pos)])] =
      static_cast<int8_t>(s);
}

TEST(QuestList, AGroupListsUpToItsLastKnownQuest) {
  auto app = std::make_unique<game::GameLib>();
  state(*app, 105, 1);  // the third position of the first world's subquests
  game::set_quest_list(*app, 1, 0);
  EXPECT_EQ(list_of(*app), (std::vector<int>{100, 101, 102})) << "the first two still unknown";
  game::set_quest_list(*app, 0, 1);
  EXPECT_TRUE(list_of(*app).empty()) << "no second-world main quest known";
  game::set_quest_list(*app, 0, 0);
  EXPECT_EQ(list_of(*app), (std::vector<int>{0})) << "the first group always shows its first quest";
  state(*app, 40, 2);
  game::set_quest_list(*app, 0, 0);
  // Positions 0 to 40 make 41 entries, and the unknown ones between are listed too.
  EXPECT_EQ(app->have_item_list_max, 41);
  EXPECT_EQ(app->have_item_list[40], 77);
}

TEST(QuestList, SearchGoesRoundTheList) {
  auto app = std::make_unique<game::GameLib>();
  for (int p = 0; p <= 5; ++p) state(*app, p, 2);
  state(*app, 2, 1);
  game::set_quest_list(*app, 0, 0);
  // The last argument gives the direction, 1 forward and 0 backward. The start is tried last: from
  // 2 the search passes 3, 4, 5, 0 and 1 before it returns to 2.
  EXPECT_EQ(game::get_quest_no_end_num(*app, 0, 2, 1), 2) << "forward from the only open one wraps to it";
  EXPECT_EQ(game::get_quest_no_end_num(*app, 0, 4, 0), 2);
  EXPECT_EQ(game::get_quest_no_end_num(*app, 0, 0, 0), 2) << "backward wraps from the end";
  EXPECT_EQ(game::get_top_quest_no(*app), 2);
  state(*app, 2, 3);
  EXPECT_EQ(game::get_quest_no_end_num(*app, 0, 2, 1), -1);
  // The top quest is chosen by state: 1 first, then 3, and 2 when neither is found.
  EXPECT_EQ(game::get_top_quest_no(*app), 2) << "then one available again";
  state(*app, 2, 2);
  EXPECT_EQ(game::get_top_quest_no(*app), 0) << "then the first resolved";
}

}  // namespace
