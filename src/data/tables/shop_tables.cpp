#include "data/tables/shop_tables.h"

#include <cstddef>

namespace game {

namespace {

using ShopBits = std::array<int32_t, 435>;

// Bits of shops first-last.
constexpr int32_t shops(int first, int last) {
  int32_t bits = 0;
  for (int s = first; s <= last; ++s) bits |= int32_t{1} << s;
  return bits;
}

constexpr void sell(ShopBits& tbl, int item, int32_t bits) {
  tbl[static_cast<std::size_t>(item)] |= bits;
}

constexpr ShopBits build_item_shop_tbl() {
  ShopBits tbl{};
  // Use items.
  for (int item : {0, 5}) sell(tbl, item, shops(0, 3));                   // Heal, Magic Gummy
  for (int item : {1, 6}) sell(tbl, item, shops(4, 6));                   // Heal, Magic Jelly
  for (int item : {2, 7}) sell(tbl, item, shops(7, 9));                   // Heal, Magic Honey
  for (int item : {3, 8}) sell(tbl, item, shops(10, 11));                 // Heal, Magic Pudding
  for (int item : {10, 13}) sell(tbl, item, shops(4, 7));                 // Heal Potion, Skill Jelly
  for (int item : {11, 14}) sell(tbl, item, shops(8, 11));                // Heal Ether, Skill Pudding
  sell(tbl, 16, shops(0, 5));                                             // Revive Jelly
  sell(tbl, 17, shops(6, 11));                                            // Revive Pudding
  for (int item = 21; item <= 27; ++item) sell(tbl, item, shops(0, 19));  // remedies, Wing Goods
  for (int item : {29, 31, 34, 38, 45}) sell(tbl, item, shops(2, 11));
  for (int item : {30, 33}) sell(tbl, item, shops(3, 11));
  for (int item : {32, 89}) sell(tbl, item, shops(5, 11));
  for (int item : {36, 37, 47, 49, 51, 53, 60, 62, 64, 66}) sell(tbl, item, shops(4, 11));
  // Weapons: swords, whips and tails of tier t at shop t, parasols from
  // shop 1, fans from shop 2, and the last tier at shop 11.
  for (int t = 0; t <= 10; ++t) {
    for (int first : {90, 112, 134}) sell(tbl, first + t, shops(t, t));
  }
  for (int t = 0; t <= 9; ++t) sell(tbl, 156 + t, shops(t + 1, t + 1));
  for (int t = 0; t <= 8; ++t) sell(tbl, 177 + t, shops(t + 2, t + 2));
  for (int item : {102, 124, 146, 167, 187}) sell(tbl, item, shops(11, 11));
  // Armour: four pieces a tier.
  for (int item = 198; item <= 201; ++item) sell(tbl, item, shops(0, 1));
  for (int k = 0; k <= 7; ++k) {
    for (int item = 202 + 4 * k; item <= 205 + 4 * k; ++item) sell(tbl, item, shops(k + 1, k + 1));
  }
  for (int item = 234; item <= 236; ++item) sell(tbl, item, shops(9, 9));
  for (int item = 237; item <= 239; ++item) sell(tbl, item, shops(10, 10));
  sell(tbl, 243, shops(11, 11));
  return tbl;
}

// Prices of the swords, whips and tails of one type, in item order.
constexpr std::array<int32_t, 22> weapon_prices{
    100, 250,   800, 2000, 4000, 7800, 12000, 20000, 32000, 48000, 58000,
    -1,  72000, -1,  -1,   -1,   1200, 1800,  2800,  52000, -1,    -1,
};

constexpr std::array<int32_t, 435> build_item_price_tbl() {
  std::array<int32_t, 435> tbl{};
  std::size_t n = 0;
  auto put = [&](auto const& values) {
    for (int32_t v : values) tbl[n++] = v;
  };
  auto repeat = [&](int count, int32_t v) {
    for (int i = 0; i < count; ++i) tbl[n++] = v;
  };
  // 0-89: use items
  put(std::array<int32_t, 90>{
      80,     260,   600,   1200,   3200, 100,  270,  650,  1300,  4200,  // 0-9
      5200,   12000, 18000, 400,    800,  1200, 350,  950,  2050,  4200,  // 10-19
      8800,   120,   110,   120,    200,  180,  160,  150,  420,   320,   // 20-29
      300,    290,   550,   280,    150,  1000, 600,  500,  1500,  2,     // 30-39
      100000, 500,   500,   500,    1500, 400,  2500, 500,  1000,  500,   // 40-49
      1000,   500,   1000,  500,    1000, 2500, 5600, 5600, 5600,  5600,  // 50-59
      1200,   2300,  1200,  2300,   1200, 2300, 1200, 2300, 3200,  6300,  // 60-69
      60,     4000,  40000, 400000, 160,  6,    6,    6,    6,     6,     // 70-79
      6,      1200,  1200,  1200,   1200, 600,  6500, 8500, 12500, 1600,  // 80-89
  });
  // 90-111 swords, 112-133 whips, 134-155 tails
  put(weapon_prices);
  put(weapon_prices);
  put(weapon_prices);
  // 156-176: parasols, the same list without its first price
  for (std::size_t i = 1; i < weapon_prices.size(); ++i) tbl[n++] = weapon_prices[i];
  // 177-197: fans
  put(std::array<int32_t, 21>{
      800, 2200, 4000, 7800, 12000, 20000, 32000, 48000, 58000, -1, 72000,
      -1,  -1,   -1,   1200, 1800,  2800,  52000, -1,    -1,    -1,
  });
  // 198-256: armour
  put(std::array<int32_t, 59>{
      80,    120,   100,   150,   220,   250,   280,   320,   700,   800,    // 198-207
      750,   900,   1900,  2260,  2060,  2800,  3800,  4000,  4150,  5200,   // 208-217
      8200,  8500,  8350,  9000,  13000, 14600, 13800, 19800, 22000, 25000,  // 218-227
      23500, 28000, 33000, 36000, 34500, 37200, 58000, 60000, 59000, 58000,  // 228-237
      60000, 59000, -1,    -1,    -1,    88000, -1,    -1,    -1,    900,    // 238-247
      900,   900,   1200,  1200,  1200,  -1,    -1,    -1,    -1,            // 248-256
  });
  // 257-263: rubixes
  put(std::array<int32_t, 7>{200, 300, 500, 1000, 2500, 16000, -1});
  // 264-275: ailment and element jewels
  repeat(12, 40);
  // 276-281
  put(std::array<int32_t, 6>{200, 300, 200, 300, 200, 300});
  // 282-311: six +N series of five
  for (int series = 0; series < 6; ++series) put(std::array<int32_t, 5>{30, 80, 160, 240, 320});
  // 312-315: colour jewels
  repeat(4, 400);
  // 316-325
  repeat(10, 2500);
  // 326-372
  repeat(47, 9000);
  // 373-378
  put(std::array<int32_t, 6>{15000, 15000, 25000, 65000, 65000, -1});
  // 379-420: key items
  repeat(42, -1);
  // 421-425: fossils
  put(std::array<int32_t, 5>{23000, 46000, 92000, 184000, 368000});
  // 426-434: key items
  repeat(9, -1);
  if (n != tbl.size()) throw "item_price_tbl: not one price per item";
  return tbl;
}

constexpr std::array<std::array<int16_t, 14>, 14> build_jewel_gousei_tbl() {
  // Two colour jewels: Red, Yellow, Blue, Green (positions 0-3).
  constexpr int16_t colour[4][4] = {
      {316, 317, 318, 319},
      {317, 320, 321, 322},
      {318, 321, 323, 324},
      {319, 322, 324, 325},
  };
  // Two of the jewels 316-325 (positions 4-13).
  constexpr int16_t rank3[10][10] = {
      {326, 327, 328, 329, -1, -1, 330, 331, 332, 333},    // 316 Mighty
      {327, 334, 335, -1, 336, 337, -1, 338, 339, 340},    // 317 HP & MP
      {328, 335, 341, 342, 343, -1, 344, 345, 346, 347},   // 318 Amulet
      {329, -1, 342, 348, -1, 349, 350, 351, 352, 353},    // 319 Angry
      {-1, 336, 343, -1, 354, 355, 356, 357, 358, 359},    // 320 HP Recovery
      {-1, 337, -1, 349, 355, 360, 361, -1, 362, 363},     // 321 MP Recovery
      {330, -1, 344, 350, 356, 361, 364, -1, 365, 366},    // 322 Skill
      {331, 338, 345, 351, 357, -1, -1, 367, 368, 369},    // 323 Intelligence
      {332, 339, 346, 352, 358, 362, 365, 368, 371, 370},  // 324 Experience
      {333, 340, 347, 353, 359, 363, 366, 369, 370, 372},  // 325 Hi-Speed
  };
  std::array<std::array<int16_t, 14>, 14> tbl{};
  for (auto& row : tbl) row.fill(-1);
  for (std::size_t r = 0; r < 4; ++r) {
    for (std::size_t c = 0; c < 4; ++c) tbl[r][c] = colour[r][c];
  }
  for (std::size_t r = 0; r < 10; ++r) {
    for (std::size_t c = 0; c < 10; ++c) tbl[r + 4][c + 4] = rank3[r][c];
  }
  return tbl;
}

constexpr std::array<int16_t, 14> build_jewel_gousei_idx_tbl() {
  std::array<int16_t, 14> tbl{};
  for (std::size_t i = 0; i < tbl.size(); ++i) tbl[i] = static_cast<int16_t>(312 + i);
  return tbl;
}

}  // namespace

constinit const std::array<int32_t, 435> item_shop_tbl = build_item_shop_tbl();

constinit const std::array<int32_t, 435> item_price_tbl = build_item_price_tbl();

const std::array<int16_t, 134> item_guild_shop_tbl{
    // 0-6: always offered
    3, 4,   // Heal Matter
    3, 9,   // Magic Matter
    4, 12,  // Heal Elixir
    4, 15,  // Skill Matter
    4, 18,  // Revive Matter
    5, 28,  // Cure Matter
    9, 19,  // Maid's Brew
    // 7-11
    26, 41,  // Light Shockstone
    26, 42,  // Shadow Shockstone
    26, 43,  // Void Shockstone
    30, 55,  // Parameter Gummy
    10, 35,  // Pandora's Box
    // 12-20
    8, 61,   // Milksop Fruit
    8, 63,   // Impotent Fruit
    8, 65,   // Poky Fruit
    8, 67,   // Dummy Fruit
    16, 57,  // Reflect Tablet
    14, 58,  // Dispel Tablet
    10, 59,  // Luck Tablet
    36, 68,  // Dwindle Seed
    10, 74,  // Treasure Searcher
    // 21-24: gifts
    80, 81,  // Fabled Spice
    80, 82,  // Sardines
    80, 83,  // Secret Bromide
    80, 84,  // Ancient Bible
    // 25-32: equipment
    150, 106,  // Flash Bringer
    150, 128,  // Flame Slaughter
    150, 150,  // Twin Tail
    150, 171,  // Lunatic Parasol
    150, 191,  // Half-Made Fan
    180, 247,  // Sonic Vest
    180, 248,  // Aurora Shawl
    180, 249,  // Golden Headband
    // 33-40: rubix and jewels
    500, 261,  // Trust Rubix
    220, 277,  // Light Jewel #2
    220, 279,  // Shadow Jewel #2
    260, 281,  // Void Jewel #2
    10, 312,   // Red Jewel
    10, 313,   // Yellow Jewel
    10, 314,   // Blue Jewel
    10, 315,   // Green Jewel
    // 41-52: offered once the game is cleared
    100, 46,  // Flight Feather
    14, 55,   // Parameter Gummy
    14, 68,   // Dwindle Seed
    100, 75,  // STR Seed
    100, 76,  // INT Seed
    100, 77,  // VIT Seed
    100, 78,  // SPD Seed
    100, 79,  // HP Seed
    100, 80,  // MP Seed
    20, 86,   // Hearty Peel
    20, 87,   // Hearty Seed
    20, 88,   // Hearty Fruit
    // 53-60
    4200, 108,  // Metal Blade
    4200, 130,  // Dream Whip
    4200, 152,  // Spiral Tail
    4200, 173,  // Terror Breaker
    4200, 193,  // Ultimate Fan
    4300, 250,  // Eco-Armor
    5300, 251,  // Magical One-Piece
    6300, 252,  // Slitted Dress
    // 61-66: the +16 jewels
    900, 285,  // STR+16 Jewel
    900, 290,  // VIT+16 Jewel
    900, 295,  // INT+16 Jewel
    900, 300,  // SPD+16 Jewel
    900, 305,  // HP+16 Jewel
    900, 310,  // MP+16 Jewel
};

namespace {
constexpr int16_t kIconAccessory = 329;
constexpr int16_t kIconUse = 330;
constexpr int16_t kIconKey = 331;
}  // namespace

const std::array<std::array<int16_t, 6>, 41> kakin_item_para{{
    // 0-15: accessories
    {100, kIconAccessory, 262, 1, 5, -1},   // Final Rubix
    {20, kIconAccessory, 364, 1, 25, -1},   // Experience Jewel
    {20, kIconAccessory, 365, 1, 25, -1},   // SP Jewel
    {20, kIconAccessory, 366, 1, 25, -1},   // Gold Jewel
    {100, kIconAccessory, 373, 1, 10, -1},  // Guilty Jewel
    {150, kIconAccessory, 374, 1, 5, -1},   // Total Jewel
    {100, kIconAccessory, 375, 1, 5, -1},   // Pain Jewel
    {150, kIconAccessory, 376, 1, 5, -1},   // Maid-Brand Jewel
    {150, kIconAccessory, 377, 1, 5, -1},   // Magic Jewel
    {150, kIconAccessory, 378, 1, 5, -1},   // Non-Prismic Jewel
    {50, kIconAccessory, 286, 1, 20, -1},   // STR+32 Jewel
    {50, kIconAccessory, 291, 1, 20, -1},   // VIT+32 Jewel
    {50, kIconAccessory, 296, 1, 20, -1},   // INT+32 Jewel
    {50, kIconAccessory, 301, 1, 20, -1},   // SPD+32 Jewel
    {50, kIconAccessory, 306, 1, 20, -1},   // HP+32 Jewel
    {50, kIconAccessory, 311, 1, 20, -1},   // MP+32 Jewel
    // 16-30: use items
    {10, kIconUse, 86, 10, 90, -1},  // Hearty Peel
    {10, kIconUse, 87, 10, 90, -1},  // Hearty Seed
    {10, kIconUse, 88, 10, 90, -1},  // Hearty Fruit
    {20, kIconUse, 75, 5, 95, -1},   // STR Seed
    {20, kIconUse, 76, 5, 95, -1},   // INT Seed
    {20, kIconUse, 77, 5, 95, -1},   // VIT Seed
    {20, kIconUse, 78, 5, 95, -1},   // SPD Seed
    {20, kIconUse, 79, 5, 95, -1},   // HP Seed
    {20, kIconUse, 80, 5, 95, -1},   // MP Seed
    {30, kIconUse, 20, 5, 95, -1},   // Maid's Tincture
    {30, kIconUse, 44, 3, 97, -1},   // Void Hyper Shockstone
    {30, kIconUse, 56, 5, 95, -1},   // Parameter Tablet
    {30, kIconUse, 69, 5, 95, -1},   // Dwindle Fruit
    {20, kIconUse, 73, 1, 99, -1},   // Lodestone (L)
    {30, kIconUse, 85, 3, 97, -1},   // Homemade Cookies
    // 31-40: key items
    {100, kIconKey, 421, 1, 99, -1},  // fossils
    {100, kIconKey, 422, 1, 99, -1},
    {100, kIconKey, 423, 1, 99, -1},
    {100, kIconKey, 424, 1, 99, -1},
    {150, kIconKey, 425, 1, 99, -1},
    {180, kIconKey, 426, 1, 1, -1},  // Experience Orb
    {180, kIconKey, 427, 1, 1, -1},  // Skill Point Orb
    {180, kIconKey, 428, 1, 1, -1},  // Gold Orb
    {180, kIconKey, 429, 1, 1, -1},  // Guild Coin Orb
    {200, kIconKey, 433, 1, 1, -1},  // Trial Tower Key, once the game is cleared
}};

const std::array<int16_t, 3> gousei_kosuu{5, 5, 3};

constinit const std::array<int16_t, 14> jewel_gousei_idx_tbl = build_jewel_gousei_idx_tbl();

constinit const std::array<std::array<int16_t, 14>, 14> jewel_gousei_tbl = build_jewel_gousei_tbl();

const std::array<int32_t, 4> gousei_fee_tbl{1000, -1, 2000, 4000};

}  // namespace game
