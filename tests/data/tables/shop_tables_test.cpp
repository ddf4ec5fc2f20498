// The item effect rows, heal amounts and gift changes; the shop bits,
// prices, guild exchange, point shop and jewel synthesis grid.
#include "data/tables/shop_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "data/tables/item_effect_tables.h"

namespace {

using game::item_effect_no_tbl;
using game::item_price_tbl;
using game::item_shop_tbl;

std::span<const int32_t> effect(int item) {
  return item_effect_no_tbl[static_cast<std::size_t>(item)];
}
std::vector<int32_t> row(int item) {
  auto r = effect(item);
  return {r.begin(), r.end()};
}
bool has_effect(int item) {
  return effect(item)[0] != -1;
}
int32_t price(int item) {
  return item_price_tbl[static_cast<std::size_t>(item)];
}
// Sell price: half the price rounded down; -1 for an item that cannot be sold.
int32_t sell_price(int item) {
  return price(item) < 0 ? -1 : price(item) / 2;
}
bool sold_by(int item, int shop) {
  return (item_shop_tbl[static_cast<std::size_t>(item)] >> shop & 1) != 0;
}
// Items first-last that shop s sells.
std::vector<int> shop_list(int shop, int first, int last) {
  std::vector<int> items;
  for (int n = first; n <= last; ++n) {
    if (sold_by(n, shop)) items.push_back(n);
  }
  return items;
}
std::vector<int> range(int first, int last) {
  std::vector<int> v;
  for (int n = first; n <= last; ++n) v.push_back(n);
  return v;
}

// ---------------------------------------------------------- ItemEffectTables

TEST(ItemEffectTables, RowLengthsByGroup) {
  struct Case {
    int first, last;
    std::size_t length;
  };
  const Case cases[] = {
      {0, 12, 4},  {13, 15, 3}, {16, 26, 4}, {27, 27, 3}, {28, 28, 4}, {29, 35, 6}, {36, 44, 5},
      {45, 46, 1}, {47, 59, 4}, {60, 69, 5}, {70, 85, 1}, {86, 88, 4}, {89, 89, 3},
  };
  int covered = 0;
  for (const Case& c : cases) {
    for (int n = c.first; n <= c.last; ++n, ++covered) {
      EXPECT_EQ(effect(n).size(), c.length) << "item " << n;
      EXPECT_EQ(has_effect(n), c.length != 1) << "item " << n;
    }
  }
  EXPECT_EQ(covered, 90);
  EXPECT_EQ(row(45), std::vector<int32_t>{-1});
}

TEST(ItemEffectTables, RangeCodesOfTheRowsWithEffects) {
  std::map<int32_t, int> count;
  for (int n = 0; n < 90; ++n) {
    if (has_effect(n)) ++count[effect(n)[1]];
  }
  EXPECT_EQ(count, (std::map<int32_t, int>{{0, 62}, {11, 1}, {15, 9}}));
  EXPECT_EQ(effect(42)[1], 11);  // Shadow Shockstone: a 2 x 2 square
}

TEST(ItemEffectTables, CheckRows) {
  EXPECT_EQ(row(35), (std::vector<int32_t>{208, 0, 0x40000, 103, 0, 33}));  // Pandora's Box
  EXPECT_EQ(row(41), (std::vector<int32_t>{237, 0, 0x40, 0, 14}));
  EXPECT_EQ(row(42), (std::vector<int32_t>{41, 11, 0x40, 0, 34}));
  EXPECT_EQ(row(43), (std::vector<int32_t>{-60, 15, 0x40, 0, 54}));
  EXPECT_EQ(row(44), (std::vector<int32_t>{399, 15, 0x40, 0, 59}));
  EXPECT_EQ(row(28), (std::vector<int32_t>{16, 0, 0x4, 0x13e00}));  // Cure Matter
  EXPECT_EQ(row(20), (std::vector<int32_t>{25, 15, 0x2000000, 100}));
  EXPECT_EQ(row(89), (std::vector<int32_t>{80, 0, 0x4000000}));
  // The lowering items take skill 22; Hearty Peel, Seed, Fruit pick the reward.
  for (int n = 60; n <= 69; ++n) EXPECT_EQ(effect(n)[4], 22) << "item " << n;
  for (int n = 86; n <= 88; ++n) EXPECT_EQ(effect(n)[3], n - 86) << "item " << n;
}

TEST(ItemEffectTables, HealRowsRepeatTheHealTables) {
  using game::item_heal_hmp_add_tbl;
  using game::item_heal_hp_add_tbl;
  using game::item_heal_mp_add_tbl;
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(effect(k)[3], item_heal_hp_add_tbl[static_cast<std::size_t>(k)]) << "item " << k;
    EXPECT_EQ(effect(5 + k)[3], item_heal_mp_add_tbl[static_cast<std::size_t>(k)]) << "item " << 5 + k;
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(effect(10 + k)[3], item_heal_hmp_add_tbl[0][static_cast<std::size_t>(k)]) << "item " << 10 + k;
  }
  EXPECT_EQ(item_heal_hp_add_tbl[7], 2000);  // effect code 8
  EXPECT_EQ(item_heal_hmp_add_tbl[0][3], 9500);
  EXPECT_EQ(item_heal_hmp_add_tbl[1], (std::array<int16_t, 4>{200, 500, 1200, 950}));
  // Two bars, five bars and a full gauge.
  EXPECT_EQ(game::item_skill_gage_add_tbl, (std::array<int16_t, 3>{200, 500, 900}));
}

TEST(ItemEffectTables, GiftTrustChanges) {
  const auto& tbl = game::pre_item_para_chg_tbl;
  EXPECT_EQ(tbl[0], (std::array<int16_t, 5>{81, 5, 1, 1, -5}));     // Fabled Spice
  EXPECT_EQ(tbl[4], (std::array<int16_t, 5>{85, 20, 20, 20, 20}));  // Homemade Cookies
  // Each of the four other gifts pleases one character (+5), displeases one
  // (-5) and gives the other two +1; every character is pleased and
  // displeased by exactly one of them.
  std::array<int, 5> pleased{}, displeased{};
  for (std::size_t g = 0; g < 4; ++g) {
    EXPECT_EQ(tbl[g][0], 81 + static_cast<int>(g));
    int ones = 0;
    for (std::size_t c = 1; c <= 4; ++c) {
      if (tbl[g][c] == 5) ++pleased[c];
      if (tbl[g][c] == -5) ++displeased[c];
      if (tbl[g][c] == 1) ++ones;
    }
    EXPECT_EQ(ones, 2) << "gift " << g;
  }
  EXPECT_EQ(pleased, (std::array<int, 5>{0, 1, 1, 1, 1}));
  EXPECT_EQ(displeased, (std::array<int, 5>{0, 1, 1, 1, 1}));
}

// ---------------------------------------------------------------- ShopTables

TEST(ShopTables, ShopBitsStayWithinShops0To19AndItemsBelow257) {
  for (int n = 0; n < 435; ++n) {
    const int32_t bits = item_shop_tbl[static_cast<std::size_t>(n)];
    EXPECT_EQ(bits >> 20, 0) << "item " << n;
    if (n >= 257) {
      EXPECT_EQ(bits, 0) << "item " << n;
    }
    // A sold item always has a price.
    if (bits != 0) {
      EXPECT_GT(price(n), 0) << "item " << n;
    }
  }
}

TEST(ShopTables, RemedyShopsSellOnlyTheRemedies) {
  for (int s = 12; s <= 19; ++s) EXPECT_EQ(shop_list(s, 0, 434), range(21, 27)) << "shop " << s;
  for (int n = 21; n <= 27; ++n) EXPECT_EQ(item_shop_tbl[static_cast<std::size_t>(n)], 0xfffff);
}

TEST(ShopTables, UseItemsOfTheTiers) {
  EXPECT_EQ(shop_list(0, 0, 89), (std::vector<int>{0, 5, 16, 21, 22, 23, 24, 25, 26, 27}));
  EXPECT_EQ(shop_list(11, 0, 89),
            (std::vector<int>{3,  8,  11, 14, 17, 21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32,
                              33, 34, 36, 37, 38, 45, 47, 49, 51, 53, 60, 62, 64, 66, 89}));
  EXPECT_FALSE(sold_by(4, 11));  // Heal Matter is sold by no shop
  EXPECT_EQ(item_shop_tbl[4], 0);
}

TEST(ShopTables, EquipmentOfTheTiers) {
  struct Case {
    int shop;
    std::vector<int> weapons, armour;
  };
  const Case cases[] = {
      {0, {90, 112, 134}, range(198, 201)},
      {1, {91, 113, 135, 156}, range(198, 205)},
      {2, {92, 114, 136, 157, 177}, range(206, 209)},
      {5, {95, 117, 139, 160, 180}, range(218, 221)},
      {8, {98, 120, 142, 163, 183}, range(230, 233)},
      {9, {99, 121, 143, 164, 184}, range(234, 236)},
      {10, {100, 122, 144, 165, 185}, range(237, 239)},
      {11, {102, 124, 146, 167, 187}, {243}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shop_list(c.shop, 90, 197), c.weapons) << "shop " << c.shop;
    EXPECT_EQ(shop_list(c.shop, 198, 256), c.armour) << "shop " << c.shop;
  }
  // Each weapon and armour has at most one shop, except the first armour.
  for (int n = 90; n <= 256; ++n) {
    const int shops = std::popcount(static_cast<uint32_t>(item_shop_tbl[static_cast<std::size_t>(n)]));
    EXPECT_EQ(shops > 1, n >= 198 && n <= 201) << "item " << n;
  }
}

TEST(ShopTables, PricesAndSellRule) {
  EXPECT_EQ(price(4), 3200);  // Heal Matter
  EXPECT_EQ(sell_price(4), 1600);
  EXPECT_EQ(price(101), -1);  // Excalibur
  EXPECT_EQ(sell_price(101), -1);
  EXPECT_EQ(price(73), 400000);  // Lodestone (L)
  EXPECT_EQ(sell_price(73), 200000);
  // Swords, whips and tails share one list; parasols drop its first price.
  for (int i = 0; i < 22; ++i) {
    EXPECT_EQ(price(112 + i), price(90 + i)) << "whip " << i;
    EXPECT_EQ(price(134 + i), price(90 + i)) << "tail " << i;
    if (i > 0) {
      EXPECT_EQ(price(155 + i), price(90 + i)) << "parasol " << i - 1;
    }
  }
  EXPECT_EQ(price(90), 100);
  EXPECT_EQ(price(177), 800);
  EXPECT_EQ(price(178), 2200);
  EXPECT_EQ(price(197), -1);
  EXPECT_EQ(price(243), 88000);
  EXPECT_EQ(price(256), -1);
  EXPECT_EQ(price(262), 16000);  // Final Rubix
  EXPECT_EQ(price(282), 30);
  EXPECT_EQ(price(311), 320);
  EXPECT_EQ(price(326), 9000);
  EXPECT_EQ(price(372), 9000);
  EXPECT_EQ(price(376), 65000);
  EXPECT_EQ(price(378), -1);
  // Of the key items only the fossils sell, for 11,500 to 184,000.
  const std::vector<int32_t> fossil_sells{11500, 23000, 46000, 92000, 184000};
  for (int n = 379; n <= 434; ++n) {
    if (n >= 421 && n <= 425) {
      EXPECT_EQ(sell_price(n), fossil_sells[static_cast<std::size_t>(n - 421)]) << "item " << n;
    } else {
      EXPECT_EQ(price(n), -1) << "item " << n;
    }
  }
}

TEST(ShopTables, GuildExchange) {
  const auto& tbl = game::item_guild_shop_tbl;
  auto pair = [&](int k) {
    return std::array<int16_t, 2>{tbl[static_cast<std::size_t>(2 * k)],
                                  tbl[static_cast<std::size_t>(2 * k + 1)]};
  };
  EXPECT_EQ(pair(0), (std::array<int16_t, 2>{3, 4}));        // Heal Matter
  EXPECT_EQ(pair(40), (std::array<int16_t, 2>{10, 315}));    // last always offered: Green Jewel
  EXPECT_EQ(pair(41), (std::array<int16_t, 2>{100, 46}));    // first after clear: Flight Feather
  EXPECT_EQ(pair(53), (std::array<int16_t, 2>{4200, 108}));  // Metal Blade
  EXPECT_EQ(pair(66), (std::array<int16_t, 2>{900, 310}));   // MP+16 Jewel
  // Parameter Gummy and Dwindle Seed are offered twice, cheaper after the
  // clear; no other item repeats, and every line is priced and names a
  // sellable item.
  std::map<int, std::vector<int>> prices_of;
  for (int k = 0; k < 67; ++k) {
    EXPECT_GT(pair(k)[0], 0) << "pair " << k;
    EXPECT_GE(pair(k)[1], 0) << "pair " << k;
    EXPECT_LE(pair(k)[1], 378) << "pair " << k;
    prices_of[pair(k)[1]].push_back(pair(k)[0]);
  }
  EXPECT_EQ(prices_of.size(), 65u);
  EXPECT_EQ(prices_of[55], (std::vector<int>{30, 14}));
  EXPECT_EQ(prices_of[68], (std::vector<int>{36, 14}));
  for (int k = 0; k < 41; ++k) EXPECT_NE(pair(k)[1], 46) << "Flight Feather only after the clear";
}

TEST(ShopTables, PointShop) {
  const auto& tbl = game::kakin_item_para;
  for (std::size_t r = 0; r < tbl.size(); ++r) {
    const int16_t icon = r <= 15 ? 329 : r <= 30 ? 330 : 331;
    EXPECT_EQ(tbl[r][1], icon) << "row " << r;
    EXPECT_EQ(tbl[r][5], -1) << "row " << r;
    EXPECT_GT(tbl[r][0], 0) << "row " << r;
    // One step never passes the limit from an empty stock.
    EXPECT_LE(tbl[r][3], tbl[r][4]) << "row " << r;
  }
  // Hearty Peel: 10 units for 10 points while below 90.
  EXPECT_EQ(tbl[16], (std::array<int16_t, 6>{10, 330, 86, 10, 90, -1}));
  EXPECT_EQ(tbl[0][2], 262);                                                               // Final Rubix
  for (int r = 31; r <= 35; ++r) EXPECT_EQ(tbl[static_cast<std::size_t>(r)][2], 390 + r);  // the fossils
  EXPECT_EQ(tbl[35][0], 150);
  EXPECT_EQ(tbl[40], (std::array<int16_t, 6>{200, 331, 433, 1, 1, -1}));  // after clear
}

TEST(ShopTables, JewelSynthesisGrid) {
  const auto& grid = game::jewel_gousei_tbl;
  EXPECT_EQ(game::gousei_kosuu, (std::array<int16_t, 3>{5, 5, 3}));
  for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(game::jewel_gousei_idx_tbl[i], 312 + static_cast<int>(i));
  // Positions: 0-3 the colour jewels 312-315, 4-13 the jewels 316-325.
  std::vector<int> colour_products, rank3_products;
  for (std::size_t r = 0; r < 14; ++r) {
    for (std::size_t c = 0; c < 14; ++c) {
      EXPECT_EQ(grid[r][c], grid[c][r]) << r << "," << c;
      const bool colour_r = r < 4, colour_c = c < 4;
      if (colour_r != colour_c) {
        EXPECT_EQ(grid[r][c], -1) << r << "," << c;
      }
      if (c < r || grid[r][c] == -1) continue;
      (colour_r && colour_c ? colour_products : rank3_products).push_back(grid[r][c]);
    }
  }
  // Every product appears once: colour pairs make 316-325, the others 326-372.
  std::sort(colour_products.begin(), colour_products.end());
  std::sort(rank3_products.begin(), rank3_products.end());
  EXPECT_EQ(colour_products, range(316, 325));
  EXPECT_EQ(rank3_products, range(326, 372));
  EXPECT_EQ(grid[0][0], 316);  // Red + Red: Mighty
  EXPECT_EQ(grid[4][4], 326);  // Mighty + Mighty: Escape
  EXPECT_EQ(grid[4][8], -1);   // Mighty + HP Recovery: nothing
  EXPECT_EQ(grid[12][12], 371);
  EXPECT_EQ(grid[12][13], 370);
  // Fees by product rank: 1,000 for rank 1, 2,000 for 3, 4,000 for 4.
  EXPECT_EQ(game::gousei_fee_tbl, (std::array<int32_t, 4>{1000, -1, 2000, 4000}));
}

}  // namespace
