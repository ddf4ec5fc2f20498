/*
 * Finds the scroll-stop rectangle around a position; the overlay functions are empty.
 */
#include "field/overlays.h"

#include <algorithm>
#include <cstddef>

#include "data/game_lib.h"

namespace game {

int32_t map_stop_area_chk(gameSystem& /*gs*/, GameLib& app, int32_t x, int32_t y) {
  // The count comes from the map's file: never past the table.
  const int32_t n = std::clamp<int32_t>(app.scr_stop_cnt, 0, static_cast<int32_t>(app.scr_stop.size()));
  for (int32_t i = 0; i < n; ++i) {
    const auto& r = app.scr_stop[static_cast<size_t>(i)];
    // Left and top edges count, right and bottom do not, so touching rectangles never share a
    // position; where they overlap the lower index wins.
    if (r[0] <= x && x < r[2] && r[1] <= y && y < r[3]) return i;
  }
  return 0;
}

void map_top_obj_init(gameSystem&, GameLib&) {}
void map_top_obj_chk(gameSystem&, GameLib&) {}
void map_top_obj_draw(gameSystem&, GameLib&) {}
void map_top_obj_ofs_add(gameSystem&, GameLib&, int32_t, int32_t) {}
void map_top_obj_wind_set(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
