/*
 * Both entry points have empty bodies, so calling them changes nothing.
 */
#include "field/encounter.h"

namespace game {

void encounter_init(gameSystem&, GameLib&) {}

void encounter_chk(gameSystem&, GameLib&) {}

}  // namespace game
