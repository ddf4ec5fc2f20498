#include "data/tables/equipment_tables.h"

#include <cstddef>

namespace game {

const std::array<int16_t, 108> wep_str_tbl = std::to_array<int16_t>({
    // 90-111: swords
    20,
    40,
    60,
    80,
    100,
    120,
    140,
    160,
    180,
    200,
    220,
    260,
    280,
    320,
    68,
    105,
    190,
    400,
    550,
    650,
    800,
    0,
    // 112-133: whips
    18,
    38,
    58,
    78,
    98,
    118,
    138,
    158,
    178,
    198,
    218,
    258,
    278,
    318,
    103,
    148,
    188,
    398,
    498,
    748,
    958,
    0,
    // 134-155: tails
    15,
    35,
    55,
    75,
    95,
    115,
    135,
    155,
    175,
    195,
    215,
    255,
    275,
    315,
    85,
    165,
    185,
    395,
    495,
    745,
    955,
    0,
    // 156-176: parasols
    36,
    56,
    76,
    96,
    116,
    136,
    156,
    176,
    196,
    216,
    256,
    276,
    296,
    48,
    110,
    186,
    396,
    496,
    746,
    956,
    60,
    // 177-195: fans; 196-197 nobody's
    60,
    80,
    100,
    120,
    140,
    160,
    180,
    200,
    220,
    260,
    280,
    320,
    90,
    150,
    190,
    420,
    520,
    780,
    980,
    0,
    0,
});

const std::array<int16_t, 59> amr_def_tbl = std::to_array<int16_t>({
    20,  15,  22,  12,             // 198-201: Warm Vest, Dress, Armor, Cheerful Hat
    40,  35,  42,  36,             // 202-205: Leather Vest, Coat, Armor, Collar
    60,  52,  64,  54,             // 206-209: Light Vest, Wool Dress, Light Armor, Colorful Poncho
    80,  70,  86,  75,             // 210-213: Bronze Vest, Cloak, Armor, White Apron
    100, 90,  106, 88,             // 214-217: Iron Vest, Cloak, Armor, Shameless Costume
    120, 110, 126, 100,            // 218-221: Thin Vest, Cloak, Armor, Vigor Headband
    140, 130, 146, 128,            // 222-225: Great Vest, Cloak, Armor, Gothic Ribbon
    160, 150, 166, 120,            // 226-229: Buster Vest, Coat, Armor, Platinum Cat Ears
    180, 170, 186, 330,            // 230-233: Silver Vest, Dress, Armor, Lead Breastplate
    200, 190, 210,                 // 234-236: Gold Vest, Dress, Armor
    220, 210, 230,                 // 237-239: Crystal Vest, Dress, Armor
    260, 250, 270,                 // 240-242: Force Vest, Dress, Armor
    280,                           // 243: Oblivion Coat
    310, 300, 320,                 // 244-246: Over Vest, Coat, Armor
    185, 180, 190, 310, 300, 320,  // 247-252: Sonic Vest ... Slitted Dress
    410, 400, 420, 400,            // 253-256: Optimus Vest, Optimus Armor, Cinched Bustier, the maid's outfit
});

namespace {

// The items that change a stat percentage; every other row is zero.
struct StatRow {
  int item;
  std::array<int16_t, 6> pct;  // HP, MP, STR, VIT, INT, SPD
};
constexpr StatRow stat_rows[] = {
    {100, {0, 0, 0, 0, 10, 0}},     // Crystal Sword
    {101, {0, 0, 0, 10, 0, 0}},     // Excalibur
    {102, {0, 0, 10, 0, 0, 0}},     // Oblivion Blade
    {103, {0, 0, 0, 10, 0, 0}},     // Ragnarok
    {123, {0, 0, 0, 20, 0, 0}},     // Cross Whip
    {127, {0, 0, 0, 20, 0, 0}},     // Queen Bee
    {144, {0, 0, 0, 0, 10, 0}},     // Crystal Tail
    {145, {0, 0, 0, 0, 0, 10}},     // Brave Tail
    {146, {0, 0, 0, 0, 0, 10}},     // Oblivion Tail
    {148, {0, 0, 10, 0, 0, 0}},     // Jagged Tail
    {149, {0, 0, 0, 0, 10, 0}},     // Tempting Tail
    {150, {0, 0, 0, 0, 0, -14}},    // Twin Tail
    {153, {0, 0, 0, 0, 0, 15}},     // Crackling Tail
    {167, {0, 10, 0, 0, 0, 0}},     // Oblivion Parasol
    {170, {0, 0, -15, 0, 20, 0}},   // Rune Parasol
    {171, {0, 0, 80, 0, -50, 30}},  // Lunatic Parasol
    {185, {0, 0, 0, 0, 10, 0}},     // Crystal Fan
    {187, {10, 0, 0, 0, 0, 0}},     // Oblivion Fan
    {190, {0, 0, 0, 0, 0, -16}},    // Gaia's Breath
    {192, {0, 0, 20, 0, 0, 0}},     // Weighty Fan
    {209, {0, 0, 0, 0, 0, -20}},    // Colorful Poncho
    {221, {0, 0, 0, 0, -20, 0}},    // Vigor Headband
    {225, {0, 0, 0, 0, 20, 0}},     // Gothic Ribbon
    {229, {0, 0, -20, 20, 20, 0}},  // Platinum Cat Ears
    {233, {0, 0, 0, 0, 0, -25}},    // Lead Breastplate
    {240, {0, 0, 0, 0, 0, 6}},      // Force Vest
    {241, {0, 0, 0, 0, 0, 6}},      // Force Dress
    {242, {0, 0, 0, 0, 0, 6}},      // Force Armor
    {244, {0, 0, 0, 0, 0, 12}},     // Over Vest
    {245, {0, 0, 0, 0, 0, 12}},     // Over Coat
    {246, {0, 0, 0, 0, 0, 12}},     // Over Armor
    {247, {0, 0, 0, 0, 0, 20}},     // Sonic Vest
    {249, {0, 0, 0, -10, 0, 0}},    // Golden Headband
    {251, {0, 100, 0, 0, -10, 0}},  // Magical One-Piece
    {253, {0, 0, 0, 0, 0, 16}},     // Optimus Vest
    {254, {0, 0, 0, 0, 16, 0}},     // Optimus Armor
    {255, {0, 0, 16, 0, 16, 16}},   // Cinched Bustier
};

constexpr std::array<std::array<int16_t, 8>, 174> make_equ_up_stat_tbl() {
  std::array<std::array<int16_t, 8>, 174> t{};
  for (const StatRow& r : stat_rows) {
    for (std::size_t c = 0; c < r.pct.size(); ++c)
      t[static_cast<std::size_t>(r.item - kEquUpStatFirst)][c] = r.pct[c];
  }
  return t;
}

}  // namespace

constinit const std::array<std::array<int16_t, 8>, 174> equ_up_stat_tbl = make_equ_up_stat_tbl();

}  // namespace game
