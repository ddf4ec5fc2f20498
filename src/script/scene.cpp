#include "script/scene.h"

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "battle/rules/effects.h"
#include "field/characters/balloons.h"
#include "field/characters/char_draw.h"
#include "field/characters/char_think.h"
#include "field/characters/mover.h"
#include "field/characters/partner.h"
#include "field/events/encounter.h"
#include "field/events/warp.h"
#include "field/map/floors.h"
#include "field/map/views.h"
#include "field/player/player.h"
#include "field/player/touch_walk.h"
#include "field/puzzles/puzzles.h"
#include "graphics/shapes.h"
#include "graphics/transitions.h"
#include "input/keymask.h"
#include "script/busts.h"
#include "script/facility_step.h"
#include "script/interpreter.h"
#include "script/walks.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/layers/compositor.h"
#include "ui/menu/camp_menu.h"
#include "ui/shop.h"

namespace game {

namespace {

bool slot_ok(const GameLib& app, int32_t n) {
  return n >= 0 && n < static_cast<int32_t>(app.gchr_flg.size());
}

// A character's event request starts once the player stands on his target
// and no script run is pending.
void npc_eve_req_chk(GameLib& app) {
  if (app.npc_eve_req == -1 || app.scr_hensu[save_var::kFieldControl] != 0) return;
  if (app.player_walk_end_flg == walk_end::kBlocked || !slot_ok(app, app.plyIdx)) return;
  const auto p = static_cast<size_t>(app.plyIdx);
  if (app.gchr_x[p] != app.gchr_object_x[p] || app.gchr_y[p] != app.gchr_object_y[p]) return;
  app.scr_hensu[save_var::kEventTrigger] = 0;
  app.scr_hensu[save_var::kConditionValue] = 200;
  app.scr_hensu[save_var::kConditionValue + 1] = static_cast<int16_t>(app.npc_eve_req);
  app.scr_hensu[save_var::kFieldControl] = 4;
  app.scr_flg[save_flag::kEventLock] = 1;
  app.npc_eve_req = -1;
}

// The menu, a running transition, a shop or the player step, the first
// that applies; false when the step ends here.
bool free_step(gameSystem& gs, GameLib& app) {
  if (app.encounter_init_flg != 0) {
    if (app.map_emy_flg != 0) encounter_init(gs, app);
    app.encounter_init_flg = 0;
  }
  if (app.mnuFlg != 0) {
    if (app.mnuFlg == mnu::kTopPage) app.map_rewrite_flg = 1;
    menu_ctrl(gs, app);
    return false;
  }
  if (app.scr_msg_wait == 0 && app.efe_draw_flg != 0 && (app.efe_draw_flg & kEfeEnded) == 0) {
    disp_efe_ctrl(gs, app);
    app.map_rewrite_flg = 1;
    app.cptDrw &= ~layer::kMessage;
    if (app.efe_draw_flg & kEfeEnded) {
      // The wipe into a random battle hands over to the battle here.
      if (app.map_effect_mode == 1) set_phase(app.gamPha, pha::kBattleBuild);
      app.efe_draw_flg = 0;
      app.map_effect_mode = 0;
    }
    return false;
  }
  if (app.scr_hensu[save_var::kShopRequest] != 0) {
    if (app.shop_sel_flg <= 10) app.sftKeyChg = soft::kReturn;
    select_shop_item(gs, app);
    return false;
  }
  gctrl_player_main(gs, app);
  if (app.scr_msg_wait != 0) ply_next_pos_clr(app);
  return true;
}

// Every character in use thinks, walks a scripted step and turns its
// walking frames; slots made during the loop are visited in the same step.
void chr_step(gameSystem& gs, GameLib& app, int32_t lock) {
  constexpr int32_t kRemovedOrHidden = gchr::kRemoved | gchr::kHidden;
  for (int32_t n = 0; n < app.eveChrCnt && slot_ok(app, n); ++n) {
    const auto s = static_cast<size_t>(n);
    if (app.gchr_flg[s] == 0) continue;
    // A free player has thought in the player step already; here he only
    // walks his scripted step.
    bool walk = lock == 0 && n == app.plyIdx && move_play_chk(gs, app, n) == 0;
    if (!walk) {
      const bool no_message = app.scr_msg_idx == -1 && app.scr_msg_wait == 0;
      // Move types 10 and 11 go on with their business while people talk.
      const bool always = app.gchr_move_type[s] == 10 || app.gchr_move_type[s] == 11;
      if (move_char_chk(gs, app, n) != 0 || no_message || always) {
        walk = gchr_think(gs, app, n) == 0;
        if (n == app.plyIdx) app.map_rewrite_flg = 1;
      }
    }
    if (walk && chr_mov_code_get(gs, app, n) != 0) {
      if (app.chr_mov_x == -1 || app.chr_mov_y == -1) {
        gchr_move(gs, app, n, app.chr_mov_cod, app.chr_mov_dis, 2, app.chr_mov_spd, 1);
      } else {
        app.gchr_object_x[s] = app.chr_mov_x;
        app.gchr_object_y[s] = app.chr_mov_y;
        app.gchr_spd[s] = app.chr_mov_spd;
      }
    }
    if ((app.gchr_flg[s] & kRemovedOrHidden) == 0) gchr_cnt_ctrl(gs, app, n);
    app.gchr_old_x[s] = app.gchr_object_x[s];
    app.gchr_old_y[s] = app.gchr_object_y[s];
  }
}

// The effects' release and start steps; the launcher runs twice, so effect
// start waits count down by two a field step.
void effect_pass(gameSystem& gs, GameLib& app) {
  efe_control(gs, app);
  gs.shared_data->draw_3d_flg = 0;
  draw_req_effect(gs, app, 0, 0);
  draw_req_effect(gs, app, 0, 0);
  gs.shared_data->draw_counter = 0;
}

// The warp of scene-end code 6: a full map load, or the reload of the map
// and place already there.
void worp_end(gameSystem& gs, GameLib& app) {
  app.chr_make_pos_typ = 1;
  const int32_t map = (app.worpMap >> 2) & 0x3F;
  const int32_t place = app.worpMap & 3;
  if (map != app.scr_hensu[save_var::kMapNumber] || place != app.scr_hensu[save_var::kPlaceNumber] ||
      app.map_reload_flg != 0) {
    app.scr_flg[save_flag::kMapFloorDisplay] = 0;
    app.scr_hensu[save_var::kMapNumber] = static_cast<int16_t>(map);
    app.scr_hensu[save_var::kPlaceNumber] = static_cast<int16_t>(place);
    app.map_reload_flg = 0;
    set_phase(app.gamPha, pha::kMapLoad);
    // A negative name index from a warp entry counts as none.
    if (app.worp_name_bk >= 0) {
      app.scr_hensu[save_var::kMapNameIndex] = app.worp_name_bk;
      if (app.worp_name_bk >= 1 && app.worp_name_bk <= 13)
        app.scr_hensu[save_var::kMapNameKept] = app.worp_name_bk;
    }
    if (app.worp_bit_bk > 0) {
      app.scr_hensu[save_var::kMapChangeValue] = app.worp_bit_bk;
      if (sint_bit_get(app, app.scr_hensu, save_var::kWarpVisited, save_var::kWarpVisitedWords,
                       app.worp_bit_bk) == 0)
        sint_bit_set(app, app.scr_hensu, save_var::kWarpVisited, save_var::kWarpVisitedWords, app.worp_bit_bk,
                     1);
    }
  } else {
    // Same map and place: the map-load task reloads the characters only.
    app.niku_reset_cancel_flg = 1;
    set_phase(app.gamPha, pha::kMapLoadWait);
    gs.coroutine_make_flg = 2;
  }
  app.worp_name_bk = app.worp_bit_bk = -1;
  app.scr_flg[save_flag::kScreenFill] = 0;
  app.scr_flg[save_flag::kTintMode] = 0;
}

// The scene's step once the map has its characters: a transition, or the
// floors, the player and everyone's moves.
void scene_step(gameSystem& gs, GameLib& app) {
  if (app.efe_wait_pha != 0) {
    if (app.efe_wait_pha == 2) efe_wait_set(gs, app, 3);
    disp_efe_ctrl(gs, app);
    app.map_rewrite_flg = 1;
    return;
  }
  if (app.scr_msg_idx == -1 && app.scr_msg_wait == 0) {
    jidou_yuka_mov_chk(gs, app);
    ice_yuka_mov_chk(gs, app);
  }
  npc_eve_req_chk(app);
  fukidasi_ctrl(gs, app, 100);
  tama_ctrl(gs, app);
  if (Scr_lock_chk(gs, app) == 1) {
    ply_next_pos_clr(app);
  } else if (!free_step(gs, app)) {
    return;
  }
  if (app.mnuFlg != 0) return;
  app.map_rewrite_flg = 1;
  const int32_t lock = Scr_lock_chk(gs, app);
  view_scrl_ctrl(gs, app);
  chr_step(gs, app, lock);
}

}  // namespace

void run_scr(gameSystem& gs, GameLib& app) {
  run_scr_work_clr(gs, app);
  scr_go(gs, app, 0);
  if (app.eveChrCnt == 0) return;
  scene_step(gs, app);
  // Whatever moved the controlled member this step carries the partner who
  // walks with him.
  partner_walks_along(gs, app);
}

void paint_scr(gameSystem& gs, GameLib& app) {
  if (app.eveChrCnt == 0) return;
  gctrl_v2_ctrl_draw(gs, app);
  if (msg_game_ctrl(gs, app) == 0) {
    cock_disp(gs, app);
    return;
  }
  // An open menu lies over the effects; otherwise the layers lie over them.
  if (app.mnuFlg == 0) {
    effect_pass(gs, app);
    cock_disp(gs, app);
  } else {
    cock_disp(gs, app);
    effect_pass(gs, app);
  }
}

void game_end_chk(gameSystem& gs, GameLib& app) {
  if (app.efe_wait_pha == 1) return;
  int16_t& code = app.scr_hensu[save_var::kSceneEnd];
  const int32_t v = code;
  if (v == 8) {
    code = 3;
    return;
  }
  if (v == 0) return;
  _setSoftLabel(gs, app, 1, "");
  _setSoftLabel(gs, app, 0, "");
  app.sftKeyChg2 = app.sftKeyChg = -1;
  app.sftKeyNum2 = app.sftKeyNum = soft::kNone;
  const bool field = app.gamPha == pha::kField;
  if (!(field && (v == 10 || v == 6))) snd_stop(gs, app, 0);
  screen_fill(gs, app, 0);
  ctl_img_free(gs, app);
  if (field && v != 6) {
    app.fldNum = app.plaNum = -1;
    app.scr_flg[save_flag::kMapFloorDisplay] = 0;
  }
  switch (v) {
    case 1:
    case 7:
      set_phase(app.gamPha, pha::kTitleSetup);
      break;
    case 10:
      set_phase(app.gamPha, pha::kEnding);
      app.time_f = -1.0f;
      gs.shared_data->sys_window_flg |= win::kBusy;
      break;
    case 2:
      set_phase(app.gamPha, pha::kMapLoad);
      app.worpWalk = 4;
      break;
    case 6:
      worp_end(gs, app);
      // Every warp walks the party in, a fall's return to its entry place
      // too: the rooms with holes keep the walk-in from their entries on
      // sound floor.
      app.worpWalk = 4;
      break;
    default:
      // The code stays: the field is covered black again every step until a
      // script changes it.
      app.not_flip_cnt = 0;
      break;
  }
}

int32_t scr_go(gameSystem& gs, GameLib& app, int32_t mode) {
  if (gs.scr_msg_draw_cnt_old == 0 && gs.scr_msg_draw_cnt != 0) gs.spc_key_zero_cnt_time = 3;
  const int64_t cnt = app.joyCnt, trg = app.joyTrg;
  auto clear_keys = [&app] { app.joyCnt = app.joyTrg = 0; };
  // Steps without a window are counted up to 2; a drawn window resets them.
  auto count_no_window = [&gs] {
    if (gs.scr_msg_draw_cnt_old != 0) {
      gs.not_scr_msg_draw_cnt = 0;
    } else if (gs.not_scr_msg_draw_cnt <= 1) {
      ++gs.not_scr_msg_draw_cnt;
    }
  };
  int32_t t = gs.not_key_zero_cnt_time;
  if (t >= 1) {
    const int32_t before = t;
    gs.not_key_zero_cnt_time = --t;
    if (gs.scr_msg_draw_cnt_old == 0 && before > 11) gs.not_key_zero_cnt_time = t = 10;
  }
  count_no_window();
  const int32_t c = gs.not_scr_msg_draw_cnt;
  const int32_t p = app.scr_msg_put_cnt;
  if (p <= 0 && t == 0 && c <= 1) gs.key_zero_cnt_time = 2;
  if (gs.key_zero_cnt_time >= 1) {
    if (app.scr_msg_draw_flg_cnt_max >= 1) --app.scr_msg_draw_flg_cnt_max;
    clear_keys();
    --gs.key_zero_cnt_time;
  } else if (app.scr_msg_draw_flg_cnt != 0 && app.scr_msg_draw_flg_cnt_max >= 1) {
    --app.scr_msg_draw_flg_cnt_max;
    clear_keys();
    --gs.key_zero_cnt_time;
  }
  if (gs.spc_key_zero_cnt_time >= 1) {
    clear_keys();
    --gs.spc_key_zero_cnt_time;
  }
  const int32_t r = scr_go_sub(gs, app, mode);
  // The page has been typed out completely: marked once for the page-end
  // checks of the message step and the message end.
  if (!(app.scr_msg_record != 0 && p == app.scr_msg_cnt_max)) {
    if (app.scr_msg_put_cnt != 0 && app.scr_msg_put_cnt == app.scr_msg_cnt_max && app.scr_msg_draw_chk == 0) {
      app.scr_msg_draw_chk = 999;
      app.scr_msg_record = 1;
    }
  }
  app.joyCnt = cnt;
  app.joyTrg = trg;
  gs.scr_msg_draw_cnt_old = gs.scr_msg_draw_cnt;
  gs.scr_msg_draw_cnt = 0;
  return r;
}

bool scr_lock_held(const GameLib& app) {
  constexpr int32_t kWaitMoves = 3;
  if (app.npc_eve_req != -1 && app.player_walk_end_flg != walk_end::kBlocked) return true;
  if (app.scr_msg_wait == kWaitMoves && !app.mov_next_chk) return false;
  return app.scr_flg[save_flag::kEventLock] != 0 || app.scr_hensu[save_var::kEventTrigger] != 0 ||
         app.chr_mov_flg != 0 || app.scr_msg_idx != -1 || app.scr_msg_wait != 0;
}

int32_t Scr_lock_chk(gameSystem& gs, GameLib& app) {
  constexpr int32_t kWaitChoice = 2;
  if (!scr_lock_held(app)) return 0;
  int32_t& window = gs.shared_data->sys_window_flg;
  window |= win::kHeld;
  // A character's request holds the player through a choice too.
  const bool request = app.npc_eve_req != -1 && app.player_walk_end_flg != walk_end::kBlocked;
  if (!request && app.scr_msg_wait == kWaitChoice) window &= ~win::kHeld;
  return 1;
}

}  // namespace game
