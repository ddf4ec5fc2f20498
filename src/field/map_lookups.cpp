/*
 * Derives the world the party is in from the saved map number alone.
 */
#include "field/map_lookups.h"

#include "data/game_lib.h"
#include "state/save_map.h"

namespace game {

int32_t now_world_chk(gameSystem& /*gs*/, GameLib& app) {
  const int32_t map = app.scr_hensu[save_var::kMapNumber];
  return (map >= 6 && map <= 12) || (map >= 23 && map <= 28) || map >= 31 ? 1 : 0;
}

}  // namespace game
