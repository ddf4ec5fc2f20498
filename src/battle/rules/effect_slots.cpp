/*
 * Carries a requested effect from its number to a started scene object and back to a free slot.
 * effect_request sends list numbers through ani_link_req and single ones straight on, and both
 * paths end in efe_req, which fills a slot. Each frame draw_req_effect counts down and starts
 * waiting slots, then efe_control frees them together once the live count is 0. A slot's data is
 * split between gs.shared_data and gs under the same index; req_efe_idx counts live effects and
 * effect_req_cnt taken slots.
 */
#include "battle/rules/effect_slots.h"

#include <cstddef>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/effect_links.h"
#include "battle/rules/scene_requests.h"

namespace game {

namespace {

constexpr int32_t kParticleLast = 314;
constexpr int32_t kListFirst = 360, kListLast = 401;
constexpr int16_t kFree = -1;
// Start states, kept in efe_buff_data_efe_file_no. kFree has the same value but is looked for in
// the effect number, so the two must not be swapped.
constexpr int16_t kStarted = -1;
constexpr int16_t kWaiting = 0;
// Skills above these numbers face their effects the other way round.
constexpr int32_t kSkillFacesAlways = 153;
constexpr int32_t kSkillFacesFromParty = 83;

bool is_slot(int32_t s) {
  return s >= 0 && s < kEffectSlots;
}

bool is_particle(int32_t no) {
  return no >= 0 && no <= kParticleLast;
}

}  // namespace

int32_t effect_request(gameSystem& gs, GameLib& app, int32_t efe_no, int32_t x, int32_t y, int32_t z,
                       int32_t mode, int32_t wait, float size, float tag_x, float tag_y, float tag_z,
                       float tag2_x, float tag2_y, float tag2_z) {
  if (efe_no >= kListFirst && efe_no <= kListLast)
    return ani_link_req(gs, app, efe_no, x, y, z, mode, wait, size, tag_x, tag_y, tag_z, tag2_x, tag2_y,
                        tag2_z);
  // Numbers between the two ranges, such as 330, and those past the lists end here without
  // touching a slot.
  if (!is_particle(efe_no)) return -1;
  return efe_req(gs, app, kWaiting, efe_no, x, y, z, mode, wait, 0, size, tag_x, tag_y, tag_z, tag2_x, tag2_y,
                 tag2_z);
}

int32_t efe_req(gameSystem& gs, GameLib& /*app*/, int32_t efe_file_no, int32_t efe_no, int32_t x, int32_t y,
                int32_t z, int32_t mode, int32_t wait, int32_t /*pal*/, float size, float tag_x, float tag_y,
                float tag_z, float tag2_x, float tag2_y, float tag2_z) {
  if (!is_particle(efe_no)) return -1;
  SHARED_DATA& sd = *gs.shared_data;
  int32_t s = 0;
  while (s < kEffectSlots && sd.efe_buff_data_efe_no[at(s)] != kFree) ++s;
  if (s == kEffectSlots) return -1;
  // Must come before the fields are filled, since it puts the number, position, mode and size back
  // to their defaults.
  efe_init(gs, s);
  const size_t i = at(s);
  sd.efe_buff_data_efe_no[i] = static_cast<int16_t>(efe_no);
  sd.efe_buff_data_x[i] = static_cast<int16_t>(x);
  sd.efe_buff_data_y[i] = static_cast<int16_t>(y);
  sd.efe_buff_data_z[i] = static_cast<int16_t>(z);
  gs.efe_buff_data_mode[i] = static_cast<int8_t>(mode);
  gs.efe_buff_data_mk_wait[i] = static_cast<int16_t>(wait);
  gs.efe_buff_data_efe_file_no[i] = static_cast<int16_t>(efe_file_no);
  gs.efe_buff_hatudou_pos[i] = {tag_x, tag_y, tag_z};
  gs.efe_buff_target_pos[i] = {tag2_x, tag2_y, tag2_z};
  gs.efe_buff_data_size[i] = size;
  // The count is 8 bits wide, so it stops at 127 instead of wrapping to a negative number.
  if (sd.effect_req_cnt < INT8_MAX) ++sd.effect_req_cnt;
  // Counted as live from the request on, not from the start, so efe_control does not free the slot
  // while it is still waiting.
  ++gs.req_efe_idx;
  return s;
}

EfeStart efe_start_get(gameSystem& gs, GameLib& app, int32_t buff_no) {
  EfeStart st;
  if (!is_slot(buff_no)) return st;
  const size_t i = at(buff_no);
  // The mode is the target's index plus 1, so the first enemy, index btl_ply_max, is already above
  // the limit.
  const bool on_enemy = gs.efe_buff_data_mode[i] > app.btl_ply_max;
  const bool party_acts = btl_chr_is_ply(app, app.btl_act_que_tbl[0]);
  // Skill 100 on a party member faces 0 degrees when a party member acts and 180 when an enemy
  // does; skill 160 faces 0 either way.
  const bool faces_front = on_enemy || app.skillIdxSta > kSkillFacesAlways ||
                           (party_acts && app.skillIdxSta > kSkillFacesFromParty);
  st.rot_y = faces_front ? 0.0f : 180.0f;
  const int16_t w = gs.efe_buff_data_mk_wait[i];
  // A wait below 0 is a delay in hundredths of a second, so -53 gives 0.53. Waits above 0 are
  // frames, which draw_req_effect has used up before it asks.
  st.wait = w < 0 ? static_cast<float>(-w) / 100 : 0.0f;
  return st;
}

void draw_req_effect(gameSystem& gs, GameLib& app, int32_t /*mode*/, int32_t /*z_mode*/) {
  SHARED_DATA& sd = *gs.shared_data;
  for (int32_t s = 0; s < kEffectSlots; ++s) {
    const size_t i = at(s);
    if (sd.efe_buff_data_efe_no[i] == kFree || gs.efe_buff_data_efe_file_no[i] != kWaiting) continue;
    // The frame that brings the wait to 0 does not start the effect: wait 10 is counted down on
    // ten calls and starts on the eleventh. Waits of 0 or less start on the first.
    if (gs.efe_buff_data_mk_wait[i] >= 1) {
      --gs.efe_buff_data_mk_wait[i];
      continue;
    }
    const EfeStart st = efe_start_get(gs, app, s);
    const Vec3 from = gs.efe_buff_hatudou_pos[i];
    const Vec3 to = gs.efe_buff_target_pos[i];
    const SceneHandle obj = efe_particle_set_slot(
        gs, app, sd.efe_buff_data_efe_no[i], static_cast<float>(sd.efe_buff_data_x[i]) / 100,
        static_cast<float>(sd.efe_buff_data_y[i]) / 100, static_cast<float>(sd.efe_buff_data_z[i]) / 100,
        st.rot_y, 1.0f, gs.efe_buff_data_size[i], st.wait, from.x, from.y, from.z, to.x, to.y, to.z);
    // The slot stays taken after the start but is passed over by later calls, so its effect starts
    // only once.
    gs.efe_buff_data_efe_file_no[i] = kStarted;
    gs.efe_buff_obj[i] = obj;
    // An effect that did not start (no template, a damaged one) is over
    // at once: nothing would ever count it down, and actions wait on it.
    if (obj == kNoSceneObject) efe_live_count_down(gs);
  }
}

void efe_control(gameSystem& gs, GameLib& app) {
  for (int32_t s = 0; s < kEffectSlots; ++s) {
    if (gs.shared_data->efe_buff_data_efe_no[at(s)] == kFree) continue;
    // Slots are freed together: one whose own effect has ended stays taken while another effect is
    // live.
    if (gs.req_efe_idx < 1) {
      efe_kill(gs, app, s);
      gs.req_efe_idx = 0;
    }
  }
}

namespace {

// A slot dropped before its effect started takes its share of the live
// count with it: only a start would have given it back, and a share left
// over would keep every slot from ever being freed again.
void drop_waiting(gameSystem& gs, int32_t s) {
  if (gs.shared_data->efe_buff_data_efe_no[at(s)] != kFree && gs.efe_buff_data_efe_file_no[at(s)] != kStarted)
    efe_live_count_down(gs);
}

}  // namespace

void efe_kill(gameSystem& gs, GameLib& /*app*/, int32_t buff_no) {
  if (!is_slot(buff_no)) return;
  // Has to run before efe_init, which overwrites the number and start state that tell a waiting
  // slot from a started one.
  drop_waiting(gs, buff_no);
  efe_init(gs, buff_no);
  int8_t& cnt = gs.shared_data->effect_req_cnt;
  if (cnt > 0) --cnt;
}

// Changes neither the live count nor the taken count; the callers keep those in step.
void efe_init(gameSystem& gs, int32_t buff_no) {
  if (!is_slot(buff_no)) return;
  const size_t i = at(buff_no);
  SHARED_DATA& sd = *gs.shared_data;
  sd.efe_buff_data_efe_no[i] = kFree;
  sd.efe_buff_data_x[i] = sd.efe_buff_data_y[i] = sd.efe_buff_data_z[i] = 0;
  gs.efe_buff_data_efe_file_no[i] = kStarted;
  gs.efe_buff_data_efe_ani_end_idx[i] = 255;
  gs.efe_buff_data_wait_cnt[i] = 0;
  gs.efe_buff_data_end_flg[i] = 0;
  gs.efe_buff_data_mode[i] = 0;
  gs.all_efe_time[i] = 0;
  gs.efe_buff_data_size[i] = 1.0f;
  gs.efe_ani_cnt[i].fill(0);
  gs.efe_ani_idx[i].fill(0);
  // From here on the values are single ones in gs, not one per slot, so taking or freeing one slot
  // resets them for all.
  gs.img_scale_level = 100;
  gs.oku_flg = 0;
  gs.tenmetu_draw_flg = 0;
  gs.img_kaiten_ang = 0;
  gs.img_alpha_level = 0;
  gs.img_hanten_mode = 0;
  gs.efe_rol_ani_scale = 4096;
  gs.efe_mov_ani_scale = 4096;
}

void efe_all_reset(gameSystem& gs, int, int) {
  gs.pmx = 1;
  gs.pmy = 1;
  gs.now_buff_no = -1;
  gs.img_scale_level = 100;
  gs.keep_img_no = -1;
  gs.ply_rol_len = gs.ply_mov_len = gs.ply_rol_bun = 0;
  gs.mov_samx = gs.mov_samy = 0;
  gs.img_kaiten_ang = 0;
  gs.oku_flg = gs.tenmetu_draw_flg = gs.now_sstd = 0;
  gs.img_alpha_level = gs.img_hanten_mode = 0;
  gs.keep_efe_idx = 0;
  gs.non_draw_flg = false;
  gs.roll_bun_data_flg = false;
  for (int32_t s = 0; s < kEffectSlots; ++s) {
    // Effects already started keep their share of the live count, which is given back when they
    // end.
    drop_waiting(gs, s);
    efe_init(gs, s);
  }
  gs.shared_data->effect_req_cnt = 0;
  gs.shared_data->efe_req_idx_start = 0;
}

void efe_live_count_down(gameSystem& gs) {
  if (gs.req_efe_idx > 0) --gs.req_efe_idx;
}

}  // namespace game
