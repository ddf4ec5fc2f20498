#include "field/characters/char_think.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "base/codes/capacities.h"
#include "base/codes/flags.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "data/tables/char_ptn_tables.h"
#include "data/tables/event_map_tables.h"
#include "field/characters/char_draw.h"
#include "field/characters/characters.h"
#include "field/characters/key_lookups.h"
#include "field/characters/later_actions.h"
#include "field/characters/member_switch.h"
#include "field/characters/mover.h"
#include "field/characters/partner.h"
#include "field/collision/collision.h"
#include "field/events/script_gates.h"
#include "field/map/views.h"
#include "graphics/transitions.h"
#include "input/vibration.h"
#include "script/message_end.h"
#include "script/scene.h"
#include "script/triggers.h"
#include "script/walks.h"
#include "state/kept_chars.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int8_t kFaceTravel = 127;  // a point's facing: face the way to the target

// move types
constexpr int8_t kMoveFloor = 5, kMoveAlwaysThinks = 9, kMoveSelfFirst = 10, kMoveSelfLast = 13;
constexpr int8_t kMoveSwitch = 17, kMoveBomb = 18, kMoveTimedBox = 19;

constexpr int32_t kHopStartCol = 0, kHopFallCol = 1;
constexpr int32_t kFlagPushFound = 10;  // save flag: 2 when a push ends on a character
constexpr int32_t kVarPushImage = 13, kVarPushedSlot = 11;
constexpr int32_t kFlagFastWait = 59;         // the select key hurries a scripted wait
constexpr int32_t kFlagSwitchBlocked = 1402;  // the leader switch is off
constexpr int32_t kSwitchRefused = 0x4c;      // player bits that refuse the leader switch
constexpr int32_t kActionHolders =
    ply_state::kJumping | ply_state::kFalling;  // player bits of a jump or a fall
constexpr int64_t kSwitchButtons = (int64_t{1} << 8) | (int64_t{1} << 9) | (int64_t{1} << 15);
constexpr int32_t kAutoMoveByte = 29, kControlModeByte = 28;
constexpr int32_t kFloorStartFlagCol = 7;  // moving-floor table column of the start flag
constexpr int32_t kNoStartFlag = 999;

bool slot_ok(int32_t n) {
  return in_range(n, cap::kFieldChars);
}

bool leader(int32_t n) {
  return n == 0 || n == 1;
}

bool at_target(const GameLib& app, int32_t num) {
  const auto n = at(num);
  return app.gchr_x[n] == app.gchr_object_x[n] && app.gchr_y[n] == app.gchr_object_y[n];
}

// A hop, tremble, spin or quarter-turn rotation still plays.
bool animating(const GameLib& app, int32_t num) {
  const auto n = at(num);
  return app.gchr_old_z[n] != 0 || app.gchr_add_pru_cnt[n] != 0 || app.gchr_rot_add[n] != 0 ||
         app.gchr_ang_idx[n] != 0;
}

int32_t hop_row(int32_t old_z) {
  return std::clamp<int32_t>(old_z / 10, 0, static_cast<int32_t>(pyon_spd_tbl.size()) - 1);
}

// The small animations, one frame each.  Both think steps play them the
// same way.

void tremble_step(GameLib& app, int32_t num) {
  const auto n = at(num);
  if (app.gchr_add_pru_cnt[n] == 0) return;
  if (app.gchr_add_pru[n] != 0) {
    app.gchr_add_pru[n] = 0;
    return;
  }
  --app.gchr_add_pru_cnt[n];
  app.gchr_add_pru[n] = app.gchr_add_pru_cnt[n] != 0 ? 3 : 0;
}

void spin_step(GameLib& app, int32_t num) {
  const auto n = at(num);
  if (app.gchr_rot_add[n] == 0) return;
  const int32_t sense = app.gchr_rot_add[n] == 1 ? -1 : 1;
  bool turn = true;
  if (app.gchr_rot_add_frame[n] != 0) {
    ++app.gchr_rot_add_frame_add[n];
    turn = app.gchr_rot_add_frame_add[n] >= app.gchr_rot_add_frame[n];
    if (turn) app.gchr_rot_add_frame_add[n] = 0;
  }
  if (turn) app.gchr_muki[n] = static_cast<int8_t>(app.gchr_muki[n] + sense);
  app.gchr_muki[n] = static_cast<int8_t>(app.gchr_muki[n] & 3);
  if (app.gchr_talk_flg[n] != -1) app.gchr_talk_flg[n] = app.gchr_muki[n];
  // Started from the character's own facing, the spin is one full turn.
  if (app.gchr_muki[n] == app.gchr_rot_muki[n]) app.gchr_rot_add[n] = app.gchr_rot_add_frame[n] = 0;
}

void rotation_step(GameLib& app, int32_t num) {
  const auto n = at(num);
  if (app.gchr_ang_idx[n] == 0) return;
  app.gchr_ang[n] = static_cast<int8_t>((app.gchr_ang[n] + (app.gchr_ang_idx[n] == 1 ? 1 : -1)) & 3);
  if (app.gchr_ang[n] != 0) return;
  --app.gchr_ang_cnt[n];
  if (app.gchr_ang_cnt[n] <= 0) app.gchr_ang_idx[n] = 0;
}

// One frame of a running hop; false when no hop runs.
bool hop_step(GameLib& app, int32_t num) {
  const auto n = at(num);
  if (app.gchr_old_z[n] == 0) return false;
  const bool physics = app.gchr_rot_add_frame_add[n] == 0;
  ++app.gchr_rot_add_frame_add[n];
  if (app.gchr_rot_add_frame_add[n] >= app.gchr_rot_add_frame[n]) app.gchr_rot_add_frame_add[n] = 0;
  if (!physics) return true;
  if (app.gchr_bef_z[n] != 0)
    app.gchr_muki[n] = static_cast<int8_t>((app.gchr_muki[n] + (app.gchr_bef_z[n] == 1 ? -1 : 1)) & 3);
  const int32_t row = hop_row(app.gchr_old_z[n]);
  app.gchr_object_z[n] -= pyon_spd_tbl[at(row)][kHopFallCol];
  app.gchr_z[n] += app.gchr_object_z[n];
  if (app.gchr_z[n] >= 1) return true;
  app.gchr_z[n] = 0;
  const int32_t hops = app.gchr_old_z[n] % 10;
  if (hops >= 2) {
    app.gchr_object_z[n] = app.gchr_make_z[n];
    app.gchr_old_z[n] = 10 * row + hops - 1;
  } else {
    app.gchr_old_z[n] = 0;
    app.gchr_rot_add_frame_add[n] = 0;
  }
  return true;
}

// Starts point i of scripted-move slot s on character num, telling whether
// the point set something that takes time (a jump followed by a view, a facing,
// a pose, a hop, a spin, an offset, a rotation, a tremble or a fade).
//
// Both think steps start a point here, so that a slot means the same for
// the controlled character as for everybody else: a non-zero jump entry
// (J, F, PO, PC and the extra point of PC) places the character on the
// point at once.  Read as a warp for the controlled character it would
// reload the map in the middle of a message; it never warps.  Hops, spins
// and the point's sound, flag, variable, transition and vibration are read
// the same way too.
struct PointStart {
  bool time = false;   // something that takes time started
  bool faced = false;  // the point turned the character
};

// The slot's next point, or -1 when its points are used up: a looping slot
// starts over at its first point, any other is freed.
int32_t next_point(gameSystem& gs, GameLib& app, int32_t num, int32_t s) {
  const auto k = at(s);
  const int32_t i = app.move_pos_idx[k];
  if (i >= 0 && i < move_pos_end(app, s)) return i;
  if (app.move_lop_flg[k] != 0)
    app.move_pos_idx[k] = 0;
  else
    move_chr_kill(gs, app, num);
  return -1;
}

PointStart start_point(gameSystem& gs, GameLib& app, int32_t num, int32_t s, int32_t i) {
  const auto n = at(num);
  const auto k = at(s);
  const auto p = at(i);
  const bool controlled = num == app.plyIdx;
  bool time = false, faced = false;

  app.gchr_object_x[n] = app.move_pos_x[k][p];
  app.gchr_object_y[n] = app.move_pos_y[k][p];
  if (controlled) {
    app.ply_old_x = app.gchr_object_x[n];
    app.ply_old_y = app.gchr_object_y[n];
  }

  if (app.move_jmp[k][p] != 0) {
    app.gchr_x[n] = app.gchr_object_x[n];
    app.gchr_y[n] = app.gchr_object_y[n];
    gctrl_play_pos_set(gs, app, num);
    if (controlled && app.scr_hensu[save_var::kMapState] == 0) app.q_save_flg = true;
    const int32_t v = v2_chr_view_chk(gs, app, num);
    if (v >= 0 && at(v) < app.v2_scr_min_x.size()) {
      const auto w = at(v);
      const int32_t x = app.gchr_x[n], y = app.gchr_y[n];
      if (x < app.v2_scr_min_x[w] || x > app.v2_scr_max_x[w] || y < app.v2_scr_min_y[w] ||
          y > app.v2_scr_max_y[w])
        app.scr_flg[save_flag::kViewScroll] = 0;
      gctrl_char_view_change(gs, app, num);
      time = true;
    }
  }

  app.gchr_spd[n] = app.move_spd[k][p];
  app.gchr_ang[n] = app.move_ang[k][p];

  if ((app.gchr_flg[n] & gchr::kKeepFacing) == 0 || (app.gchr_flg2[n] & gchr2::kScriptFacing) != 0) {
    const int8_t m = app.move_muki[k][p];
    bool set = false;
    if (m == kFaceTravel) {
      if (!at_target(app, num)) {
        const int32_t deg =
            sub_deg_get(gs, app, app.gchr_x[n], app.gchr_y[n], app.gchr_object_x[n], app.gchr_object_y[n]);
        app.gchr_muki[n] = static_cast<int8_t>(((deg + 45) / 90) & 3);
        set = true;
      }
    } else if (m >= 0 && m <= 3) {  // any other value counts as no facing
      app.gchr_muki[n] = m;
      set = true;
    }
    if (set) {
      faced = true;
      if (app.gchr_talk_flg[n] != -1) app.gchr_talk_flg[n] = app.gchr_muki[n];
      gctrl_play_muki_set(gs, app, num);
      time = true;
    }
  }

  app.move_wait_time[k] = app.move_wait[k][p];

  if (const int32_t set = app.move_flg_set[k][p]; set != 0) {
    app.gchr_flg[n] |= set;
    if ((set & gchr::kHidden) != 0) time = true;
  }
  if (const int32_t clr = app.move_flg_clr[k][p]; clr != 0) {
    app.gchr_flg[n] &= ~clr;
    time = true;
  }

  const int8_t hop = app.move_pyon_cnt[k][p];
  const int8_t rot = app.move_pyon_rot[k][p];
  const int8_t frames = app.move_pyon_rot_frame[k][p];
  if (hop != 0) {
    // A hop count whose height row is not in the table is no hop.
    if (hop > 0 && hop / 10 < static_cast<int32_t>(pyon_spd_tbl.size())) {
      app.gchr_old_z[n] = hop;
      app.gchr_make_z[n] = app.gchr_object_z[n] = pyon_spd_tbl[at(hop / 10)][kHopStartCol];
      app.gchr_bef_z[n] = rot;
      app.gchr_rot_add_frame[n] = frames != 0 ? frames : 1;
      app.gchr_rot_add_frame_add[n] = 0;
      time = true;
    }
  } else if (rot != 0) {
    app.gchr_rot_add[n] = rot;
    app.gchr_rot_muki[n] = app.gchr_muki[n];
    app.gchr_rot_add_frame[n] = app.gchr_rot_add_frame_add[n] = frames;
    time = true;
  }

  if (app.move_draw_ofx[k][p] != 0) {
    app.gchr_ofs_x[n] = static_cast<int8_t>(app.gchr_ofs_x[n] + app.move_draw_ofx[k][p]);
    time = true;
  }
  if (app.move_draw_ofy[k][p] != 0) {
    app.gchr_ofs_y[n] = static_cast<int8_t>(app.gchr_ofs_y[n] + app.move_draw_ofy[k][p]);
    time = true;
  }

  if (app.move_ang_cnt[k][p] != 0) {
    app.gchr_ang_cnt[n] = app.move_ang_cnt[k][p];
    app.gchr_ang_idx[n] = app.move_ang[k][p] == 3 ? 2 : 1;
    app.gchr_ang[n] = 0;
    time = true;
  }

  if (app.move_pru_cnt[k][p] != 0) {
    app.gchr_add_pru_cnt[n] = app.move_pru_cnt[k][p];
    app.gchr_add_pru[n] = 3;
    time = true;
  }

  constexpr int32_t kOne = 4096;
  if (const int8_t a = app.move_alpha[k][p]; a != -1) {
    app.move_alpha_spd[k] = 0;
    const int32_t t = app.move_alpha_time[k][p];
    if (t < 1) {
      app.gchr_alpha[n] = a;
    } else if (a != app.gchr_alpha[n]) {
      app.move_alpha_obj[k] = a * kOne;
      app.move_alpha_now[k] = app.gchr_alpha[n] * kOne;
      app.move_alpha_spd[k] = (app.move_alpha_obj[k] - app.move_alpha_now[k]) / t;
      time = true;
    }
  }
  if (const int8_t b = app.move_blend_add[k][p]; b != -1) {
    app.move_blend_add_base[k] = b;
    app.move_blend_add_cnt_max[k] = app.move_blend_add_cnt[k][p] * kOne;
    app.move_blend_add_cnt_now[k] = app.move_blend_add_spd[k] = 0;
    const int32_t t = app.move_blend_add_time[k][p];
    if (t < 1) {
      app.gchr_blend_add_cnt[n] = app.move_blend_add_cnt[k][p];
      app.gchr_blend_add_num[n] = b;
    } else {
      app.move_blend_add_cnt_now[k] = app.gchr_blend_add_cnt[n] * kOne;
      app.move_blend_add_spd[k] = (app.move_blend_add_cnt_max[k] - app.move_blend_add_cnt_now[k]) / t;
      time = app.move_blend_add_spd[k] != 0 || time;
    }
  }

  const auto& e = app.move_efe_para[k][p];
  const auto u = [&e](size_t j) { return static_cast<int32_t>(static_cast<uint8_t>(e[j])); };
  if (e[0] != 0 && app.scr_flg[save_flag::kViewScrollState] != 2) {
    const int32_t bg = u(0) == 17 ? u(3) + u(5) * 256 + u(6) * 65536 : u(3);
    efe_set(gs, app, u(0), u(1), u(2), bg, u(4));
  }
  const auto& snd = app.move_snd_para[k][p];
  if (snd[0] != se::kNone) scr_snd_req(gs, app, snd[0], snd[1]);
  const auto& fset = app.move_fset_para[k][p][0];
  if (fset[0] != -1) scr_flg_set(gs, app, fset[0], fset[1]);
  const auto& hset = app.move_hset_para[k][p][0];
  if (hset[0] != -1) scr_hensu_set(gs, app, hset[0], hset[1]);
  const auto& cmd = app.move_cmd_para[k][p][0];
  if (cmd[0] == 86) vib_time_set(gs, app, cmd[1]);
  return {time, faced};
}

// The end of a push: an object that could be pushed once stays put, and
// the character it came to rest on may start its event (2).
int32_t push_end(gameSystem& gs, GameLib& app, int32_t num, int32_t r) {
  const auto n = at(num);
  if (app.gchr_muki[n] == 1) app.gchr_muki[n] = 0;
  app.pshChr = -1;
  const int32_t found = chr_idx_search(gs, app, num, app.gchr_object_x[n], app.gchr_object_y[n], 0);
  if (!slot_ok(found)) return r;
  app.scr_flg[kFlagPushFound] = 2;
  const int32_t spc = app.gchr_spc[n];
  app.scr_hensu[kVarPushImage] = static_cast<int16_t>(spc == 5 || spc == 6 ? app.gchr_image_num[n] + 5 : 3);
  app.scr_hensu[kVarPushedSlot] = static_cast<int16_t>(num);
  return Scr_event_go_chk_sub(gs, app, found, 0) != 0 ? 2 : r;
}

// The tail of the per-frame step: self-propelled movers, the end of a
// push, then the next point of the scripted move.
int32_t think_tail(gameSystem& gs, GameLib& app, int32_t num, int32_t s, int32_t r) {
  const auto n = at(num);
  if ((app.gchr_flg[n] & gchr::kNoTail) != 0) return r;
  if (app.gchr_move_type[n] >= kMoveSelfFirst && app.gchr_move_type[n] <= kMoveSelfLast)
    gctrl_gchr_move(gs, app, num, app.gchr_move_muki[n], 60, 1, app.gchr_spd[n], 0);
  if (num == app.pshChr) {
    r = push_end(gs, app, num, r);
    if (r == 2) return r;
  }
  app.gchr_flg[n] &= ~gchr::kOneFrame;
  if (s < 0 || mov_yuka_chk(gs, app, num) != 0) return r;
  const auto k = at(s);
  if (app.move_wait_time[k] >= 1) {
    --app.move_wait_time[k];
    return r;
  }
  const int32_t i = next_point(gs, app, num, s);
  if (i < 0) return r;
  const int32_t end = move_pos_end(app, s);
  const bool time = start_point(gs, app, num, s, i).time;
  ++app.move_pos_idx[k];
  if (!time && app.move_lop_flg[k] == 0 && app.move_wait_time[k] == 0 && app.move_pos_idx[k] >= end &&
      at_target(app, num))
    move_chr_kill(gs, app, num);
  return r;
}

// The controlled character's standing test: its 16.16 position for the
// leaders.
bool standing(const GameLib& app, int32_t num) {
  const auto n = at(num);
  if (leader(num))
    return app.ply_fmov_x[n] == app.gchr_object_x[n] * 65536 &&
           app.ply_fmov_y[n] == app.gchr_object_y[n] * 65536;
  return at_target(app, num);
}

// The leader switch asked for during a walk, at the walk's end.
void deferred_switch(gameSystem& gs, GameLib& app) {
  const auto party = [&app](size_t j) { return app.scr_hensu[at(save_var::kPartyOrder) + j]; };
  const bool pair =
      (party(0) == 0 || party(0) == 1) && (party(1) == 0 || party(1) == 1) && partner_reachable(app);
  app.chg_key_flgw = 6;
  if ((app.chg_key_flg & kSwitchButtons) == 0 || !pair) {
    app.joy = app.joyTrg = 0;
    return;
  }
  app.last_sepa_cnt = 6;
  app.chg_key_flg = 0;
  // A refused switch is dropped quietly.
  if ((app.scr_hensu[save_var::kFieldPlayerBits] & kSwitchRefused) != 0 ||
      app.scr_flg[kFlagSwitchBlocked] != 0)
    return;
  ply_main_chg(gs, app);
  if (app.continue_flg == 2)
    app.last_sepa_cnt = 20;
  else
    sp_chr_save(gs, app, app.scr_hensu[save_var::kMapNumber], app.scr_hensu[save_var::kPlaceNumber]);
  app.joy = app.joyTrg = app.joyAdd = app.joyAddTrg = 0;
  snd_req_sub(gs, app, se::kDecide, 1);
}

// Whether the running player action steps slot num this frame.
bool action_runs(const GameLib& app, int32_t num) {
  const int32_t a = app.ply_act_flg;
  if (leader(num) && a == 11) return app.move_masu_flg == 2 || num == app.ply_act_num;
  if (num >= 2 && a == 10 && num != app.ply_act_num) return false;
  if ((app.scr_hensu[save_var::kFieldPlayerBits] & kActionHolders) != 0)
    return num == app.ply_act_num || num == app.plyIdx;
  if (num >= 2 && a == 11) return false;
  return num == app.ply_act_num;
}

// A pending step-aside: one 15-unit step back; for the controlled
// character the floor it lands on may start a fall or a slide.
int32_t step_aside(gameSystem& gs, GameLib& app, int32_t num, int32_t r) {
  const auto n = at(num);
  app.gchr_flg[n] |= gchr::kStepAsidePose;
  gctrl_gchr_move(gs, app, num, (app.gchr_muki[n] + 2) & 3, 15, 1, 15, 0);
  int32_t t = -1;
  const bool controlled = num == app.plyIdx;
  if (controlled) {
    r = 1;
    t = talk_chk(gs, app, num, app.gchr_x[n], app.gchr_y[n], app.gchr_muki[n], 3);
    const int32_t holes = app.atrWlk[3], slips = app.atrWlk[5];
    if (holes >= 1 && t >= 0 && t <= holes) {
      ply_act_init(gs, app, num, 11);
    } else if (slips >= 1 && t >= 0 && t <= slips) {
      app.ply_srp_cnt = 8;
      app.ply_srp_flg = 1;
    }
  }
  constexpr int32_t kAll = gchr::kStepAsidePose | gchr::kOnBelt | gchr::kStepAsideHold;
  if ((controlled && t >= 0) || (app.gchr_flg[n] & gchr::kStepAsideHold) == 0) {
    app.gchr_flg[n] &= ~kAll;
    if (app.ply_srp_flg == 0) app.gchr_move_muki[n] = app.gchr_muki[n];
    app.gchr_dam_cnt[n] = std::min<int8_t>(app.gchr_dam_cnt[n], 6);
  } else if (app.gchr_stp_cnt[n] >= 1) {
    app.gchr_flg[n] &= ~kAll;
  }
  return r;
}

// The scripted move of the controlled step, one point at a time while the
// character stands.
int32_t ctrl_scripted(gameSystem& gs, GameLib& app, int32_t num, int32_t P, int32_t r) {
  const auto n = at(num);
  const auto k = at(P);
  if (app.move_wait_time[k] >= 1) {
    --app.move_wait_time[k];
    if ((app.joy & _KEY_DIR_SELECT) != 0 && num == 0 && app.scr_flg[kFlagFastWait] != 0)
      gs.shared_data->frate_high = 200;
    return r;
  }
  const int32_t i = next_point(gs, app, num, P);
  if (i < 0) return r;
  const int32_t end = move_pos_end(app, P);
  const int8_t facing = app.move_muki[k][at(i)];
  if (start_point(gs, app, num, P, i).faced) {
    // The controlled character also walks on the way it faces, keeps the
    // facing for a warp, and an explicit facing ends a pending talk.
    app.gchr_move_muki[n] = app.gchr_muki[n];
    if (leader(num)) app.ply_fmov_muki[n] = app.gchr_move_muki[n];
    if (num == app.plyIdx) {
      app.worpMuki = app.gchr_muki[n];
      if (facing != kFaceTravel && slot_ok(app.gchr_talk_id)) {
        app.gchr_talk_flg[at(app.gchr_talk_id)] = -1;
        app.gchr_talk_id = -1;
      }
    }
  }
  if (ply_npc_chk(app) != 0 && ply_npc_get(app) == num) app.ply_npc_muki = app.gchr_muki[n];
  ++app.move_pos_idx[k];
  if (app.move_lop_flg[k] == 0 && app.move_wait_time[k] == 0 && app.move_pos_idx[k] >= end &&
      standing(app, num) && !animating(app, num) && move_char_exec_chk(gs, app, P, num) == 0)
    move_chr_kill(gs, app, num);
  return r;
}

}  // namespace

// The characters whose business is the controlled character's think step:
// what the player's action moves or holds, and the floor switches, bombs
// and timed boxes, whose move-type action lives there.
bool thinks_as_controlled(const GameLib& app, int32_t num) {
  if (num == app.plyIdx) return false;
  const int8_t t = app.gchr_move_type[at(num)];
  if (t == kMoveSwitch || t == kMoveBomb || t == kMoveTimedBox) return true;
  const bool holding = (app.scr_hensu[save_var::kFieldPlayerBits] & (0x4 | 0x8)) != 0;
  return num == app.ply_act_num && (app.ply_act_flg >= 1 || holding);
}

int32_t gchr_think(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return 0;
  if (thinks_as_controlled(app, num)) return gctrl_gchr_think(gs, app, num);
  const auto n = at(num);
  const int32_t s = move_chr_chk(gs, app, num);
  app.gchr_bef_x[n] = app.gchr_x[n];
  app.gchr_bef_y[n] = app.gchr_y[n];

  if (at_target(app, num) && !animating(app, num) && move_char_exec_chk(gs, app, s, num) == 0)
    return think_tail(gs, app, num, s, 0);

  const int32_t r = gchr_move_add(gs, app, num);
  app.gchr_stp_cnt[n] = 0;

  if (num == app.plyIdx && Scr_lock_chk(gs, app) == 0 && app.scr_msg_wait == 0 &&
      app.sys_save[kAutoMoveByte] != 0 && app.sys_save[kControlModeByte] != 0 &&
      (app.joyTrg & _KEY_DIR_SELECT) != 0)
    app.jidou_muki = -1;

  const bool push_arrival = num == app.pshChr && at_target(app, num);
  if (push_arrival) sp_chr_hensu_set(gs, app, num);

  tremble_step(app, num);
  spin_step(app, num);
  rotation_step(app, num);
  move_char_exec(gs, app, s, num);
  if (hop_step(app, num)) return push_arrival ? think_tail(gs, app, num, s, r) : r;

  if (s >= 0 && at_target(app, num) && !animating(app, num)) {
    // A floor that carries a scripted character takes it where it goes;
    // the point's target follows so that the walk does not pull it back.
    for (size_t j = 0; j < app.mov_yuka_chk_chr.size(); ++j) {
      if (app.mov_yuka_chk_chr[j] != num || (app.mov_yuka_x[j] == 0 && app.mov_yuka_y[j] == 0)) continue;
      const int32_t i = app.move_pos_idx[at(s)];
      if (i < 0 || at(i) >= app.move_pos_x[at(s)].size()) continue;
      app.move_pos_x[at(s)][at(i)] = app.gchr_object_x[n];
      app.move_pos_y[at(s)][at(i)] = app.gchr_object_y[n];
    }
    if (move_char_exec_chk(gs, app, s, num) != 0 && !push_arrival) return r;
    return think_tail(gs, app, num, s, r);
  }
  return push_arrival ? think_tail(gs, app, num, s, r) : r;
}

int32_t gctrl_gchr_think(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return 1;
  const auto n = at(num);
  const int32_t x = app.gchr_x[n], y = app.gchr_y[n];

  int32_t skip = 0;
  if (num >= 2 && app.gchr_move_type[n] != kMoveAlwaysThinks && app.gchr_char_type[n] == 1 &&
      num != app.ply_act_num &&
      (x < app.scr_min_x || x >= app.scr_max_x || y < app.scr_min_y || y >= app.scr_max_y))
    skip = 1;
  const bool seen = chk_scr_area(gs, app, num, x, y, 120, 0);
  if (app.gchr_move_type[n] != kMoveAlwaysThinks && (app.gchr_flg[n] & gchr::kLitBomb) == 0 &&
      app.gchr_atr_type[n] != 1 && !seen)
    skip = ((app.game_think_cnt ^ num) & 1) == 0 ? 1 : -1;

  const int32_t P = move_chr_chk(gs, app, num);
  if (skip == 1 || !gchr_chk_life(gs, app, num) ||
      (P == -1 && (app.gchr_flg[n] & gchr::kAlwaysActs) == 0 && app.gchr_move_type[n] != kMoveFloor &&
       !seen)) {
    if (app.gchr_out_cnt[n] < 1) return 1;
    app.gchr_flg[n] |= gchr::kRemoved;
    app.gchr_think_cnt[n] = 120;
    app.gchr_out_cnt[n] = 0;
    return 1;
  }

  if (app.gchr_move_type[n] != kMoveFloor) {
    app.gchr_bef_x[n] = app.gchr_x[n];
    app.gchr_bef_y[n] = app.gchr_y[n];
  }

  int32_t r = 0;
  if (app.ply_act_flg >= 1) {
    if (!action_runs(app, num)) return 1;
    r = ply_act_go(gs, app, num);
  } else if (app.ply_efe_cnt >= 0) {
    if (num != app.plyIdx) return 1;
  } else if (app.gchr_move_type[n] == kMoveFloor) {
    if (app.plyDth == 0) {
      if (app.gchr_spd[n] < 1) {
        mov_flor_flg_chk(gs, app, num);
      } else if (app.gchr_think_cnt[n] > 0) {
        --app.gchr_think_cnt[n];
      } else {
        app.gchr_think_cnt[n] = 0;
        gctrl_gchr_move(gs, app, num, app.gchr_move_muki[n], app.gchr_spd[n], 3, app.gchr_spd[n], 0);
      }
    }
  } else if (standing(app, num) && !animating(app, num) && move_char_exec_chk(gs, app, P, num) == 0) {
    // A lifted character rides above the controlled one.
    const int32_t c = app.plyIdx;
    if (num == app.ply_act_num && slot_ok(c) && ply_status_chk(gs, app, 0)) {
      const auto h = at(c);
      if (app.ply_act_num == 1) app.gchr_muki[n] = app.gchr_move_muki[n] = app.gchr_muki[h];
      app.gchr_x[n] = app.gchr_object_x[n] = app.gchr_x[h];
      app.gchr_y[n] = app.gchr_object_y[n] = static_cast<int16_t>(app.gchr_y[h] - app.gchr_atr_size_y[n] + 9);
      if (leader(num)) {
        app.ply_fmov_x[n] = app.gchr_x[n] * 65536;
        app.ply_fmov_y[n] = app.gchr_y[n] * 65536;
      }
    }
  } else {
    if (num == app.plyIdx && app.sys_save[kControlModeByte] == 0 && app.ply_next_pos_key != 0) {
      const int32_t spd = app.gchr_spd[n];
      if (std::abs(app.gchr_object_x[n] - x) < spd) app.ply_next_pos_key &= ~int64_t{0x40 | 0x80};
      if (std::abs(app.gchr_object_y[n] - y) < spd) app.ply_next_pos_key &= ~int64_t{0x01 | 0x08};
    }
    r = gctrl_gchr_move_add(gs, app, num, 1, P);
    app.gchr_stp_cnt[n] = 0;
    if (num == app.plyIdx && app.chg_key_flgw == -1) {
      deferred_switch(gs, app);
      r = 0;
    }
    app.gchr_stp_cnt[n] = 0;
    // The same small animations as every other character's.
    tremble_step(app, num);
    spin_step(app, num);
    rotation_step(app, num);
    move_char_exec(gs, app, P, num);
    hop_step(app, num);
    return r;
  }

  if ((app.gchr_flg[n] & gchr::kNoTail) != 0) return r;
  app.gchr_flg[n] &= ~gchr::kOneFrame;
  if ((app.gchr_flg[n] & gchr::kOnBelt) != 0) {
    r = step_aside(gs, app, num, r);
  } else if (app.gchr_out_cnt[n] != 0 && app.gchr_out_cnt[n] % 4 == 0) {
    app.gchr_muki[n] = app.gchr_move_muki[n] = static_cast<int8_t>((app.gchr_muki[n] + 1) & 3);
  }

  if (P >= 0) return ctrl_scripted(gs, app, num, P, r);

  if (tnk_act_chk(gs, app, num) != 0 && muki_chg_chk(gs, app, num)) {
    switch (app.gchr_move_type[n]) {
      case kMoveSwitch:
        switch_on_chr_chk(gs, app, num);
        break;
      case kMoveBomb:
        bomb_chr_think(gs, app, num);
        break;
      case kMoveTimedBox:
        tbox_tmp_think(gs, app, num);
        break;
      default:
        break;
    }
  }
  return r;
}

int32_t mov_flor_flg_chk(gameSystem&, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return 0;
  const auto n = at(num);
  const int32_t row = app.gchr_think_val[n];
  if (row < 0 || at(row) >= flo_thk_tbl.size()) return 0;
  const int32_t flag = flo_thk_tbl[at(row)][kFloorStartFlagCol];
  if (flag == kNoStartFlag || app.gchr_spd[n] != 0) return 0;
  if (flag < 0 || at(flag) >= app.scr_flg.size() || app.scr_flg[at(flag)] == 0) return 0;
  app.gchr_spd[n] = app.gchr_bas_spd[n];
  return 1;
}

}  // namespace game
