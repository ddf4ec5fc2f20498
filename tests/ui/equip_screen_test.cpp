// The equipment screen step by step: the live comparison (one formula on
// both sides, capped where the rows are), that drawing it leaves the game
// as it was, equipping and taking off, the notices of a smaller rubix, the
// strongest equipment for the whole party, the member switch and the way
// back.
#include "ui/screens/equip_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/codes/soft_keys.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "ui/equip_rig.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/menu_entries.h"

namespace {

using test::EquipRig;
using test::Sprite;
namespace sv = game::save_var;

// The pattern of the comparison arrow and the height of the attack digits; the arrow itself is
// expected one pixel lower, at 376.
constexpr int kArrow = 423, kAttackY = 375;
// The entry in the candidate list that stands for taking the item off. It is no item, so it must
// never be given to hold() or looked up in the item tables.
constexpr int kTakeOff = 9999;

// Drives the equipment screen through its own entry points: open() starts it for a party slot,
// step() runs one turn of the controls and draw() returns the sprites of one drawing. Steps and
// drawings are separate, so a test can look at the state between them.
struct ScreenRig : EquipRig {
  explicit ScreenRig(std::vector<int> chars = {0, 1}) : EquipRig(chars) {}
  void open(int slot = 0) {
    app().show_chr = static_cast<int8_t>(slot);
    game::menu_soubi_init(gs(), app());
  }
  // Both key fields are written on every call, so a key lasts for one step and a call without
  // arguments is a turn with nothing pressed.
  void step(int64_t trg = 0, int64_t cnt = 0) {
    app().joyTrg = trg;
    app().joyCnt = cnt;
    game::menu_soubi_ctrl(gs(), app());
  }
  std::vector<Sprite> draw() {
    fresh();
    gs().font_str_req_dict.clear();
    game::menu_soubi_draw(gs(), app());
    return sprites();
  }
  // Copies just the entries in use; whatever lies past have_item_list_max is left over. Being a
  // copy, it can be compared with a list built afterwards.
  std::vector<int> list() {
    return {app().have_item_list.begin(), app().have_item_list.begin() + app().have_item_list_max};
  }
  // The candidate focus on `item`.
  void focus(int item) {
    // Looks the item up in the list as it is now, so the screen must be open and the list built
    // for the right slot. A missing item fails an ASSERT, which leaves only this function; callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    const auto l = list();
    const auto it = std::find(l.begin(), l.end(), item);
    ASSERT_NE(it, l.end()) << item << " is a candidate";
    app().show_equ_sel = 1;
    app().itemIdx = static_cast<int>(it - l.begin());
  }
};

// The start can be moved to find a second weapon: plain_weapon(c, w1 + 1) gives the next one after
// w1, or -1.
int plain_weapon(int c, int from = test::kFirstWeapon) {
  return test::find_item(from, test::kLastWeapon, [&](int n) { return test::fits(n, c) && test::plain(n); });
}

TEST(EquipScreen, TheComparisonMarksOnlyTheRowsWhoseShownValueChanges) {
  const int c = 0;
  const int nothing = test::find_item(test::kFirstWeapon, test::kLastWeapon, [&](int n) {
    return test::fits(n, c) && test::plain(n) && test::attack_of(n) == 0;
  });
  const int w1 = plain_weapon(c);
  // Chosen to add strength as well as attack. The strength row must still show no arrow, because
  // strength already stands at its cap.
  const int strong = test::find_item(test::kFirstWeapon, test::kLastWeapon, [&](int n) {
    return test::fits(n, c) && test::stat_pct(n)[0] > 0 && test::attack_of(n) > test::attack_of(w1);
  });
  ASSERT_TRUE(nothing >= 0 && w1 >= 0 && strong >= 0);
  struct Case {
    const char* what;
    int worn, candidate;
    int arrows;
    long attack;  // the new attack shown
    int colour;
  };
  // Strength 9,000 + 2,000 is held at 9,999 whatever the weapon adds; the
  // attack takes the extra term on both sides.
  const long str = 9999, extra = 40;
  // The new attack is capped strength plus the extra term plus the weapon: 9999 + 40 + 30 = 10069
  // for a weapon of 30, and 10039 with bare hands. The first case expects no arrow, so its -1
  // values are not read.
  const Case cases[] = {
      {"a weapon of no attack changes nothing", -1, nothing, 0, -1, -1},
      {"a stronger one raises the attack only", w1, strong, 1, str + extra + test::attack_of(strong), 2},
      {"taking it off lowers the attack", w1, kTakeOff, 1, str + extra, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ScreenRig r;
    r.set(sv::kStrBase + c, 9000);
    r.set(sv::kStrItemBonus + c, 2000);
    r.set(sv::kAttackExtra + c, static_cast<int>(extra));
    // Totals the parameters from the entries just written; done before the weapon goes on.
    game::all_stat_add(r.app(), c, 0);
    if (k.worn >= 0) r.wear(c, 0, k.worn);
    // Taking off needs nothing in the bag.
    if (k.candidate != kTakeOff) r.hold(k.candidate, 1);
    // Opened once the bag is filled, so that the candidate is in the list when focus() looks for
    // it.
    r.open();
    ASSERT_NO_FATAL_FAILURE(r.focus(k.candidate));
    const auto all = r.draw();
    const auto arrows = test::PatternRig::of(all, kArrow);
    EXPECT_EQ(static_cast<int>(arrows.size()), k.arrows);
    // With no arrow expected there is no arrows[0] to look at.
    if (k.arrows == 0) continue;
    EXPECT_EQ(arrows[0].x, 213);
    EXPECT_EQ(arrows[0].y, kAttackY + 1);
    const auto shown = test::PanelRig::number_at(all, 290, kAttackY);
    EXPECT_EQ(shown.value, k.attack);
    EXPECT_EQ(shown.colour, k.colour);
  }
}

TEST(EquipScreen, DrawingEveryCandidateLeavesTheWholeGameAsItWas) {
  ScreenRig r;
  const int c = 0;
  // Mixes single copies with full stacks, 127 being the most an int8_t count can hold, so that a
  // drawing which moved items in and out of the bag would be noticed at either end.
  for (int n = test::kFirstWeapon; n <= test::kLastRubix; ++n)
    if (test::fits(n, c)) r.hold(n, n % 3 == 0 ? 127 : 1);
  r.wear(c, 0, plain_weapon(c));
  // After wear() has taken its copy, the worn weapon's stock is set to the limit too.
  r.hold(plain_weapon(c), 127);
  r.set(sv::kStrPercentBonus + c, 55);  // never re-totalled
  r.open();
  for (int s = 0; s < 3; ++s) {
    r.app().selEqu = s;
    // The slot is changed by hand here, without a key, so the list has to be rebuilt for it.
    game::soubi_list_set(r.app(), c, s);
    ASSERT_GT(r.app().have_item_list_max, 0);
    for (int i = 0; i < r.app().have_item_list_max; ++i) {
      r.app().show_equ_sel = 1;
      r.app().itemIdx = i;
      // Taken after the cursor is set, so that the comparison covers the drawing alone.
      const auto before = test::Snapshot::of(r.app());
      r.draw();
      ASSERT_TRUE(test::Snapshot::of(r.app()) == before) << "slot " << s << " candidate " << i;
    }
  }
}

TEST(EquipScreen, EquippingMovesBothStockCountsAndTakingOffEmptiesTheSlot) {
  const int c = 1;
  ScreenRig r;
  const int w1 = plain_weapon(c), w2 = plain_weapon(c, w1 + 1);
  ASSERT_TRUE(w1 >= 0 && w2 >= 0);
  // The copy of w1 comes from the bag and goes onto the character, leaving none in stock; the
  // count of 1 checked later is this copy coming back.
  r.wear(c, 0, w1);
  r.hold(w2, 2);
  // Slot 1 of the default party is character 1.
  r.open(1);
  ASSERT_NO_FATAL_FAILURE(r.focus(w2));
  r.step(game::_KEY_DIR_SELECT);
  // The swap takes one of the two copies of w2 and returns w1, so both stocks end at 1.
  EXPECT_EQ(r.get(sv::kWeapon + c), w2);
  EXPECT_EQ(r.held(w2), 1);
  EXPECT_EQ(r.held(w1), 1);
  EXPECT_EQ(r.app().show_equ_sel, 0) << "back on the slots";
  EXPECT_EQ(r.app().joy_wait, 5);
  ASSERT_NO_FATAL_FAILURE(r.focus(kTakeOff));
  EXPECT_EQ(r.app().itemIdx, 0) << "the take-off entry comes first";
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.get(sv::kWeapon + c), -1);
  // Back from 1 to 2: the weapon taken off returns to the bag.
  EXPECT_EQ(r.held(w2), 2);
  const auto l = r.list();
  EXPECT_EQ(std::count(l.begin(), l.end(), kTakeOff), 0) << "an empty slot has nothing to take off";
}

// A two-cell jewel any board takes as often as it likes; -1 when none.
int small_jewel() {
  return test::find_item(test::kFirstJewel, test::kLastJewel, [](int n) {
    // Column 3 keeps the shape above its low eight bits, so 0x0205 means shape 2. The range check
    // must precede the table lookup.
    const int shape = test::item_col(n, 3) >> 8;
    if (shape < 0 || shape >= game::kJewelShapes) return false;
    const auto& t = game::jewel_type_tbl[static_cast<size_t>(shape)];
    return t[0] * t[1] == 2 && test::item_col(n, 2) == 0;
  });
}

// The number of cells on a rubix's board, width times height, or -1 when its board type is outside
// the size table.
int board_area(int rubix) {
  const int t = test::item_col(rubix, 1);
  if (t < 0 || t >= game::kJewelBoardTypes) return -1;
  const auto& sz = game::tides_type_size_tbl[static_cast<size_t>(t)];
  return sz[0] * sz[1];
}

TEST(EquipScreen, ASmallerRubixSaysWhetherSomeOrAllJewelsCameOff) {
  const int c = 0, jewel = small_jewel();
  int big = -1, small = -1;
  // Finds the largest and smallest board this character can wear. Both comparisons are strict, so
  // the first of equal boards is kept.
  for (int n = test::kFirstRubix; n <= test::kLastRubix; ++n) {
    if (!test::fits(n, c) || board_area(n) < 1) continue;
    if (big < 0 || board_area(n) > board_area(big)) big = n;
    if (small < 0 || board_area(n) < board_area(small)) small = n;
  }
  ASSERT_TRUE(jewel >= 0 && big >= 0 && small >= 0 && board_area(small) < board_area(big));
  // Where a jewel placed on the big board stays on the small one, and
  // where it comes off.
  std::vector<int> kept, gone;
  // Every cell is tried in a rig of its own: place one jewel on the big board, change to the small
  // one and see whether the count is still 1. Cells that refuse the jewel on the big board go into
  // neither list.
  for (int p = 0; p < 25; ++p) {
    EquipRig probe;
    probe.wear(c, 2, big);
    probe.hold(jewel, 1);
    if (game::jewel_place(probe.gs(), probe.app(), c, jewel - test::kFirstJewel, p, -1) != 0) continue;
    probe.wear(c, 2, small);
    (game::get_equ_jewel_num(probe.app(), c) == 1 ? kept : gone).push_back(p);
  }
  ASSERT_TRUE(!kept.empty() && !gone.empty());
  // A kept place and a lost one that do not overlap.
  int k0 = -1, g0 = -1;
  // Jewels cover two cells, so a kept and a lost place may collide. The first pair that can be
  // placed together on the big board is taken.
  for (int k : kept) {
    for (int g : gone) {
      EquipRig probe;
      probe.wear(c, 2, big);
      probe.hold(jewel, 2);
      const int j = jewel - test::kFirstJewel;
      if (game::jewel_place(probe.gs(), probe.app(), c, j, k, -1) == 0 &&
          game::jewel_place(probe.gs(), probe.app(), c, j, g, -1) == 0) {
        k0 = k, g0 = g;
        break;
      }
    }
    // The break above leaves only the inner loop; this one ends the search.
    if (k0 >= 0) break;
  }
  ASSERT_TRUE(k0 >= 0 && g0 >= 0);
  struct Case {
    const char* what;
    std::vector<int> cells;
    std::string notice;  // "" none
    int left;
  };
  // The notice depends on what is left, not on how many came off: with k0 and g0 one of two
  // remains and it says "Some", with g0 alone none remains and it says "All".
  const Case cases[] = {
      {"one stays", {k0, g0}, "Some jewels have been unequipped from the prior rubix.", 1},
      {"none stays", {g0}, "All jewels have been unequipped from the prior rubix.", 0},
      {"nothing comes off", {k0}, "", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ScreenRig r;
    r.wear(c, 2, big);
    r.hold(jewel, static_cast<int>(k.cells.size()));
    for (int p : k.cells) {
      ASSERT_EQ(game::jewel_place(r.gs(), r.app(), c, jewel - test::kFirstJewel, p, -1), 0);
    }
    // Confirms the starting count, so that a wrong number afterwards can be put down to the change
    // of rubix.
    ASSERT_EQ(game::get_equ_jewel_num(r.app(), c), static_cast<int>(k.cells.size()));
    r.hold(small, 1);
    r.open();
    r.app().selEqu = 2;
    // The rubix slot was selected without a key, so its list must be built before focus() can find
    // the smaller one.
    game::soubi_list_set(r.app(), c, 2);
    ASSERT_NO_FATAL_FAILURE(r.focus(small));
    r.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(r.get(sv::kBoard + c), small);
    EXPECT_EQ(game::get_equ_jewel_num(r.app(), c), k.left);
    // A dialog value of 2 goes with a notice; when nothing came off no dialog may open.
    EXPECT_EQ(r.app().dialogFlg, k.notice.empty() ? 0 : 2);
    if (!k.notice.empty()) {
      EXPECT_EQ(r.app().diaStr, k.notice);
    }
  }
}

TEST(EquipScreen, StrongestForThePartyEquipsWeaponAndArmourOfEachAndNeverARubix) {
  ScreenRig r({0, 1});
  int rubix[2] = {-1, -1};
  for (int c : {0, 1}) {
    rubix[c] = test::find_item(test::kFirstRubix, test::kLastRubix, [&](int n) { return test::fits(n, c); });
    ASSERT_GE(rubix[c], 0);
    r.wear(c, 2, rubix[c]);
  }
  // Everything in the bag once.
  for (int n = test::kFirstWeapon; n <= test::kLastRubix; ++n) r.hold(n, 1);
  // A full copy of the saved values, taken with the rubixes already on, to compare the board cells
  // with after equipping.
  const auto boards = r.app().scr_hensu;
  r.open();
  r.step(game::_KEY_DIR_SOFT2);
  // This bit of mnuFlg is set while the question is open and cleared again when it is closed.
  EXPECT_EQ(r.app().mnuFlg & 0x80000, 0x80000);
  EXPECT_EQ(r.app().selAsk, 1);
  EXPECT_EQ(r.app().selOdr, 1) << "All is chosen first";
  r.draw();
  r.step(game::_KEY_DIR_SELECT);
  // 1 is the question and 2 the step after it is answered, which one more select closes.
  EXPECT_EQ(r.app().selAsk, 2);
  for (int c : {0, 1}) {
    EXPECT_GT(r.get(sv::kWeapon + c), 0) << c;
    EXPECT_GT(r.get(sv::kArmour + c), 0) << c;
    // Every rubix is in the bag too, so a routine that also picked boards could have changed this.
    EXPECT_EQ(r.get(sv::kBoard + c), rubix[c]) << c;
    for (int p = 0; p < 25; ++p)
      EXPECT_EQ(r.get(sv::jewel_board(c) + p), boards[static_cast<size_t>(sv::jewel_board(c) + p)]);
  }
  // Asked again, the best stays on.
  const int w0 = r.get(sv::kWeapon), a0 = r.get(sv::kArmour);
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().mnuFlg & 0x80000, 0);
  EXPECT_EQ(r.app().sftKeyChg2, game::soft::kStrongest);
  r.step(game::_KEY_DIR_SOFT2);
  // Left moves the choice from 1, the whole party, to 0, the member shown.
  r.step(game::_KEY_DIR_LEFT, game::_KEY_DIR_LEFT);
  EXPECT_EQ(r.app().selOdr, 0) << "this member";
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.get(sv::kWeapon), w0);
  EXPECT_EQ(r.get(sv::kArmour), a0);
}

TEST(EquipScreen, SwitchingMembersKeepsTheSlotAndListsTheNewMembersItems) {
  ScreenRig r({0, 1, 2});
  for (int n = test::kFirstWeapon; n <= test::kLastRubix; ++n) r.hold(n, 1);
  r.open();
  // Set again after the step, because the down key may move the slot cursor; the switches below
  // must start from slot 1.
  r.app().selEqu = 1;
  r.step(0, game::_KEY_DIR_DOWN);  // to the armour by the cursor
  r.app().selEqu = 1;
  struct Case {
    int64_t key;
    int shown;
  };
  // Runs right through all three members and round to the first, then left from the first to the
  // last.
  const Case cases[] = {{game::_KEY_DIR_RIGHT, 1},
                        {game::_KEY_DIR_RIGHT, 2},
                        {game::_KEY_DIR_RIGHT, 0},
                        {game::_KEY_DIR_LEFT, 2}};
  for (const Case& k : cases) {
    r.step(0, k.key);
    EXPECT_EQ(r.app().show_chr, k.shown);
    EXPECT_EQ(r.app().selEqu, 1);
    const auto got = r.list();
    // Builds the list afresh for the member now shown and compares it with what the switch left.
    // The slot can serve as the character number because the party is 0, 1, 2 in order.
    game::soubi_list_set(r.app(), k.shown, 1);
    EXPECT_EQ(got, r.list());
  }
  // With a single member the switch has nowhere to go and must stay at 0.
  ScreenRig one({3});
  one.open();
  one.step(0, game::_KEY_DIR_RIGHT);
  EXPECT_EQ(one.app().show_chr, 0);
}

TEST(EquipScreen, ASlotButtonPicksItsSlotOrOnTheSlotShownOpensTheList) {
  struct Case {
    int focus, button;
    int slot, focus_after;
    bool relisted;
  };
  // Another slot keeps the focus where it was; the slot shown opens its
  // list from the slots and does nothing from the list.
  const Case cases[] = {{0, 1, 1, 0, true}, {1, 2, 2, 1, true}, {0, 0, 0, 1, false}, {1, 0, 0, 1, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "focus " << k.focus << " button " << k.button);
    ScreenRig r;
    for (int n = test::kFirstWeapon; n <= test::kLastRubix; ++n) r.hold(n, 1);
    r.open();
    r.app().show_equ_sel = static_cast<int8_t>(k.focus);
    // A marker for the check below: a rebuilt list puts the cursor back to 0, while an untouched
    // one leaves it at 2.
    r.app().itemIdx = 2;
    // The slot buttons are neighbouring bits, so shifting the first by 2 gives the key of the
    // third slot.
    r.step(game::_KEY_DIR_0 << k.button);
    EXPECT_EQ(r.app().selEqu, k.slot);
    EXPECT_EQ(r.app().show_equ_sel, k.focus_after);
    EXPECT_EQ(r.app().itemIdx, k.relisted ? 0 : 2);
    const auto got = r.list();
    game::soubi_list_set(r.app(), 0, k.slot);
    EXPECT_EQ(got, r.list());
  }
}

// With the focus on the slots a tap on a candidate brings the focus to the
// list; a finger only scrolling the list leaves it on the slots.
TEST(EquipScreen, ATapOnACandidateFocusesTheListAScrollDoesNot) {
  enum Phase { Down, Hold, Up };
  struct Touch {
    int y;
    Phase ph;
  };
  struct Case {
    const char* what;
    std::vector<Touch> touches;
    int focus_after;
  };
  // A point 40 pixels into the third cell, with cells 96 apart from 85: 85 + 192 + 40 = 317.
  const int third = 85 + 2 * 96 + 40;
  const Case cases[] = {
      {"tap on the third cell", {{third, Down}, {third, Up}}, 1},
      {"drag up by two rows",
       {{470, Down}, {430, Hold}, {380, Hold}, {330, Hold}, {280, Hold}, {280, Up}},
       0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ScreenRig r;
    for (int n = test::kFirstWeapon; n <= test::kLastWeapon; ++n) r.hold(n, 1);
    r.open();
    // The drag needs a list longer than a page, or there would be nothing to scroll.
    ASSERT_GT(r.app().have_item_list_max, 8);
    auto& g = r.gs();
    // The list at rest, as the game starts a screen's drag areas.
    game::drag_area_reset(g);
    // Lets the list settle with no finger down, so that the first touch meets a list at rest.
    for (int i = 0; i < 10; ++i) {
      r.draw();
      r.step();
    }
    r.draw();
    for (const Touch& t : k.touches) {
      // Clears all touch fields each turn and then fills only those of this phase: a finger on the
      // screen uses touch_pos, its first turn first_touch_pos as well, and a release
      // last_touch_pos alone.
      for (auto* a : {&g.touch_pos_x, &g.touch_pos_y, &g.first_touch_pos_x, &g.first_touch_pos_y,
                      &g.last_touch_pos_x, &g.last_touch_pos_y})
        a->fill(-1);
      auto& x = t.ph == Up ? g.last_touch_pos_x : g.touch_pos_x;
      auto& y = t.ph == Up ? g.last_touch_pos_y : g.touch_pos_y;
      x[0] = 620;
      y[0] = t.y;
      if (t.ph == Down) {
        g.first_touch_pos_x[0] = 620;
        g.first_touch_pos_y[0] = t.y;
      }
      r.step();
      r.draw();
    }
    // The released list snaps to its rows and keeps the cursor on its page.
    for (int i = 0; i < 20; ++i) {
      r.step();
      r.draw();
    }
    EXPECT_EQ(r.app().show_equ_sel, k.focus_after);
  }
}

TEST(EquipScreen, BackClosesTheDialogThenLeavesTheCandidatesThenReturnsToThePick) {
  ScreenRig r;
  r.hold(plain_weapon(0), 1);
  r.open();
  ASSERT_EQ(r.gs().delegate_idx, 1);
  EXPECT_EQ(r.app().menu_title, "Equip");
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().show_equ_sel, 1);
  r.step(game::_KEY_DIR_SOFT2);
  // With the dialog open over the candidates, going back closes just the dialog. Each further call
  // undoes one more level: first the list's focus, then the screen itself, seen as delegate_idx
  // going from 1 to 0.
  game::menu_soubi_ret(r.gs(), r.app());
  EXPECT_EQ(r.app().mnuFlg & 0x80000, 0);
  EXPECT_EQ(r.app().show_equ_sel, 1);
  game::menu_soubi_ret(r.gs(), r.app());
  EXPECT_EQ(r.app().show_equ_sel, 0);
  EXPECT_EQ(r.gs().delegate_idx, 1);
  game::menu_soubi_ret(r.gs(), r.app());
  EXPECT_EQ(r.gs().delegate_idx, 0);
  EXPECT_EQ(r.app().show_chr_sel, 1);
  EXPECT_EQ(r.app().menu_title, "Menu");
  EXPECT_EQ(r.app().sub_cock_draw_cancel_flg, 0);
}

TEST(EquipScreen, BadPartySlotsAndCharactersWithoutABoardAreKeptAway) {
  ScreenRig r({0, 6});
  // Character 6 has no board: whatever its stored entries say, none count.
  for (int c = 5; c < 8; ++c) EXPECT_EQ(game::get_equ_jewel_num(r.app(), c), 0);
  r.open(1);
  EXPECT_EQ(r.gs().delegate_idx, 1);
  r.draw();
  // The party entry turns bad while the screen is already open. Nothing is compared after this;
  // the drawing, the key and the way back only have to get through.
  r.set(sv::kPartyOrder + 1, 99);
  r.draw();
  r.step(game::_KEY_DIR_SELECT);
  game::menu_soubi_ret(r.gs(), r.app());
  ScreenRig bad({0, 1});
  // Here the entry is bad before opening, so the screen must not start at all and delegate_idx
  // stays 0.
  bad.set(sv::kPartyOrder + 1, -7);
  bad.open(1);
  EXPECT_EQ(bad.gs().delegate_idx, 0) << "refused";
}

}  // namespace
