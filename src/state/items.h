// Items the party holds.
#pragma once

#include <cstdint>

namespace game {

struct GameLib;

// The stock count of item `item_no` (0 for a number outside the items);
// with `flg` 0 the copies the party wears are counted too.
int32_t get_have_item_num(const GameLib& app, int32_t item_no, int32_t flg);

}  // namespace game
