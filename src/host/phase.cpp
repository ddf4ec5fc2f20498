#include "host/phase.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "base/binding.h"
#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/numbering.h"
#include "battle/flow/battle_build.h"
#include "battle/flow/battle_frame.h"
#include "battle/flow/combatant_build.h"
#include "battle/scene/battle_models.h"
#include "data/tables/host_tables.h"
#include "data/tables/skill_data.h"
#include "data/texts/option_texts.h"
#include "field/characters/member_switch.h"
#include "field/map/views.h"
#include "field/map/world_map_display.h"
#include "field/player/touch_walk.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/loading_marks.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/transitions.h"
#include "graphics/windows.h"
#include "host/battle_return.h"
#include "host/frame_host.h"
#include "host/image_sets.h"
#include "input/keymask.h"
#include "input/onscreen_pad.h"
#include "input/pad.h"
#include "input/touch.h"
#include "input/vkeys.h"
#include "script/busts.h"
#include "script/scene.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/party.h"
#include "state/record.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "ui/layers/compositor.h"
#include "ui/layers/log_window.h"
#include "ui/menu.h"
#include "ui/screens/ending.h"
#include "ui/screens/game_over.h"
#include "ui/screens/help_screen.h"
#include "ui/screens/option_screen.h"
#include "ui/screens/save_load.h"
#include "ui/screens/splash.h"
#include "ui/screens/title.h"
#include "ui/town/point_menu.h"

namespace game {

namespace {

// The SP a field use of skill `skill` by character `chr` costs.
int32_t field_skill_cost(const GameLib& app, int32_t chr, int32_t skill) {
  if (skill < 0 || skill >= kSkillCount) return 0;
  return ace_shouhi_sp_get(app, chr, skill_data_tbl[static_cast<size_t>(skill)][0], skill);
}

// The modal dialog's step: drawn over the screen until select or screen
// button 1 answers it; then a field item or skill use that was waiting on
// the message carries on if it still can.
void dialog_step(gameSystem& gs, GameLib& app) {
  // The screen that was showing stays under the box: on the field its view,
  // and the interface layers with the open menu's and the shop's.
  if (app.gamPha != pha::kStartup) {
    if (app.gamPha == pha::kField) gctrl_v2_ctrl_draw(gs, app);
    if (app.mnuFlg != 0) app.cptDrw |= app.mnuFlg;
    if (app.scr_hensu[301] != 0) app.cptDrw |= 0x1000;  // the shop list, which waits under a dialog
    cock_disp(gs, app);
  }
  dialog(gs, app, "rewrite");
  if (!(app.joyTrg & (_KEY_DIR_SELECT | keys::button(1)))) return;
  if (app.gamPha == pha::kField || app.gamPha == pha::kFieldMessage) app.not_flip_cnt = 2;
  app.diaSubStr.clear();
  app.dia_sub_str[0].clear();
  app.dia_sub_str[1].clear();
  app.map_rewrite_flg = 1;
  app.dia_sub_str_col_num = 0;
  app.dialog_disp_flg = 0;
  app.dialogFlg = 0;
  app.sftKeyChg = app.sftKeyNum;
  app.sftKeyNum = soft::kNone;
  if (app.mnuFlg & 0x80000) {
    app.selLoopMode = 0;
    app.sftKeyChg2 = app.sftKeyNum2 = soft::kStrongest;
    app.selVec = 2;
    app.selXlen = 1;
    app.selMax = app.player_max;
    app.selNum = app.selUse < app.player_max ? app.selUse : 0;
    gs.drag_wait[0] = 5;
    return;
  }
  app.sftKeyChg2 = app.sftKeyNum2;
  app.sftKeyNum2 = soft::kNone;
  gs.drag_wait[0] = 5;
  if (app.item_use_mode == 0) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  const int mode = app.item_use_mode;
  bool goes_on = false;
  if (mode == 1 || mode == 2 || mode == 7) {
    goes_on = get_have_item_num(app, app.use_item_num, 0) != 0;
  } else if ((mode == 5 || mode == 6) && app.use_item_chr >= 0 && app.use_item_chr <= 7) {
    goes_on = field_skill_cost(app, app.use_item_chr, app.use_item_num) <=
              app.scr_hensu[static_cast<size_t>(save_var::kMp + app.use_item_chr)];
  }
  if (goes_on) {
    app.selXlen = 1;
    app.selVec = 0;
    app.selLoopMode = 0;
    if (mode == 2 || mode == 6) {
      app.selMax = 1;
      app.selNum = 0;
    } else {
      app.selMax = app.player_max;
      app.selNum = app.selUse < app.player_max ? app.selUse : 0;
    }
    return;
  }
  app.use_item_num = app.use_item_chr = -1;
  app.item_use_mode = 0;
  app.mnuFlg &= ~0x2080;
  if (app.have_item_list_max <= 0) app.selSys = 0;
  app.sub_cock_draw_cancel_flg = 0;
}

// One step of the running loading list.
void loading_step(gameSystem& gs, GameLib& app) {
  const int mode = app.get_res_mode;
  if (mode < 1 || mode > static_cast<int>(get_res_mode_tbl.size())) {
    app.get_res_mode = app.get_res_mode_idx = 0;
    return;
  }
  const auto& list = get_res_mode_tbl[static_cast<size_t>(mode - 1)];
  int i = app.get_res_mode_idx;
  if (i < 0 || i >= static_cast<int>(list.size())) {
    app.get_res_mode = app.get_res_mode_idx = 0;
    return;
  }
  gs.shared_data->sys_window_flg = 32;
  switch (list[static_cast<size_t>(i)]) {
    case 1:
      app.draw_gage_len = 0;
      app.curTim = app.sysTim;
      break;
    case 2:
      app.draw_gage_len = 90;
      break;
    case 3:
      char_font_set(gs, app, 1);
      char_font_set(gs, app, 2);
      app.datIni = 1;
      app.draw_gage_len = 180;
      break;
    case 7:
      app.draw_gage_len = 270;
      break;
    case 9:
      app.draw_gage_len = 360;
      break;
    case 8:
      if (gs.coroutine_pha == 1) --i;
      break;
    default:
      break;
  }
  if (list[static_cast<size_t>(std::max(i, 0))] != 4) ++i;
  i = std::clamp(i, 0, static_cast<int>(list.size()) - 1);
  app.get_res_mode_idx = static_cast<int8_t>(i);
  if (mode == 1) {
    init_start_draw(gs);
  } else {
    screen_fill(gs, app, 0);
    if (app.scr_flg[111] == 0) draw_spinner(gs, app, app.curTim);
  }
  if (list[static_cast<size_t>(i)] == 4 && app.sysTim % 8 == app.curTim % 8) {
    app.get_res_mode = app.get_res_mode_idx = 0;
    gs.shared_data->sys_window_flg &= ~0x20;
  }
  app.curTim += 1;
}

// Phase 0: the records are read and the start-up list begins.
void startup_phase(gameSystem& gs, GameLib& app) {
  _setSoftLabel(gs, app, 0, "");
  _setSoftLabel(gs, app, 1, "");
  app.sftKeyChg = app.sftKeyChg2 = -1;
  app.sftKeyNum = app.sftKeyNum2 = soft::kNone;
  init_start_draw(gs);
  __setColor(gs, app, 0xFFFFFF);
  switch (app.gamMod) {
    case 0:
      gs.shared_data->sys_window_flg = 2;
      app.gamMod = 20;
      break;
    case 20:
      initRecordStore(gs, app);
      app.gamMod = 3;
      break;
    case 3:
      app.gamMod = system_record_load(gs, app);
      break;
    case 1:
      first_start_mark(gs, app);
      app.gamMod = 2;
      break;
    case 2:
      app.get_res_mode = 1;
      app.get_res_mode_idx = 0;
      app.draw_gage_len = 0;
      app.gamIniFlg2 = false;
      app.fade_cnt = 0;
      set_phase(app.gamPha, pha::kVersion);
      gs.shared_data->key_spr_not_draw = 1;
      game_pad_setup(gs, app);
      break;
    default:
      app.gamMod = 0;
      break;
  }
}

void version_phase(gameSystem& gs, GameLib& app) {
  _setSoftLabel(gs, app, 0, "");
  app.fade_cnt = 0;
  app.logo_idx = 0;
  app.sftKeyChg = -1;
  app.sftKeyNum = soft::kNone;
  gs.game_q_save_data = -1;
  gs.ver_str = "ver:" + gs.host.binding.ver_str_get();
  init_start_end(gs);
}

void logo_load_phase(gameSystem& gs, GameLib& app) {
  constexpr std::array<int32_t, 1> kLogoSets{1};
  const auto idx =
      static_cast<size_t>(std::clamp(app.logo_idx, 0, static_cast<int32_t>(kLogoSets.size()) - 1));
  image_ptn_set_name_png(gs, app, "set", 1, {}, -1, kLogoSets[idx], kNoPalette);
  app.logo_cnt = logo_cnt_tim[idx];
  app.fade_cnt = 5;
  set_phase(app.gamPha, pha::kLogo);
}

// Phase 4: the logo fades in, holds, and fades out; a tap cuts the hold.
void logo_phase(gameSystem& gs, GameLib& app) {
  screen_fill(gs, app, 0xFFFFFF);
  gs.clip_enable_flg = false;
  SprReq(gs, gs.shared_data->all_img[1], -88, 0, -1, 0, 0, 0, 0, 0, 200, 200, 0, 0, 0);
  gs.clip_enable_flg = true;
  fillRectRGB(gs, app, 0, 0, screen::kWidth, screen::kHeight,
              static_cast<uint32_t>(app.fade_cnt * 255 / 5) << 24, 0, 0);
  if (app.logo_cnt == 0) {
    const auto idx =
        static_cast<size_t>(std::clamp(app.logo_idx, 0, static_cast<int32_t>(logo_pha_chg.size()) - 1));
    set_phase(app.gamPha, logo_pha_chg[idx]);
    app.logo_idx += 1;
    if (app.gamPha == pha::kTitleSetup) {
      app.sys_save[sys_byte::kTitlePrompt] = 99;
      screen_fill(gs, app, 0);
      app.genCnt = 0;
      set_phase(app.gamPha, pha::kTitleSetup);
    }
    return;
  }
  sys_key_req(gs, KEY_DIR_0, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 1, 2);
  if (app.fade_cnt != 0) {
    app.logo_cnt -= 1;
    if (app.logo_cnt > 4) {
      app.fade_cnt -= 1;
    } else {
      app.fade_cnt += 1;
    }
  } else {
    if (app.joyTrg & (_KEY_DIR_SELECT | keys::button(0))) app.logo_cnt = 5;
    app.logo_cnt -= 1;
    if (app.logo_cnt <= 4) app.fade_cnt += 1;
  }
}

void map_load_begin(gameSystem& gs, GameLib& app) {
  ctl_img_free(gs, app);
  btl_chr_img_init(gs, app);
  map_chr_img_free(gs, app);
  for (int32_t img : {50, 51, 11, 49}) image_delete(gs, app, img);
  if (app.continue_flg != 0 && app.scr_flg[60] == 0) {
    app.efe_wait_pha = 2;
    app.worpWalk = 0;
  }
  app.get_res_mode = 2;
  app.get_res_mode_idx = 0;
  app.draw_gage_len = 0;
  set_phase(app.gamPha, pha::kMapLoadWait);
  app.sftKeyChg = soft::kNone;
  app.niku_reset_cancel_flg = 0;
  app.bk_sftKeyChg = app.bk_sftKeyChg2 = -1;
  app.game_load_flg = 0;
  app.sub_cock_draw_cancel_flg = 0;
  gs.shared_data->key_spr_not_draw = 0;
  gs.layer_zoom[1] = 1.0f;
  gs.host.gsys.res_unload_req_flg = 1;
  key_buf_clear(gs);
  gs.coroutine_make_flg = 1;
}

// A member switch across maps enters this phase before anything else and
// waits in it: no load has been asked for or run since (a load would have
// reset the field's characters).
bool member_switch_waits(const gameSystem& gs, const GameLib& app) {
  return app.continue_flg == 2 && gs.coroutine_pha == 0 && gs.coroutine_make_flg == 0 && app.eveChrCnt > 0;
}

void map_load_wait(gameSystem& gs, GameLib& app) {
  gs.layer_zoom[1] = 1.0f;
  if (member_switch_waits(gs, app)) {
    // The switch goes on: it keeps the leaving member's record and asks for
    // the partner's map, which the field's scene end loads.
    ply_main_chg(gs, app);
    set_phase(app.gamPha, pha::kField);
    game_end_chk(gs, app);
  } else if (gs.coroutine_pha == 0) {
    set_phase(app.gamPha, pha::kField);
    app.scr_flg[28] = 16;
  }
  screen_fill(gs, app, 0);
  draw_spinner(gs, app, app.sysTim);
  gs.shared_data->sys_window_flg = 16;
}

// The field step: the scene's logic, its picture with the UI layers, and
// the scene end, which may leave the field.
void field_phase(gameSystem& gs, GameLib& app) {
  gs.player_move_flg = 0;
  gs.shared_data->sys_window_flg |= 0x10;
  if (app.rireki_disp_flg == 0) {
    if (Scr_lock_chk(gs, app) == 0 && app.scr_msg_wait == 0 &&
        (app.efe_draw_flg == 0 || (app.efe_draw_flg & kEfeEnded) != 0)) {
      app.key_pad_chg_draw = 1;
    }
    run_scr(gs, app);
    // A game loaded from the menu: its field is not drawn in this step.
    if (app.game_load_flg != 0) {
      app.game_load_flg = 0;
      return;
    }
  } else {
    log_window_ctrl(gs, app);
    // The conversation log keeps the message layers up, but not over a
    // closing transition or a screen of effects.
    app.cptDrw |= app.msgFlg;
    const int32_t kind = app.efe_draw_flg & 0x7F;
    if ((kind >= 1 && kind <= 3) ||
        (gs.shared_data->effect_req_cnt > app.tefe_lock_cnt && app.gamPha != pha::kBattleEvent)) {
      if (!app.mov_next_flg) app.cptDrw &= ~0x208;
    }
    if (app.scr_msg_wait == 2) {
      if (app.uin_cnt >= 1) app.uin_cnt_copy = app.uin_cnt;
      app.uin_cnt = 0;
    }
  }
  paint_scr(gs, app);
  game_end_chk(gs, app);
  if (gs.player_move_flg == 0 && gs.shared_data->key_deg == -1 && !icade_move_key_on(gs)) {
    if (app.cock_half_wait < 40) ++app.cock_half_wait;
  }
  if (gs.shared_data->key_deg != -1 || icade_move_key_on(gs) || app.ply_next_pos_x > -1 ||
      app.ply_next_pos_y >= 0) {
    app.cock_half_wait = 0;
  }
  if (app.move_btn_hide_cnt >= 1) --app.move_btn_hide_cnt;
}

// Phases 80/81: the title's review entry, the point menu's review question
// over the title's picture.  80 sets it up on "Return" and falls into 81;
// answering goes back to the title's phase.
void sub_screen_phase(gameSystem& gs, GameLib& app) {
  if (app.gamPha == pha::kPointMenuSetup) {
    app.selSys = 1;
    app.selGrp = kPointReviewEntry;
    app.selAsk = 1;
    app.sftKeyChg = soft::kLeave;
    app.sftKeyChg2 = soft::kNone;
    set_phase(app.gamPha, pha::kPointMenu);
  }
  draw_title(gs, app);
  kakin_chk_ctrl(gs, app);
  if (app.gamPha != pha::kPointMenu) return;
  kakin_menu_draw(gs, app, 0);
  cock_waku_draw(gs, app, 0);
}

// Phases 20/21 (load) and 24/25 (save) of the title path: 20 and 24 open
// the screen and fall into 21 and 25, which run it over the title's
// background (the clear data's save over black).
void save_load_phase(gameSystem& gs, GameLib& app) {
  const bool load = app.gamPha == pha::kLoadSetup || app.gamPha == pha::kLoad;
  if (app.gamPha == pha::kLoadSetup) menu_load_init(gs, app);
  if (app.gamPha == pha::kSaveSetup) menu_save_init(gs, app);
  const int32_t entered = app.gamPha;
  if (load) {
    draw_title(gs, app);
    menu_load_ctrl(gs, app);
  } else {
    fillRectRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 0xFF000000, 0, 0);
    menu_save_ctrl(gs, app);
  }
  if (app.gamPha != entered) return;
  title_menu_back(gs, app);
  if (app.menu_act_time != 0 || app.title_menu_end_flg == 0) {
    if (load) {
      menu_load_draw(gs, app);
    } else {
      menu_save_draw(gs, app);
    }
  }
  title_menu_back_end(gs, app);
  if (app.title_jump != 0 || (!load && app.clr_save_flg != 0)) cock_waku_draw(gs, app, 0);
}

// Phases 40 and 41, the world map display: 40 sets it up, 41 shows it each
// step until the soft key closes it through a transition back to the phase
// that opened it.
void world_map_phase(gameSystem& gs, GameLib& app) {
  constexpr int32_t kOpening = 13, kClosing = 14;
  if (app.gamPha != pha::kWorldMap) {
    set_phase(app.gamPha, pha::kWorldMap);
    app.sftKeyChg2 = soft::kNone;
    app.map_name_pha = 0;
    app.sftKeyChg = soft::kReturn;
    app.show_chr = 0;
    app.selCurPos = 0;
    app.player_max = static_cast<int8_t>(player_num_get(app));
    world_map_show_init(gs, app);
    gs.shared_data->key_spr_not_draw = 1;
    return;
  }
  world_map_show(gs, app);
  cock_waku_draw(gs, app, 0);
  if (app.efe_draw_flg != 0) {
    if ((app.efe_draw_flg & kEfeEnded) == 0) disp_efe_ctrl(gs, app);
    if (app.efe_end_next_pha < pha::kNoNextPhase) {
      // The way back has just left the display.
      image_delete(gs, app, kWorldMapImage);
      if (app.zukan_jump_flg != 0) {
        app.genFlg = 0;
        app.zukan_jump_flg = 0;
        app.sftKeyChg2 = soft::kSearchCue;
      } else {
        app.sftKeyChg = soft::kMenu;
        gs.shared_data->key_spr_not_draw = 0;
        app.sftKeyChg2 = soft::kMap;
      }
      app.selEqu = 0;
    }
    if (app.efe_draw_flg == (kOpening | kEfeEnded)) {
      app.efe_draw_flg = 0;
    } else {
      efe_draw(gs, app);
    }
    return;
  }
  if ((app.joyTrg & keys::kBack) == 0) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  efe_set(gs, app, kClosing, 5, 0, 0, 0);
  // A phase to go back to that is no phase (or the display itself) is the field.
  app.efe_end_next_pha = static_cast<int16_t>(
      app.bk_gamPha > pha::kStartup && app.bk_gamPha != pha::kWorldMapSetup && app.bk_gamPha != pha::kWorldMap
          ? app.bk_gamPha
          : pha::kField);
}

void tail(gameSystem& gs, GameLib& app) {
  pad_chg_chk(gs, app);
  if (gs.back_draw_cnt != 0) screen_fill(gs, app, 0);
  if (app.efe_end_next_pha == pha::kNextPhaseEntered) app.efe_end_next_pha = pha::kNoNextPhase;
  if (soft_all_chg_chk(gs, app) != 0) {
    const std::string_view blank = gs.japan ? sftKeyTbl[0] : e_sftKeyTbl[0];
    _setSoftLabel(gs, app, 1, blank);
    _setSoftLabel(gs, app, 0, blank);
  }
  if (app.sftKeyChg != -1) {
    if (app.sftKeyChg != app.sftKeyNum) {
      _setSoftLabel(gs, app, 0, text_of(gs.japan, sftKeyTbl, e_sftKeyTbl, app.sftKeyChg));
      app.sftKeyNum = app.sftKeyChg;
    }
    app.sftKeyChg = -1;
  }
  if (app.sftKeyChg2 != -1) {
    if (app.btl_tut_flg != 0 && app.sftKeyChg2 == soft::kAuto) app.sftKeyChg2 = soft::kNone;
    if (app.sftKeyChg2 != app.sftKeyNum2) {
      _setSoftLabel(gs, app, 1, text_of(gs.japan, sftKeyTbl, e_sftKeyTbl, app.sftKeyChg2));
      app.sftKeyNum2 = app.sftKeyChg2;
    }
    app.sftKeyChg2 = -1;
  }
  if (app.keep_data_chk_start != 0) ijyou_soubi_chk(app);
}

// Phase 106 opens the inquiry; 107 composes its mail and goes back to the
// title menu, whose step runs in the same step.
void inquiry_setup(gameSystem&, GameLib& app) {
  set_phase(app.gamPha, pha::kInquiry);
}

void inquiry_step(gameSystem& gs, GameLib& app) {
  gs.otoiawase_wait = 8;
  set_phase(app.gamPha, pha::kTitleMenu);
  otoiawase_req(gs);
}

using PhaseStep = void (*)(gameSystem&, GameLib&);

// One phase's work, and the phase whose work follows in the same step.
struct PhaseHandler {
  int32_t phase;
  PhaseStep step;
  int32_t falls_into;
};

constexpr int32_t kNoFall = -1;

// The phase table. A phase not in it runs only the frame work and the tail.
constexpr std::array<PhaseHandler, 41> kPhaseHandlers{{
    {pha::kStartup, startup_phase, kNoFall},
    {pha::kVersion, version_phase, pha::kLogoLoad},
    {pha::kLogoLoad, logo_load_phase, kNoFall},
    {pha::kLogo, logo_phase, kNoFall},
    {pha::kTitleSetup, title_setup, pha::kTitleMenuSetup},
    {pha::kTitleMenuSetup, title_menu_setup, pha::kTitleMenu},
    {pha::kTitleMenu, title_menu, kNoFall},
    {pha::kDifficulty, title_difficulty, kNoFall},
    {pha::kMapLoad, map_load_begin, kNoFall},
    {pha::kMapLoadWait, map_load_wait, kNoFall},
    {pha::kField, field_phase, kNoFall},
    {pha::kHelpSetup, title_help_phase, kNoFall},
    {pha::kHelp, title_help_phase, kNoFall},
    {pha::kOptionSetup, title_option_phase, kNoFall},
    {pha::kOption, title_option_phase, kNoFall},
    {pha::kPointMenuSetup, sub_screen_phase, kNoFall},
    {pha::kPointMenu, sub_screen_phase, kNoFall},
    {pha::kLoadSetup, save_load_phase, kNoFall},
    {pha::kLoad, save_load_phase, kNoFall},
    {pha::kSaveSetup, save_load_phase, kNoFall},
    {pha::kSave, save_load_phase, kNoFall},
    {pha::kWorldMapSetup, world_map_phase, kNoFall},
    {pha::kWorldMap, world_map_phase, kNoFall},
    {pha::kBattleBuild, btl_build_step, kNoFall},
    {pha::kBattleImages, btl_build_step, kNoFall},
    {pha::kBattleBackdrop, btl_build_step, kNoFall},
    {pha::kBattleReset, btl_build_step, kNoFall},
    {pha::kBattleCharSet, btl_build_step, kNoFall},
    {pha::kBattleCameras, btl_build_step, kNoFall},
    {pha::kBattleCombatants, btl_combatants_build, kNoFall},
    {pha::kBattle, btl_frame_step, kNoFall},
    {pha::kBattleEventSetup, btl_event_step, kNoFall},
    {pha::kBattleEvent, btl_event_step, kNoFall},
    {pha::kBattleLeave, battle_return_step, kNoFall},
    {pha::kBattleRestore, battle_return_step, kNoFall},
    {pha::kBattleReturn, battle_return_step, kNoFall},
    {pha::kGameOverSetup, game_over_step, kNoFall},
    {pha::kGameOver, game_over_step, kNoFall},
    {pha::kEnding, ending_step, kNoFall},
    {pha::kInquirySetup, inquiry_setup, pha::kInquiry},
    {pha::kInquiry, inquiry_step, pha::kTitleMenu},
}};

const PhaseHandler* phase_handler(int32_t phase) {
  for (const PhaseHandler& h : kPhaseHandlers)
    if (h.phase == phase) return &h;
  return nullptr;
}

// Runs the current phase's work, then the work of each phase it falls into;
// the chain is the table's, whatever the work does to the phase.
void dispatch(gameSystem& gs, GameLib& app) {
  for (const PhaseHandler* h = phase_handler(app.gamPha); h != nullptr;
       h = h->falls_into == kNoFall ? nullptr : phase_handler(h->falls_into))
    h->step(gs, app);
}

// A debug build stops at once on a step that begins in a phase the game
// does not have or with a broken menu stack, where the fault is still near.
void check_step_state([[maybe_unused]] const gameSystem& gs, [[maybe_unused]] const GameLib& app) {
#ifndef NDEBUG
  if (!phase_known(app.gamPha)) {
    std::fprintf(stderr, "phase: the step begins in unknown game phase %d\n", static_cast<int>(app.gamPha));
    std::abort();
  }
  if (!menu_stack_sane(gs)) {
    std::fprintf(stderr, "phase: the menu stack is broken at depth %d\n", static_cast<int>(gs.delegate_idx));
    std::abort();
  }
#endif
}

}  // namespace

void game_pad_setup(gameSystem& gs, GameLib& app) {
  if (icade_btn_data_init_chk(gs)) icade_btn_data_init(gs, app);
  icade_joy_data_work_set(gs);
  gs.icade_active = app.sys_save[sys_byte::kPadOptionsFirst] != 0;
  gs.shared_data->_selNum = -1;
}

void paint_sub(gameSystem& gs, GameLib& app) {
  check_step_state(gs, app);
  if (gs.test_screen) {
    gs.test_screen(gs, app);
    return;
  }
  if (app.init_flg == 0) {
    app.init_flg = 1;
    init_start_draw(gs);
    return;
  }
  if (gs.back_draw_cnt != 0) {
    screen_fill(gs, app, 0);
    --gs.back_draw_cnt;
    return;
  }
  setFont(gs, app, 26);
  key_proc(gs, app);
  if (app.keep_data_chk_start != 0) chr_soubi_keep(app);
  gs.zoom_normal_flg = 0;
  if (app.dialogFlg != 0) {
    dialog_step(gs, app);
    return;
  }
  if (app.get_res_mode != 0) {
    loading_step(gs, app);
    return;
  }
  app.sysTim += 1;
  app.curTim = (app.sysTim / 2) % 3;
  app.curTim2 = (app.sysTim / 4) % 3;
  app.key_pad_chg_draw = 0;
  if (app.pad_chg_wait != 0) {
    touch_pos_clr(gs);
    ply_next_pos_clr(app);
    --app.pad_chg_wait;
  }
  dispatch(gs, app);
  tail(gs, app);
}

}  // namespace game
