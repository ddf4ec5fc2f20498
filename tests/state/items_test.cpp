// Items and their counts, the owned-item list and the working lists,
// equipment, and the repair of damaged save arrays at load time.
#include "state/items.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "base/host.h"
#include "battle/rules/combatants.h"
#include "data/tables/jewel_tables.h"
#include "data/texts/text_tables.h"
#include "platform/headless/headless.h"
#include "state/equipment.h"
#include "state/jewel_board.h"
#include "state/parameters.h"
#include "state/save_check.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

// Starts every test from an empty party, bare equipment slots and closed boards, so the counts a
// test sees come from what it sets itself.
struct Game : test::HeadlessGame {
  Game() { empty_party(); }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }

  // The held-count byte of an item.
  int8_t& count(int item) {
    // Counts lie in two separate byte ranges, split at item 379: item 400 is byte 21 of the
    // key-item range. The bytes are signed, so 100 fits but 128 would read as negative.
    return app()
        .scr_flg[static_cast<size_t>(item >= 379 ? sf::kKeyItemHeld + item - 379 : sf::kItemHeld + item)];
  }
  // Follows the stored length without a bound of its own, so call it only when that length is
  // between 0 and the list's capacity.
  std::vector<int> owned() {
    std::vector<int> v;
    for (int i = 0; i < var(sv::kItemListLength); ++i) v.push_back(var(sv::kItemList + i));
    return v;
  }
  std::vector<int> working() {
    return {app().have_item_list.begin(), app().have_item_list.begin() + app().have_item_list_max};
  }
  // Nobody in the party, nothing worn, every board without jewels.
  void empty_party() {
    // The empty marks differ by array: -1 is an empty party slot, equipment slot or placed-jewel
    // entry, while a board cell of -2 is closed and one of -1 is open. Zero would be a real
    // character or item, so zeroed variables are not empty ones.
    for (int i = 0; i < 6; ++i) var(sv::kPartyOrder + i) = -1;
    for (int slot = 0; slot < 4; ++slot)
      for (int c = 0; c < 8; ++c) var(sv::equipment(slot, c)) = -1;
    // Characters 0 to 4 have a board of 25 cells and 12 entries for placed jewels; 5 to 7 have
    // equipment slots but no board.
    for (int c = 0; c < 5; ++c) {
      for (int i = 0; i < 25; ++i) var(sv::jewel_board(c) + i) = -2;
      for (int i = 0; i < 12; ++i) var(sv::jewel_placed(c) + i) = -1;
    }
  }
  // Fills the slots from 0 and leaves the rest as they were. A second call with a shorter list
  // would keep the old members behind it.
  void party(std::initializer_list<int> chars) {
    int i = 0;
    for (int c : chars) var(sv::kPartyOrder + i++) = static_cast<int16_t>(c);
  }
  // Records jewel index `j` as placed on character c's board in entry e.
  void place_entry(int c, int e, int j, int cell = 0, int turn = 0) {
    // Packs turn + 1 into bits 13-15, the jewel index into bits 6-12 and the cell into bits 0-5.
    // Jewel 18 on cell 6 with turn 1 gives 16384 + 1152 + 6 = 17542. Turn 3 sets the top bit, so
    // the variable holds a negative number and must be read back as unsigned.
    var(sv::jewel_placed(c) + e) =
        static_cast<int16_t>(static_cast<uint16_t>((turn + 1) << 13 | j << 6 | cell));
  }
};

// ------------------------------------------------------------------ Items

struct ItemOp {
  const char* what;
  int item;
  int before;
  bool listed_before;
  // Goes into item_chk_cnt before the call; it is how many to give, take or test for.
  int amount;
  // 1 gives, 0 takes and 2 tests without changing the count.
  int flg;
  int after;
  // The return value. A test answers whether the amount is held; a take that leaves nothing
  // answers 0.
  int result;
  // The byte left for scripts tells what is held afterwards, not whether the call succeeded: 0 for
  // none, 1 for some, 2 at the cap of 99. Testing for 3 of 2 therefore returns 0 but leaves 1
  // here.
  int result_byte;
  bool listed_after;
};

TEST(Items, GiveTakeAndTestFollowTheCountRules) {
  // Use items and key items enter the owned list with their first copy and leave it with their
  // last; weapons and jewels change their count alone. Giving 5 to 97 stops at 99, and taking 3 of
  // 2 stops at 0.
  const ItemOp cases[] = {
      {"give 5 of 97 caps at 99", 3, 97, true, 5, 1, 99, 1, 2, true},
      {"give a first use item lists it", 3, 0, false, 2, 1, 2, 1, 1, true},
      {"give a key item lists it", 400, 0, false, 1, 1, 1, 1, 1, true},
      {"give a weapon never lists it", 100, 0, false, 1, 1, 1, 1, 1, false},
      {"give a jewel never lists it", 300, 3, false, 1, 1, 4, 1, 1, false},
      {"take 3 of 2 empties and unlists", 3, 2, true, 3, 0, 0, 0, 0, false},
      {"take a key item to nothing unlists", 400, 1, true, 1, 0, 0, 0, 0, false},
      {"take 1 of 5", 3, 5, true, 1, 0, 4, 1, 1, true},
      {"test 3 of 2 fails", 3, 2, true, 3, 2, 2, 0, 1, true},
      {"test 2 of 2 holds", 3, 2, true, 2, 2, 2, 1, 1, true},
      {"test of nothing held", 3, 0, false, 1, 2, 0, 0, 0, false},
      {"announce changes nothing", 3, 99, true, 4, 7, 99, 1, 2, true},
  };
  for (const ItemOp& k : cases) {
    SCOPED_TRACE(k.what);
    Game g;
    g.count(k.item) = static_cast<int8_t>(k.before);
    if (k.listed_before) game::have_item_list_add(g.app(), k.item);
    // A value no item code can have, so an untouched variable can be told from one that was
    // written.
    g.var(sv::kLastItem) = -7;
    g.app().item_chk_cnt = k.amount;
    EXPECT_EQ(game::item_chk(g.gs(), g.app(), k.item, k.flg), k.result);
    EXPECT_EQ(g.count(k.item), k.after);
    EXPECT_EQ(g.app().scr_flg[sf::kItemCheckResult], k.result_byte);
    EXPECT_EQ(game::have_item_list_chk(g.app(), k.item), k.listed_after ? 1 : 0);
    // The amount falls back to 1 after each call, so a caller that wants another amount has to set
    // it again right before calling.
    EXPECT_EQ(g.app().item_chk_cnt, 1);
    // Only a test leaves the last item and the field characters alone.
    EXPECT_EQ(g.var(sv::kLastItem) == -7, k.flg == 2);
    EXPECT_EQ(g.app().chrMakChk, k.flg != 2);
  }
}

TEST(Items, TakingOneItemKeepsTheOrderOfTheOthers) {
  Game g;
  // The list keeps the order of giving, not of item numbers. Taking 380 out of the second place
  // must close the gap without sorting the rest.
  for (int item : {7, 380, 2, 40}) {
    g.app().item_chk_cnt = 1;
    game::item_chk(g.gs(), g.app(), item, 1);
  }
  g.app().item_chk_cnt = 1;
  game::item_chk(g.gs(), g.app(), 380, 0);
  EXPECT_EQ(g.owned(), (std::vector<int>{7, 2, 40}));
}

TEST(Items, PendingItemIsGivenAndNamed) {
  for (bool japan : {true, false}) {
    Game g;
    g.gs().japan = japan;
    // A script's pending item stands in for item 0: the call below asks for 0, but 150 is the one
    // counted, and the pending variable is cleared so that it is given once.
    g.var(sv::kPendingGiveItem) = 150;
    g.app().item_chk_cnt = 1;
    EXPECT_EQ(game::item_chk(g.gs(), g.app(), 0, 1), 1);
    EXPECT_EQ(g.count(150), 1);
    EXPECT_EQ(g.count(0), 0);
    EXPECT_EQ(g.var(sv::kPendingGiveItem), 0);
    // Item 150 belongs to group 1, which starts at item 90, so its index in the group is 150 - 90
    // = 60.
    EXPECT_EQ(g.var(sv::kLastItem), 1 * 256 + 60);
    EXPECT_EQ(g.app().code_put_work_str[0], japan ? game::item_nam_tbl[150] : game::e_item_nam_tbl[150]);
  }
}

// A battle's find, steal or drop of item 0 is item 0 itself, and the item a
// script left pending is still to come.
TEST(Items, GivingItemZeroByNumberLeavesThePendingItemAlone) {
  Game g;
  g.var(sv::kPendingGiveItem) = 150;
  game::item_give(g.gs(), g.app(), 0, 1);
  game::item_give(g.gs(), g.app(), 7, 2);
  EXPECT_EQ(g.count(0), 1);
  EXPECT_EQ(g.count(7), 2);
  EXPECT_EQ(g.count(150), 0);
  EXPECT_EQ(g.var(sv::kPendingGiveItem), 150);
}

// The code is group * 256 + index, with the groups starting at items 0, 90, 198, 257 and 379. Item
// 264 is 7 places into group 3 and gives 775.
TEST(Items, LastItemCodeIsGroupAndIndexInGroup) {
  const std::array<std::array<int, 2>, 6> cases{
      {{0, 0}, {89, 89}, {198, 2 * 256}, {264, 3 * 256 + 7}, {379, 4 * 256}, {434, 4 * 256 + 55}}};
  for (const auto& [item, code] : cases) {
    Game g;
    game::item_chk(g.gs(), g.app(), item, 9);
    EXPECT_EQ(g.var(sv::kLastItem), code) << item;
  }
}

TEST(Items, ItemNumbersOutsideTheCatalogueAreNothing) {
  Game g;
  for (int item : {-1, 435, 9999}) {
    // Even a refused item number uses up the amount, so a wrong number cannot leave a count of 3
    // behind for the next call.
    g.app().item_chk_cnt = 3;
    EXPECT_EQ(game::item_chk(g.gs(), g.app(), item, 1), 0) << item;
    EXPECT_EQ(g.app().item_chk_cnt, 1);
    EXPECT_EQ(game::get_have_item_num(g.app(), item, 0), 0);
  }
  // A pending number outside the catalogue gives nothing but is still cleared; otherwise it would
  // stand in for item 0 again at the next call.
  g.var(sv::kPendingGiveItem) = 700;
  EXPECT_EQ(game::item_chk(g.gs(), g.app(), 0, 1), 0);
  EXPECT_EQ(g.var(sv::kPendingGiveItem), 0);
  EXPECT_EQ(g.owned().size(), 0u);
}

TEST(Items, OwnedListStaysInsideItsVariablesWithoutRepeats) {
  Game g;
  // Every use and key item, twice: each is listed once, in the order given.
  std::vector<int> want;
  for (int round = 0; round < 2; ++round) {
    for (int item = 0; item < 435; ++item) {
      g.app().item_chk_cnt = 1;
      game::item_chk(g.gs(), g.app(), item, 1);
      // Items 0-89 and 379-434 are the ones that list, 146 in all. The second round raises their
      // counts and must add no entry.
      if (round == 0 && (item < 90 || item >= 379)) want.push_back(item);
    }
  }
  EXPECT_EQ(g.owned(), want);

  // A full list takes nothing more, and the field player's variables after
  // it are never written.
  Game full;
  full.var(sv::kFieldPlayerBits) = 1234;
  // 276 is the list's capacity. The entries are all item 0, so a refused item 5 cannot be found by
  // the check below.
  full.var(sv::kItemListLength) = 276;
  for (int i = 0; i < 276; ++i) full.var(sv::kItemList + i) = 0;
  game::have_item_list_add(full.app(), 5);
  EXPECT_EQ(full.var(sv::kItemListLength), 276);
  EXPECT_EQ(game::have_item_list_chk(full.app(), 5), 0);
  // A damaged length is read as the list's capacity, never past it.
  full.var(sv::kItemListLength) = 450;
  game::have_item_list_add(full.app(), 6);
  EXPECT_EQ(full.var(sv::kFieldPlayerBits), 1234);
  // The list's variables end at 1393. A length of 450 taken at its word would reach up to 1567, so
  // the whole stretch from 1394 is checked for stray writes.
  for (int i = 1394; i < 1568; ++i) EXPECT_EQ(full.var(i), i == 1394 ? 1234 : 0) << i;
}

TEST(Items, ListInitTakesHeldUseAndKeyItemsInNumberOrder) {
  Game g;
  // 120, 260 and 300 are held but are equipment, a board and a jewel, so they must not show up in
  // the list.
  for (int item : {400, 5, 120, 72, 300, 260, 1}) g.count(item) = 3;
  g.count(9) = -1;  // a count other than 0 still lists
  // A stale list of two entries, which the init has to replace and not extend.
  g.var(sv::kItemListLength) = 2;
  g.var(sv::kItemList) = 88;
  game::have_item_list_init(g.app());
  EXPECT_EQ(g.owned(), (std::vector<int>{1, 5, 9, 72, 400}));

  g.count(5) = 0;
  g.count(9) = 0;
  game::have_item_list_reset(g.app());
  EXPECT_EQ(g.owned(), (std::vector<int>{1, 72, 400}));
}

TEST(Items, WornAndPlacedCopiesCountWithFlagZero) {
  Game g;
  // The -1 in slot 3 ends the party, which puts character 2 outside it even though slot 4 names
  // them.
  g.party({0, 4, 1, -1, 2});  // character 2 lies past the end of the party
  g.count(100) = 2;
  for (int c : {0, 1, 2}) g.var(sv::kWeapon + c) = 100;  // two members and one outsider
  g.count(201) = 1;
  g.var(sv::kArmour + 4) = 201;
  g.count(257) = 0;
  g.var(sv::kBoard + 0) = 257;
  g.var(sv::kBoard + 4) = 257;
  // A jewel's index is its item number minus 264, and boards store the index: 300 - 264 = 36.
  g.count(300) = 1;  // jewel index 36
  g.place_entry(0, 0, 36);
  g.place_entry(0, 1, 36, 5);
  g.place_entry(4, 0, 36);
  g.place_entry(2, 0, 36);  // not a member

  // Flag 0 adds what members wear to the bag: 2 held plus characters 0 and 1 make 4, and character
  // 2's copy is left out. Flag 1 counts the bag alone.
  EXPECT_EQ(game::get_have_item_num(g.app(), 100, 0), 4);
  EXPECT_EQ(game::get_have_item_num(g.app(), 100, 1), 2);
  EXPECT_EQ(game::get_have_item_num(g.app(), 201, 0), 2);
  EXPECT_EQ(game::get_have_item_num(g.app(), 257, 0), 2);
  // One in the bag, two entries on character 0's board and one on character 4's. Each entry counts
  // as one jewel, however many cells the jewel covers.
  EXPECT_EQ(game::get_have_item_num(g.app(), 300, 0), 4);
  EXPECT_EQ(game::get_have_item_num(g.app(), 300, 1), 1);

  // Use items are never worn; a bad party value is skipped.
  g.var(sv::kWeapon + 0) = 3;
  g.count(3) = 5;
  // Slot 1 held character 4. Unlike -1, the value 99 does not end the party, so character 1 in
  // slot 2 still counts: 2 held + 1 worn = 3. Character 0 no longer wears item 100.
  g.var(sv::kPartyOrder + 1) = 99;
  EXPECT_EQ(game::get_have_item_num(g.app(), 3, 0), 5);
  EXPECT_EQ(game::get_have_item_num(g.app(), 100, 0), 3);
}

TEST(Items, WorkingListsHoldOneGroupInNumberOrder) {
  Game g;
  for (int item : {0, 89, 90, 197, 256, 263, 264, 378, 379, 434}) g.count(item) = 1;
  // The sign matters by group: a negative count hides a use item but still lists a key item.
  g.count(50) = -3;   // not held
  g.count(400) = -3;  // key items: any count other than 0
  struct Case {
    int grp;
    std::vector<int> want;
  };
  // Group 1 joins weapons, armour and boards, items 90 to 263. Group 8 is the jewels, and group 2
  // gives an empty list.
  const Case cases[] = {
      {0, {0, 89}}, {1, {90, 197, 256, 263}}, {4, {379, 400, 434}}, {8, {264, 378}}, {2, {}},
  };
  for (const Case& k : cases) {
    game::item_list_make(g.app(), k.grp);
    EXPECT_EQ(g.working(), k.want) << k.grp;
  }
  // This list holds jewel indices where group 8 above holds item numbers: 264 and 378 become 0 and
  // 114. A search in it must use the index, so 378 is not found.
  game::jewel_list_reset(g.app());
  EXPECT_EQ(g.working(), (std::vector<int>{0, 114}));
  EXPECT_EQ(game::have_item_list_idx_get(g.app(), 114, 0), 1);
  EXPECT_EQ(game::have_item_list_idx_get(g.app(), 378, 0), -1);
}

TEST(Items, CursorIsRepairedAfterTheListShrinks) {
  struct Case {
    const char* what;
    // `dsp` is the rows on a page and `retu` the columns, so 3 and 2 show six items. `sta` is the
    // index of the first item shown and `idx` that of the cursor.
    int n, dsp, retu, sta, idx;
    int want_sta, want_idx;
  };
  // With 12 items in two columns the last page starts at 6. A page at 8 with the cursor on 12 goes
  // back one row to 6 and 10. With 11 items the last index is 10, so a cursor on 11 steps back by
  // one and the page stays.
  const Case cases[] = {
      {"empty list", 0, 3, 2, 0, 0, 0, 0},
      {"one page, cursor past the end", 3, 3, 2, 0, 3, 0, 2},
      {"one page, cursor inside", 3, 3, 2, 0, 1, 0, 1},
      {"last row emptied: page and cursor go back a row", 12, 3, 2, 8, 12, 6, 10},
      {"last row shortened: the cursor steps back", 11, 3, 2, 6, 11, 6, 10},
      {"page far from the end is left", 20, 3, 2, 0, 5, 0, 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Game g;
    g.app().selGrp = 0;
    for (int i = 0; i < k.n; ++i) g.count(i) = 1;
    // Page and cursor are set before the call because the repair works on their old values, from
    // before the list shrank.
    g.app().itemIdxSta = k.sta;
    g.app().itemIdx = k.idx;
    game::item_reset(g.app(), k.dsp, k.retu, 0);
    EXPECT_EQ(g.app().have_item_list_max, k.n);
    EXPECT_EQ(g.app().itemIdxSta, k.want_sta);
    EXPECT_EQ(g.app().itemIdx, k.want_idx);
  }
  // The key-item tab lists key items.
  Game g;
  // Tab 1 is the key items here, although item_list_make knows them as group 4.
  g.app().selGrp = 1;
  g.count(390) = 1;
  game::item_reset(g.app(), 3, 2, 0);
  EXPECT_EQ(g.working(), std::vector<int>{390});
}

TEST(Items, JewelListCursorIsRepairedByOneRow) {
  struct Case {
    int n, sta, idx;
    int want_sta, want_idx;
  };
  // This list has one column, so a row is one entry. With 7 jewels, a page at 3 and a cursor on 7
  // each go back by one, to 2 and 6; a page already at 2 stays.
  const Case cases[] = {
      {0, 0, 0, 0, 0}, {4, 0, 4, 0, 3}, {7, 3, 7, 2, 6}, {7, 2, 6, 2, 6}, {9, 0, 3, 0, 3},
  };
  for (const Case& k : cases) {
    Game g;
    // Every second jewel is held, so a place in the list differs from the jewel's index and a
    // mix-up of the two would show.
    for (int j = 0; j < k.n; ++j) g.count(264 + 2 * j) = 1;
    g.app().itemIdxSta = k.sta;
    g.app().itemIdx = k.idx;
    game::jewel_list_reset(g.app());
    EXPECT_EQ(g.app().itemIdxSta, k.want_sta) << k.n << " " << k.sta << " " << k.idx;
    EXPECT_EQ(g.app().itemIdx, k.want_idx) << k.n << " " << k.sta << " " << k.idx;
  }
}

TEST(Items, TreasureBoxCountOfAPlace) {
  Game g;
  // Each pair is a place and its number of boxes, with -1 for an unused pair. A place that is not
  // in the table has 0.
  g.app().map_item_max_keep_tbl = {{{9, 4}, {12, 7}, {-1, 0}, {-1, 0}}};
  EXPECT_EQ(game::map_item_max_get(g.app(), 12), 7);
  EXPECT_EQ(game::map_item_max_get(g.app(), 9), 4);
  EXPECT_EQ(game::map_item_max_get(g.app(), 5), 0);
}

// -------------------------------------------------------------- Equipment

TEST(Equipment, EquippingMovesCountsBetweenBagAndSlot) {
  Game g;
  g.party({0});
  g.var(sv::kWeapon) = 90;
  g.count(90) = 0;
  g.count(95) = 1;
  // The arguments after the app are the slot kind (0 weapon, 1 armour, 2 board), the item, the
  // character, a starting item or -1, and the preview mode. The old weapon goes back to the bag as
  // the new one leaves it.
  game::item_soubi(g.gs(), g.app(), 0, 95, 0, -1, 0);
  EXPECT_EQ(g.var(sv::kWeapon), 95);
  EXPECT_EQ(g.count(90), 1);
  EXPECT_EQ(g.count(95), 0);
  const int str = game::chr_para_get(g.app(), 0, 2);
  EXPECT_EQ(game::chr_para_get(g.app(), 0, 0), std::min(9999, str + game::get_soubi_dat(95)));

  // Taking off returns the weapon even past the cap of 99; ATK is STR alone.
  g.count(95) = 99;
  // 9999 stands for taking the item off and is not an item number.
  game::item_soubi(g.gs(), g.app(), 0, 9999, 0, -1, 0);
  EXPECT_EQ(g.var(sv::kWeapon), -1);
  EXPECT_EQ(g.count(95), 100);
  EXPECT_EQ(game::chr_para_get(g.app(), 0, 0), game::chr_para_get(g.app(), 0, 2));

  // Starting equipment does not come from the bag.
  game::item_soubi(g.gs(), g.app(), 1, 9999, 0, 198, 0);
  EXPECT_EQ(g.var(sv::kArmour), 198);
  EXPECT_EQ(g.count(198), 0);
}

TEST(Equipment, BoardItemShapesTheBoardUnlessPreviewed) {
  // Mode 1 is the preview: the slot changes in both modes, but the cells must stay closed in the
  // preview.
  for (int hp_mode : {0, 1}) {
    Game g;
    g.party({2});
    g.count(257) = 1;
    game::item_soubi(g.gs(), g.app(), 2, 257, 2, -1, hp_mode);
    EXPECT_EQ(g.var(sv::kBoard + 2), 257);
    for (int i = 0; i < 25; ++i) {
      // Cells run row by row, five to a row, so column is i % 5 and row is i / 5. Board type 0
      // opens cells 0-2, 5-7 and 10-12.
      const bool in_three_by_three = i % 5 < 3 && i / 5 < 3;  // board type 0
      const int want = hp_mode == 0 && in_three_by_three ? -1 : -2;
      EXPECT_EQ(g.var(sv::jewel_board(2) + i), want) << hp_mode << " cell " << i;
    }
  }
  // Character 5 has no board: nothing but its slot changes.
  Game g;
  g.count(258) = 1;
  // A copy of all variables, taken before the call. The range compared below covers the five
  // boards and their 5 * 12 = 60 placed entries, where a write for a sixth character could land.
  const auto before = g.app().scr_hensu;
  game::item_soubi(g.gs(), g.app(), 2, 258, 5, -1, 0);
  EXPECT_EQ(g.var(sv::kBoard + 5), 258);
  for (int i = sv::kJewelBoard; i < sv::kJewelPlaced + 60; ++i)
    EXPECT_EQ(g.var(i), before[static_cast<size_t>(i)]);
}

TEST(Equipment, CandidateListsFollowKindMaskAndSort) {
  Game g;
  for (int item : {3, 90, 91, 112, 196, 197, 198, 200, 201, 257, 300}) g.count(item) = 1;
  game::soubi_list_set(g.app(), 0, 0);
  EXPECT_EQ(g.working(), (std::vector<int>{90, 91}));  // 196 and 197 suit nobody
  // With armour worn, the list for that slot opens with 9999, the choice to take it off. Character
  // 2 wears none and gets no such entry.
  g.var(sv::kArmour) = 202;
  game::soubi_list_set(g.app(), 0, 1);
  EXPECT_EQ(g.working(), (std::vector<int>{9999, 198, 201}));
  game::soubi_list_set(g.app(), 2, 1);
  EXPECT_EQ(g.working(), (std::vector<int>{200, 201}));
  game::soubi_list_set(g.app(), 5, 2);
  EXPECT_EQ(g.working(), (std::vector<int>{257}));
  game::soubi_list_set(g.app(), 6, 2);
  EXPECT_EQ(g.working(), (std::vector<int>{}));
  // The sub list puts 9999 first even though character 0 has no weapon on, unlike the first list
  // in this test.
  game::soubi_list_set_sub(g.app(), 0, 0);
  EXPECT_EQ(g.working(), (std::vector<int>{9999, 90, 91}));
}

TEST(Equipment, StrongestEquipmentTakesOnlyWhatIsBetter) {
  struct Case {
    const char* what;
    // Mode 0 looks for both weapon and armour, mode 1 for the weapon alone. A worn value of -1 is
    // an empty slot.
    int chr, mode;
    int weapon, armour;
    std::vector<int> held;
    int want_weapon, want_armour;
  };
  // A candidate has to beat the worn item, not match it: 214 and 221 are equal in value, so 214 is
  // not taken over a worn 221. With nothing worn, the lower number of the two wins.
  const Case cases[] = {
      {"nothing better held", 0, 0, 93, 206, {90, 91, 198}, 93, 206},
      {"equal values: the lower number", 0, 0, -1, -1, {221, 214}, -1, 214},
      {"equal to the worn one is not taken", 0, 0, -1, 221, {214}, -1, 221},
      {"better weapon and armour", 0, 0, 90, 198, {91, 92, 200, 201, 202}, 92, 202},
      {"weapon only", 0, 1, 90, 198, {92, 202}, 92, 198},
      {"someone else's weapon is no candidate", 0, 0, 90, -1, {120}, 90, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Game g;
    g.party({k.chr});
    g.var(sv::kWeapon + k.chr) = static_cast<int16_t>(k.weapon);
    g.var(sv::kArmour + k.chr) = static_cast<int16_t>(k.armour);
    for (int item : k.held) g.count(item) = 1;
    game::saikyou_soubi_set(g.gs(), g.app(), k.chr, k.mode);
    EXPECT_EQ(g.var(sv::kWeapon + k.chr), k.want_weapon);
    EXPECT_EQ(g.var(sv::kArmour + k.chr), k.want_armour);
    // One copy of each candidate was held, so the chosen weapon's count drops to 0 and the
    // replaced one comes back as 1.
    if (k.want_weapon != k.weapon) {
      EXPECT_EQ(g.count(k.want_weapon), 0);
      if (k.weapon >= 0) {
        EXPECT_EQ(g.count(k.weapon), 1);
      }
    }
  }
}

TEST(Equipment, SoubiDataByItemRange) {
  // Weapons and armour have a value; a use item such as 89 and a board such as 257 answer 0, as do
  // numbers outside the catalogue.
  const std::array<std::array<int, 2>, 8> cases{
      {{90, 20}, {111, 0}, {178, 80}, {197, 0}, {198, 20}, {256, 400}, {257, 0}, {89, 0}}};
  for (const auto& [item, want] : cases) EXPECT_EQ(game::get_soubi_dat(item), want) << item;
  EXPECT_EQ(game::get_soubi_dat(-1), 0);
  EXPECT_EQ(game::get_soubi_dat(9999), 0);
  EXPECT_EQ(game::get_wep_type(3, 0), 3);
  EXPECT_EQ(game::get_wep_type(8, 0), -1);
}

TEST(Equipment, MagicCostInBattle) {
  struct Case {
    const char* what;
    bool battle;
    int sp2, skill;
    bool half, thrift_weapon, shadow_jewel;
    int want;
  };
  // The order is halving, then the weapon, then the jewel, and each step rounds down. The weapon
  // brings 12 to 10 and the jewel divides that by 5, giving 2. The weapon does not bring 1 MP down
  // to 0, while a free skill stays at 0.
  const Case cases[] = {
      {"outside a battle", false, 12, 20, true, true, true, 12},
      {"not magic", true, 12, 84, true, true, true, 12},
      {"free", true, 0, 20, true, true, true, 0},
      {"plain", true, 12, 20, false, false, false, 12},
      {"1 MP with the weapon stays 1", true, 1, 20, false, true, false, 1},
      {"12 MP with weapon and jewel on Shadow", true, 12, 20, false, true, true, 2},
      {"the jewel leaves Light magic", true, 12, 0, false, true, true, 10},
      {"half", true, 13, 0, true, false, false, 6},
      {"half of 3 is 1", true, 3, 0, true, false, false, 1},
      {"everything: 12 / 2 = 6, 6 - 1 = 5, 5 / 5 = 1", true, 12, 20, true, true, true, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Game g;
    // Slot 0 holds character 3. The battle flag below goes by slot 0, but weapon and jewel go by
    // character 3, so swapping slot and character would change the results.
    g.party({3, 0});
    g.app().battle_flg = k.battle;
    g.app().btl_ply_max = 2;
    if (k.half) g.app().btl_chr_flg2[0] = game::flg2_quick;
    if (k.thrift_weapon) g.var(sv::kWeapon + 3) = 165;
    if (k.shadow_jewel) g.place_entry(3, 0, 378 - 264);
    EXPECT_EQ(game::ace_shouhi_sp_get(g.app(), 0, k.sp2, k.skill), k.want);
  }
}

TEST(Equipment, PlacedJewelTestsByPartySlot) {
  Game g;
  // Slots 0 and 1 hold characters 1 and 0, crossed so that a lookup by character instead of slot
  // fails. Slot 1 finds the two jewels on character 0's board.
  g.party({1, 0, 2, 3, 4, 5});
  g.place_entry(0, 0, 361 - 264);
  g.place_entry(0, 3, 361 - 264, 10);
  g.place_entry(2, 0, 361 - 264);
  EXPECT_EQ(game::ace_soubi_chk(g.app(), 1, 361), 2);
  EXPECT_EQ(game::ace_soubi_chk(g.app(), 5, 361), 0);  // character 5 has no board
  EXPECT_EQ(game::ace_soubi_chk(g.app(), 6, 361), 0);
  EXPECT_EQ(game::ace_soubi_chk(g.app(), -1, 361), 0);
  // Two on character 0 and one on character 2 make 3 for the whole party.
  EXPECT_EQ(game::all_ace_soubi_chk(g.app(), 361, 0), 3);
  // The answer is 1 for a slot without jewel 361 in effect and 0 for one that has it.
  EXPECT_EQ(game::fly_down_chk(g.app(), 0), 1);
  EXPECT_EQ(game::fly_down_chk(g.app(), 1), 0);

  // In a battle of two combatants, slot 2 is no party combatant.
  g.app().battle_flg = true;
  // Slots 0 and 1 fight. Character 2 in slot 2 still has the jewel on the board, but it no longer
  // counts, which also turns that slot's fly_down_chk answer to 1.
  g.app().btl_ply_max = 2;
  EXPECT_EQ(game::ace_soubi_chk(g.app(), 2, 361), 0);
  EXPECT_EQ(game::fly_down_chk(g.app(), 2), 1);
  EXPECT_EQ(game::all_ace_soubi_chk(g.app(), 361, 1), 2);
  EXPECT_EQ(game::all_ace_soubi_chk(g.app(), 361, 0), 2);  // slot 2 still out of the battle

  // A bad party value answers as no member.
  g.var(sv::kPartyOrder + 1) = 40;
  EXPECT_EQ(game::ace_soubi_chk(g.app(), 1, 361), 0);
}

// --------------------------------------------------------------- SaveCheck

// A save as the game writes one: a party of three with equipment and boards,
// jewels placed, items held and listed.
void valid_save(Game& g) {
  g.party({0, 2, 4});
  // The three arrays go by character, not by party slot, and include characters outside the party,
  // whose equipment is checked as well.
  const int weapons[8] = {95, 112, 134, -1, 177, -1, -1, -1};
  const int armour[8] = {198, 199, 200, 203, -1, 201, -1, -1};
  const int boards[8] = {257, 262, 258, -1, -1, 257, -1, -1};
  for (int c = 0; c < 8; ++c) {
    g.var(sv::kWeapon + c) = static_cast<int16_t>(weapons[c]);
    g.var(sv::kArmour + c) = static_cast<int16_t>(armour[c]);
    g.var(sv::kBoard + c) = static_cast<int16_t>(boards[c]);
  }
  g.var(sv::kJewelKind + 1) = 300;
  // Character 0: board type 0 with one jewel covering two cells.
  for (int i = 0; i < 25; ++i) g.var(sv::jewel_board(0) + i) = i % 5 < 3 && i / 5 < 3 ? -1 : -2;
  // The anchor cell holds the jewel index plus 1024 * (turn + 1): jewel 18 with turn 1 is 18 +
  // 2048 = 2066. The other covered cell, 11, right below cell 6, holds the bare index. The entry
  // placed next must name the same jewel, cell and turn.
  g.var(sv::jewel_board(0) + 6) = static_cast<int16_t>(18 + 1024 * 2);
  g.var(sv::jewel_board(0) + 11) = 18;
  g.place_entry(0, 0, 18, 6, 1);
  // Character 1: every cell open, a turned jewel on the last cell.
  for (int i = 0; i < 25; ++i) g.var(sv::jewel_board(1) + i) = -1;
  // The highest values still allowed: jewel 114, turn 3 and cell 24. A range check that is too
  // tight by one would reset this board.
  g.var(sv::jewel_board(1) + 24) = static_cast<int16_t>(114 + 1024 * 4);
  g.place_entry(1, 0, 114, 24, 3);
  for (int item : {1, 5, 380}) {
    g.count(item) = 3;
    // The length doubles as the index of the next free entry, so it is raised after the write.
    g.var(sv::kItemList + g.var(sv::kItemListLength)) = static_cast<int16_t>(item);
    ++g.var(sv::kItemListLength);
  }
  g.count(90) = 99;
  g.count(91) = 100;  // 99 held, and one more taken off
  g.count(434) = 99;
  g.count(300) = 0;
}

TEST(SaveCheck, SaveAsTheGameWritesItIsLeftAlone) {
  Game g;
  valid_save(g);
  // Copies of both whole arrays, so a change in an unrelated variable or flag is caught too.
  const auto vars = g.app().scr_hensu;
  const auto flags = g.app().scr_flg;
  EXPECT_EQ(game::save_data_check(g.app()), 0);
  EXPECT_EQ(g.app().scr_hensu, vars);
  EXPECT_EQ(g.app().scr_flg, flags);
}

TEST(SaveCheck, DamagedValuesAreRepairedAndNothingElse) {
  using Edit = void (*)(Game&);
  // Each case damages one valid save and applies the expected outcome to a second one; the two
  // must then match in full. A repair that touches anything more fails the case.
  struct Case {
    const char* what;
    Edit damage;
    Edit repaired;  // what the valid save looks like after the repair
  };
  // A board started again from its worn rubix: the w x h cells at its top
  // left open (3 x 3 for board type 0, 4 x 3 for type 1, all 5 x 5 for type
  // 5, none without a rubix), no jewels.
  static constexpr auto fresh_board = [](Game& g, int c, int w, int h) {
    for (int i = 0; i < 25; ++i) {
      const bool open = i % 5 < w && i / 5 < h;
      g.var(sv::jewel_board(c) + i) = open ? -1 : -2;
    }
    for (int i = 0; i < 12; ++i) g.var(sv::jewel_placed(c) + i) = -1;
    for (int e = 0; e < 3; ++e) {
      // The two tables are laid out differently: the first has four variables for each character,
      // of which three are reset, and the second has eight for each e, one per character.
      g.var(865 + 4 * c + e) = -1;  // no element left open by a jewel
      g.var(466 + 8 * e + c) = 0;
    }
  };
  const Case cases[] = {
      {"armour in a weapon slot", [](Game& g) { g.var(sv::kWeapon + 1) = 198; },
       [](Game& g) { g.var(sv::kWeapon + 1) = -1; }},
      {"item 0 as weapon, -5 as armour",
       [](Game& g) { g.var(sv::kWeapon + 6) = 0, g.var(sv::kArmour + 7) = -5; },
       [](Game& g) { g.var(sv::kWeapon + 6) = -1, g.var(sv::kArmour + 7) = -1; }},
      {"a key item as board, a board as jewel kind",
       [](Game& g) { g.var(sv::kBoard + 5) = 379, g.var(sv::kJewelKind + 2) = 263; },
       [](Game& g) { g.var(sv::kBoard + 5) = -1, g.var(sv::kJewelKind + 2) = -1; }},
      {"list with weapons, repeats and strangers",
       [](Game& g) {
         // 100 is a weapon, the second 1 a repeat, and 435 and -1 are no items. What remains is 1,
         // 5, 380, the valid save's own list, so nothing is left to edit; the freed entries must
         // also be back at 0.
         const int16_t l[] = {1, 100, 5, 1, 380, 435, -1};
         for (int i = 0; i < 7; ++i) g.var(sv::kItemList + i) = l[i];
         g.var(sv::kItemListLength) = 7;
       },
       [](Game&) {}},
      {"list length below zero", [](Game& g) { g.var(sv::kItemListLength) = -4; },
       [](Game& g) { g.var(sv::kItemListLength) = 0; }},
      {"list length past the list's variables",
       [](Game& g) {
         // The length is cut to 276, and the entries read are 1, 5, 380, then zeros, then 400 in
         // the last place. Dropping repeats leaves 1, 5, 380, 0, 400, a length of 5.
         g.var(sv::kItemListLength) = 450;
         g.var(1393) = 400;  // last entry of the list: kept
         g.var(1394) = 7;    // field player's state: not an entry
       },
       [](Game& g) {
         g.var(sv::kItemList + 3) = 0;  // the zeros after the entries read as item 0, once
         g.var(sv::kItemList + 4) = 400;
         for (int i = 5; i < 276; ++i) g.var(sv::kItemList + i) = 0;
         g.var(sv::kItemListLength) = 5;
         g.var(1394) = 7;
       }},
      {"board cell out of range", [](Game& g) { g.var(sv::jewel_board(0) + 3) = 200; },
       [](Game& g) { fresh_board(g, 0, 3, 3); }},
      {"anchor of a fifth turn", [](Game& g) { g.var(sv::jewel_board(1) + 24) = 114 + 1024 * 5; },
       [](Game& g) { fresh_board(g, 1, 5, 5); }},
      {"anchor of jewel 115", [](Game& g) { g.var(sv::jewel_board(1) + 24) = 115 + 1024; },
       [](Game& g) { fresh_board(g, 1, 5, 5); }},
      {"entry without a turn", [](Game& g) { g.var(sv::jewel_placed(1) + 1) = 5; },
       [](Game& g) { fresh_board(g, 1, 5, 5); }},
      {"entry on cell 25", [](Game& g) { g.place_entry(0, 2, 3, 25); },
       [](Game& g) { fresh_board(g, 0, 3, 3); }},
      {"entry of jewel 115", [](Game& g) { g.place_entry(2, 0, 115); },
       [](Game& g) { fresh_board(g, 2, 4, 3); }},
      {"damaged board without a rubix", [](Game& g) { g.var(sv::jewel_board(3) + 0) = -3; },
       [](Game& g) { fresh_board(g, 3, 0, 0); }},
      {"damaged rubix and board",
       [](Game& g) { g.var(sv::kBoard + 0) = 400, g.var(sv::jewel_placed(0) + 5) = 0; },
       [](Game& g) { g.var(sv::kBoard + 0) = -1, fresh_board(g, 0, 0, 0); }},
      {"counts below 0",
       [](Game& g) {
         // The lowest and the highest count ranges are hit at their first byte. Other flags may be
         // negative and must keep their value.
         g.count(0) = -5, g.count(379) = -128;
         g.app().scr_flg[589] = -120;  // not a count
         g.app().scr_flg[969] = -120;  // not a count
       },
       [](Game& g) {
         g.count(0) = 0, g.count(379) = 0;
         g.app().scr_flg[589] = -120;
         g.app().scr_flg[969] = -120;
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Game g;
    valid_save(g);
    k.damage(g);
    Game want;
    valid_save(want);
    k.repaired(want);
    EXPECT_GT(game::save_data_check(g.app()), 0);
    for (int i = 0; i < 2000; ++i) {
      EXPECT_EQ(g.app().scr_hensu[static_cast<size_t>(i)], want.app().scr_hensu[static_cast<size_t>(i)])
          << "var " << i;
      EXPECT_EQ(g.app().scr_flg[static_cast<size_t>(i)], want.app().scr_flg[static_cast<size_t>(i)])
          << "flag " << i;
    }
    // A second check finds nothing, so one pass repairs the save fully and its result counts as
    // valid.
    EXPECT_EQ(game::save_data_check(g.app()), 0);
  }
}

TEST(SaveCheck, RepairedBoardIsUsableAgain) {
  Game g;
  valid_save(g);
  // Turn 7 is packed as 8 << 13, which no longer fits in 16 bits and is cut to 0. The entry
  // becomes 127 * 64 + 63 = 8191: jewel 127, cell 63 and no turn.
  g.place_entry(0, 1, 127, 63, 7);  // every field out of range
  game::save_data_check(g.app());
  // Resetting the board also drops jewel 18, which valid_save had placed correctly. It does not
  // return to the bag, so both the total and the placed count are 0.
  EXPECT_EQ(game::chk_jewel_set(g.app(), 0, 264 + 18, 0), 0);
  EXPECT_EQ(game::get_have_item_num(g.app(), 264 + 18, 0), 0);  // nothing given back
  EXPECT_EQ(game::ace_soubi_chk(g.app(), 0, 264 + 18), 0);
}

}  // namespace
