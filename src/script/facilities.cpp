#include "script/facilities.h"

#include "data/game_lib.h"
#include "state/save_map.h"

namespace game {

void msg_game_set(gameSystem&, GameLib& app) {
  ++app.scr_msg_idx;
  app.scr_hensu[save_var::kFacilityState] = 1;
}

}  // namespace game
