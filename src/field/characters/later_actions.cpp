/*
 * Holds a slot back while its turn wait runs: a wait of 2 refuses two calls, the third acts.
 */
#include "field/characters/later_actions.h"

#include <cstddef>

#include "base/game_lib.h"

namespace game {

bool muki_chg_chk(gameSystem&, GameLib& app, int32_t num) {
  if (num < 0 || static_cast<size_t>(num) >= app.gchr_muki_chg.size()) return true;
  auto& wait = app.gchr_muki_chg[static_cast<size_t>(num)];
  if (wait == 0) return true;
  --wait;
  return false;
}

}  // namespace game
