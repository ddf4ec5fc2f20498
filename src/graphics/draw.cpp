#include "graphics/draw.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "base/game_system.h"
#include "base/globals.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "graphics/font.h"
#include "graphics/sprites.h"
#include "graphics/textures.h"

namespace game {

namespace {

constexpr int32_t kSortRequestOrder = 0x2000000;  // run sort bits: request order, no depth writing

bool is_textured(int32_t flg) {
  return (flg & 15) == kReqTextured;
}

// Four floats at once; a vector division gives each quotient the very
// float its own division does.
using Float4 = float __attribute__((vector_size(16)));

// 1 / n when n is a power of two (then multiplying by it is exact: the
// same float as dividing by n), else 0.
float exact_inverse(int n) {
  return n > 0 && std::has_single_bit(static_cast<unsigned>(n)) ? 1.0f / static_cast<float>(n) : 0.0f;
}

// Pixel size of the texture in slot `tno`; false for an empty slot.  The
// rectangles of one picture come many in a row: the size of the last one
// asked for is kept for the step.
bool slot_size(gameSystem& gs, int32_t tno, int& w, int& h) {
  if (tno < 0 || tno >= kTexSlots || gs.tex_tbl[tno] == 0) return false;
  const platform::TextureId t = gs.tex_tbl[tno];
  if (t != gs.uv_size_texture) {
    if (!gs.host.pf.renderer.texture_size(t, gs.uv_size_w, gs.uv_size_h)) {
      gs.uv_size_texture = 0;
      return false;
    }
    gs.uv_size_texture = t;
    gs.uv_size_inverse_w = exact_inverse(gs.uv_size_w);
    gs.uv_size_inverse_h = exact_inverse(gs.uv_size_h);
  }
  w = gs.uv_size_w;
  h = gs.uv_size_h;
  return true;
}

// The texture coordinates of the rectangle (x, y, w, h) of slot `tno`'s
// picture in its pixels, mirrored when `hanten` is set; all zero for an
// empty slot.  Inline where the quads are made, many a step.
inline void uv_corners(gameSystem& gs, std::array<Vec2, 4>& uv, int32_t tno, float x, float y, float w,
                       float h, int32_t hanten) {
  int tw = 0, th = 0;
  if (!slot_size(gs, tno, tw, th) || tw <= 0 || th <= 0) {
    uv = {};
    return;
  }
  const auto W = static_cast<float>(tw), H = static_cast<float>(th);
  const float p = gs.pofs;
  const Float4 n{x + p, x + w - p, y + p, y + h - p};
  // Most pictures' sides are powers of two: their quotients come by
  // multiplying, without a division's wait.
  const float iw = gs.uv_size_inverse_w, ih = gs.uv_size_inverse_h;
  const Float4 q = iw != 0 && ih != 0 ? n * Float4{iw, iw, ih, ih} : n / Float4{W, W, H, H};
  float ul = q[0], ur = q[1];
  if (hanten != 0) std::swap(ul, ur);
  // Image rows count from the top, texture coordinates from the bottom.
  const float vt = 1.0f - q[2], vb = 1.0f - q[3];
  uv[0] = {ul, vt};
  uv[1] = {ur, vt};
  uv[2] = {ur, vb};
  uv[3] = {ul, vb};
}

// Appends one plain quad of corners already in logical units.
void plain_quad(gameSystem& gs, float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                float y3, const Color4& col0, const Color4& col1, const Color4& col2, const Color4& col3,
                int32_t flg) {
  if (!req_room(gs)) return;
  const int i = gs.req_cnt;
  set_vert(gs, gs.req_vert[i], x0, y0, x1, y1, x2, y2, x3, y3);
  gs.req_col[i] = {col0, col1, col2, col3};
  gs.req_vcnt[i] = 4;
  gs.req_flg[i] = flg;
  ++gs.req_cnt;
}

}  // namespace

Color4 rgb_color(int32_t col, float a) {
  return {static_cast<float>((col >> 16) & 255) / 255.0f, static_cast<float>((col >> 8) & 255) / 255.0f,
          static_cast<float>(col & 255) / 255.0f, a};
}

void offset_2d(gameSystem& gs, int32_t& x, int32_t& y) {
  if (gs.draw_pos_bai_flg != 0) {
    x *= 2;
    y *= 2;
  }
  x += gs.shared_data->sys_2d_ofs_x;
  y += gs.shared_data->sys_2d_ofs_y;
}

void limit_exceeded(gameSystem& gs, const char* what) {
  ++gs.limit_drops;
#ifndef NDEBUG
  if (gs.limit_assert) {
    std::fprintf(stderr, "drawing table full: %s\n", what);
    assert(false && "drawing table full");
  }
#else
  (void)what;
#endif
}

bool req_room(gameSystem& gs) {
  if (gs.req_cnt < kReqMax) return true;
  limit_exceeded(gs, "draw requests of a layer");
  return false;
}

// ------------------------------------------------------------ step and flush

void req_init(gameSystem& gs) {
  auto& r = gs.host.pf.renderer;
  for (int i = 1; i <= kLayerMax; ++i) {
    if (gs.gcam_tbl[i] != 0) r.set_camera_active(gs.gcam_tbl[i], false);
    if (gs.gobj2d_tbl[i] != 0) r.set_mesh_active(gs.gobj2d_tbl[i], false);
  }
  gs.g3d_req_cnt = 0;
  gs.req_cnt = 0;
  gs.cam_layer = 1;
  gs.uv_size_texture = 0;
  // The end dialog has closed.
  if (gs.app().game_end_flg == 4) gs.app().game_end_flg = 0;
}

void req_flush(gameSystem& gs, int32_t mode) {
  // Every caller draws in request order; the sorted order is not kept.
  (void)mode;
  dynamic_font_pos_recalc(gs);

  // After the seventh layer there is none to draw on: what was asked of an
  // eighth is dropped.
  if (gs.cam_layer > kLayerMax) {
    if (gs.req_cnt > 0 || gs.g3d_req_cnt > 0) limit_exceeded(gs, "camera layers");
    gs.req_cnt = 0;
    gs.g3d_req_cnt = 0;
    return;
  }

  // Runs of consecutive requests with the same flags (and, when textured,
  // the same slot).  A request that would open one run too many is dropped.
  int runs = 0;
  int prev = -1;
  for (int i = 0; i < gs.req_cnt; ++i) {
    const int32_t flg = gs.req_flg[i];
    const bool starts = prev < 0 || flg != gs.req_flg[prev] ||
                        (is_textured(gs.req_flg[prev]) && gs.req_tno[i] != gs.req_tno[prev]);
    if (starts) {
      if (runs == kSubMeshMax) {
        gs.req_mtl[i] = -1;
        limit_exceeded(gs, "runs of a layer");
        continue;
      }
      gs.mtl_tcnt[runs] = 0;
      gs.mtl_s[runs] = kSortRequestOrder;
      ++runs;
    }
    const int g = runs - 1;
    gs.req_mtl[i] = g;
    gs.mtl_tcnt[g] += 3 * gs.req_vcnt[i] - 6;
    gs.mtl_flg[g] = flg;
    gs.mtl_tno[g] = gs.req_tno[i];
    prev = i;
  }

  // Corners and indices, in request order.
  int c = 0, n = 0;
  platform::MeshVertex* const out = gs.mesh_vert.data();
  uint16_t* const index = gs.mesh_index.data();
  for (int i = 0; i < gs.req_cnt; ++i) {
    if (gs.req_mtl[i] < 0) continue;
    // A request has three corners or four.
    const int vcnt = gs.req_vcnt[i];
    const std::array<Vec3, 4>& p = gs.req_vert[i];
    const std::array<Color4, 4>& col = gs.req_col[i];
    const std::array<Vec2, 4>& uv = gs.req_uv[i];
    const bool textured = is_textured(gs.req_flg[i]);
    auto corner = [&](int k) {
      const Vec2 t = textured ? uv[k] : Vec2{0, 0};
      out[c + k] = {p[k].x, p[k].y, p[k].z, t.x, t.y, col[k].r, col[k].g, col[k].b, col[k].a};
    };
    corner(0);
    corner(1);
    corner(2);
    if (vcnt == 4) corner(3);
    const auto base = static_cast<uint16_t>(c);
    index[n] = base;
    index[n + 1] = static_cast<uint16_t>(base + 1);
    index[n + 2] = static_cast<uint16_t>(base + 2);
    n += 3;
    if (vcnt == 4) {
      index[n] = static_cast<uint16_t>(base + 2);
      index[n + 1] = static_cast<uint16_t>(base + 3);
      index[n + 2] = base;
      n += 3;
    }
    c += vcnt;
  }

  // One material a run: depth writing off, blend from the flags, back faces
  // culled; the glyph atlas takes the vertex colour with its alpha.
  uint32_t first = 0;
  for (int g = 0; g < runs; ++g) {
    const bool textured = is_textured(gs.mtl_flg[g]);
    const int32_t tno = gs.mtl_tno[g];
    platform::SubMesh& sm = gs.mesh_sub[g];
    sm.first = first;
    sm.count = static_cast<uint32_t>(gs.mtl_tcnt[g]);
    sm.material = makeMaterial(gs, 0, (gs.mtl_s[g] >> 25) & 1, (gs.mtl_flg[g] >> 4) & 15, 1, textured ? 1 : 0,
                               textured && tno == kFontTexSlot ? 1 : 0, 0, textured ? tno : 0, 0);
    first += sm.count;
  }

  if (gs.gobj2d != 0) {
    platform::MeshData md;
    md.vertices = {gs.mesh_vert.data(), static_cast<size_t>(c)};
    md.indices = {gs.mesh_index.data(), static_cast<size_t>(n)};
    md.submeshes = {gs.mesh_sub.data(), static_cast<size_t>(runs)};
    gs.host.pf.renderer.set_mesh(gs.gobj2d, md);
  }

  // A used layer is closed; an unused one stays open for the next opening.
  if (gs.req_cnt > 0 || gs.g3d_req_cnt > 0) {
    gs.req_cnt = 0;
    gs.g3d_req_cnt = 0;
    ++gs.cam_layer;
  }
}

void req_end(gameSystem& gs) {
  gs.end_cam_layer = gs.cam_layer > 1 ? gs.cam_layer - 1 : gs.cam_layer;
}

// ------------------------------------------------------------ corner helpers

void set_vert(gameSystem& gs, std::array<Vec3, 4>& vert, float x0, float y0, float x1, float y1, float x2,
              float y2, float x3, float y3) {
  const auto z = static_cast<float>(gs.req_cnt);
  vert[0] = {x0 + gs.draw_ofx, y0 + gs.draw_ofy, z};
  vert[1] = {x1 + gs.draw_ofx, y1 + gs.draw_ofy, z};
  vert[2] = {x2 + gs.draw_ofx, y2 + gs.draw_ofy, z};
  vert[3] = {x3 + gs.draw_ofx, y3 + gs.draw_ofy, z};
}

void roll_vert(gameSystem& gs, std::array<Vec3, 4>& vert, float roll, float rcx, float rcy) {
  const auto th = static_cast<float>(roll * std::numbers::pi / 180.0);
  const auto s = static_cast<float>(std::sin(static_cast<double>(th)));
  const auto c = static_cast<float>(std::cos(static_cast<double>(th)));
  const float cx = rcx + gs.draw_ofx, cy = rcy + gs.draw_ofy;
  // On the screen (y down) a positive angle turns counter-clockwise.
  for (Vec3& p : vert) {
    const float dx = p.x - cx, dy = p.y - cy;
    p.x = cx + c * dx + s * dy;
    p.y = cy - s * dx + c * dy;
  }
}

void set_uv(gameSystem& gs, std::array<Vec2, 4>& uv, int32_t tno, float x, float y, float w, float h,
            int32_t hanten) {
  uv_corners(gs, uv, tno, x, y, w, h, hanten);
}

// ---------------------------------------------------------------- primitives

void drawImage(gameSystem& gs, int32_t tno, float x, float y, float u, float v, float w, float h, float sx,
               float sy, float roll, float rcx, float rcy, const Color4& col0, const Color4& col1,
               const Color4& col2, const Color4& col3, int32_t flg, int32_t hanten) {
  if (tno < 0 || tno >= kTexSlots || gs.tex_tbl[tno] == 0) return;
  x -= gs.draw_pofs;
  y -= gs.draw_pofs;
  w += gs.draw_pofs;
  h += gs.draw_pofs;
  if (roll == 0 && gs.clip_enable_flg) {
    const auto cx = static_cast<float>(gs.clip_x), cy = static_cast<float>(gs.clip_y);
    const auto cr = static_cast<float>(gs.clip_x + gs.clip_w), cb = static_cast<float>(gs.clip_y + gs.clip_h);
    if (x < cx) {
      const float d = (cx - x) / sx;
      w -= d;
      if (hanten == 0) u += d;
      x = cx;
    }
    if (y < cy) {
      const float d = (cy - y) / sy;
      v += d;
      h -= d;
      y = cy;
    }
    if (x + w * sx > cr) {
      const float w2 = (cr - x) / sx;
      if (hanten != 0) u += w - w2;
      w = w2;
    }
    if (y + h * sy > cb) h = (cb - y) / sy;
    if (w <= 0 || h <= 0) return;
  }
  if (!req_room(gs)) return;
  const int i = gs.req_cnt;
  gs.req_tno[i] = tno;
  const float r = x + w * sx, b = y + h * sy;
  set_vert(gs, gs.req_vert[i], x, y, r, y, r, b, x, b);
  // A positive roll turns the quad clockwise on the screen.
  if (roll != 0) roll_vert(gs, gs.req_vert[i], 360 - roll, x + rcx * sx, y + rcy * sy);
  uv_corners(gs, gs.req_uv[i], tno, u, v, w, h, hanten);
  gs.req_col[i] = {col0, col1, col2, col3};
  gs.req_vcnt[i] = 4;
  gs.req_flg[i] = flg | kReqTextured;
  ++gs.req_cnt;
}

void fillRect(gameSystem& gs, float x, float y, float w, float h, int32_t flg, const Color4& col0,
              const Color4& col1, const Color4& col2, const Color4& col3) {
  if (gs.clip_enable_flg) {
    const auto cx = static_cast<float>(gs.clip_x), cy = static_cast<float>(gs.clip_y);
    const auto cr = static_cast<float>(gs.clip_x + gs.clip_w), cb = static_cast<float>(gs.clip_y + gs.clip_h);
    if (x < cx) {
      w -= cx - x;
      x = cx;
    }
    if (y < cy) {
      h -= cy - y;
      y = cy;
    }
    if (x + w > cr) w = cr - x;
    if (y + h > cb) h = cb - y;
    if (w <= 0 || h <= 0) return;
  }
  plain_quad(gs, x, y, x + w, y, x + w, y + h, x, y + h, col0, col1, col2, col3, flg);
}

void fillRect(gameSystem& gs, float x, float y, float w, float h, int32_t flg) {
  const Color4 c = gs.req_col2;
  fillRect(gs, x, y, w, h, flg, c, c, c, c);
}

void drawLine(gameSystem& gs, float x0, float y0, float x1, float y1, const Color4& col, float h,
              int32_t flg) {
  const float k = h * 0.5f - 0.5f;
  y0 -= k;
  y1 -= k;
  const auto a = static_cast<float>(std::atan2(static_cast<double>(y0 - y1), static_cast<double>(x1 - x0)) /
                                    0.017453292519943295);
  const auto len =
      static_cast<float>(std::sqrt(static_cast<double>((y1 - y0) * (y1 - y0) + (x1 - x0) * (x1 - x0))) + 1.4);
  if (!req_room(gs)) return;
  const int i = gs.req_cnt;
  // A horizontal bar turned towards (x1, y1).
  set_vert(gs, gs.req_vert[i], x0, y0, x0 + len, y0, x0 + len, y0 + h, x0, y0 + h);
  if (a != 0) roll_vert(gs, gs.req_vert[i], a, x0 + 0.5f, y0 + h * 0.5f);
  gs.req_col[i] = {col, col, col, col};
  gs.req_vcnt[i] = 4;
  gs.req_flg[i] = flg;
  ++gs.req_cnt;
}

void drawLine(gameSystem& gs, float x0, float y0, float x1, float y1, const Color4& col) {
  drawLine(gs, x0, y0, x1, y1, col, 1, 0);
}

void drawRect(gameSystem& gs, float x, float y, float w, float h, const Color4& col) {
  drawLine(gs, x, y, x + w, y, col);
  drawLine(gs, x, y + h, x + w, y + h, col);
  drawLine(gs, x, y, x, y + h, col);
  drawLine(gs, x + w, y, x + w, y + h, col);
}

void drawTriangle(gameSystem& gs, float x0, float y0, float x1, float y1, float x2, float y2, int32_t flg,
                  const Color4& col) {
  const int32_t f = flg == Def::SPR_BLEND_ADD ? kReqBlendAdd : flg;
  drawLine(gs, x0, y0, x1, y1, col, 1, f);
  drawLine(gs, x1, y1, x2, y2, col, 1, f);
  drawLine(gs, x0, y0, x2, y2, col, 1, f);
}

// ------------------------------------------------------------ current colour

void __setColor(gameSystem& gs, GameLib& /*app*/, int32_t col) {
  gs.req_col2 = rgb_color(col, 1);
  gs.shared_data->now_col = col;
}

void _setColor(gameSystem& gs, int32_t col) {
  gs.req_col2 = rgb_color(col, 1);
}

void setColor(gameSystem& gs, int32_t rgb, int32_t a) {
  gs.req_col2 = rgb_color(rgb, static_cast<float>(a) / 255.0f);
}

// ------------------------------------------------------ the older drawing calls

void _drawImage_f(gameSystem& gs, int32_t num, float x, float y, float perx, float pery, float alpha,
                  float rgb_alpha) {
  const Color4 col{rgb_alpha, rgb_alpha, rgb_alpha, alpha};
  if (num < 200) {
    const auto w = static_cast<float>(tex_getWidth(gs, num)), h = static_cast<float>(tex_getHeight(gs, num));
    drawImage(gs, num, x, y, 0, 0, w, h, perx, pery, 0, 0, 0, col, col, col, col, 0, 0);
    return;
  }
  const int p = num - 200;
  if (p >= kPtnCount) return;
  const GameLib& app = gs.app();
  const int slot = app.all_idx[p];
  const auto& all_img = gs.shared_data->all_img;
  const int32_t tno = slot >= 0 && slot < static_cast<int>(all_img.size()) ? all_img[slot] : -1;
  drawImage(gs, tno, x, y, app.all_ptn[4 * p], app.all_ptn[4 * p + 1], app.all_ptn[4 * p + 2],
            app.all_ptn[4 * p + 3], perx, pery, 0, 0, 0, col, col, col, col, 0, 0);
}

void _drawImage(gameSystem& gs, int32_t num, float x, float y, float perx, float pery, float alpha,
                float rgb_alpha) {
  _drawImage_f(gs, num, x, y, perx / 100, pery / 100, alpha / 100, rgb_alpha / 100);
}

void _drawImage(gameSystem& gs, int32_t num, float x, float y, float perx, float pery) {
  _drawImage(gs, num, x, y, perx, pery, 100, 100);
}

void _drawImage(gameSystem& gs, int32_t num, float x, float y) {
  _drawImage(gs, num, x, y, 100, 100, 100, 100);
}

void _drawImageCenter(gameSystem& gs, int32_t num, float x, float y) {
  _drawImage(gs, num, x - static_cast<float>(ptn_getWidth(gs, num) / 2), y);
}

int32_t ptn_getWidth(gameSystem& gs, int32_t num) {
  if (num < 200) return tex_getWidth(gs, num);
  const int p = num - 200;
  return p < kPtnCount ? gs.app().all_ptn[4 * p + 2] : 0;
}

int32_t ptn_getHeight(gameSystem& gs, int32_t num) {
  if (num < 200) return tex_getHeight(gs, num);
  const int p = num - 200;
  return p < kPtnCount ? gs.app().all_ptn[4 * p + 3] : 0;
}

void fillRect_half(gameSystem& gs, float x, float y, float w, float h, int32_t alpha) {
  Color4 c = gs.req_col2;
  c.a = static_cast<float>(alpha) / 100.0f;
  fillRect(gs, x, y, w, h, 0, c, c, c, c);
}

void drawLineWidth(gameSystem& gs, float x, float y, float w) {
  drawLine(gs, x, y, x + w - 1, y, gs.req_col2);
}

void drawLineHeight(gameSystem& gs, float x, float y, float h) {
  drawLine(gs, x, y, x, y + h - 1, gs.req_col2);
}

void set_pofs(gameSystem& gs, float ofs) {
  gs.pofs = ofs;
}
void set_tex_pofs(gameSystem& gs, float ofs) {
  gs.pofs = ofs;
}
void set_draw_pofs(gameSystem& gs, float ofs) {
  gs.draw_pofs = ofs;
}

}  // namespace game
