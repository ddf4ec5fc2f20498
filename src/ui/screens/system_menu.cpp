/*
 * Runs a six-entry icon grid and a results page as sets of menu handlers. On each call
 * menu_sys_ctrl first lets a running fade finish, then looks for a tap, the select key or a cursor
 * move, and passes a decision to decide. The state shared by control, drawing and the back key is
 * genCnt: at 0 the grid has the input, otherwise the return-to-title question has it, with selAsk
 * as the answer. selSys is the chosen entry and selNum the cursor's copy, so code that changes
 * selSys by itself calls menu_sys_sel_init afterwards.
 */
#include "ui/screens/system_menu.h"

#include <array>
#include <cstddef>

#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host_work.h"
#include "base/sound.h"
#include "data/texts/option_texts.h"
#include "data/texts/record_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/transitions.h"
#include "graphics/windows.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/top_page.h"
#include "ui/menu_icons.h"
#include "ui/screens/bestiary.h"
#include "ui/screens/option_screen.h"
#include "ui/screens/save_load.h"
#include "ui/widgets/answer_buttons.h"

namespace game {

namespace {

// The grid: Save, Load, Return to title / Results, Options, Bestiary.
constexpr int32_t kSysEntries = 6, kSysColumns = 3;
constexpr int32_t kSysSave = 0, kSysLoad = 1, kSysTitle = 2, kSysResults = 3;
// Icons and handlers are both indexed by selSys, so their order must stay that of the grid.
constexpr std::array<int32_t, kSysEntries> kSysIcon{34, 35, 41, 42, 37, 39};
// The title entry has no handler because decide opens the question for it instead.
constexpr std::array<MenuHandler, kSysEntries> kSysOpen{menu_save_init,   menu_load_init,   nullptr,
                                                        menu_rireki_init, menu_option_init, menu_zukan_init};

// Taps count only while no direction or the select key is held.
constexpr int64_t kGridButtons = 0x3F000, kAskButtons = 0x3000;
constexpr int32_t kAskYes = 0, kAskNo = 1;

// The fade to the title.
constexpr int32_t kTitleFade = 14, kTitleFadeTime = 10;

constexpr int32_t kWhite = 0xFFFFFF;

// Columns stand 180 apart: entries 0, 1 and 2 are at 237, 417 and 597, and 3 to 5 repeat them.
int32_t icon_x(int32_t i) {
  return 237 + 180 * (i % kSysColumns);
}
// The middle column sits 40 higher: the rows give 120, 80, 120 and 300, 260, 300.
int32_t icon_y(int32_t i) {
  return (i < kSysColumns ? 120 : 300) - (i % kSysColumns == 1 ? 40 : 0);
}

// Save is passed over: the cursor goes on to the entry beyond it as seen
// from where it came.
int32_t skip_save(int32_t from) {
  // From Title a move that lands on Save goes on to Load, from Load it goes on to Title, and from
  // Results it stays put. The default also moves a cursor that already stood on Save to Title.
  switch (from) {
    case kSysTitle:
      return kSysLoad;
    case kSysResults:
      return kSysResults;
    default:
      return kSysTitle;
  }
}

// Acts on the current choice, whether it came from a tap or the select key. An open question is
// answered first, so the grid entry behind it cannot open.
void decide(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  if (app.genCnt != 0) {
    if (app.selAsk == kAskNo) {
      app.genCnt = 0;
    } else {
      // genCnt stays set, so the question is still drawn under the fade; menu_sys_ctrl changes the
      // phase when the fade ends.
      efe_set(gs, app, kTitleFade, kTitleFadeTime, 0, 0, 0);
    }
    return;
  }
  if (app.selSys == kSysTitle) {
    app.genCnt = 1;
    app.selAsk = kAskYes;
    return;
  }
  // selSys indexes the handler table, so it must be in range before the lookup.
  if (app.selSys < 0 || app.selSys >= kSysEntries) return;
  const MenuHandler open = kSysOpen[static_cast<size_t>(app.selSys)];
  if (open == nullptr) return;
  app.not_flip_cnt = 1;
  open(gs, app);
}

// A tap on a screen button: true when it decides.
bool tapped(GameLib& app) {
  if ((app.joyCnt & keys::kHeld) != 0) return false;
  if (app.genCnt != 0) {
    if ((app.joyTrg & kAskButtons) == 0) return false;
    // Bits 12 and 13 are the two answers, and the index becomes selAsk directly.
    app.selAsk = get_sc_key_idx(app.joyTrg & kAskButtons);
    return true;
  }
  if ((app.joyTrg & kGridButtons) == 0) return false;
  // The mask covers bits 12 to 17, one for each grid entry, so the index serves as the entry
  // number.
  const int32_t n = get_sc_key_idx(app.joyTrg & kGridButtons);
  if (n < 0 || n >= kSysEntries || (n == kSysSave && menu_sys_save_barred(app))) return false;
  app.selSys = n;
  menu_sys_sel_init(app);
  return true;
}

void question_draw(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 207, gs.screen_width, 108, 16);
  __setColor(gs, app, kWhite);
  drawStringCenter(gs, gs.japan ? "タイトルに戻りますか？" : "Return to title?", 480, 220);
  // The pad cursor is left off once the fade has started, when an answer can no longer be changed.
  const bool pad = app.sys_save[sys_byte::kPadCursor] != 0 && app.efe_draw_flg == 0;
  draw_answer_buttons(gs, app, 260, 348, 13, app.selAsk, pad, KEY_DIR_0);
}

// The results rows: the save variable and how many shorts the value takes.
struct RirekiRow {
  int32_t var, kind;  // kind 0 one short, 1 two, 2 three
};
constexpr std::array<RirekiRow, kRirekiRows> kRirekiRow{{
    {save_var::kStepsWalked, 1},
    {save_var::kEnemiesDefeated, 1},
    {save_var::kBeatSkillsUsed, 1},
    {save_var::kMagicUsed, 1},
    {save_var::kMaxDamageDealt, 1},
    {save_var::kMaxDamageTaken, 1},
    {save_var::kMaxHits, 0},
    {save_var::kMaxOverkill, 0},
    {save_var::kGoldSpent, 1},
    {save_var::kMedalsSpent, 1},
    {save_var::kBoxesOpened, 0},
    {save_var::kChallengeMaxDamage, 2},
}};
// The last row, the challenge damage, is the one masked until the clear mark is set.
constexpr int32_t kClearedRow = kRirekiRows - 1;

}  // namespace

bool menu_sys_save_barred(const GameLib& app) {
  // Either value being non-zero is enough to bar saving.
  return app.scr_flg[save_flag::kMapFloorDisplay] != 0 || app.scr_hensu[save_var::kMapState] != 0;
}

void menu_sys_ctrl(gameSystem& gs, GameLib& app) {
  // While the fade runs no input is read, so neither a second decision nor a cursor move can get
  // in before the phase changes.
  if (app.efe_draw_flg != 0) {
    disp_efe_ctrl(gs, app);
    if ((app.efe_draw_flg & kEfeEnded) != 0) {
      app.efe_draw_flg = 0;
      kill_menu_ret_all(gs, app);
      set_phase(app.gamPha, pha::kTitleSetup);
    }
    return;
  }
  bool go = tapped(app);
  if (!go && (app.joyTrg & _KEY_DIR_SELECT) != 0) go = true;
  if (!go) {
    if (app.genCnt == 0) {
      // skip_save needs the entry the cursor came from, and sel_ctrl's result replaces it on the
      // next line.
      const int32_t from = app.selSys;
      app.selSys = sel_ctrl(gs, app);
      if (app.selSys == kSysSave && menu_sys_save_barred(app)) {
        app.selSys = skip_save(from);
        // The skip changed selSys alone; this brings selNum back in line with it.
        menu_sys_sel_init(app);
      }
    } else if ((app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) != 0) {
      // With two answers, left and right do the same thing: they swap them.
      app.selAsk = app.selAsk == kAskYes ? kAskNo : kAskYes;
      snd_req_sub(gs, app, se::kMove, 1);
    }
    return;
  }
  decide(gs, app);
}

void menu_sys_draw(gameSystem& gs, GameLib& app) {
  const bool asking = app.genCnt != 0;
  const bool barred = menu_sys_save_barred(app);
  __setColor(gs, app, kWhite);
  _drawString(gs, app.menu_title, 243, 12);
  for (int32_t i = 0; i < kSysEntries; ++i) {
    int32_t bright = 100;
    // Key 0 takes the icons' buttons away while the question is open. Otherwise entry i gets the
    // key that tapped turns back into i.
    int32_t key = asking ? 0 : KEY_DIR_0 + i;
    if (i == app.selSys) {
      if (asking) {
        bright = 50;
      } else if (app.sys_save[sys_byte::kPadCursor] != 0) {
        bright = icade_col_par_get_sub(gs, app, 1);
      }
    }
    // Tested after the selection, so a barred Save stays dim and without a key even under the
    // cursor.
    if (i == kSysSave && barred) {
      bright = 50;
      key = 0;
    }
    draw_menu_icon_button(gs, app, kSysIcon[static_cast<size_t>(i)], icon_x(i), icon_y(i), 100, key, bright,
                          0, 0, 0, 0);
  }
  if (asking) question_draw(gs, app);
  if (app.efe_draw_flg != 0) efe_draw(gs, app);
}

// Steps back one level at a time: refused during the fade, then the question closes, and only then
// does the menu itself close.
void menu_sys_ret(gameSystem& gs, GameLib& app) {
  if (app.efe_draw_flg != 0) {
    gs.menu_ret_snd_cancel_flg = 1;
    return;
  }
  if (app.genCnt != 0) {
    app.genCnt = 0;
    return;
  }
  menu_top_sel_init(gs, app, app.selMnu);
  app.sftKeyChg2 = soft::kNone;
  app.menu_title = gs.japan ? "メニュー" : "Menu";
  kill_menu(gs);
}

// ------------------------------------------------------------ results

void menu_rireki_init(gameSystem& gs, GameLib& app) {
  // Stays set while the results are open; menu_rireki_ret clears it again.
  app.sub_cock_draw_cancel_flg = 1;
  app.menu_title = gs.japan ? "成　果" : "Result";
  add_menu(gs, menu_rireki_ctrl, menu_rireki_draw, menu_rireki_ret);
}

// Nothing on this page moves or can be chosen.
void menu_rireki_ctrl(gameSystem&, GameLib&) {}

// Reads one, two or three shorts according to the row's kind. The result is 64 bits wide because
// three shorts do not fit in 32.
int64_t menu_rireki_value(GameLib& app, int32_t row) {
  if (row < 0 || row >= kRirekiRows) return 0;
  const RirekiRow r = kRirekiRow[static_cast<size_t>(row)];
  switch (r.kind) {
    case 1:
      return sint_get(app, app.scr_hensu, r.var);
    case 2:
      return slong_get(app, app.scr_hensu, r.var);
    default:
      return app.scr_hensu[static_cast<size_t>(r.var)];
  }
}

void menu_rireki_draw(gameSystem& gs, GameLib& app) {
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
  __setColor(gs, app, kWhite);
  _drawString(gs, app.menu_title, 243, 12);

  const int64_t t = now_get_game_time(gs, app);
  // The time is in milliseconds: 3,725,000 gives 3,725 seconds, shown as 1 hour, 2 minutes and 5
  // seconds. Hours are not wrapped at 24.
  const int64_t sec = t / 1000;
  time_gold_draw(gs, app, sint_get(app, app.scr_hensu, save_var::kGold), app.scr_hensu[save_var::kMedals],
                 static_cast<int32_t>(t / 3'600'000), static_cast<int32_t>(sec % 3600 / 60),
                 static_cast<int32_t>(sec % 60), 0);

  window_draw(gs, app, 60, 85, 840, 544, 4);
  const bool cleared = app.scr_hensu[save_var::kClearMark] != 0;
  for (int32_t i = 0; i < kRirekiRows; ++i) {
    const int32_t y = 130 + 36 * i;
    __setColor(gs, app, kWhite);
    // Before the clear mark is set, both the label and the number of the last row are withheld.
    if (i == kClearedRow && !cleared) {
      _drawString(gs, gs.japan ? "？？？？？？？？？" : "???", 232, y);
      continue;
    }
    _drawString(gs, text_of(gs.japan, rireki_str_tbl, e_rireki_str_tbl, i), 232, y);
    draw_kazu_img_sub(gs, app, menu_rireki_value(app, i), 1, 714, y + 3, 100, 100, 0, 1, 0);
  }
}

void menu_rireki_ret(gameSystem& gs, GameLib& app) {
  app.sub_cock_draw_cancel_flg = 0;
  app.menu_title = menu_sys_title(gs);
  kill_menu(gs);
}

void menu_sys_sel_init(GameLib& app) {
  app.selVec = 2;
  app.selLoopMode = 1;
  app.selXlen = kSysColumns;
  app.selMax = kSysEntries;
  // An entry outside the grid puts the cursor on 0 but leaves selSys as it is.
  app.selNum = app.selSys >= 0 && app.selSys < kSysEntries ? app.selSys : 0;
}

std::string_view menu_sys_title(const gameSystem& gs) {
  return gs.japan ? "システム" : "System";
}

}  // namespace game
