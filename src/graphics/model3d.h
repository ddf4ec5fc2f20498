// 3D model slots: the templates cached by name, the instance of each model
// slot, the deferred deletion of instances and textures, and the transforms,
// colours and clips the battle and the menus give the models.
//
// A 3D picture is drawn as: req_flush(1); g3d_req_init(0, 0, 960, 640, 0.1,
// 1000); draw3d_camera2(app._cam, app._rot, app._up, app.field_of_view);
// g3d_req for each model to show; draw3d_end.  The models' state lives in
// ModelWork (base/model_work.h), part of gameSystem.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/codes/capacities.h"
#include "platform/scene3d.h"

namespace game {

struct gameSystem;
struct GameLib;
struct Vec3;
struct Quat;
struct Color4;

inline constexpr int kModelSlots = static_cast<int>(cap::kModelSlots);
inline constexpr int kModelTemplates = static_cast<int>(cap::kModelTemplates);

// The battle's model slots: party character c in slot c with its shadow in
// c + 36; enemy n in slot 8 + n with its shadow in 44 + n and its texture in
// texture slot 108 + n.
inline constexpr int32_t kEnemySlotBase = 8;
inline constexpr int32_t kPartyShadowOfs = 36;
inline constexpr int32_t kEnemyShadowBase = 44;
inline constexpr int32_t kEnemyTexBase = 108;

// The instance of model slot `slot`, 0 when the slot is empty or out of range.
platform::ObjectId model_object(const gameSystem& gs, int32_t slot);

// ------------------------------------------------------ templates, instances

// The lowest slot whose cached template was read from `fname` (exact
// comparison), -1 when none.
int32_t fbx_read_chk(const gameSystem& gs, std::string_view fname);
// Drops the template of slot `no` and reads the model resource `name` into
// it; a missing or unreadable model leaves the slot without a template.
// Only slots 0-51 hold templates.
void makeGameObject(gameSystem& gs, int32_t no, std::string_view name);
// Gives model slot `obj_idx` an instance of the model `fname`, reading the
// model only when no slot caches that name.
void fbx_data_read(gameSystem& gs, int32_t obj_idx, std::string_view fname);
// Hangs the instance of slot `wep_obj_idx` under the node `pname` of slot
// `chr_obj_idx` at its origin, unturned and unscaled.
void obj_parent_set(gameSystem& gs, int32_t chr_obj_idx, int32_t wep_obj_idx, std::string_view pname);
// Hangs the scene object `gobj` under the node `pname` of slot `chr_obj_idx`
// at the local position `pos`, its rotation and scale left as they were.
void obj_parent_set2(gameSystem& gs, int32_t chr_obj_idx, platform::ObjectId gobj, std::string_view pname,
                     const Vec3& pos);
// Texture slot `tex_num` (0-199) on every material of the slot's instance;
// -2 gives each material the slot its own name maps to (tex_name_to_no).
// `dblend`, `flg` and `reset_mode` change nothing.
void set_material(gameSystem& gs, int32_t cobj_num, int32_t tex_num, int32_t dblend, int32_t flg,
                  int32_t reset_mode);
// The texture slot of a model material name (cut at its first blank,
// compared ignoring case), -1 for a name the game does not know.
int32_t tex_name_to_no(std::string_view name);

// ----------------------------------------------------------------- deletion

// Mode 0 drops the template of slot `no`, mode 1 empties texture slot `no`,
// mode -1 sweeps everything marked: textures 100-152 and model slots 0-51
// (instance and cached template).  Whatever is dropped asks the frame host
// to release unreferenced resources.
void deleteGameObject(gameSystem& gs, int no, int mode);
// Marks model slot `no` for the next sweep when it holds an instance.
void deleteGameObjectRec(gameSystem& gs, int32_t no);
// Marks texture slot `no` for the next sweep when it holds a texture.
void deleteTexRec(gameSystem& gs, int32_t no);
// Clears the deletion marks and the battle model flags.
void obj_del_flg_ini(gameSystem& gs);

// --------------------------------------------------------------- transforms

// Transforms of a slot's instance; nothing for an empty slot.  The position
// is the world position; the rotation turns further by Euler degrees about
// the instance's own axes (z, then x, then y); the scale is local.
void M_postTranslate2(gameSystem& gs, int32_t cobj_num, float x, float y, float z);
void M_postRotate2(gameSystem& gs, int32_t cobj_num, float x, float y, float z);
void M_postScale(gameSystem& gs, int32_t cobj_num, float x, float y, float z);
// The slot's scale grows from what it is now to (x, y, z) over `steps` game
// steps, one step each M_postScaleStep; a new model in the slot stops it.
void M_postScaleAnim(gameSystem& gs, int32_t cobj_num, float x, float y, float z, int32_t steps);
void M_postScaleStep(gameSystem& gs, int32_t cobj_num);
// The instance turned to the Euler angles (degrees, z then x then y),
// whatever its turn was.
void M_postRotate(gameSystem& gs, int32_t cobj_num, float x, float y, float z);

// ------------------------------------------------------------------ colours

// `col` on every material of the slot's instance (of `obj` and its tree).
void g3d_col_set(gameSystem& gs, int32_t gobj_idx, platform::Rgba col);
void g3d_col_set_sub(gameSystem& gs, platform::ObjectId obj, platform::Rgba col);
// A combatant's model colour with the hide rule: an invisible model is
// lifted out of view and put back when it shows again.
void g3d_col_set_chr_sub(gameSystem& gs, GameLib& app, int32_t chr_idx, float r, float g, float b, float a,
                         int32_t max_ofs, int32_t hako_idx);

// -------------------------------------------------------------------- clips

// The default clip of the slot's instance at `time` game steps, taken
// modulo the clip's length when `loop` is not 0.
void M_animate2_sub(gameSystem& gs, int32_t cobj_num, int32_t time, int32_t loop);
void g3d_animation(gameSystem& gs, platform::ObjectId obj, int32_t time, int32_t loop);
// The slot's default clip at its step count cobj_ani_tim from its start
// cobj_ani_st, held at cobj_ani_ed once past it while cobj_ani_stop is set,
// looping by cobj_ani_loop_flg.
void M_animate2(gameSystem& gs, int32_t cobj_num);
// The time in seconds of clip `ani_name` of the slot's instance; 0 when the
// slot or the clip is missing.
float obj_ani_time_get(gameSystem& gs, int32_t obj_idx, std::string_view ani_name);

// ------------------------------------------------------------------ 3D view

// Opens camera layer cam_layer as a 3D view over the logical rectangle
// (x, y, w, h): orthographic, half-height 3 world units.
void g3d_req_init(gameSystem& gs, float x, float y, float w, float h, float c_near, float c_far);
// Closes the open layer and opens the next as a 3D view over (x, y, w, h),
// near 0.1 and far 1000; draw3d_start_sub with the given planes.
void draw3d_start(gameSystem& gs, float x, float y, float w, float h);
void draw3d_start_sub(gameSystem& gs, float x, float y, float w, float h, float c_near, float c_far);
// Places the open 3D view's camera (shaken while cam_shake_flg is set) and
// fits its viewport to the logical screen.  A zero rotation is none.
void draw3d_camera2(gameSystem& gs, const Vec3& cam, const Quat& rot, const Vec3& up, float fov);
// Places the open 3D view's camera at `cam`, turned to look at `look` with
// `up` as near to its up as the view allows; a camera with nothing to look
// along, or looking along `up`, keeps its turn.
void draw3d_camera(gameSystem& gs, const Vec3& cam, const Vec3& look, const Vec3& up);
// The open 3D view's camera position and rotation as last placed.
Vec3 draw3d_camera_pos_get(const gameSystem& gs);
Quat draw3d_camera_rot_get(const gameSystem& gs);
// `cam_vec` moved by the camera shake as draw3d_camera2 moves the camera
// (+0.1, 0, -0.1, 0 in x for two steps each), advancing the shake counter;
// unchanged while cam_shake_flg is clear.
Vec3 shake_cam_chk(gameSystem& gs, const Vec3& cam_vec);
// The viewport of the 3D view over the logical screen, centred on the
// display whatever its proportions.
void cam_aspect_chk(gameSystem& gs);
// Puts an instance with its whole tree on the open camera layer, drawn after
// the models requested before it in the layer; nothing for a missing object.
void g3d_req(gameSystem& gs, platform::ObjectId gobj);
// Hides an instance with its tree: the layer no camera shows.
void g3d_del_req(gameSystem& gs, platform::ObjectId gobj);
// Closes the 3D view and opens a 2D layer at zoom 1 to draw on top.
void draw3d_end(gameSystem& gs);

// ---------------------------------------------------- requests in world units
//
// Requests of the open layer whose corners are world points, as they are
// (no widening offset, z their own), for a layer a 3D camera shows.

// The four corners as given.
void set_vert(gameSystem& gs, std::array<Vec3, 4>& vert, const Vec3& ver0, const Vec3& ver1, const Vec3& ver2,
              const Vec3& ver3);
// One plain quad (corners in quad order) or triangle with a colour a corner
// and the request flags `flg`; never clipped.
void fillRect(gameSystem& gs, const Vec3& ver0, const Vec3& ver1, const Vec3& ver2, const Vec3& ver3,
              int32_t flg, const Color4& col0, const Color4& col1, const Color4& col2, const Color4& col3);
void fillTriangle(gameSystem& gs, const Vec3& ver0, const Vec3& ver1, const Vec3& ver2, int32_t flg,
                  const Color4& col0, const Color4& col1, const Color4& col2);
// The world points `ver0` and `ver1` seen through the 3D view's camera as
// last placed, joined on the logical screen by a line of thickness `h` that
// runs from `col0` to `col1`: a 2D request, for the 2D layer drawn over the
// view.  Nothing while the camera shows nothing.
void drawLine(gameSystem& gs, const Vec3& ver0, const Vec3& ver1, const Color4& col0, const Color4& col1,
              float h);

// The battle model textures, released on pause and reloaded on resume
// (battle/scene/battle_models.cpp).
void btl_fbx_tex_release(gameSystem& gs);
void btl_fbx_tex_reset(gameSystem& gs);

}  // namespace game
