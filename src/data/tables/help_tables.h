// The help sheets' strips and the picture rows the help lines name.
//
// A help sheet is a 900 x 900 picture cut into 60 strips of 450 x 30, the
// left half top to bottom then the right half; the open topic's sheet sits
// in image slot 40 with strip s as pattern 1177 + s.  Picture row n
// (0-239) is strip n mod 60 of sheet n / 60, drawn at x 8 level with its
// line.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kHelpStrips = 60;
inline constexpr int kHelpPtnBase = 1177;
inline constexpr int kHelpPictureRows = 240;
inline constexpr int kHelpImageSlot = 40;

// 60 rectangles {x, y, width, height}: the pattern table of a help sheet.
extern const std::array<int16_t, kHelpStrips * 4> help03_ptn;
// Picture row to {pattern, x, y offset}; a negative pattern draws nothing.
extern const std::array<std::array<int32_t, 3>, kHelpPictureRows> help_ptn_tbl;

}  // namespace game
