// Plain shapes on the logical screen: filled rectangles in the current colour
// or in an explicit colour with opacity, two-colour gradations, outlines and
// triangles.  A fill of exactly the 960 x 640 screen also covers the side
// bands of a widened display, and the 2D offset applies.
#pragma once

#include <array>
#include <cstdint>

#include "base/records.h"

namespace game {

struct gameSystem;
struct GameLib;

// The rectangle in the current colour, all corners alike, flag 0.
void _fillRect(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t sx, int32_t sy);
// The whole 960 x 640 screen in colour 0xRRGGBB, which becomes the current
// colour.
void screen_fill(gameSystem& gs, GameLib& app, int32_t rgb);
// The rectangle in colour 0xAARRGGBB (AA the opacity), additive when
// SHARED_DATA.alpha_mode is 1; the current colour is left alone.  `pri` and
// `buff_mode` are not used.
void fillRectRGB(gameSystem& gs, GameLib& app, int32_t sx, int32_t sy, int32_t szx, int32_t szy, uint32_t col,
                 int32_t pri, int32_t buff_mode);
// A gradation from 0xRRGGBB `rgb0` at `alpha0` % to `rgb1` at `alpha1` %:
// top to bottom when `vec` is 0, else left to right; additive when
// alpha_mode is 1.  Never widened.
void fillRectGradationRGB(gameSystem& gs, GameLib& app, int32_t sx, int32_t sy, int32_t szx, int32_t szy,
                          int32_t rgb0, int32_t rgb1, int32_t alpha0, int32_t alpha1, int32_t vec);
// The outline of the rectangle in the current colour: top, bottom, left and
// right lines of one unit.
void _drawRect(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t sx, int32_t sy);

// The lower level, at a final position: one quad in 0xRRGGBB at opacity
// `alpha` / 255, additive when `blend` is Def::SPR_BLEND_ADD.
void fillRect_halfRGB(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb, int32_t alpha,
                      int32_t blend);
// One quad with `rgb0` at `alpha0` % on the top (vec 0) or left edge and
// `rgb1` at `alpha1` % on the opposite one.
void fill_gradation(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb0, int32_t rgb1,
                    int32_t alpha0, int32_t alpha1, int32_t blend, int32_t vec);

// ------------------------------------------------------------ older calls

// One triangle request with a colour per corner, additive for
// Def::SPR_BLEND_ADD; never clipped.
void fillTriangle(gameSystem& gs, float x0, float y0, float x1, float y1, float x2, float y2,
                  const Color4& col0, const Color4& col1, const Color4& col2, int32_t blend);
// A filled triangle in 0xRRGGBB with the 2D offset: at half opacity, or
// opaque and additive.
void fillTriangleHalf(gameSystem& gs, GameLib& app, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      int32_t x2, int32_t y2, int32_t rgb);
void fillTrianglePoly(gameSystem& gs, GameLib& app, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      int32_t x2, int32_t y2, int32_t rgb);
// fillRectRGB in 0xRRGGBB at half opacity, or opaque when alpha_mode makes
// it additive.
void fillRectHalf(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb);
// The core rectangle and line in the current colour, flag 0, without the 2D
// offset.
void __fillRect(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h);
void _drawLine(gameSystem& gs, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// Filled circles and rounded rectangles are not drawn.
inline void fillCircle(gameSystem& /*gs*/, int32_t /*x*/, int32_t /*y*/, int32_t /*w*/, int32_t /*h*/) {}
inline void _fillCircle(gameSystem& /*gs*/, int32_t /*x*/, int32_t /*y*/, int32_t /*w*/, int32_t /*h*/) {}
inline void fillRoundRect(gameSystem& /*gs*/, int32_t /*x*/, int32_t /*y*/, int32_t /*w*/, int32_t /*h*/,
                          int32_t /*rw*/, int32_t /*rh*/) {}

// The current colour from bytes or from 0xRRGGBB, opaque; now_col is left
// alone.
void setColor(gameSystem& gs, int32_t r, int32_t g, int32_t b);
void setColor(gameSystem& gs, int32_t rgb);
// The outline and shadow colours (0xRRGGBB) of the decorated text drawer.
void setHutiColor(gameSystem& gs, GameLib& app, int32_t col);
void setShadowColor(gameSystem& gs, GameLib& app, int32_t col);

// ------------------------------------------------------------ older outlines, arcs and angle forms
//
// Colours of this family are 0xRRGGBB.  A `Half` form draws at half
// opacity, or opaque and additive while SHARED_DATA.alpha_mode is 1; a
// `Poly` form without a flag draws opaque and additive; a form with a flag
// `flg` draws additive and opaque for Def::SPR_BLEND_ADD (2) and at half
// opacity otherwise.  Everything but the core calls takes the 2D offset.
// Ellipse angles are whole degrees, 0 to the right and 90 upwards; arcs are
// cut into steps of 18 degrees from the first angle, the last step ending on
// the last angle (nothing when the last is not past the first).

// Turns the point `pos` (x, y) about (cx, cy) by `rt` whole degrees with the
// 16.16 sine table, clockwise on the screen for a positive angle; the
// products are truncated toward zero.
void spr_rotate2(const gameSystem& gs, int32_t rt, int32_t cx, int32_t cy, std::array<int32_t, 2>& pos);

// Rounded-rectangle outline in the current colour, without the 2D offset:
// four one-unit lines between the corner arcs (top, bottom, left, right) and
// the four quarter arcs (top-right, top-left, bottom-left, bottom-right) of
// an ellipse rw x rh, five 18-degree segments each.
void drawRoundRect(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rw, int32_t rh);
void drawRoundRectHalf(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rw,
                       int32_t rh, int32_t rgb);
void drawRoundRectPoly(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rw,
                       int32_t rh, int32_t rgb);
// The ellipse in the box: drawRoundRect with corners as large as the box;
// _drawCircle with the 2D offset.
void drawCircle(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h);
void _drawCircle(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h);
// Filled rounded rectangle: the middle column and the two side bands between
// the corners, then the four quarter discs as fans of five triangles.
void fillRoundRectHalf(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rw,
                       int32_t rh, int32_t rgb);
void fillRoundRectPoly(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rw,
                       int32_t rh, int32_t rgb);
// The arc of the ellipse in the box from angle `st` to `ed` as one-unit lines.
void drawCircleHalf(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t st,
                    int32_t ed, int32_t rgb);
void drawCirclePoly(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t st,
                    int32_t ed, int32_t rgb);
// The sector of the ellipse in the box from `st` to `ed` as a fan of
// triangles from its centre.
void fillCircleHalf(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t st,
                    int32_t ed, int32_t rgb);
void fillCirclePoly(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t st,
                    int32_t ed, int32_t rgb);
// The whole ellipse in the box as a fan of twenty 18-degree triangles from
// angle 0, opaque and additive; the colour runs in those steps from `rgb0`
// (the first) to `rgb1` (the last).
void fillCirclePoly2(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb0,
                     int32_t rgb1);
// One filled triangle, opaque and additive for Def::SPR_BLEND_ADD, at half
// opacity otherwise.
void drawTriangle_col(gameSystem& gs, GameLib& app, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      int32_t x2, int32_t y2, int32_t rgb, int32_t flg);

// Rectangles through fillRectRGB (widened over the side bands like it) at
// opacity 0x80, or opaque and additive, by `flg`; the angle is not used.
void fillRectPoly(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb,
                  int32_t flg);
void drawPoly_col(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb,
                  int32_t flg);
void fillRectHalfAng(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ang,
                     int32_t rgb);
void fillRectPolyAng(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ang,
                     int32_t rgb, int32_t flg);

// Outlines (top, bottom, left, right as _drawRect) and lines of one unit.
void drawRectHalf(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb);
void drawRectPoly(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb);
// The outline with its corners turned `ang` degrees about the rectangle's
// centre (integer halves of w and h) by spr_rotate2.
void drawRectPolyAng(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ang,
                     int32_t rgb);
void drawLineHalf(gameSystem& gs, GameLib& app, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t rgb);
void drawLinePoly(gameSystem& gs, GameLib& app, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t rgb);

// Opaque gradations from 0xRRGGBB `rgb0` to `rgb1`, additive while
// alpha_mode is 1: each channel a straight blend of the two ends, the first
// row, column or band in `rgb0` and the last in `rgb1`.  gradation runs top
// to bottom in one-unit rows and gradationV left to right in one-unit
// columns, neighbours of equal colour drawn as one rectangle;
// fillRectGradationY runs top to bottom in `dankai` bands of as near equal
// height as whole units allow (nothing for fewer than one band).
void gradation(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb0,
               int32_t rgb1);
void gradationV(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb0,
                int32_t rgb1);
void fillRectGradationY(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t rgb0, int32_t rgb1, int32_t dankai);

}  // namespace game
