/*
 * Runs the option screen, opened either from the camp menu as a menu with its own callbacks or
 * from the title as a game phase; title_jump tells the two apart. Both paths share one control
 * step, which first turns touches into a row, a page turn or an answer, then hands over to the row
 * list or to the open reset question. Each value lives in a byte of sys_save, reached from the row
 * through two tables, and changes act at once on sound and controls. Drawing also registers the
 * touch areas that the control step reads, so what is drawn decides what can be touched.
 */
#include "ui/screens/option_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "data/tables/settings_tables.h"
#include "data/texts/option_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/onscreen_pad.h"
#include "input/vibration.h"
#include "input/vkeys.h"
#include "script/messages.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/screens/pad_setting_screen.h"
#include "ui/screens/system_menu.h"
#include "ui/screens/title.h"
#include "ui/widgets/answer_buttons.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"

namespace game {

namespace {

// The camp's 13 rows make pages of 6, 6 and 1; the title's 12 make two full pages. The row the
// title lacks is the last one, row 12, which holds the difficulty.
constexpr int32_t kPageRows = 6, kCampRows = 13, kTitleRows = 12;
constexpr int32_t kMaxVolume = 100, kMaxKeyStep = 20;
// Rows with a job of their own.
constexpr int32_t kRowMusic = 0, kRowEffects = 1, kRowResetVolume = 2, kRowControl = 3, kRowPad = 4,
                  kRowVibration = 8, kRowResetAll = 11;
// Values of the control row. Other values leave the pad type byte as it was.
constexpr int32_t kControlPad = 1, kControlPadLarge = 2;
// Where the on-screen pad may reach in its large size.
constexpr int32_t kPadMaxRight = 456, kPadMaxBottom = 270;
// The slider: the touch from x 472, 374 units long.
constexpr int32_t kSliderX = 472, kSliderLen = 374;
constexpr int32_t kSliderBase = 1;  // analog key index of the music slider
constexpr int32_t kDifficultyFlag = 140;
// Keys.
constexpr int64_t kLeftRight = _KEY_DIR_LEFT | _KEY_DIR_RIGHT;
constexpr int64_t kUpDown = _KEY_DIR_UP | _KEY_DIR_DOWN;
constexpr int64_t kAnswerButtons = _KEY_DIR_0 | (_KEY_DIR_0 << 1);
constexpr int64_t kRowButtons = _KEY_DIR_0 * 0x7F;  // screen buttons 0-6
// Mask and key number of the same button, so the 11 must agree in both.
constexpr int64_t kVersionButton = _KEY_DIR_0 << 11;
constexpr int32_t kVersionKey = KEY_DIR_0 + 11;
// Indexed by slider number, which is also the row number, the sound channel and the index in
// opt_sound_chg_flg. Reordering one means reordering all.
constexpr std::array<int64_t, 2> kSliderKeys{_KEY_DIR_ANA_ALL2, _KEY_DIR_ANA_ALL3};
// Pictures.
constexpr int32_t kArrowBack = 374, kArrowForward = 375, kArrowBackLit = 398, kArrowForwardLit = 399;
constexpr int32_t kKnob = 376;
constexpr uint32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;
constexpr std::string_view kBuildStamp = "Build:2024/06/05 17:40";

// Rows are places on the screen, ids are entries in the option tables; opt_dat_idx maps one to the
// other. Callers must test for -1 before using the id as an index.
int32_t row_id(int32_t row) {
  return row >= 0 && row < kOptionRows ? opt_dat_idx[at(row)] : -1;
}

// The system byte of a row; -1 for the actions and rows outside the table.
int32_t row_byte(int32_t row) {
  const int32_t id = row_id(row);
  return id >= 0 && id < kOptionCount ? sys_sav_tbl[at(id)] : -1;
}

// The last page may be short: in the camp with selOptSta 12, 13 - 12 leaves 1 row.
int32_t page_rows(const GameLib& app) {
  return std::clamp(opt_row_count(app) - app.selOptSta, 0, kPageRows);
}

bool pad_lit(const GameLib& app) {
  return app.sys_save[sys_byte::kPadCursor] != 0;
}

// The system byte as saved; 0 outside the record, where set_byte writes nothing.
int32_t get_byte(const GameLib& app, int32_t byte) {
  return in_range(byte, app.sys_save) ? app.sys_save[at(byte)] : 0;
}

// The record holds signed bytes, so values must stay within 127; volumes end at 100. This changes
// memory only, and sys_save_write has to follow at some point.
void set_byte(GameLib& app, int32_t byte, int32_t v) {
  if (in_range(byte, app.sys_save)) app.sys_save[at(byte)] = static_cast<int8_t>(v);
}

// The difficulty as the screen shows it goes to the running game.
void difficulty_to_game(GameLib& app) {
  // Row 12 is read even on the title path, where it isn't listed, because the row lookup doesn't
  // depend on title_jump.
  app.scr_flg[kDifficultyFlag] = static_cast<int8_t>(opt_row_value(app, kCampRows - 1));
}

// Used for key steps. It doesn't write the record out; that happens on leaving the screen or with
// the next change that saves.
void volume_set(gameSystem& gs, GameLib& app, int32_t row, int32_t v) {
  set_byte(app, row_byte(row), v);
  snd_vol_chg_idx(gs, row, static_cast<float>(v));
}

// Pad (Large) must fit the screen: the saved offset moves in when needed.
void pad_fit_large(gameSystem& gs, GameLib& app) {
  const int32_t w = image_file_size[4] * 120 / 100;
  const int32_t h = image_file_size[5] * 120 / 100;
  // A reference, not a copy: the second test and the final save read the offsets as they stand
  // after the calls before them.
  const KeyOfs& o = gs.shared_data->key_disp_ofs[0];
  if (w + o.ofsX > kPadMaxRight) key_pos_chg(gs, kPadMaxRight - w, 9999);
  if (h + o.ofsY > kPadMaxBottom) key_pos_chg(gs, 9999, kPadMaxBottom - h);
  key_pos_save(gs, app, o.ofsX, o.ofsY);
}

// Steps a row to its next choice and wraps to the first: with 3 choices 0, 1, 2, 0. Rows without a
// system byte do nothing. A stored value out of range counts as 0, so it goes on to 1 if there is
// a second choice.
void value_advance(gameSystem& gs, GameLib& app, int32_t row) {
  const int32_t id = row_id(row);
  const int32_t b = row_byte(row);
  if (b < 0) return;
  const int32_t v = opt_row_value(app, row);
  const int32_t c = v < opt_idx_cnt[at(id)] - 1 ? v + 1 : 0;
  if (row == kRowControl) {
    // A tap-to-move goal set under the old mode is dropped.
    app.ply_next_pos_x = app.ply_next_pos_y = -1;
    app.ply_next_pos_disp_x = app.ply_next_pos_disp_y = -1;
    app.ply_next_talk_id = -1;
    app.ply_next_pos_key = 0;
    if (c == kControlPadLarge) {
      pad_fit_large(gs, app);
      app.sys_save[sys_byte::kPadType] = 1;
    } else if (c == kControlPad) {
      app.sys_save[sys_byte::kPadType] = 0;
    }
  }
  set_byte(app, b, c);
  // The byte is on before the request, which is honoured only when on.
  if (row == kRowVibration && c == 1) vib_time_set(gs, app, 0);
  sys_save_write(gs, app);
}

// Only the reset rows and the pad row open something; the others just advance their value. The
// question starts on answer 0, the one that carries out the reset.
void decide_row(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  switch (app.selOpt) {
    case kRowResetVolume:
    case kRowResetAll:
      app.selAsk = 0;
      app.selSubMnu = 1;
      return;
    case kRowPad:
      menu_setting_init(gs, app);
      return;
    default:
      value_advance(gs, app, app.selOpt);
  }
}

// Called every step without other row input, so it sees both the drag and the release. The flag is
// raised when a drag changes the volume and dropped once the slider is let go, so the effect
// sample sounds once per drag and not at each step of it.
void sliders_step(gameSystem& gs, GameLib& app) {
  for (int32_t k = 0; k < 2; ++k) {
    if ((app.joy & kSliderKeys[at(k)]) != 0) {
      const int32_t p = get_analog_item_bar_cur_pos(gs, app, kSliderX, kSliderLen, 1, kSliderBase + k);
      const int32_t v = opt_vol_slider(p);
      const int32_t old = get_byte(app, row_byte(k));
      set_byte(app, row_byte(k), v);
      if (v != old) {
        snd_vol_chg_idx(gs, k, static_cast<float>(v));
        app.opt_sound_chg_flg[at(k)] = 1;
      }
      // Returning here also puts off the release handling of the effects slider until the music
      // slider is let go.
      if (k == kRowMusic) return;  // one slider at a time
    } else if (app.opt_sound_chg_flg[at(k)] != 0) {
      app.opt_sound_chg_flg[at(k)] = 0;
      // A sample of the new effect volume.
      if (k == kRowEffects) snd_req_sub(gs, app, se::kMove, 1);
    }
  }
}

// One action per step, the first branch that matches wins. The sliders and the decide key are
// therefore read only when no cursor, volume or page input came in.
void rows_step(gameSystem& gs, GameLib& app, bool decided, int32_t page) {
  const int32_t rows = opt_row_count(app);
  const bool on_volume = app.selOpt == kRowMusic || app.selOpt == kRowEffects;
  if ((app.joyTrg & kVersionButton) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.selEqu = app.selEqu == 0 ? 1 : 0;
  } else if ((app.joyCnt & kUpDown) != 0) {
    opt_csr_ctrl(gs, app, kPageRows, page_rows(app));
    app.genCnt = 0;
  } else if (on_volume && (app.joyCnt & kLeftRight) != 0) {
    // genCnt is the step size and grows by one with each repeat up to 20: from 50, holding right
    // gives 51, 53, 56, 60.
    app.genCnt = std::clamp(app.genCnt + 1, 1, kMaxKeyStep);
    const bool right = (app.joyCnt & _KEY_DIR_LEFT) == 0;
    volume_set(gs, app, app.selOpt, opt_vol_key_step(opt_row_value(app, app.selOpt), app.genCnt, right));
  } else if (page < 0 || (app.joyTrg & _KEY_DIR_LEFT) != 0) {
    snd_req_sub(gs, app, se::kMove, 1);
    app.selOptSta -= kPageRows;
    // Back from the first page goes to the last: in the camp 12 < 13 gives the page at 12, on the
    // title 12 < 12 fails and gives 6.
    if (app.selOptSta < 0) app.selOptSta = 2 * kPageRows < rows ? 2 * kPageRows : kPageRows;
    app.genFlg = 1;
    app.genCnt = 0;
    app.selOpt = app.selOptSta;
  } else if (page > 0 || (app.joyTrg & _KEY_DIR_RIGHT) != 0) {
    snd_req_sub(gs, app, se::kMove, 1);
    app.genFlg = 2;
    app.genCnt = 0;
    // Forward runs 0, 6, 12, 0 in the camp and 0, 6, 0 on the title. The cursor lands on the first
    // row of the new page.
    app.selOptSta = app.selOptSta + kPageRows < rows ? app.selOptSta + kPageRows : 0;
    app.selOpt = app.selOptSta;
  } else {
    // Letting go of left and right makes the next press start again from a step of 1.
    if (on_volume && (app.joy & kLeftRight) == 0) app.genCnt = 0;
    sliders_step(gs, app);
    // The two volume rows have nothing to decide.
    if (app.selOpt >= kRowResetVolume && (decided || (app.joyTrg & _KEY_DIR_SELECT) != 0))
      decide_row(gs, app);
  }
}

// Either answer closes the question; only answer 0 resets. selOpt still holds the row that asked,
// and that picks between volumes only and everything. With two answers, left and right both simply
// swap them.
void question_step(gameSystem& gs, GameLib& app, bool decided) {
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0) decided = true;
  if (decided) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.selSubMnu = 0;
    if (app.selAsk == 0) opt_reset(gs, app, app.selOpt == kRowResetAll);
  } else if ((app.joyCnt & kLeftRight) != 0) {
    snd_req_sub(gs, app, se::kMove, 1);
    app.selAsk = app.selAsk == 0 ? 1 : 0;
  }
}

// The back key of the title path.
void title_back(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  if (app.selSubMnu != 0) {
    app.selSubMnu = 0;
    return;
  }
  // Returns to the phase the screen was opened from, or to the title menu setup if the remembered
  // phase isn't past startup.
  set_phase(app.gamPha, app.bk_gamPha > pha::kStartup ? app.bk_gamPha : pha::kTitleMenuSetup);
  bgm_req(gs, app, app.bk_bgm);
  app.sftKeyChg = soft::kReturn;
  app.sftKeyChg2 = soft::kMessage;
  menu_sys_sel_init(app);
  txt_spd_chg(gs, app);
  difficulty_to_game(app);
  app.title_jump = 0;
  sys_save_write(gs, app);
}

// Draws one row of the page, i counting from its top, and requests its touch area. Rows are 84
// apart, from y 121.
void draw_row(gameSystem& gs, GameLib& app, int32_t i) {
  const int32_t r = app.selOptSta + i;
  const int32_t id = row_id(r);
  if (id < 0) return;
  const int32_t y = 121 + 84 * i;
  const bool asking = app.selSubMnu != 0;
  const bool cursor = r == app.selOpt;
  // The answer buttons use the same key numbers from KEY_DIR_0, so the rows give up their touch
  // areas while a question is open.
  if (!asking) {
    if (r == kRowMusic) {
      // The touch area, x 422 to 896, reaches 50 past the bar at both ends, which makes 0 and 100
      // easy to hit.
      sys_key_req(gs, KEY_DIR_ANA_ALL2, 422, 108, 474, 42, KEY_DRAW_PROC, KEY_ON_PROC);
    } else if (r == kRowEffects) {
      sys_key_req(gs, KEY_DIR_ANA_ALL3, 422, 192, 474, 42, KEY_DRAW_PROC, KEY_ON_PROC);
    } else {
      sys_key_req(gs, KEY_DIR_0 + i, kSliderX, y - 13, kSliderLen, 52, KEY_DRAW_PROC, KEY_ON_PROC);
    }
  }
  if (cursor && pad_lit(app)) {
    const int32_t e = asking ? 100 : icade_col_par_get_sub(gs, app, 1);
    // e is a percentage of the full highlight colour: 100 gives 128, 128, 255 and 50 gives 64, 64,
    // 127.
    const auto rg = static_cast<uint32_t>(128 * e / 100), b = static_cast<uint32_t>(255 * e / 100);
    fillRectRGB(gs, app, 0, y - 17, 960, 52, 0x7F000000u | rg << 16 | rg << 8 | b, 0, 0);
  }
  __setColor(gs, app, kWhite);
  app.huti_col = 0;
  drawString_sub(gs, app, text_of(gs.japan, opt_idx_str, e_opt_idx_str, id), opt_pos_x[at(id)], y, 4);
  // The volume rows show a gauge in place of a value; menu_option_draw adds it after the rows.
  if (r < kRowResetVolume) return;
  window_draw(gs, app, kSliderX, y - 13, kSliderLen, 52, cursor && pad_lit(app) && !asking ? 0x8020 : 0x20);
  const std::string_view value = opt_dat_text(gs.japan, id, opt_row_value(app, r));
  if (cursor && pad_lit(app)) {
    __setColor(gs, app, kYellow);
    drawString_sub(gs, app, value, opt_pos_x[at(id)] + 541, y, 5);
  } else {
    __setColor(gs, app, kWhite);
    drawString_sub(gs, app, value, opt_pos_x[at(id)] + 541, y, 1);
  }
  __setColor(gs, app, kWhite);
}

void draw_question(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 267, gs.screen_width, 108, 16);
  __setColor(gs, app, kWhite);
  const std::string_view q =
      app.selOpt == kRowResetVolume
          ? pick(gs, "音量を初期値に戻しますか？", "Return to default sound settings?")
          : pick(gs, "全設定を初期値に戻しますか？", "Return all settings to default?");
  drawStringCenter(gs, q, 480, 280);
  draw_answer_buttons(gs, app, 320, 349, 14, app.selAsk, pad_lit(app), KEY_DIR_0);
  __setColor(gs, app, kWhite);
}

}  // namespace

// ------------------------------------------------------------------ rules

int32_t opt_row_count(const GameLib& app) {
  return app.title_jump != 0 ? kTitleRows : kCampRows;
}

// A byte outside the row's choices reads as 0, which keeps text lookups in range. The volume rows
// pass the same test, so their entry in opt_idx_cnt must be above 100 or full volume would read as
// 0.
int32_t opt_row_value(const GameLib& app, int32_t row) {
  const int32_t b = row_byte(row);
  if (b < 0 || b >= static_cast<int32_t>(app.sys_save.size())) return 0;
  const int32_t v = app.sys_save[at(b)];
  return v >= 0 && v < opt_idx_cnt[at(row_id(row))] ? v : 0;
}

// Stops at the end first and wraps only from there: 95 plus 10 gives 100, and the next step right
// gives 0. Left mirrors this.
int32_t opt_vol_key_step(int32_t v, int32_t step, bool right) {
  v = std::clamp(v, 0, kMaxVolume);
  if (right) return v == kMaxVolume ? 0 : std::min(v + step, kMaxVolume);
  return v == 0 ? kMaxVolume : std::max(v - step, 0);
}

// Scales in whole numbers through 65535, rounding down twice: 374 gives exactly 100, but the
// middle, 187, gives 32767 and then 49.
int32_t opt_vol_slider(int32_t p) {
  p = std::clamp(p, 0, kSliderLen);
  return p * 65535 / kSliderLen * kMaxVolume / 65535;
}

// The volumes are reset in both cases and sent to the sound at once. With `all`, the steps write
// in turn, so a byte named in more than one of them keeps the last value.
void opt_reset(gameSystem& gs, GameLib& app, bool all) {
  app.sys_save[sys_byte::kMusicVolume] = opt_reset_val[0];
  app.sys_save[sys_byte::kEffectVolume] = opt_reset_val[1];
  snd_vol_chg_idx(gs, 0, static_cast<float>(app.sys_save[sys_byte::kMusicVolume]));
  snd_vol_chg_idx(gs, 1, static_cast<float>(app.sys_save[sys_byte::kEffectVolume]));
  if (all) {
    for (int32_t id = 0; id < kOptionCount; ++id) {
      const int8_t v = opt_reset_val[at(id)];
      if (v != kOptionKeptOnReset) set_byte(app, sys_sav_tbl[at(id)], v);
    }
    for (const SysByteValue& s : reset_all_sys_bytes) set_byte(app, s.byte, s.value);
    // Indexes the record directly, without the range test of set_byte, so both bounds must lie
    // inside it.
    for (int32_t b = kResetAllClearFrom; b <= kResetAllClearLast; ++b) app.sys_save[at(b)] = 0;
    key_pos_chg(gs, 0, 0);
  }
  sys_save_write(gs, app);
}

// Takes 0 to 100 and passes on 0.0 to 1.0, with -1 in the slots of the other channels. An idx
// outside 0 to 2 is ignored.
void snd_vol_chg_idx(gameSystem& gs, int32_t idx, float vol) {
  std::array<float, 3> v{-1.0f, -1.0f, -1.0f};
  if (idx < 0 || idx >= static_cast<int32_t>(v.size())) return;
  v[at(idx)] = vol / 100.0f;
  if (idx == 0) gs.shared_data->sound_main_vol = v[0];
  vol_set(gs.host, v[0], v[1], v[2]);
}

void opt_csr_ctrl(gameSystem& gs, GameLib& app, int32_t dsp_max, int32_t max) {
  // Also guards the clamp below, which needs its upper bound, max - 1, to be no lower than 0.
  if (max < 1) return;
  const int32_t keep_mode = app.item_csr_mode;
  app.item_csr_mode = 0;
  // The shared cursor helper works on a position within the page, so selOpt is made relative to
  // selOptSta here and absolute again after. item_csr_mode is borrowed for the call and put back.
  std::array<int32_t, 2> csr{std::clamp(app.selOpt - app.selOptSta, 0, max - 1), 0};
  item_csr_move_sub(gs, app, csr, dsp_max, max, 1);
  app.item_csr_mode = static_cast<int8_t>(keep_mode);
  app.selOpt = app.selOptSta + csr[0];
}

// ------------------------------------------------------------------ screen

void menu_option_init(gameSystem& gs, GameLib& app) {
  app.selXlen = 1;
  app.selMax = 13;
  app.selNum = 0;
  app.selVec = 0;
  app.selLoopMode = 0;
  app.selOpt = app.selOptSta = 0;
  app.selSubMnu = 0;
  app.selGrp = 4;
  app.genCnt = 0;
  app.genFlg = 0;
  app.selEqu = 0;
  app.opt_sound_chg_flg.fill(0);
  app.sftKeyChg = soft::kReturn;
  app.sftKeyChg2 = soft::kNone;
  app.menu_title = pick(gs, "オプション", "Option");
  // The title path is driven by title_option_phase through the phase, so it registers no menu
  // callbacks.
  if (app.title_jump != 0) {
    set_phase(app.gamPha, pha::kOption);
    return;
  }
  app.sub_cock_draw_cancel_flg = 1;
  add_menu(gs, menu_option_ctrl, menu_option_draw, menu_option_ret);
}

void menu_option_ctrl(gameSystem& gs, GameLib& app) {
  app.genFlg = 0;
  // No input while menu_act_time is running, nor in the camp once menu_option_ret has set selGrp
  // to 0.
  if (app.menu_act_time != 0 || (app.selGrp == 0 && app.title_jump == 0)) return;
  bool decided = false;
  int32_t page = 0;
  // Touches only pick the row, answer or page here; the steps below act on them, the same way as
  // for keys.
  if ((app.joyCnt & keys::kHeld) == 0) {
    if (app.selSubMnu != 0) {
      if ((app.joyTrg & kAnswerButtons) != 0) {
        app.selAsk = (app.joyTrg & _KEY_DIR_0) != 0 ? 0 : 1;
        decided = true;
      }
    } else if ((app.joy & _KEY_DIR_ANA_ALL2) != 0) {
      app.selOpt = kRowMusic;
    } else if ((app.joy & _KEY_DIR_ANA_ALL3) != 0) {
      app.selOpt = kRowEffects;
    } else if (const int32_t k = get_sc_key_idx(app.joyTrg & kRowButtons);
               k >= 0 && app.selOptSta + k < opt_row_count(app)) {
      app.selOpt = app.selOptSta + k;
      decided = true;
    } else if ((app.joyTrg & _KEY_DIR_SC_UP) != 0) {
      page = -1;
    } else if ((app.joyTrg & _KEY_DIR_SC_DN) != 0) {
      page = 1;
    }
  }
  if (app.selSubMnu != 0) {
    question_step(gs, app, decided);
  } else {
    rows_step(gs, app, decided, page);
  }
  if (app.title_jump != 0 && app.gamPha == pha::kOption && app.sub_menu_flg == 0 &&
      (app.joyTrg & _KEY_DIR_SOFT1) != 0)
    title_back(gs, app);
}

// The camp's way out. With a question open, back closes just the question and the menu stays.
void menu_option_ret(gameSystem& gs, GameLib& app) {
  if (app.selSubMnu != 0) {
    app.selSubMnu = 0;
    return;
  }
  sys_save_write(gs, app);
  txt_spd_chg(gs, app);
  difficulty_to_game(app);
  app.chrMakChk = true;
  menu_sys_sel_init(app);
  app.sub_cock_draw_cancel_flg = 0;
  app.selGrp = 0;
  app.selOpt = 0;
  app.selEqu = 0;
  app.genCnt = 0;
  app.menu_title = menu_sys_title(gs);
  kill_menu(gs);
}

void menu_option_draw(gameSystem& gs, GameLib& app) {
  const int32_t D = gs.disp_size_ofs;
  setFont(gs, app, 26);
  if (app.title_jump == 0) {
    name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
    __setColor(gs, app, kWhite);
    _drawString(gs, app.menu_title, 243, 12);
    std::array<char, 16> buf{};
    const int len = std::snprintf(buf.data(), buf.size(), "%d/3", app.selOptSta / kPageRows + 1);
    // snprintf returns the length it wanted, which may exceed the buffer or be negative; the clamp
    // keeps the view inside the 16 bytes.
    drawStringCenter(gs, {buf.data(), static_cast<size_t>(std::clamp(len, 0, 15))}, 700, 12);
  }
  menu_line_draw(gs, app, -gs.screen_ofx, 70, gs.screen_width);
  menu_line_draw(gs, app, -gs.screen_ofx, 625, gs.screen_width);
  // Music raised from 0 starts again here.
  bgm_req(gs, app, app.bk_bgm);
  const int32_t n = page_rows(app);
  for (int32_t i = 0; i < n; ++i) draw_row(gs, app, i);
  // The gauges belong to rows 0 and 1, so only the first page has them.
  if (app.selOptSta == 0) {
    vol_gage_draw(gs, app, opt_row_value(app, kRowMusic), kMaxVolume, kSliderX, 115, kSliderLen);
    vol_gage_draw(gs, app, opt_row_value(app, kRowEffects), kMaxVolume, kSliderX, 199, kSliderLen);
  }
  __setColor(gs, app, kWhite);
  const bool stamp = app.selEqu == 1;
  drawString_sub(gs, app, stamp ? kBuildStamp : std::string_view(gs.ver_str), 10 - D, 595, 4);
  // The touch area widens with the longer text, so a second touch anywhere on it switches back.
  sys_key_req(gs, kVersionKey, -D, 585, stamp ? 306 : 150, 46, KEY_DRAW_PROC, KEY_ON_PROC);
  const int32_t aw = get_ptn_width(gs, app, kArrowBack), ah = get_ptn_height(gs, app, kArrowBack);
  draw_ptn_sub(gs, app, app.genFlg == 1 ? kArrowBackLit : kArrowBack, 10 - D, 289, 100, 100, 0);
  sys_key_req(gs, KEY_DIR_SC_UP, 10 - D, 289, aw, ah, KEY_DRAW_PROC, KEY_ON_PROC);
  draw_ptn_sub(gs, app, app.genFlg == 2 ? kArrowForwardLit : kArrowForward, D + 892, 289, 100, 100, 0);
  sys_key_req(gs, KEY_DIR_SC_DN, D + 892, 289, aw, ah, KEY_DRAW_PROC, KEY_ON_PROC);
  // Drawn last so that it lies over the rows.
  if (app.selSubMnu == 1) draw_question(gs, app);
}

void vol_gage_draw(gameSystem& gs, GameLib& app, int32_t num, int32_t num_max, int32_t x, int32_t y,
                   int32_t wid) {
  fillRectRGB(gs, app, x, y, wid, 26, 0xFFFFFFFFu, 0, 0);
  fillRectRGB(gs, app, x + 2, y + 2, wid - 4, 2, 0xFF000000u, 0, 0);
  fillRectRGB(gs, app, x, y + 26, wid, 2, 0xFF000000u, 0, 0);
  fillRectGradationRGB(gs, app, x + 2, y + 4, wid - 4, 20, 0xA931D6, 0xFEA1E7, 100, 100, 0);
  // Without a range there is no level to work out, and the division below would be by zero; the
  // bar is left full and without a knob.
  if (num_max < 1) return;
  const int64_t step = (int64_t{wid - 4} << 16) / num_max;
  int32_t a = wid - 4;
  // The bar is painted full, then blacked out from the level on. For width 374 and 50 of 100, step
  // is 242483 and a is 184. Full volume skips this, as rounding down would give 369 of 370 and
  // leave a dark column. Any level above 0 that comes to less than one unit still shows 2.
  if (num != num_max) {
    const int64_t f = int64_t{num} * step;
    a = num > 0 && f < 65536 ? 2 : static_cast<int32_t>(f / 65536);
    fillRectRGB(gs, app, x + 2 + a, y + 4, wid - 4 - a, 20, 0xFF000000u, 0, 0);
  }
  draw_ptn_sub(gs, app, kKnob, x + a - 28, y - 17, 100, 100, 0);
}

// Control runs before drawing, so a step that leaves the option phase returns below without
// drawing the screen again. sub_menu_flg is tested afresh for drawing because the control step may
// have changed it.
void title_option_phase(gameSystem& gs, GameLib& app) {
  if (app.gamPha == pha::kOptionSetup) menu_option_init(gs, app);
  draw_title(gs, app);
  if (app.sub_menu_flg != 0) {
    menu_setting_ctrl(gs, app);
  } else {
    menu_option_ctrl(gs, app);
  }
  if (app.gamPha != pha::kOption) return;
  title_menu_back(gs, app);
  if (app.menu_act_time != 0 || app.title_menu_end_flg == 0) {
    // The screen the control step left open.
    if (app.sub_menu_flg != 0) {
      menu_setting_draw(gs, app);
    } else {
      menu_option_draw(gs, app);
    }
  }
  title_menu_back_end(gs, app);
  if (app.title_jump != 0) cock_waku_draw(gs, app, 0);
}

}  // namespace game
