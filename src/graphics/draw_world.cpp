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

void fillRect(gameSystem& gs, const Vec3& ver0, const Vec3& ver1, const Vec3& ver2, const Vec3& ver3,
              int32_t flg, const Color4& col0, const Color4& col1, const Color4& col2, const Color4& col3) {
  if (!req_room(gs)) return;
  const int i = gs.req_cnt;
  set_vert(gs, gs.req_vert[i], ver0, ver1, ver2, ver3);
  gs.req_col[i] = {col0, col1, col2, col3};
  gs.req_vcnt[i] = 4;
  gs.req_flg[i] = flg;
  ++gs.req_cnt;
}

void fillTriangle(gameSystem& gs, const Vec3& ver0, const Vec3& ver1, const Vec3& ver2, int32_t flg,
                  const Color4& col0, const Color4& col1, const Color4& col2) {
  if (!req_room(gs)) return;
  const int i = gs.req_cnt;
  set_vert(gs, gs.req_vert[i], ver0, ver1, ver2, ver0);
  gs.req_col[i] = {col0, col1, col2, col0};
  gs.req_vcnt[i] = 3;
  gs.req_flg[i] = flg;
  ++gs.req_cnt;
}

}  // namespace game
