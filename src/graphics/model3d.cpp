/*
 * Loads 3D models, poses and colours their instances, and sets the camera that views them. A slot
 * can hold a template read from a resource and an instance made from it; an instance may come from
 * another slot's template when the name is already cached. Deletion is either immediate or marked
 * first and carried out by a later sweep. For drawing, draw3d_start flushes and opens a layer, a
 * camera call places the view, g3d_req puts models on that layer, and draw3d_end flushes and
 * returns to 2D. The camera calls share g3d_cam, which is sent whenever a layer camera is open.
 */
#include "graphics/model3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/codes/capacities.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "state/party.h"

namespace game {

namespace {

// What a released slot's name becomes: one character of code 0, which no
// resource is called.
const std::string kReleasedName(1, '\0');

constexpr float kViewHalfHeight = 3;  // world units from the centre to the top
constexpr float kShake = 0.1f;
constexpr float kHideY = 7;  // a hidden combatant is lifted above the view
constexpr int32_t kHiddenQueue = 200;

bool slot_ok(int32_t no) {
  return no >= 0 && no < kModelSlots;
}
bool template_slot_ok(int32_t no) {
  return no >= 0 && no < kModelTemplates;
}
bool tex_slot_ok(int32_t no) {
  return no >= 0 && no < kTexSlots;
}

platform::Scene3D& scene(gameSystem& gs) {
  return gs.host.pf.scene;
}

// Only raises the request flag; nothing is unloaded at this point.
void unload_request(gameSystem& gs) {
  gs.host.gsys.res_unload_req_flg = 1;
}

// Drops the template cached in slot `no`; true when there was one.
bool drop_template(gameSystem& gs, int32_t no) {
  if (!template_slot_ok(no) || gs.gobj3d_tbl[no] == 0) return false;
  scene(gs).release_model(gs.gobj3d_tbl[no]);
  gs.gobj3d_tbl[no] = 0;
  return true;
}

// Destroys the instance of slot `no` with everything hung under it; true
// when there was one.
bool drop_instance(gameSystem& gs, int32_t no) {
  if (!slot_ok(no) || gs.cobj_data_obj[no] == 0) return false;
  const bool alive = scene(gs).exists(gs.cobj_data_obj[no]);
  if (alive) scene(gs).destroy(gs.cobj_data_obj[no]);
  // The slot is cleared even when the instance had already gone with its parent, but the result is
  // then false, because nothing was destroyed here.
  gs.cobj_data_obj[no] = 0;
  return alive;
}

// Folds only A to Z, so the result does not depend on the locale.
char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

// Several names may share one slot: cha03 and cha06 both lead to 103.
struct TexName {
  std::string_view name;
  int32_t slot;
};

// Model material names and the texture slots their pictures go to.
constexpr std::array<TexName, 22> kTexNames{{
    {"boss00_0", 108}, {"boss00_1", 109}, {"boss00_0_g", 108}, {"boss00_1_g", 109}, {"cha00", 100},
    {"cha01", 101},    {"cha02", 102},    {"cha03", 103},      {"cha04", 104},      {"cha05", 105},
    {"cha06", 103},    {"w00_0", 114},    {"w01_0", 115},      {"w02_0", 116},      {"w03_0", 117},
    {"w04_0", 118},    {"w05_0", 119},    {"w06_0", 117},      {"boss08", 105},     {"boss09", 109},
    {"boss10", 104},   {"w07", 151},
}};

// A quaternion from the game's records; a zero or broken one is no turn.
platform::Rot rot_of(const Quat& q) {
  const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Written as !(n > ...) so that a NaN length is caught too. Anything longer is scaled to unit
  // length: (0, 0, 0, 2) becomes (0, 0, 0, 1).
  if (!(n > 1e-6f) || !std::isfinite(n)) return {};
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// The model slot of combatant `chr_idx` and the alpha its model is given,
// by the first step of the hide rule; -1 when the combatant has no model.
int32_t combatant_model_slot(const GameLib& app, int32_t chr_idx, int32_t max_ofs) {
  // Indexes below btl_ply_max + max_ofs belong to the party. Enemies are counted from btl_ply_max
  // without max_ofs: with btl_ply_max 4 and max_ofs 0, index 6 is enemy 2 and gets slot
  // kEnemySlotBase + 2.
  if (chr_idx < app.btl_ply_max + max_ofs) return btl_ply_chr_no(app, chr_idx);
  const int32_t n = chr_idx - app.btl_ply_max;
  return in_range(n, cap::kEnemies) ? kEnemySlotBase + n : -1;
}

void send_camera(gameSystem& gs) {
  // With no layer open the camera stays in g3d_cam only.
  if (gs.gcam != 0) gs.host.pf.renderer.set_scene_camera(gs.gcam, gs.g3d_cam);
}

}  // namespace

// The functions below look up instances through this. A result other than 0 also proves that
// `slot` is in range, so they index the per-slot arrays with it without checking again.
platform::ObjectId model_object(const gameSystem& gs, int32_t slot) {
  if (!slot_ok(slot)) return 0;
  const platform::ObjectId o = gs.cobj_data_obj[slot];
  // An instance destroyed with its parent is gone from the scene.
  return o != 0 && gs.host.pf.scene.exists(o) ? o : 0;
}

// ------------------------------------------------------ templates, instances

int32_t fbx_read_chk(const gameSystem& gs, std::string_view fname) {
  for (int32_t i = 0; i < kModelSlots; ++i) {
    // Unused slots have an empty name and are skipped, so an empty `fname` finds nothing.
    const std::string& n = gs.keep_read_fbx_name[i];
    if (!n.empty() && n == fname) return i;
  }
  return -1;
}

// The old template is released before the read, so a missing resource leaves the slot without a
// template rather than with the old one.
void makeGameObject(gameSystem& gs, int32_t no, std::string_view name) {
  deleteGameObject(gs, no, 0);
  if (!template_slot_ok(no)) return;
  std::vector<uint8_t> bytes;
  if (!gs.host.pf.resources.read_all(platform::ResKind::Model, name, bytes)) return;
  gs.gobj3d_tbl[no] = scene(gs).load_model(bytes);
}

// Gives slot `obj_idx` a new instance of `fname`, reading the resource only when no slot has it
// cached. If slot 3 already caches the name and 7 is asked for, the instance in 7 is made from
// template 3 and slot 7's own template and name stay as they were.
void fbx_data_read(gameSystem& gs, int32_t obj_idx, std::string_view fname) {
  if (!slot_ok(obj_idx)) return;
  int32_t k = fbx_read_chk(gs, fname);
  if (k == -1) {
    makeGameObject(gs, obj_idx, fname);
    // The name is recorded only after a successful load; otherwise later loads would find a slot
    // that has no template.
    if (template_slot_ok(obj_idx) && gs.gobj3d_tbl[obj_idx] != 0) gs.keep_read_fbx_name[obj_idx] = fname;
    k = obj_idx;
  }
  // The slot's earlier instance stays in the scene: only the sweep and the
  // destruction of a parent take instances away.
  if (template_slot_ok(k) && gs.gobj3d_tbl[k] != 0) {
    const platform::ObjectId o = scene(gs).instantiate(gs.gobj3d_tbl[k]);
    // When no instance can be made, the slot keeps the one it had, though its animation state
    // below is still reset.
    if (o != 0) gs.cobj_data_obj[obj_idx] = o;
  }
  // Clears a deletion mark left for the slot's former instance, so the next sweep does not take
  // the new one.
  gs.cobj_data_del_flg[obj_idx] = false;
  gs.cobj_ani_tim[obj_idx] = 0;
  gs.cobj_ani_st[obj_idx] = 0;
  gs.cobj_ani_stop[obj_idx] = 0;
  gs.cobj_ani_loop_flg[obj_idx] = false;
  // Length 0 ends a running scale animation, since M_postScaleStep returns once the count has
  // reached the length.
  gs.cobj_scl_len[obj_idx] = 0;
}

// Hangs one instance on the node `pname` of another and drops the offset and scale it had. Nothing
// changes unless both instances are alive and the node is found.
void obj_parent_set(gameSystem& gs, int32_t chr_obj_idx, int32_t wep_obj_idx, std::string_view pname) {
  const platform::ObjectId chr = model_object(gs, chr_obj_idx);
  const platform::ObjectId wep = model_object(gs, wep_obj_idx);
  if (chr == 0 || wep == 0) return;
  const platform::ObjectId node = scene(gs).find(chr, pname);
  if (node == 0) return;
  auto& sc = scene(gs);
  sc.attach(wep, node);
  if (sc.parent(wep) != node) return;  // the node lies in the tree of `wep`
  sc.set_rotation(wep, {});
  sc.set_local_position(wep, {});
  sc.set_local_scale(wep, {1, 1, 1});
}

// Takes an object directly instead of a slot and places it at `pos` relative to the node. Unlike
// obj_parent_set it does not reset rotation or scale.
void obj_parent_set2(gameSystem& gs, int32_t chr_obj_idx, platform::ObjectId gobj, std::string_view pname,
                     const Vec3& pos) {
  const platform::ObjectId chr = model_object(gs, chr_obj_idx);
  auto& sc = scene(gs);
  if (chr == 0 || gobj == 0 || !sc.exists(gobj)) return;
  const platform::ObjectId node = sc.find(chr, pname);
  if (node == 0) return;
  sc.attach(gobj, node);
  if (sc.parent(gobj) != node) return;  // the node lies in the tree of `gobj`
  sc.set_local_position(gobj, {pos.x, pos.y, pos.z});
}

void set_material(gameSystem& gs, int32_t cobj_num, int32_t tex_num, int32_t /*dblend*/, int32_t /*flg*/,
                  int32_t /*reset_mode*/) {
  const platform::ObjectId o = model_object(gs, cobj_num);
  if (o == 0) return;
  auto& sc = scene(gs);
  // With -2 each material gets the picture its own name stands for, and a material with an unknown
  // name keeps its texture. Any other valid number gives that one texture to the whole model;
  // further negative numbers do nothing.
  if (tex_num == -2) {
    const int n = sc.material_count(o);
    for (int i = 0; i < n; ++i) {
      const int32_t t = tex_name_to_no(sc.material(o, i).name);
      if (t >= 0) sc.set_texture(o, i, gs.tex_tbl[static_cast<size_t>(t)]);
    }
    return;
  }
  if (!tex_slot_ok(tex_num)) return;
  sc.set_texture(o, -1, gs.tex_tbl[static_cast<size_t>(tex_num)]);
}

int32_t tex_name_to_no(std::string_view name) {
  // Only the part before the first blank counts, and case does not: "CHA02 x" is looked up as
  // "CHA02" and gives 102. A name that starts with a blank becomes empty and gives -1.
  const size_t blank = name.find(' ');
  if (blank != std::string_view::npos) name = name.substr(0, blank);
  for (const TexName& t : kTexNames) {
    if (equal_ignoring_case(name, t.name)) return t.slot;
  }
  return -1;
}

// ----------------------------------------------------------------- deletion

void deleteGameObject(gameSystem& gs, int no, int mode) {
  // Mode 0 releases the template of slot `no` at once and leaves its instance in the scene. Mode 1
  // deletes texture `no` at once. Mode -1 ignores `no` and sweeps what deleteGameObjectRec and
  // deleteTexRec have marked. Other modes do nothing.
  if (mode == 0) {
    if (!drop_template(gs, no)) return;
    unload_request(gs);
    gs.cobj_data_del_flg[static_cast<size_t>(no)] = false;
    // Without this fbx_read_chk would still find the name here, and fbx_data_read would skip the
    // read and have no template to instantiate.
    gs.keep_read_fbx_name[static_cast<size_t>(no)] = kReleasedName;
    return;
  }
  if (mode == 1) {
    if (!tex_slot_ok(no) || gs.tex_tbl[static_cast<size_t>(no)] == 0) return;
    deleteTexture2(gs, no);
    unload_request(gs);
    gs.cobj_tex_del_flg[static_cast<size_t>(no)] = false;
    return;
  }
  if (mode != -1) return;
  bool dropped = false;
  for (int32_t t = kModelTexFirst; t <= kModelTexLast; ++t) {
    if (!gs.cobj_tex_del_flg[t]) continue;
    if (gs.tex_tbl[t] != 0) {
      deleteTexture2(gs, t);
      dropped = true;
    }
    // The mark goes even when the texture was already gone, so it cannot hit a picture loaded into
    // the slot later.
    gs.cobj_tex_del_flg[t] = false;
  }
  for (int32_t i = 0; i < kModelTemplates; ++i) {
    if (!gs.cobj_data_del_flg[i]) continue;
    // The template cached here goes too: the next load of its name reads
    // the resource again.
    dropped |= drop_template(gs, i);
    // |= makes the call even when `dropped` is already true; a short-circuiting || would leave the
    // instance standing.
    dropped |= drop_instance(gs, i);
    gs.cobj_data_del_flg[i] = false;
    gs.keep_read_fbx_name[i] = kReleasedName;
  }
  // One request covers the whole sweep, and there is none when the marks led to nothing.
  if (dropped) unload_request(gs);
}

// Only marks the slot; the model stays usable until deleteGameObject runs with mode -1. Loading
// into the slot before then removes the mark.
void deleteGameObjectRec(gameSystem& gs, int32_t no) {
  if (model_object(gs, no) != 0) gs.cobj_data_del_flg[static_cast<size_t>(no)] = true;
}

void deleteTexRec(gameSystem& gs, int32_t no) {
  if (tex_slot_ok(no) && gs.tex_tbl[static_cast<size_t>(no)] != 0)
    gs.cobj_tex_del_flg[static_cast<size_t>(no)] = true;
}

// Forgets the marks without deleting what they pointed to.
void obj_del_flg_ini(gameSystem& gs) {
  gs.cobj_data_del_flg.fill(false);
  gs.cobj_tex_del_flg.fill(false);
  gs.host.gsys.game_btl_flg = false;
  gs.host.gsys.btl_release_tex_flg = false;
}

// --------------------------------------------------------------- transforms

void M_postTranslate2(gameSystem& gs, int32_t cobj_num, float x, float y, float z) {
  const platform::ObjectId o = model_object(gs, cobj_num);
  if (o != 0) scene(gs).set_position(o, {x, y, z});
}

void M_postRotate2(gameSystem& gs, int32_t cobj_num, float x, float y, float z) {
  const platform::ObjectId o = model_object(gs, cobj_num);
  if (o == 0) return;
  auto& sc = scene(gs);
  // About the instance's own axes: the Euler turn first, then the turn it had.
  sc.set_local_rotation(o, platform::rot_multiply(platform::euler_rotation(x, y, z), sc.local_rotation(o)));
}

// Replaces the turn, so repeating a call changes nothing, whereas each call of M_postRotate2 turns
// the instance further.
void M_postRotate(gameSystem& gs, int32_t cobj_num, float x, float y, float z) {
  const platform::ObjectId o = model_object(gs, cobj_num);
  if (o != 0) scene(gs).set_local_rotation(o, platform::euler_rotation(x, y, z));
}

void M_postScale(gameSystem& gs, int32_t cobj_num, float x, float y, float z) {
  const platform::ObjectId o = model_object(gs, cobj_num);
  if (o != 0) scene(gs).set_local_scale(o, {x, y, z});
}

// Only records the start, goal and length; the scale moves when M_postScaleStep is called, once
// for each step.
void M_postScaleAnim(gameSystem& gs, int32_t cobj_num, float x, float y, float z, int32_t steps) {
  const platform::ObjectId o = model_object(gs, cobj_num);
  if (o == 0) return;
  if (steps <= 0) {
    M_postScale(gs, cobj_num, x, y, z);
    return;
  }
  const auto n = static_cast<size_t>(cobj_num);
  // Starting from the present scale lets a new animation take over from an unfinished one without
  // a jump.
  gs.cobj_scl_from[n] = scene(gs).local_scale(o);
  gs.cobj_scl_to[n] = {x, y, z};
  gs.cobj_scl_tim[n] = 0;
  // The length is held in 16 bits, so 40000 steps are cut to 32767 instead of wrapping to a
  // negative number.
  gs.cobj_scl_len[n] = static_cast<int16_t>(std::min<int32_t>(steps, INT16_MAX));
}

void M_postScaleStep(gameSystem& gs, int32_t cobj_num) {
  const platform::ObjectId o = model_object(gs, cobj_num);
  if (o == 0) return;
  const auto n = static_cast<size_t>(cobj_num);
  if (gs.cobj_scl_tim[n] >= gs.cobj_scl_len[n]) return;
  ++gs.cobj_scl_tim[n];
  // The count is raised first, so the first call already moves and the last lands on the goal.
  // From 1 to 2 in 4 steps the scale is 1.25, 1.5, 1.75 and 2; a fifth call does nothing.
  const float f = static_cast<float>(gs.cobj_scl_tim[n]) / static_cast<float>(gs.cobj_scl_len[n]);
  const platform::V3 a = gs.cobj_scl_from[n], b = gs.cobj_scl_to[n];
  scene(gs).set_local_scale(o, {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f});
}

// ------------------------------------------------------------------ colours

void g3d_col_set(gameSystem& gs, int32_t gobj_idx, platform::Rgba col) {
  g3d_col_set_sub(gs, model_object(gs, gobj_idx), col);
}

void g3d_col_set_sub(gameSystem& gs, platform::ObjectId obj, platform::Rgba col) {
  if (obj != 0 && scene(gs).exists(obj)) scene(gs).set_colour(obj, -1, col);
}

void g3d_col_set_chr_sub(gameSystem& gs, GameLib& app, int32_t chr_idx, float r, float g, float b, float a,
                         int32_t max_ofs, int32_t /*hako_idx*/) {
  if (chr_idx < 0 || chr_idx >= static_cast<int32_t>(app.btl_chr_alpha_now.size())) return;
  const int32_t slot = combatant_model_slot(app, chr_idx, max_ofs);
  float alpha = a;
  if (chr_idx >= app.btl_ply_max + max_ofs) {
    // A see-through enemy shows at half its alpha.
    const int32_t f2 = app.btl_chr_flg2[static_cast<size_t>(chr_idx)];
    if (f2 >= 0 && (f2 & flg2_mon_trait) != 0) alpha = a * 0.5f;
  }
  if (slot >= 0) g3d_col_set(gs, slot, {r, g, b, alpha});
  // With an offset only the colour is set; the lift and the remembered alpha below are left alone.
  if (max_ofs != 0) return;
  const platform::ObjectId o = slot >= 0 ? model_object(gs, slot) : 0;
  float& now = app.btl_chr_alpha_now[static_cast<size_t>(chr_idx)];
  if (o != 0) {
    // A model that cannot be seen is put out of the view, and back on the
    // ground once it shows again.
    const platform::V3 p = scene(gs).position(o);
    if (a == 0) {
      scene(gs).set_position(o, {p.x, kHideY, p.z});
    } else if (now == 0) {
      // Only the change from hidden to shown resets the height, so a visible model keeps the y it
      // was given.
      scene(gs).set_position(o, {p.x, 0, p.z});
    }
  }
  // Keeps the alpha asked for, not the halved one: a see-through enemy given 1 is drawn at 0.5 but
  // remembered as 1. It is kept even when there is no model.
  now = a;
}

// -------------------------------------------------------------------- clips

void M_animate2_sub(gameSystem& gs, int32_t cobj_num, int32_t time, int32_t loop) {
  g3d_animation(gs, model_object(gs, cobj_num), time, loop);
}

void M_animate2(gameSystem& gs, int32_t cobj_num) {
  if (cobj_num < 0 || cobj_num >= kModelSlots) return;
  const auto n = static_cast<size_t>(cobj_num);
  int32_t t = gs.cobj_ani_tim[n] + gs.cobj_ani_st[n];
  // With the stop flag the clip holds its end frame: start 20 and elapsed 50 make 70, which an end
  // of 60 cuts to 60. Without the flag the time runs on.
  if (gs.cobj_ani_stop[n] != 0 && t > gs.cobj_ani_ed[n]) t = gs.cobj_ani_ed[n];
  M_animate2_sub(gs, cobj_num, t, gs.cobj_ani_loop_flg[n] ? 1 : 0);
}

float obj_ani_time_get(gameSystem& gs, int32_t obj_idx, std::string_view ani_name) {
  const platform::ObjectId o = model_object(gs, obj_idx);
  if (o == 0 || !scene(gs).exists(o)) return 0;
  return scene(gs).clip_time(o, ani_name);
}

void g3d_animation(gameSystem& gs, platform::ObjectId obj, int32_t time, int32_t loop) {
  if (obj == 0 || !scene(gs).exists(obj)) return;
  auto& sc = scene(gs);
  // `time` counts thirtieths, so 45 becomes 1.5.
  float t = static_cast<float>(time) / 30.0f;
  if (loop != 0) {
    // Taken modulo the default clip's length, whether the clip loops or not.
    const float len = sc.clip_length(obj, "");
    if (len > 0) {
      t = std::fmod(t, len);
      // fmod keeps the sign of its first operand, so a negative time needs one length added: -0.5
      // in a clip of length 2 becomes 1.5.
      if (t < 0) t += len;
    }
  }
  sc.set_clip_time(obj, "", t);
}

// ------------------------------------------------------------------ 3D view

void g3d_req_init(gameSystem& gs, float x, float y, float w, float h, float c_near, float c_far) {
  if (gs.cam_layer < 1 || gs.cam_layer > kLayerMax) {
    gs.gcam = 0;
    gs.gobj2d = 0;
    return;
  }
  gs.gcam = gs.gcam_tbl[static_cast<size_t>(gs.cam_layer)];
  gs.gobj2d = gs.gobj2d_tbl[static_cast<size_t>(gs.cam_layer)];
  auto& r = gs.host.pf.renderer;
  const auto W = static_cast<float>(r.width()), H = static_cast<float>(r.height());
  platform::SceneCamera cam;
  cam.depth = gs.cam_layer;
  cam.cull_mask = 1u << gs.cam_layer;
  // The rectangle in pixels from the bottom left, as a fraction of the display.
  cam.view_x = (gs.view_x + gs.view_scale * x) / W;
  // y is given from the top but the viewport counts from the bottom: with a screen height of 640,
  // y 100 and h 200 leave 340 units below the rectangle.
  cam.view_y = (gs.view_y + (static_cast<float>(gs.screen_height) - (y + h)) * gs.view_scale) / H;
  cam.view_w = gs.view_scale * w / W;
  cam.view_h = gs.view_scale * h / H;
  cam.half_height = kViewHalfHeight;
  cam.near_plane = c_near;
  cam.far_plane = c_far;
  cam.position = {};
  cam.rotation = {};
  // The field of view carries over from the last camera, while position and rotation start afresh,
  // so the camera calls belong after this one.
  cam.field_of_view = gs.g3d_cam.field_of_view;
  gs.g3d_cam = cam;
  if (gs.gcam == 0 || gs.gobj2d == 0) return;
  send_camera(gs);
  r.set_mesh_layer(gs.gobj2d, gs.cam_layer);
  r.set_camera_active(gs.gcam, true);
  r.set_mesh_active(gs.gobj2d, true);
}

void draw3d_camera2(gameSystem& gs, const Vec3& cam, const Quat& rot, const Vec3& /*up*/, float fov) {
  const Vec3 shaken = shake_cam_chk(gs, cam);
  gs.g3d_cam.position = {shaken.x, shaken.y, shaken.z};
  // The rotation replaces whatever the up vector would have turned it to.
  gs.g3d_cam.rotation = rot_of(rot);
  if (gs.screen_rotate != 0) {
    // The quaternion (0, 0, 1, 0) is a half turn about z, which puts the picture upside down for
    // the rotated screen.
    gs.g3d_cam.rotation = platform::rot_multiply(platform::Rot{0, 0, 1, 0}, gs.g3d_cam.rotation);
  }
  gs.g3d_cam.field_of_view = fov;
  cam_aspect_chk(gs);
}

// Each call during a shake moves its clock on, so a second call within one step would make the
// shake run faster. Only x is moved.
Vec3 shake_cam_chk(gameSystem& gs, const Vec3& cam_vec) {
  Vec3 p = cam_vec;
  if (gs.cam_shake_flg) {
    // +0.1, 0, -0.1, 0 for two steps each.
    const int32_t phase = (gs.cam_shake_time / 2) % 4;
    if (phase == 0) p.x += kShake;
    if (phase == 2) p.x -= kShake;
    ++gs.cam_shake_time;
  }
  return p;
}

// Turns the camera at `cam` towards `look`. There is no shake here, and the field of view stays as
// it was.
void draw3d_camera(gameSystem& gs, const Vec3& cam, const Vec3& look, const Vec3& up) {
  gs.g3d_cam.position = {cam.x, cam.y, cam.z};
  // The camera's axes in the world: x to the right, y up, z forward.
  auto norm = [](float& x, float& y, float& z) {
    const float n = std::sqrt(x * x + y * y + z * z);
    if (!(n > 1e-6f) || !std::isfinite(n)) return false;
    x /= n;
    y /= n;
    z /= n;
    return true;
  };
  float fx = look.x - cam.x, fy = look.y - cam.y, fz = look.z - cam.z;
  // Right is up x forward. `up` need be neither of unit length nor square to the view, since the
  // result is normalised and the true up is worked out again below.
  float rx = up.y * fz - up.z * fy, ry = up.z * fx - up.x * fz, rz = up.x * fy - up.y * fx;
  // Fails when `look` equals `cam` or `up` lies along the view; the camera then moves but keeps
  // its former rotation.
  if (norm(fx, fy, fz) && norm(rx, ry, rz)) {
    const float ux = fy * rz - fz * ry, uy = fz * rx - fx * rz, uz = fx * ry - fy * rx;
    // The quaternion of the matrix whose columns are r, u, f.
    const float tr = rx + uy + fz;
    platform::Rot q;
    // The branch picks a component of the quaternion that is not small, so k, four times that
    // component, is not near 0 as a divisor. Looking along +z with y up gives a trace of 3, k 4
    // and no turn. Looking along -z gives a trace of -1, takes the uy branch and yields (0, 1, 0,
    // 0), a half turn about y.
    if (tr > 0) {
      const float k = std::sqrt(tr + 1) * 2;
      q = {(uz - fy) / k, (fx - rz) / k, (ry - ux) / k, k / 4};
    } else if (rx > uy && rx > fz) {
      const float k = std::sqrt(1 + rx - uy - fz) * 2;
      q = {k / 4, (ux + ry) / k, (fx + rz) / k, (uz - fy) / k};
    } else if (uy > fz) {
      const float k = std::sqrt(1 + uy - rx - fz) * 2;
      q = {(ux + ry) / k, k / 4, (fy + uz) / k, (fx - rz) / k};
    } else {
      const float k = std::sqrt(1 + fz - rx - uy) * 2;
      q = {(fx + rz) / k, (fy + uz) / k, k / 4, (ry - ux) / k};
    }
    gs.g3d_cam.rotation = q;
  }
  cam_aspect_chk(gs);
}

// After draw3d_camera2 this includes the shake.
Vec3 draw3d_camera_pos_get(const gameSystem& gs) {
  const platform::V3& p = gs.g3d_cam.position;
  return {p.x, p.y, p.z};
}

Quat draw3d_camera_rot_get(const gameSystem& gs) {
  const platform::Rot& r = gs.g3d_cam.rotation;
  return {r.x, r.y, r.z, r.w};
}

// Fits the logical screen's proportions into the drawable, centred, and replaces the rectangle
// that g3d_req_init chose. A 960 x 640 screen on a 1000 x 1000 drawable has a = 0.667 and b = 1,
// so the view is 0.667 high and starts at 0.167, with bars above and below.
void cam_aspect_chk(gameSystem& gs) {
  const auto& r = gs.host.pf.renderer;
  platform::SceneCamera& cam = gs.g3d_cam;
  cam.view_x = 0;
  cam.view_y = 0;
  cam.view_w = 1;
  cam.view_h = 1;
  if (r.width() > 0 && r.height() > 0 && gs.screen_width > 0) {
    const float a = static_cast<float>(gs.screen_height) / static_cast<float>(gs.screen_width);
    const float b = static_cast<float>(r.height()) / static_cast<float>(r.width());
    if (a > b) {
      cam.view_w = b / a;
      cam.view_x = (1 - cam.view_w) / 2;
    } else {
      cam.view_h = a / b;
      cam.view_y = (1 - cam.view_h) / 2;
    }
  }
  send_camera(gs);
}

// The model's layer must match the open camera's cull mask to be seen. The rising queue number
// keeps models in the order they were requested.
void g3d_req(gameSystem& gs, platform::ObjectId gobj) {
  if (gobj == 0 || !scene(gs).exists(gobj)) return;
  scene(gs).set_layer(gobj, gs.cam_layer);
  scene(gs).set_queue(gobj, -1, gs.g3d_req_cnt);
  ++gs.g3d_req_cnt;
}

// Moves the model to a layer set aside for hidden ones; a later g3d_req brings it back.
void g3d_del_req(gameSystem& gs, platform::ObjectId gobj) {
  if (gobj == 0 || !scene(gs).exists(gobj)) return;
  scene(gs).set_layer(gobj, platform::kSceneHiddenLayer);
  scene(gs).set_queue(gobj, -1, kHiddenQueue);
}

void draw3d_end(gameSystem& gs) {
  // What is pending belongs to the layer still open, so it is flushed before the 2D layer is
  // opened.
  req_flush(gs, 1);
  g2d_req_init(gs, 1);
}

void draw3d_start(gameSystem& gs, float x, float y, float w, float h) {
  draw3d_start_sub(gs, x, y, w, h, 0.1f, 1000.0f);
}

void draw3d_start_sub(gameSystem& gs, float x, float y, float w, float h, float c_near, float c_far) {
  // The flush comes first because g3d_req_init replaces gcam and gobj2d, which the pending drawing
  // still needs.
  req_flush(gs, 1);
  g3d_req_init(gs, x, y, w, h, c_near, c_far);
}

}  // namespace game
