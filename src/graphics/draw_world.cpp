// Requests whose corners are world points, for a layer a 3D camera shows.
#include <cmath>

#include "base/draw_work.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/records.h"
#include "graphics/draw.h"
#include "graphics/model3d.h"

namespace game {

void set_vert(gameSystem& /*gs*/, std::array<Vec3, 4>& vert, const Vec3& ver0, const Vec3& ver1,
              const Vec3& ver2, const Vec3& ver3) {
  vert = {ver0, ver1, ver2, ver3};
}

namespace {

// One request of `vcnt` corners in world units (a triangle repeats its first
// corner as the fourth), when the list has room.
void push_world_shape(gameSystem& gs, const std::array<Vec3, 4>& vert, const std::array<Color4, 4>& col,
                      int32_t vcnt, int32_t flg) {
  if (!req_room(gs)) return;
  const int i = gs.req_cnt;
  gs.req_vert[i] = vert;
  gs.req_col[i] = col;
  gs.req_vcnt[i] = vcnt;
  gs.req_flg[i] = flg;
  ++gs.req_cnt;
}

}  // namespace

void fillRect(gameSystem& gs, const Vec3& ver0, const Vec3& ver1, const Vec3& ver2, const Vec3& ver3,
              int32_t flg, const Color4& col0, const Color4& col1, const Color4& col2, const Color4& col3) {
  push_world_shape(gs, {ver0, ver1, ver2, ver3}, {col0, col1, col2, col3}, 4, flg);
}

void fillTriangle(gameSystem& gs, const Vec3& ver0, const Vec3& ver1, const Vec3& ver2, int32_t flg,
                  const Color4& col0, const Color4& col1, const Color4& col2) {
  push_world_shape(gs, {ver0, ver1, ver2, ver0}, {col0, col1, col2, col0}, 3, flg);
}

namespace {

// Where the 3D view's camera shows the world point `ver` on the logical
// screen; false while the camera shows nothing.
bool world_to_screen(const gameSystem& gs, const Vec3& ver, float& x, float& y) {
  const platform::SceneCamera& cam = gs.g3d_cam;
  if (!(cam.half_height > 0) || !std::isfinite(cam.half_height)) return false;
  // The camera's turn as a unit quaternion; none at all is none.
  float qx = cam.rotation.x, qy = cam.rotation.y, qz = cam.rotation.z, qw = cam.rotation.w;
  const float len = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (len > 1e-6f && std::isfinite(len)) {
    qx /= len, qy /= len, qz /= len, qw /= len;
  } else {
    qx = qy = qz = 0, qw = 1;
  }
  const float dx = ver.x - cam.position.x, dy = ver.y - cam.position.y, dz = ver.z - cam.position.z;
  // The camera's right and up axes in the world (the first two columns of
  // its rotation); the point's offset read along them.
  const float right =
      (1 - 2 * (qy * qy + qz * qz)) * dx + 2 * (qx * qy + qz * qw) * dy + 2 * (qx * qz - qy * qw) * dz;
  const float up =
      2 * (qx * qy - qz * qw) * dx + (1 - 2 * (qx * qx + qz * qz)) * dy + 2 * (qy * qz + qx * qw) * dz;
  // The view spans the logical screen's height over twice its half-height,
  // centred on the logical screen.
  const float unit = static_cast<float>(gs.screen_height) / (2 * cam.half_height);
  x = static_cast<float>(gs.screen_width) / 2 - gs.draw_ofx + right * unit;
  y = static_cast<float>(gs.screen_height) / 2 - up * unit;
  return std::isfinite(x) && std::isfinite(y);
}

}  // namespace

void drawLine(gameSystem& gs, const Vec3& ver0, const Vec3& ver1, const Color4& col0, const Color4& col1,
              float h) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!world_to_screen(gs, ver0, x0, y0) || !world_to_screen(gs, ver1, x1, y1)) return;
  const int i = gs.req_cnt;
  drawLine(gs, x0, y0, x1, y1, col0, h, 0);
  // The bar's start corners (0 and 3) keep col0; its far end takes col1.
  if (gs.req_cnt == i + 1) gs.req_col[i] = {col0, col1, col1, col0};
}

}  // namespace game
