// The bust portraits' face rows and the speakers' name-plate colours.
#pragma once

#include <array>
#include <cstdint>

namespace game {

// Face rows 0-10: offsets from the bust's top-left corner of the eyes (x, y),
// the mouth (x, y), extra part A (x, y) and extra part B (x, y).
inline constexpr int kFaceRows = 11;
extern const std::array<std::array<int16_t, 8>, kFaceRows> face_pos_tbl;
// Face rows 0-10: pattern offsets of extra parts A and B from the bust's
// first pattern, -1 none.
extern const std::array<std::array<int16_t, 2>, kFaceRows> bup_add_parts_ofs_tbl;

// Name-plate colour 0xRRGGBB by speaker 0-9; entry 10 for every other speaker.
inline constexpr int kNameColours = 11;
extern const std::array<int32_t, kNameColours> chr_name_col;

}  // namespace game
