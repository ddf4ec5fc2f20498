#include "ui/widgets/drag_list.h"

namespace game {

int32_t item_list_ctrl(gameSystem&, GameLib&, int32_t now_sel, int32_t, int32_t, int32_t, int32_t) {
  return now_sel;
}

int32_t get_analog_item_bar_cur_pos(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t) { return 0; }

void analog_item_start_idx_move(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                int32_t, int32_t, int32_t&) {}

}  // namespace game
