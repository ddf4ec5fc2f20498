// The older pattern drawers: a pattern clipped to a rectangle, a pattern
// turned by a bit of the textured-3D path, and the older 3D-style drawer of
// one pattern.
#include <algorithm>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "graphics/sprites.h"

namespace game {

namespace {

// The image slot of a pattern; -1 for a number outside the tables.
int32_t ptn_slot(const GameLib& app, int32_t ptn) {
  return ptn >= 0 && ptn < kPtnCount ? app.all_idx[static_cast<size_t>(ptn)] : -1;
}

struct Cut {
  int32_t x, y, w, h;
};

Cut ptn_rect(const GameLib& app, int32_t ptn) {
  const auto p = static_cast<size_t>(ptn) * 4;
  return {app.all_ptn[p], app.all_ptn[p + 1], app.all_ptn[p + 2], app.all_ptn[p + 3]};
}

// trans_mode 1-7 for the bits 1, 2, 4 ... 64; 0 for anything else.
int32_t trans_of_bit(int32_t flg) {
  for (int32_t k = 0; k < 7; ++k)
    if (flg == (1 << k)) return k + 1;
  return 0;
}

}  // namespace

void draw_ptn_clip(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t cx, int32_t cy,
                   int32_t cw, int32_t ch) {
  const int32_t slot = ptn_slot(app, ptn);
  if (slot < 0) return;
  const Cut r = ptn_rect(app, ptn);
  const int32_t l = std::max(x, cx), t = std::max(y, cy);
  const int32_t rt = std::min(x + r.w, cx + cw), b = std::min(y + r.h, cy + ch);
  if (rt <= l || b <= t) return;
  IdrawImageNumCut(gs, slot, l, t, r.x + (l - x), r.y + (t - y), rt - l, b - t);
}

void draw_ptn_trans(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t flg,
                    int32_t /*alpha*/) {
  const int32_t slot = ptn_slot(app, ptn);
  if (slot < 0) return;
  if (slot < static_cast<int32_t>(app.img_type_tbl.size()) &&
      app.img_type_tbl[static_cast<size_t>(slot)] == 2) {
    const int32_t mode = trans_of_bit(flg);
    if (mode != 0) app.trans_mode = static_cast<int16_t>(mode);
  }
  const Cut r = ptn_rect(app, ptn);
  IdrawImageNumCut(gs, slot, x, y, r.x, r.y, r.w, r.h);
}

void drawTex3D_old(gameSystem& gs, GameLib& app, int32_t img_idx, int32_t x, int32_t y, int32_t /*z*/,
                   int32_t alpha_flg, int32_t size, int32_t ang, int32_t hanten, int32_t pri) {
  const int32_t alpha = alpha_flg == 1 ? 50 : 100;
  const int32_t flg = alpha_flg == 2 ? kSprAdd : 0;
  if (hanten != 0) gs.shared_data->sprite_hanten_flg = 1;
  draw_ptn_sub2(gs, app, img_idx, x, y, size, size, flg, alpha, 100, 0, 0, 0, 0, ang, pri);
  if (hanten != 0) gs.shared_data->sprite_hanten_flg = 0;
}

}  // namespace game
