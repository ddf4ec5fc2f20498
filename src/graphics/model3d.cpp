#include "graphics/model3d.h"

#include "host/game_system.h"

namespace game {

// No models are loaded yet, so there is nothing to sweep or reload.
platform::ObjectId model_object(const gameSystem&, int32_t) {
  return 0;
}
void fbx_data_read(gameSystem&, int32_t, std::string_view) {}
void obj_parent_set(gameSystem&, int32_t, int32_t, std::string_view) {}
void M_postTranslate2(gameSystem&, int32_t, float, float, float) {}
void M_postRotate2(gameSystem&, int32_t, float, float, float) {}
void M_postScale(gameSystem&, int32_t, float, float, float) {}
void g3d_col_set_chr_sub(gameSystem&, GameLib&, int32_t, float, float, float, float, int32_t, int32_t) {}
void deleteGameObject(gameSystem&, int, int) {}
void obj_del_flg_ini(gameSystem& gs) {
  gs.cobj_tex_del_flg.fill(false);
}
void btl_fbx_tex_release(gameSystem&) {}
void btl_fbx_tex_reset(gameSystem&) {}

}  // namespace game
