/*
 * Draws the battle's combatants and runs their step timers, with btl_char_disp calling the parts
 * in a fixed order. btl_char_draw_order turns battle areas into one list, which both the model
 * loop and effect_objects walk. State passes through GameLib: the pose functions read btlaniTime
 * to choose a cell and raise hit marks, and btl_ani_time_step lowers it after the drawing, so a
 * step's picture and marks come from one count. Queue entry 0 names the actor, whose flags steer
 * poses, keys and numbers. Indexes below the party count are party members, the rest enemies.
 */
#include "battle/flow/combatant_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "battle/flow/action_driver.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effects.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/gauges.h"
#include "battle/rules/skill_resolve.h"
#include "battle/rules/targets.h"
#include "battle/scene/action_queue.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/enemy_bars.h"
#include "battle/scene/target_cursor.h"
#include "data/tables/battle_scene_tables.h"
#include "data/tables/skill_data.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/model3d.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/vkeys.h"
#include "state/equipment.h"
#include "state/save_map.h"

namespace game {

namespace {

// From this skill number on, the acting member shows cell 5 of its attack row instead of the two
// casting cells.
constexpr int32_t kFirstWeaponSkill = 84;

constexpr int32_t kShortCutMaxShown = 15;  // above it the enemies have no models
constexpr int32_t kEmySizeColumnOf2 = 4;   // a two-cell enemy: a key for each cell
constexpr int32_t kEmySizeAll = 2;

constexpr int32_t kKeyFirst = 12;  // area a answers screen button a (key 12 + a)
constexpr int32_t kAreaCount = 18;
constexpr int32_t kDeathCountSlot = 17;

// An alias of the same bit, so setting either meaning sets the other as well.
constexpr int32_t flg_not_drawn = flg_never_counter;  // 0x100000: also keeps it out of the picture
constexpr int32_t flg_guard_poses =
    flg_guard | flg_counter_every_hit | flg_counter_magic | flg_counter_every_hit2;

constexpr int32_t kBerserkWeapon = 171;
constexpr int32_t kBerserkJewel = 338;
constexpr int32_t kLunaticJewel = 367;
constexpr int32_t kTrustFromStory = 160;

// C++ gives % the sign of the left side, so a negative step count is moved up into range: -3 by 20
// gives 17. m must be above 0.
int32_t mod_pos(int32_t v, int32_t m) {
  const int32_t r = v % m;
  return r < 0 ? r + m : r;
}

// Converting a float that does not fit an int32_t is undefined, so the value is cut to a billion
// either way first; NaN and infinity become 0.
int32_t trunc_i(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int32_t>(std::clamp(v, -1e9f, 1e9f));
}

int32_t clamp_i(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

struct Counts {
  int32_t ply = 0, chr = 0;
};
// The combatant count is cut first because it is the upper limit for the party count. That keeps 0
// <= ply <= chr <= kBtlChrSlots: with 3 combatants and a stated party of 5, ply becomes 3 and
// there are no enemies.
Counts counts(const GameLib& app) {
  Counts c;
  c.chr = std::clamp<int32_t>(app.btl_chr_max, 0, kBtlChrSlots);
  c.ply = std::clamp<int32_t>(app.btl_ply_max, 0, c.chr);
  return c;
}

// The actor (queue entry 0), -1 when the entry names no combatant.
int32_t actor_of(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  return a >= 0 && a < counts(app).chr ? a : -1;
}

bool actor_is_party(const GameLib& app) {
  const int32_t a = actor_of(app);
  return a >= 0 && a < counts(app).ply;
}

bool choosing_target(const GameLib& app) {
  return app.btl_pha == bpha::kChooseAlly || app.btl_pha == bpha::kChooseEnemy;
}

// Range code (skill column 3) of the current command's skill; 0 for a
// skill number outside the table.
int32_t range_code(const GameLib& app) {
  const int32_t s = app.skillIdxSta;
  if (s < 0 || s >= static_cast<int32_t>(skill_data_tbl.size())) return 0;
  return skill_data_tbl[at(s)][3];
}

// Free areas can be picked during a combo or with a range code other than 0, 1 and 4. A skill
// number outside the table reads as code 0 and so gives no area keys outside a combo.
bool area_keys_on(const GameLib& app) {
  if (!choosing_target(app) || app.stan_skill_list_draw_flg) return false;
  const int32_t r = range_code(app);
  return app.bcombo_ply_flg || (r != 0 && r != 1 && r != 4);
}

// The area is checked here, so callers may pass a computed one such as area + 3; outside 0-17
// nothing is registered.
void key(gameSystem& gs, int32_t area, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (area < 0 || area >= kAreaCount) return;
  sys_key_req(gs, kKeyFirst + area, x, y, w, h, 1, 2);
}

// The sign is not counted, and 0 has no digits here: 120 gives 3, -45 gives 2, 0 gives 0. Widening
// before llabs keeps the lowest int32_t value valid.
int32_t digits_of(int32_t n) {
  int64_t v = std::llabs(static_cast<int64_t>(n));
  int32_t d = 0;
  while (v > 0) {
    v /= 10;
    ++d;
  }
  return d;
}

float bob_of(const GameLib& app) {
  return btl_chr_bob_tbl[at(mod_pos(app.sysTim, 20))];
}

// Pose cell of the idle cycle of character `chr`: {period, four quarters}.
int32_t idle_ptn(const GameLib& app, int32_t chr) {
  const auto& row = idling_ptn_tbl[at(chr)];
  const int32_t period = row[0];
  // A cell lasts 5 steps and row[0] holds the period, hence the + 1: with a period of 20, step 12
  // gives 12 / 5 + 1 = 3. A period of 0 or less stays on the first cell, and the clamp below holds
  // the last cell when the period is longer than the cells cover.
  const int32_t k = period > 0 ? mod_pos(app.sysTim, period) / 5 + 1 : 1;
  return row[at(std::clamp<int32_t>(k, 1, static_cast<int32_t>(row.size()) - 1))];
}

int32_t two_frame(const GameLib& app, int32_t first) {
  // Eight steps on `first`, eight on the next cell, and round again.
  return first + mod_pos(app.sysTim, 16) / 8;
}

void place_shadow(gameSystem& gs, int32_t chr, bool floating, float bob) {
  const platform::ObjectId sh = model_object(gs, chr + kPartyShadowOfs);
  // The local offset takes off the bob that party_entry adds to the model's height, so both must
  // get the same value: a bob of 0.05 puts the shadow at -0.15.
  if (sh != 0) gs.host.pf.scene.set_local_position(sh, {0, floating ? -0.1f - bob : 0.0f, 0});
}

// Whether the party member may take commands from the player: the berserk
// codes, weapon 171 and jewels 338 and 367 make it act on its own.
bool commands_itself(const GameLib& app, int32_t idx) {
  return (app.btl_chr_flg2[at(idx)] & flg2_acts_alone) == 0 && !chr_wep_chk(app, idx, kBerserkWeapon) &&
         ace_soubi_chk(app, idx, kBerserkJewel) == 0 && ace_soubi_chk(app, idx, kLunaticJewel) == 0;
}

// Tints the actor only while the player really has to give it a command. The colour is scaled by a
// percentage and the opacity is left alone; btl_chr_icade_reset puts the base colour back.
void command_highlight(gameSystem& gs, GameLib& app, int32_t idx) {
  if (idx != actor_of(app) || app.btl_pha != bpha::kDecide || app.bcombo_ply_flg) return;
  if ((app.btl_chr_flg[at(idx)] & flg_chosen) != 0 || app.btl_auto_flg) return;
  if (!commands_itself(app, idx)) return;
  const float p = static_cast<float>(icade_col_par_get_sub(gs, app, 1)) / 100.0f;
  const auto& col = app.btl_chr_col[at(idx)];
  g3d_col_set_chr_sub(gs, app, idx, col[0] * p, col[1] * p, col[2] * p, app.btl_chr_alpha_now[at(idx)], 0, 0);
}

void party_entry(gameSystem& gs, GameLib& app, int32_t idx) {
  const auto i = at(idx);
  const int32_t flg = app.btl_chr_flg[i];
  if ((flg & flg_not_drawn) != 0) return;
  if (app.chr_del_flg != 0 && idx == actor_of(app)) return;
  const int32_t c = btl_ply_chr_no(app, idx);
  if (c < 0) return;

  btl_chr_2d_pos_set(gs, app, idx, c);
  // A member that stepped forward takes its 2D place without the move offset. This has to follow
  // btl_chr_2d_pos_set and come before kx and ky are summed.
  if ((flg & flg_stepped_forward) != 0) {
    app.btl_chr_move_x[i] = 0;
    app.btl_chr_move_y[i] = 0;
  }
  // kx and ky are the point between the feet, so the key rectangles below start at kx - w / 2 and
  // ky - h.
  const int32_t kx = app.btl_chr_down_x[i] + app.btl_chr_move_x[i];
  const int32_t ky = app.btl_chr_down_y[i] + app.btl_chr_move_y[i];
  const int32_t w = app.btl_chr_width[i];
  const int32_t h = app.btl_chr_height[i];

  const bool hit = btl_ply_hit_chk(gs, app, idx);
  // The shake changes side every two steps of a four-step cycle.
  const float jitter = hit ? (mod_pos(app.sysTim, 4) < 2 ? -0.01f : 0.01f) : 0.0f;
  const bool floating = (app.btl_chr_flg2[i] & flg2_float) != 0;
  const float bob = floating ? bob_of(app) : 0.0f;
  const Vec3& d = app.btl_chr_def_trans[i];
  const platform::ObjectId model = model_object(gs, c);

  // A fallen member returns before btl_ply_pose_get, so it raises no hit marks. Its key does not
  // depend on flg_out_of_fight, unlike that of a living member, which keeps it open to being
  // targeted.
  if (app.btl_chr_hp[i] <= 0) {
    M_postTranslate2(gs, c, d.x + jitter, d.y + bob, d.z);
    place_shadow(gs, c, floating, bob);
    chr_mat_tex_ofs_set(gs, app, idx, kPoseDown);
    g3d_req(gs, model);
    app.trans_mode = 0;
    if (choosing_target(app) && !app.stan_skill_list_draw_flg)
      key(gs, app.btl_chr_area[i], kx - w / 2, ky - h, w, h);
    return;
  }

  // The pose comes before the placing because it also supplies the shift. It has side effects on
  // the attack counters and marks, so call it once per member and step.
  const PlyPose pose = btl_ply_pose_get(app, idx, c, hit);
  M_postTranslate2(gs, c, d.x + jitter + pose.shift_x, d.y + bob, d.z + pose.shift_z);
  place_shadow(gs, c, floating, bob);
  chr_mat_tex_ofs_set(gs, app, idx, pose.ptn);
  command_highlight(gs, app, idx);
  g3d_req(gs, model);

  if (choosing_target(app) && (flg & flg_out_of_fight) == 0 && !app.stan_skill_list_draw_flg) {
    // Moves the key rectangle for three characters without changing its size.
    const int32_t dx = c == 0 ? 15 : c == 4 ? 10 : 0;
    const int32_t dy = c == 2 ? 15 : 0;
    key(gs, app.btl_chr_area[i], kx - w / 2 + dx, ky - h + dy, w, h);
  }
}

void enemy_keys(gameSystem& gs, GameLib& app, int32_t e, int32_t left, int32_t top) {
  if (!choosing_target(app) || app.stan_skill_list_draw_flg) return;
  const auto i = at(e);
  const int32_t area = app.btl_chr_area[i];
  const int32_t range = range_code(app);
  // A plain attack or range code 4 leaves the decision to btl_atk_chk. For codes 3 and 5 an enemy
  // with a nonzero btl_chr_pos gets no key, unless its size is kEmySizeAll or a combo is being
  // chosen.
  if (app.btl_com_dat == btl_act::kAttack || range == 4) {
    if (btl_atk_chk(gs, app, e, area) == 0) return;
  } else if (app.btl_chr_pos[i] != 0 && (range == 3 || range == 5) && app.btl_chr_size[i] != kEmySizeAll &&
             !app.bcombo_ply_flg) {
    return;
  }
  const float sx = app.btl_chr_scale[i][0];
  const float sy = app.btl_chr_scale[i][1];
  // Height above the ground in pixels, 90 to one model unit: an offset of 0.5 lifts the key by 45.
  const int32_t lift = trunc_i(app.btl_chr_pos_ofsz[i] * 90.0f);
  const auto w = static_cast<float>(app.btl_chr_width[i]);
  const auto h = static_cast<float>(app.btl_chr_height[i]);
  const int32_t kh = trunc_i(sy * h);
  // The right half answers the enemy's own area and the left half the area three higher, the next
  // column to the left in area_keys. An enemy in area 10 thus answers 10 and 13.
  if (app.btl_chr_size[i] == kEmySizeColumnOf2) {
    const int32_t half = trunc_i(sx * w * 0.5f);
    key(gs, area, left + half, top - lift, half, kh);
    key(gs, area + 3, left, top - lift, half, kh);
  } else {
    key(gs, area, left, top - lift, trunc_i(sx * w), kh);
  }
}

void enemy_entry(gameSystem& gs, GameLib& app, int32_t e) {
  // Above this score the enemies have no models, so neither drawing nor keys are handled for them.
  if (app.btl_short_cut_num > kShortCutMaxShown) return;
  const int32_t n = btl_chr_emy_slot(app, e);
  if (n < 0) return;
  const auto i = at(e);
  const int32_t slot = kEnemySlotBase + n;
  btl_chr_2d_pos_set(gs, app, e, slot);
  // A draw rate in percent that shrinks or grows the box around the foot point: at rate 50 a width
  // of 200 puts the left edge 50 pixels from the centre. The products are taken in 64 bits and cut
  // back by clamp_i.
  const int64_t r = chr_draw_rate_get(app, e);
  const int32_t left =
      clamp_i(app.btl_chr_down_x[i] + app.btl_chr_move_x[i] - r * (app.btl_chr_width[i] >> 1) / 100);
  const int32_t top =
      clamp_i(app.btl_chr_down_y[i] + app.btl_chr_move_y[i] - r * app.btl_chr_height[i] / 100);

  // flg_dying marks a fallen enemy whose model is still up. Once the shared death time has run
  // out, the model is made transparent and removed and the flag cleared, so later steps leave at
  // the first test.
  if (app.btl_chr_hp[i] < 1) {
    if ((app.btl_chr_flg[i] & flg_dying) == 0) return;
    // Everyone who fell in the action fades out on the same step.
    if (app.btldeathTime > 0) return;
    g3d_col_set_chr_sub(gs, app, e, 0, 0, 0, 0, 0, 0);
    app.btl_chr_flg[i] &= ~flg_dying;
    g3d_del_req(gs, model_object(gs, slot));
    app.btldeathTime = 0;
    app.trans_mode = 0;
    return;
  }
  // A targeted enemy is drawn over the keys of the others.
  const bool targeted = app.btl_pha == bpha::kChooseEnemy && target_set_chk(app, e) != 0;
  if (!targeted) emy_draw_ptn_sub(gs, app, e, 0, 0, 0, 0, 0, 0);
  enemy_keys(gs, app, e, left, top);
  if (targeted) emy_draw_ptn_sub(gs, app, e, 0, 0, 0, 0, 0, 0);
}

void area_keys(gameSystem& gs, GameLib& app) {
  if (!area_keys_on(app)) return;
  const Counts k = counts(app);
  // The same test as in btl_char_draw_order: a lone enemy in a battle without escape is drawn
  // wherever it stands, and the enemy grid then offers no area keys.
  if (app.btl_emy_max > 1 || app.btl_esc_flg) {
    for (const int16_t a : kEmyDrawAreas) {
      // Three areas make a column, counted leftwards from area 9: area 13 gives c = 1 and m = 1,
      // so its key starts at x 424 - 176 - 20 = 228 and y 150 + 186 = 336.
      const int32_t c = (a - 9) / 3, m = (a - 9) % 3;
      key(gs, a, 424 - 176 * c - 20 * m, 150 + 186 * m, 111, 111);
    }
  }
  for (const int16_t a : kPlyDrawAreas) {
    // An area a party member stands on is left to that member's own key from party_entry.
    bool taken = false;
    for (int32_t p = 0; p < k.ply; ++p) taken = taken || app.btl_chr_area[at(p)] == a;
    if (taken) continue;
    // The party's columns run to the right: area 5 gives c = 1 and m = 2, so x is 615 + 112 + 20 =
    // 747 and y is 162 + 216 = 378.
    const int32_t c = a / 3, m = a % 3;
    key(gs, a, 615 + 112 * c + 10 * m, 162 + 108 * m, 74, 74);
  }
}

void reflect_timer(GameLib& app, int32_t idx) {
  const auto i = at(idx);
  const bool shown =
      (app.btl_chr_flg[i] & flg_reflect) != 0 || (app.btl_chr_flg2[i] & flg2_magic_turn_back) != 0;
  // The time stands still while neither reflecting flag is set, and stops at 0.
  if (!shown || app.btl_ref_draw_time[i] == 0) return;
  app.trans_mode = 0;
  --app.btl_ref_draw_time[i];
}

// Shows the effect object of a combatant that has chosen its action and hides the others; during
// target choice they are all hidden. Party objects are kept by character number, enemy objects by
// enemy slot.
void effect_objects(gameSystem& gs, GameLib& app, const std::array<int16_t, 11>& list, int32_t count) {
  auto& sc = gs.host.pf.scene;
  const bool hide_all = choosing_target(app);
  for (int32_t k = 0; k < count; ++k) {
    const int32_t idx = list[at(k)];
    SceneHandle h = kNoSceneObject;
    int32_t slot = -1;
    if (idx < app.btl_ply_max) {
      slot = btl_ply_chr_no(app, idx);
      if (slot >= 0) h = app.btl_efe_obj_id[at(slot)];
    } else {
      const int32_t n = btl_chr_emy_slot(app, idx);
      if (n >= 0) {
        h = app.btl_efe_obj_id_emy[at(n)];
        slot = kEnemySlotBase + n;
      }
    }
    if (h == kNoSceneObject) continue;
    const auto o = static_cast<platform::ObjectId>(h);
    // The stored handle can outlive its object, so it is checked before use.
    if (!sc.exists(o)) continue;
    if ((app.btl_chr_flg[at(idx)] & flg_chosen) != 0 && !hide_all) {
      const platform::ObjectId m = model_object(gs, slot);
      // Copies the model's place, so this must run after the combatants have been placed in the
      // same pass.
      if (m != 0) sc.set_position(o, sc.position(m));
      g3d_req(gs, o);
    } else {
      g3d_del_req(gs, o);
    }
  }
  if (app.lboss_gokou_id != kNoSceneObject) g3d_req(gs, static_cast<platform::ObjectId>(app.lboss_gokou_id));
}

int32_t death_count_left(const GameLib& app, int32_t idx) {
  const auto i = at(idx);
  // Steps left until the count is full: a limit of 5 with 2 counted leaves 3.
  return app.btl_stat_chk_max_cnt[i][kDeathCountSlot] - app.btl_chr_stat_counter[i][kDeathCountSlot];
}

void party_death_counts(gameSystem& gs, GameLib& app) {
  const int32_t p = app.btl_pha;
  if (p == bpha::kAction || p == bpha::kActEnd || choosing_target(app) || app.btl_start_mov) return;
  const int32_t a = actor_of(app);
  // Once the actor has chosen, the counts disappear for the whole party.
  if (a >= 0 && (app.btl_chr_flg[at(a)] & flg_chosen) != 0) return;
  for (int32_t idx = 0; idx < counts(app).ply; ++idx) {
    const auto i = at(idx);
    const int32_t flg = app.btl_chr_flg[i];
    if ((flg & flg_death_count) == 0 || (flg & (flg_out_of_fight | flg_not_drawn)) != 0) continue;
    if (app.btl_chr_move_x[i] != 0 || app.btl_chr_move_y[i] != 0) continue;
    const int32_t n = death_count_left(app, idx);
    const int32_t y =
        app.btl_chr_down_y[i] - app.btl_chr_height[i] + (btl_ply_chr_no(app, idx) == 2 ? 50 : 0);
    // Seven pixels to the left per digit keep the number centred over the member: 12 starts 14
    // pixels left of the foot point.
    draw_kazu_img_sub(gs, app, n, 1, app.btl_chr_down_x[i] - 7 * digits_of(n), y, 100, 100, 0, 0, 0);
  }
}

void enemy_bars_and_counts(gameSystem& gs, GameLib& app) {
  if (app.btl_start_mov) return;
  const Counts k = counts(app);
  const int32_t p = app.btl_pha;
  for (int32_t e = k.ply; e < k.chr; ++e) {
    const int32_t n = btl_chr_emy_slot(app, e);
    if (n < 0) continue;
    const auto i = at(e);
    const int32_t flg = app.btl_chr_flg[i];
    // A fallen enemy still counts here until its fade has ended.
    if (app.btl_chr_hp[i] <= 0 && (flg & flg_dying) == 0) continue;
    const int32_t lift = trunc_i(app.btl_chr_pos_ofsz[i] * 90.0f);
    if (p == bpha::kChooseEnemy) {
      // When the actor is not a party member, a bar appears only for an enemy slot marked in
      // dam_bar_write_flg.
      if (actor_is_party(app) || app.dam_bar_write_flg[at(n)])
        emy_hp_bar_draw(gs, app, e, app.btl_chr_down_x[i], app.btl_chr_down_y[i] - lift);
    } else if ((flg & flg_death_count) != 0 && (flg & flg_not_drawn) == 0 && p != bpha::kAction &&
               p != bpha::kActEnd && p != bpha::kChooseAlly) {
      const int32_t cnt = death_count_left(app, e);
      const int64_t r = chr_draw_rate_get(app, e);
      const int32_t y = clamp_i(app.btl_chr_down_y[i] - r * app.btl_chr_height[i] / 100 - lift - 5);
      draw_kazu_img_sub(gs, app, cnt, 1, app.btl_chr_down_x[i] - 7 * digits_of(cnt), y, 100, 100, 0, 0, 0);
    }
  }
}

void status_icons(gameSystem& gs, GameLib& app) {
  const bool running = std::any_of(app.stat_icon_draw_time.begin(), app.stat_icon_draw_time.end(),
                                   [](int8_t t) { return t > 0; });
  if (!running) return;
  // The icons are drawn without the screen offset, which is put back afterwards for the drawing
  // that follows.
  gs.draw_ofx = 0;
  gs.draw_ofy = 0;
  btl_stat_ptn_draw(gs, app, 1);
  gs.draw_ofx = static_cast<float>(gs.screen_ofx);
  gs.draw_ofy = 0;
}

// The command bar offers the special command: the combo counter makes room.
bool special_command_shown(const GameLib& app) {
  const auto& sv = app.scr_hensu;
  if (sv[save_var::kTrustGauge] != kTrustFull || sv[save_var::kBattleDisplayMode] < kTrustFromStory)
    return false;
  if (app.btl_ply_max < kBtlPlySlots) return false;
  // The arena row is 3 x cup + level, so 10 means cup 3, level 1; the special command is not
  // offered there.
  if (app.scr_flg[save_flag::kArenaRunning] != 0 &&
      3 * sv[save_var::kArenaCup] + sv[save_var::kArenaLevel] == 10)
    return false;
  if (app.btl_pha != bpha::kDecide || app.bcombo_ply_flg || app.btl_start_mov) return false;
  const int32_t a = actor_of(app);
  if (a < 0 || !actor_is_party(app)) return false;
  if ((app.btl_chr_flg2[at(a)] & flg2_shrunk) != 0) return false;
  return (app.btl_chr_flg[at(a)] & flg_chosen) == 0;
}

void combo_counter(gameSystem& gs, GameLib& app) {
  const int32_t n = app.skl_combo_draw_num;
  if (n < 2 || app.result_start_flg) return;
  const bool moved = special_command_shown(app);
  const int32_t d = digits_of(n);
  // The picture and the number both move 122 pixels left to make room (895 to 773, 876 to 754), so
  // change the two pairs together. A count below 2 is no combo and draws nothing.
  draw_ptn_sub(gs, app, 244, gs.screen_ofx + (moved ? 773 : 895), 118, 100, 100, 0);
  draw_btl_kazu_img(gs, app, n, 1, (moved ? 754 : 876) - 8 * d + gs.screen_ofx, 113, 0, 1, 0);
}

}  // namespace

// -------------------------------------------------------------- the parts

int32_t btl_char_draw_order(const GameLib& app, std::array<int16_t, 11>& list) {
  // A combatant has one area and is listed at most once, so the list cannot outgrow the combatant
  // slots. If two party members share an area, the one with the lower index is drawn and the other
  // skipped.
  const Counts k = counts(app);
  int32_t n = 0;
  if (app.btl_emy_max > 1 || app.btl_esc_flg) {
    for (const int16_t a : kEmyDrawAreas) {
      for (int32_t e = k.ply; e < k.chr; ++e) {
        if (app.btl_chr_area[at(e)] == a) list[at(n++)] = static_cast<int16_t>(e);
      }
    }
  } else if (k.ply < k.chr) {
    list[at(n++)] = static_cast<int16_t>(k.ply);
  }
  for (const int16_t a : kPlyDrawAreas) {
    for (int32_t p = 0; p < k.ply; ++p) {
      if (app.btl_chr_area[at(p)] == a) {
        list[at(n++)] = static_cast<int16_t>(p);
        break;
      }
    }
  }
  return n;
}

void btl_char_que_tick(gameSystem& gs, GameLib& app) {
  if (app.result_start_flg) return;
  if (app.ply_stat_draw_flg != 0 || app.btl_pha != bpha::kDecide) que_tbl_move_chk(gs, app, 0);
}

bool btl_ply_hit_chk(gameSystem& gs, GameLib& app, int32_t idx) {
  if (!app.draw_dam_num_chk) return false;
  const int32_t a = actor_of(app);
  if (a >= 0 && a < counts(app).ply && (app.btl_chr_flg[at(a)] & flg_fled) != 0) return false;
  if (dam_draw_now_chk(gs, app, idx) == 0) return false;
  // In stopped time the actor does not flinch at numbers shown over itself.
  return !(app.time_stop_flg != 0 && idx == a);
}

int32_t btl_atk_frame_ptn(GameLib& app, int32_t chr) {
  if (chr < 0 || chr >= kPoseCharacters) return 0;
  // Longer animations are cut to 15 steps by setting both counters, which restarts them at the
  // first frame. The new start value is below 16, so this does not repeat on the next step.
  if (app.startbtlaniTime >= 16) {
    app.startbtlaniTime = 15;
    app.btlaniTime = 15;
  }
  const auto& row = atk_btl_ptn_tbl[at(chr)];
  const int32_t last = static_cast<int32_t>(row.size()) - 1;
  // Steps since the start, three to a frame; past the row's end the last cell stays. With a start
  // of 15 and 5 steps left, k is 10, the frame is 3, and the test below raises atk_hit_draw_flg on
  // this step.
  int32_t k = app.startbtlaniTime - app.btlaniTime;
  const int32_t ptn = row[at(std::clamp(k / 3, 0, last))];
  // An automatic attack does not hold its last frame.
  if (app.atk_auto_flg && app.btlaniTime == 1) {
    // The cell has already been read, so the picture stays the same and only the hit mark test
    // sees the higher count.
    app.btlaniTime = 0;
    k = app.startbtlaniTime - app.btlaniTime;
  }
  // True on the second of a frame's three steps, so a mark is raised once per frame and not three
  // times.
  if (mod_pos(k, 3) == 1) {
    if (chr == 2 && ptn == 13) {
      app.atk_hit_draw_flg2 = true;
    } else if (k / 3 == 3) {
      app.atk_hit_draw_flg = true;
    }
  }
  return ptn;
}

PlyPose btl_ply_pose_get(GameLib& app, int32_t idx, int32_t chr, bool hit) {
  PlyPose p;
  if (!btl_chr_idx_ok(idx) || chr < 0 || chr >= kPoseCharacters) return p;
  const auto i = at(idx);
  const int32_t flg = app.btl_chr_flg[i];
  const int32_t a = actor_of(app);
  const bool is_actor = idx == a;
  const bool attacking = (flg & flg_stepped_forward) != 0;
  const bool chosen = (flg & flg_chosen) != 0;

  // The first matching case wins, so the order is the priority: a forced cell beats everything,
  // and a member being hit shows kPoseHurt without reaching btl_atk_frame_ptn, which raises no hit
  // mark on that step.
  if (app.btl_chr_ptn_chg[i] != -1) {
    p.ptn = app.btl_chr_ptn_chg[i];
  } else if (chosen && is_actor && app.btl_effect == btl_anim::kSkill && !attacking && app.act_chr_flg) {
    p.ptn = app.skillIdxSta >= kFirstWeaponSkill ? atk_btl_ptn_tbl[at(chr)][5] : two_frame(app, kPoseCast);
  } else if (hit) {
    p.ptn = kPoseHurt;
  } else if (attacking) {
    p.ptn = btl_atk_frame_ptn(app, chr);
    if (p.ptn >= 13 && p.ptn <= 15 && chr != 1) p.shift_z = 1.5f;
  } else if ((flg & flg_guard_poses) != 0) {
    p.ptn = kPoseGuard;
  } else if ((flg & flg_item_used) != 0) {
    p.ptn = two_frame(app, kPoseCast);
  } else if (a >= 0 && a < counts(app).ply && (app.btl_chr_flg[at(a)] & flg_fled) != 0) {
    p.ptn = 0;
    // This tests the actor's flag, so the other members stand in cell 0 too. The request lets
    // btl_char_que_tick run the queue even while a command is being chosen.
    app.ply_stat_draw_flg = 1;
  } else if (app.btl_end_flg) {
    p.ptn = kPoseWin;
  } else if ((flg & flg_evaded) != 0) {
    p.ptn = 0;
    p.shift_x = -0.05f;
  } else if (chosen && !(is_actor && app.act_chr_flg && !app.skill_eisyou_flg)) {
    p.ptn = two_frame(app, kPoseReady);
  } else if ((app.btl_chr_stat[i] & stat_all_ailments) != 0 ||
             app.btl_chr_hp[i] < app.btl_chr_hp_max[i] / 5) {
    p.ptn = kPoseWeak;
  } else {
    p.ptn = idle_ptn(app, chr);
  }
  return p;
}

void btl_emy_wait_step(GameLib& app) {
  if (app.btlemyTime == 0) return;
  const int32_t a = actor_of(app);
  // With no actor a is -1, which is below any party count, so only a counter lets the wait run
  // down then.
  const bool enemy_acts = a >= counts(app).ply;
  if (enemy_acts || (app.other_flg & other::kCounter) != 0) --app.btlemyTime;
}

void btl_ani_time_step(GameLib& app) {
  if (app.btl_pha != bpha::kEnemyEvent && app.btl_pha != bpha::kAction) return;
  const int32_t a = actor_of(app);
  // An acting enemy's wait holds the animation. btl_emy_wait_step runs earlier in the pass, so the
  // step that brings the wait to 0 no longer holds it here.
  if (app.btlemyTime != 0 && a >= counts(app).ply && app.btl_effect == btl_anim::kWait && !app.btl_auto_flg)
    return;
  // The step that takes the last unit also returns, so a wait of 2 holds the animation for two
  // full steps.
  if (app.atk_btl_wait > 0) {
    --app.atk_btl_wait;
    return;
  }
  app.atk_btl_wait = 0;  // a wait below 0 is none
  if (app.btlaniTime >= 1) {
    int32_t t = app.btlaniTime - (app.kaiwa_flg && app.btl_auto_flg ? 2 : 1);
    // The key may end the animation only after 10 steps: with a start of 15 and 6 left, t is 5, 15
    // - 5 reaches 10 and t becomes 0.
    if (app.kaiwa_flg && (app.joyTrg & _KEY_DIR_SELECT) != 0 && app.startbtlaniTime - t >= 10) t = 0;
    app.btlaniTime = static_cast<int8_t>(std::max(t, 0));
  }
  // Runs one past 0 and rests at -1, so 0 is still a live step.
  if (app.btlaniTime2 >= 0) --app.btlaniTime2;
}

void btl_cam_flush_draw(gameSystem& gs, GameLib& app) {
  for (size_t k = 0; k < gs.cam_flush_flg.size(); ++k) {
    if (!gs.cam_flush_flg[k]) continue;
    // From a timer of 0, a count of 3 fills the screen on steps 0, 4 and 8, and the request ends
    // on step 8. A count below 0 is not lowered and so keeps flashing.
    if (gs.cam_flush_tim[k] % 4 == 0) {
      const Color4& c = gs.cam_flush_col[k];
      auto byte = [](float v) {
        // Cut to 0-1 before scaling so that a colour part cannot spill into its neighbour's bits;
        // 0.5 gives 127, NaN gives 0.
        return std::isfinite(v) ? static_cast<int32_t>(std::clamp(v, 0.0f, 1.0f) * 255) : 0;
      };
      __setColor(gs, app, (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b));
      _fillRect(gs, app, -gs.screen_ofx, 0, gs.screen_width, 640);
      if (gs.cam_flush_num[k] > 0) --gs.cam_flush_num[k];
    }
    if (gs.cam_flush_num[k] != 0) {
      ++gs.cam_flush_tim[k];
    } else {
      gs.cam_flush_flg[k] = false;
    }
  }
}

// ---------------------------------------------------------------- the pass

void btl_chr_icade_reset(gameSystem& gs, GameLib& app) {
  const Counts k = counts(app);
  for (int32_t i = 0; i < k.chr; ++i) {
    if (i >= k.ply && app.btl_short_cut_num > kShortCutMaxShown) continue;
    const auto& col = app.btl_chr_col[at(i)];
    g3d_col_set_chr_sub(gs, app, i, col[0], col[1], col[2], app.btl_chr_alpha_now[at(i)], 0, 0);
  }
}

void btl_char_disp(gameSystem& gs, GameLib& app) {
  btl_char_que_tick(gs, app);

  std::array<int16_t, 11> list{};
  const int32_t count = btl_char_draw_order(app, list);
  area_keys(gs, app);

  // Combatants are drawn without the screen offset; it is set again after the numbers, before the
  // action driver and the counter.
  gs.draw_ofx = 0;
  gs.draw_ofy = 0;
  const int32_t ply = counts(app).ply;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t idx = list[at(k)];
    if (idx < ply) {
      party_entry(gs, app, idx);
    } else {
      enemy_entry(gs, app, idx);
    }
    reflect_timer(app, idx);
  }

  if (!app.btl_result_flg) {
    gs.shared_data->draw_3d_flg = 0;
    draw_req_effect(gs, app, 0, 0);
    gs.shared_data->draw_counter = 0;
  }
  // Needs the places the loop above has just given the models.
  effect_objects(gs, app, list, count);
  btl_emy_wait_step(app);

  // Requests made so far are flushed before the 2D drawing is set up, so the numbers and bars come
  // after the models.
  req_flush(gs, 1);
  g2d_req_init(gs, 1.0f);
  party_death_counts(gs, app);
  enemy_bars_and_counts(gs, app);
  tag_sel_draw(gs, app);
  gs.draw_ofx = static_cast<float>(gs.screen_ofx);
  gs.draw_ofy = 0;

  if (app.btl_pha == bpha::kStatusShow || app.btl_pha == bpha::kAction) {
    btl_act_ani_ctrl(gs, app);
  } else {
    status_icons(gs, app);
  }
  // Counts down after the poses and the action driver have used the counters, so both see the same
  // value in a step.
  btl_ani_time_step(app);
  combo_counter(gs, app);
  btl_cam_flush_draw(gs, app);
  if (!app.result_start_flg && app.btl_short_cut_num <= kShortCutMaxShown) que_tbl_move_chk(gs, app, 1);
}

}  // namespace game
