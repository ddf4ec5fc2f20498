// What wearing equipment adds: the attack value of every weapon, the defence
// value of every armour, and the stat percentages of weapons, armour and
// rubixes.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kWepStrFirst = 90;     // weapons 90-197
inline constexpr int kAmrDefFirst = 198;    // armour 198-256
inline constexpr int kEquUpStatFirst = 90;  // weapons, armour and rubixes 90-263

// Weapon n (90-197) at n - 90 to its attack value.
extern const std::array<int16_t, 108> wep_str_tbl;

// Armour n (198-256) at n - 198 to its defence value.
extern const std::array<int16_t, 59> amr_def_tbl;

// Item n (90-263) at n - 90 to its percentages for max HP, max MP, STR, VIT,
// INT and SPD (negative a loss); columns 6 and 7 are always 0.
extern const std::array<std::array<int16_t, 8>, 174> equ_up_stat_tbl;

}  // namespace game
