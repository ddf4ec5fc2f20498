/*
 * Answers which monster an enemy calls in and what is given for a wished item. Both tables are
 * flat arrays: the calls are stored as caller and called side by side, the items by item number.
 * Callers first find a pair, then ask for its called monster.
 */
#include "data/tables/enemy_call_tables.h"

#include <cstddef>

namespace game {

const std::array<int16_t, 2 * kCallInPairs> emy_nakama_yobu_tbl{
    189, 207,  // Stumbler: Divider
    190, 191,  // Blocker: Multiplier
    5,   192,  // Queen Gloria: Royal Guard
    33,  33,   // Jade Lykaon: another
    34,  34,   // Shadow Lykaon: another
    209, 208,  // Summoner Knight: Bomb Barrel
    0,   0,    // the summons' row
};

// clang-format off
const std::array<int16_t, kUseItemCount> choudai_get_item_tbl{
    6, 7, 8, 9, 320, 1, 2, 3, 4, 321, 14, 15, 19,                    // 0-12
    -1, -1, -1, -1, -1, -1, -1, -1,                                  // 13-20
    35, 35, 35, 35, 35, 35, 45, 71, 28,                              // 21-29
    28, 28, 28, 28, 28, 71, 74, 74, 74, -1,                          // 30-39
    261, 259, 259, 259, 261, -1, -1, 282, 283, 287,                  // 40-49
    288, 297, 298, 292, 293, 86, 88, 278, 276, -1,                   // 50-59
    48, 75, 50, 77, 52, 78, 54, 76, 86, 87,                          // 60-69
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,                          // 70-79
    -1, -1, -1, -1, -1, -1, -1, -1, -1,                              // 80-88
    70,                                                              // 89
};
// clang-format on

int32_t emy_nakama_yobu_pair(int32_t caller) {
  // The first match wins. Caller 5 sits at element 4, so it gives pair 2, whose called monster is
  // element 5, 192.
  for (int i = 0; i < kCallInPairs; ++i)
    if (emy_nakama_yobu_tbl[static_cast<size_t>(2 * i)] == caller) return i;
  return -1;
}

int32_t emy_nakama_yobu_called(int32_t pair) {
  if (pair < 0 || pair >= kCallInPairs) return -1;
  return emy_nakama_yobu_tbl[static_cast<size_t>(2 * pair + 1)];
}

int32_t choudai_get_item(int32_t item) {
  if (item < 0 || item >= kUseItemCount) return kNoWish;
  return choudai_get_item_tbl[static_cast<size_t>(item)];
}

int32_t choudai_item_draw(GameLib& app, int32_t (*rnd)(GameLib&)) {
  // Draws again until the item has an entry other than kNoWish, so rnd has to reach such an item
  // eventually. It must not return a negative number, because the remainder would then be negative
  // and index outside the table.
  for (;;) {
    const int32_t item = rnd(app) % kUseItemCount;
    if (choudai_get_item_tbl[static_cast<size_t>(item)] != kNoWish) return item;
  }
}

}  // namespace game
