// The combatants' models in the battle scene and the clips they play.
//
// Party character c (0-7) is model slot c with its shadow in slot c + 36;
// enemy n (0-5) is model slot 8 + n with its shadow in 44 + n and its
// texture in texture slot 108 + n.  The shadow hangs under the model's node
// "shadow".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "battle/rules/scene_requests.h"
#include "data/tables/battle_scene_tables.h"

namespace game {

struct gameSystem;
struct GameLib;
struct Vec3;

// ------------------------------------------------------------------ clips

// ---------------------------------------------------------------- loading

// The party models: every filled party slot 0-5, mode 0 loaded (kept on a
// retry) and placed, white and opaque; any other mode only recoloured.
void btl_chr_fbx_road(gameSystem& gs, GameLib& app, int32_t mode);
// The same for party slot `idx` alone, without the white colour call.
void btl_chr_fbx_road_idx(gameSystem& gs, GameLib& app, int32_t mode, int32_t idx);
// Places the model of party combatant `idx` at its row of btl_chr_pos_dat
// (z + `ofsz`), noting the place in btl_chr_def_trans; mode 0 also turns it
// by the row's angles; then the scale.
void btl_chr_pos_reset(gameSystem& gs, GameLib& app, int32_t idx, int32_t mode, float ofsz, float sx,
                       float sy, float sz);
// Gives the instance of slot `obj_idx` the PNG `tex_name` on every material,
// from the texture slot that already holds that name or else loaded into
// `tex_idx`.  `dblend`, `flg` and `reset_mode` change nothing.
void makeTexture_png_sub(gameSystem& gs, int32_t obj_idx, int32_t tex_idx, std::string_view tex_name,
                         int32_t dblend, int32_t flg, int32_t reset_mode);
// The same with the picture decoded, bilinear, from the packaged data file
// `tex_name` (makeTexture by name) instead of the packaged image.
void set_material_sub(gameSystem& gs, int32_t obj_idx, int32_t tex_idx, std::string_view tex_name,
                      int32_t dblend, int32_t flg, int32_t reset_mode);
// Forgets which textures the model texture slots hold.
void keep_read_tex_name_reset(gameSystem& gs);
// Releases the portraits of the character in party slot 5, then image slot 58.
void menu_bup_sub_img_del(gameSystem& gs, GameLib& app);
// Loads camera preset `type` into the battle camera (_cam, _rot,
// field_of_view) unless it is the preset in use; `mode`, `time` and `wait`
// change nothing.
void set_3d_camera(gameSystem& gs, GameLib& app, int32_t type, int32_t mode, int32_t time, int32_t wait);

// Shows pose cell `ptn` (0-15) on the figure of character `a` (model slot
// `a`): the material of the cell gets its offset, every other one but the
// shadow is hidden.  A figure fresh from its file shows its resting and its
// attack pictures at once, so whoever shows one sets cell 0 first.
void pose_materials_set(gameSystem& gs, int32_t a, int32_t ptn);

// ------------------------------------------------------------- per frame

// Shows picture cell `ptn` (0-15) on the model of party member `idx` by the
// texture offsets of its materials; nothing when the cell shows already.
void chr_mat_tex_ofs_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t ptn);
// Places enemy combatant `idx` for this frame, bobbing when it floats and
// shaking while its damage shows, and requests it on the 3D layer; only
// `idx` is read.
void emy_draw_ptn_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t ptn, int32_t ptn2, int32_t x,
                      int32_t y, int32_t flg, int32_t kage_flg);
// The screen point of the model in slot `obj_idx` through the open 3D view:
// combatant `idx`'s foot point and its centre half its height above.
void btl_chr_2d_pos_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t obj_idx);

// ------------------------------------------------------------ image slots

// Marks model slot `no` for the next sweep when it holds an instance.
void deleteObjRec(gameSystem& gs, int32_t no);

// The battle's pictures, monster entries, models and effect objects.
void btl_chr_img_init(gameSystem& gs, GameLib& app);

}  // namespace game
