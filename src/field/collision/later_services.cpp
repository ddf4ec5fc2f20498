// The ship and the floor puzzles as the collision sees them, until they
// are in: a map without landings, jumps, moving floors,
// holes, spikes, slip floors or boots.  Each keeps the name and form the
// later pieces give it.
#include "field/collision/collision.h"

namespace game {

int32_t ply_jump_chk(gameSystem&, GameLib&, int32_t, int32_t, int32_t) {
  return 0;
}
void ply_act_init(gameSystem&, GameLib&, int32_t, int32_t) {}
void mov_flor_hit_chk(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t) {}
int32_t mov_flo_dis_chk(gameSystem&, GameLib&, int32_t, int32_t, int32_t) { return -1; }  // no moving floor under anyone yet
void mov_flor_think(gameSystem&, GameLib&, int32_t, int32_t, int32_t) {}
bool map_fal_chk(gameSystem&, GameLib&, int32_t) {
  return false;
}
bool spike_chk(gameSystem&, GameLib&) {
  return false;
}
void srip_spc_key_set(gameSystem&, GameLib&) {}
void boots_ctrl(gameSystem&, GameLib&) {}

}  // namespace game
