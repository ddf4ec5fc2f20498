/*
 * Describes in constant data what each use item does in battle, with separate tables for restored
 * amounts and gift trust changes. Every usable item has a short row whose third value is a set of
 * effect bits, and those bits decide how the values after it are read. item_effect_no_tbl gathers
 * the rows by item number as spans, so rows may differ in length and a reader has to respect each
 * span's size. Several amounts appear both in a row and in the add tables at the end, which are
 * indexed by effect code or item number instead.
 */
#include "data/tables/item_effect_tables.h"

namespace game {

namespace {

// Effect bits (column 2 of an effect row).
constexpr int32_t kHealHp = 0x1;
// Can be joined with kHealHp: rows 10-12 hold 0x1 | 0x2 = 0x3, so these bits need a mask test, not
// an equality test.
constexpr int32_t kHealMp = 0x2;
// Makes column 3 a mask of the status bits below, so one row can cure several ailments.
constexpr int32_t kCure = 0x4;
constexpr int32_t kRage = 0x8;
constexpr int32_t kIdle = 0x10;
constexpr int32_t kRevive = 0x20;
// The amount stays 0 here; the skill number in column 4 says what the attack is.
constexpr int32_t kAttack = 0x40;
// Column 3 is a selector here, not an amount: 0 skill points, 1 gold, 2 experience.
constexpr int32_t kAfterBattle = 0x80;
constexpr int32_t kAtkUp = 0x100;
constexpr int32_t kDefUp = 0x200;
constexpr int32_t kSpdUp = 0x400;
constexpr int32_t kIntUp = 0x800;
constexpr int32_t kRareDrop = 0x1000;
constexpr int32_t kReflect = 0x2000;
constexpr int32_t kNullify = 0x4000;
// Its rows stop after the effect bits; the points are in item_skill_gage_add_tbl.
constexpr int32_t kSkillGage = 0x8000;
// A bit of its own, not the four single lowering bits joined (0xF00000), so a test for kAtkDown
// does not match it. kAllUp relates to its four raising bits in the same way.
constexpr int32_t kAllDown = 0x10000;
constexpr int32_t kFloat = 0x20000;
// Makes column 3 a status number, unlike kCure, which takes a mask.
constexpr int32_t kAilment = 0x40000;
constexpr int32_t kAllUp = 0x80000;
constexpr int32_t kAtkDown = 0x100000;
constexpr int32_t kDefDown = 0x200000;
constexpr int32_t kSpdDown = 0x400000;
constexpr int32_t kIntDown = 0x800000;
constexpr int32_t kBoulder = 0x1000000;
constexpr int32_t kFullRestore = 0x2000000;
constexpr int32_t kUnshrink = 0x4000000;
constexpr int32_t kTrust = 0x8000000;
constexpr int32_t kNoFlee = 0x10000000;

// Status bits cured by the remedies.
constexpr int32_t kPoison = 0x200;
// Each mask is 1 shifted by the status number the ailment items use: paralysis is status 10, and 1
// << 10 = 0x400.
constexpr int32_t kParalysis = 0x400;
constexpr int32_t kSleep = 0x800;
constexpr int32_t kFever = 0x1000;
constexpr int32_t kConfusion = 0x2000;
constexpr int32_t kFatigue = 0x10000;

// Items without battle use: 45, 46, 70-85.
constexpr int32_t no_effect[] = {-1};

// 0-4: Heal Gummy, Jelly, Honey, Pudding, Matter
constexpr int32_t item_effect_no_row0[] = {12, 0, kHealHp, 200};
// The amounts of rows 0-4 equal the first five entries of item_heal_hp_add_tbl; a change here has
// to be repeated there to keep them equal.
constexpr int32_t item_effect_no_row1[] = {13, 0, kHealHp, 900};
constexpr int32_t item_effect_no_row2[] = {17, 0, kHealHp, 2100};
constexpr int32_t item_effect_no_row3[] = {20, 0, kHealHp, 4600};
constexpr int32_t item_effect_no_row4[] = {24, 0, kHealHp, 14000};
// 5-9: Magic Gummy, Jelly, Honey, Pudding, Matter
constexpr int32_t item_effect_no_row5[] = {12, 0, kHealMp, 100};
constexpr int32_t item_effect_no_row6[] = {13, 0, kHealMp, 250};
constexpr int32_t item_effect_no_row7[] = {17, 0, kHealMp, 500};
constexpr int32_t item_effect_no_row8[] = {20, 0, kHealMp, 900};
constexpr int32_t item_effect_no_row9[] = {24, 0, kHealMp, 1500};
// 10-12: Heal Potion, Ether, Elixir
constexpr int32_t item_effect_no_row10[] = {17, 0, kHealHp | kHealMp, 2000};
// The single amount column holds the HP figure. The MP figure differs and is found only in
// item_heal_hmp_add_tbl: 500 for this item against 4500 HP.
constexpr int32_t item_effect_no_row11[] = {20, 0, kHealHp | kHealMp, 4500};
constexpr int32_t item_effect_no_row12[] = {24, 0, kHealHp | kHealMp, 15000};
// 13-15: Skill Jelly, Pudding, Matter
constexpr int32_t item_effect_no_row13[] = {30, 0, kSkillGage};
// Three values only, so column 3 must not be read from these rows; they differ from each other
// just in the effect number.
constexpr int32_t item_effect_no_row14[] = {61, 0, kSkillGage};
constexpr int32_t item_effect_no_row15[] = {62, 0, kSkillGage};
// 16-18: Revive Jelly, Pudding, Matter
constexpr int32_t item_effect_no_row16[] = {10, 0, kRevive, 25};
constexpr int32_t item_effect_no_row17[] = {18, 0, kRevive, 75};
constexpr int32_t item_effect_no_row18[] = {21, 0, kRevive, 75};
// 19: Maid's Brew; 20: Maid's Tincture
constexpr int32_t item_effect_no_row19[] = {24, 0, kFullRestore, 100};
constexpr int32_t item_effect_no_row20[] = {25, 15, kFullRestore, 100};
// 21-26: Poison, Sleep, Confusion, Paralysis, Fever, Fatigue Remedy
constexpr int32_t item_effect_no_row21[] = {16, 0, kCure, kPoison};
constexpr int32_t item_effect_no_row22[] = {16, 0, kCure, kSleep};
constexpr int32_t item_effect_no_row23[] = {16, 0, kCure, kConfusion};
constexpr int32_t item_effect_no_row24[] = {16, 0, kCure, kParalysis};
constexpr int32_t item_effect_no_row25[] = {16, 0, kCure, kFever};
constexpr int32_t item_effect_no_row26[] = {16, 0, kCure, kFatigue};
// 27: Wing Goods
constexpr int32_t item_effect_no_row27[] = {11, 0, kFloat};
// 28: Cure Matter
constexpr int32_t item_effect_no_row28[] = {16, 0, kCure,
                                            kPoison | kParalysis | kSleep | kFever | kConfusion | kFatigue};
// 29-35: Poison Needle, Lullaby Book, Sweet Perfume, Numbing Grass, Scorched
// Stone, Lecture Scroll, Pandora's Box (status 103: Paralysis, then Poison,
// Fatigue and Fever)
constexpr int32_t item_effect_no_row29[] = {267, 0, kAilment, 9, 0, 50};
// Status 11 is sleep, matching kSleep = 1 << 11. The 0 in the skill column is a placeholder that
// keeps the chance, 50, in column 5.
constexpr int32_t item_effect_no_row30[] = {269, 0, kAilment, 11, 0, 50};
constexpr int32_t item_effect_no_row31[] = {270, 0, kAilment, 13, 0, 50};
constexpr int32_t item_effect_no_row32[] = {268, 0, kAilment, 10, 0, 33};
constexpr int32_t item_effect_no_row33[] = {271, 0, kAilment, 12, 0, 33};
constexpr int32_t item_effect_no_row34[] = {272, 0, kAilment, 16, 0, 50};
// 103 is outside the range of bit positions in an int32_t, so it cannot be turned into a mask by
// shifting as 9-13 and 16 can.
constexpr int32_t item_effect_no_row35[] = {208, 0, kAilment, 103, 0, 33};
// 36: Soothing Whistle; 37: Bullhorn; 38: Pickaxe; 39: Refreshing Drink;
// 40: Welcome Mat
constexpr int32_t item_effect_no_row36[] = {273, 0, kRage, 100, 0};
constexpr int32_t item_effect_no_row37[] = {274, 0, kIdle, 100, 0};
constexpr int32_t item_effect_no_row38[] = {85, 0, kBoulder, 0, 0};
constexpr int32_t item_effect_no_row39[] = {12, 15, kTrust, 20, 0};
constexpr int32_t item_effect_no_row40[] = {30, 15, kNoFlee, 0, 0};
// 41-44: Light, Shadow, Void, Void Hyper Shockstone (attack with a skill)
constexpr int32_t item_effect_no_row41[] = {237, 0, kAttack, 0, 14};
constexpr int32_t item_effect_no_row42[] = {41, 11, kAttack, 0, 34};
// The effect number is negative although the item works in battle, so an item without battle use
// has to be recognised by exactly -1, not by any negative first value.
constexpr int32_t item_effect_no_row43[] = {-60, 15, kAttack, 0, 54};
constexpr int32_t item_effect_no_row44[] = {399, 15, kAttack, 0, 59};
// 47-48: Power Gummy, Tablet
constexpr int32_t item_effect_no_row47[] = {68, 0, kAtkUp, 25};
constexpr int32_t item_effect_no_row48[] = {68, 0, kAtkUp, 50};
// 49-50: Guard Gummy, Tablet
constexpr int32_t item_effect_no_row49[] = {9, 0, kDefUp, 25};
constexpr int32_t item_effect_no_row50[] = {9, 0, kDefUp, 50};
// 51-52: Speed Gummy, Tablet
constexpr int32_t item_effect_no_row51[] = {9, 0, kSpdUp, 25};
constexpr int32_t item_effect_no_row52[] = {9, 0, kSpdUp, 50};
// 53-54: Intelligence Gummy, Tablet
constexpr int32_t item_effect_no_row53[] = {68, 0, kIntUp, 25};
constexpr int32_t item_effect_no_row54[] = {68, 0, kIntUp, 50};
// 55-56: Parameter Gummy, Tablet
constexpr int32_t item_effect_no_row55[] = {50, 0, kAllUp, 25};
constexpr int32_t item_effect_no_row56[] = {50, 0, kAllUp, 50};
// 57: Reflect Tablet; 58: Dispel Tablet; 59: Luck Tablet
constexpr int32_t item_effect_no_row57[] = {19, 0, kReflect, 0};
constexpr int32_t item_effect_no_row58[] = {31, 0, kNullify, 0};
constexpr int32_t item_effect_no_row59[] = {12, 15, kRareDrop, 25};
// 60-61: Milksop Seed, Fruit
constexpr int32_t item_effect_no_row60[] = {30, 0, kAtkDown, 25, 22};
// Lowering rows carry a skill number, 22, after the amount; the raising rows 47-56 end at the
// amount.
constexpr int32_t item_effect_no_row61[] = {30, 0, kAtkDown, 50, 22};
// 62-63: Impotent Seed, Fruit
constexpr int32_t item_effect_no_row62[] = {27, 0, kDefDown, 25, 22};
constexpr int32_t item_effect_no_row63[] = {27, 0, kDefDown, 50, 22};
// 64-65: Poky Seed, Fruit
constexpr int32_t item_effect_no_row64[] = {27, 0, kSpdDown, 25, 22};
constexpr int32_t item_effect_no_row65[] = {27, 0, kSpdDown, 50, 22};
// 66-67: Dummy Seed, Fruit
constexpr int32_t item_effect_no_row66[] = {30, 0, kIntDown, 25, 22};
constexpr int32_t item_effect_no_row67[] = {30, 0, kIntDown, 50, 22};
// 68-69: Dwindle Seed, Fruit
constexpr int32_t item_effect_no_row68[] = {185, 0, kAllDown, 25, 22};
constexpr int32_t item_effect_no_row69[] = {185, 0, kAllDown, 50, 22};
// 86-88: Hearty Peel, Seed, Fruit (skill points, gold, experience)
constexpr int32_t item_effect_no_row86[] = {17, 15, kAfterBattle, 0};
constexpr int32_t item_effect_no_row87[] = {17, 15, kAfterBattle, 1};
constexpr int32_t item_effect_no_row88[] = {17, 15, kAfterBattle, 2};
// 89: Giant Donut
constexpr int32_t item_effect_no_row89[] = {80, 0, kUnshrink};

}  // namespace

// The position is the item number, so rows must stay in order and unused numbers need no_effect to
// hold their place. A list that is too short still compiles and leaves empty spans at the end,
// where reading even the first value is undefined. The spans own nothing; they view the arrays
// above, which live for the whole program.
const std::array<std::span<const int32_t>, 90> item_effect_no_tbl{
    item_effect_no_row0,
    item_effect_no_row1,
    item_effect_no_row2,
    item_effect_no_row3,
    item_effect_no_row4,
    item_effect_no_row5,
    item_effect_no_row6,
    item_effect_no_row7,
    item_effect_no_row8,
    item_effect_no_row9,
    item_effect_no_row10,
    item_effect_no_row11,
    item_effect_no_row12,
    item_effect_no_row13,
    item_effect_no_row14,
    item_effect_no_row15,
    item_effect_no_row16,
    item_effect_no_row17,
    item_effect_no_row18,
    item_effect_no_row19,
    item_effect_no_row20,
    item_effect_no_row21,
    item_effect_no_row22,
    item_effect_no_row23,
    item_effect_no_row24,
    item_effect_no_row25,
    item_effect_no_row26,
    item_effect_no_row27,
    item_effect_no_row28,
    item_effect_no_row29,
    item_effect_no_row30,
    item_effect_no_row31,
    item_effect_no_row32,
    item_effect_no_row33,
    item_effect_no_row34,
    item_effect_no_row35,
    item_effect_no_row36,
    item_effect_no_row37,
    item_effect_no_row38,
    item_effect_no_row39,
    item_effect_no_row40,
    item_effect_no_row41,
    item_effect_no_row42,
    item_effect_no_row43,
    item_effect_no_row44,
    no_effect,  // 45 Exit Feather
    no_effect,  // 46 Flight Feather
    item_effect_no_row47,
    item_effect_no_row48,
    item_effect_no_row49,
    item_effect_no_row50,
    item_effect_no_row51,
    item_effect_no_row52,
    item_effect_no_row53,
    item_effect_no_row54,
    item_effect_no_row55,
    item_effect_no_row56,
    item_effect_no_row57,
    item_effect_no_row58,
    item_effect_no_row59,
    item_effect_no_row60,
    item_effect_no_row61,
    item_effect_no_row62,
    item_effect_no_row63,
    item_effect_no_row64,
    item_effect_no_row65,
    item_effect_no_row66,
    item_effect_no_row67,
    item_effect_no_row68,
    item_effect_no_row69,
    // 70-85: camp-only items, valuables and gifts
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    no_effect,
    item_effect_no_row86,
    item_effect_no_row87,
    item_effect_no_row88,
    item_effect_no_row89,
};

// Effect code 2 reads entry 1, 900 HP. Codes 6-8 reach the last three amounts, but no row of
// use_items in item_tables.cpp carries those codes.
const std::array<int16_t, 8> item_heal_hp_add_tbl{200, 900, 2100, 4600, 14000, 150, 1000, 2000};

// Effect code 11 reads entry 2, 500 MP. The five amounts equal those in rows 5-9 above.
const std::array<int16_t, 5> item_heal_mp_add_tbl{100, 250, 500, 900, 1500};

// Effect code 15 reads column 1 of both rows: 4500 HP and 500 MP.
const std::array<std::array<int16_t, 4>, 2> item_heal_hmp_add_tbl{{
    {2000, 4500, 15000, 9500},  // HP
    {200, 500, 1200, 950},      // MP
}};

// Items 13-15 all share effect code 52 in use_items, so the item number has to pick the amount:
// item 14 reads entry 1, 500 points.
const std::array<int16_t, 3> item_skill_gage_add_tbl{200, 500, 900};

// The first column is the item number, so a character's number is also its column: item 82 changes
// character 1 by -5 and character 2 by +5. Over items 81-84 each character gains 5 from one gift
// and loses 5 to another, while item 85 gives 20 to all four. Character 0 has no column, and
// column 0 would yield the item number instead.
const std::array<std::array<int16_t, 5>, 5> pre_item_para_chg_tbl{{
    {81, 5, 1, 1, -5},     // Fabled Spice
    {82, -5, 5, 1, 1},     // Sardines
    {83, 1, -5, 5, 1},     // Secret Bromide
    {84, 1, 1, -5, 5},     // Ancient Bible
    {85, 20, 20, 20, 20},  // Homemade Cookies
}};

}  // namespace game
