#include "input/drag.h"

#include "host/host.h"

namespace game {

void drag_area_reset(gameSystem&) {}
void drag_area_clr(gameSystem&) {}

}  // namespace game
