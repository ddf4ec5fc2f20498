/*
 * Moves combatants across the screen frame by frame, chains such moves into posed attack motions,
 * and places the models when a battle is left or resumed. chr_move_req only stores a request;
 * chr_move_set advances it once per call and, at its end, has chr_mov_tbl_req_chk store the next
 * table entry's move. Both share state per combatant in GameLib: the running move in
 * btl_chr_move_req_mode, the motion's mode, table and next entry in btl_chr_req_mov_dat. A leading
 * -1 in either means idle.
 */
#include "battle/scene/attack_moves.h"

#include <algorithm>
#include <span>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/scene/presentation_reset.h"
#include "data/tables/attack_move_tables.h"
#include "data/tables/battle_scene_tables.h"
#include "graphics/model3d.h"

namespace game {

namespace {

constexpr int32_t kShortCutNoEnemies = 16;  // from this level the enemies have no models
constexpr float kOutOfSight = 60.0f;        // how far the models sink when the battle is left
constexpr int8_t kHitPose = -4;             // the entry whose pose brings the blow
constexpr int16_t kSecondStrikePose = 13;   // character 2 strikes first with this pose
constexpr int32_t kTwoStrikeCharacter = 2;

int32_t chr_max_of(const GameLib& app) {
  return std::clamp<int32_t>(app.btl_chr_max, 0, kBtlChrSlots);
}

// An unknown table number yields an empty span, which chr_mov_req_tbl treats like a table already
// at its end.
std::span<const AtkMovEntry> mov_table(int32_t no) {
  if (no == 0) return atk_mov_tbl0;
  if (no == 1) return atk_mov_tbl1;
  return {};
}

void pose_set(GameLib& app, int32_t idx, int16_t ptn) {
  app.btl_chr_ptn_chg[at(idx)] = ptn;
  app.btl_chr_ptn_chg_req[at(idx)] = 0;
}

void end_table(GameLib& app, int32_t idx) {
  app.btl_chr_req_mov_dat[at(idx)] = {-1, 0, 0};
}

// Party members stand at their rows of btl_chr_pos_dat, enemies at their
// grid cells, both `drop` units lower.
void place_models(gameSystem& gs, GameLib& app, float drop) {
  const int32_t chr_max = chr_max_of(app);
  const int32_t ply_max = std::clamp<int32_t>(app.btl_ply_max, 0, chr_max);
  const int32_t homes = std::min<int32_t>(ply_max, static_cast<int32_t>(app.btl_chr_pos_dat.size()));
  for (int32_t i = 0; i < homes; ++i) {
    // A member faded out after its fall stays where it is.
    if (app.btl_chr_alpha[at(i)] == 0) continue;
    const auto& row = app.btl_chr_pos_dat[at(i)];
    // Computed from the fixed row, not the model's current place, so repeated calls do not sink a
    // member further: y 2 with drop 60 gives -58 each time.
    const Vec3 p{row[0], row[1] - drop, row[2]};
    const int32_t s = btl_chr_model_slot(app, i);
    if (s >= 0) M_postTranslate2(gs, s, p.x, p.y, p.z);
    // Noted even when the member has no model slot.
    app.btl_chr_def_trans[at(i)] = p;
  }
  if (app.btl_short_cut_num >= kShortCutNoEnemies) return;
  for (int32_t e = ply_max; e < chr_max && e - ply_max < kBtlEmySlots; ++e)
    btl_emy_home_place(gs, app, e, drop);
}

}  // namespace

void chr_move_req(gameSystem&, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t mode, int32_t time,
                  int32_t now_time, int32_t wait) {
  if (!btl_chr_idx_ok(idx)) return;
  const auto i = at(idx);
  app.btl_chr_move_req_pos[i] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  // Order is mode, steps, current step, wait. Each is kept in 8 bits, so values must stay within
  // -128 to 127.
  app.btl_chr_move_req_mode[i] = {static_cast<int8_t>(mode), static_cast<int8_t>(time),
                                  static_cast<int8_t>(now_time), static_cast<int8_t>(wait)};
  // The start offset is frozen here because chr_move_set computes each step from it while
  // overwriting btl_chr_move_x/y.
  app.btl_chr_keep_move_x[i] = app.btl_chr_move_x[i];
  app.btl_chr_keep_move_y[i] = app.btl_chr_move_y[i];
}

void chr_move_set(gameSystem& gs, GameLib& app) {
  const int32_t chr_max = chr_max_of(app);
  for (int32_t idx = 0; idx < chr_max; ++idx) {
    const auto i = at(idx);
    auto& req = app.btl_chr_move_req_mode[i];
    const int32_t mode = req[0];
    if (mode == -1) continue;
    app.chr_move_flg = true;

    const int32_t sx = app.btl_chr_cen_x[i] + app.btl_chr_keep_move_x[i];
    const int32_t sy = app.btl_chr_cen_y[i] + app.btl_chr_keep_move_y[i];
    int32_t tx = app.btl_chr_move_req_pos[i][0];
    int32_t ty = app.btl_chr_move_req_pos[i][1];
    // The centre is read again on each call, so a moving target is followed. Mode 3 with x -20
    // aims 20 left of combatant 2's centre.
    if (mode >= 1 && btl_chr_idx_ok(mode - 1)) {
      tx += app.btl_chr_cen_x[at(mode - 1)];
      ty += app.btl_chr_cen_y[at(mode - 1)];
    } else if (mode != 0) {
      // No combatant to go to: the move stands still for its steps.
      tx = sx;
      ty = sy;
    }
    // A move has at least one step.
    const int32_t n = std::max<int32_t>(req[1], 1);
    const int32_t k = req[2];
    if (k == n) {
      // The last step lands exactly on the target, making up what the integer division below
      // drops.
      app.btl_chr_move_x[i] = static_cast<int16_t>(tx - app.btl_chr_cen_x[i]);
      app.btl_chr_move_y[i] = static_cast<int16_t>(ty - app.btl_chr_cen_y[i]);
    } else {
      // From 100 to 117 in 5 steps, 17 / 5 gives 3 a step: offsets 0, 3, 6, 9, 12 beyond the
      // start, then 17 at step 5.
      app.btl_chr_move_x[i] = static_cast<int16_t>(k * ((tx - sx) / n) + app.btl_chr_keep_move_x[i]);
      app.btl_chr_move_y[i] = static_cast<int16_t>(k * ((ty - sy) / n) + app.btl_chr_keep_move_y[i]);
    }

    // While waiting, the step stays put, so the combatant holds its starting step.
    if (req[3] != 0) {
      req[3] = static_cast<int8_t>(req[3] - 1);
      continue;
    }
    req[2] = static_cast<int8_t>(k + 1);
    if (k + 1 <= n) continue;
    app.btl_chr_move_req_pos[i] = {0, 0};
    // Must be cleared before the call below, which may store the next move in this same slot.
    req = {-1, 0, 0, 0};
    chr_mov_tbl_req_chk(gs, app, idx);
  }
}

void chr_mov_req_tbl_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t req_tbl_no, int32_t mode,
                         int32_t wait) {
  if (!btl_chr_idx_ok(idx)) return;
  auto& dat = app.btl_chr_req_mov_dat[at(idx)];
  dat = {static_cast<int8_t>(mode), static_cast<int8_t>(req_tbl_no), 0};
  const int32_t next = chr_mov_req_tbl(gs, app, idx, req_tbl_no, 0, mode, wait);
  // A table that does not exist starts nothing and leaves nothing running.
  if (next == -1) {
    end_table(app, idx);
  } else {
    dat[2] = static_cast<int8_t>(next);
  }
}

int32_t chr_mov_req_tbl(gameSystem& gs, GameLib& app, int32_t idx, int32_t req_tbl_no, int32_t tbl_idx,
                        int32_t mode, int32_t wait) {
  if (!btl_chr_idx_ok(idx)) return -1;
  app.btl_chr_ptn_chg[at(idx)] = -1;
  app.btl_chr_ptn_chg_req[at(idx)] = -1;
  const auto table = mov_table(req_tbl_no);
  // This is also how a motion ends: with 3 entries the calls return 1, 2, 3, and the call for
  // entry 3 returns -1 with the pose already cleared.
  if (tbl_idx < 0 || tbl_idx >= static_cast<int32_t>(table.size())) return -1;
  const AtkMovEntry& e = table[at(tbl_idx)];

  // Only party members have attack poses; anyone else keeps its own.
  const int32_t chr = idx < app.btl_ply_max ? btl_ply_chr_no(app, idx) : -1;
  // Poses are stored negated: -4 selects column 4 of the character's row. Zero or a positive value
  // means no pose.
  const int32_t p = -e.pose;
  const bool has_pose = chr >= 0 && chr < kPoseCharacters && p >= 1 && p <= 5;
  const int16_t P = has_pose ? atk_btl_ptn_tbl[at(chr)][at(p)] : int16_t{-1};
  // Combatants other than the one acting may take a pose but never raise a hit flag.
  if (idx != app.btl_act_que_tbl[0]) {
    if (has_pose) pose_set(app, idx, P);
  } else if (has_pose && P == kSecondStrikePose && chr == kTwoStrikeCharacter) {
    app.atk_hit_draw_flg2 = true;
    pose_set(app, idx, P);
  } else {
    // Depends on the entry alone, so an acting enemy, which has no pose here, still raises the
    // flag.
    if (e.pose == kHitPose) app.atk_hit_draw_flg = true;
    if (has_pose) pose_set(app, idx, P);
  }

  chr_move_req(gs, app, idx, e.x, e.y, e.mode != -1 ? e.mode : mode, e.steps, 0, wait);
  return tbl_idx + 1;
}

void chr_mov_tbl_req_chk(gameSystem& gs, GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return;
  auto& dat = app.btl_chr_req_mov_dat[at(idx)];
  // A move started outside a motion ends here with no follow-up.
  if (dat[0] == -1) return;
  const int32_t next = chr_mov_req_tbl(gs, app, idx, dat[1], dat[2], dat[0], 0);
  if (next == -1) {
    end_table(app, idx);
  } else {
    dat[2] = static_cast<int8_t>(next);
  }
}

void btl_end_fbx_mov(gameSystem& gs, GameLib& app) {
  place_models(gs, app, kOutOfSight);
}

void btl_end_fbx_mov_reset(gameSystem& gs, GameLib& app) {
  place_models(gs, app, 0.0f);
}

}  // namespace game
