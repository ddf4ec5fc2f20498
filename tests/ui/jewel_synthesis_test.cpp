// The synthesis counter: which jewels are listed, which picks are taken, what
// the two make and for how much, the notices that stop a synthesis, the
// question, and the list after a synthesis.
#include "ui/town/jewel_synthesis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "data/tables/jewel_tables.h"
#include "input/vkeys.h"
#include "state/items.h"
#include "state/jewel_board.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/headless_game.h"
#include "ui/town/jewel_gousei.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

// Plays the synthesis counter through a headless game, one key press at a time, and checks the
// state left behind. A test sets the held counts and gold first, because open builds the list and
// the free units from them, and then sends keys through step. The page is read from selSys: 0
// takes the first pick, 1 the second, 2 shows the result or a notice, 3 asks the question and 4
// follows a Yes. Picks take units only from shop_buy_num_list; the held counts and the gold change
// when the synthesis is made.
struct Counter : test::HeadlessGame {
  Counter() {
    sounds_ready();
    // Both values start away from what leaving the counter writes (state 1, kind 0), so the test
    // of the last Back can see them change.
    var(sv::kFacilityState) = 3;
    var(sv::kFacilityKind) = 3;
    // A party of one: entry 0 stands in the first slot and -1 marks the others as empty.
    for (int i = 0; i < sv::kPartyOrderCount; ++i) var(sv::kPartyOrder + i) = -1;
    var(sv::kPartyOrder) = 0;
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  // The reference is to an int8_t, which is why the int counts of the case tables are cast before
  // they are stored.
  int8_t& held(int item) { return app().scr_flg[static_cast<size_t>(sf::item_held(item))]; }
  int gold() { return game::hensu32_get(app(), sv::kGold); }
  void give_gold(int g) { game::hen_gold_add(app(), g); }
  void open() { game::jewel_gousei_init(gs(), app()); }
  void step(int64_t trg) {
    app().joyTrg = trg;
    // Only select and right are also reported as held down; any other key reaches the counter
    // through joyTrg alone.
    app().joyCnt = trg & (game::_KEY_DIR_SELECT | game::_KEY_DIR_RIGHT);
    game::jewel_gousei_ctrl(gs(), app());
  }
  int row_of(int item) {
    for (int i = 0; i < app().have_item_list_max; ++i)
      if (app().have_item_list[static_cast<size_t>(i)] == item) return i;
    return -1;
  }
  // Ask only for a listed item: row_of gives -1 for others, which turns into a huge index here. A
  // jewel whose units are all picked keeps its row and reads 0.
  int free_units(int item) { return app().shop_buy_num_list[static_cast<size_t>(row_of(item))]; }
  // The select key on the row of `item`.
  void pick(int item) {
    // The cursor is put on the row directly, so a pick does not depend on how the cursor keys
    // move.
    app().itemIdx = row_of(item);
    step(game::_KEY_DIR_SELECT);
  }
  // Only the first have_item_list_max entries belong to the current list, so the rest of the array
  // is left out.
  std::vector<int> listed() {
    return {app().have_item_list.begin(), app().have_item_list.begin() + app().have_item_list_max};
  }
};

TEST(JewelSynthesis, TheResultRule) {
  struct Case {
    int a, b, made;
  } cases[] = {
      {282, 282, 283}, {310, 310, 311}, {286, 286, -1},  {282, 283, -1}, {312, 313, 317}, {313, 312, 317},
      {312, 312, 316}, {316, 316, 326}, {325, 325, 372}, {316, 320, -1}, {312, 316, -1},  {316, 282, -1},
      {264, 264, -1},  {326, 326, -1},  {312, 0, -1},    {-1, 312, -1},
  };
  // Two of one jewel give the next of its chain (282 twice makes 283) until the top, 286, which
  // gives -1. From 312 on, two different jewels can also combine, in either order: 312 with 313
  // makes 317.
  for (const auto& c : cases) EXPECT_EQ(game::jewel_gousei_item(c.a, c.b), c.made) << c.a << " with " << c.b;
  // The index counts from 312, so 325 gives 13; the neighbours 311 and 326 lie just outside and
  // give -1.
  for (const auto& [item, idx] : {std::pair{312, 0}, {325, 13}, {311, -1}, {326, -1}, {0, -1}})
    EXPECT_EQ(game::get_jewel_gousei_tbl_idx(item), idx) << item;
}

TEST(JewelSynthesis, ListsHeldJewelsOfGradesOneToThreeButNoChainTop) {
  Counter c;
  for (int item : {264, 282, 286, 291, 311, 312, 325, 326, 378}) c.held(item) = 2;
  // 283 is listed when held, as the rebuilt list in a later test shows, so here its absence rests
  // on the zero count.
  c.held(283) = 0;
  c.open();
  EXPECT_EQ(c.listed(), (std::vector<int>{282, 312, 325}));
  // Two units are too few for a pick of 312, which takes five, yet the jewel is listed with both
  // free.
  EXPECT_EQ(c.free_units(312), 2);
  EXPECT_EQ(c.app().jewel_gousei_no, -1);
}

TEST(JewelSynthesis, PicksFeesAndResults) {
  struct Case {
    int a, b, held_a, held_b, made, fee, units_a, units_b;
  } cases[] = {
      {282, 282, 10, 0, 283, 1000, 5, 5}, {312, 313, 5, 5, 317, 2000, 5, 5},
      {313, 312, 5, 5, 317, 2000, 5, 5},  {316, 317, 3, 3, 327, 4000, 3, 3},
      {316, 316, 6, 0, 326, 4000, 3, 3},
  };
  for (const auto& k : cases) {
    Counter c;
    c.held(k.a) = static_cast<int8_t>(k.held_a);
    // A held_b of 0 marks a case that picks the same jewel twice; storing it would wipe the count
    // just set for k.a.
    if (k.held_b > 0) c.held(k.b) = static_cast<int8_t>(k.held_b);
    // Exactly the fee is given, so the synthesis must pass with gold equal to the price and leave
    // 0.
    c.give_gold(k.fee);
    c.open();
    c.pick(k.a);
    c.pick(k.b);
    ASSERT_EQ(c.app().selSys, 2) << k.a << " with " << k.b;
    EXPECT_EQ(c.app().jewel_gousei_no, k.made);
    EXPECT_EQ(c.app().shop_all_price, k.fee);
    // Each material slot holds the jewel in [0] and the units taken in [1].
    EXPECT_EQ(c.app().jewel_gousei_sozai_no[0][1], k.units_a);
    EXPECT_EQ(c.app().jewel_gousei_sozai_no[1][1], k.units_b);
    c.step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(c.app().selSys, 3);
    // Counted on the question page, so that the Yes that follows can be shown to add no decide
    // sound.
    const int decides = c.played(game::se::kDecide);
    c.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(c.app().selSys, 4);
    EXPECT_EQ(c.played(game::se::kDecide), decides) << "Yes sounds only the synthesis";
    EXPECT_EQ(c.gold(), 0);
    EXPECT_EQ(c.held(k.made), 1);
    // With one jewel in both slots both shares come off the same count: 10 - 5 - 5 leaves 0 of
    // 282.
    EXPECT_EQ(c.held(k.a), k.a == k.b ? k.held_a - k.units_a - k.units_b : k.held_a - k.units_a);
    EXPECT_EQ(c.played(game::se::kMade), 1);
  }
}

TEST(JewelSynthesis, AfterASynthesisTheListIsRebuilt) {
  Counter c;
  c.held(282) = 10;
  c.held(312) = 1;
  c.give_gold(5000);
  c.open();
  c.pick(282);
  c.pick(282);
  // Three selects: from the result to the question, Yes, and then from page 4 back to the first
  // pick.
  c.step(game::_KEY_DIR_SELECT);
  c.step(game::_KEY_DIR_SELECT);
  c.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(c.app().selSys, 0);
  // All ten of 282 are spent, so its row goes, and the new 283 takes a place in number order
  // before 312.
  EXPECT_EQ(c.listed(), (std::vector<int>{283, 312}));
  EXPECT_EQ(c.app().jewel_gousei_sozai_no[0][0], -1);
  EXPECT_EQ(c.app().jewel_gousei_no, -1);
  EXPECT_EQ(c.gold(), 4000);
}

TEST(JewelSynthesis, SecondPicksRefused) {
  struct Case {
    const char* why;
    int a, b, held_a, held_b, left_a;
  } cases[] = {
      {"nine of a grade-1 jewel", 282, 282, 9, 0, 4},   {"a grade-1 jewel with another", 282, 287, 10, 10, 5},
      {"a pair that makes nothing", 316, 320, 3, 3, 0}, {"a grade-2 with a grade-3 jewel", 312, 316, 5, 3, 0},
      {"too few of the second", 312, 313, 5, 4, 0},
  };
  for (const auto& k : cases) {
    Counter c;
    c.held(k.a) = static_cast<int8_t>(k.held_a);
    if (k.held_b > 0) c.held(k.b) = static_cast<int8_t>(k.held_b);
    // Plenty of gold, so that the refusal can only come from the jewels.
    c.give_gold(9999);
    c.open();
    c.pick(k.a);
    ASSERT_EQ(c.app().selSys, 1) << k.why;
    const int before = c.played(game::se::kDecide);
    c.pick(k.b);
    EXPECT_EQ(c.app().selSys, 1) << k.why;
    EXPECT_EQ(c.played(game::se::kDecide), before) << k.why;
    EXPECT_EQ(c.app().jewel_gousei_sozai_no[1][0], -1) << k.why;
    // The first pick stays in place with its units taken: 9 held less 5 leaves 4, and 3 held less
    // 3 leaves 0.
    EXPECT_EQ(c.free_units(k.a), k.left_a) << k.why;
  }
}

TEST(JewelSynthesis, NoticesStopTheSynthesisAndChangeNothing) {
  // A made jewel is counted with the pieces the party has on its boards.
  struct Case {
    const char* why;
    int gold, held_made, worn_made, notice;
  } cases[] = {
      {"gold below the fee", 999, 0, 0, 2},
      {"99 of the made jewel held", 1000, 99, 0, 1},
      {"98 held and one worn", 1000, 98, 1, 1},
  };
  for (const auto& k : cases) {
    Counter c;
    c.held(282) = 10;
    c.held(283) = static_cast<int8_t>(k.held_made);
    // The board entry stores the jewel as an offset from 264, so 283 goes in as 19.
    if (k.worn_made > 0) c.var(game::jewel_equ_idx_tbl[0]) = game::jewel_entry_make(0, 283 - 264, 0);
    c.give_gold(k.gold);
    c.open();
    c.pick(282);
    c.pick(282);
    // This select asks for the question, but the notice holds the counter on page 2; the next
    // select clears it and drops the second pick.
    c.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(c.app().selSys, 2) << k.why;
    EXPECT_EQ(c.app().selEqu, k.notice) << k.why;
    c.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(c.app().selSys, 1) << k.why;
    EXPECT_EQ(c.app().selEqu, 0) << k.why;
    // Ten held less the five of the first pick, which survives the notice.
    EXPECT_EQ(c.free_units(282), 5) << k.why;
    EXPECT_EQ(c.held(282), 10) << k.why;
    EXPECT_EQ(c.held(283), k.held_made) << k.why;
    EXPECT_EQ(c.gold(), k.gold) << k.why;
  }
}

TEST(JewelSynthesis, BackAndNoReturnExactlyTheSecondPick) {
  struct Case {
    const char* why;
    int page;  // where the way back starts
    std::vector<int64_t> keys;
  } cases[] = {
      {"back on the result", 2, {game::_KEY_DIR_SOFT1}},
      {"back on the question", 3, {game::_KEY_DIR_SOFT1}},
      {"No by the keys", 3, {game::_KEY_DIR_RIGHT, game::_KEY_DIR_SELECT}},
      {"No by a tap", 3, {(game::_KEY_DIR_0 << 1)}},
  };
  for (const auto& k : cases) {
    Counter c;
    // Both jewels have units to spare (2 and 1 left after the picks), so units given back to the
    // wrong row would show in the counts.
    c.held(312) = 7;
    c.held(313) = 6;
    c.give_gold(2000);
    c.open();
    c.pick(312);
    c.pick(313);
    if (k.page == 3) c.step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(c.app().selSys, k.page) << k.why;
    // The cursor elsewhere: the units go back to the picked jewel's row.
    c.app().itemIdx = c.row_of(312);
    for (int64_t key : k.keys) c.step(key);
    EXPECT_EQ(c.app().selSys, 1) << k.why;
    EXPECT_EQ(c.free_units(312), 2) << k.why;
    EXPECT_EQ(c.free_units(313), 6) << k.why;
    EXPECT_EQ(c.app().jewel_gousei_sozai_no[1][0], -1) << k.why;
    EXPECT_EQ(c.app().jewel_gousei_no, -1) << k.why;
    EXPECT_EQ(c.held(312), 7) << k.why;
    EXPECT_EQ(c.gold(), 2000) << k.why;
  }
}

TEST(JewelSynthesis, BackFromTheFirstPagesAndTheEnd) {
  Counter c;
  c.held(282) = 10;
  c.open();
  c.pick(282);
  c.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(c.app().selSys, 0);
  EXPECT_EQ(c.free_units(282), 10);
  EXPECT_EQ(c.app().jewel_gousei_sozai_no[0][0], -1);
  // With no pick left to undo, Back leaves the counter itself.
  c.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(c.var(sv::kFacilityState), 1);
  EXPECT_EQ(c.var(sv::kFacilityKind), 0);
}

TEST(JewelSynthesis, WithNothingToListOnlyBackActs) {
  Counter c;
  c.held(286) = 10;  // a chain's top
  c.held(326) = 10;  // grade 4
  c.give_gold(9999);
  c.open();
  EXPECT_EQ(c.app().have_item_list_max, 0);
  for (int64_t key : {game::_KEY_DIR_SELECT, game::_KEY_DIR_RIGHT, (game::_KEY_DIR_0 << 1)}) c.step(key);
  EXPECT_EQ(c.app().selSys, 0);
  EXPECT_EQ(c.app().jewel_gousei_sozai_no[0][0], -1);
  c.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(c.var(sv::kFacilityState), 1);
}

TEST(JewelSynthesis, AfterASynthesisTheCursorStaysInTheList) {
  // The last listed jewel is used up and makes its chain's top, which is
  // not listed: the list loses one row.
  struct Case {
    int jewels, sta, cursor, want_sta, want_cursor;
  } cases[] = {
      {10, 4, 9, 4, 8},                   // the last page keeps its even start
      {10, 0, 9, 0, 8},                   // a full page still shown
      {8, 2, 7, 2, 6},  {7, 0, 6, 0, 5},  // six left: all on one page
      {7, 2, 6, 0, 5},
  };
  // 286 and 291 are missing because chain tops are not listed; each jewel here must fill a row for
  // the counts to hold.
  const int others[] = {282, 283, 284, 285, 287, 288, 289, 290, 292};
  constexpr int kLast = 310;
  for (const auto& k : cases) {
    Counter c;
    for (int i = 0; i + 1 < k.jewels; ++i) c.held(others[i]) = 1;
    c.held(kLast) = 10;
    c.give_gold(1000);
    c.open();
    c.pick(kLast);
    c.pick(kLast);
    // Set after the picks, since pick moves the cursor. For {7, 2, 6}, six rows remain and fit one
    // page, so the start falls from 2 to 0 and the cursor from 6 to 5.
    c.app().itemIdxSta = k.sta;
    c.app().itemIdx = k.cursor;
    c.step(game::_KEY_DIR_SELECT);
    c.step(game::_KEY_DIR_SELECT);
    c.step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(c.app().have_item_list_max, k.jewels - 1);
    EXPECT_EQ(c.app().itemIdxSta, k.want_sta) << k.jewels << " from " << k.sta;
    EXPECT_EQ(c.app().itemIdx, k.want_cursor) << k.jewels << " from " << k.sta;
  }
}

}  // namespace
