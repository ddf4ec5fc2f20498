/*
 * Draws the start picture over black and later frees it; after init_start_end sets the texture
 * slot to -1, init_start_draw paints only the black.
 */
#include "host/splash.h"

#include "graphics/draw.h"
#include "graphics/shapes.h"
#include "graphics/textures.h"
#include "host/host.h"

namespace game {

void init_start_draw(gameSystem& gs) {
  GameLib& app = gs.app();
  gs.req_col2 = {0, 0, 0, 1};
  gs.shared_data->now_col = 0;
  _fillRect(gs, app, 0, 0, 960, 640);
  // The picture starts at x -88, left of the 960-wide black area, so clipping is off until it is
  // drawn.
  gs.clip_enable_flg = false;
  // The picture is half the widest screen's size, shown at 200 % from its
  // left edge.
  int tno = gs.shared_data->sys_tex_font[11];
  if (tno >= 0) {
    const Color4 white{1, 1, 1, 1};
    drawImage(gs, tno, -88, 0, 0, 0, static_cast<float>(tex_getWidth(gs, tno)),
              static_cast<float>(tex_getHeight(gs, tno)), 2.0f, 2.0f, 0, 0, 0, white, white, white, white, 0,
              0);
  }
  gs.clip_enable_flg = true;
}

void init_start_end(gameSystem& gs) {
  deleteTexture2(gs, gs.shared_data->sys_tex_font[11]);
  gs.shared_data->sys_tex_font[11] = -1;
  gs.host.gsys.res_unload_req_flg = 1;
}

}  // namespace game
