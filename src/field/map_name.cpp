/*
 * Accepts a place-name index and changes nothing.
 */
#include "field/map_name.h"

namespace game {

void map_name_chk(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
