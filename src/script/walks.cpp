#include "script/walks.h"

#include "data/game_lib.h"

namespace game {

int32_t chr_mov_ctrl(gameSystem&, GameLib& app, int32_t) {
  const auto p = static_cast<size_t>(app.plyIdx);
  if (p >= app.gchr_x.size()) return 1;
  return app.gchr_x[p] == app.gchr_object_x[p] && app.gchr_y[p] == app.gchr_object_y[p] ? 1 : 0;
}

void view_scrl_ctrl(gameSystem&, GameLib&) {}

int32_t move_play_chk(gameSystem&, GameLib&, int32_t) {
  return 0;
}

int32_t move_char_chk(gameSystem&, GameLib&, int32_t) {
  return 0;
}

int32_t chr_mov_code_get(gameSystem&, GameLib&, int32_t) {
  return 0;
}

int32_t move_chr_chk(gameSystem&, GameLib&, int32_t) {
  return -1;
}

void move_chr_kill(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
