#include "graphics/shapes.h"

#include "data/shared_data.h"
#include "graphics/draw.h"
#include "host/game_system.h"

namespace game {

namespace {

struct Rect {
  int32_t x, y, w, h;
};

// Position and size as every live shape takes them: the full-screen fill
// widened over the side bands, the doubling, then the 2D offset.
Rect place(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h, bool widen) {
  if (widen && x == 0 && y == 0 && w == 960 && h == 640 && gs.screen_ofx != 0) {
    x = -gs.screen_ofx;
    w = gs.screen_width;
  }
  if (gs.draw_pos_bai_flg != 0) {
    x *= 2;
    y *= 2;
    w *= 2;
    h *= 2;
  }
  x += gs.shared_data->sys_2d_ofs_x;
  y += gs.shared_data->sys_2d_ofs_y;
  return {x, y, w, h};
}

}  // namespace

void _fillRect(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t sx, int32_t sy) {
  const Rect r = place(gs, x, y, sx, sy, true);
  fillRect(gs, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
           static_cast<float>(r.h), 0);
}

void fillRectRGB(gameSystem& gs, GameLib& /*app*/, int32_t sx, int32_t sy, int32_t szx, int32_t szy,
                 uint32_t col, int32_t /*pri*/, int32_t /*buff_mode*/) {
  const Rect r = place(gs, sx, sy, szx, szy, true);
  const Color4 c{static_cast<float>((col >> 16) & 255) / 255.0f,
                 static_cast<float>((col >> 8) & 255) / 255.0f, static_cast<float>(col & 255) / 255.0f,
                 static_cast<float>((col >> 24) & 255) / 255.0f};
  const int32_t flg = gs.shared_data->alpha_mode == 1 ? kReqBlendAdd : 0;
  fillRect(gs, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
           static_cast<float>(r.h), flg, c, c, c, c);
}

}  // namespace game
