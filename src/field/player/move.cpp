// The player's move of one frame: how fast, which way (the direction keys
// with their diagonals, a tapped cell, the automatic walk), the turn, the
// mover's step, and the push at the edge of a hole that ends in a step
// into it.  The continue slot is written here, when the player lets go of
// the direction keys.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/codes/flags.h"
#include "base/codes/system_bytes.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "data/tables/field_tables.h"
#include "field/characters/key_lookups.h"
#include "field/characters/later_actions.h"
#include "field/characters/mover.h"
#include "field/collision/collision.h"
#include "field/map/camera.h"
#include "field/player/player.h"
#include "field/player/player_step.h"
#include "field/player/touch_walk.h"
#include "graphics/transitions.h"
#include "script/scene.h"
#include "state/new_game.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

// The select key and the two screen buttons hold the player still.
constexpr int64_t kHoldKeys = _KEY_DIR_SELECT | _KEY_DIR_0 | _KEY_DIR_0 << 1;

constexpr int32_t kWalk = 15, kRun = 30;
constexpr int32_t kStep = 15;
constexpr int32_t kWorldMap = 0, kSecondWorldMap = 33;
constexpr int32_t kNoMoveEvent = 46;     // the fall event: nobody walks meanwhile
constexpr size_t kForcedSlideFlag = 16;  // every move becomes a forced slide
constexpr int32_t kLinkedBits = ply_state::kApart | ply_state::kLinked;
constexpr int32_t kPlayerFacingVar = 92;
constexpr int32_t kContinueSlot = 3;

bool linked(const GameLib& app) {
  return (app.scr_hensu[save_var::kFieldPlayerBits] & kLinkedBits) == kLinkedBits;
}

// The continue slot's countdown on a frame without a new direction: it is
// written the second frame after the direction keys are let go, once a walk.
void continue_slot_countdown(gameSystem& gs, GameLib& app) {
  if (gs.game_q_save_wait >= 1) {
    --gs.game_q_save_wait;
  } else if (gs.game_q_save_flg >= 1 && app.scr_hensu[save_var::kMapState] == 0) {
    gs.game_q_save_flg = 0;
    game_save(gs, app, static_cast<uint64_t>(std::max<int64_t>(now_get_game_time(gs, app), 0)),
              kContinueSlot);
  }
}

// The direction of the keys and the touch target: -1 for none.
int32_t direction_decision(gameSystem& gs, GameLib& app, int32_t s) {
  app.itemIdx = 0;
  app.itemIdxSta = 0;
  app.player_walk_end_flg_bk = 0;
  chk_ply_spc_ctrl(gs, app);
  gs.shared_data->sys_window_flg |= 0x10;

  int32_t fresh = static_cast<int32_t>(app.joy & ~static_cast<int64_t>(app.mov_joy_old) & DEF_KEY_MOVE);
  const bool touch_mode = app.sys_save[at(sys_byte::kControlMode)] == 0;
  if (touch_mode) {
    touch_pos_chg_key(gs, app, fresh, s);
    if (app.ply_next_pos_x != -1 || app.ply_next_pos_y != -1) app.jidou_muki = -1;
  }

  int32_t d = -1;
  bool decided = false;  // a direction without the held-keys rule
  bool held = false;     // the same keys as at the last decision
  if (fresh != 0 || (touch_mode && gs.touch_pos_x[0] != -1)) {
    if (gs.layer_zoom[1] != 1.0f) {
      // A touch on the zoomed field only ends the zoom.
      app.joy = 0;
      efe_set(gs, app, 21, 3, 100, 0, 0);
      gs.pinch_flg = 0;
      ply_next_pos_clr(app);
      d = key_vect_get(app, app.joy);
      app.mov_vec = d;
      app.mov_joy_old = static_cast<int32_t>(app.joy);
      return d;
    }
  }
  if ((fresh & DEF_KEY_MOVE) == 0) {
    const int32_t h = static_cast<int32_t>(app.joy & DEF_KEY_MOVE);
    if (h != 0 && h == (app.mov_joy_old & DEF_KEY_MOVE)) {
      held = true;
      d = app.mov_vec;
      if (d == -1) d = key_vect_get(app, app.joy);
    }
  }
  if (!held) {
    const int32_t c = fresh | static_cast<int32_t>(app.joy & app.mov_joy_old);
    if ((c & (_KEY_DIR_LEFT | _KEY_DIR_UP)) == (_KEY_DIR_LEFT | _KEY_DIR_UP)) {
      d = 5;
    } else if ((c & (_KEY_DIR_LEFT | _KEY_DIR_DOWN)) == (_KEY_DIR_LEFT | _KEY_DIR_DOWN)) {
      d = 6;
    } else if ((c & (_KEY_DIR_RIGHT | _KEY_DIR_UP)) == (_KEY_DIR_RIGHT | _KEY_DIR_UP)) {
      d = 4;
    } else if ((c & (_KEY_DIR_RIGHT | _KEY_DIR_DOWN)) == (_KEY_DIR_RIGHT | _KEY_DIR_DOWN)) {
      d = 7;
    } else if (fresh & _KEY_DIR_LEFT) {
      d = 2;
    } else if (fresh & _KEY_DIR_RIGHT) {
      d = 0;
    } else if (fresh & _KEY_DIR_UP) {
      d = 1;
    } else if (fresh & _KEY_DIR_DOWN) {
      d = 3;
    }
    decided = d != -1;
    if (decided) {
      gs.game_q_save_wait = 1;
      ++gs.game_q_save_flg;
    } else {
      continue_slot_countdown(gs, app);
      d = key_vect_get(app, app.joy);
    }
  }
  app.mov_vec = d;
  app.mov_joy_old = static_cast<int32_t>(app.joy);
  return d;
}

// The push at a hole's edge after a move that met one: some frames of
// pushing, then one whole cell into the hole.
void hole_edge(gameSystem& gs, GameLib& app, int32_t p, int32_t d, int32_t x0, int32_t y0) {
  const auto s = at(p);
  const int16_t x1 = app.gchr_x[s], y1 = app.gchr_y[s];
  app.gchr_x[s] = app.gchr_object_x[s];
  app.gchr_y[s] = app.gchr_object_y[s];
  const int32_t len = (d == 6 || d == 7) ? 90 : 60;
  const int32_t w = talk_chk_sub(gs, app, p, app.gchr_object_x[s], app.gchr_object_y[s], d, 99, -1, -1);
  if (w < 0) {
    app.ply_hit_mv_cnt = 0;
    app.gchr_x[s] = x1;
    app.gchr_y[s] = y1;
    app.mini_map_wait = 16;
    return;
  }
  if (app.atrWlk[3] < 1 || w > app.atrWlk[3]) {
    // Not a hole: a slippery cell ahead starts a short slide.
    if (app.atrWlk[5] >= 1 && w <= app.atrWlk[5] && app.spc_key_on == 0 && !spike_chk(gs, app))
      spc_key_set(gs, app, app.joy & DEF_KEY_MOVE, 8, 1);
    app.ply_hit_mv_cnt = 0;
    app.gchr_x[s] = x1;
    app.gchr_y[s] = y1;
    return;
  }
  app.gchr_x[s] = static_cast<int16_t>(x0);
  app.gchr_y[s] = static_cast<int16_t>(y0);
  app.ply_fmov_x[s] = x0 * 65536;
  app.ply_fmov_y[s] = y0 * 65536;
  // The world maps have no holes: their sea, which shares the holes'
  // walk indexes so that the ship may sail it, stops a walker at the coast
  // as a wall does; he never leans in and falls.
  const int32_t map = app.scr_hensu[save_var::kMapNumber];
  if (map == kWorldMap || map == kSecondWorldMap) {
    app.ply_hit_mv_cnt = 0;
    app.gchr_object_x[s] = static_cast<int16_t>(x0);
    app.gchr_object_y[s] = static_cast<int16_t>(y0);
    return;
  }
  int32_t limit = gs.japan ? 12 : 14;
  if (app.now_mov_flg >= 1) limit = 2;
  if (spc_key_info(gs, app) != 0) limit += 20;
  if (app.ply_hit_mv_cnt >= limit) {
    app.gchr_object_x[s] = static_cast<int16_t>(x0);
    app.gchr_object_y[s] = static_cast<int16_t>(y0);
    const int32_t kept = app.move_masu_flg;
    app.move_masu_flg = 1;
    gctrl_gchr_move(gs, app, p, d, len, 0, kStep, 0);
    app.move_masu_flg = kept;
    app.ply_hit_mv_cnt = 0;
    return;
  }
  const int32_t before = app.ply_hit_mv_cnt++;
  const auto ease = [&] {
    if (spc_key_info(gs, app) == 0) app.ply_hit_mv_cnt = std::max(app.ply_hit_mv_cnt - 10, 0);
  };
  if (before >= 12 && (srnd(app) & 15) == 0) {
    if (spc_key_info(gs, app) != 0) spc_key_set(gs, app, 0, 0, 4);
    ease();
  } else if (app.ply_hit_mv_cnt >= 7 && spc_key_info(gs, app) != 0) {
    (void)spc_key_chk(gs, app);
    ease();
  }
  app.gchr_object_x[s] = static_cast<int16_t>(x0);
  app.gchr_object_y[s] = static_cast<int16_t>(y0);
}

}  // namespace

int32_t ply_move_ctrl(gameSystem& gs, GameLib& app) {
  const int32_t p = app.plyIdx == 1 ? 1 : 0;
  const auto ps = at(p);

  // The speed.
  int32_t s = kWalk;
  if (!linked(app) && app.worpWalk == 0 && Scr_lock_chk(gs, app) == 0 && app.pshChr == -1)
    s = speed_max_chk(gs, app) != 0 ? kRun : kWalk;
  const int32_t travel = app.scr_flg[save_flag::kTravel];
  if (travel == 1) s = kWalk;
  if (travel == 2) s = kRun;
  app.ply_srp_cnt = 0;

  // The direction: walking out of a warp, the keys, or the automatic walk.
  int32_t d = -1;
  bool from_keys = false;
  if (app.worpWalk != 0) {
    if (app.joy_wait < 3) app.joy_wait = 3;
    d = app.gchr_muki[ps];
    from_keys = d != -1;
  } else if (app.play_lock_cnt == 0 && app.movKey == 0 && gs.pinch_flg == 0 && (app.joy & kHoldKeys) == 0) {
    d = direction_decision(gs, app, s);
    from_keys = d != -1;
  }
  if (!from_keys) d = app.sys_save[at(sys_byte::kAutoMove)] != 0 ? app.jidou_muki : -1;

  int32_t m = kStep;
  bool slide = false;
  if (d >= 0) {
    if (app.scr_flg[kForcedSlideFlag] != 0) app.movKey = 1;
    app.move_btn_hide_cnt = 3;
    app.ply_srp_flg = 0;
    if (app.scr_hensu[save_var::kEventTrigger] == kNoMoveEvent || app.ply_ent_flg != 0) {
      d = -1;
    } else if (d != app.gchr_move_muki[ps]) {
      app.gchr_move_muki[ps] = static_cast<int8_t>(d);
      app.ply_fmov_muki[ps] = static_cast<int8_t>(d);
      app.gchr_muki[ps] = static_cast<int8_t>(side_facing(d));
      // Until the player has first moved, a new direction only turns him.
      if (gs.player_old_mov == 0) {
        app.movKey = 0;
        d = -1;
      }
    }
    if (app.sys_save[at(sys_byte::kAutoMove)] != 0 && app.ply_next_pos_x == -1 && app.ply_next_pos_y == -1)
      app.jidou_muki = static_cast<int8_t>(d);
  } else {
    if (app.movKey == 1) {
      // A forced slide pushes on in the facing.  While a slippery floor's
      // forced key is pending it goes whole steps, as the key it stands
      // for would; the slide's end (and every step of the forced-slide
      // flag's slide) goes as far as mov_srp_chk allows, so that it comes
      // to rest on a cell.
      app.gchr_flg[ps] |= gchr::kStepAsidePose;
      d = app.gchr_muki[ps];
      s = m = spc_key_info(gs, app) != 0 && app.scr_flg[kForcedSlideFlag] == 0
                  ? kStep
                  : mov_srp_chk(gs, app, p, kStep, 1);
      slide = true;
    } else {
      d = -1;
    }
    app.gchr_stp_cnt[ps] = 0;
    app.ply_jmp_cnt = 0;
  }

  app.scr_hensu[kPlayerFacingVar] = app.gchr_muki[ps];
  if (d < 0) return slide ? 1 : 0;
  if (gs.cobweb_ctrl_cnt >= 1 && cobweb_speed_down_chk(gs, app, app.gchr_x[ps], app.gchr_y[ps]) != -1)
    s = s % 2 == 0 ? s / 2 : s / 3;
  app.player_walk_end_flg = 1;
  ply_pos_correct(gs, app, p, s);
  const int32_t x0 = app.gchr_x[ps], y0 = app.gchr_y[ps];
  app.move_add_muki = static_cast<int8_t>(d);
  gctrl_gchr_move(gs, app, p, d, m, 0, s, 0);
  if (app.gchr_x[ps] == x0 && app.gchr_y[ps] == y0) spc_key_set(gs, app, 0, 0, 4);
  if (app.gchr_x[ps] != x0) app.map_top_obj_wind_flg = static_cast<int8_t>(d + 1);
  if (app.scr_move_flg != 0)
    app.ply_hit_mv_cnt = 0;
  else
    hole_edge(gs, app, p, d, x0, y0);
  if (linked(app) && app.ply_sub_num >= 0 && app.ply_sub_num < static_cast<int32_t>(app.gchr_x.size()))
    gctrl_gchr_move(gs, app, app.ply_sub_num, d, m, 0, s, 0);
  return slide ? 1 : 0;
}

}  // namespace game
