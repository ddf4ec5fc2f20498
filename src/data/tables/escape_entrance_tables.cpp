#include "data/tables/escape_entrance_tables.h"

namespace game {

const std::array<int8_t, kEscapeEntranceRows> map_escape_ex_idx_tbl{15, 16, 19, 20, 27, 28, 29, 25, 26, 27};

const std::array<std::array<int16_t, 4>, kEscapeEntranceRows> map_escape_ex_tbl{{
    {15, 4, 36, -1},   // the woods: west entrance
    {15, 95, 21, -1},  //   east entrance
    {18, 4, 10, -1},   // the tunnel: west entrance
    {18, 25, 34, -1},  //   east entrance
    {25, 50, 11, -1},  // the mountain: east entrance
    {25, 119, 8, -1},  //   north entrance
    {25, 7, 16, -1},   //   south entrance
    {22, 45, 5, -1},
    {23, 11, 18, -1},
    {23, 20, 97, -1},
}};

}  // namespace game
