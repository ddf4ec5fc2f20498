/*
 * Moves field characters to new spots and starts the screen transitions around a warp.
 * efe_wait_set stores the phase in efe_wait_pha, and while that is 1 chara_worp only keeps its
 * target there instead of passing it to chara_worp_now. gctrl_chara_worp does not look at the
 * phase: it writes the slot's arrays at once, then has the views and the map checks follow.
 */
#include "field/warp.h"

#include "data/game_lib.h"
#include "field/balloons.h"
#include "field/overlays.h"
#include "field/views.h"
#include "graphics/transitions.h"
#include "host/game_system.h"
#include "state/save_map.h"

namespace game {

void chara_worp(gameSystem& gs, GameLib& app, int32_t chipx, int32_t chipy, int32_t muki) {
  if (app.efe_wait_pha == 1) {
    app.efe_wait_worp_x = static_cast<int16_t>(chipx);
    app.efe_wait_worp_y = static_cast<int16_t>(chipy);
    app.efe_wait_worp_muki = static_cast<int8_t>(muki);
    return;
  }
  chara_worp_now(gs, app, chipx, chipy, muki);
}

void chara_worp_now(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*chipx*/, int32_t /*chipy*/,
                    int32_t /*muki*/) {}

void gctrl_chara_worp(gameSystem& gs, GameLib& app, int32_t num, int32_t chipx, int32_t chipy, int32_t muki) {
  if (num < 0 || static_cast<size_t>(num) >= app.gchr_x.size()) return;
  const auto s = static_cast<size_t>(num);
  app.gchr_x[s] = app.gchr_object_x[s] = app.gchr_old_x[s] = static_cast<int16_t>(chipx);
  app.gchr_y[s] = app.gchr_object_y[s] = app.gchr_old_y[s] = static_cast<int16_t>(chipy);
  app.gchr_muki[s] = static_cast<int8_t>(muki);
  // While these hold -9999, the centre worked out in efe_wait_set lies 10029 units past the
  // player's position.
  app.scr_x = app.scr_y = -9999;
  app.next_sroll_init = 2;
  if (num == app.scr_hensu[save_var::kFieldPlayerState]) {
    if (app.scr_hensu[save_var::kSplitViews] != 0) gctrl_char_view_change(gs, app, app.ply_sub_num);
    gctrl_char_view_change(gs, app, num);
  }
  map_top_obj_chk(gs, app);
  fukidasi_ctrl(gs, app, -1);
}

void efe_wait_set(gameSystem& gs, GameLib& app, int32_t pha) {
  if (pha != 1 && pha != 3) return;
  // The centre of the player's 60-unit cell on the scrolled screen.
  const int32_t x = app.scr_hensu[save_var::kPlayerX] - app.scr_x + 30;
  // With the player at 600 and the scroll at 480 the centre is 600 - 480 + 30 = 150.
  const int32_t y = app.scr_hensu[save_var::kPlayerY] - app.scr_y + 30;
  efe_set(gs, app, pha == 1 ? 12 : 11, 4, x, y, 0);
  app.efe_wait_pha = static_cast<int8_t>(pha);
}

void worp_chr_clr(gameSystem&, GameLib& app) {
  const int32_t n = app.worp_chr_idx;
  if (n >= 1 && n <= 114) app.gchr_flg[static_cast<size_t>(n)] |= 0x10;
}

}  // namespace game
