// The member panel of the equipment comparison: which rows a weapon or an
// armour shows and how, a jewel not placed, characters without a sprite,
// and that drawing it leaves the whole game as it was.
#include "ui/widgets/equip_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/char_ptn_tables.h"
#include "graphics/pictures.h"
#include "ui/equip_rig.h"

namespace {

using test::EquipRig;
using test::Sprite;
namespace sv = game::save_var;

// The corner handed to the panel. Everything read back below is an offset from it, so moving the
// panel needs no other change.
constexpr int kX = 100, kY = 456;
// Pattern numbers of the two arrows. In the expected rows a rise goes with digit colour 2 and a
// fall with colour 1.
constexpr int kRise = 173, kFall = 159;
constexpr int kLabelAttack = 225, kLabelDefence = 226, kLabelSpeed = 231;

// One row as read back from the screen. The arrow is -1 when none was drawn beside the label;
// change and colour come from the digits.
struct PanelRow {
  int label, arrow;
  long change;
  int colour;
};

// Draws the comparison panel for a party of six and reads it back: panel() makes one clean
// drawing, rows() turns its sprites into rows, and sprite_quads(), texts() and says() look at the
// requests that same drawing left behind. They therefore describe the latest panel() call only.
struct CompareRig : EquipRig {
  CompareRig() : EquipRig({0, 1, 2, 3, 4, 5}) {
    // Every member's field sheet, so that a drawn sprite can be told apart.
    for (int r = 2; r <= 6; ++r) {
      // Column 1 of the table is the image slot and column 0 the pattern, so the picture goes into
      // the slot that sprite_quads() later asks for.
      const int img = game::chr_ptn_idx_tbl[static_cast<size_t>(r)][1];
      picture("chars" + std::to_string(img), 256, 256);
      game::image_set_png(gs(), app(), "chars" + std::to_string(img), img);
      app().image_ptn[static_cast<size_t>(r)] = game::chr_ptn_idx_tbl[static_cast<size_t>(r)][0];
    }
  }
  std::vector<Sprite> panel(int chr, int item, int mode) {
    fresh();
    // Glyphs count as requests without filling these: clear what a panel
    // drawn before left.
    std::fill(gs().req_tno.begin(), gs().req_tno.end(), -1);
    // Without this, texts() and says() would still find the notice of an earlier panel.
    gs().font_str_req_dict.clear();
    game::soubi_para_draw(gs(), app(), chr, item, kX, kY, mode);
    return sprites();
  }
  // Quads from the party's field sheet (image slot 0 holds every member).
  int sprite_quads() {
    // A negative texture matches nothing. The check matters because panel() fills req_tno with -1,
    // which would otherwise equal a missing texture.
    const int tex = game::image_texture(gs(), game::chr_ptn_idx_tbl[2][1]);
    int n = 0;
    for (int i = 0; i < gs().req_cnt; ++i)
      n += tex >= 0 && gs().req_tno[static_cast<size_t>(i)] == tex &&
           (gs().req_flg[static_cast<size_t>(i)] & 15) == game::kReqTextured;
    return n;
  }
  bool texts() { return gs().font_str_req_dict.size() > 0; }
  bool says(const std::string& s) {
    const auto& d = gs().font_str_req_dict;
    // Joins all strings in key order with nothing between them, so a notice split over
    // neighbouring requests is still found.
    std::string all;
    for (int32_t i = 0; i < d.size(); ++i)
      all += d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])].str;
    return all.find(s) != std::string::npos;
  }
  // The rows from the top, read back from the labels, arrows and digits.
  static std::vector<PanelRow> rows(const std::vector<Sprite>& all) {
    std::vector<PanelRow> out;
    // Walks down 28 pixels a row without a lower bound; the first row without a label ends it. For
    // the first row, at 456, the label is expected at y 466, the arrow at (218, 468) and the
    // digits at (262, 468); the second row starts at 484.
    for (int row = kY;; row += 28) {
      int label = -1, arrow = -1;
      for (const Sprite& s : all) {
        if (s.y == row + 10 && s.ptn >= 225 && s.ptn <= 231) label = s.ptn;
        if (s.y == row + 12 && s.x == kX + 118 && (s.ptn == kRise || s.ptn == kFall)) arrow = s.ptn;
      }
      // A panel that shows just a notice or a sprite gives an empty result here, which the notice
      // test relies on.
      if (label < 0) break;
      const auto n = test::PanelRig::number_at(all, kX + 162, row + 12);
      out.push_back({label, arrow, n.value, n.colour});
    }
    return out;
  }
};

TEST(EquipCompare, RowsShowWhatChangesAndAlwaysTheSlotsOwnValue) {
  // Character 0's sword of no attack against its bare hands, plain armour,
  // and character 2's tail that adds speed and nothing else.
  const int nothing = test::find_item(test::kFirstWeapon, test::kLastWeapon, [](int n) {
    return test::fits(n, 0) && test::plain(n) && test::attack_of(n) == 0;
  });
  // Plain equipment has no percentages, so nothing but the attack row can be expected for it.
  const int sword = test::find_item(test::kFirstWeapon, test::kLastWeapon, [](int n) {
    return test::fits(n, 0) && test::plain(n) && test::attack_of(n) > 0;
  });
  const int armour = test::find_item(test::kFirstArmour, test::kLastArmour, [](int n) {
    return test::fits(n, 0) && test::plain(n) && test::defence_of(n) > 0;
  });
  const int fast = test::find_item(test::kFirstWeapon, test::kLastWeapon, [](int n) {
    const auto p = test::stat_pct(n);
    return test::fits(n, 2) && p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] > 0;
  });
  const int tail = test::find_item(test::kFirstWeapon, test::kLastWeapon, [](int n) {
    return test::fits(n, 2) && test::plain(n) && test::attack_of(n) > 0;
  });
  // Has to come before the values below: find_item gives -1 when nothing fits, and the table
  // lookups would turn that into an index far out of range.
  ASSERT_TRUE(nothing >= 0 && sword >= 0 && armour >= 0 && fast >= 0 && tail >= 0);
  struct Case {
    const char* what;
    int chr, worn, item, mode;
    std::vector<PanelRow> rows;
  };
  // The rig gives every character a base of 1000, so a weapon with 15 percent speed is expected to
  // show 150.
  const long speed = 1000L * test::stat_pct(fast)[3] / 100;
  // The panel shows the size of the change and leaves its direction to the arrow. Attack 30
  // against a worn 50 gives 20, a fall and colour 1; equal attacks give 0 and a rise.
  const long gap = std::abs(test::attack_of(fast) - test::attack_of(tail));
  const int gap_arrow = test::attack_of(fast) >= test::attack_of(tail) ? kRise : kFall;
  const int gap_colour = gap_arrow == kRise ? 2 : 1;
  // A worn value of -1 leaves the slot bare. The mode is also the slot the worn item goes into: 0
  // for a weapon, 1 for armour.
  const std::vector<Case> cases = {
      {"equal attack still shows the attack row, as a rise of 0",
       0,
       -1,
       nothing,
       0,
       {{kLabelAttack, kRise, 0, 2}}},
      {"a stronger sword", 0, nothing, sword, 0, {{kLabelAttack, kRise, test::attack_of(sword), 2}}},
      {"a weaker sword falls", 0, sword, nothing, 0, {{kLabelAttack, kFall, test::attack_of(sword), 1}}},
      {"plain armour shows one row", 0, -1, armour, 1, {{kLabelDefence, kRise, test::defence_of(armour), 2}}},
      {"a weapon that also adds speed shows two",
       2,
       tail,
       fast,
       0,
       {{kLabelAttack, gap_arrow, gap, gap_colour}, {kLabelSpeed, kRise, speed, 2}}},
      {"and off again the speed falls",
       2,
       fast,
       tail,
       0,
       {{kLabelAttack, gap_arrow == kRise ? kFall : kRise, gap, gap_arrow == kRise ? 1 : 2},
        {kLabelSpeed, kFall, speed, 1}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CompareRig r;
    if (k.worn >= 0) r.wear(k.chr, k.mode, k.worn);
    r.hold(k.item, 1);
    const auto all = r.panel(k.chr, k.item, k.mode);
    const auto got = CompareRig::rows(all);
    // Stops the test on a wrong count, since the loop below reads the expected rows by the same
    // index.
    ASSERT_EQ(got.size(), k.rows.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].label, k.rows[i].label) << i;
      EXPECT_EQ(got[i].arrow, k.rows[i].arrow) << i;
      EXPECT_EQ(got[i].change, k.rows[i].change) << i;
      EXPECT_EQ(got[i].colour, k.rows[i].colour) << i;
    }
    EXPECT_GT(r.sprite_quads(), 0);
  }
}

TEST(EquipCompare, JewelsEquippedItemsAndTheUnableShowTheirNotices) {
  const int c = 1;
  const int jewel = test::find_item(test::kFirstJewel, test::kLastJewel, [](int) { return true; });
  const int rubix =
      test::find_item(test::kFirstRubix, test::kLastRubix, [&](int n) { return test::fits(n, c); });
  // The opposite condition to the rubix above: the first weapon this member may not have.
  const int unfit =
      test::find_item(test::kFirstWeapon, test::kLastWeapon, [&](int n) { return !test::fits(n, c); });
  ASSERT_TRUE(jewel >= 0 && rubix >= 0 && unfit >= 0);
  struct Case {
    const char* what;
    int item, mode;
    bool wear;
    std::string text;
    int digits_at_162;  // -1 none
  };
  const Case cases[] = {
      {"a jewel not placed: the sprite only", jewel, 3, false, "", -1},
      {"the rubix worn", rubix, 2, true, "Equipped", -1},
      {"a rubix that fits: the sprite only", rubix, 2, false, "", -1},
      {"a weapon the member cannot have", unfit, 0, false, "Cannot equip!", -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CompareRig r;
    if (k.wear) r.wear(c, 2, k.item);
    const auto all = r.panel(c, k.item, k.mode);
    EXPECT_GT(r.sprite_quads(), 0);
    // Checks both directions: a case without a notice must leave no text at all, not merely lack a
    // certain one.
    EXPECT_EQ(r.texts(), !k.text.empty());
    if (!k.text.empty()) {
      EXPECT_TRUE(r.says(k.text));
    }
    EXPECT_TRUE(CompareRig::rows(all).empty());
    // The place where the count of a placed jewel appears; -1 means that no digits stand there.
    EXPECT_EQ(test::PanelRig::number_at(all, kX + 162, kY + 16).value, -1);
  }
}

// A two-cell jewel any board takes as often as it likes; -1 when none.
int small_jewel() {
  return test::find_item(test::kFirstJewel, test::kLastJewel, [](int n) {
    // The shape number sits above the low eight bits of column 3, so 0x0305 gives shape 3. It is
    // checked against the table's size before it is used as an index.
    const int shape = test::item_col(n, 3) >> 8;
    if (shape < 0 || shape >= game::kJewelShapes) return false;
    const auto& t = game::jewel_type_tbl[static_cast<size_t>(shape)];
    return t[0] * t[1] == 2 && test::item_col(n, 2) == 0;
  });
}

// The biggest rubix character c may wear; -1 when none.
int big_rubix(int c) {
  // Starting the area at -1 lets any valid board win the first comparison; of equal boards the
  // first one found stays.
  int best = -1, area = -1;
  for (int n = test::kFirstRubix; n <= test::kLastRubix; ++n) {
    const int t = test::item_col(n, 1);
    if (!test::fits(n, c) || t < 0 || t >= game::kJewelBoardTypes) continue;
    const auto& sz = game::tides_type_size_tbl[static_cast<size_t>(t)];
    if (sz[0] * sz[1] > area) best = n, area = sz[0] * sz[1];
  }
  return best;
}

// Places `n` copies of `jewel` on character c's board from the bag.
void place(EquipRig& r, int c, int jewel, int n) {
  // Adds to what the bag already holds, so copies held before the call are not lost.
  r.hold(jewel, r.held(jewel) + n);
  // Tries the cells in order and counts down on each success, which jewel_place reports as 0. A
  // cell that refuses the jewel is passed over.
  for (int pos = 0; pos < 25 && n > 0; ++pos)
    if (game::jewel_place(r.gs(), r.app(), c, jewel - test::kFirstJewel, pos, -1) == 0) --n;
  ASSERT_EQ(n, 0) << "all placed";
}

TEST(EquipCompare, APlacedJewelShowsItsCountAndCharactersWithoutASpriteShowOnlyTexts) {
  const int jewel = small_jewel(), rubix = big_rubix(0);
  ASSERT_TRUE(jewel >= 0 && rubix >= 0);
  CompareRig r;
  // The rubix brings the board, so it must be worn before any jewel can be placed.
  r.wear(0, 2, rubix);
  // A failed ASSERT inside place() leaves only that function; this wrapper makes it end the test
  // as well.
  ASSERT_NO_FATAL_FAILURE(place(r, 0, jewel, 2));
  auto all = r.panel(0, jewel, 3);
  EXPECT_EQ(test::PanelRig::number_at(all, kX + 162, kY + 16).value, 2);
  EXPECT_TRUE(r.says("In use:"));
  EXPECT_GT(r.sprite_quads(), 0);
  // Character 5 has no board and no field sprite: a jewel shows nothing,
  // a weapon still its rows or its notice.
  const int w = test::find_item(test::kFirstWeapon, test::kLastWeapon, [](int) { return true; });
  r.panel(5, jewel, 3);
  EXPECT_EQ(r.sprite_quads(), 0);
  EXPECT_FALSE(r.texts());
  all = r.panel(5, w, 0);
  EXPECT_EQ(r.sprite_quads(), 0);
  // The weapon is simply the first in the table, so whether character 5 may have it is read from
  // the table and either outcome is accepted.
  if (test::fits(w, 5)) {
    EXPECT_FALSE(CompareRig::rows(all).empty());
  } else {
    EXPECT_TRUE(r.says("Cannot equip!"));
  }
}

TEST(EquipCompare, DrawingAPanelLeavesTheWholeGameAsItWas) {
  const int jewel = small_jewel();
  ASSERT_GE(jewel, 0);
  for (int c = 0; c < sv::kCharacterCount; ++c) {
    CompareRig r;
    r.party({c});
    // Worn items with copies at the bag's cap, bonuses never re-totalled
    // and a candidate of each kind in the bag.
    const int w =
        test::find_item(test::kFirstWeapon, test::kLastWeapon, [&](int n) { return test::fits(n, c); });
    const int a =
        test::find_item(test::kFirstArmour, test::kLastArmour, [&](int n) { return test::fits(n, c); });
    const int b = big_rubix(c);
    for (auto [slot, item] : {std::pair{0, w}, std::pair{1, a}, std::pair{2, b}}) {
      // Not every character need have a fitting item of each kind; a missing one leaves that slot
      // bare.
      if (item < 0) continue;
      r.wear(c, slot, item);
      // The count is stored in an int8_t, so 127 leaves no room for one more. A drawing that put
      // the worn item back into the bag for a moment would have trouble restoring this count.
      r.hold(item, 127);
    }
    // Characters from kJewelBoards on have no board to place a jewel on.
    if (c < game::kJewelBoards && b >= 0) {
      ASSERT_NO_FATAL_FAILURE(place(r, c, jewel, 1));
    }
    for (int base : {sv::kStrPercentBonus, sv::kVitPercentBonus, sv::kIntPercentBonus, sv::kSpdPercentBonus})
      r.set(base + c, 77);
    for (int mode = 0; mode < 4; ++mode) {
      const int lo = mode == 0   ? test::kFirstWeapon
                     : mode == 1 ? test::kFirstArmour
                     : mode == 2 ? test::kFirstRubix
                                 : test::kFirstJewel;
      const int hi = mode == 0   ? test::kLastWeapon
                     : mode == 1 ? test::kLastArmour
                     : mode == 2 ? test::kLastRubix
                                 : test::kLastJewel;
      // Takes every seventh item to keep the run short while still reaching across the range:
      // weapons 90, 97 and so on up to 195, sixteen in all.
      for (int item = lo; item <= hi; item += 7) {
        // Worn items keep their 127 copies; others get one.
        if (r.held(item) == 0) r.hold(item, 1);
        // Taken after the bag is filled, so that only the drawing itself can make a difference.
        const auto before = test::Snapshot::of(r.app());
        r.panel(c, item, mode);
        ASSERT_TRUE(test::Snapshot::of(r.app()) == before) << "character " << c << " item " << item;
      }
    }
  }
}

}  // namespace
