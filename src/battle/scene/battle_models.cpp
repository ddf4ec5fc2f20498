/*
 * Puts the battle's combatants on stage as 3D models: it loads figures, enemies and shadows into
 * model slots, places, turns, scales and colours them, and projects their places to the screen for
 * the 2D drawing. In GameLib's combatant arrays the party comes first and enemy `no` sits at `no +
 * btl_ply_max`. A new battle loads models and textures, while a retry keeps them and only resets
 * rotation, place and scale. The home places saved in btl_chr_def_trans are the base for each
 * frame's enemy drawing. btl_fbx_tex_release and btl_fbx_tex_reset work as a pair through
 * btl_release_tex_flg: the first frees textures, enemy shadows and the battle sheet, the second
 * rebuilds them from GameLib's saved numbers.
 */
#include "battle/scene/battle_models.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/codes/capacities.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/enemy_grid.h"
#include "battle/scene/battle_background.h"
#include "battle/scene/effect_place.h"
#include "battle/scene/presentation_reset.h"
#include "graphics/model3d.h"
#include "graphics/pictures.h"
#include "graphics/textures.h"
#include "state/save_map.h"

namespace game {

namespace {

// Enemies are numbered 0-5; the number is added to the model, shadow and texture slot bases alike.
constexpr int32_t kEnemyCount = 6;
constexpr int32_t kCombatants = static_cast<int32_t>(cap::kCombatants);
constexpr int32_t kNoShadowSize = 7;  // size class without a shadow
constexpr int32_t kMonImgFirst = 23;  // monster image slots 23-31
// Pattern of monster image slot 23; slot 23 + k goes with pattern 547 + k.
constexpr int32_t kMonImgPattern = 547;
constexpr int32_t kNoMonImg = 17;  // the image slot of "no picture"
constexpr int32_t kPortraitSlot = 58;
constexpr int32_t kBattleSheetSlot = 32;
constexpr std::string_view kShadowModel = "cha/shadow";
constexpr std::string_view kShadowNode = "shadow";

// The portrait image slot of each character of the camp menu's party slot 5.
constexpr std::array<int32_t, 7> kPortraitOf{35, 36, 46, 47, 56, 57, 58};

platform::Scene3D& scene(gameSystem& gs) {
  return gs.host.pf.scene;
}

bool combatant_ok(int32_t idx) {
  return idx >= 0 && idx < kCombatants;
}

// C++ `%` keeps the sign of the dividend, so a negative counter would give a negative table index:
// -3 with m = 20 gives -3, lifted here to 17.
int32_t mod_pos(int32_t v, int32_t m) {
  const int32_t r = v % m;
  return r < 0 ? r + m : r;
}

// A retry keeps its models, and M_postRotate2 turns relative to the rotation a model has. Without
// this reset the row's angles would be added to those of the first attempt.
void reset_rotation(gameSystem& gs, int32_t slot) {
  const platform::ObjectId o = model_object(gs, slot);
  if (o != 0) scene(gs).set_rotation(o, {});
}

// "mon/mon05", "mon/boss07": model numbers up to 22 are monsters, the rest
// bosses counted from 23.
std::string monster_model_name(int32_t img_no) {
  const bool boss = img_no > 22;
  const int32_t n = boss ? img_no - 23 : img_no;
  std::string name = boss ? "mon/boss" : "mon/mon";
  // The names carry at least two digits, so 23 becomes "mon/boss00" and 22 stays "mon/mon22".
  if (n < 10) name += '0';
  name += std::to_string(n);
  return name;
}

// `i` is the place in the party and indexes the GameLib arrays; the character number `c` found
// there is the model slot. A `mode` other than 0 loads and places nothing and only puts the saved
// colour and alpha back on the figure. An empty place (c below 0) is skipped.
void party_model(gameSystem& gs, GameLib& app, int32_t mode, int32_t i, bool colour_white) {
  if (i < 0 || i >= save_var::kPartyOrderCount) return;
  const int32_t c = btl_ply_chr_no(app, i);
  if (c < 0) return;
  const bool retry = app.btl_retry_flg != 0;
  if (retry) reset_rotation(gs, c);
  if (mode != 0) {
    g3d_col_set_chr_sub(
        gs, app, i, app.btl_chr_col[static_cast<size_t>(i)][0], app.btl_chr_col[static_cast<size_t>(i)][1],
        app.btl_chr_col[static_cast<size_t>(i)][2], app.btl_chr_alpha_now[static_cast<size_t>(i)], 2, 0);
    return;
  }
  if (!retry) {
    fbx_data_read(gs, c, "cha/cha0" + std::to_string(c));
    // A fresh figure shows both its pictures; the battle counts the resting
    // picture, cell 0, as shown from the start.
    pose_materials_set(gs, c, 0);
    fbx_data_read(gs, c + kPartyShadowOfs, kShadowModel);
    // The shadow hangs under the figure's model, so it moves with the figure and needs no placing
    // of its own.
    obj_parent_set(gs, c, c + kPartyShadowOfs, kShadowNode);
  }
  btl_chr_pos_reset(gs, app, i, 0, 0.0f, 1.5f, 1.5f, 1.5f);
  if (colour_white) g3d_col_set_chr_sub(gs, app, i, 1, 1, 1, 1, 6, 0);
  // recolour and the nonzero modes read this value back, so a figure left faded by a first attempt
  // starts the retry at full alpha.
  app.btl_chr_alpha_now[static_cast<size_t>(i)] = 1.0f;
  if (retry) gs.cobj_ani_type[static_cast<size_t>(c)] = 0;
}

// An enemy's shadow under its model, unless its size class has none.
void enemy_shadow(gameSystem& gs, GameLib& app, int32_t chr_idx) {
  const int32_t n = btl_chr_emy_slot(app, chr_idx);
  if (n < 0) return;
  if (app.btl_chr_size[static_cast<size_t>(chr_idx)] == kNoShadowSize) return;
  // Without a model there is nothing to hang the shadow on.
  if (model_object(gs, kEnemySlotBase + n) == 0) return;
  fbx_data_read(gs, kEnemyShadowBase + n, kShadowModel);
  obj_parent_set(gs, kEnemySlotBase + n, kEnemyShadowBase + n, kShadowNode);
}

// The saved colour and alpha of combatant `i` with the hide rule.
void recolour(gameSystem& gs, GameLib& app, int32_t i) {
  const auto& col = app.btl_chr_col[static_cast<size_t>(i)];
  g3d_col_set_chr_sub(gs, app, i, col[0], col[1], col[2], app.btl_chr_alpha_now[static_cast<size_t>(i)], 0,
                      0);
}

// `q` must have length 1. t = 2 (u x v) is worked out once and used in both terms. A quarter turn
// about y (y = w = 0.7071) takes (0, 0, 1) to tx = 1.414, then x = 0.7071 * 1.414 = 1 and z = 1 -
// 1 = 0, so the result is (1, 0, 0).
platform::V3 rotate(const platform::Rot& q, const platform::V3& v) {
  // v + 2w (u x v) + 2 u x (u x v), u the vector part.
  const float tx = 2 * (q.y * v.z - q.z * v.y);
  const float ty = 2 * (q.z * v.x - q.x * v.z);
  const float tz = 2 * (q.x * v.y - q.y * v.x);
  return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
          v.z + q.w * tz + (q.x * ty - q.y * tx)};
}

int16_t screen_unit(float v) {
  // Clamping does not catch a NaN, and converting a float outside the integer's range is
  // undefined, so both are dealt with before the cast.
  if (!std::isfinite(v)) return 0;
  return static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f));
}

// The frame an enemy's standing clip starts on, 0-29: its own number mixed
// from the enemy slot and the monster's image.  The picture draws nothing
// from the game's random stream, so what a battle shows never changes what
// it rolls, and a retried battle stands as the first attempt did.
int32_t clip_start_frame(int32_t no, int32_t img_no) {
  // The slot number fills the high 32 bits and the image number the low ones, so no two pairs
  // share a starting value. The final modulo can still give two enemies the same frame.
  uint64_t z = static_cast<uint64_t>(static_cast<uint32_t>(no)) << 32 ^ static_cast<uint32_t>(img_no);
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The modulo is taken while the value is unsigned, which keeps the frame from coming out
  // negative.
  return static_cast<int32_t>(z % 30);
}

}  // namespace

// Shows pose cell `ptn` on character `a` by shifting texture coordinates, not by changing
// textures. Each character has two pose materials; anime_mat_tbl says which of them holds the
// cell. That one gets the cell's offset at scale 1 and the other gets zeros, so only one picture
// shows.
void pose_materials_set(gameSystem& gs, int32_t a, int32_t ptn) {
  const platform::ObjectId o = model_object(gs, a);
  if (o == 0 || a < 0 || a >= kPoseCharacters || ptn < 0 || ptn >= kPoseCells) return;
  auto& sc = scene(gs);
  const auto ua = static_cast<size_t>(a);
  // The table names the instance copies (" (Instance)"); the scene
  // compares with or without that suffix.
  const std::string_view wanted = ani_mat_name_tbl[2 * ua + anime_mat_tbl[static_cast<size_t>(ptn)]];
  // Character 4 shows every cell from one 4 x 4 sheet; the others take
  // their attack pictures from a strip.
  float ox = static_cast<float>(ptn % 4) * 0.25f;
  // Integer division gives the row and the remainder the column: cell 6 is row 1, column 2, thus
  // ox = 0.5 and oy = -0.25. Lower rows have negative offsets.
  float oy = -static_cast<float>(ptn / 4) * 0.25f;
  if (ptn >= kAttackCellFirst && a != 4) {
    // The lower bound prevents a modulo by 0 and the upper one keeps the index within four strip
    // offsets. With 3 pictures, the fifth attack cell (offset 4) shows picture 4 % 3 = 1 again.
    const int32_t cells = std::clamp<int32_t>(mat_atk_img_num[ua], 1, 4);
    ox = mat_tx_ofs_pos_tbl[ua][static_cast<size_t>((ptn - kAttackCellFirst) % cells)];
    oy = 0;
  }
  const int n = sc.material_count(o);
  for (int i = 0; i < n; ++i) {
    const std::string_view name = sc.material(o, i).name;
    // The shadow matches neither pose material, so the last branch would zero its coordinates.
    if (platform::material_name_is(name, kShadowNode)) continue;
    if (a == 4 || platform::material_name_is(name, wanted)) {
      sc.set_uv(o, i, ox, oy, 1, 1);
    } else {
      sc.set_uv(o, i, 0, 0, 0, 0);
    }
  }
}

// ------------------------------------------------------------------ clips

void btl_obj_animation_req(gameSystem& gs, int32_t model_slot, std::string_view clip, float fade,
                           int32_t mode) {
  const platform::ObjectId o = model_object(gs, model_slot);
  if (o == 0) return;
  auto& sc = scene(gs);
  const float seconds = fade;
  // `fade` matters only to mode 3 and to the default, which takes mode 1 and any number not
  // listed.
  switch (mode) {
    case 0:
      sc.play(o, clip);
      break;
    case 2:
      sc.queue(o, clip);
      break;
    case 3:
      sc.blend(o, clip, seconds);
      break;
    case 4:
      sc.rewind(o, clip);
      break;
    default:
      sc.cross_fade(o, clip, seconds);
      break;
  }
}

void obj_ani_end_set(gameSystem& gs, int32_t model_slot, std::string_view clip) {
  const platform::ObjectId o = model_object(gs, model_slot);
  if (o != 0) scene(gs).stop(o, clip);
}

void btl_emy_anime_set(gameSystem& gs, GameLib& app, int32_t no, int32_t mon_flags) {
  if (no < 0 || no >= kEnemyCount) return;
  const platform::ObjectId o = model_object(gs, kEnemySlotBase + no);
  if (o == 0) return;
  auto& sc = scene(gs);
  sc.stop(o, anime_name_tbl[0]);
  sc.set_clip_layer(o, emy_anime_name_tbl[0], emy_anime_layer_tbl[0]);
  // Either of the bits 0x100 and 0x400 is enough.
  if ((mon_flags & 0x500) != 0) sc.set_clip_layer(o, emy_anime_name_tbl[1], emy_anime_layer_tbl[1]);
  const int32_t battle = app.scr_hensu[save_var::kFacilityParam];
  // These two battles set the second clip's layer whatever the flags say, so this has to follow
  // the flag test.
  if (battle == 150 || battle == 160) {
    sc.set_clip_layer(o, emy_anime_name_tbl[1], 1);
    sc.set_clip_layer(o, emy_anime_name_tbl[2], 0);
  }
  sc.play(o, emy_anime_name_tbl[0]);
}

// ---------------------------------------------------------------- loading

void btl_chr_fbx_road(gameSystem& gs, GameLib& app, int32_t mode) {
  for (int32_t i = 0; i < save_var::kPartyOrderCount; ++i) party_model(gs, app, mode, i, true);
}

// Unlike the load of the whole party, this does not turn the figure white. The unload flag is
// raised even when `idx` names no party place.
void btl_chr_fbx_road_idx(gameSystem& gs, GameLib& app, int32_t mode, int32_t idx) {
  party_model(gs, app, mode, idx, false);
  gs.host.gsys.res_unload_req_flg = 1;
}

void btl_chr_pos_reset(gameSystem& gs, GameLib& app, int32_t idx, int32_t mode, float ofsz, float sx,
                       float sy, float sz) {
  if (idx < 0 || idx >= static_cast<int32_t>(app.btl_chr_pos_dat.size())) return;
  const auto& row = app.btl_chr_pos_dat[static_cast<size_t>(idx)];
  const int32_t s = btl_ply_chr_no(app, idx);
  const Vec3 p{row[0], row[1], row[2] + ofsz};
  M_postTranslate2(gs, s, p.x, p.y, p.z);
  // The saved place includes `ofsz`. btl_chr_model_pos falls back on it for a combatant without a
  // model.
  app.btl_chr_def_trans[static_cast<size_t>(idx)] = p;
  // Relative to the rotation it has: applied once after a load or a reset.
  if (mode == 0) M_postRotate2(gs, s, row[3], row[4], row[5]);
  M_postScale(gs, s, sx, sy, sz);
}

// `pos` decides how far this goes. From 0 up the enemy is loaded, animated and placed; with -1, as
// btl_fbx_tex_reset passes it, the model already in the slot stays and, outside a retry, only its
// texture is applied again.
void btl_mon_fbx_road(gameSystem& gs, GameLib& app, int32_t img_no, int32_t col, int32_t no, int32_t pos) {
  if (no < 0 || no >= kEnemyCount || img_no < 0) return;
  const int32_t s = kEnemySlotBase + no;
  if (app.btl_retry_flg != 0) {
    // The models of a retried battle are still there.
    reset_rotation(gs, s);
  } else {
    const std::string model = monster_model_name(img_no);
    if (pos != -1) fbx_data_read(gs, s, model);
    // Image 5 in colour 2 asks for "mon/mon05p2". Enemies of the same kind and colour share one
    // texture slot, because the name is looked up before anything is loaded.
    makeTexture_png_sub(gs, s, kEnemyTexBase + no, model + "p" + std::to_string(col), 0, 0, 0);
  }
  if (pos < 0) return;
  // Enemies of one kind do not move in step.
  M_animate2_sub(gs, s, clip_start_frame(no, img_no), 1);
  gs.cobj_ani_type[static_cast<size_t>(s)] = 0;
  // With four party places, enemy 2 is combatant 6. The checks below protect the combatant arrays;
  // the model itself is moved and turned either way.
  const int32_t e = no + app.btl_ply_max;
  const Vec3 p{emy_pos_get(gs, app, e, pos, 0), emy_pos_get(gs, app, e, pos, 1),
               emy_pos_get(gs, app, e, pos, 2)};
  M_postTranslate2(gs, s, p.x, p.y, p.z);
  if (combatant_ok(e)) app.btl_chr_def_trans[static_cast<size_t>(e)] = p;
  M_postRotate2(gs, s, emy_pos_get(gs, app, e, pos, 3), emy_pos_get(gs, app, e, pos, 4),
                emy_pos_get(gs, app, e, pos, 5));
  if (combatant_ok(e)) {
    const auto& sc = app.btl_chr_scale[static_cast<size_t>(e)];
    M_postScale(gs, s, sc[0], sc[1], sc[2]);
  }
}

namespace {

// The model texture `tex_name` on every material of the slot's instance,
// from the texture slot that already holds the name, or else loaded into
// `tex_idx` by `load`.
template <typename Load>
void model_texture_by_name(gameSystem& gs, int32_t obj_idx, int32_t tex_idx, std::string_view tex_name,
                           Load&& load) {
  int32_t slot = -1;
  // Unused entries hold empty names, so looking up an empty name would match the first of them.
  if (!tex_name.empty()) {
    for (int32_t k = 0; k < kTexSlots; ++k) {
      if (gs.keep_read_tex_name[static_cast<size_t>(k)] == tex_name) {
        slot = k;
        break;
      }
    }
  }
  // Only a load needs a valid `tex_idx`; a name already held is used whatever index was passed.
  if (slot < 0) {
    if (tex_idx < 0 || tex_idx >= kTexSlots) return;
    load(tex_idx);
    // Recorded whether or not the load worked. After a failed load the next request finds the
    // name, sees no texture in tex_tbl and does not load again until the names are cleared.
    gs.keep_read_tex_name[static_cast<size_t>(tex_idx)] = tex_name;
    slot = tex_idx;
  }
  // A picture that did not load leaves the model its own textures.
  if (gs.tex_tbl[static_cast<size_t>(slot)] != 0) set_material(gs, obj_idx, slot, 0, 0, 0);
}

}  // namespace

void makeTexture_png_sub(gameSystem& gs, int32_t obj_idx, int32_t tex_idx, std::string_view tex_name,
                         int32_t /*dblend*/, int32_t /*flg*/, int32_t /*reset_mode*/) {
  model_texture_by_name(gs, obj_idx, tex_idx, tex_name,
                        [&](int32_t no) { makeTexture_png(gs, no, tex_name); });
}

// Differs from makeTexture_png_sub only in the loader. Both use the same name table, so a texture
// loaded through one is found through the other.
void set_material_sub(gameSystem& gs, int32_t obj_idx, int32_t tex_idx, std::string_view tex_name,
                      int32_t /*dblend*/, int32_t /*flg*/, int32_t /*reset_mode*/) {
  model_texture_by_name(gs, obj_idx, tex_idx, tex_name,
                        [&](int32_t no) { makeTexture(gs, no, tex_name, 1); });
}

// Forgets the names only and frees no texture. It belongs with every release of model textures: a
// name left behind would lead model_texture_by_name to a slot whose texture is gone.
void keep_read_tex_name_reset(gameSystem& gs) {
  for (std::string& n : gs.keep_read_tex_name) n.clear();
}

void btl_fbx_tex_release(gameSystem& gs) {
  if (!gs.host.gsys.game_btl_flg) return;
  // The enemy models stay in their slots; just their textures go here, which is why
  // btl_fbx_tex_reset can restore them with `pos` -1.
  for (int32_t t = kEnemyTexBase; t < kEnemyTexBase + kEnemyCount; ++t) deleteTexture2(gs, t);
  for (int32_t s = kEnemyShadowBase; s < kEnemyShadowBase + kEnemyCount; ++s) {
    deleteGameObject(gs, s, 0);
    const platform::ObjectId o = model_object(gs, s);
    if (o != 0) scene(gs).destroy(o);
    gs.cobj_data_obj[static_cast<size_t>(s)] = 0;
    // One NUL character, not an empty string: its length is 1, so it equals neither "" nor the
    // shadow's model name.
    gs.keep_read_fbx_name[static_cast<size_t>(s)] = std::string(1, '\0');
  }
  keep_read_tex_name_reset(gs);
  image_delete(gs, gs.app(), kBattleSheetSlot);
  gs.host.gsys.btl_release_tex_flg = true;
  // Comes last, once the shadows are destroyed and the sheet is deleted, so that what they alone
  // used is unreferenced by now.
  scene(gs).release_unreferenced();
}

void btl_fbx_tex_reset(gameSystem& gs) {
  // Does nothing unless a release came before it; the flag is cleared below, so one release is
  // answered by one rebuild.
  if (!gs.host.gsys.btl_release_tex_flg) return;
  GameLib& app = gs.app();
  btl_chr_fbx_road(gs, app, 1);
  const int32_t ply = std::clamp<int32_t>(app.btl_ply_max, 0, kCombatants);
  // The lower bound is the party's size, so a total smaller than that gives no enemies and not a
  // negative enemy number.
  const int32_t all = std::clamp<int32_t>(app.btl_chr_max, ply, kCombatants);
  for (int32_t i = 0; i < ply; ++i) recolour(gs, app, i);
  for (int32_t i = ply; i < all; ++i) {
    const int32_t n = i - ply;
    btl_mon_fbx_road(gs, app, app.btl_chr_img_no[static_cast<size_t>(i)],
                     app.btl_chr_col_no[static_cast<size_t>(i)], n, -1);
    enemy_shadow(gs, app, i);
    recolour(gs, app, i);
  }
  btl_map_png_set(gs, app, app.keep_btl_field);
  gs.host.gsys.btl_release_tex_flg = false;
  btl_cam_alpha_tra_reset(gs, app, 1);
}

// The sixth entry of the party order selects one more portrait slot to free. An entry outside 0-6
// frees slot 58 alone.
void menu_bup_sub_img_del(gameSystem& gs, GameLib& app) {
  const int32_t c = app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + 5)];
  if (c >= 0 && c < static_cast<int32_t>(kPortraitOf.size()))
    image_delete(gs, app, kPortraitOf[static_cast<size_t>(c)]);
  image_delete(gs, app, kPortraitSlot);
}

void set_3d_camera(gameSystem&, GameLib& app, int32_t type, int32_t /*mode*/, int32_t /*time*/,
                   int32_t /*wait*/) {
  // Asking for the current preset changes nothing, even if _cam or _rot was altered since it was
  // set.
  if (type == app.btl_gcam_type) return;
  if (type < 0 || type >= kBattleCameraPresets) return;
  // A row holds the place in values 0-2, the angles in 3-5 and the field of view in 6.
  const auto& row = btl_cam_dat[static_cast<size_t>(type)];
  app._cam = {row[0], row[1], row[2]};
  const platform::Rot r = platform::euler_rotation(row[3], row[4], row[5]);
  app._rot = {r.x, r.y, r.z, r.w};
  app.btl_gcam_type = type;
  app.field_of_view = row[6];
}

// ------------------------------------------------------------- per frame

void chr_mat_tex_ofs_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t ptn) {
  if (idx < 0 || idx >= save_var::kPartyOrderCount) return;
  if (ptn < 0 || ptn >= kPoseCells) return;
  // A pose held for many frames is requested again and again; the remembered cell saves the walk
  // over the materials.
  if (ptn == app.now_ani_ptn_idx[static_cast<size_t>(idx)]) return;
  const int32_t a = btl_ply_chr_no(app, idx);
  if (a < 0) return;
  pose_materials_set(gs, a, ptn);
  app.now_ani_ptn_idx[static_cast<size_t>(idx)] = static_cast<int8_t>(ptn);
}

// Only the x scale counts: 1.5 gives 150. An index outside the combatants answers 100, a scale
// that is not finite 0. The bounds keep the value within int32_t, as a larger float could not be
// converted.
int32_t chr_draw_rate_get(const GameLib& app, int32_t idx) {
  if (!combatant_ok(idx)) return 100;
  const float v = app.btl_chr_scale[static_cast<size_t>(idx)][0] * 100.0f;
  if (!std::isfinite(v)) return 0;
  return static_cast<int32_t>(std::clamp(v, -1e9f, 1e9f));
}

void emy_draw_ptn_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t /*ptn*/, int32_t /*ptn2*/,
                      int32_t /*x*/, int32_t /*y*/, int32_t /*flg*/, int32_t /*kage_flg*/) {
  const int32_t n = btl_chr_emy_slot(app, idx);
  if (n < 0) return;
  const auto ui = static_cast<size_t>(idx);
  // The bob repeats every 20 ticks of sysTim.
  const float bob = btl_chr_bob_tbl[static_cast<size_t>(mod_pos(app.sysTim, 20))];
  float shake = 0;
  // The shake needs a hit being shown, draw_dam_num_chk set and bit 0x40 of the monster's value 21
  // clear. It stands 0.01 to one side for two ticks and to the other for the next two.
  if (dam_draw_now_chk(gs, app, idx) != 0 && app.draw_dam_num_chk &&
      (app.monster_dat_tbl[static_cast<size_t>(n)][21] & 0x40) == 0) {
    shake = mod_pos(app.sysTim, 4) < 2 ? -0.01f : 0.01f;
  }
  const bool floating = (app.btl_chr_flg2[ui] & flg2_float) != 0;
  const Vec3& d = app.btl_chr_def_trans[ui];
  // Each frame starts from the saved home place, so bob and shake never add up.
  M_postTranslate2(gs, kEnemySlotBase + n, d.x + shake, d.y + (floating ? bob : 0), d.z);
  if (app.btl_chr_size[ui] != kNoShadowSize) {
    // The shadow stays on the ground under a floating model.
    const platform::ObjectId sh = model_object(gs, kEnemyShadowBase + n);
    // The position is relative to the model, so the bob is subtracted again: a bob of 0.05 gives
    // -0.15, which at model scale 1 is always 0.1 below the home height.
    if (sh != 0) scene(gs).set_local_position(sh, {0, floating ? -0.1f - bob : 0, 0});
  }
  g3d_req(gs, model_object(gs, kEnemySlotBase + n));
  app.trans_mode = 0;
}

void btl_chr_2d_pos_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t obj_idx) {
  if (!combatant_ok(idx)) return;
  const platform::ObjectId o = model_object(gs, obj_idx);
  if (o == 0) return;
  const platform::SceneCamera& cam = gs.g3d_cam;
  const platform::V3 p = scene(gs).position(o);
  // For a rotation of length 1, negating the vector part gives the inverse, which turns world
  // directions into the camera's.
  const platform::Rot inv{-cam.rotation.x, -cam.rotation.y, -cam.rotation.z, cam.rotation.w};
  const platform::V3 c = rotate(inv, {p.x - cam.position.x, p.y - cam.position.y, p.z - cam.position.z});
  const auto& r = gs.host.pf.renderer;
  const float vw = cam.view_w * static_cast<float>(r.width());
  const float vh = cam.view_h * static_cast<float>(r.height());
  const float aspect = vh > 0 ? vw / vh : 1.0f;
  // Both fallbacks to 1 keep the divisions below from dividing by zero when the view has no size.
  const float hh = cam.half_height > 0 ? cam.half_height : 1.0f;
  // The viewport point, from the view's bottom left.
  const float vx = 0.5f + c.x / (2 * hh * aspect);
  // Depth (c.z) plays no part, as the projection is parallel. With half height 5, c.y = 2.5 gives
  // 0.5 + 2.5 / 10 = 0.75 from the bottom, and on a 480 unit screen (1 - 0.75) * 480 = 120 from
  // the top.
  const float vy = 0.5f + c.y / (2 * hh);
  const auto ui = static_cast<size_t>(idx);
  app.btl_chr_down_x[ui] = screen_unit(vx * static_cast<float>(gs.screen_width));
  app.btl_chr_down_y[ui] = screen_unit((1 - vy) * static_cast<float>(gs.screen_height));
  app.btl_chr_cen_x[ui] = app.btl_chr_down_x[ui];
  // The centre lies half the combatant's height above the model's point, as screen y grows
  // downwards; a height of 81 moves it up by 40.
  app.btl_chr_cen_y[ui] = static_cast<int16_t>(app.btl_chr_down_y[ui] - (app.btl_chr_height[ui] >> 1));
}

// ------------------------------------------------------------ image slots

int32_t btl_chr_img_set(gameSystem&, GameLib& app, int32_t img_no, int32_t pal_flg, int32_t /*idx*/) {
  // With `pal_flg` 0 an image already in the table shares its slot: found at entry 2, it answers
  // 25. Any other value takes a free entry even for a known image. A full table answers -1, which
  // differs from the 17 for no picture.
  if (img_no < 0) return kNoMonImg;
  auto& tbl = app.mst_img_tbl;
  if (pal_flg == 0) {
    for (size_t k = 0; k < tbl.size(); ++k) {
      if (tbl[k] == img_no) return kMonImgFirst + static_cast<int32_t>(k);
    }
  }
  for (size_t k = 0; k < tbl.size(); ++k) {
    if (tbl[k] >= 0) continue;
    tbl[k] = static_cast<int16_t>(img_no);
    // Clears the four pattern values that belong to the new slot: entry 2 starts at 4 * (547 + 2)
    // = 2196.
    const size_t p = 4 * (static_cast<size_t>(kMonImgPattern) + k);
    for (size_t j = 0; j < 4; ++j) app.all_ptn[p + j] = 0;
    return kMonImgFirst + static_cast<int32_t>(k);
  }
  return -1;
}

void deleteObjRec(gameSystem& gs, int32_t no) {
  deleteGameObjectRec(gs, no);
}

// Answers where the model stands now, moves included, and the saved home place only when there is
// no model.
Vec3 btl_chr_model_pos(gameSystem& gs, const GameLib& app, int32_t i) {
  if (i < 0 || i >= static_cast<int32_t>(app.btl_chr_def_trans.size())) return {};
  const platform::ObjectId o = model_object(gs, btl_chr_model_slot(app, i));
  if (o == 0) return app.btl_chr_def_trans[static_cast<size_t>(i)];
  const platform::V3 p = gs.host.pf.scene.position(o);
  return {p.x, p.y, p.z};
}

void btl_chr_turn_away(gameSystem& gs, GameLib& app, int32_t c) {
  // The half turn is relative, so a second one would turn the combatant back; btl_chr_vector makes
  // repeated calls harmless.
  if (c < 0 || c >= kBtlChrSlots || app.btl_chr_vector[static_cast<size_t>(c)] != 0) return;
  app.btl_chr_vector[static_cast<size_t>(c)] = 1;
  const int32_t slot = btl_chr_model_slot(app, c);
  if (slot < 0) return;
  M_postRotate2(gs, slot, 0, 180, 0);
  const auto& sc = app.btl_chr_scale[static_cast<size_t>(c)];
  // In the model's own axes a half turn about y negates x and z. The negative z scale undoes the z
  // part, which leaves the figure mirrored left to right.
  M_postScale(gs, slot, sc[0], sc[1], -sc[2]);
}

void btl_chr_turn_back(gameSystem& gs, GameLib& app, int32_t c) {
  if (c < 0 || c >= kBtlChrSlots || app.btl_chr_vector[static_cast<size_t>(c)] == 0) return;
  app.btl_chr_vector[static_cast<size_t>(c)] = 0;
  const int32_t slot = btl_chr_model_slot(app, c);
  if (slot < 0) return;
  // The second half turn completes 360 degrees, and the positive z scale ends the mirroring. This
  // holds only after btl_chr_turn_away, which the flag test ensures.
  M_postRotate2(gs, slot, 0, 180, 0);
  const auto& sc = app.btl_chr_scale[static_cast<size_t>(c)];
  M_postScale(gs, slot, sc[0], sc[1], sc[2]);
}

void btl_chr_img_init(gameSystem& gs, GameLib& app) {
  // Slot 32 holds the background sheet, so btl_btbg_choice_set calls this before btl_map_png_set;
  // the other order would free the sheet just loaded.
  for (int32_t slot : {17, 18, 32, 7}) Iimage_free(gs, slot);
  for (int32_t slot = 23; slot <= 31; ++slot) Iimage_free(gs, slot);
  // Must go with freeing slots 23-31: btl_chr_img_set would otherwise find an old entry and answer
  // a slot whose picture is gone.
  app.mst_img_tbl.fill(-1);
  // Every character that can fight has its model slot, 6 and 7 included.
  for (int32_t no = 0; no <= 7; ++no) deleteGameObjectRec(gs, no);
  // Above 15, model slots 8-13 and texture slots 108-113 are kept. The texture names are cleared
  // below all the same, so the next request by name loads afresh.
  if (app.btl_short_cut_num <= 15) {
    for (int32_t no = 8; no <= 13; ++no) deleteGameObjectRec(gs, no);
    for (int32_t no = 108; no <= 113; ++no) deleteTexRec(gs, no);
  }
  // The effects the battle held (charge marks, the boss glow) end with its
  // images: a mark forgotten here would loop on unseen.
  btl_held_effects_end(gs, app);
  keep_read_tex_name_reset(gs);
}

}  // namespace game
