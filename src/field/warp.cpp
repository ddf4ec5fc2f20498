#include "field/warp.h"

#include "data/game_lib.h"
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

void efe_wait_set(gameSystem& gs, GameLib& app, int32_t pha) {
  if (pha != 1 && pha != 3) return;
  // The centre of the player's 60-unit cell on the scrolled screen.
  const int32_t x = app.scr_hensu[save_var::kPlayerX] - app.scr_x + 30;
  const int32_t y = app.scr_hensu[save_var::kPlayerY] - app.scr_y + 30;
  efe_set(gs, app, pha == 1 ? 12 : 11, 4, x, y, 0);
  app.efe_wait_pha = static_cast<int8_t>(pha);
}

void worp_chr_clr(gameSystem&, GameLib& app) {
  const int32_t n = app.worp_chr_idx;
  if (n >= 1 && n <= 114) app.gchr_flg[static_cast<size_t>(n)] |= 0x10;
}

}  // namespace game
