#include "script/message_end.h"

#include "data/game_lib.h"
#include "field/balloons.h"
#include "host/game_system.h"
#include "host/image_sets.h"
#include "script/busts.h"
#include "script/messages.h"
#include "state/save_map.h"

namespace game {

namespace {

// The scripted moves of the scene are over (one move may stay behind when
// it is waiting to start an event of its own).
bool moves_done(const GameLib& app) {
  return app.move_chr_cnt < 1 || (app.move_chr_cnt == 1 && app.move_aft_eve != -1);
}

// The once-a-page done marks of the codes with lasting effects, so that the
// next page's codes fire again.
void clear_page_marks(GameLib& app) {
  app.item_set_flg = app.item_clr_flg = app.top_msg_set_flg = app.tefe_set_flg = 0;
  app.mes_befe_bit = app.mes_fuki_bit = app.mes_hen_bit = app.mes_flg_bit = 0;
}

void end_message(gameSystem& gs, GameLib& app) {
  auto& var = app.scr_hensu;
  // The window, its text layers and the busts close.
  app.cptDrw &= ~(0x8 | app.msgFlg);
  if (var[save_var::kMessageWindowState] == 0) app.map_rewrite_flg = 1;
  app.name_win_cod = 99;
  bup_set(gs, app, 0, 3);
  var[save_var::kMessageCleared] = 0;
  app.scr_msg_win_put_flg = 0;
  app.scr_msg_disp_up_flg = 0;
  app.yad_plate_flg = 0;
  fukidasi_ctrl(gs, app, 253);
  var[save_var::kFieldCharacter] = -1;
  app.scr_msg_fuki_cancel_flg = 0;
  app.scr_msg_fuki_pos_x = 0;
  if (app.gamPha == 13) ctl_img_free(gs, app);
  if (app.gamPha == 10) {
    app.not_flip_cnt = 3;
    image_delete(gs, app, 4);
  }
  // A walk still running keeps the message open until it ends; the clean-up
  // then runs once more.
  if (moves_done(app)) {
    app.scr_flg[13] = 0;
  } else {
    app.scr_msg_wait = 3;
  }
  app.scr_unprotect_flg = 0;
  app.ply_next_pos_wait = 5;
  gs.shared_data->sys_window_flg &= ~0x20;
  var[save_var::kMessageRunnerCleared] = 0;
  app.player_walk_end_flg = 0;
  app.player_walk_end_flg_bk = 0;
  if (app.plyIdx >= 0 && app.plyIdx < static_cast<int32_t>(app.gchr_x.size())) {
    const auto p = static_cast<size_t>(app.plyIdx);
    app.bk_talk_id = talk_chk(gs, app, app.plyIdx, app.gchr_x[p], app.gchr_y[p], app.gchr_move_muki[p], 0);
  }
  if (app.gamPha == 13) app.joy_wait = 5;
}

}  // namespace

int32_t kakoi_hit_chk(gameSystem&, GameLib&, int32_t) {
  return -1;
}

void next_msg_set(gameSystem& gs, GameLib& app) {
  app.scr_snd_req_flg = app.scr_bgm_req_flg = app.scr_voice_req_flg = 0;
  app.mes_vib_flg = app.mes_gold_flg = app.mes_medal_flg = 0;
  app.mes_clear_save_flg = 0;
  if (!app.mov_next_flg) {
    app.efe_draw_key_wait = 0;
    app.efe_draw_flg = 0;
  }
  app.msg_null_flg = 1;
  if (app.scr_msg_wait == 0) return;
  if (app.gamPha == 13) {
    app.joy_wait = 3;
  } else {
    app.not_flip_cnt = 2;
  }
  app.old_scr_msg_wait = 1;
  clear_page_marks(app);
  scr_msg_clr(gs, app);
  if (app.scr_msg_idx == -1) end_message(gs, app);
  mes_worp_chk(gs, app);
  msg_jmp_chk(gs, app);
  app.scr_tbox_msg_flg = 0;
  app.scr_now_chk_msg = -1;
}

void msg_jmp_chk(gameSystem&, GameLib& app) {
  if (app.msg_if_jyoken == -1 && app.msg_jmp_flg == 0) return;
  app.msg_if_jyoken = -1;
  app.msg_jmp_flg = 0;
  app.sel_idx = app.uin_cnt = app.uin_cnt_max = app.uin_sindo = 0;
}

void mes_worp_chk(gameSystem&, GameLib& app) {
  app.mes_worp_flg = 0;
}

void mes_chr_make_chk(gameSystem&, GameLib&) {}
int32_t sp_chr_save_chk(gameSystem&, GameLib&) {
  return 0;
}
int32_t talk_chk(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return -1;
}

}  // namespace game
