/*
 * Fills one slot of the parallel combatant arrays per registration, loads an enemy's model along
 * the way, and turns combatant indices into enemy, model and shadow slots. Registration takes the
 * slot at btl_chr_max, stores the values, has the slot cleared, then adds statuses, image, size
 * and screen position. The conversions rest on one shared rule: enemy slot = index - btl_ply_max.
 * The whole party must therefore be registered before the first enemy, or the enemy slots already
 * handed out would shift.
 */
#include "battle/rules/combatants.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/scene_requests.h"
#include "data/tables/battle_layout_tables.h"
#include "data/tables/battle_scene_tables.h"
#include "data/tables/monster_tables.h"
#include "graphics/model3d.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int32_t kEnemyAreaFirst = 9;
constexpr int32_t kShortCutSkip = 15;  // a shortcut score above this skips the battle
constexpr int32_t kPlyBoxW = 96;
constexpr int32_t kPlyBoxH = 135;
constexpr int16_t kSize4 = 4;  // two cells of one column
constexpr int16_t kSize7 = 7;  // a 2 x 2 block, without a shadow
constexpr int32_t kSize4Row = 9;
constexpr int32_t kSize7Row = 27;
constexpr int32_t kPersistFirstCheck = 3;  // a kept Poison or Paralysis: (3, 5)
constexpr int32_t kPersistLastCheck = 5;
constexpr int32_t kFloatCheck = 5;  // a kept Float: (5, 5)
constexpr int32_t kGlowBattle = 160;
constexpr std::string_view kShadowModel = "cha/shadow";
constexpr std::string_view kShadowNode = "shadow";

// Clamps before narrowing, so 40,000 becomes 32,000 instead of wrapping to a negative number.
int16_t clamp_param(int32_t v) {
  return static_cast<int16_t>(std::clamp(v, kBtlParamMin, kBtlParamMax));
}

// DEF: -1 (and any negative value) is kept, 0 becomes 1.
int16_t clamp_def(int32_t v) {
  if (v < 0) return static_cast<int16_t>(std::max<int32_t>(v, INT16_MIN));
  return static_cast<int16_t>(std::clamp(v, kBtlParamMin, kBtlParamMax));
}

// Zeroes the counter as well as setting the check range, so a counter carried over from an earlier
// battle has to be written after this call.
void stat_slot_start(GameLib& app, size_t c, int slot, int32_t first, int32_t last) {
  app.btl_chr_stat_counter[c][at(slot)] = 0;
  app.btl_stat_chk_start_cnt[c][at(slot)] = static_cast<int8_t>(first);
  app.btl_stat_chk_max_cnt[c][at(slot)] = static_cast<int8_t>(last);
}

// A counter kept in the save arrays; a value that is no counter starts at 0.
int8_t saved_counter(const GameLib& app, int var) {
  // 127 is kept, while 128 or -1 gives 0. `var` is not range-checked here.
  const int16_t v = app.scr_hensu[at(var)];
  return static_cast<int8_t>(v >= 0 && v <= INT8_MAX ? v : 0);
}

// The enemy's model with its shadow, colour and starting clips.
void emy_model_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t e, int32_t mon_flg) {
  // Reads the image, colour, size, area and opacity from the arrays, so btl_chr_make must have
  // stored them and run btl_chr_clear first.
  const size_t c = at(idx);
  const int32_t slot = btl_chr_img_set(gs, app, app.btl_chr_img_no[c], 0, idx);
  app.btl_chr_img_idx[c] = static_cast<int16_t>(slot);
  // Replaces the `ptn` stored at registration: image slot 3 gives 524 + 3 = 527.
  app.btl_chr_ptn[c] = kBtlEmyPtnBase + slot;
  btl_mon_fbx_road(gs, app, app.btl_chr_img_no[c], app.btl_chr_col_no[c], e,
                   app.btl_chr_area[c] - kEnemyAreaFirst);
  // The shadow model is read before it is parented to the enemy's model. On a retry neither step
  // is repeated.
  if (app.btl_chr_size[c] != kSize7 && app.btl_retry_flg == 0) {
    fbx_data_read(gs, kEnemyShadowBase + e, kShadowModel);
    obj_parent_set(gs, kEnemySlotBase + e, kEnemyShadowBase + e, kShadowNode);
  }
  g3d_col_set_chr_sub(gs, app, idx, app.btl_chr_col[c][0], app.btl_chr_col[c][1], app.btl_chr_col[c][2],
                      app.btl_chr_alpha_now[c], 0, 0);
  btl_emy_anime_set(gs, app, e, mon_flg);
  // Battle 160's glow, placed once and kept for the rest of the battle.
  if (app.scr_hensu[save_var::kFacilityParam] == kGlowBattle && app.sys_save[sys_byte::kBattleEffects] == 1 &&
      app.lboss_gokou_id == kNoSceneObject)
    efe_particle_hold(gs, app, app.lboss_gokou_id, kBossGlowEffect, -5.2f, 0.2f, -10.0f, 1, "efe_wait304");
}

}  // namespace

// The side's count goes up at the start and btl_chr_max only at the end. Nothing returns between
// the two, so a refused call changes no count and an accepted one raises both.
void btl_chr_make(gameSystem& gs, GameLib& app, int32_t emy_flg, int32_t hp_max, int32_t hp, int32_t sp_max,
                  int32_t sp, int32_t str, int32_t str2, int32_t def, int32_t vit, int32_t mnd, int32_t mdef,
                  int32_t agl, int32_t img, int32_t ptn, int32_t stat, int32_t size, int32_t area,
                  int32_t /*lv*/, int32_t mon_flg) {
  const bool enemy = emy_flg != 0;
  const int32_t idx = app.btl_chr_max;
  // The slot must be a real one and fit the side: the party fills slots
  // 0-4 before any enemy, the enemies the six slots after the party.
  if (!btl_chr_idx_ok(idx)) return;
  if (enemy) {
    // With a party of 4, combatant 6 is enemy slot 2.
    const int32_t e = idx - app.btl_ply_max;
    if (app.btl_emy_max >= kBtlEmySlots || e < 0 || e >= kBtlEmySlots) return;
    ++app.btl_emy_max;
  } else {
    // The index test is what refuses a late party member: after 3 members and 1 enemy, btl_chr_max
    // is 4 but btl_ply_max is 3.
    if (app.btl_ply_max >= kBtlPlySlots || idx != app.btl_ply_max) return;
    ++app.btl_ply_max;
  }
  const size_t c = at(idx);

  app.btl_chr_ptn[c] = ptn;
  app.btl_chr_hp_max[c] = std::min(hp_max, kBtlHpMax);
  app.btl_chr_hp[c] = std::min(hp, kBtlHpMax);
  app.btl_chr_hp_write[c] = app.btl_chr_hp[c];
  app.btl_chr_sp_max[c] = std::min(sp_max, kBtlSpMax);
  app.btl_chr_sp[c] = std::min(sp, kBtlSpMax);
  app.btl_chr_sp_write[c] = app.btl_chr_sp[c];
  app.btl_chr_str[c] = clamp_param(str);
  app.btl_chr_str2[c] = static_cast<int16_t>(str2);  // unclamped, as the build gives it
  app.btl_chr_def[c] = clamp_def(def);
  app.btl_chr_vit[c] = clamp_param(vit);
  app.btl_chr_mnd[c] = clamp_param(mnd);
  app.btl_chr_mdef[c] = clamp_param(mdef);
  app.btl_chr_agl[c] = clamp_param(agl);
  // The keep copies must be written before btl_chr_clear below, which copies them back over the
  // live values; otherwise the slot would take on what its last occupant left there.
  app.btl_chr_str_keep[c] = app.btl_chr_str[c];
  app.btl_chr_def_keep[c] = app.btl_chr_def[c];
  app.btl_chr_mnd_keep[c] = app.btl_chr_mnd[c];
  app.btl_chr_mdef_keep[c] = app.btl_chr_mdef[c];
  app.btl_chr_agl_keep[c] = app.btl_chr_agl[c];
  app.btl_chr_add_agl3[c] = 0;
  app.btl_chr_size[c] = static_cast<int16_t>(size);
  app.btl_chr_area[c] = static_cast<int16_t>(area);

  // Has to come before the statuses are set, since it wipes the status word, the counters and
  // their check ranges.
  btl_chr_clear(app, idx);

  app.btl_chr_stat[c] = static_cast<int16_t>(stat);
  if (!enemy) {
    // The statuses a party member brought from the last battle, with the
    // counters they had reached.
    const int32_t ch = btl_ply_chr_no(app, idx);
    const bool ch_ok = ch >= 0;
    if (app.btl_chr_stat[c] & stat_poison) {
      stat_slot_start(app, c, kStatSlotPoison, kPersistFirstCheck, kPersistLastCheck);
      if (ch_ok)
        app.btl_chr_stat_counter[c][kStatSlotPoison] = saved_counter(app, save_var::kStatusCounter1 + ch);
    }
    if (app.btl_chr_stat[c] & stat_paralysis) {
      stat_slot_start(app, c, kStatSlotParalysis, kPersistFirstCheck, kPersistLastCheck);
      if (ch_ok)
        app.btl_chr_stat_counter[c][kStatSlotParalysis] = saved_counter(app, save_var::kStatusCounter2 + ch);
    }
    if (app.btl_chr_stat[c] & stat_float) {
      // The damage rules read floating from this flag, not from the status bit, so both must be
      // set. Unlike Poison and Paralysis, the Float counter restarts at 0.
      app.btl_chr_flg2[c] |= flg2_float;
      stat_slot_start(app, c, kStatSlotFloat, kFloatCheck, kFloatCheck);
    }
  }

  // An `img` of 0x0203 gives model 3 and colour variant 2. A party member's negative `img` gives
  // model -1.
  app.btl_chr_img_no[c] = static_cast<int16_t>(img < 0 ? -1 : img & 0xFF);
  app.btl_chr_col_no[c] = static_cast<int16_t>((img >> 8) & 0xFF);
  if (!enemy) {
    app.btl_chr_img_idx[c] = static_cast<int16_t>(img);
  } else if (app.btl_short_cut_num <= kShortCutSkip) {
    // A shortcut score of 15 still loads the model. From 16 on no model is loaded, and the enemy
    // keeps the `ptn` it was passed.
    emy_model_set(gs, app, idx, idx - app.btl_ply_max, mon_flg);
  }

  if (enemy) {
    const MonTapBox box = btl_mon_tap_box(app.btl_chr_img_no[c]);
    app.btl_chr_width[c] = static_cast<int16_t>(box.w);
    app.btl_chr_height[c] = static_cast<int16_t>(box.h);
  } else {
    app.btl_chr_width[c] = kPlyBoxW;
    app.btl_chr_height[c] = kPlyBoxH;
  }
  app.btl_chr_pos_ofsz[c] = 0.0f;

  // The position table is laid out by size: area 10 reads row 10 normally, row 19 at size 4 and
  // row 37 at size 7. A row outside the table places the combatant at 0, 0.
  int32_t row = area;
  if (size == kSize4) row += kSize4Row;
  if (size == kSize7) row += kSize7Row;
  int32_t x = 0;
  int32_t y = 0;
  if (row >= 0 && row < kBtlCenPosRows) {
    x = btl_chr_cen_pos_tbl[at(row)][0];
    y = btl_chr_cen_pos_tbl[at(row)][1];
  }
  app.btl_chr_down_x[c] = static_cast<int16_t>(x);
  app.btl_chr_cen_x[c] = static_cast<int16_t>(x);
  app.btl_chr_cen_y[c] = static_cast<int16_t>(y);
  const int32_t half = app.btl_chr_height[c] / 2;
  if (enemy) {
    // The draw rate is a percentage that scales the half height. With y 200, height 100 and rate
    // 150, the offset is 150 * 50 / 100 = 75, so the bottom is 275 and the top 125.
    const int32_t s = chr_draw_rate_get(app, idx);
    app.btl_chr_down_y[c] = static_cast<int16_t>(y + s * half / 100);
    app.btl_chr_top_y[c] = static_cast<int16_t>(y - s * half / 100);
  } else {
    app.btl_chr_down_y[c] = static_cast<int16_t>(y + half);
  }

  ++app.btl_chr_max;
}

// HP, SP, VIT and str2 are left alone, as are position and size.
void btl_chr_clear(GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return;
  const size_t c = at(idx);
  app.btl_chr_flg[c] = 0;
  app.btl_chr_flg2[c] &= flg2_clear_keep;
  app.btl_chr_flg3[c] = 0;
  app.btl_chr_stat[c] = 0;
  app.btl_chr_add_str[c] = 0;
  app.btl_chr_add_def[c] = 0;
  app.btl_chr_add_agl[c] = 0;
  app.btl_chr_add_mnd[c] = 0;
  app.btl_chr_add_mdef[c] = 0;
  app.btl_chr_add_str2[c] = 0;
  app.btl_chr_add_def2[c] = 0;
  app.btl_chr_add_agl2[c] = 0;
  app.btl_chr_add_mnd2[c] = 0;
  app.btl_chr_add_mdef2[c] = 0;
  app.btl_chr_atk2[c] = 0;
  app.btl_chr_mnd2[c] = 0;
  app.btl_chr_mdef2[c] = 0;
  // Opacity is held in two scales, a percentage here and a fraction below, and both must say fully
  // opaque.
  app.btl_chr_alpha[c] = 100;
  app.btl_chr_alpha_now[c] = 1.0f;
  app.btl_chr_str[c] = app.btl_chr_str_keep[c];
  app.btl_chr_def[c] = app.btl_chr_def_keep[c];
  app.btl_chr_mnd[c] = app.btl_chr_mnd_keep[c];
  app.btl_chr_mdef[c] = app.btl_chr_mdef_keep[c];
  app.btl_chr_agl[c] = app.btl_chr_agl_keep[c];
  app.btl_chr_stat_counter[c].fill(0);
  app.btl_stat_chk_start_cnt[c].fill(0);
  app.btl_stat_chk_max_cnt[c].fill(0);
}

int32_t btl_ply_count(const GameLib& app) {
  return std::clamp<int32_t>(app.btl_ply_max, 0, kBtlPlySlots);
}

int32_t btl_chr_count(const GameLib& app) {
  return std::clamp<int32_t>(app.btl_chr_max, 0, kBtlChrSlots);
}

bool btl_chr_is_ply(const GameLib& app, int32_t idx) {
  return idx >= 0 && idx < btl_ply_count(app);
}

bool btl_chr_in_battle(const GameLib& app, int32_t idx) {
  return btl_chr_idx_ok(idx) && idx < app.btl_chr_max;
}

// Checks the queue's head against the 11 slots only, not against btl_chr_max, so the answer can be
// a slot that nobody fills.
int32_t btl_actor(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  return btl_chr_idx_ok(a) ? a : -1;
}

// Also true for an unfilled slot: in a battle of 6 combatants, index 10 still counts as an enemy.
// btl_chr_in_battle tells the two apart.
bool btl_chr_is_emy(const GameLib& app, int32_t idx) {
  return btl_chr_idx_ok(idx) && idx >= app.btl_ply_max;
}

int32_t btl_chr_emy_slot(const GameLib& app, int32_t idx) {
  if (!btl_chr_is_emy(app, idx)) return -1;
  const int32_t e = idx - app.btl_ply_max;
  // With a party of 3, index 9 would be enemy slot 6, one past the last, and gives -1.
  return e < kBtlEmySlots ? e : -1;
}

int32_t btl_chr_model_slot(const GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return -1;
  if (idx < app.btl_ply_max) return btl_ply_chr_no(app, idx);
  const int32_t e = btl_chr_emy_slot(app, idx);
  return e < 0 ? -1 : kEnemySlotBase + e;
}

int32_t btl_chr_shadow_slot(const GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return -1;
  if (idx < app.btl_ply_max) {
    const int32_t ch = btl_ply_chr_no(app, idx);
    // Tested before the offset is added, because -1 + 36 = 35 would pass for a real slot.
    return ch < 0 ? -1 : ch + kPartyShadowOfs;
  }
  const int32_t e = btl_chr_emy_slot(app, idx);
  return e < 0 ? -1 : kEnemyShadowBase + e;
}

}  // namespace game
