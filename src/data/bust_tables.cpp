/*
 * Holds the constant rows that place the moving and extra parts on each bust portrait, and the
 * name-plate colours.
 */
#include "data/bust_tables.h"

namespace game {

const std::array<std::array<int16_t, 8>, kFaceRows> face_pos_tbl{{
    {195, 192, 247, 264, 509, 475, 0, 0},
    {181, 188, 229, 258, 0, 0, 0, 0},
    {192, 248, 236, 313, 174, 454, 394, 454},
    {182, 206, 234, 275, 0, 0, 0, 0},
    {189, 173, 244, 240, 0, 0, 0, 0},
    {119, 122, 167, 196, 510, 377, 0, 0},
    {159, 215, 219, 298, 509, 351, 0, 0},
    {169, 193, 218, 270, 0, 0, 0, 0},
    {178, 161, 234, 235, 0, 0, 0, 0},
    {186, 146, 251, 233, 509, 325, 0, 0},
    {171, 162, 228, 241, 0, 0, 0, 0},
}};

// Keep in step with face_pos_tbl: where a part is -1 here, its position there is 0, 0. Row 2 alone
// has both parts.
const std::array<std::array<int16_t, 2>, kFaceRows> bup_add_parts_ofs_tbl{{
    {32, -1},
    {-1, -1},
    {32, 33},
    {-1, -1},
    {-1, -1},
    {32, -1},
    {32, -1},
    {-1, -1},
    {-1, -1},
    {32, -1},
    {-1, -1},
}};

const std::array<int32_t, kNameColours> chr_name_col{
    0xFF4444, 0xFFB400, 0xDD8888, 0x8D84FF, 0x1099FF, 0x2BB586,
    0xFFCC00, 0xD9B4FF, 0xFFB5D1, 0xFF6FA5, 0xFFFFFF,
};

}  // namespace game
