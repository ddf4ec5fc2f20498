// The end dialog that the back key opens over any screen.
#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/sound.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/sound.h"
#include "data/texts/option_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/transitions.h"
#include "graphics/windows.h"
#include "host/phase.h"
#include "input/cursor.h"
#include "input/vkeys.h"
#include "state/point_record.h"
#include "state/system_record.h"

namespace game {

namespace {

// Relies on the title phases having consecutive values from set-up to menu; a phase inserted
// between them counts as title.
bool on_title(const GameLib& app) {
  return app.gamPha >= pha::kTitleSetup && app.gamPha <= pha::kTitleMenu;
}

void draw_question(gameSystem& gs, GameLib& app) {
  setFont(gs, app, 26);
  screen_fill(gs, app, 0);
  window_draw(gs, app, 80, 160, 800, 240, 4);
  // The cursor is read from the keys while drawing, so this must run before answer() compares the
  // pressed button with end_idx.
  app.end_idx = static_cast<uint8_t>(icade_key_csr_get(gs, app.end_idx));
  __setColor(gs, app, 0xFFFFFF);
  std::string_view q;
  if (on_title(app)) {
    q = gs.japan ? "ゲームを終了しますか？" : "End game?";
  } else {
    q = gs.japan ? "タイトルに戻りますか？" : "Return to title?";
  }
  drawStringCenter(gs, q, 480, 198);
  for (int i = 0; i < 2; ++i) {
    __setColor(gs, app, 0xFFFFFF);
    int32_t mode = 256, type = 1;
    if (i == app.end_idx && app.sys_save[sys_byte::kPadCursor] != 0) {
      __setColor(gs, app, 0xFFFF00);
      app.huti_col = 0;
      mode = 0x8100;
      type = 5;
    }
    gs.dim_key_flg = 1;
    gs.sys_key_req_tag = 1;
    gs.sys_key_req_num = i;
    gs.tag_typ_flg |= 2;
    draw_win_cur_area(gs, app, 258 + 261 * i, 299, 183, 51, mode, 12 + i);
    drawString_sub(gs, app, text_of(gs.japan, ask_str, e_ask_str, i), 348 + 261 * i, 312, type);
  }
}

void answer(gameSystem& gs, GameLib& app) {
  // Answer 0 is yes and 1 is no; the back key counts as no.
  int b;
  if (gs.back_key_on) {
    gs.back_key_on = false;
    b = 1;
  } else if (app.joyTrg & (_KEY_DIR_0 | keys::button(1))) {
    b = get_sc_key_idx(app.joyTrg & (_KEY_DIR_0 | keys::button(1)));
  } else {
    return;
  }
  // With keys, pressing the button that is not under the cursor only moves the cursor there, and a
  // second press decides. In touch mode the same press decides at once.
  if (b != app.end_idx) {
    app.end_idx = static_cast<uint8_t>(b);
    gs.check_dim_key_csr_num = b;
    gs.check_dim_key_csr_num_chg_wait = -1;
    gs.shared_data->_selNum = b;
    if (gs.touch_mode == 0) {
      snd_req_sub(gs, app, se::kMove, 1);
      return;
    }
  }
  snd_req_sub(gs, app, se::kDecide, 1);
  if (b == 1) {
    app.game_end_flg = 4;
    // The dialog has changed the key cursor that the title menu also uses, so it is put back on
    // the menu's own selection.
    if (app.gamPha == pha::kTitleMenu) {
      sys_key_work_init(gs);
      gs.check_dim_key_csr_num_chg_wait = -1;
      gs.check_dim_key_csr_num = app.selNum;
    }
    return;
  }
  // Battle points are written out before either way of leaving, quitting from the title or fading
  // back to it.
  if (app.battle_flg) btl_point_flush(gs, app);
  if (on_title(app)) {
    gs.host.quit_req = true;
    return;
  }
  efe_set(gs, app, 14, 5, 0, 0, 0);
  app.game_end_flg = 5;
}

void fade_out(gameSystem& gs, GameLib& app) {
  disp_efe_ctrl(gs, app);
  // Until the fade ends it is drawn over the question, which the caller has just drawn in this
  // step.
  if (!(app.efe_draw_flg & kEfeEnded)) {
    efe_draw(gs, app);
    return;
  }
  screen_fill(gs, app, 0);
  if (app.gamPha == pha::kBattle || app.gamPha == pha::kGameOver || app.gamPha == pha::kBattleLeave)
    btl_point_flush(gs, app);
  app.game_end_flg = 4;
  app.efe_draw_flg = 0;
  set_phase(app.gamPha, pha::kTitleSetup);
}

}  // namespace

// game_end_flg carries the state: 2 opens with the cursor on no, 3 asks, 5 fades to the title, and
// 4 is left behind by a no or a finished fade. Below 2 nothing happens.
void draw_end_dialog(gameSystem& gs, GameLib& app) {
  if (app.game_end_flg == 2) {
    app.end_idx = 1;
    gs.shared_data->_selNum = -1;
  }
  if (app.game_end_flg < 2) return;
  app.sysTim += 1;
  app.curTim = app.sysTim % 3;
  // The opening step ends here without reading input, so the press that opened the dialog cannot
  // also answer it.
  if (app.game_end_flg < 3) {
    app.game_end_flg = 3;
    return;
  }
  draw_question(gs, app);
  if (app.game_end_flg == 5) {
    fade_out(gs, app);
    return;
  }
  answer(gs, app);
}

}  // namespace game
