#include "field/player/player.h"

#include <algorithm>
#include <cstddef>

#include "base/game_lib.h"

namespace game {

int32_t bos_war_item_spc_chk(gameSystem&, GameLib&, int32_t) {
  return 0;
}

void run_scr_work_clr(gameSystem&, GameLib& app) {
  if (app.scr_move_flg > 0) --app.scr_move_flg;
  if (app.move_add_lock > 0) --app.move_add_lock;
  app.spd_mul = 0;
  app.gchr_main_sub_flg = 0;
  // The cells' occupied marks of the last step go, but a cell whose counter
  // was set keeps its mark through one more step.
  constexpr int32_t kOccupied = 0x2000;
  const auto w =
      static_cast<size_t>(std::clamp<int32_t>(app.map_size_x, 0, static_cast<int32_t>(app.map_data.size())));
  const auto h = static_cast<size_t>(
      std::clamp<int32_t>(app.map_size_y, 0, static_cast<int32_t>(app.map_data[0].size())));
  // Branch-free, column by column, so that the whole map's pass stays cheap
  // on the widest maps.
  for (size_t x = 0; x < w; ++x) {
    auto& cells = app.map_data[x];
    auto& counts = app.map_atr_cnt[x];
    for (size_t y = 0; y < h; ++y) cells[y] &= ~(kOccupied * static_cast<int32_t>(counts[y] == 0));
    std::fill_n(counts.begin(), h, int8_t{0});
  }
  app.ship_btn_ctrl_typ = 0;
  app.map_top_obj_wind_flg = 0;
}

}  // namespace game
