// The damage floors.  Not in yet: they hurt nobody.
#include "data/game_lib.h"
#include "field/later_actions.h"

namespace game {

void yuka_dam_chk(gameSystem&, GameLib& app) {
  app.dmg_yuka_chk = 0;
}

}  // namespace game
