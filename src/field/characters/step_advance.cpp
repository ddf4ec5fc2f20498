// One step of a field character toward its target.  The controlled
// character walking on its own moves in 16.16 sub-units, slower on a
// diagonal, and at a grid point carries on into the next cell without a stop
// while its direction is held, unless what lies ahead takes over.
#include <algorithm>
#include <cstdlib>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "field/characters/key_lookups.h"
#include "field/characters/mover.h"
#include "field/collision/collision.h"
#include "field/events/encounter.h"
#include "field/player/player.h"
#include "field/player/touch_walk.h"
#include "script/message_end.h"
#include "script/scene.h"
#include "script/triggers.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int64_t kOne = 65536;        // one unit in 16.16
constexpr int64_t kDiagonal = 0xC000;  // 0.75: the diagonal's share of a step, and its least
constexpr int64_t kScreenButtons12And13 = 0x1000000 | 0x2000000;
constexpr int32_t kFollowBits = ply_state::kLinked | ply_state::kApart;
constexpr int32_t kNoContactEvent = 16;  // a move type whose character just stops the walk
constexpr int32_t kRunSpeed = 16;        // speed from which walking counts toward encounters

int64_t sign(int64_t v) {
  return (v > 0) - (v < 0);
}

// A grid point ahead of `u` units in the direction of travel `dir`.
int32_t grid_ahead(int32_t u, int64_t dir) {
  if (dir > 0) return (u + 14) / grid::kSub * grid::kSub;
  if (dir < 0) return u - u % grid::kSub;
  return u;
}

// The slip-floor test: a slippery floor under (x, y) queues its forced keys
// unless the spikes hold the player.
void slip_test(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y) {
  if (app.atrWlk[5] <= 0) return;
  const int32_t t = talk_chk(gs, app, num, x, y, app.ply_fmov_muki[at(num)], 3);
  if (t > app.atrWlk[3] && t <= app.atrWlk[5] && !spike_chk(gs, app)) srip_spc_key_set(gs, app);
}

// The direction the player still wants at a grid point, -1 for none.
int32_t wanted_direction(gameSystem& gs, GameLib& app, int32_t num) {
  if ((app.gchr_flg[at(num)] & 0x400) != 0) return -1;
  if (app.sys_save[sys_byte::kControlMode] == 0 && (app.joy & DEF_KEY_MOVE) == 0)
    return key_vect_get(app, ply_next_pos_key_get(gs, app));
  const int32_t dir = key_vect_get(app, app.joy);
  if (app.ply_next_pos_x != -1 || app.ply_next_pos_y != -1) ply_next_pos_clr(app);
  return dir;
}

enum class Ahead { kClear, kTakeOver, kBlocked };

// What lies at Q, where the next step's move would reach.
Ahead look_ahead(gameSystem& gs, GameLib& app, int32_t num, int32_t dir, int32_t qx, int32_t qy) {
  const int32_t c = talk_chk(gs, app, num, qx, qy, dir, 0);
  if (in_range(c, cap::kFieldChars)) {
    if (app.gchr_move_type[at(c)] == kNoContactEvent) return Ahead::kTakeOver;
    if (Scr_event_go_chk_sub(gs, app, c, 1) != 0) return Ahead::kTakeOver;
  }
  if (map_fal_chk(gs, app, num)) return Ahead::kTakeOver;
  const int32_t h = talk_chk_sub(gs, app, num, qx, qy, dir, 99, 0, 0);
  if (app.atrWlk[3] > 0 && h >= 0 && h <= app.atrWlk[3]) return Ahead::kTakeOver;  // a hole ahead
  const int32_t m = mov_hit_chk(gs, app, num, qx, qy, app.ply_fmov_muki[at(num)], 0);
  if ((m & kHitMark) != 0 || m >= app.atrWlk[1]) return Ahead::kBlocked;
  if (!Scr_lock_chk(gs, app)) {
    if (app.ply_nor_skill_button != 0 || gs.old_select_out_flg != 0) return Ahead::kBlocked;
    if (num == 1 && (app.joyTrg & kScreenButtons12And13) != 0) return Ahead::kBlocked;
  }
  return Ahead::kClear;
}

// The controlled character's own step in 16.16.
int32_t player_step(gameSystem& gs, GameLib& app, int32_t num, int32_t mode, int32_t s) {
  const auto n = at(num);
  const int64_t tx = app.gchr_object_x[n] * kOne, ty = app.gchr_object_y[n] * kOne;
  const int64_t fx = app.ply_fmov_x[n], fy = app.ply_fmov_y[n];
  const int64_t dx = tx - fx, dy = ty - fy;
  int64_t C = app.ply_fmov_spd[n] != 0 ? app.ply_fmov_spd[n] : s * kOne;
  if (app.chg_key_flg == 0 && dx != 0 && dy != 0 && app.ply_efe_cnt < 0) {
    app.ply_buf_chk = 0;
    C = std::max(kDiagonal, C * kDiagonal / kOne);
  }
  const int64_t sx = sign(dx), sy = sign(dy);
  const int64_t mx = sx * C, my = sy * C;  // the full move, which may overshoot
  app.ply_fmov_x[n] = static_cast<int32_t>(fx + mx);
  app.ply_fmov_y[n] = static_cast<int32_t>(fy + my);
  const int64_t nx = fx + std::clamp(dx, -std::abs(C), std::abs(C));
  const int64_t ny = fy + std::clamp(dy, -std::abs(C), std::abs(C));
  app.gchr_x[n] = static_cast<int16_t>(nx / kOne);
  app.gchr_y[n] = static_cast<int16_t>(ny / kOne);

  if (nx != tx || ny != ty) {
    gs.shared_data->sys_window_flg |= win::kField;
    slip_test(gs, app, num, app.gchr_x[n], app.gchr_y[n]);
    return 255;
  }

  if (mode == 2) {
    app.ply_fmov_x[n] = app.gchr_x[n] * 65536;
    app.ply_fmov_y[n] = app.gchr_y[n] * 65536;
  }
  if (app.chg_key_flg != 0) app.chg_key_flgw = -1;  // the leader switch waits for the step's end

  app.player_walk_end_flg |= walk_end::kStepEnded;
  // Every step's end tests the damage floor under the player, so that a
  // walk over damage cells harms once a cell, not only a stop on one.
  if (hensu_get(app, save_var::kMovingFloorState) == 0 && !Scr_lock_chk(gs, app) && app.scr_msg_wait == 0)
    app.dmg_yuka_chk = 1;

  int32_t result = 2;
  if (app.ply_fmov_x[n] != tx || app.ply_fmov_y[n] != ty) {
    // Overshot the grid point: carry on while the same direction is held.
    const int32_t dir = wanted_direction(gs, app, num);
    if (dir == app.ply_fmov_muki[n]) {
      const int32_t vx = static_cast<int32_t>(app.ply_fmov_x[n] / kOne);
      const int32_t vy = static_cast<int32_t>(app.ply_fmov_y[n] / kOne);
      const int32_t wx = static_cast<int32_t>((app.ply_fmov_x[n] + mx) / kOne);
      const int32_t wy = static_cast<int32_t>((app.ply_fmov_y[n] + my) / kOne);
      const int32_t px = grid_ahead(vx, sx), py = grid_ahead(vy, sy);
      const int32_t qx = grid_ahead(wx, sx), qy = grid_ahead(wy, sy);
      const Ahead a = look_ahead(gs, app, num, dir, qx, qy);
      if (a == Ahead::kTakeOver) {
        result = 0;
      } else if (a == Ahead::kClear) {
        app.gchr_x[n] = static_cast<int16_t>(vx);
        app.gchr_y[n] = static_cast<int16_t>(vy);
        app.gchr_object_x[n] = static_cast<int16_t>(px);
        app.gchr_object_y[n] = static_cast<int16_t>(py);
        app.player_walk_end_flg &= ~walk_end::kStepEnded;
        gs.shared_data->sys_window_flg |= win::kField;
        slip_test(gs, app, num, qx, qy);
        boots_ctrl(gs, app);
        if (s >= kRunSpeed) encounter_chk(gs, app);
        return 255;
      }
    }
  }

  // Stop at the grid point.
  app.ply_fmov_x[n] = app.gchr_x[n] * 65536;
  app.ply_fmov_y[n] = app.gchr_y[n] * 65536;
  if (mode == 1) {
    slip_test(gs, app, num, app.gchr_x[n], app.gchr_y[n]);
    boots_ctrl(gs, app);
  }
  return result;
}

}  // namespace

int32_t gctrl_gchr_move_add(gameSystem& gs, GameLib& app, int32_t num, int32_t mode, int32_t eve) {
  if (!in_range(num, cap::kFieldChars)) return 2;
  const auto n = at(num);
  const bool own = eve == -1;
  const bool leader = num == 0 || num == 1;
  const bool controlled = num == app.plyIdx;

  if (own && controlled) {
    gs.player_old_mov = 2;
    app.old_speed = app.gchr_spd[n];
  }
  int32_t s = app.gchr_spd[n];
  if (own && num == app.ply_sub_num && !Scr_lock_chk(gs, app) && app.move_chr_cnt == 0 &&
      (hensu_get(app, save_var::kFieldPlayerBits) & 0x3) == 0)
    s = app.old_speed == -1 ? 7 : app.old_speed;
  if (own && leader && app.ply_spd_chg[n] != 0) s = app.ply_spd_chg[n];
  if (num == app.pshChr && app.gchr_think_cnt[n] != 0) {
    --app.gchr_think_cnt[n];
    return 255;
  }

  // Only a leader slot has the 16.16 position the walking needs.
  if (!(own && controlled && leader)) {
    const int32_t lim = std::max(s, 0);
    const int32_t dx = static_cast<int16_t>(app.gchr_object_x[n] - app.gchr_x[n]);
    const int32_t dy = static_cast<int16_t>(app.gchr_object_y[n] - app.gchr_y[n]);
    app.gchr_x[n] = static_cast<int16_t>(app.gchr_x[n] + std::clamp(dx, -lim, lim));
    app.gchr_y[n] = static_cast<int16_t>(app.gchr_y[n] + std::clamp(dy, -lim, lim));
    const bool arrived = app.gchr_x[n] == app.gchr_object_x[n] && app.gchr_y[n] == app.gchr_object_y[n];
    if (own && num == app.ply_sub_num && !arrived) app.old_speed = -1;
    if (leader) {
      app.ply_fmov_x[n] = app.gchr_x[n] * 65536;
      app.ply_fmov_y[n] = app.gchr_y[n] * 65536;
    }
    if (!own) return arrived ? 2 : 255;
    if (arrived && !controlled && app.gchr_char_type[n] == 4 && (app.gchr_flg[n] & 0x2000000) != 0 &&
        hit_chk(gs, app, app.gchr_x[n], app.gchr_y[n], 0, 0) >= app.atrWlk[5]) {
      app.gchr_move_type[n] = 1;
      app.gchr_hp[n] = 0;
      app.gchr_flg[n] &= ~(0x2000000 | 0x80);
    }
    return arrived ? 2 : 255;
  }

  const int32_t result = player_step(gs, app, num, mode, s);
  if (result == 255 && (hensu_get(app, save_var::kFieldPlayerBits) & kFollowBits) == kFollowBits) {
    app.chr_ind_spd = s;
    app.chr_ind_muki = app.ply_fmov_muki[n];
  }
  if (app.gchr_move_type[n] == 0) app.ply_buf_chk = 0;
  return result;
}

}  // namespace game
