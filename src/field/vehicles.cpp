#include "field/vehicles.h"

namespace game {

int32_t airship_typ_get(gameSystem&, GameLib&) { return 2; }

}  // namespace game
