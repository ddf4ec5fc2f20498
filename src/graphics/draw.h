// The request list of the open camera layer and its flush into one mesh:
// quads, triangles, rectangles and lines with a colour per corner, and the
// current drawing colour.
#pragma once

#include <array>
#include <cstdint>

#include "base/draw_work.h"
#include "base/game_lib.h"
#include "base/records.h"

namespace game {

struct gameSystem;
struct GameLib;

// Request flags: bits 0-3 (1 = textured), bits 4-7 the blend index, the rest
// carried along (a change of any bit starts a new run).
inline constexpr int32_t kReqTextured = 1;
inline constexpr int32_t kReqBlendAdd = 16;

// A drawing table is full: counts the refusal in gs.limit_drops and, in debug
// builds with gs.limit_assert set, stops with `what` named.
void limit_exceeded(gameSystem& gs, const char* what);
// True when the request list has room for one more request; counts the
// refusal otherwise.
bool req_room(gameSystem& gs);

// Start of a game step: every layer off, the list empty, layer 1 current.
void req_init(gameSystem& gs);
// Turns the open layer's requests into its mesh and, when the layer was used,
// moves on to the next layer.  Mode 0 (sorted) draws in request order as 1.
void req_flush(gameSystem& gs, int32_t mode);
// End of a game step: end_cam_layer is the last layer used.
void req_end(gameSystem& gs);

// Corner helpers for the request at index req_cnt.
void set_vert(gameSystem& gs, std::array<Vec3, 4>& vert, float x0, float y0, float x1, float y1, float x2,
              float y2, float x3, float y3);
void roll_vert(gameSystem& gs, std::array<Vec3, 4>& vert, float roll, float rcx, float rcy);
void set_uv(gameSystem& gs, std::array<Vec2, 4>& uv, int32_t tno, float x, float y, float w, float h,
            int32_t hanten);

// One textured quad: the rectangle (u, v, w, h) of slot `tno` at (x, y),
// scaled by (sx, sy), turned `roll` degrees clockwise about
// (x + rcx * sx, y + rcy * sy); clipped only when unrotated.
void drawImage(gameSystem& gs, int32_t tno, float x, float y, float u, float v, float w, float h, float sx,
               float sy, float roll, float rcx, float rcy, const Color4& col0, const Color4& col1,
               const Color4& col2, const Color4& col3, int32_t flg, int32_t hanten);
// One plain quad, clipped.
void fillRect(gameSystem& gs, float x, float y, float w, float h, int32_t flg, const Color4& col0,
              const Color4& col1, const Color4& col2, const Color4& col3);
void fillRect(gameSystem& gs, float x, float y, float w, float h, int32_t flg);
// A bar of thickness h from (x0, y0) towards (x1, y1); never clipped.
void drawLine(gameSystem& gs, float x0, float y0, float x1, float y1, const Color4& col, float h,
              int32_t flg);
void drawLine(gameSystem& gs, float x0, float y0, float x1, float y1, const Color4& col);
void drawRect(gameSystem& gs, float x, float y, float w, float h, const Color4& col);
void drawTriangle(gameSystem& gs, float x0, float y0, float x1, float y1, float x2, float y2, int32_t flg,
                  const Color4& col);

// 0xRRGGBB as a colour of opacity `a`.
Color4 rgb_color(int32_t col, float a);
// A 2D position as the offset drawers take it: doubled while
// draw_pos_bai_flg is set, then moved by the 2D offset.
void offset_2d(gameSystem& gs, int32_t& x, int32_t& y);

// The current colour from 0xRRGGBB; __setColor also remembers it in now_col.
void __setColor(gameSystem& gs, GameLib& app, int32_t col);
void _setColor(gameSystem& gs, int32_t col);
void setColor(gameSystem& gs, int32_t rgb, int32_t a);

// Whole texture slots (num < 200) and patterns (num - 200), unrotated.
void _drawImage_f(gameSystem& gs, int32_t num, float x, float y, float perx, float pery, float alpha,
                  float rgb_alpha);
// The same in percent.
void _drawImage(gameSystem& gs, int32_t num, float x, float y, float perx, float pery, float alpha,
                float rgb_alpha);
void _drawImage(gameSystem& gs, int32_t num, float x, float y, float perx, float pery);
void _drawImage(gameSystem& gs, int32_t num, float x, float y);
void _drawImageCenter(gameSystem& gs, int32_t num, float x, float y);
int32_t ptn_getWidth(gameSystem& gs, int32_t num);
int32_t ptn_getHeight(gameSystem& gs, int32_t num);
// fillRect in the current colour at opacity alpha %.
void fillRect_half(gameSystem& gs, float x, float y, float w, float h, int32_t alpha);
// One-unit lines of w (h) units in the current colour.
void drawLineWidth(gameSystem& gs, float x, float y, float w);
void drawLineHeight(gameSystem& gs, float x, float y, float h);
void set_pofs(gameSystem& gs, float ofs);
void set_tex_pofs(gameSystem& gs, float ofs);
void set_draw_pofs(gameSystem& gs, float ofs);

}  // namespace game
