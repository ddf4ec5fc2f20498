// The forced keys of slippery floors.  Not in yet: no key is ever queued.
#include "data/game_lib.h"
#include "field/collision/collision.h"
#include "field/later_actions.h"

namespace game {

void srip_spc_key_set(gameSystem&, GameLib&) {}

void spc_key_set(gameSystem&, GameLib&, int64_t, int32_t, int32_t) {}

int32_t spc_key_info(gameSystem&, GameLib&) {
  return 0;
}

void spc_key_chk(gameSystem&, GameLib&) {}

int32_t mov_srp_chk(gameSystem&, GameLib&, int32_t, int32_t spd, int32_t) {
  return spd;
}

}  // namespace game
