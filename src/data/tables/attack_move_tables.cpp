/*
 * Holds the two attack motions as constant rows, whose poses count down to -5 while each offset is
 * zero.
 */
#include "data/tables/attack_move_tables.h"

namespace game {

const std::array<AtkMovEntry, 5> atk_mov_tbl0{{
    {0, 0, -1, 5, -1},
    {0, 0, -1, 3, -2},
    {0, 0, -1, 3, -3},
    {0, 0, -1, 6, -4},
    {0, 0, -1, 9, -5},
}};

const std::array<AtkMovEntry, 3> atk_mov_tbl1{{
    {0, 0, -1, 3, -3},
    {0, 0, -1, 3, -4},
    {0, 0, -1, 3, -5},
}};

}  // namespace game
