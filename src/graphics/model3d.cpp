#include "graphics/model3d.h"

#include "host/game_system.h"

namespace game {

// No models are loaded yet, so there is nothing to sweep or reload.
void deleteGameObject(gameSystem&, int, int) {}
void obj_del_flg_ini(gameSystem& gs) {
  gs.cobj_tex_del_flg.fill(false);
}
void btl_fbx_tex_release(gameSystem&) {}
void btl_fbx_tex_reset(gameSystem&) {}

}  // namespace game
