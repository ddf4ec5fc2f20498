#include "graphics/layers.h"

#include <algorithm>

#include "base/codes/screen.h"
#include "base/game_system.h"
#include "base/host.h"
#include "graphics/draw.h"
#include "graphics/font.h"

namespace game {

namespace {

constexpr float kCamZ = 2000;
constexpr float kNear = 0.3f;
constexpr float kFar = 2001;

// Points the open layer's camera at its layer number only.
platform::OrthoCamera layer_camera(const gameSystem& gs) {
  platform::OrthoCamera cam;
  cam.depth = gs.cam_layer;
  cam.cull_mask = 1u << gs.cam_layer;
  cam.pos_z = kCamZ;
  cam.near_plane = kNear;
  cam.far_plane = kFar;
  return cam;
}

// Makes layer cam_layer the open one; false before the layers exist.
bool open_layer(gameSystem& gs) {
  if (gs.cam_layer < 1 || gs.cam_layer > kLayerMax) {
    // Past the seventh layer: nothing is open, and the flush drops what is
    // drawn meanwhile.
    gs.gcam = 0;
    gs.gobj2d = 0;
    return false;
  }
  gs.gcam = gs.gcam_tbl[gs.cam_layer];
  gs.gobj2d = gs.gobj2d_tbl[gs.cam_layer];
  return gs.gcam != 0 && gs.gobj2d != 0;
}

// Puts the open layer's mesh on its layer number and shows both.
void show_layer(gameSystem& gs) {
  auto& r = gs.host.pf.renderer;
  r.set_mesh_layer(gs.gobj2d, gs.cam_layer);
  r.set_camera_active(gs.gcam, true);
  r.set_mesh_active(gs.gobj2d, true);
}

void cameras_enabled(gameSystem& gs, bool on) {
  for (int i = 1; i <= kLayerMax; ++i) {
    if (gs.gcam_tbl[i] != 0) gs.host.pf.renderer.set_camera_enabled(gs.gcam_tbl[i], on);
  }
}

}  // namespace

void set_screen_size(gameSystem& gs) {
  gs.screen_width = screen::kWidth;
  gs.screen_height = screen::kHeight;
  gs.screen_ofx = gs.screen_ofy = 0;
  gs.disp_size_ofs = 0;
  gs.screen_rotate = 0;
  gs.draw_ofx = gs.draw_ofy = 0;
  const auto& r = gs.host.pf.renderer;
  const float ratio = static_cast<float>(r.width()) / static_cast<float>(r.height());
  if (ratio <= 1.5f) return;
  if (ratio <= 1.6666666f) {
    gs.screen_width = 1067;
    gs.screen_ofx = 53;
    gs.draw_ofx = 53.0f;
    gs.disp_size_ofs = 30;
  } else {
    gs.screen_width = 1136;
    gs.screen_ofx = 88;
    gs.draw_ofx = 88.0f;
    gs.disp_size_ofs = 80;
  }
}

void g2d_init(gameSystem& gs, int32_t w, int32_t h) {
  // The renderer clears the whole drawable to black before the first layer,
  // so outside the letterbox stays black; each layer draws over the last.
  auto& r = gs.host.pf.renderer;
  for (int i = 1; i <= kLayerMax; ++i) {
    if (gs.gcam_tbl[i] == 0) gs.gcam_tbl[i] = r.create_camera();
    if (gs.gobj2d_tbl[i] == 0) gs.gobj2d_tbl[i] = r.create_mesh();
    gs.layer_zoom[i] = 1;
  }
  gs.mtl_dict.clear();
  gs.mtl_dict.reserve(kMaterialMax);
  gs.mtl_tbl.fill(0);
  gs.mtl_idx = 0;
  gs.fonty = 2;
  gs.draw_pofs = 0;
  gs.pofs = 0;
  tex_font_init(gs);
  gs.save_clip = {};
  gs.save_clip_idx = 0;
  gs.disp_width = w;
  gs.disp_height = h;
  gs.clip_enable_flg = true;
  gs.clip_x = -gs.screen_ofx;
  gs.clip_y = 0;
  gs.clip_w = gs.screen_width;
  gs.clip_h = gs.screen_height;
}

float cam_layer_zoom(const gameSystem& gs) {
  const auto i = static_cast<size_t>(gs.cam_layer);
  return i < gs.layer_zoom.size() ? gs.layer_zoom[i] : 1.0f;
}

void g2d_req_init(gameSystem& gs, float zoom) {
  if (!open_layer(gs)) return;
  g2d_camera_init(gs, zoom);
  show_layer(gs);
}

void g2d_req_init(gameSystem& gs, float zoom, float x, float y, float w, float h, float cx, float cy) {
  if (!open_layer(gs)) return;
  // The rectangle in pixels, counted from the bottom of the letterbox.
  g2d_camera_init(gs, zoom, gs.view_x + gs.view_scale * x,
                  gs.view_y + (screen::kHeight - (y + h)) * gs.view_scale, gs.view_scale * w,
                  gs.view_scale * h, 0, h, cx, cy);
  show_layer(gs);
}

void g2d_camera_init(gameSystem& gs, float zoom) {
  const auto& r = gs.host.pf.renderer;
  const auto W = static_cast<float>(r.width()), H = static_cast<float>(r.height());
  const auto dw = static_cast<float>(gs.disp_width), dh = static_cast<float>(gs.disp_height);
  gs.view_scale = std::min(W / dw, H / dh);
  gs.view_x = (W - gs.view_scale * dw) * 0.5f;
  gs.view_y = (H - gs.view_scale * dh) * 0.5f;
  platform::OrthoCamera cam = layer_camera(gs);
  cam.view_x = gs.view_x / W;
  cam.view_y = gs.view_y / H;
  cam.view_w = gs.view_scale * dw / W;
  cam.view_h = gs.view_scale * dh / H;
  cam.half_height = static_cast<float>(gs.disp_height / 2) / zoom;
  cam.pos_x = static_cast<float>(gs.disp_width / 2) + 0.5f;
  cam.pos_y = static_cast<float>(gs.disp_height / 2) + 0.5f;
  if (gs.gcam != 0) gs.host.pf.renderer.set_camera(gs.gcam, cam);
}

void g2d_camera_init(gameSystem& gs, float zoom, float x, float y, float w, float h, float /*w2*/, float h2,
                     float cx, float cy) {
  const auto& r = gs.host.pf.renderer;
  const auto W = static_cast<float>(r.width()), H = static_cast<float>(r.height());
  platform::OrthoCamera cam = layer_camera(gs);
  cam.view_x = x / W;
  cam.view_y = y / H;
  cam.view_w = w / W;
  cam.view_h = h / H;
  cam.half_height = h2 * 0.5f / zoom;
  cam.pos_x = cx + 0.5f;
  cam.pos_y = cy + 0.5f;
  if (gs.gcam != 0) gs.host.pf.renderer.set_camera(gs.gcam, cam);
}

void g2d_camera_disable(gameSystem& gs) {
  cameras_enabled(gs, false);
}
void g2d_camera_enable(gameSystem& gs) {
  cameras_enabled(gs, true);
}

void setClipPush(gameSystem& gs) {
  if (gs.save_clip_idx >= kClipStack) {
    limit_exceeded(gs, "clip pushes");
    return;
  }
  gs.save_clip[gs.save_clip_idx] = {gs.clip_x, gs.clip_y, gs.clip_w, gs.clip_h};
  ++gs.save_clip_idx;
}

void setClip(gameSystem& gs, int32_t x, int32_t y, int32_t sx, int32_t sy) {
  if (y < 0) {
    sy += y;
    y = 0;
  }
  if (y + sy > gs.screen_height) sy = gs.screen_height - y;
  if (x < -gs.screen_ofx) {
    sx += x + gs.screen_ofx;
    x = -gs.screen_ofx;
  }
  // The right bound is screen_width in logical units, past the display's
  // right edge on a widened screen.
  if (x + sx > gs.screen_width) sx = gs.screen_width - x;
  gs.clip_x = x;
  gs.clip_y = y;
  gs.clip_w = sx;
  gs.clip_h = sy;
}

void setClipPop(gameSystem& gs) {
  if (gs.save_clip_idx <= 0) {
    limit_exceeded(gs, "clip pops past the bottom of the stack");
    return;
  }
  --gs.save_clip_idx;
  const auto& c = gs.save_clip[gs.save_clip_idx];
  setClip(gs, c[0], c[1], c[2], c[3]);
}

void setClip2(gameSystem& gs, int32_t x, int32_t y, int32_t sx, int32_t sy) {
  gs.clip_x = x;
  gs.clip_y = y;
  gs.clip_w = sx;
  gs.clip_h = sy;
}

void capture_draw_start(gameSystem& gs) {
  if (!open_layer(gs)) return;
  auto& r = gs.host.pf.renderer;
  // Centred on the display's middle in pixels, not half a unit off like the
  // logical layers, so that the capture drawn at (0, 0) lies texel on pixel.
  platform::OrthoCamera cam = layer_camera(gs);
  cam.half_height = static_cast<float>(r.height()) / 2;
  cam.pos_x = static_cast<float>(r.width()) / 2;
  cam.pos_y = static_cast<float>(r.height()) / 2;
  r.set_camera(gs.gcam, cam);
  show_layer(gs);
  setClip2(gs, 0, 0, r.width(), r.height());
}

void capture_draw_end(gameSystem& gs) {
  req_flush(gs, 1);
  g2d_req_init(gs, 1);
  setClip2(gs, -gs.screen_ofx, 0, gs.screen_width, gs.screen_height);
}

}  // namespace game
