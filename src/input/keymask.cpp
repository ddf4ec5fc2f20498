/*
 * Builds one mask of held keys per step from the touch keys and the move pad, then derives the
 * trigger and repeat masks from it. key_ctrl gathers held and released keys through sys_key_ctrl
 * and hands them to _key_make; sys_key_ctrl_end has to come after it, to drop the keys released in
 * the step. The back and menu key handlers only leave pending bits, which the next _key_make
 * merges into the trigger and clears. The soft-key texts decide which soft key the back key stands
 * for.
 */
#include "input/keymask.h"

#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/host.h"
#include "data/texts/option_texts.h"
#include "input/touch.h"
#include "input/vkeys.h"

namespace game {

namespace {

// Steps before a held key repeats, and the counter it then restarts from:
// 12 then every 8 steps; with select 33 then every 3.
constexpr int kRepeatFirst = 12, kRepeatNext = 4;
constexpr int kSelectRepeatFirst = 33, kSelectRepeatNext = 30;

// Soft-key texts compared in both languages, whatever the current one.
bool means_back(std::string_view s, bool either) {
  // The leave text counts as back only where either is set, which key_ctrl does for soft key 0
  // alone.
  return s == "戻る" || s == e_sftKeyTbl[soft::kReturn] ||
         (either && (s == "やめる" || s == e_sftKeyTbl[soft::kLeave]));
}
bool means_end(std::string_view s) {
  return s == "終了" || s == e_sftKeyTbl[soft::kEnd];
}

}  // namespace

void key_ctrl(gameSystem& gs) {
  GameLib& app = gs.app();
  SHARED_DATA& sd = *gs.shared_data;
  GameWork& gw = gs.gameWork;
  sd.analog_gage_y = sd.analog_gage_y_w[0];
  app.menu_return = {0, 0};
  app.menu_end = {0, 0};
  for (int k = 0; k < 2; ++k) {
    const std::string& label = app.soft_label[k];
    if (label.empty()) continue;
    app.menu_return[k] = means_back(label, k == 0) ? 1 : 0;
    app.menu_end[k] = means_end(label) ? 1 : 0;
  }
  sys_key_buff_idx_chg(gs);
  // A direction left over from an earlier step must not stay held once the move pad is no longer
  // registered.
  if (chk_key_req_ana(gs) == 0) sd.analog_key_dir_flg = 0;
  gw.key = sd.analog_key_dir_flg;
  int64_t up = 0;
  int64_t held = sys_key_ctrl(gs, 0, up);
  // While the key wait runs the pad direction is dropped along with the touch keys, so nothing
  // counts as held.
  if (held == -1) {
    sd.analog_key_dir_flg = 0;
    gw.key = gw.key_trg = 0;
    app.joyTrg = app.joyNowTrg = 0;
    up = 0;
    held = 0;
  }
  gw.key |= held;
  gw.up_key = up;
  app.joyKeyOld = app.joy;
  app.joyOffTrg = up;
  app.joy = gw.key;
  // joy and joyOffTrg must be filled before this call, which builds the triggers from them. It may
  // zero joy, while gw.key keeps the mask as gathered.
  _key_make(gs, app);
  gw.key_trg = app.joyTrg;
  if (sd.not_sel_cnt > 0) --sd.not_sel_cnt;
  if (app.joy & DEF_KEY_MOVE) gs.old_key = 0;
}

int64_t sys_key_ctrl(gameSystem& gs, int32_t, int64_t& up_key) {
  SHARED_DATA& sd = *gs.shared_data;
  // Two steps without a finger down drop keys whose release was lost.
  if (touch_posi_ctrl(gs) == 0) {
    clear_analog_dir(gs);
    gs.sys_on_key_buff = {0, 0};
  }
  const int64_t on = gs.sys_on_key_buff[0] | gs.sys_on_key_buff[1];
  const int64_t off = gs.sys_off_key_buff[0] | gs.sys_off_key_buff[1];
  const int64_t rel = gs.up_sys_key_buff[0] | gs.up_sys_key_buff[1];
  // A key that went down and up within one step is still in the returned mask, so a short tap is
  // seen; sys_key_ctrl_end removes it afterwards.
  gs.end_off_key = on & off;
  up_key = on & rel;
  // Both buffers are emptied before the wait is tested, so a release during the wait is not
  // delivered once it ends.
  gs.sys_off_key_buff = {0, 0};
  gs.up_sys_key_buff = {0, 0};
  if (sd.sys_key_req_wait >= 1) {
    --sd.sys_key_req_wait;
    return -1;
  }
  return on;
}

void sys_key_ctrl_end(gameSystem& gs) {
  gs.sys_on_key_buff[0] &= ~gs.end_off_key;
  gs.sys_on_key_buff[1] &= ~gs.end_off_key;
}

int32_t sys_key_buff_idx_chg(gameSystem& gs) {
  // Swaps the index between 0 and 1 and returns the one in use before the swap.
  const int32_t r = gs.sys_key_buff_idx;
  gs.sys_key_buff_idx = 1 - r;
  return r;
}

int32_t chk_key_req_ana(gameSystem& gs) {
  return gs.sys_button_key[KEY_DIR_MOVE][key_col::kX] != -1 ? 1 : 0;
}

void _key_set(GameLib& app, int64_t now_key, int64_t up_key) {
  app.joyKeyOld = app.joy;
  app.joy = now_key;
  app.joyOffTrg = up_key;
}

void _key_make(gameSystem& gs, GameLib& app) {
  // The mask is kept before any zeroing and becomes joyOld, so a key held right through the dead
  // steps does not look newly pressed after them.
  const int64_t joy_in = app.joy;
  app.joyTrg = app.joy & ~app.joyOld;
  app.joyAdd = app.joy | app.joyOld;
  app.joyAddTrg = app.joyAdd & ~app.joyAddOld;
  gs.backKeyOnFlg = gs.backKeyTrg != 0 && gs.backKeyPadFlg ? 1 : 0;
  // Saves the press edges before joyTrg is rebuilt below from releases and device keys; key_proc
  // starts from them.
  app.joyNowTrg = app.joyTrg;
  // Touch keys trigger on release on the key, device keys on press.
  app.joyTrg = gs.backKeyTrg | (app.joyOffTrg & app.joy) | gs.menuKeyTrg;
  gs.backKeyPadFlg = 0;
  gs.backKeyTrg = 0;
  gs.menuKeyTrg = 0;
  bool dead = false;
  if (app.not_flip_cnt != 0 || app.not_flip_cnt_w != 0) {
    app.joy_wait = 3;
    dead = true;
  } else if (app.joy_wait > 0) {
    // A joy_wait of 3 makes two more steps dead: at 3 and 2 the keys are dropped, at 1 they pass
    // and the count reaches 0.
    dead = app.joy_wait > 1;
    --app.joy_wait;
  }
  if (dead) app.joyNowTrg = app.joy = app.joyTrg = app.joyAdd = app.joyAddTrg = 0;
  app.joyOld = joy_in;
  app.joyAddOld = app.joyAdd;
}

void key_proc(gameSystem&, GameLib& app) {
  app.key_stat = 0;
  app.joyCnt = app.joyNowTrg;
  // The count runs only while the same mask is held; a changed mask starts it again from 0 once no
  // wait is running.
  if (app.joy != 0 && app.joy == app.joy_mem) {
    ++app.joyCnt_cnt;
    const bool select = (app.joy & _KEY_DIR_SELECT) != 0;
    const int first = select ? kSelectRepeatFirst : kRepeatFirst;
    if (app.joyCnt_cnt >= first) {
      app.joyCnt_cnt = static_cast<int8_t>(select ? kSelectRepeatNext : kRepeatNext);
      app.joyCnt = app.joy;
    }
  } else if (app.not_flip_cnt == 0 && app.joy_wait == 0) {
    app.joy_mem = app.joy;
    app.joyCnt_cnt = 0;
  }
}

void onKeyEventBack(gameSystem& gs, int32_t mode) {
  GameLib& app = gs.app();
  gs.back_key_on = true;
  int32_t w = 0;
  const bool sys_menu_back =
      ((app.mnuFlg & mnu::kScreen) && app.selMnu == 9 && app.selSys == 0) || app.clr_save_flg != 0;
  // Soft key 0 wins over soft key 1, and the select key stands in for back only when neither label
  // means back.
  if (app.menu_return[0] == 1) {
    w = static_cast<int32_t>(_KEY_DIR_SOFT1);
  } else if (app.menu_return[1] == 1) {
    w = static_cast<int32_t>(_KEY_DIR_SOFT2);
  } else if (app.dialogFlg != 0 ||
             ((app.mnuFlg & mnu::kScreen) && (app.mnuFlg & mnu::kGiftGauge) && app.genFlg) ||
             (sys_menu_back && (app.sys_menu_pha == 27 || app.sys_menu_pha == 28))) {
    w = static_cast<int32_t>(_KEY_DIR_SELECT);
  }
  if (w != 0) {
    gs.backKeyTrg |= w;
  } else if (mode == 0 && app.game_end_flg == 0 && gs.back_enable_flg) {
    // With nothing to go back to, only the device key (mode 0) asks to end the game; a pad button
    // does not.
    app.game_end_flg = 1;
    app.joy_wait = 3;
  }
  gs.backKeyPadFlg = 1;
}

void onKeyEventMenu(gameSystem& gs) {
  SHARED_DATA& sd = *gs.shared_data;
  if (sd.menuKeyChk != 0) {
    gs.menuKeyTrg |= static_cast<int32_t>(sd.menuKeyChk);
    // Cleared once used, so one setting of menuKeyChk gives one trigger.
    sd.menuKeyChk = 0;
  }
}

void _setSoftLabel(gameSystem& gs, GameLib& app, int32_t mode, std::string_view msg) {
  const int k = mode == 0 ? 0 : 1;
  app.soft_label[k] = std::string(msg);
  const auto& tbl = gs.japan ? sftKeyTbl : e_sftKeyTbl;
  // The table of the current language is searched for the exact text, and the index found is what
  // the drawing code switches on. A text not in it leaves the earlier code in place.
  for (size_t i = 0; i < tbl.size(); ++i) {
    if (tbl[i] == msg) {
      app.c_menu_return[k] = static_cast<int8_t>(i);
      return;
    }
  }
}

int32_t soft_all_chg_chk(gameSystem&, GameLib& app) {
  int count = 0;
  if (app.sftKeyChg != -1 && app.sftKeyChg != app.sftKeyNum) ++count;
  if (app.sftKeyChg2 != -1 && app.sftKeyChg2 != app.sftKeyNum2) ++count;
  return count > 1 ? 1 : 0;
}

void key_buf_clear(gameSystem& gs) {
  clear_analog_dir(gs);
  gs.sys_key_old_cnt = gs.sys_key_old_cnt_w = 0;
  sys_key_touch_clear(gs);
  gs.old_mv_x.fill(-1);
  gs.old_mv_y.fill(-1);
  gs.old_mv_x2.fill(-1);
  gs.old_mv_y2.fill(-1);
}

}  // namespace game
