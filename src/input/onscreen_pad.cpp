#include "input/onscreen_pad.h"

#include "host/host.h"

namespace game {

int32_t select_btn_typ_get(gameSystem&, GameLib&) {
  return 0;
}

}  // namespace game
