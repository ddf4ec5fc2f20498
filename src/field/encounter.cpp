#include "field/encounter.h"

namespace game {

void encounter_init(gameSystem&, GameLib&) {}

}  // namespace game
