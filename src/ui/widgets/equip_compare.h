// The equipment comparison: what a piece of equipment would change for a
// member, worked out by putting it on for a moment and taking it off again.
// The equipment screen and the shop's member panels share it.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The six compared values, in this order.
inline constexpr int kParaAttack = 0, kParaDefence = 1, kParaStrength = 2, kParaVitality = 3, kParaSpeed = 4,
                     kParaIntelligence = 5, kParaCount = 6;
using SoubiPara = std::array<int32_t, kParaCount>;

// Character `chr`'s six values with what it wears now: attack and defence
// with their extra terms and the weapon's or armour's value, the four
// parameters as their three parts; uncapped.  All 0 for no character.
SoubiPara soubi_para_values(const GameLib& app, int32_t chr);
// The same six values with `item` (9999 nothing) put into slot `slot`
// (0 weapon, 1 armour, 2 rubix) on trial; the game is left exactly as it
// was found.
SoubiPara soubi_trial_values(gameSystem& gs, GameLib& app, int32_t chr, int32_t slot, int32_t item);

// One member panel at (x, y): the member's field sprite and what item
// `i_idx` would mean for character `chr`; `mode` 0 weapon, 1 armour, 2 rubix
// or other equipment, 3 jewel.  Leaves the game as it found it.
void soubi_para_draw(gameSystem& gs, GameLib& app, int32_t chr, int32_t i_idx, int32_t x, int32_t y,
                     int32_t mode);

}  // namespace game
