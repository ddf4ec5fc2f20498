#include "input/vibration.h"

#include "host/host.h"

namespace game {

void vib_ctrl(gameSystem&) {}

}  // namespace game
