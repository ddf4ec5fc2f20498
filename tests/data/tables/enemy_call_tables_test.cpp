// Who calls whom into a battle, and what a wishing enemy asks for and leaves.
#include "data/tables/enemy_call_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string_view>

#include "base/game_lib.h"
#include "base/numbering.h"
#include "base/random_math.h"
#include "data/texts/text_tables.h"

namespace {

// Looks up the English name by monster number without a range check, so it must be given a number
// that is in the table.
std::string_view name(int m) {
  return game::e_monster_name_tbl[static_cast<size_t>(m)];
}

// The lookup has two steps: the caller gives a pair number, and the pair gives the monster called.
// Caller 189 gives pair 0, which gives 207. The names are checked as well, so a shift in monster
// numbering shows up here. Callers 33 and 34 call their own kind.
TEST(EnemyCallTables, CallersFindTheirPairAndCalledMonster) {
  struct Case {
    int caller, pair, called;
    std::string_view caller_name, called_name;
  };
  const Case cases[] = {
      {189, 0, 207, "Stumbler", "Divider"},          {190, 1, 191, "Blocker", "Multiplier"},
      {5, 2, 192, "Queen Gloria", "Royal Guard"},    {33, 3, 33, "Jade Lykaon", "Jade Lykaon"},
      {34, 4, 34, "Shadow Lykaon", "Shadow Lykaon"}, {209, 5, 208, "Summoner Knight", "Bomb Barrel"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(name(c.caller), c.caller_name);
    EXPECT_EQ(name(c.called), c.called_name);
    EXPECT_EQ(game::emy_nakama_yobu_pair(c.caller), c.pair) << c.caller;
    EXPECT_EQ(game::emy_nakama_yobu_called(c.pair), c.called) << c.caller;
  }
  EXPECT_EQ(game::emy_nakama_yobu_called(game::kSummonCallRow), 0)
      << "the summons' row holds no caller's monster";
  // Being called does not make a monster a caller: 207 and 192 are called in the cases above, yet
  // they have no pair of their own.
  for (int caller : {100, 207, 192, 317, -1}) EXPECT_EQ(game::emy_nakama_yobu_pair(caller), -1) << caller;
  // A failed pair lookup returns -1, and passing that on as the pair gives -1 again, so the two
  // steps can be chained.
  for (int pair : {-1, 7}) EXPECT_EQ(game::emy_nakama_yobu_called(pair), -1) << pair;
}

// The items that must have no wish, 4 + 8 + 19 = 31 in all. Both tests below rely on this set, so
// a change in what can be asked for belongs here.
std::set<int> never_wished() {
  std::set<int> s{39, 45, 46, 59};
  for (int i = 13; i <= 20; ++i) s.insert(i);
  for (int i = 70; i <= 88; ++i) s.insert(i);
  return s;
}

TEST(EnemyCallTables, AskedItemsAndWhatTheEnemiesLeave) {
  const auto never = never_wished();
  for (int item = 0; item < game::kUseItemCount; ++item) {
    const int left = game::choudai_get_item(item);
    if (never.count(item)) {
      EXPECT_EQ(left, game::kNoWish) << item;
    } else {
      EXPECT_GE(left, 0) << item;
      EXPECT_LT(left, game::kItemCount) << item;
    }
  }
  const std::pair<int, int> stated[] = {{0, 6},   {4, 320},  {9, 321},  {12, 19},  {21, 35},  {27, 45},
                                        {28, 71}, {36, 74},  {40, 261}, {41, 259}, {47, 282}, {51, 297},
                                        {55, 86}, {58, 276}, {60, 48},  {65, 78},  {69, 87},  {89, 70}};
  for (const auto& [item, left] : stated) EXPECT_EQ(game::choudai_get_item(item), left) << item;
  // Numbers outside the table get the same answer as items nobody asks for; 89 still has an item
  // to leave, 90 has none.
  for (int item : {-1, 90, 434}) EXPECT_EQ(game::choudai_get_item(item), game::kNoWish) << item;
}

TEST(EnemyCallTables, AWishNeverFallsOnAnItemNoEnemyAsksFor) {
  auto app = std::make_unique<game::GameLib>();
  game::srnd_seed(*app);
  const auto never = never_wished();
  std::set<int> wished;
  // The set drops repeats, so its size is the number of different items drawn. That size proves
  // full coverage only together with the check that none of them is in the excluded set.
  for (int i = 0; i < 5000; ++i) wished.insert(game::choudai_item_draw(*app, game::srnd));
  for (int item : wished) EXPECT_FALSE(never.count(item)) << item;
  EXPECT_EQ(wished.size(), game::kUseItemCount - never.size()) << "every askable item comes up";
}

}  // namespace
