/*
 * Walks one slot a step toward its target, first recording where it stood before.
 */
#include "field/char_think.h"

#include <cstddef>

#include "data/game_lib.h"
#include "field/mover.h"

namespace game {

int32_t gchr_think(gameSystem& gs, GameLib& app, int32_t num) {
  if (num < 0 || static_cast<size_t>(num) >= app.gchr_x.size()) return 0;
  const auto s = static_cast<size_t>(num);
  app.gchr_bef_x[s] = app.gchr_x[s];
  app.gchr_bef_y[s] = app.gchr_y[s];
  // A character already on its target answers 0 and keeps its step count.
  if (app.gchr_x[s] == app.gchr_object_x[s] && app.gchr_y[s] == app.gchr_object_y[s]) return 0;
  const int32_t r = gchr_move_add(gs, app, num);
  app.gchr_stp_cnt[s] = 0;
  return r;
}

}  // namespace game
