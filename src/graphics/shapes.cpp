/*
 * Turns shape calls in logical coordinates into rectangle, line and triangle requests. The
 * offset-aware drawers pass position and size through place, then choose colour and blend and hand
 * over to the fill or outline primitives. Outlines and lines draw in gs.req_col2, which setColor
 * changes, so the colour has to be set before them. fillTriangle writes the request arrays itself,
 * while fillRect_halfRGB, fill_gradation and __fillRect take their positions as final.
 */
#include "graphics/shapes.h"

#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/globals.h"
#include "base/shared_data.h"
#include "graphics/draw.h"

namespace game {

namespace {

struct Rect {
  int32_t x, y, w, h;
};

// Position and size as every live shape takes them: the full-screen fill
// widened over the side bands, the doubling, then the 2D offset.
Rect place(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h, bool widen) {
  // Compares the caller's own size, so it must run before the doubling and the offset. With
  // screen_ofx 100 and screen_width 1160, a full-screen fill becomes x = -100, w = 1160, while y
  // and h stay.
  if (widen && x == 0 && y == 0 && w == screen::kWidth && h == screen::kHeight && gs.screen_ofx != 0) {
    x = -gs.screen_ofx;
    w = gs.screen_width;
  }
  // Doubles the size only; x and y go to offset_2d as they are.
  if (gs.draw_pos_bai_flg != 0) {
    w *= 2;
    h *= 2;
  }
  offset_2d(gs, x, y);
  return {x, y, w, h};
}

int32_t blend_flag(int32_t blend) {
  return blend == Def::SPR_BLEND_ADD ? kReqBlendAdd : 0;
}

int32_t alpha_mode_blend(const gameSystem& gs) {
  return gs.shared_data->alpha_mode == 1 ? Def::SPR_BLEND_ADD : Def::SPR_BLEND_NORMAL;
}

// A triangle placed like the live shapes (without the widening).
void placed_triangle(gameSystem& gs, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     const Color4& col, int32_t blend) {
  // Each corner goes through place as a rectangle of no size, so the doubling has nothing to act
  // on and just the offset moves it.
  const Rect a = place(gs, x0, y0, 0, 0, false), b = place(gs, x1, y1, 0, 0, false),
             c = place(gs, x2, y2, 0, 0, false);
  fillTriangle(gs, static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
               static_cast<float>(b.y), static_cast<float>(c.x), static_cast<float>(c.y), col, col, col,
               blend);
}

}  // namespace

void screen_fill(gameSystem& gs, GameLib& app, int32_t rgb) {
  // The colour must be set first, since _fillRect is given none. The exact screen size lets place
  // widen the fill.
  __setColor(gs, app, rgb);
  _fillRect(gs, app, 0, 0, screen::kWidth, screen::kHeight);
}

void _fillRect(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t sx, int32_t sy) {
  const Rect r = place(gs, x, y, sx, sy, true);
  fillRect(gs, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
           static_cast<float>(r.h), 0);
}

void fillRectRGB(gameSystem& gs, GameLib& /*app*/, int32_t sx, int32_t sy, int32_t szx, int32_t szy,
                 uint32_t col, int32_t /*pri*/, int32_t /*buff_mode*/) {
  const Rect r = place(gs, sx, sy, szx, szy, true);
  // 0x80FF0000 splits into rgb 0xFF0000 and alpha 128. The shift is done unsigned, so an opacity
  // of 0x80 or more stays positive.
  fillRect_halfRGB(gs, r.x, r.y, r.w, r.h, static_cast<int32_t>(col & 0xffffffu),
                   static_cast<int32_t>(col >> 24), alpha_mode_blend(gs));
}

void fillRectGradationRGB(gameSystem& gs, GameLib& /*app*/, int32_t sx, int32_t sy, int32_t szx, int32_t szy,
                          int32_t rgb0, int32_t rgb1, int32_t alpha0, int32_t alpha1, int32_t vec) {
  const Rect r = place(gs, sx, sy, szx, szy, false);
  fill_gradation(gs, r.x, r.y, r.w, r.h, rgb0, rgb1, alpha0, alpha1, alpha_mode_blend(gs), vec);
}

void _drawRect(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t sx, int32_t sy) {
  const Rect r = place(gs, x, y, sx, sy, false);
  drawRect(gs, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
           static_cast<float>(r.h), gs.req_col2);
}

void fillRect_halfRGB(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb, int32_t alpha,
                      int32_t blend) {
  // Opacity counts to 255 here, so 128 is about 0.5; fill_gradation takes percent, so the two
  // scales must not be mixed.
  const Color4 c = rgb_color(rgb, static_cast<float>(alpha) / 255.0f);
  fillRect(gs, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
           blend_flag(blend), c, c, c, c);
}

void fill_gradation(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb0, int32_t rgb1,
                    int32_t alpha0, int32_t alpha1, int32_t blend, int32_t vec) {
  const Color4 c0 = rgb_color(rgb0, static_cast<float>(alpha0) / 100.0f);
  const Color4 c1 = rgb_color(rgb1, static_cast<float>(alpha1) / 100.0f);
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  // Corners run top-left, top-right, bottom-right, bottom-left.
  if (vec == 0) {
    fillRect(gs, fx, fy, fw, fh, blend_flag(blend), c0, c0, c1, c1);
  } else {
    fillRect(gs, fx, fy, fw, fh, blend_flag(blend), c0, c1, c1, c0);
  }
}

// ------------------------------------------------------------ older calls

void fillTriangle(gameSystem& gs, float x0, float y0, float x1, float y1, float x2, float y2,
                  const Color4& col0, const Color4& col1, const Color4& col2, int32_t blend) {
  // Without room the triangle is dropped; the check must precede the writes at index req_cnt.
  if (!req_room(gs)) return;
  const int i = gs.req_cnt;
  // A request holds four corners, so the first is repeated in position and colour, while req_vcnt
  // 3 marks it as a triangle.
  set_vert(gs, gs.req_vert[i], x0, y0, x1, y1, x2, y2, x0, y0);
  gs.req_col[i] = {col0, col1, col2, col0};
  gs.req_vcnt[i] = 3;
  gs.req_flg[i] = blend_flag(blend);
  ++gs.req_cnt;
}

void fillTriangleHalf(gameSystem& gs, GameLib& /*app*/, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      int32_t x2, int32_t y2, int32_t rgb) {
  placed_triangle(gs, x0, y0, x1, y1, x2, y2, rgb_color(rgb, 0.5f), Def::SPR_BLEND_NORMAL);
}

void fillTrianglePoly(gameSystem& gs, GameLib& /*app*/, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      int32_t x2, int32_t y2, int32_t rgb) {
  placed_triangle(gs, x0, y0, x1, y1, x2, y2, rgb_color(rgb, 1), Def::SPR_BLEND_ADD);
}

void fillRectHalf(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb) {
  // fillRectRGB reads the same alpha_mode to choose the blend, so the opacity picked here has to
  // agree: opaque when additive, 128 / 255 otherwise. The mask below keeps the top bits of rgb out
  // of the opacity.
  const uint32_t a = gs.shared_data->alpha_mode == 1 ? 0xff000000u : 0x80000000u;
  fillRectRGB(gs, app, x, y, w, h, a | (static_cast<uint32_t>(rgb) & 0xffffffu), 0, 0);
}

void __fillRect(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h) {
  // Skips place, so neither widening, doubling nor offset applies.
  fillRect(gs, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), 0);
}

void _drawLine(gameSystem& gs, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  drawLine(gs, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1),
           gs.req_col2);
}

void setColor(gameSystem& gs, int32_t r, int32_t g, int32_t b) {
  // The mask wraps instead of clamping: 256 becomes 0 and -1 becomes 255.
  gs.req_col2 = {static_cast<float>(r & 255) / 255.0f, static_cast<float>(g & 255) / 255.0f,
                 static_cast<float>(b & 255) / 255.0f, 1};
}

void setColor(gameSystem& gs, int32_t rgb) {
  _setColor(gs, rgb);
}

void setHutiColor(gameSystem& /*gs*/, GameLib& app, int32_t col) {
  app.huti_col = col;
}

void setShadowColor(gameSystem& /*gs*/, GameLib& app, int32_t col) {
  app.shadow_col = col;
}

}  // namespace game
