#include "ui/town/jewel_synthesis.h"

#include "data/game_lib.h"
#include "state/save_map.h"

namespace game {

void jewel_gousei_init(gameSystem&, GameLib&) {}

// Not built yet: the counter closes at once.
void jewel_gousei_ctrl(gameSystem&, GameLib& app) {
  app.scr_hensu[static_cast<size_t>(save_var::kFacilityState)] = 1;
  app.scr_hensu[static_cast<size_t>(save_var::kFacilityKind)] = 0;
}

void jewel_gousei_draw(gameSystem&, GameLib&) {}

}  // namespace game
