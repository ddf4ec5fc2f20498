/*
 * Tracks characters in a table whose entries join a slot number to an x and y value, and looks up
 * the current map's tile set. Init frees the entries, then gives entry 0 to the controlled
 * character; claiming and releasing share one linear search.
 */
#include "field/floors.h"

#include "data/game_lib.h"
#include "data/map_file_tables.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int16_t kFreeRider = 200;

}  // namespace

void mov_yuka_chk_init(gameSystem&, GameLib& app) {
  app.mov_yuka_chk_chr.fill(kFreeRider);
  app.mov_yuka_x.fill(0);
  app.mov_yuka_y.fill(0);
  app.mov_yuka_chk_chr[0] = static_cast<int16_t>(app.plyIdx);
}

int32_t mov_yuka_ctrl_idx_get(gameSystem&, GameLib& app, int32_t cidx) {
  for (size_t i = 0; i < app.mov_yuka_chk_chr.size(); ++i) {
    if (app.mov_yuka_chk_chr[i] == cidx) return static_cast<int32_t>(i);
  }
  return -1;
}

// A character already listed keeps its entry, x and y untouched; otherwise the lowest free entry
// is zeroed and taken, and -1 means none is free.
int32_t mov_yuka_ctrl_chr_set(gameSystem& gs, GameLib& app, int32_t cidx) {
  const int32_t held = mov_yuka_ctrl_idx_get(gs, app, cidx);
  if (held >= 0) return held;
  for (size_t i = 0; i < app.mov_yuka_chk_chr.size(); ++i) {
    if (app.mov_yuka_chk_chr[i] != kFreeRider) continue;
    app.mov_yuka_chk_chr[i] = static_cast<int16_t>(cidx);
    app.mov_yuka_x[i] = app.mov_yuka_y[i] = 0;
    return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t mov_yuka_ctrl_chr_clr(gameSystem& gs, GameLib& app, int32_t cidx) {
  const int32_t i = mov_yuka_ctrl_idx_get(gs, app, cidx);
  if (i < 0) return -1;
  const auto e = static_cast<size_t>(i);
  // The other entries do not shift, so indexes already handed out for them stay valid.
  app.mov_yuka_chk_chr[e] = kFreeRider;
  app.mov_yuka_x[e] = app.mov_yuka_y[e] = 0;
  return i;
}

int32_t gctrl_map_png_idx_get(gameSystem& /*gs*/, GameLib& app) {
  return map_png_name_idx_get(app.scr_hensu[save_var::kMapNumber]);
}

void jidou_yuka_mov_chk(gameSystem&, GameLib&) {}

void ice_yuka_mov_chk(gameSystem&, GameLib&) {}

}  // namespace game
