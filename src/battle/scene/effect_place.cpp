/*
 * Starts, holds, steps and ends the particle effects shown in battle. The starting functions all
 * go through particle_start, which reads the effect's row of the placement table, starts its
 * template and places it; the Start value decides whether the effect counts as live, is held by
 * its caller, or neither. Game state reaches the simulator through an EffectLink: link_in fills
 * it, and effects_step copies the results back with link_out after stepping. A held effect lives
 * in a handle its caller keeps, and ends through efe_held_end.
 */
#include "battle/scene/effect_place.h"

#include <algorithm>
#include <cstdio>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "battle/rules/effect_slots.h"
#include "data/tables/battle_scene_tables.h"
#include "platform/particles.h"
#include "state/system_record.h"

namespace game {

namespace {

// Multiplies the speed in the effect's row, so a row speed of 1.5 plays at 1.8.
constexpr float kSpeedFactor = 1.2f;
constexpr float kDepthAhead = 2;  // effects stand this far in front of their point
constexpr int32_t kPrefixedEffect = 186;

platform::Particles& particles(gameSystem& gs) {
  return gs.host.pf.particles;
}

// The particle side uses 0 for no object and the game uses kNoSceneObject. This and handle_of must
// stay exact inverses, or an empty handle would pass for a real object.
platform::ObjectId object_of(SceneHandle h) {
  return h == kNoSceneObject ? 0 : static_cast<platform::ObjectId>(h);
}
SceneHandle handle_of(platform::ObjectId o) {
  return o == 0 ? kNoSceneObject : static_cast<SceneHandle>(o);
}

platform::Rgba rgba(const Color4& c) {
  return {c.r, c.g, c.b, c.a};
}
Color4 color4(const platform::Rgba& c) {
  return {c.r, c.g, c.b, c.a};
}

// The game's fields the effects read and write, as the simulator takes them.
platform::EffectLink link_in(const gameSystem& gs, const GameLib& app) {
  // Delay, speed, size, counts_live, held and presented keep their defaults here; the caller sets
  // the ones it needs afterwards.
  platform::EffectLink l;
  l.now_act_ply_obj = object_of(app.now_act_ply_obj);
  l.cam_layer = gs.cam_layer;
  l.end_cam_layer = gs.end_cam_layer;
  l.g3d_req_cnt = gs.g3d_req_cnt;
  l.req_efe_idx = gs.req_efe_idx;
  l.chr_del_flg = app.chr_del_flg;
  l.cam_shake_flg = gs.cam_shake_flg;
  l.cam_shake_set_id = gs.cam_shake_set_id;
  l.cam_shake_time = gs.cam_shake_time;
  for (size_t i = 0; i < 3; ++i) {
    l.cam_flush_flg[i] = gs.cam_flush_flg[i];
    l.cam_flush_num[i] = gs.cam_flush_num[i];
    l.cam_flush_tim[i] = gs.cam_flush_tim[i];
    l.cam_flush_col[i] = rgba(gs.cam_flush_col[i]);
  }
  return l;
}

// Writes back only part of what link_in copied: the acting player's object and the two camera
// layers go in but do not come out.
void link_out(gameSystem& gs, GameLib& app, const platform::EffectLink& l) {
  gs.g3d_req_cnt = l.g3d_req_cnt;
  gs.req_efe_idx = l.req_efe_idx;
  app.chr_del_flg = l.chr_del_flg;
  gs.cam_shake_flg = l.cam_shake_flg;
  gs.cam_shake_set_id = l.cam_shake_set_id;
  gs.cam_shake_time = l.cam_shake_time;
  for (size_t i = 0; i < 3; ++i) {
    gs.cam_flush_flg[i] = l.cam_flush_flg[i];
    gs.cam_flush_num[i] = l.cam_flush_num[i];
    gs.cam_flush_tim[i] = l.cam_flush_tim[i];
    gs.cam_flush_col[i] = color4(l.cam_flush_col[i]);
  }
  // The request is only raised here, not copied, so one already pending survives a step that asks
  // for no unloading.
  if (l.res_unload_req_flg) gs.host.gsys.res_unload_req_flg = 1;
}

// How an effect is started: from an effect slot (it counts itself off the
// live effects), held by its caller (it lasts until the caller ends it), or
// neither.
enum class Start { kSlot, kHeld, kPlain };

SceneHandle particle_start(gameSystem& gs, GameLib& app, int32_t no, platform::V3 pos, float rot_y,
                           float z_vec, float size, float wait, platform::V3 tag, platform::V3 tag2,
                           std::string_view par_name, Start how) {
  if (no < 0 || no >= kParticleEffects) return kNoSceneObject;
  // Offset x, y, z; scale x, y, z; playback speed.
  const std::array<float, 7>& r = pefe_dat_tbl[static_cast<size_t>(no)];
  platform::EffectLink l = link_in(gs, app);
  l.req_efe_delay = wait;
  l.req_efe_speed = r[6] * kSpeedFactor;
  l.req_efe_size = r[3] * size;
  l.counts_live = how == Start::kSlot;
  l.held = how == Start::kHeld;
  platform::Particles& p = particles(gs);
  const std::string name = "efe/" + pefe_name_get(no, gs.japan);
  platform::ObjectId par = p.start(name, l);
  // A battle effect ends itself, and so counts itself off, only through the
  // main effect behaviour on its root: a template without it would run
  // and hold the slots for ever.
  const platform::EffectBehaviours* b = par != 0 ? p.behaviours(par) : nullptr;
  const bool no_main = par != 0 && (b == nullptr || !b->star2);
  if (no_main) {
    // The template is already running at this point, so it must be destroyed before the start is
    // reported as failed.
    p.destroy(par);
    par = 0;
  }
  if (par == 0) {
#ifndef NDEBUG
    std::fprintf(stderr, "effect %d: %s\n", static_cast<int>(no),
                 no_main ? "its root has no main effect behaviour" : p.last_error().c_str());
#endif
    return kNoSceneObject;
  }
  const float vol = static_cast<float>(app.sys_save[sys_byte::kEffectVolume]) / 100;
  // The effect's own height offset grows with its size: an offset of 0.5 at size 2 lifts it by
  // 1.0. Its x and z offsets are not scaled, and kDepthAhead goes on this position only, not on
  // the launch or target point.
  p.make_particle2(
      par, {pos.x + r[0], pos.y + r[1] * size, pos.z + r[2] + kDepthAhead},
      {r[3] * size, r[4] * size, r[5] * size}, rot_y, z_vec, wait, {tag.x + r[0], tag.y + r[1], tag.z + r[2]},
      {tag2.x + r[0], tag2.y + r[1] * size, tag2.z + r[2]}, par_name, vol, app.ren_efe_req_flg, l);
  return handle_of(par);
}

}  // namespace

std::string pefe_name_get(int32_t no, bool japan) {
  // Large enough for any 32-bit number, since the extra "e" is added for effect 186 alone.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%sef%03d", no == kPrefixedEffect && !japan ? "e" : "",
                static_cast<int>(no));
  return buf;
}

SceneHandle efe_particle_set(gameSystem& gs, GameLib& app, int32_t no, float x, float y, float z, float rot_y,
                             float z_vec, float size, float wait, float tag_x, float tag_y, float tag_z,
                             float tag2_x, float tag2_y, float tag2_z, std::string_view par_name) {
  return particle_start(gs, app, no, {x, y, z}, rot_y, z_vec, size, wait, {tag_x, tag_y, tag_z},
                        {tag2_x, tag2_y, tag2_z}, par_name, Start::kPlain);
}

void efe_particle_hold(gameSystem& gs, GameLib& app, SceneHandle& keep, int32_t no, float x, float y, float z,
                       float size, std::string_view par_name) {
  // The old effect must end before `keep` is overwritten, or its handle would be lost and it could
  // no longer be ended. If the new start fails, `keep` is left empty.
  efe_held_end(gs, keep);
  keep = particle_start(gs, app, no, {x, y, z}, 0, 1, size, 0, {}, {}, par_name, Start::kHeld);
}

void efe_held_end(gameSystem& gs, SceneHandle& keep) {
  if (keep == kNoSceneObject) return;
  const platform::ObjectId o = object_of(keep);
  // Emptying the caller's handle makes a second call return at once, so btl_held_effects_end can
  // run over empty and filled handles alike.
  keep = kNoSceneObject;
  particles(gs).destroy(o);
  // A handle the particles no longer know is still the scene's to drop.
  if (gs.host.pf.scene.exists(o)) gs.host.pf.scene.destroy(o);
  gs.host.gsys.res_unload_req_flg = 1;
}

void btl_held_effects_end(gameSystem& gs, GameLib& app) {
  for (SceneHandle& h : app.btl_efe_obj_id) efe_held_end(gs, h);
  for (SceneHandle& h : app.btl_efe_obj_id_emy) efe_held_end(gs, h);
  efe_held_end(gs, app.lboss_gokou_id);
}

SceneHandle efe_particle_set_slot(gameSystem& gs, GameLib& app, int32_t no, float x, float y, float z,
                                  float rot_y, float z_vec, float size, float wait, float tag_x, float tag_y,
                                  float tag_z, float tag2_x, float tag2_y, float tag2_z) {
  return particle_start(gs, app, no, {x, y, z}, rot_y, z_vec, size, wait, {tag_x, tag_y, tag_z},
                        {tag2_x, tag2_y, tag2_z}, "", Start::kSlot);
}

void effects_step(gameSystem& gs, bool presented) {
  GameLib& app = gs.app();
  platform::Particles& p = particles(gs);
  // The link is filled anew for every step, so changes the game made since the last one reach the
  // simulator before link_out overwrites those fields.
  platform::EffectLink l = link_in(gs, app);
  l.presented = presented;
  p.step(l);
  link_out(gs, app, l);
  for (const platform::EffectSound& s : p.sounds()) se_play_named(gs, app, s.name, s.volume);
}

int32_t efe_slot_effects_finish(gameSystem& gs) {
  int32_t n = 0;
  for (SceneHandle& h : gs.efe_buff_obj) {
    if (h == kNoSceneObject) continue;
    // Counts only the effects for which finish reports success; the handle is emptied either way,
    // so a stale one is not tried again.
    if (particles(gs).finish(object_of(h))) ++n;
    h = kNoSceneObject;
  }
  return n;
}

}  // namespace game
