/*
 * Queues the fades, moves and turns that bring the combatant models back to rest, then ends a
 * skill's dimming. The opacity pass covers both sides; after it the party goes to its stored homes
 * and the enemies to their grid cells through btl_emy_home_place, which also works alone for a
 * single enemy. The turn-back after an attack and the brightening are one-time requests, and their
 * flags are cleared once served.
 */
#include "battle/scene/presentation_reset.h"

#include <algorithm>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/enemy_grid.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/motion_queues.h"
#include "graphics/model3d.h"

namespace game {

namespace {

constexpr int32_t kShortCutNoEnemies = 16;  // from this level the enemies have no models
constexpr int32_t kFadeTime = 1;
constexpr int32_t kEffectTurnBack = 8;  // steps of the turn back after an effect
constexpr int32_t kAttackTurnBack = 5;  // after an attack
constexpr int8_t kBrightenSteps = 10;

// The actor (queue entry 0), -1 when the entry names no combatant.
int32_t actor_of(const GameLib& app, int32_t chr_max) {
  // The entry is checked here because the result is used to index the party tables.
  const int32_t a = app.btl_act_que_tbl[0];
  return a >= 0 && a < chr_max ? a : -1;
}

Vec3 home_rotation(const GameLib& app, int32_t i) {
  // Columns 0-2 of a row hold the home place, 3-5 the facing.
  const auto& row = app.btl_chr_pos_dat[at(i)];
  return {row[3], row[4], row[5]};
}

}  // namespace

void btl_cam_alpha_tra_reset(gameSystem& gs, GameLib& app, int32_t mode) {
  const int32_t chr_max = std::clamp<int32_t>(app.btl_chr_max, 0, kBtlChrSlots);
  // Cut to the already limited total, so the loops below split the combatants into party and
  // enemies without a gap or overlap.
  const int32_t ply_max = std::clamp<int32_t>(app.btl_ply_max, 0, chr_max);
  const bool enemies_shown = app.btl_short_cut_num < kShortCutNoEnemies;
  const int32_t actor = actor_of(app, chr_max);

  for (int32_t i = 0; i < chr_max; ++i) {
    const bool enemy = i >= ply_max;
    if (enemy && !enemies_shown) continue;
    if ((app.btl_chr_flg[at(i)] & flg_out_of_fight) != 0) continue;
    // Only enemies are tested for HP: a party member at 0 HP still gets its opacity back.
    if (enemy && app.btl_chr_hp[at(i)] < 1) continue;
    btl_chr_alpha_req_set(app, i, mode == 0 ? 100 : app.btl_chr_alpha[at(i)], kFadeTime, 0);
  }

  // btl_chr_pos_dat holds the six party slots.
  const int32_t homes = std::min<int32_t>(ply_max, static_cast<int32_t>(app.btl_chr_pos_dat.size()));
  for (int32_t i = 0; i < homes; ++i) {
    if (app.btl_chr_alpha[at(i)] == 0) continue;
    const auto& s = app.btl_chr_scale[at(i)];
    // A negative z scale mirrors the model: 1.2 becomes -1.2.
    const float sz = app.btl_chr_vector[at(i)] != 0 ? -s[2] : s[2];
    btl_chr_pos_reset(gs, app, i, 1, 0.0f, s[0], s[1], sz);
    if (app.btl_efe_cam_roll_flg && i == actor)
      btl_chr_rotate_req_set(app, i, home_rotation(app, i), kEffectTurnBack, 0);
  }

  if (enemies_shown) {
    for (int32_t e = ply_max; e < chr_max; ++e) {
      const int32_t n = e - ply_max;
      if (n >= kBtlEmySlots) break;
      // An enemy that could not be placed keeps its status icon time as well.
      if (!btl_emy_home_place(gs, app, e, 0.0f)) continue;
      app.stat_icon_draw_time[at(n)] = 0;
    }
  }

  // If the actor fell, the request stays set, since it is cleared only when the turn is queued.
  if ((app.other_flg & other::kActorFell) == 0 && app.atk_rot_req_flg && actor >= 0 && actor < homes) {
    btl_chr_rotate_req_set(app, actor, home_rotation(app, actor), kAttackTurnBack, 0);
    app.atk_rot_req_flg = false;
  }

  if (app.skl_effect_on) {
    app.ambient_light_chg_tim = kBrightenSteps;
    app.skl_effect_on = false;
  }
}

bool btl_emy_home_place(gameSystem& gs, GameLib& app, int32_t e, float drop) {
  const int32_t n = e - app.btl_ply_max;
  if (!btl_chr_idx_ok(e) || n < 0 || n >= kBtlEmySlots) return false;
  const int32_t area = app.btl_chr_area[at(e)];
  // An enemy standing in no enemy area has no cell to go to: it stays.
  if (area < kEmyAreaFirst || area > kEmyAreaLast) return false;
  // Cells count from 0 within the enemy areas, so the first enemy area is cell 0.
  const int32_t cell = area - kEmyAreaFirst;
  const Vec3 p{emy_pos_get(gs, app, e, cell, 0), emy_pos_get(gs, app, e, cell, 1) - drop,
               emy_pos_get(gs, app, e, cell, 2) + app.btl_chr_pos_ofsz[at(e)]};
  M_postTranslate2(gs, kEnemySlotBase + n, p.x, p.y, p.z);
  // The noted place includes the drop and the enemy's own z offset, so it matches where the model
  // was put.
  app.btl_chr_def_trans[at(e)] = p;
  return true;
}

}  // namespace game
