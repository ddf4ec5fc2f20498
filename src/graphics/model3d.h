// 3D model slots as the frame host and the start-up chain use them.
#pragma once

namespace game {

struct gameSystem;

// Destroys the model objects and textures marked for deletion (mode -1:
// every marked one).
void deleteGameObject(gameSystem& gs, int no, int mode);
// Clears the deletion marks and the battle model flags.
void obj_del_flg_ini(gameSystem& gs);
// The battle model textures, released on pause and reloaded on resume.
void btl_fbx_tex_release(gameSystem& gs);
void btl_fbx_tex_reset(gameSystem& gs);

}  // namespace game
