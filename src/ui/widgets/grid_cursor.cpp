#include "ui/widgets/grid_cursor.h"

namespace game {

void item_csr_move_sub(gameSystem&, GameLib&, std::array<int32_t, 2>&, int32_t, int32_t, int32_t) {}
void item_csr_ctrl(gameSystem&, GameLib&, int32_t, int32_t, int32_t) {}
int32_t menu_proc(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return -1;
}

}  // namespace game
