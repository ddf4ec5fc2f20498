#include "data/tables/item_tables.h"

#include <algorithm>
#include <cstddef>

namespace game {

const std::array<int16_t, kItemGroups + 1> item_base_tbl{0, 90, 198, 257, 379, 450};

int32_t item_of_kind(int32_t k, int32_t n) {
  if (k < 0 || k >= kItemGroups || n < 0) return -1;
  const int32_t first = item_base_tbl[static_cast<size_t>(k)];
  const int32_t end = std::min<int32_t>(item_base_tbl[static_cast<size_t>(k) + 1], kItemCount);
  return n < end - first ? first + n : -1;
}

const std::array<int32_t, 4> item_type_tbl{kItemKindWeapon, kItemKindArmour, kItemKindRubix, kItemKindJewel};

const std::array<int16_t, 6> jewel_rank_icon_tbl{408, 400, 401, 402, 403, 404};

namespace {

constexpr int32_t kCamp = kItemKindCamp;
constexpr int32_t kBattle = kItemKindBattle;
constexpr int32_t kBoth = kItemKindCamp | kItemKindBattle;
constexpr int32_t kValuable = kItemKindValuable;

// Use items 0-89: kind bits and effect code.
struct UseItem {
  int32_t kind;
  int32_t code;
};
constexpr std::array<UseItem, 90> use_items{{
    // 0-4: Heal Gummy, Jelly, Honey, Pudding, Matter
    {kBoth, 1},
    {kBoth, 2},
    {kBoth, 3},
    {kBoth, 4},
    {kBoth, 5},
    // 5-9: Magic Gummy, Jelly, Honey, Pudding, Matter
    {kBoth, 9},
    {kBoth, 10},
    {kBoth, 11},
    {kBoth, 12},
    {kBoth, 13},
    // 10-12: Heal Potion, Ether, Elixir
    {kBoth, 14},
    {kBoth, 15},
    {kBoth, 16},
    // 13-15: Skill Jelly, Pudding, Matter
    {kBoth, 52},
    {kBoth, 52},
    {kBoth, 52},
    // 16-18: Revive Jelly, Pudding, Matter
    {kBattle, 25},
    {kBattle, 25},
    {kBattle, 25},
    // 19-20: Maid's Brew, Maid's Tincture
    {kBattle, 26},
    {kBattle, 26},
    // 21-26: Poison, Sleep, Confusion, Paralysis, Fever, Fatigue Remedy
    {kBoth, 19},
    {kBattle, 22},
    {kBattle, 22},
    {kBoth, 20},
    {kBattle, 22},
    {kBattle, 55},
    // 27: Wing Goods
    {kBoth, 61},
    // 28: Cure Matter
    {kBoth, 18},
    // 29-35: Poison Needle, Lullaby Book, Sweet Perfume, Numbing Grass,
    // Scorched Stone, Lecture Scroll, Pandora's Box
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    // 36-40: Soothing Whistle, Bullhorn, Pickaxe, Refreshing Drink, Welcome Mat
    {kBattle, 18},
    {kBattle, 18},
    {kBattle, 27},
    {kBattle, 18},
    {kBattle, 27},
    // 41-44: Light, Shadow, Void, Void Hyper Shockstone
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    // 45-46: Exit Feather, Flight Feather
    {kCamp, 38},
    {kCamp, 41},
    // 47-56: Power, Guard, Speed, Intelligence, Parameter Gummy and Tablet
    {kBattle, 0},
    {kBattle, 0},
    {kBattle, 0},
    {kBattle, 0},
    {kBattle, 0},
    {kBattle, 0},
    {kBattle, 0},
    {kBattle, 0},
    {kBattle, 0},
    {kBattle, 0},
    // 57-59: Reflect, Dispel, Luck Tablet
    {kBattle, 0},
    {kBattle, 0},
    {kBattle, 0},
    // 60-69: Milksop, Impotent, Poky, Dummy, Dwindle Seed and Fruit
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    {kBattle, 27},
    // 70: Mighty Salt
    {kCamp, 36},
    // 71-73: lodestones (valuables)
    {kValuable, 0},
    {kValuable, 0},
    {kValuable, 0},
    // 74: Treasure Searcher
    {kCamp, 39},
    // 75-80: STR, INT, VIT, SPD, HP, MP Seed
    {kCamp, 31},
    {kCamp, 33},
    {kCamp, 32},
    {kCamp, 34},
    {kCamp, 29},
    {kCamp, 30},
    // 81-85: gifts (Fabled Spice, Sardines, Secret Bromide, Ancient Bible, Homemade Cookies)
    {kCamp, 67},
    {kCamp, 67},
    {kCamp, 67},
    {kCamp, 67},
    {kCamp, 67},
    // 86-88: Hearty Peel, Seed, Fruit
    {kBattle, 0},
    {kBattle, 0},
    {kBattle, 0},
    // 89: Giant Donut
    {kBattle, 0},
}};

// Weapons 90-197: type t is worn by character t alone; 196-197 by nobody.
constexpr int32_t weapon_type(int n) {
  if (n <= 111) return 0;  // 90-111: swords
  if (n <= 133) return 1;  // 112-133: whips
  if (n <= 155) return 2;  // 134-155: tails
  if (n <= 176) return 3;  // 156-176: parasols
  if (n <= 195) return 4;  // 177-195: fans
  return 0;                // 196-197
}
constexpr int32_t weapon_mask(int n) {
  return n >= 196 ? 0 : 1 << weapon_type(n);
}

// Armour 198-256: equip masks (bit c: character c may wear it).
constexpr std::array<int32_t, 59> armour_masks{
    17,
    10,
    4,
    63,  // 198-201: Warm Vest, Warm Dress, Warm Armor, Cheerful Hat
    17,
    10,
    4,
    63,  // 202-205: Leather Vest, Coat, Armor, Collar
    17,
    10,
    4,
    63,  // 206-209: Light Vest, Wool Dress, Light Armor, Colorful Poncho
    17,
    10,
    4,
    63,  // 210-213: Bronze Vest, Cloak, Armor, White Apron
    17,
    10,
    4,
    26,  // 214-217: Iron Vest, Cloak, Armor, Shameless Costume
    17,
    10,
    4,
    63,  // 218-221: Thin Vest, Cloak, Armor, Vigor Headband
    17,
    10,
    4,
    30,  // 222-225: Great Vest, Cloak, Armor, Gothic Ribbon
    17,
    10,
    4,
    63,  // 226-229: Buster Vest, Coat, Armor, Platinum Cat Ears
    17,
    10,
    4,
    63,  // 230-233: Silver Vest, Dress, Armor, Lead Breastplate
    17,
    10,
    4,  // 234-236: Gold Vest, Dress, Armor
    17,
    10,
    4,  // 237-239: Crystal Vest, Dress, Armor
    17,
    10,
    4,   // 240-242: Force Vest, Dress, Armor
    63,  // 243: Oblivion Coat
    17,
    10,
    4,  // 244-246: Over Vest, Coat, Armor
    // 247-252: Sonic Vest, Aurora Shawl, Golden Headband, Eco-Armor,
    // Magical One-Piece, Slitted Dress
    17,
    14,
    26,
    21,
    10,
    26,
    // 253-256: Optimus Vest, Optimus Armor, Cinched Bustier, the maid's outfit
    17,
    14,
    26,
    63,
};

// Rubixes 257-263: board type (Small, Medium, Large, Square, Trust, Final Rubix, and 263).
constexpr std::array<int32_t, 7> rubix_boards{0, 1, 2, 3, 4, 5, 0};

// Jewels 264-378: placement limit, shape index and colour code.
struct JewelItem {
  int32_t limit;
  int32_t shape;
  int32_t colour;
};
constexpr std::array<JewelItem, 115> jewel_items{{
    // 264-269: Poison, Sleep, Paralysis, Confusion, Fever, Fatigue Striker
    {0, 8, 1},
    {0, 8, 2},
    {0, 8, 0},
    {0, 8, 3},
    {0, 8, 4},
    {0, 8, 5},
    // 270-275: Poison, Sleep, Paralysis, Confusion, Fever, Fatigue Guard
    {0, 0, 1},
    {0, 0, 2},
    {0, 3, 0},
    {0, 0, 3},
    {0, 0, 4},
    {0, 0, 5},
    // 276-281: Light Jewel #1, #2, Shadow Jewel #1, #2, Void Jewel #1, #2
    {1, 2, 0},
    {1, 10, 0},
    {1, 2, 1},
    {1, 10, 1},
    {1, 2, 2},
    {1, 10, 2},
    // 282-286: STR+2 ... +32 Jewel
    {0, 0, 4},
    {0, 3, 4},
    {0, 4, 4},
    {0, 7, 4},
    {0, 25, 4},
    // 287-291: VIT+2 ... +32 Jewel
    {0, 0, 0},
    {0, 3, 0},
    {0, 4, 0},
    {0, 7, 0},
    {0, 25, 0},
    // 292-296: INT+2 ... +32 Jewel
    {0, 0, 5},
    {0, 3, 5},
    {0, 4, 5},
    {0, 7, 5},
    {0, 25, 5},
    // 297-301: SPD+2 ... +32 Jewel
    {0, 0, 3},
    {0, 3, 3},
    {0, 4, 3},
    {0, 7, 3},
    {0, 25, 3},
    // 302-306: HP+2 ... +32 Jewel
    {0, 4, 4},
    {0, 7, 4},
    {0, 8, 4},
    {0, 16, 4},
    {0, 18, 4},
    // 307-311: MP+2 ... +32 Jewel
    {0, 4, 3},
    {0, 7, 3},
    {0, 8, 3},
    {0, 16, 3},
    {0, 18, 3},
    // 312-315: Red, Yellow, Blue, Green Jewel
    {0, 9, 4},
    {0, 9, 0},
    {0, 9, 5},
    {0, 9, 3},
    // 316-378: synthesised and rare jewels
    {0, 17, 4},  // 316 Mighty Jewel
    {0, 8, 4},   // 317 HP & MP Jewel
    {0, 7, 0},   // 318 Amulet Jewel
    {0, 7, 4},   // 319 Angry Jewel
    {0, 10, 4},  // 320 HP Recovery Jewel
    {0, 10, 3},  // 321 MP Recovery Jewel
    {0, 11, 4},  // 322 Skill Jewel
    {0, 17, 5},  // 323 Intelligence Jewel
    {1, 15, 0},  // 324 Experience Jewel
    {0, 17, 3},  // 325 Hi-Speed Jewel
    {1, 9, 2},   // 326 Escape Jewel
    {0, 15, 2},  // 327 All-in-One Jewel
    {1, 16, 0},  // 328 Angel Jewel
    {3, 19, 1},  // 329 Heavy Jewel
    {3, 19, 2},  // 330 Studless Jewel
    {3, 16, 3},  // 331 Distance Jewel
    {3, 16, 5},  // 332 Attract Jewel
    {1, 15, 3},  // 333 MP Add Jewel
    {1, 11, 0},  // 334 Follow Jewel
    {1, 11, 2},  // 335 Next Jewel
    {1, 15, 1},  // 336 Dead End Jewel
    {1, 20, 2},  // 337 Quadrupler Jewel
    {1, 20, 4},  // 338 Berserk Jewel
    {1, 21, 4},  // 339 Life Jewel
    {1, 21, 3},  // 340 Spirit Jewel
    {0, 22, 5},  // 341 Trust Jewel
    {1, 18, 3},  // 342 Tri-Break Jewel
    {1, 19, 4},  // 343 Reveal Jewel
    {1, 25, 4},  // 344 Hitman Jewel
    {1, 26, 3},  // 345 Parameter Jewel #1
    {1, 27, 3},  // 346 Parameter Jewel #2
    {1, 28, 3},  // 347 Guardian Jewel
    {1, 29, 1},  // 348 Tomb Jewel
    {1, 30, 4},  // 349 First Strike Jewel
    {0, 25, 2},  // 350 Hi-Skill Jewel
    {0, 26, 2},  // 351 Drop Jewel
    {1, 30, 3},  // 352 Mind Jewel
    {1, 32, 3},  // 353 20 Jewel
    {1, 32, 1},  // 354 Wait Free Jewel
    {1, 33, 1},  // 355 Double-Edged Jewel
    {1, 34, 4},  // 356 Formation Jewel
    {1, 35, 1},  // 357 Flash Jewel
    {0, 36, 1},  // 358 Break Jewel
    {1, 37, 2},  // 359 Variant Jewel
    {1, 21, 5},  // 360 Negate Jewel
    {1, 31, 3},  // 361 Flying Jewel
    {1, 30, 3},  // 362 Sky High Jewel
    {1, 25, 0},  // 363 Grand Jewel
    {0, 24, 4},  // 364 Experience Jewel
    {0, 24, 3},  // 365 SP Jewel
    {0, 24, 0},  // 366 Gold Jewel
    {1, 45, 4},  // 367 Lunatic Jewel
    {0, 8, 4},   // 368 Titan Jewel
    {0, 9, 5},   // 369 Dwarf Jewel
    {1, 33, 3},  // 370 Impatient Jewel
    {0, 53, 2},  // 371 Barrel Jewel
    {0, 53, 2},  // 372 Boulder Jewel
    {0, 49, 4},  // 373 Guilty Jewel
    {1, 47, 2},  // 374 Total Jewel
    {1, 48, 4},  // 375 Pain Jewel
    {1, 58, 5},  // 376 Maid-Brand Jewel
    {1, 51, 3},  // 377 Magic Jewel
    {1, 52, 1},  // 378 Non-Prismic Jewel
}};

// Jewel rank by item number: 0 ailment and element jewels, 1 stat series,
// 2 colour jewels, 3-5 synthesised and rare jewels.
constexpr int32_t jewel_rank(int n) {
  if (n <= 281) return 0;
  if (n <= 311) return 1;
  if (n <= 315) return 2;
  if (n <= 325) return 3;
  if (n <= 372) return 4;
  return 5;
}

constexpr int kFirstWeapon = 90;
constexpr int kFirstArmour = 198;
constexpr int kFirstRubix = 257;
constexpr int kFirstJewel = 264;
constexpr int kFirstKeyItem = 379;

// Rows of use items and key items have 3 columns, the others 4.
constexpr std::size_t row_width(int n) {
  return n < kFirstWeapon || n >= kFirstKeyItem ? 3 : 4;
}
constexpr std::size_t row_offset(int n) {
  if (n < kFirstWeapon) return 3 * static_cast<std::size_t>(n);
  if (n < kFirstKeyItem) return 3 * kFirstWeapon + 4 * static_cast<std::size_t>(n - kFirstWeapon);
  return 3 * kFirstWeapon + 4 * (kFirstKeyItem - kFirstWeapon) +
         3 * static_cast<std::size_t>(n - kFirstKeyItem);
}
constexpr std::size_t kItemDatSize = row_offset(kItemCount);

constexpr std::array<int32_t, kItemDatSize> make_item_dat() {
  std::array<int32_t, kItemDatSize> d{};
  for (int n = 0; n < kItemCount; ++n) {
    const std::size_t o = row_offset(n);
    std::array<int32_t, 4> r{};
    if (n < kFirstWeapon) {
      const UseItem& u = use_items[static_cast<std::size_t>(n)];
      r = {u.kind, -1, u.code, 0};
    } else if (n < kFirstArmour) {
      r = {kItemKindWeapon, weapon_type(n), -1, weapon_mask(n)};
    } else if (n < kFirstRubix) {
      r = {kItemKindArmour, -1, 0, armour_masks[static_cast<std::size_t>(n - kFirstArmour)]};
    } else if (n < kFirstJewel) {
      r = {kItemKindRubix, rubix_boards[static_cast<std::size_t>(n - kFirstRubix)], 0, 63};
    } else if (n < kFirstKeyItem) {
      const JewelItem& j = jewel_items[static_cast<std::size_t>(n - kFirstJewel)];
      r = {kItemKindJewel, jewel_rank(n), j.limit, j.shape * 256 + j.colour};
    } else {
      r = {kItemKindValuable, -1, 0, 0};  // 379-434: key items; 434 the point currency
    }
    for (std::size_t c = 0; c < row_width(n); ++c) d[o + c] = r[c];
  }
  return d;
}

constexpr std::array<int32_t, kItemDatSize> item_dat_values = make_item_dat();

constexpr std::array<std::span<const int32_t>, kItemCount> make_item_dat_tbl() {
  std::array<std::span<const int32_t>, kItemCount> t{};
  for (int n = 0; n < kItemCount; ++n) {
    t[static_cast<std::size_t>(n)] =
        std::span<const int32_t>(item_dat_values).subspan(row_offset(n), row_width(n));
  }
  return t;
}

}  // namespace

constinit const std::array<std::span<const int32_t>, kItemCount> item_dat_tbl = make_item_dat_tbl();

}  // namespace game
