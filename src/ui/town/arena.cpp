#include "ui/town/arena.h"

#include "data/game_lib.h"
#include "state/save_map.h"

namespace game {

void tougijyou_init(gameSystem&, GameLib&) {}

// Not built yet: the counter closes at once.
void tougijyou_ctrl(gameSystem&, GameLib& app) {
  app.scr_hensu[static_cast<size_t>(save_var::kFacilityState)] = 1;
  app.scr_hensu[static_cast<size_t>(save_var::kFacilityKind)] = 0;
}

void tougijyou_draw(gameSystem&, GameLib&) {}

}  // namespace game
