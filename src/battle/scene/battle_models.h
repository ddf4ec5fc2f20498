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

#include "data/tables/battle_scene_tables.h"

namespace game {

struct gameSystem;
struct GameLib;
struct Vec3;

// ------------------------------------------------------------------ clips

// Plays `clip` on a model: mode 0 at once, 2 queued after the others, 3
// blended in over `fade` seconds, 4 rewound, any other cross-faded over
// `fade` seconds.
void btl_obj_animation_req(gameSystem& gs, int32_t model_slot, std::string_view clip, float fade,
                           int32_t mode);
// Stops `clip` on a model.
void obj_ani_end_set(gameSystem& gs, int32_t model_slot, std::string_view clip);
// The clips an enemy's model starts with: "ptn00" stopped, "wait" on layer
// 0 (with "act00" on layer 1 for a treasure box or a monster that starts
// with its second clip, per `mon_flags`, the monster's flag column), the
// layers of the two boss battles, then "wait" playing.
void btl_emy_anime_set(gameSystem& gs, GameLib& app, int32_t no, int32_t mon_flags);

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
// Loads (or on a retry keeps) the model of enemy `no` with monster model
// `img_no` and colour variant `col`, gives it its texture and places it in
// enemy grid cell `pos` (0-8); -1 reloads the texture only, -2 loads
// without placing.
void btl_mon_fbx_road(gameSystem& gs, GameLib& app, int32_t img_no, int32_t col, int32_t no, int32_t pos);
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
// Where combatant `i`'s model stands now: the model's place, or the noted
// one (btl_chr_def_trans) when it has no model.
Vec3 btl_chr_model_pos(gameSystem& gs, const GameLib& app, int32_t i);
// Combatant `c` stands with its back to the other side: its model half a
// turn about the vertical axis and mirrored in depth (btl_chr_vector 1).
// Nothing when it is already turned: a second turn would undo the first.
void btl_chr_turn_away(gameSystem& gs, GameLib& app, int32_t c);
// Combatant `c` faces the other side again (btl_chr_vector 0); nothing when
// it already does.
void btl_chr_turn_back(gameSystem& gs, GameLib& app, int32_t c);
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
// A combatant's size in percent: its base x scale x 100, truncated.
int32_t chr_draw_rate_get(const GameLib& app, int32_t idx);
// Places enemy combatant `idx` for this frame, bobbing when it floats and
// shaking while its damage shows, and requests it on the 3D layer; only
// `idx` is read.
void emy_draw_ptn_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t ptn, int32_t ptn2, int32_t x,
                      int32_t y, int32_t flg, int32_t kage_flg);
// The screen point of the model in slot `obj_idx` through the open 3D view:
// combatant `idx`'s foot point and its centre half its height above.
void btl_chr_2d_pos_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t obj_idx);

// ------------------------------------------------------------ image slots

// The monster image slot (23-31) of image number `img_no`: shared by enemies
// of one image, 17 for a negative number, -1 when all nine are taken.
int32_t btl_chr_img_set(gameSystem& gs, GameLib& app, int32_t img_no, int32_t pal_flg, int32_t idx);
// Marks model slot `no` for the next sweep when it holds an instance.
void deleteObjRec(gameSystem& gs, int32_t no);

}  // namespace game
