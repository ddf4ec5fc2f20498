// The bust portraits' rows, their face rows and part offsets, and the
// speakers' name-plate colours.
#pragma once

#include <array>
#include <cstdint>

namespace game {

// Bust numbers 1-14 by row n - 1, every bust number from 15 on by row 14:
// {first pattern number, 0, face row}.  Rows 10-12 are second sheets of
// busts 2, 4 and 5, cut the same way; row 14 is a whole picture, which has
// no face row in the face tables.
inline constexpr int kBustRows = 15;
extern const std::array<std::array<int16_t, 3>, kBustRows> bup_num_tbl;

// Face rows 0-10: offsets from the bust's top-left corner of the eyes (x, y),
// the mouth (x, y), extra part A (x, y) and extra part B (x, y).
inline constexpr int kFaceRows = 11;
extern const std::array<std::array<int16_t, 8>, kFaceRows> face_pos_tbl;
// Face rows 0-10: pattern offsets of extra parts A and B from the bust's
// first pattern, -1 none.
extern const std::array<std::array<int16_t, 2>, kFaceRows> bup_add_parts_ofs_tbl;
// Pattern offsets from the bust's first pattern: entries 0-9 the eyes of
// eye types 1-10, 10-20 the blushing eyes of eye types 0-10, 21-30 the
// mouths of mouth types 1-10.
inline constexpr int kFacePtnOfs = 31;
extern const std::array<int16_t, kFacePtnOfs> face_ptn_ofs_tbl;

// Name-plate colour 0xRRGGBB by speaker 0-9; entry 10 for every other speaker.
inline constexpr int kNameColours = 11;
extern const std::array<int32_t, kNameColours> chr_name_col;

}  // namespace game
