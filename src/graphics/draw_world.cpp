// Requests whose corners are world points, for a layer a 3D camera shows.
#include "data/game_lib.h"
#include "data/records.h"
#include "graphics/draw.h"
#include "graphics/draw_work.h"
#include "graphics/model3d.h"
#include "host/game_system.h"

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

}  // namespace game
