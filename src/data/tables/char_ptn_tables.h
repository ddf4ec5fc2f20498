// How the field characters are cut from their sheets: the character
// patterns, the pattern sets that pick a pattern by facing and animation
// frame, each character image's set and image slot, and the speeds of the
// hops that scripted moves make.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kChrPtnCount = 257;   // character patterns 0-256
inline constexpr int kChrPtnSets = 70;     // rows of chr_ptn_tbl
inline constexpr int kChrImageCount = 95;  // character images 0-94

// A pattern-set value with this bit is one fixed pattern (value & 0x7FFF).
inline constexpr int32_t kChrPtnFixed = 0x8000;
// Markers in the sets of images 62 and 63: frame 0 at 70 % and 40 % brightness.
inline constexpr int32_t kChrPtnDim70 = 257;
inline constexpr int32_t kChrPtnDim40 = 258;

// Pattern p is entries 6p to 6p + 5: {cut x, cut y, width, height, anchor x,
// anchor y}; width and height are read as unsigned bytes.
extern const std::array<int16_t, kChrPtnCount * 6> chr_ptn;

// Pattern set r: entry facing * 4 + counter / 6 (facings 0-3, frames 0-3);
// -1 is a frame the set does not have.
extern const std::array<std::array<int16_t, 16>, kChrPtnSets> chr_ptn_tbl;

// Character image n: {pattern set or fixed pattern, image slot of its sheet}.
extern const std::array<std::array<int16_t, 2>, kChrImageCount> chr_ptn_idx_tbl;

// Hop row v / 10: {starting upward speed, slow-down a step}, 4096 a unit.
extern const std::array<std::array<int32_t, 2>, 5> pyon_spd_tbl;

}  // namespace game
