/*
 * Resets the game's state at start-up and then runs it one step at a time. game_sys_init clears
 * input and camera state and has veltariaTCanvas fill the work record, which raises _init_flg so
 * that paint goes on to the normal drawing. Each game_exec takes touches and keys first, then
 * paints, and last runs the start mode word, which turns the window flags standing after the
 * drawing into key areas. The parts share gameSystem, its GameLib and SHARED_DATA. Unpresented
 * steps are asked for through not_flip_cnt and show up as not_render_flg, under which game_exec
 * leaves out touch events.
 */
#include "host/game_step.h"

#include <limits>

#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/host.h"
#include "base/random_math.h"
#include "battle/rules/effects.h"
#include "data/tables/settings_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "graphics/loading_marks.h"
#include "graphics/model3d.h"
#include "graphics/shapes.h"
#include "host/frame_host.h"
#include "host/phase.h"
#include "input/input.h"
#include "state/point_record.h"
#include "state/system_record.h"
#include "ui/menu.h"

namespace game {

namespace {

// The party's names start as the first seven speakers' names.
void set_party_names(gameSystem& gs, GameLib& app) {
  for (size_t c = 0; c < 7; ++c)
    app.ply_name_tbl[c] = std::string(gs.japan ? chr_name_tbl[c] : e_chr_name_tbl[c]);
}

}  // namespace

void game_sys_init(Host& h) {
  gameSystem& gs = *h.gs;
  GameLib& app = gs.app();
  gs.backKeyOnFlg = 0;
  gs.touch_time = 0;
  gs.backKeyTrg = gs.backKeyChk = gs.menuKeyTrg = 0;
  gs.req_efe_idx = 0;
  gs.cam_shake_flg = false;
  gs.cam_shake_set_id = -1;
  gs.cam_shake_time = 0;
  gs.cam_flush_flg.fill(false);
  gs.shared_data->menuKeyChk = 0;
  key_old_posi_work_init(gs);
  sys_key_init(gs, screen::kHeight, screen::kWidth);
  sys_key_req_init(gs);
  obj_del_flg_ini(gs);
  app.vib_cnt = 0;
  sjis_tbl_set(gs);
  veltariaTCanvas(gs, app);
  menu_init(gs);
  gs.pinch_flg = 0;
}

void app_mem_init(gameSystem& gs, GameLib&) {
  // The rows of the work record are fixed arrays made with it; what remains
  // is to empty the effect slots and the old request tables.
  efe_all_reset(gs, 0, 0);
  request_data_reset(gs);
}

void gctrl_mem_init(gameSystem&, GameLib&) {}

void veltariaTCanvas(gameSystem& gs, GameLib& app) {
  app.init_flg = 0;
  app_mem_init(gs, app);
  gctrl_mem_init(gs, app);
  app.offWidth = app._offwidth;
  app.offHeight = app._offheight;
  app.sftKeyChg = -1;
  app.sftKeyNum = soft::kNone;
  _setSoftLabel(gs, app, 0, "");
  app.sftKeyChg2 = -1;
  app.sftKeyNum2 = soft::kNone;
  _setSoftLabel(gs, app, 1, "");
  app.get_res_mode = 0;
  app.get_res_mode_idx = 0;
  app.joy = app.joyTrg = app.joy_wait = app.joyOld = app.joyCnt = app.joy_mem = 0;
  srnd_seed(app);
  app.fontHeight = 15;
  app.key_stat = app.sysTim = app.errNum = app.gamMod = app.fonty = app.huti_col = 0;
  set_phase(app.gamPha, pha::kStartup);
  app.datIni = 0;
  setFont(gs, app, 26);
  app.trans_mode = 0;
  app.color_kye_mode = 1;
  app.nearest_mode = 0;
  app.sync_time = 90;
  app.cut_cancel_flg = 0;
  app.scrn_width = app.width;
  app.scrn_height = app.height;
  for (int i = 0; i < 60; ++i) app.img_type_tbl[i] = 0;
  app.intFlg = app._intEve = false;
  sys_save_defaults(app);
  icade_btn_data_init(gs, app);
  app.item_chk_cnt = 1;
  // Paint returns early while this is zero, unless an error code or the end dialog takes the step.
  app._init_flg = 1;
  app.draw_tex_scale = 100;
  app.map_reload_flg = app.keep_data_chk_start = app.enco_chk_flg = app.btl_voi_road_idx = 0;
  app.gamPhaMem = pha::kStartup;
  app.map_op_del_flg = false;
  gs.kakin_point_henkou = false;
  gs.shared_data->all_img.fill(-1);
  gs.img_load_type.fill(0);
  set_font_type(gs, app, 0);
  app.efe_end_next_pha = pha::kNoNextPhase;
  set_party_names(gs, app);
  gs.menu_stat_img_set_flg = 0;
  gs.back_draw_cnt = 0;
  gs.movie_loop_cnt = 0;
  Binding& b = gs.host.binding;
  b.quill_plugin_init();
  gs.sdcard_path = b.get_sdcard_path();
  gs.mem_path = b.get_mem_path();
  b.quill_plugin_end();
  g2d_init(gs, gs.screen_width, gs.screen_height);
  gs.otoiawase_wait = 0;
  gs.ios_flg = 0;
}

// A request of n marks n + 1 steps: with 2 the working count becomes 3 and falls to 2, 1 and 0
// over three calls, each setting not_render_flg, and the fourth call leaves it 0. A new request
// replaces what is left of the old one.
void not_flip_cnt_ctrl(gameSystem& gs) {
  GameLib& app = gs.app();
  gs.not_render_flg = 0;
  if (app.not_flip_cnt > 0) {
    app.not_flip_cnt_w = static_cast<int16_t>(app.not_flip_cnt + 1);
    app.not_flip_cnt = 0;
  }
  if (app.not_flip_cnt_w > 0) {
    gs.not_render_flg = 1;
    --app.not_flip_cnt_w;
  }
}

namespace {

// The start-up mode word: one-time device set-up, then a burst of
// unpresented steps, then the running pad work.
void start_mode_step(gameSystem& gs, GameLib& app) {
  // From 0 the mode goes to 1, 3 and 4 on successive steps, and each of these returns early, so
  // the pad work below first runs on the fourth step.
  SHARED_DATA& sd = *gs.shared_data;
  int32_t& mode = gs.gameWork.gameMode;
  switch (mode) {
    case 0:
      sd.sys_window_flg = 32;
      sd.syswindow_key_on_wait = 0;
      gs.model_name = gs.host.binding.model_name_get();
      gs.xplay_flg = xplay_chk(gs);
      gs.xplay_chk_cnt = 0;
      mode = 1;
      sd.key_deg = -1;
      return;
    case 1:
    case 2:
      mode = 3;
      sd.key_deg = -1;
      return;
    case 3:
      app.not_flip_cnt = 2;
      mode = 4;
      sd.key_deg = -1;
      return;
    default:
      break;
  }
  // The running pad work.
  bool pad_kept = false;
  xplay_ctrl(gs);
  if (sd.key_spr_not_draw) {
    sd.menuKeyChk = 256;
  } else {
    // Any of the bits 0x01, 0x20 and 0x200 ends the wait at once. This has to come before
    // window_takes, which needs the wait to be over.
    if (sd.sys_window_flg & 0x221) sd.syswindow_key_on_wait = 0;
    const int32_t f = sd.sys_window_flg;
    // With the wait over, bits 0x02 alone give the window the input, while 0x12 leaves it to the
    // pad unless precious_menu_flg or result_menu_flg is set. Bit 0x20, 0x01 or 0x100 decides for
    // the window even beside 0x10.
    const bool window_takes =
        sd.syswindow_key_on_wait <= 0 && ((f & 0x101) || ((f & 0x2F) && ((f & 0x20) || sd.precious_menu_flg ||
                                                                         sd.result_menu_flg || !(f & 0x10))));
    // The whole screen, and the pad's select button, answer as the select
    // key: the message pages and the field read a tap or a press there as
    // select.
    if (window_takes) {
      if (f & 0x01)
        sys_key_req(gs, KEY_DIR_SELECT, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 2, 2);
    } else {
      if (select_btn_typ_get(gs, app) != 0) {
        sys_key_req(gs, KEY_DIR_SELECT, gs.disp_size_ofs + 756, 448, image_file_size[0] + 40,
                    image_file_size[1] + 40, 1, 2);
      }
      const bool pad_on =
          app.sys_save[sys_byte::kControlMode] != 0 && app.sys_save[sys_byte::kPadCursor] == 0;
      if (pad_on) {
        // While bit 0x10 keeps coming the wait is lifted to 13 and drops to 12 at the end of the
        // step. After the bit stops, the window is therefore held off for twelve more steps,
        // unless a bit of 0x221 cuts that short.
        if ((f & 0x10) && sd.syswindow_key_on_wait <= 12) sd.syswindow_key_on_wait = 13;
        if ((app.joy & 0xC9) == 0) sd.key_deg = -1;
        int w = image_file_size[4], hgt = image_file_size[5];
        if (app.sys_save[sys_byte::kControlMode] == 2) {
          w = w * 120 / 100;
          hgt = hgt * 120 / 100;
        }
        gs.sys_key_req_tag = 6;
        gs.tag_typ_flg |= 0x40;
        gs.sys_key_req_num = 0;
        sys_key_req(gs, 49, sd.key_disp_ofs[0].ofsX - gs.disp_size_ofs - 16, sd.key_disp_ofs[0].ofsY + 340,
                    w + 60, hgt + 60, 1, 3);
        pad_kept = true;
        if (app.menu_return[0] == 0) sd.menuKeyChk = 256;
      }
    }
    if (app.menu_return[0] == 1) sd.menuKeyChk = 256;
  }
  // Bits 0x01, 0x10, 0x80, 0x100 and 0x200 last for one step and must be set again to stay in
  // force; the others, such as 0x20 from mode 0, are kept.
  sd.sys_window_flg &= ~0x391;
  if (sd.syswindow_key_on_wait > 0) --sd.syswindow_key_on_wait;
  // The pad's angle survives only a step that also requested the pad's area; otherwise an old
  // direction would stay in force.
  if (!pad_kept) sd.key_deg = -1;
}

// Moves the start time forward by the length of the suspension, so that time away does not count
// as play. With a start of 1000, a suspension at 5000 and a return at 8000 the start becomes 4000,
// and the time played is 4000 both before and after. Zero in either field means there is nothing
// to correct.
void play_clock_correct(gameSystem& gs, GameLib& app) {
  if (app.startGameTime == 0 || app.suspendTime == 0) return;
  int64_t now = currentTimeMillis(gs.host);
  int64_t gap = now - app.suspendTime;
  if (gap > 0) {
    // The gap is positive here, so the subtraction from the maximum cannot overflow. A sum that
    // would overflow becomes -1 and leaves a positive start time as it was.
    int64_t moved =
        app.startGameTime > std::numeric_limits<int64_t>::max() - gap ? -1 : app.startGameTime + gap;
    if (moved >= 0) {
      app.startGameTime = moved;
    } else if (app.startGameTime < 0) {
      app.startGameTime = now;
    }
  }
  // Clearing this makes the correction happen once per suspension; the keys are emptied too, so no
  // press from before it carries over.
  app.suspendTime = 0;
  key_buf_clear(gs);
  app.joyCnt = app.joy = app.joyTrg = app.joy_wait = app.joyOld = app.joy_mem = 0;
}

void narrow_borders(gameSystem& gs, GameLib& app) {
  const int W = gs.screen_width, X = gs.screen_ofx;
  _fillRect(gs, app, -X - 10, -10, W + 20, 10);
  _fillRect(gs, app, -X - 10, screen::kHeight, W + 20, 10);
  _fillRect(gs, app, -X - 10, 0, 11, screen::kHeight);
  _fillRect(gs, app, X + screen::kWidth, 0, 10, screen::kHeight);
}

// These bars reach further into the picture than the narrow ones: the left one starts at -X - 12
// and is 16 wide, so it covers four units inside the edge -X.
void wide_borders(gameSystem& gs, GameLib& app) {
  const int W = gs.screen_width, H = gs.screen_height, X = gs.screen_ofx, Y = gs.screen_ofy;
  _fillRect(gs, app, -X - 11, -Y - 11, W + 22, 12);
  _fillRect(gs, app, -X - 11, Y + 639, W + 22, 12);
  _fillRect(gs, app, -X - 12, -Y - 1, 16, H + 2);
  _fillRect(gs, app, X + 957, -Y - 1, 16, H + 2);
}

}  // namespace

void paint(gameSystem& gs, GameLib& app) {
  play_clock_correct(gs, app);
  // From 2 on only the end dialog is drawn. A value of 1 still gets one normal picture, darkened
  // below, and then moves on to 2.
  if (app.game_end_flg >= 2) {
    screen_fill(gs, app, 0);
    req_flush(gs, 1);
    g2d_req_init(gs, cam_layer_zoom(gs));
    draw_end_dialog(gs, app);
    return;
  }
  if (gs.shared_data->err_code != 0) {
    // An error cancels a pending request for unpresented steps, and the game's own drawing is left
    // out for this step.
    app.not_flip_cnt = 0;
  } else {
    if (app._init_flg == 0) return;
    if (app.dialogFlg == 0 && app.draw_gage_flg != 0) {
      draw_gage(gs, app, app.draw_gage_len);
    } else if (!app.paint_sub_flg) {
      kakin_point_add_ctrl(gs, app);
      app.paint_sub_flg = 1;
      paint_sub(gs, app);
      app.paint_sub_flg = 0;
      gs.back_key_on = false;
    }
  }
  if (app.game_end_flg == 1) {
    fillRectRGB(gs, app, 0, 0, screen::kWidth, screen::kHeight, 0x80000000u, 0, 0);
    app.game_end_flg = 2;
  }
  // The borders lie partly outside the view, so clipping is off while they are drawn and comes
  // back on afterwards.
  gs.clip_enable_flg = false;
  gs.req_col2 = {0, 0, 0, 1};
  if (app.map_effect_mode == 1) {
    gs.fillRectBtl = 10;
    gs.fillRectBtl = 9;
    wide_borders(gs, app);
  } else if (gs.fillRectBtl == 0) {
    narrow_borders(gs, app);
  } else {
    // Map effect mode leaves 9 here, so the wide borders stay for nine more steps after it ends
    // before the narrow ones return.
    gs.fillRectBtl = std::max(gs.fillRectBtl - 1, 0);
    wide_borders(gs, app);
  }
  gs.clip_enable_flg = true;
}

void game_exec(Host& h) {
  gameSystem& gs = *h.gs;
  GameLib& app = gs.app();
  if (!gs.not_render_flg) onTouchEvent(gs);
  snd_drv_ctrl(h);
  sys_touch_ctrl(gs);
  key_ctrl(gs);
  icade_key_ctrl(gs);
  sys_key_req(gs, -2, -1, -1, -1, -1, 0, 0);
  drag_area_reset(gs);
  paint(gs, app);
  vib_ctrl(gs);
  start_mode_step(gs, app);
  // While this count is positive the request with code -3 is held back, one step for each count.
  if (gs.shared_data->key_off_stop_cnt >= 1) {
    --gs.shared_data->key_off_stop_cnt;
  } else {
    sys_key_req(gs, -3, -1, -1, -1, -1, 0, 0);
  }
  sys_key_ctrl_end(gs);
  drag_area_clr(gs);
}

}  // namespace game
