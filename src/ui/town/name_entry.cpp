#include "ui/town/name_entry.h"

#include "data/game_lib.h"
#include "state/save_map.h"

namespace game {

void name_input_init(gameSystem&, GameLib&, int32_t) {}

// Not built yet: the counter closes at once.
void name_input_ctrl(gameSystem&, GameLib& app) {
  app.scr_hensu[static_cast<size_t>(save_var::kFacilityState)] = 1;
  app.scr_hensu[static_cast<size_t>(save_var::kFacilityKind)] = 0;
}

void name_input_draw(gameSystem&, GameLib&) {}

}  // namespace game
