#include "field/characters.h"

namespace game {

void gchr_Reset(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*num*/) {}

int32_t chr_idx_search(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*num*/, int32_t /*x*/, int32_t /*y*/,
                       int32_t /*mode*/) {
  return -1;
}

}  // namespace game
