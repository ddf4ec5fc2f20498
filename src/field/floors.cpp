#include "field/floors.h"

#include "data/game_lib.h"
#include "data/map_file_tables.h"
#include "state/save_map.h"

namespace game {

void mov_yuka_chk_init(gameSystem&, GameLib&) {}

int32_t gctrl_map_png_idx_get(gameSystem& /*gs*/, GameLib& app) {
  return map_png_name_idx_get(app.scr_hensu[save_var::kMapNumber]);
}

void jidou_yuka_mov_chk(gameSystem&, GameLib&) {}

void ice_yuka_mov_chk(gameSystem&, GameLib&) {}

}  // namespace game
