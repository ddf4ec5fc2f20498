#include "ui/screens/splash.h"

#include "base/codes/screen.h"
#include "base/host.h"
#include "graphics/draw.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/textures.h"

namespace game {

void init_start_draw(gameSystem& gs) {
  GameLib& app = gs.app();
  gs.req_col2 = {0, 0, 0, 1};
  gs.shared_data->now_col = 0;
  _fillRect(gs, app, 0, 0, screen::kWidth, screen::kHeight);
  gs.clip_enable_flg = false;
  // The picture is half the widest screen's size, shown at 200 % from its
  // left edge.
  SprReq(gs, gs.shared_data->sys_tex_font[11], -88, 0, -1, 0, 0, 0, 0, 0, 200, 200, 0, 0, 0);
  gs.clip_enable_flg = true;
}

void init_start_end(gameSystem& gs) {
  deleteTexture2(gs, gs.shared_data->sys_tex_font[11]);
  gs.shared_data->sys_tex_font[11] = -1;
  gs.host.gsys.res_unload_req_flg = 1;
}

}  // namespace game
