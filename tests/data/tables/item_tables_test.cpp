// The item catalogue, the jewel-board tables and the equipment bonus tables
// hold the group bounds, kinds, ranges and shapes the rules depend on.
#include "data/tables/item_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/tables/equipment_tables.h"
#include "data/tables/jewel_tables.h"

namespace {

using game::item_dat_tbl;
using game::jewel_type_tbl;

// Rows differ in width, hence a span. Only items 90 to 378 have a fourth number, so [3] must not
// be read for the others, and n itself is not checked.
std::span<const int32_t> item(int n) {
  return item_dat_tbl[static_cast<std::size_t>(n)];
}
// A jewel packs two values in its fourth number, the shape above the low eight bits and the colour
// within them. Item 264, with shape 8 and colour 1, holds 8 * 256 + 1 = 2049.
int32_t jewel_shape(int n) {
  return item(n)[3] >> 8;
}
// Meaningful for jewels, 264 to 378. In weapon and armour rows the same number is a plain mask.
int32_t jewel_colour(int n) {
  return item(n)[3] & 0xff;
}

// The last-item value: group * 256 + index within the group, the group being
// the highest whose first item number is not above n.
int last_item_value(int n) {
  int g = 0;
  // The loop runs to the end and keeps the last match, which is the highest group only while
  // item_base_tbl ascends. For n = 264 the bounds 0, 90, 198 and 257 match and 379 does not, so g
  // is 3.
  for (int k = 0; k < game::kItemGroups; ++k) {
    if (game::item_base_tbl[static_cast<std::size_t>(k)] <= n) g = k;
  }
  // The group goes above the low eight bits and the distance from its first item within them: 264
  // gives 3 * 256 + 7 = 775. Groups of up to 256 items keep the two parts from running together.
  return g * 256 + (n - game::item_base_tbl[static_cast<std::size_t>(g)]);
}

// ---------------------------------------------------------------- ItemTables

TEST(ItemTables, GroupBoundsAndLastItemValue) {
  // The last bound, 450, lies above the last item, 434, so no item of the catalogue falls in group
  // 5.
  EXPECT_EQ(game::item_base_tbl, (std::array<int16_t, 6>{0, 90, 198, 257, 379, 450}));
  EXPECT_EQ(last_item_value(0), 0);
  // Items 89 and 90 stand on either side of a bound: the value jumps from 89 to 256, because the
  // index starts again at 0.
  EXPECT_EQ(last_item_value(89), 89);
  EXPECT_EQ(last_item_value(90), 256);
  EXPECT_EQ(last_item_value(264), 3 * 256 + 7);
  EXPECT_EQ(last_item_value(379), 4 * 256);
  EXPECT_EQ(last_item_value(434), 4 * 256 + 55);
}

TEST(ItemTables, RowWidthsAndKindsByGroup) {
  // An assertion, because item() indexes without a check and every loop below relies on the 435
  // rows being there.
  ASSERT_EQ(item_dat_tbl.size(), 435u);
  for (int n = 0; n < game::kItemCount; ++n) {
    SCOPED_TRACE(n);
    const auto r = item(n);
    const bool short_row = n < 90 || n >= 379;
    // The width has to hold before the branches read r[2] and r[3]; reading past the end of a span
    // is undefined.
    ASSERT_EQ(r.size(), short_row ? 3u : 4u);
    EXPECT_EQ(r[0] & 0x40, 0);
    if (n < 90) {
      EXPECT_EQ(r[1], -1);
    } else if (n < 198) {
      EXPECT_EQ(r[0], 0x1);
      EXPECT_EQ(r[2], -1);
    } else if (n < 257) {
      EXPECT_EQ(r[0], 0x2);
      EXPECT_EQ(r[1], -1);
      EXPECT_EQ(r[2], 0);
    } else if (n < 264) {
      // Items 257 to 263 share a group with the jewels but have kind 0x4, not 0x100, so the group
      // number alone does not tell the two apart.
      EXPECT_EQ(r[0], 0x4);
      EXPECT_EQ(r[2], 0);
      EXPECT_EQ(r[3], 63);
    } else if (n < 379) {
      EXPECT_EQ(r[0], 0x100);
    } else {
      EXPECT_EQ(r[0], 0x20);
      EXPECT_EQ(r[1], -1);
      EXPECT_EQ(r[2], 0);
    }
    // The list mask takes use items and valuables, the equipment mask the rest of 0-378.
    if (n < 379) {
      // Items from 379 up are left out of this check; their kind, 0x20, is settled in the branch
      // above.
      EXPECT_NE(r[0] & (n < 90 ? game::kItemMaskList : game::kItemMaskEquipment), 0);
    }
  }
  EXPECT_EQ(game::item_type_tbl, (std::array<int32_t, 4>{1, 2, 4, 0x100}));
  EXPECT_EQ(game::jewel_rank_icon_tbl, (std::array<int16_t, 6>{408, 400, 401, 402, 403, 404}));
}

TEST(ItemTables, UseItemKindsAndEffectCodes) {
  for (int n = 0; n < 90; ++n) {
    const int32_t k = item(n)[0];
    // Kinds are bits that can stand together: 0x90 is 0x10 and 0x80 at once. 0x20 stands alone.
    EXPECT_TRUE(k == 0x10 || k == 0x80 || k == 0x90 || k == 0x20) << n;
    // Comparing two truths checks both ways: 71 to 73 must have kind 0x20, and no other item below
    // 90 may have it.
    EXPECT_EQ(k == 0x20, n >= 71 && n <= 73) << n;
  }
  struct Case {
    int item;
    int32_t kind;
    int32_t code;
  };
  // The kind and the code are stated together because neither settles the other: code 18 appears
  // with kind 0x90 at item 28 and with 0x80 at item 36.
  constexpr Case cases[] = {
      {0, 0x90, 1},   {4, 0x90, 5},   {5, 0x90, 9},   {9, 0x90, 13},  {10, 0x90, 14}, {12, 0x90, 16},
      {13, 0x90, 52}, {15, 0x90, 52}, {16, 0x80, 25}, {18, 0x80, 25}, {19, 0x80, 26}, {20, 0x80, 26},
      {21, 0x90, 19}, {24, 0x90, 20}, {27, 0x90, 61}, {28, 0x90, 18}, {29, 0x80, 27}, {35, 0x80, 27},
      {36, 0x80, 18}, {38, 0x80, 27}, {39, 0x80, 18}, {44, 0x80, 27}, {45, 0x10, 38}, {46, 0x10, 41},
      {47, 0x80, 0},  {59, 0x80, 0},  {60, 0x80, 27}, {69, 0x80, 27}, {70, 0x10, 36}, {71, 0x20, 0},
      {74, 0x10, 39}, {75, 0x10, 31}, {76, 0x10, 33}, {77, 0x10, 32}, {78, 0x10, 34}, {79, 0x10, 29},
      {80, 0x10, 30}, {81, 0x10, 67}, {85, 0x10, 67}, {86, 0x80, 0},  {89, 0x80, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(item(c.item)[0], c.kind) << c.item;
    EXPECT_EQ(item(c.item)[2], c.code) << c.item;
  }
  // The remedies without a camp use of their own.
  for (int n : {22, 23, 25, 26}) {
    // These four sit among neighbours of kind 0x90 (21, 24 and 27) but lack the 0x10 bit.
    EXPECT_EQ(item(n)[0], 0x80) << n;
    EXPECT_TRUE(item(n)[2] == 22 || item(n)[2] == 55) << n;
  }
}

TEST(ItemTables, WeaponTypesAndMasksByRange) {
  struct Range {
    int first, last;
    int32_t type, mask;
  };
  // The ranges cover 90 to 197 without a gap. The mask is 1 shifted left by the type, so type 3
  // gives 8. Items 196 and 197 break the pattern: they have type 0 like the first range, and just
  // their mask of 0 sets them apart.
  constexpr Range ranges[] = {
      {90, 111, 0, 1},  {112, 133, 1, 2},  {134, 155, 2, 4},
      {156, 176, 3, 8}, {177, 195, 4, 16}, {196, 197, 0, 0},
  };
  for (const Range& r : ranges) {
    for (int n = r.first; n <= r.last; ++n) {
      EXPECT_EQ(item(n)[1], r.type) << n;
      EXPECT_EQ(item(n)[3], r.mask) << n;
    }
  }
}

TEST(ItemTables, ArmourMasksAndRubixBoards) {
  // An armour mask joins several bits: 17 is 16 + 1, 26 is 16 + 8 + 2, and 63 sets all six.
  constexpr std::array<std::array<int, 2>, 10> masks{{
      {198, 17},
      {199, 10},
      {200, 4},
      {201, 63},
      {217, 26},
      {225, 30},
      {233, 63},
      {243, 63},
      {250, 21},
      {255, 26},
  }};
  for (const auto& [n, m] : masks) EXPECT_EQ(item(n)[3], m) << n;
  // Clearing the six low bits must leave nothing, so a bit above 32 in any armour mask fails, as
  // does a negative value.
  for (int n = 198; n <= 256; ++n) EXPECT_EQ(item(n)[3] & ~63, 0) << n;
  // Items 257 to 262 number themselves 0 to 5, and 263 goes back to 0, so that value does not
  // identify one item.
  for (int n = 257; n <= 262; ++n) EXPECT_EQ(item(n)[1], n - 257) << n;
  EXPECT_EQ(item(263)[1], 0);
}

TEST(ItemTables, JewelRanksLimitsShapesAndColours) {
  struct Rank {
    int first, last;
    int32_t rank;
  };
  // Ranks are unbroken runs covering 264 to 378. A jewel inserted between two runs would shift
  // every later bound.
  constexpr Rank ranks[] = {{264, 281, 0}, {282, 311, 1}, {312, 315, 2},
                            {316, 325, 3}, {326, 372, 4}, {373, 378, 5}};
  for (const Rank& r : ranks) {
    for (int n = r.first; n <= r.last; ++n) EXPECT_EQ(item(n)[1], r.rank) << n;
  }
  for (int n = 264; n <= 378; ++n) {
    const int32_t limit = item(n)[2];
    EXPECT_TRUE(limit == 0 || limit == 1 || limit == 3) << n;
    // One bound is enough, since the 0xff mask cannot give a negative colour.
    EXPECT_LE(jewel_colour(n), 5) << n;
  }
  struct Jewel {
    int item;
    int32_t limit, shape, colour;
  };
  constexpr Jewel named[] = {
      {264, 0, 8, 1},  {272, 0, 3, 0},  {277, 1, 10, 0}, {286, 0, 25, 4}, {306, 0, 18, 4}, {324, 1, 15, 0},
      {329, 3, 19, 1}, {332, 3, 16, 5}, {364, 0, 24, 4}, {367, 1, 45, 4}, {376, 1, 58, 5}, {378, 1, 52, 1},
  };
  for (const Jewel& j : named) {
    EXPECT_EQ(item(j.item)[2], j.limit) << j.item;
    EXPECT_EQ(jewel_shape(j.item), j.shape) << j.item;
    EXPECT_EQ(jewel_colour(j.item), j.colour) << j.item;
  }
  // Colour jewels Red, Yellow, Blue, Green.
  EXPECT_EQ(jewel_colour(312), 4);
  EXPECT_EQ(jewel_colour(313), 0);
  EXPECT_EQ(jewel_colour(314), 5);
  EXPECT_EQ(jewel_colour(315), 3);
}

// --------------------------------------------------------------- JewelTables

TEST(JewelTables, SaveVariableBlocks) {
  for (std::size_t c = 0; c < 5; ++c) {
    // Five blocks of 25, one number for each cell of a 5 by 5 board, fill 1654 to 1778, and the
    // second table starts right after at 1779. Its five blocks of 12 end at 1838. Widening a block
    // or adding a sixth to the first table would run into the second.
    EXPECT_EQ(game::tides_idx_tbl[c], 1654 + 25 * static_cast<int32_t>(c));
    EXPECT_EQ(game::jewel_equ_idx_tbl[c], 1779 + 12 * static_cast<int32_t>(c));
  }
}

TEST(JewelTables, BoardMasksOpenTheirRectangles) {
  constexpr std::array<std::array<int16_t, 2>, 6> sizes{{{3, 3}, {4, 3}, {5, 3}, {4, 4}, {5, 4}, {5, 5}}};
  EXPECT_EQ(game::tides_type_size_tbl, sizes);
  for (std::size_t b = 0; b < game::tides_type_tbl.size(); ++b) {
    const auto& mask = game::tides_type_tbl[b];
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 5; ++x) {
        // Masks are laid out five cells to a line whatever the board's size, so the index is 5 * y
        // + x. On the 3 by 3 board, index 3 is closed with -2 and index 5, the start of the second
        // line, is open with 0.
        const bool open = x < sizes[b][0] && y < sizes[b][1];
        EXPECT_EQ(mask[static_cast<std::size_t>(5 * y + x)], open ? 0 : -2) << b << ' ' << x << ',' << y;
      }
    }
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 0), sizes[b][0] * sizes[b][1]);
  }
}

TEST(JewelTables, ShapeRowsAreWellFormed) {
  for (std::size_t s = 0; s < jewel_type_tbl.size(); ++s) {
    SCOPED_TRACE(s);
    const auto row = jewel_type_tbl[s];
    // The smallest row has four numbers: width, height, the offset into the top line, and one
    // cell.
    ASSERT_GE(row.size(), 4u);
    const int w = row[0], h = row[1];
    // Both sides are checked before they are multiplied, because the product sets the length of
    // the subspan below.
    ASSERT_TRUE(w >= 1 && w <= 5 && h >= 1 && h <= 5);
    // A shape 3 wide and 2 high takes 3 + 6 = 9 numbers. Shape 40 has two more after its cells, so
    // the cells must be cut by w * h and not taken up to the end of the row.
    ASSERT_EQ(row.size(), 3u + static_cast<std::size_t>(w * h) + (s == 40 ? 2u : 0u));
    const auto cells = row.subspan(3, static_cast<std::size_t>(w * h));
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](int16_t v) { return v == 0 || v == 1; }));
    const auto top = cells.first(static_cast<std::size_t>(w));
    // The third number is the column of the first filled cell in the top line. With no filled cell
    // there, find gives w, which the next check rejects.
    EXPECT_EQ(row[2], std::find(top.begin(), top.end(), 1) - top.begin());
    EXPECT_LT(row[2], w);
    // Every cell row holds a filled cell.
    for (int y = 0; y < h; ++y) {
      EXPECT_TRUE(
          std::any_of(cells.begin() + y * w, cells.begin() + (y + 1) * w, [](int16_t v) { return v == 1; }));
    }
  }
  for (int n = 264; n <= 378; ++n) EXPECT_LT(jewel_shape(n), 62) << n;
  const auto s56 = jewel_type_tbl[56];
  // Counting to the end of the row is exact here, as shape 56 has nothing after its cells. Nine
  // filled cells that fit the 3 by 3 board, as the next test requires, make it a full 3 by 3
  // square.
  EXPECT_EQ(std::count(s56.begin() + 3, s56.end(), 1), 9);
}

TEST(JewelTables, ShapesFitBoardSizes) {
  // Turning a shape swaps its width and height. Just the outer box is compared with the board, not
  // the single cells.
  auto fits = [](int shape, int board, bool turned) {
    const auto row = jewel_type_tbl[static_cast<std::size_t>(shape)];
    const int w = turned ? row[1] : row[0], h = turned ? row[0] : row[1];
    const auto& size = game::tides_type_size_tbl[static_cast<std::size_t>(board)];
    return w <= size[0] && h <= size[1];
  };
  for (int b = 0; b < 6; ++b) {
    EXPECT_TRUE(fits(56, b, false)) << b;
    // Unturned, shape 61 goes on the boards five wide, even the one three high; turned, its long
    // side needs a height of five, which only board 5 has.
    EXPECT_EQ(fits(61, b, false), b == 2 || b == 4 || b == 5) << b;
    EXPECT_EQ(fits(61, b, true), b == 5) << b;
    // Shape 57 is kept off the boards three high both ways round, so both of its sides are four,
    // and turning it changes nothing.
    EXPECT_EQ(fits(57, b, false), b >= 3) << b;
    EXPECT_EQ(fits(57, b, true), b >= 3) << b;
  }
}

TEST(JewelTables, EffectKinds) {
  const auto& efe = game::jewel_efe_tbl;
  // 115 rows, as many as there are jewels from 264 to 378.
  ASSERT_EQ(efe.size(), 115u);
  int kinds[4] = {};
  for (std::size_t j = 0; j < efe.size(); ++j) {
    SCOPED_TRACE(j);
    const auto r = efe[j];
    ASSERT_FALSE(r.empty());
    // The kind is asserted before it is used as an index into the four counters.
    ASSERT_TRUE(r[0] == 0 || r[0] == 2 || r[0] == 3);
    ++kinds[r[0]];
    if (r[0] == 0) {
      EXPECT_EQ(r.size(), 3u);
    }
    if (r[0] == 2) {
      EXPECT_EQ(r.size(), 1u);
    }
    if (r[0] == 3) {
      // Kind 3 is followed by pairs of parameter and amount, so its length is odd: {3, 2, 30, 5,
      // 30, 7, -30} has pairs at 1, 3 and 5. The loop steps by two to look at the parameters
      // alone.
      ASSERT_EQ(r.size() % 2, 1u);
      ASSERT_GE(r.size(), 3u);
      for (std::size_t i = 1; i < r.size(); i += 2) EXPECT_TRUE(r[i] <= 5 || r[i] == 7);
    }
  }
  // The three counts add up to the 115 rows, so changing one row's kind upsets two of them.
  EXPECT_EQ(kinds[0], 6);
  EXPECT_EQ(kinds[3], 48);
  EXPECT_EQ(kinds[2], 61);
  // Element jewels: element e opened by 12 + 2e (cap 50) and 13 + 2e (cap 99).
  for (int16_t e = 0; e < 3; ++e) {
    const auto lo = efe[static_cast<std::size_t>(12 + 2 * e)], hi = efe[static_cast<std::size_t>(13 + 2 * e)];
    EXPECT_TRUE(std::ranges::equal(lo, std::array<int16_t, 3>{0, e, 50}));
    EXPECT_TRUE(std::ranges::equal(hi, std::array<int16_t, 3>{0, e, 99}));
  }
  // The six +2 ... +32 series: STR, VIT, INT, SPD, HP, MP.
  constexpr std::array<int16_t, 6> series_param{2, 3, 4, 5, 0, 1};
  for (std::size_t s = 0; s < 6; ++s) {
    for (std::size_t i = 0; i < 5; ++i) {
      // Shifting 2 left by i gives 2, 4, 8, 16 and 32. Each series takes five rows from 18 on: s =
      // 3 and i = 2 is row 18 + 15 + 2 = 35, which must be {3, 5, 8}.
      const std::array<int16_t, 3> want{3, series_param[s], static_cast<int16_t>(2 << i)};
      EXPECT_TRUE(std::ranges::equal(efe[18 + 5 * s + i], want)) << s << ' ' << i;
    }
  }
  EXPECT_TRUE(std::ranges::equal(efe[74], std::array<int16_t, 7>{3, 2, 30, 5, 30, 7, -30}));
  EXPECT_TRUE(std::ranges::equal(efe[90], std::array<int16_t, 3>{3, 3, -30}));
  // The pairs need not be in parameter order: 5 comes before 4 here, and the comparison keeps that
  // order.
  EXPECT_TRUE(std::ranges::equal(efe[109], std::array<int16_t, 9>{3, 2, 25, 3, 25, 5, 10, 4, 25}));
  for (std::size_t j : {0u, 11u, 54u, 60u, 89u, 114u}) EXPECT_EQ(efe[j][0], 2) << j;
}

// ----------------------------------------------------------- EquipmentTables

TEST(EquipmentTables, AttackAndDefenceValues) {
  // The attack table starts at item 90 and the defence table at 198. A smaller number would turn
  // negative and become a huge index in the cast.
  auto atk = [](int n) { return game::wep_str_tbl[static_cast<std::size_t>(n - 90)]; };
  auto def = [](int n) { return game::amr_def_tbl[static_cast<std::size_t>(n - 198)]; };
  // 111, 133 and 155 are the last items of the first three weapon types, and 196 and 197 are the
  // two with an empty mask. They account for all five zeros counted below.
  for (int n : {111, 133, 155, 196, 197}) EXPECT_EQ(atk(n), 0) << n;
  EXPECT_EQ(atk(90), 20);
  EXPECT_EQ(atk(110), 800);
  EXPECT_EQ(atk(132), 958);
  EXPECT_EQ(atk(154), 955);
  EXPECT_EQ(atk(176), 60);
  EXPECT_EQ(atk(195), 980);
  EXPECT_EQ(def(198), 20);
  EXPECT_EQ(def(233), 330);
  EXPECT_EQ(def(243), 280);
  EXPECT_EQ(def(255), 420);
  EXPECT_EQ(def(256), 400);
  // Only the five unused weapon slots carry no attack; every armour defends.
  EXPECT_EQ(std::count(game::wep_str_tbl.begin(), game::wep_str_tbl.end(), 0), 5);
  EXPECT_TRUE(std::ranges::all_of(game::amr_def_tbl, [](int16_t v) { return v > 0; }));
}

TEST(EquipmentTables, StatPercentages) {
  const auto& t = game::equ_up_stat_tbl;
  // A single table runs on from weapons through armour to items 257 to 263, so armour is offset by
  // 90 here too, not by 198.
  auto row = [&](int n) { return t[static_cast<std::size_t>(n - 90)]; };
  EXPECT_EQ(row(171), (std::array<int16_t, 8>{0, 0, 80, 0, -50, 30, 0, 0}));
  EXPECT_EQ(row(251), (std::array<int16_t, 8>{0, 100, 0, 0, -10, 0, 0, 0}));
  EXPECT_EQ(row(229), (std::array<int16_t, 8>{0, 0, -20, 20, 20, 0, 0, 0}));
  EXPECT_EQ(row(255), (std::array<int16_t, 8>{0, 0, 16, 0, 16, 16, 0, 0}));
  EXPECT_EQ(row(150)[5], -14);
  EXPECT_EQ(row(187)[0], 10);
  // Items 240 to 242 have 6, 243 has 0, and 244 to 246 have 12.
  for (int n = 240; n <= 246; ++n) EXPECT_EQ(row(n)[5], n == 243 ? 0 : (n < 243 ? 6 : 12)) << n;
  constexpr std::array<int16_t, 8> zero{};
  for (int n = 257; n <= 263; ++n) EXPECT_EQ(row(n), zero) << n;
  int listed = 0;
  for (const auto& r : t) {
    EXPECT_EQ(r[6], 0);
    EXPECT_EQ(r[7], 0);
    // Counts the rows with any bonus at all, so filling in or emptying a row that is not named
    // above still changes the total.
    if (r != zero) ++listed;
  }
  EXPECT_EQ(listed, 37);
}

}  // namespace
