// The player's field step: once a frame, everything the player causes on
// the field, in a fixed order: the queued notices, the frame's counters,
// the airship's glide and climb, everybody's thinking, what the last step
// landed on, the command keys and the move, and the damage floor last.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/field_tables.h"
#include "data/texts/text_tables.h"
#include "field/characters/char_think.h"
#include "field/characters/key_lookups.h"
#include "field/characters/later_actions.h"
#include "field/characters/member_switch.h"
#include "field/characters/mover.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "field/events/encounter.h"
#include "field/map/map_lookups.h"
#include "field/map/vehicles.h"
#include "field/player/player.h"
#include "field/player/player_step.h"
#include "field/player/slide.h"
#include "graphics/windows.h"
#include "script/message_end.h"
#include "script/scene.h"
#include "script/triggers.h"
#include "script/walks.h"
#include "state/new_game.h"
#include "state/save_map.h"

namespace game {

namespace {

using collision_slots::slot_ok;

// Save variables the step keeps.
constexpr int32_t kWorldX = 251, kWorldY = 252;    // the player on a world map
constexpr int32_t kAirshipX = 93, kAirshipY = 94;  // where the airship was left
constexpr int32_t kNoticeUnnamed = 1095;           // 1 while the notice has no name
constexpr int32_t kNoDamageFloor = 304;
constexpr int32_t kEventParam1 = 10, kEventParam2 = 11;

// Save flags.
constexpr size_t kControlledFlag = 10;  // plyIdx + 1 while the step body runs
constexpr size_t kGridFlag = 2;         // cleared while the grid lock holds
constexpr size_t kGridLock = 17;        // the player stays on the 15-unit grid
constexpr size_t kFrameFlag = 59;
constexpr size_t kSoftKeyLayout5 = 138;
constexpr size_t kForcedSlideFlag = 16;  // every move becomes a forced slide

// System events asked of the scene runner.
constexpr int16_t kEventMapMessage = 4, kEventMapAutoMessage = 22;
constexpr int16_t kEventLanded = 29, kEventNotice = 38, kEventStepOn = 58;

// Character kinds and move types the step-end test looks at.
constexpr int32_t kKindVehicle = 11;
constexpr int32_t kMoveNoTouch = 17, kMoveStepEvent = 16, kMoveFloor = 5, kImageFloorPanel = 8;

// gchr_flg
constexpr int32_t kSoftKeysOwn = gchr::kOnBelt | gchr::kOnIce;

constexpr int32_t kAirshipTop = 96, kAirshipClimb = 12, kGlideStep = 15;

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
void request_event(GameLib& app, int16_t ev) {
  var(app, save_var::kEventTrigger) = ev;
  var(app, save_var::kFieldControl) = 1;
}
bool on_world_map(GameLib& app) {
  const int32_t m = var(app, save_var::kMapNumber);
  return m == 0 || m == 33;
}

// Step 1: one queued notice a call, the last queued first.
void notice_start(gameSystem& gs, GameLib& app) {
  var(app, kNoticeUnnamed) = 0;
  const int32_t n = std::clamp<int32_t>(app.eat_keep_max, 1, static_cast<int32_t>(app.eat_keep_data.size()));
  const auto& row = app.eat_keep_data[at(n - 1)];
  const int32_t kind = row[0], idx = row[1];
  std::string_view name;
  bool named = false;
  if (kind == 0 && idx >= 0 && at(idx) < item_nam_tbl.size()) {
    name = gs.japan ? item_nam_tbl[at(idx)] : e_item_nam_tbl[at(idx)];
    named = true;
  } else if (kind != 0 && idx >= 0 && at(idx) < skill_name_tbl.size()) {
    name = gs.japan ? skill_name_tbl[at(idx)] : e_skill_name_tbl[at(idx)];
    named = true;
  }
  // An index past the tables counts as a notice without a name.
  if (named) {
    app.code_put_work_str[0] = std::string(name);
  } else {
    app.code_put_work_str[0].clear();
    app.code_put_work_str[1].clear();
    var(app, kNoticeUnnamed) = 1;
  }
  app.eve_chr_num = 0;
  request_event(app, kEventNotice);
  app.eat_keep_max = n - 1;
}

// Step 2: the frame's counters and key-lock countdowns.
void frame_counters(gameSystem& gs, GameLib& app) {
  app.map_top_obj_wind = 0;
  app.dmg_yuka_chk = 0;
  if (gs.old_select_out_flg >= 1) gs.old_select_out_flg = 0;
  if (app.chg_key_flgw == 0) {
    if (app.chg_not_cnt == 0 && app.last_sepa_cnt == 0) app.chg_key_flg = 0;
  } else if (app.chg_key_flgw < 0) {
    app.chg_key_flg = 0;
    app.chg_key_flgw = 0;
  } else {
    --app.chg_key_flgw;
  }
  app.now_mov_flg = app.now_mov_flg > 0 ? app.now_mov_flg - 1 : 0;
  if (app.first_suberi_flg > 0) --app.first_suberi_flg;
  app.move_masu_flg = 0;
  app.chr_ind_spd = 0;
  if ((var(app, save_var::kFieldPlayerBits) & (ply_state::kApart | ply_state::kLinked)) ==
      (ply_state::kApart | ply_state::kLinked))
    app.move_masu_flg = 2;
  if ((app.joy & _KEY_DIR_SELECT) == 0) app.select_cnt = 0;
}

// Step 3: the notice that a carried thing cannot pass, three frames after
// the warp refused it, with the keys dead meanwhile.
void carry_block_notice(gameSystem& gs, GameLib& app) {
  int8_t& f = app.not_worp_dialog_flg;
  if (f == 1 || f == 2) {
    ++f;
    app.joy = app.joyTrg = 0;
  } else if (f == 3) {
    app.joy = app.joyTrg = 0;
    f = 4;
    dialog(gs, app,
           gs.japan ? "この先は、物を持ち上げている状態では進めません！"
                    : "It is not possible to pass here\n when carrying something. ");
  } else if (f >= 4) {
    f = 0;
  }
  app.map_rewrite_flg = 1;
  if (app.last_sepa_cnt > 0) --app.last_sepa_cnt;
  if (app.ply_next_pos_wait > 0) --app.ply_next_pos_wait;
}

// The keys a slippery floor's slide start reads, taken before anything of
// the frame can start one (the thinking's steps and the step end):
// joy_chk the keys held this frame; joySripKey the direction keys pressed
// since the slide began (this frame's alone while no slide runs; every
// slide start empties it); joy_memo the way a slide remembers: the forced
// key's direction while one runs and no direction key is held, so that a
// let-go slide goes on over the whole floor, 0 while a key is held or no
// slide runs (the held keys decide), and -1 while a script or a message
// holds the field (no slide starts).
void slide_keys(gameSystem& gs, GameLib& app) {
  const bool sliding = spc_key_info(gs, app) != 0;
  app.joy_chk = app.joy;
  if (sliding) {
    app.joySripKey |= app.joyNowTrg & DEF_KEY_MOVE;
  } else {
    app.joySripKey = app.joyNowTrg & DEF_KEY_MOVE;
  }
  if (Scr_lock_chk(gs, app) != 0 || app.scr_msg_wait != 0) {
    app.joy_memo = -1;
  } else if ((app.joy & DEF_KEY_MOVE) == 0) {
    app.joy_memo = spc_key_now(app);
  } else {
    app.joy_memo = 0;
  }
}

// The frame's forced key of a slippery floor, read in place of the
// direction keys before the command keys and the move: while one is
// pending the player is turned to its way and movKey makes the move slide
// him on in his facing (the command keys stay shut meanwhile).  A slide
// that runs out between two cells goes on to the next cell's edge, so
// that the player always comes to rest on a cell.  movKey set by the
// forced-slide flag is left alone.
void forced_key(gameSystem& gs, GameLib& app, int32_t p) {
  const auto s = at(p);
  const int64_t k = spc_key_chk(gs, app);
  bool slide = k == -2;
  if (k > 0 && (k & DEF_KEY_MOVE) != 0) {
    slide = true;
    const int32_t d = key_vect_get(app, k & DEF_KEY_MOVE);
    if (d >= 0 && d <= 7 && d != app.gchr_move_muki[s]) {
      app.gchr_move_muki[s] = static_cast<int8_t>(d);
      app.ply_fmov_muki[s] = static_cast<int8_t>(d);
      app.gchr_muki[s] = static_cast<int8_t>(side_facing(d));
    }
  }
  if (app.scr_flg[kForcedSlideFlag] != 0) return;
  if (!slide && app.movKey == 1) {
    const int32_t f = app.gchr_muki[s];
    const int32_t along = (f == 1 || f == 3) ? app.gchr_y[s] : app.gchr_x[s];
    slide = f >= 0 && f <= 3 && along % grid::kCell != 0;
  }
  app.movKey = slide ? 1 : 0;
}

// Step 8, one axis of the airship's glide toward its landing target.
void glide_axis(int16_t& target, int16_t& pos, int16_t& obj, int32_t& fmov) {
  if (target == 0) return;
  const int32_t d = target - pos;
  if (std::abs(d) > kGlideStep) {
    pos = static_cast<int16_t>(pos + (d >= 0 ? kGlideStep : -kGlideStep));
  } else {
    pos = target;
    target = 0;
  }
  obj = pos;
  fmov = pos * 65536;
}

// Step 8: the airship glides to its landing place, then climbs or sinks.
void airship_motion(gameSystem& gs, GameLib& app, int32_t p) {
  const auto s = at(p);
  app.sftKeyChg = app.sftKeyChg2 = soft::kNone;
  glide_axis(app.air_ship_obj_x, app.gchr_x[s], app.gchr_object_x[s], app.ply_fmov_x[s]);
  glide_axis(app.air_ship_obj_y, app.gchr_y[s], app.gchr_object_y[s], app.ply_fmov_y[s]);
  if (app.air_ship_obj_x != 0 || app.air_ship_obj_y != 0) return;
  app.air_ship_ofy = static_cast<int16_t>(app.air_ship_ofy + app.air_ship_addy);
  const int16_t x = app.gchr_x[s], y = app.gchr_y[s];
  if (app.air_ship_ofy <= 0) {
    app.air_ship_ofy = 0;
    if (airship_oriru_chk(gs, app, 0) != 0) {
      app.air_ship_addy = 0;
      app.ply_old_x = x;
      app.ply_old_y = y;
      app.gchr_muki[s] = 3;
      request_event(app, kEventLanded);
      // The airship stays where the party stepped off.
      app.gchr_x[2] = app.gchr_object_x[2] = x;
      app.gchr_y[2] = app.gchr_object_y[2] = y;
      var(app, kAirshipX) = x;
      var(app, kAirshipY) = y;
      map_bgm_req_set(gs, app);
      encounter_init(gs, app);
    } else {
      app.air_ship_addy = kAirshipClimb;
    }
  } else if (app.air_ship_ofy >= kAirshipTop) {
    app.air_ship_addy = 0;
    app.air_ship_ofy = kAirshipTop;
    app.ply_old_x = x;
    app.ply_old_y = y;
  }
}

// Step 7: the character under the player again after an event placed him.
void retake_after_event(gameSystem& gs, GameLib& app, int32_t p) {
  const int32_t x = app.gchr_x[at(p)], y = app.gchr_y[at(p)];
  int32_t i = gctrl_chr_idx_search_sub(gs, app, p, x, y, 4, 0);
  if (i >= 0 && i == app.worp_chr_idx) {
    app.now_hit_worp_idx = static_cast<int16_t>(app.worp_hit_idx);
    i = gctrl_chr_idx_search_sub(gs, app, p, x, y, 4, 1);
  }
  if (i >= 0) {
    app.makParCnt = 0;
    app.now_hit_chr_num = static_cast<int16_t>(i);
  }
  app.ply_atr_now_eve_set_flg = false;
}

struct Body {
  int32_t can_turn = 1;
  int32_t can_act = 1;
  int32_t ev = -1;
};

// Step 11.5-11.7: riding a moving floor, standing over a hole, the grid.
void floor_state(gameSystem& gs, GameLib& app, int32_t p, Body& b) {
  const auto s = at(p);
  if (app.flo_idx_max >= 1 && ply_status_chk(gs, app, 2) && mov_flo_dis_chk(gs, app, p, 0, 0) >= 1) {
    app.sftKeyChg2 = soft::kNone;
    b.can_turn = 0;
  }
  const bool grid_lock = app.ply_slw_cnt[s] < 1 && app.scr_flg[kGridLock] != 0;
  if (map_fal_chk(gs, app, p)) {
    b.can_act = mov_flo_dis_chk(gs, app, p, 0, 0) >= 0 ? 1 : 0;
  } else if (grid_lock) {
    const int32_t rx = app.gchr_x[s] % grid::kSub;
    if (rx != 0) app.gchr_x[s] = app.gchr_object_x[s] = static_cast<int16_t>(app.gchr_object_x[s] - rx);
    const int32_t ry = app.gchr_y[s] % grid::kSub;
    if (ry != 0) app.gchr_y[s] = app.gchr_object_y[s] = static_cast<int16_t>(app.gchr_object_y[s] - ry);
  }
  if (grid_lock) app.scr_flg[kGridFlag] = 0;
}

// Step 12.5: the player has stepped against character t: its event, the
// step-on event of move type 16, or a moving floor to board.
void touch_character(gameSystem& gs, GameLib& app, int32_t p, int32_t t, Body& b) {
  const auto ts = at(t);
  const int32_t x = app.gchr_x[at(p)], y = app.gchr_y[at(p)];
  const bool floor = app.gchr_move_type[ts] == kMoveFloor && app.gchr_image_num[ts] != kImageFloorPanel;
  if (!floor && map_floor_chk(gs, app, p, x, y, app.gchr_muki[at(p)], 2) == 0) {
    var(app, kEventParam2) = static_cast<int16_t>(p);
    if (app.gchr_move_type[ts] == kMoveStepEvent) {
      var(app, kEventParam1) = static_cast<int16_t>(t);
      request_event(app, kEventStepOn);
      b.ev = t;
    } else if (Scr_event_go_chk_sub(gs, app, t, 0) != 0) {
      app.ply_plt_cnt = 0;
      app.msg_next_lock = 1;
      app.map_name_pha = 0;
      app.jidou_muki = -1;
      if (t != app.worp_chr_idx) {
        app.scr_eve_move_suikomi_eve = static_cast<int16_t>(t);
        app.scr_eve_move_suikomi_chr = static_cast<int16_t>(p);
      }
      b.ev = t;
    } else {
      b.ev = -1;
      app.bk_talk_id = -1;
    }
    return;
  }
  if (floor && app.gchr_spd[ts] >= 1) app.flo_ply_sub_flg = 2;
  b.ev = -1;
  app.bk_talk_id = -1;
}

// Step 12.6-12.9: the floor under the player, the encounter count, the
// slide's rest counter, the cobwebs and the boots.
void step_floor(gameSystem& gs, GameLib& app, int32_t p, Body& b) {
  const auto s = at(p);
  const int32_t x = app.gchr_x[s], y = app.gchr_y[s];
  const int32_t w = talk_chk(gs, app, p, x, y, app.gchr_muki[s], 3);
  app.gchr_flg[s] &= ~gchr::kRidingFloor;
  if (w >= 0) {
    const bool hole = app.atrWlk[3] >= 1 && w <= app.atrWlk[3];
    if (!hole) {
      if (app.atrWlk[5] >= 1 && w <= app.atrWlk[5] && !spike_chk(gs, app)) srip_spc_key_set(gs, app);
    } else {
      ply_act_init(gs, app, p, 11);
      b.ev = -2;
    }
  }
  if (app.ply_act_flg == -1 && (x != app.ply_old_x || y != app.ply_old_y)) encounter_chk(gs, app);
}

void step_rest(gameSystem& gs, GameLib& app, int32_t p) {
  const auto s = at(p);
  if (app.not_srip_cnt++ >= 4) {
    app.not_srip_cnt = 0;
    spc_key_set(gs, app, 0, 0, 2);
  }
  cobweb_timer_chk(gs, app, app.gchr_x[s] + app.gchr_atr_size_x[s] / 2,
                   app.gchr_y[s] + app.gchr_atr_size_y[s] / 2);
  boots_ctrl(gs, app);
}

// Step 12: a step of the player has just ended.  False when the call ends.
bool step_end(gameSystem& gs, GameLib& app, int32_t p, Body& b) {
  const auto s = at(p);
  if (app.worpWalk != 0) --app.worpWalk;
  app.player_walk_end_flg = 0;
  if (app.gchr_hp[s] < 1) return false;
  app.worp_on_flg = 0;
  const int32_t x = app.gchr_x[s], y = app.gchr_y[s];

  // Who stands in front; a vehicle counts only for the way the party travels.
  int32_t k = -1;
  if (app.ms_lock_cnt < 1) {
    const int32_t h = talk_chk(gs, app, p, x, y, app.gchr_move_muki[s], 0);
    k = h;
    if (h >= 1 && slot_ok(h)) {
      const bool by_air = app.scr_flg[save_flag::kTravel] == 2;
      const bool vehicle = app.gchr_char_type[at(h)] == kKindVehicle;
      if (by_air != vehicle || app.gchr_move_type[at(h)] == kMoveNoTouch) k = -1;
    } else if (h >= static_cast<int32_t>(cap::kFieldChars)) {
      k = -1;
    }
  }
  const bool warp = k >= 0 && k == app.worp_chr_idx;
  int32_t t;
  if (!warp) {
    t = k;
    if (k < 0 || k != app.now_hit_chr_num) app.now_hit_worp_idx = -1;
  } else {
    t = app.worp_hit_idx == app.now_hit_worp_idx ? -1 : k;
  }

  if (t != app.now_hit_chr_num) {
    if (!(warp && app.worp_hit_idx == app.now_hit_worp_idx)) app.now_hit_chr_num = -1;
    if (t >= 0) {
      app.scr_move_flg = 4;
      if (t != app.bk_talk_id && swt_on_off_chr_chk(gs, app, t, app.bk_talk_id) == 0) {
        app.bk_talk_id = t;
        touch_character(gs, app, p, t, b);
        // A touched character takes the step: no floor test and no
        // encounter count for it.
        step_rest(gs, app, p);
        return true;
      }
      step_floor(gs, app, p, b);
      step_rest(gs, app, p);
      return true;
    }
  }
  app.makParCnt = 0;
  app.bk_talk_id = -1;
  step_floor(gs, app, p, b);
  step_rest(gs, app, p);
  return true;
}

// Step 13: the keys and the move.  Answers whether the move was a slide.
bool input_and_move(gameSystem& gs, GameLib& app, int32_t p, const Body& b) {
  const auto s = at(p);
  const int32_t x = app.gchr_x[s], y = app.gchr_y[s];
  if (b.can_act == 0) {
    app.chr_eve_pos_x = static_cast<int16_t>(x);
    app.chr_eve_pos_y = static_cast<int16_t>(y);
    ply_act_init(gs, app, p, 11);
    return false;
  }
  if (b.ev != -1 || app.map_effect_mode != 0) return false;

  if (app.gchr_talk_id != -1) {
    if (slot_ok(app.gchr_talk_id)) app.gchr_talk_flg[at(app.gchr_talk_id)] = -1;
    app.gchr_talk_id = -1;
  }
  int32_t e = talk_chk(gs, app, p, x, y, app.gchr_move_muki[s], 1);
  if (e == -1 && app.ply_srp_cnt == 0) e = talk_chk(gs, app, p, x, y, app.gchr_muki[s], 1);
  const int32_t u = e != -1 ? e : talk_chk(gs, app, p, x, y, app.gchr_move_muki[s], 0x100);
  ship_btn_ctrl(gs, app, u);

  if (app.gchr_think_cnt[s] != 0 && !(tnk_act_chk(gs, app, p) != 0 && app.pshChr == -1)) return false;
  forced_key(gs, app, p);
  bool quick_save_path = true;
  if (app.move_lop_chr >= 0 && app.scr_msg_wait == 3) {
    // A script waits on a looping move: the select key ends it when the
    // player touches that character.
    if ((app.joyTrg & _KEY_DIR_SELECT) != 0) {
      const int32_t m = chr_touch_chk(gs, app, p, x, y);
      if (m == app.move_lop_chr) move_lop_end_set(gs, app, m);
      app.genFlg = 0;
      quick_save_path = false;
    }
  } else if (app.scr_msg_wait == 0 && app.play_lock_cnt == 0 && app.ply_efe_cnt < 0) {
    ply_key_ctrl(gs, app, e, b.can_turn);
    quick_save_path = false;
  }
  if (quick_save_path) {
    app.genFlg = 1;
    if ((app.gchr_flg[s] & kSoftKeysOwn) == 0 && app.play_lock_cnt == 0 && app.movKey == 0 &&
        app.q_save_flg) {
      q_save(gs, app, x, y, app.gchr_muki[s]);
      app.q_save_flg = false;
    }
  }
  if (app.genFlg != 1) return false;
  app.gchr_think_cnt[s] = 0;
  return ply_move_ctrl(gs, app) != 0;
}

// Step 14: the frame's end for a free player.
void frame_end(gameSystem& gs, GameLib& app, int32_t p, bool slide) {
  const auto s = at(p);
  app.magTrg = 0;
  if (var(app, kNoDamageFloor) == 0 && Scr_lock_chk(gs, app) == 0 && app.scr_msg_wait == 0 &&
      app.gchr_x[s] == app.gchr_object_x[s] && app.gchr_y[s] == app.gchr_object_y[s])
    app.dmg_yuka_chk = 2;
  if ((var(app, save_var::kFieldPlayerBits) & (ply_state::kApart | ply_state::kHoldsPartner)) == 0 &&
      slot_ok(app.ply_sub_num)) {
    // Walking together: the partner copies the lifted pose of the one in
    // front, and slides with the player.
    const auto sub = at(app.ply_sub_num);
    app.gchr_flg[sub] &= ~gchr::kStepAsidePose;
    const auto ss = at(app.ply_sub_num & 1), os = at(1 - (app.ply_sub_num & 1));
    if ((app.gchr_flg[os] & gchr::kCarrying) != 0) {
      app.gchr_flg[ss] |= gchr::kStepAsidePose;
      app.gchr_muki[ss] = app.gchr_muki[os];
    }
    if (app.ply_srp_cnt >= 1) app.gchr_flg[sub] |= gchr::kStepAsidePose;
  }
  if (slide && app.ply_srp_cnt > 0) --app.ply_srp_cnt;
}

// Step 15: the player is busy: a select press is kept for the next free
// frame, and a push carries the partner along.
void busy_frame(gameSystem& gs, GameLib& app, int32_t magic_lock) {
  if (magic_lock == 0 && app.player_walk_end_flg != 0 && (app.joyTrg & _KEY_DIR_SELECT) != 0) app.magTrg = 1;
  if (app.chr_ind_spd != 0 && slot_ok(app.ply_sub_num))
    gctrl_gchr_move(gs, app, app.ply_sub_num, app.chr_ind_muki, app.chr_ind_spd, 0, app.chr_ind_spd, 0);
}

}  // namespace

int32_t gctrl_player_main(gameSystem& gs, GameLib& app) {
  if (app.eat_keep_max > 0) {
    notice_start(gs, app);
    return 0;
  }
  frame_counters(gs, app);
  carry_block_notice(gs, app);
  slide_keys(gs, app);

  // The controlled member is one of the two field members whatever the save
  // holds.
  const int32_t p = static_cast<int8_t>(var(app, save_var::kFieldPlayerState) & 0xff) == 1 ? 1 : 0;
  app.plyIdx = p;
  const auto s = at(p);
  const int32_t magic_lock =
      (app.town_in_flg != 0 || chk_ply_spc(app, p, 0) != 0 || chk_ply_spc(app, p, 4) != 0) ? 1 : 0;

  if (move_play_chk(gs, app, p) != 0) return 0;
  if (app.move_aft_eve != -1 && app.move_chr_cnt == 1 && app.scr_msg_wait == 3) return 0;
  app.scr_flg[kFrameFlag] = 0;
  if (app.ply_atr_now_eve_set_flg) retake_after_event(gs, app, p);

  if (app.air_ship_addy != 0 || app.air_ship_obj_x != 0 || app.air_ship_obj_y != 0) {
    airship_motion(gs, app, p);
    return 0;
  }
  if ((app.gchr_flg[s] & kSoftKeysOwn) == 0) {
    app.sftKeyChg2 = soft::kNone;
    app.sftKeyChg = soft::kMenu;
    if (app.scr_flg[kSoftKeyLayout5] != 0) app.sftKeyChg2 = soft::kMap;
  }

  const int32_t busy = gctrl_gchr_think(gs, app, p);
  if (busy != 0 || app.gchr_hp[s] < 1) {
    busy_frame(gs, app, magic_lock);
  } else {
    if (on_world_map(app)) {
      var(app, kWorldX) = app.gchr_x[s];
      var(app, kWorldY) = app.gchr_y[s];
    }
    if (app.ply_efe_cnt < 0) app.gchr_flg[s] &= ~gchr::kStepAsidePose;
    app.scr_flg[kControlledFlag] = static_cast<int8_t>(p + 1);
    if (app.iniMesFlg >= 1) {
      // The map's entry message takes the frame.
      if (app.iniMesFlg == 1) {
        var(app, save_var::kEventTrigger) = kEventMapMessage;
      } else {
        var(app, save_var::kEventTrigger) = kEventMapAutoMessage;
        eve_msg_go_chk(gs, app);
      }
      app.iniMesFlg = 0;
      var(app, save_var::kFieldControl) = 1;
      return 0;
    }
    Body b;
    floor_state(gs, app, p, b);
    app.worpWalkOld = app.worpWalk;
    if (app.pshChr == -1 && (app.player_walk_end_flg & 0x4) != 0) {
      if (!step_end(gs, app, p, b)) return 0;
    }
    bool slide = false;
    const int32_t bits = var(app, save_var::kFieldPlayerBits);
    if ((bits & (ply_state::kJumping | ply_state::kFalling)) == 0 && app.ply_sub_jmp_flg == 0) {
      slide = input_and_move(gs, app, p, b);
    } else if ((bits & ply_state::kFalling) == 0) {
      app.ply_buf_chk = 0;
    }
    frame_end(gs, app, p, slide);
  }
  if (app.dmg_yuka_chk != 0) yuka_dam_chk(gs, app);
  return 0;
}

}  // namespace game
