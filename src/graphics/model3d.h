// 3D model slots: the templates cached by name, the instance of each model
// slot, the deferred deletion of instances and textures, and the transforms,
// colours and clips the battle and the menus give the models.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene3d.h"

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int kModelSlots = 153;     // model slots 0-152
inline constexpr int kModelTemplates = 52;  // slots 0-51 can load a template

// The instance of model slot `slot`, 0 when the slot is empty or out of range.
platform::ObjectId model_object(const gameSystem& gs, int32_t slot);

// Gives model slot `obj_idx` an instance of the model `fname`, reading the
// model only when no slot caches that name.
void fbx_data_read(gameSystem& gs, int32_t obj_idx, std::string_view fname);
// Hangs the instance of slot `wep_obj_idx` under the node `pname` of slot
// `chr_obj_idx` at its origin, unturned and unscaled.
void obj_parent_set(gameSystem& gs, int32_t chr_obj_idx, int32_t wep_obj_idx, std::string_view pname);

// Transforms of a slot's instance; nothing for an empty slot.
void M_postTranslate2(gameSystem& gs, int32_t cobj_num, float x, float y, float z);
void M_postRotate2(gameSystem& gs, int32_t cobj_num, float x, float y, float z);
void M_postScale(gameSystem& gs, int32_t cobj_num, float x, float y, float z);

// A combatant's model colour with the hide rule: an invisible model is
// lifted out of view and put back when it shows again.
void g3d_col_set_chr_sub(gameSystem& gs, GameLib& app, int32_t chr_idx, float r, float g, float b, float a,
                         int32_t max_ofs, int32_t hako_idx);

// Destroys the model objects and textures marked for deletion (mode -1:
// every marked one).
void deleteGameObject(gameSystem& gs, int no, int mode);
// Clears the deletion marks and the battle model flags.
void obj_del_flg_ini(gameSystem& gs);
// The battle model textures, released on pause and reloaded on resume.
void btl_fbx_tex_release(gameSystem& gs);
void btl_fbx_tex_reset(gameSystem& gs);

}  // namespace game
