// The choice step of a message page: the cancel soft key, taps on the row
// windows, the cursor keys, the blink of a confirmed row and the branch to
// the decided row's choice label.
#include "script/message_choices.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "input/vkeys.h"
#include "script/busts.h"
#include "script/messages.h"
#include "state/save_map.h"

namespace game {

const std::array<std::array<int8_t, 4>, 8> rnd_sel_tbl{{{0, 1, 2, 3},
                                                        {1, 0, 2, 3},
                                                        {0, 2, 1, 3},
                                                        {1, 2, 0, 3},
                                                        {2, 0, 1, 3},
                                                        {2, 1, 0, 3},
                                                        {1, 2, 0, 3},
                                                        {2, 0, 1, 3}}};

namespace {

constexpr int32_t kWaitCompiling = 0;

constexpr int32_t kChoiceLabelBase = 3990;  // + 10 x (depth + 1) + row
constexpr int16_t kReturnRow = 9;           // the cancel row of a conversation with flag 55

constexpr int64_t kTapRows = 0x7000;  // screen buttons 0-2: the row windows
// Held directions or select keep a tap from counting.
constexpr int64_t kHeldKeys = _KEY_DIR_UP | _KEY_DIR_DOWN | _KEY_DIR_LEFT | _KEY_DIR_RIGHT | _KEY_DIR_SELECT;

// Save variable 277: the arena, whose ranks stand side by side.
constexpr int16_t kFacilityArena = 5;
constexpr int kFlagReturnRow = 55;  // a conversation offers the return row 9

// Where a decision comes from.
enum class Source : uint8_t {
  kNone,
  kTouch,    // the row under the cursor was tapped
  kDelayed,  // the blink of a confirmed row has ended
};

struct Pick {
  Source source = Source::kNone;
  bool direct = false;  // the cancel key chose the row: no blink, no shuffle
};

void sound(gameSystem& gs, GameLib& app, int no) {
  snd_req_sub(gs, app, no, 1);
}

// Event kinds whose choices offer "Leave", answered by row 2.
bool leave_kind(int16_t kind) {
  return kind == 23 || kind == 24 || kind == 25 || kind == 31 || kind == 32 || kind == 36;
}

// The cancel soft key: its label for this step and, when it is pressed, the
// row it chooses.  Returns the row, -1 when the key chose nothing.
int32_t cancel_key(GameLib& app) {
  const int16_t kind = app.scr_hensu[save_var::kEventTrigger];
  const bool pressed = (app.joyTrg & _KEY_DIR_SOFT1) != 0;
  if (app.mnuFlg & mnu::kScreen) {
    app.sftKeyChg = soft::kReturn;
    if (!pressed) return -1;
    if (app.can_idx != -1) return app.can_idx;
    return app.sel_cnt >= 4 ? app.sel_cnt / 2 - 1 : 0;  // the last row
  }
  if (leave_kind(kind)) {
    app.sftKeyChg = soft::kLeave;
    return pressed ? 2 : -1;
  }
  if (kind == 4 && app.scr_flg[kFlagReturnRow] != 0) {
    app.sftKeyChg = soft::kReturn;
    return pressed ? kReturnRow : -1;
  }
  return -1;
}

// A tap on a row window: the row under the cursor is decided, another row
// takes the cursor, or is decided at once on a touch screen outside the
// conversations and the inn's plate.
void row_tap(gameSystem& gs, GameLib& app, int32_t rows, Pick& p) {
  if (app.joyCnt & kHeldKeys) return;
  const int32_t row = get_sc_key_idx(app.joyTrg & kTapRows);
  if (row < 0 || row >= rows) return;
  if (row == app.sel_idx) {
    p.source = Source::kTouch;
    return;
  }
  app.sel_idx = static_cast<int16_t>(row);
  const int16_t kind = app.scr_hensu[save_var::kEventTrigger];
  if (gs.touch_mode != 0 && kind != 4 && kind != 22 && app.yad_plate_flg != 2) {
    p.source = Source::kTouch;
  } else {
    sound(gs, app, se::kMove);
  }
}

// The cursor keys, with repeat: up and down, or left and right where the
// rows stand side by side; the cursor wraps over the rows.
void move_cursor(gameSystem& gs, GameLib& app, int32_t rows) {
  if (rows < 1) return;
  const bool across =
      app.scr_msg_shop_msg_flg != 0 || app.scr_hensu[save_var::kFacilityKind] == kFacilityArena;
  const int64_t back = across ? _KEY_DIR_LEFT : _KEY_DIR_UP;
  const int64_t on = across ? _KEY_DIR_RIGHT : _KEY_DIR_DOWN;
  int32_t by = 0;
  if (app.joyCnt & back) {
    by = -1;
  } else if (app.joyCnt & on) {
    by = 1;
  }
  if (by == 0) return;
  const int32_t at = ((app.sel_idx + by) % rows + rows) % rows;
  app.sel_idx = static_cast<int16_t>(at);
  sound(gs, app, se::kMove);
}

// The timed choice's clock, held within the range it can be compared in.
void timed_clock(GameLib& app) {
  if (app.kaiwa_sel_flg == 0) return;
  const int64_t t = static_cast<int64_t>(app.kaiwa_time) + app.kaiwa_time_add;
  app.kaiwa_time =
      static_cast<int32_t>(std::clamp<int64_t>(t, std::numeric_limits<int32_t>::min(), kChoiceTimeLimit));
}

// The branch to the decided row's choice label and everything the page
// leaves behind.
void branch(gameSystem& gs, GameLib& app, const Pick& p) {
  auto& var = app.scr_hensu;
  app.scr_msg_wait = kWaitCompiling;
  // A shuffled page answers with the row as it was written.
  if (!p.direct && app.rnd_idx >= 0 && static_cast<size_t>(app.rnd_idx) < rnd_sel_tbl.size() &&
      app.sel_idx >= 0 && static_cast<size_t>(app.sel_idx) < rnd_sel_tbl[0].size()) {
    app.sel_idx = rnd_sel_tbl[static_cast<size_t>(app.rnd_idx)][static_cast<size_t>(app.sel_idx)];
  }
  var[save_var::kMessageChoice] = app.sel_idx;
  app.scr_msg_idx = chk_scr_msg(app, app.scr_msg_idx, kChoiceLabelBase + 10 * app.uin_sindo + app.sel_idx);
  scr_msg_clr(gs, app);
  app.item_set_flg = app.item_clr_flg = app.top_msg_set_flg = app.tefe_set_flg = 0;
  app.scr_snd_req_flg = app.scr_bgm_req_flg = 0;
  app.mes_flg_bit = app.mes_hen_bit = app.mes_befe_bit = app.mes_fuki_bit = 0;
  app.mes_move_bit = 0;
  app.mes_vib_flg = app.mes_gold_flg = app.mes_medal_flg = 0;
  app.cptDrw &= ~layer::kMessage;
  if (var[save_var::kMessageWindowState] == 0) app.map_rewrite_flg = 1;
  bup_set(gs, app, 0, 3);
  const int16_t kind = var[save_var::kEventTrigger];
  app.not_flip_cnt = kind == 33 ? 0 : (kind == 23 || kind == 24) ? 4 : 3;
  if (app.mnuFlg & 0x40) {
    app.mnuFlg &= ~0x40;
    app.cur_col = app.last_cur_col;
    app.cptDrw &= ~0x40;
    app.map_rewrite_flg = 1;
  }
}

// A decision: outside a counter and the icon plates the row first blinks
// (the branch follows when the blink ends); otherwise the branch is now.
void decide(gameSystem& gs, GameLib& app, const Pick& p, bool select, bool timed) {
  if (p.source != Source::kDelayed && !p.direct && app.scr_msg_shop_msg_flg == 0 && app.yad_plate_flg <= 2) {
    sound(gs, app, se::kDecide);
    // The timed choice running out counts as the select key.
    if (p.source == Source::kTouch || select || timed) app.scr_msg_sel_wait = kChoiceConfirmSteps;
    return;
  }
  if (p.source == Source::kTouch || select || p.direct) sound(gs, app, se::kDecide);
  branch(gs, app, p);
}

void step_end(GameLib& app) {
  app.uin_cnt_copy = app.uin_cnt;
  app.uin_cnt = 0;
}

}  // namespace

int32_t scr_msg_choice_step(gameSystem& gs, GameLib& app) {
  // The window has not drawn the rows yet.
  if (app.uin_cnt < 1) {
    app.uin_cnt = 0;
    return 1;
  }
  const int32_t rows = app.uin_cnt / 2;
  Pick p;
  if (app.scr_msg_sel_wait < 0) app.scr_msg_sel_wait = 0;
  if (app.scr_msg_sel_wait != 0) {
    // A confirmed row blinks; nothing else happens until the blink ends.
    if (--app.scr_msg_sel_wait != 0) {
      step_end(app);
      return 1;
    }
    p.source = Source::kDelayed;
  }
  const int32_t cancel_row = cancel_key(app);
  if (cancel_row >= 0) {
    app.sel_idx = static_cast<int16_t>(cancel_row);
    p.direct = true;
  } else if (p.source == Source::kNone) {
    // On the step the blink ends the confirmed row stands: a tap then
    // neither moves the cursor nor starts another blink.
    row_tap(gs, app, rows, p);
  }
  if (app.scr_msg_sel_wait == 0 && app.scr_msg_draw_chk == 0) {
    timed_clock(app);
    const bool select = (app.joyTrg & _KEY_DIR_SELECT) != 0;
    const bool timed = app.kaiwa_sel_flg != 0 && app.kaiwa_time >= kChoiceTimeLimit;
    if (p.source != Source::kNone || p.direct || select || timed) {
      decide(gs, app, p, select, timed);
    } else {
      move_cursor(gs, app, rows);
    }
  }
  step_end(app);
  return 1;
}

}  // namespace game
