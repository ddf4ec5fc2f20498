/*
 * Answers the think steps' action queries mostly with fixed results; only the turn wait and the
 * floor damage mark change state.
 */
#include "field/later_actions.h"

#include <cstddef>

#include "data/game_lib.h"

namespace game {

int32_t ply_act_go(gameSystem&, GameLib&, int32_t) {
  return 0;
}

// Each call uses up one count, so call it once per slot and frame: a wait of 2 gives false, false,
// then true. A slot outside the array is never held.
bool muki_chg_chk(gameSystem&, GameLib& app, int32_t num) {
  if (num < 0 || static_cast<size_t>(num) >= app.gchr_muki_chg.size()) return true;
  auto& wait = app.gchr_muki_chg[static_cast<size_t>(num)];
  if (wait == 0) return true;
  --wait;
  return false;
}

void switch_on_chr_chk(gameSystem&, GameLib&, int32_t) {}

void bomb_chr_think(gameSystem&, GameLib&, int32_t) {}

void tbox_tmp_think(gameSystem&, GameLib&, int32_t) {}

}  // namespace game

namespace game {

int32_t ply_act_chk(gameSystem&, GameLib&, int32_t) {
  return -1;
}

void spc_key_set(gameSystem&, GameLib&, int64_t, int32_t, int32_t) {}

int32_t spc_key_info(gameSystem&, GameLib&) {
  return 0;
}

void spc_key_chk(gameSystem&, GameLib&) {}

int32_t mov_srp_chk(gameSystem&, GameLib&, int32_t, int32_t spd, int32_t) {
  return spd;
}

void yuka_dam_chk(gameSystem&, GameLib& app) {
  app.dmg_yuka_chk = 0;
}

}  // namespace game
