/*
 * Runs the load and save slot lists as state machines on sys_menu_pha: list, question and, when
 * saving, a result page. Opening keeps the shared cursor, builds the slot summaries, and then
 * either sets a game phase (title_jump nonzero) or pushes a control, draw and return trio on the
 * menu stack. Control steps write menu_sel, the answer and the soft-key labels; the drawing code
 * reads the same fields back. The title path is left through the back-key helpers, the menu stack
 * through the return functions. genCnt at 1 marks the extra question that guards unsaved clear
 * data.
 */
#include "ui/screens/save_load.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "base/codes/capacities.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/sound.h"
#include "data/tables/settings_tables.h"
#include "data/texts/option_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "host/image_sets.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/new_game.h"
#include "state/play_record.h"
#include "state/point_record.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/top_page.h"
#include "ui/screens/system_menu.h"
#include "ui/widgets/answer_buttons.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/party_panel.h"

namespace game {

namespace {

// Sub-phases.
constexpr int16_t kLoadList = 21, kLoadAsk = 22, kSaveList = 25, kSaveAsk = 26, kSaved = 27, kSaveFailed = 28;
// Game phases of the title path and of the screens' callers.
// Soft-key labels.
constexpr int32_t kContinueSlot = 3;
// Value of kakin_jump_flg that ties a save to the point menu; save_slot and save_result_step both
// branch on it.
constexpr int32_t kPointMenuSave = 3;
// Values of kakin_shop_flg. A write on the point path turns a nonzero flag into kShopSaved even
// when it failed; closing the failure page sets it back to kShopOverPointMenu, closing the success
// page sets it to 1.
constexpr int32_t kShopOverPointMenu = 2, kShopSaved = 3;
// Keys.
constexpr int64_t kSoftKeys = _KEY_DIR_SOFT1 | _KEY_DIR_SOFT2;
constexpr int64_t kAnswerButtons = 0x30000;  // screen buttons 4 (Yes) and 5 (No)
// Taken off the tapped button's index to get the answer: button 4 gives 0 (Yes), button 5 gives 1
// (No).
constexpr int32_t kFirstAnswerButton = 4;
// Slot panels and answer buttons start from the same button, so slots 0 and 1 would clash with Yes
// and No if both took taps. list_live rules the panels out while a question is up.
constexpr int32_t kSlotButton = KEY_DIR_0 + 4;
// Summary entries.
constexpr size_t kSumUsed = 0, kSumPlace = 1, kSumHours = 2, kSumMinutes = 3, kSumSeconds = 4, kSumStory = 5,
                 kSumGold = 6, kSumParty = 8, kSumDifficulty = 88, kSumMedals = 113;
// A stored level outside 0-3 prints no difficulty label on the slot panel.
constexpr int32_t kDifficulties = 4;
constexpr int32_t kDifficultyRow = 12;
constexpr int32_t kCharacters = 6;  // those that have a panel
constexpr int32_t kSlotPanels = 5;

// Guards the indexing of sav_tmp_dat. It also rejects -1, the value menu_sel holds when nothing
// was picked.
bool slot_ok(int32_t s) {
  return in_range(s, cap::kSaveSlots);
}

// Points into sav_tmp_dat itself rather than at a copy, so a held pointer sees later changes to
// the summaries. Null for a slot out of range.
const std::array<int16_t, 114>* summary(const GameLib& app, int32_t s) {
  return slot_ok(s) ? &app.sav_tmp_dat[at(s)] : nullptr;
}

// A slot out of range counts as unused, so callers may pass menu_sel without testing it first.
bool slot_used(const GameLib& app, int32_t s) {
  const auto* sum = summary(app, s);
  return sum != nullptr && (*sum)[kSumUsed] != 0;
}

// "…{0}…" with the slot number, into a buffer of the caller (no heap).
std::string_view slot_text(std::array<char, 96>& buf, std::string_view fmt, int32_t n) {
  const size_t p = fmt.find("{0}");
  // A text without the marker is handed back as it is and buf stays untouched.
  if (p == std::string_view::npos) return fmt;
  // The precisions bound both pieces because a string_view need not end in a null. With "Load File
  // {0}?" p is 10, the tail is 14 - 10 - 3 = 1 character, and n = 2 gives "Load File 2?".
  const int len = std::snprintf(buf.data(), buf.size(), "%.*s%d%.*s", static_cast<int>(p), fmt.data(), n,
                                static_cast<int>(fmt.size() - p - 3), fmt.data() + p + 3);
  // snprintf reports the length it wanted, not the length it wrote, so the view is capped at 95
  // characters; an error gives an empty view. The result lives no longer than the caller's buffer.
  return {buf.data(),
          static_cast<size_t>(len < 0 ? 0 : std::min<int>(len, static_cast<int>(buf.size()) - 1))};
}

// There is one set of backup fields, so opening a screen again overwrites what the previous
// opening kept.
void keep_cursor(GameLib& app) {
  app.bk_selNum = app.selNum;
  app.bk_selMax = app.selMax;
  app.bk_selVec = app.selVec;
  app.bk_selXlen = app.selXlen;
  app.bk_selLoopMode = app.selLoopMode;
}

// Used by title_back; the menu-stack path closes through menu_sys_sel_init instead and leaves the
// backups alone.
void restore_cursor(GameLib& app) {
  app.selNum = app.bk_selNum;
  app.selMax = app.bk_selMax;
  app.selVec = app.bk_selVec;
  app.selXlen = app.bk_selXlen;
  app.selLoopMode = app.bk_selLoopMode;
}

void open_common(gameSystem& gs, GameLib& app) {
  // Has to come first: the init functions and ask_open go on to change the cursor fields, and the
  // caller's values would be lost.
  keep_cursor(app);
  // The last slot used, from the system record: anything else is slot 0.
  const int32_t last = app.sys_save[sys_byte::kLastSlot];
  app.menu_csr = slot_ok(last) ? last : 0;
  app.menu_idx_start = 0;
  save_item_make(gs, app);
}

// The Yes / No question's cursor, on Yes.
void ask_open(GameLib& app) {
  // Two entries, 0 for Yes and 1 for No. selNum is the shared cursor and selAsk the answer that
  // gets drawn, so both start at 0.
  app.selMax = 2;
  app.selVec = 1;
  app.selXlen = 1;
  app.selLoopMode = 0;
  app.selNum = 0;
  app.selAsk = 0;
  app.sftKeyChg2 = soft::kNone;
}

// With clear data waiting, the back key leads to the title question instead of the previous menu,
// and the label says so.
int32_t save_list_label(const GameLib& app) {
  return app.clr_save_flg != 0 ? soft::kTitle : soft::kReturn;
}

// Sets the sub-phase and the first label only; callers clear sftKeyChg2 themselves where they need
// to.
void to_save_list(GameLib& app) {
  app.sys_menu_pha = kSaveList;
  app.sftKeyChg = save_list_label(app);
}

// While either field is nonzero, both control functions return before they read a key.
bool input_held_off(const GameLib& app) {
  return app.menu_act_time != 0 || app.title_menu_end_flg != 0;
}

// The slot chosen in the list this step, or -1.
int32_t slot_chosen(gameSystem& gs, GameLib& app) {
  // genCnt must be 0, or the list would move beneath the title question. selGrp is 1 once a screen
  // is open; on the title path title_jump is enough.
  if (app.genCnt == 0 && (app.selGrp != 0 || app.title_jump != 0)) {
    app.menu_sel = menu_proc(gs, app, cap::kSaveSlots, cap::kSaveSlots, -1, -1, 95, 0, -1);
  } else {
    app.menu_sel = -1;
  }
  // A soft key pressed in the same step beats the pick, so going back never opens a question as
  // well.
  if (!slot_ok(app.menu_sel) || (app.joyTrg & kSoftKeys) != 0) return -1;
  return app.menu_sel;
}

// One step of a Yes / No question on `sel` (selAsk or genFlg): true when it
// was decided this step.
bool answer_step(gameSystem& gs, GameLib& app, int32_t& sel) {
  // A tap decides at once, but not while a held direction is reported in joyCnt.
  if ((app.joyCnt & keys::kHeld) == 0 && (app.joyTrg & kAnswerButtons) != 0) {
    sel = get_sc_key_idx(app.joyTrg & kAnswerButtons) - kFirstAnswerButton;
    // Keeps the shared cursor on the tapped answer, so selNum and sel agree.
    app.selNum = sel;
    return true;
  }
  // The select key confirms sel as the previous step left it: move to No in one step, press select
  // in the next, and the caller gets true with sel at 1.
  if (app.joyTrg & _KEY_DIR_SELECT) return true;
  sel = sel_ctrl(gs, app);
  return false;
}

// Back to the title menu (or whatever opened the screen there), the music
// it had and the system menu's grid.
void title_back(gameSystem& gs, GameLib& app) {
  restore_cursor(app);
  // A kept phase counts only when it lies above kStartup; otherwise the title menu is set up
  // afresh.
  set_phase(app.gamPha, app.bk_gamPha > pha::kStartup ? app.bk_gamPha : pha::kTitleMenuSetup);
  bgm_req(gs, app, app.bk_bgm);
}

// The load screen's back key on the title path.
void load_title_back(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  title_back(gs, app);
  menu_sys_sel_init(app);
  app.sftKeyChg = soft::kReturn;
  app.sftKeyChg2 = soft::kMessage;
  app.title_menu_end_flg = 0;
  // Ends the title path: the next opening goes on the menu stack unless title_jump is set again.
  app.title_jump = 0;
  app.map_rewrite_flg = 1;
}

// Either opens the title question or leaves the screen, depending on clr_save_flg. In the first
// case the screen stays up, and menu_save_ctrl finds genCnt at 1 in its next step and hands over
// to return_to_title_step.
void save_title_back(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  if (app.clr_save_flg != 0) {
    // The clear data is not given up without a question; the cursor waits on No.
    app.genCnt = 1;
    app.genFlg = 1;
    app.sftKeyChg2 = soft::kNone;
    app.sftKeyChg = soft::kReturn;
    return;
  }
  title_back(gs, app);
  app.sync_time = 55;
  app.sftKeyChg2 = soft::kSave;
  app.sftKeyChg = soft::kReturn;
  app.map_rewrite_flg = 1;
  app.mnuFlg &= ~mnu::kSaveScreen;
  app.scr_hensu[save_var::kMessageWindowState] = 0;
  app.title_jump = 0;
  menu_sys_sel_init(app);
}

// "Return to title?" over the clear data's slot list.  True when the back
// key was taken by it.
bool return_to_title_step(gameSystem& gs, GameLib& app) {
  const bool back = (app.joyTrg & _KEY_DIR_SOFT1) != 0;
  bool decided = back;
  // This question keeps its answer in genFlg between steps, not in selAsk as the slot questions
  // do.
  int32_t sel = app.genFlg;
  if (!back) {
    if ((app.joyCnt & keys::kHeld) == 0 && (app.joyTrg & kAnswerButtons) != 0) {
      sel = get_sc_key_idx(app.joyTrg & kAnswerButtons) - kFirstAnswerButton;
      decided = true;
    } else if (app.joyTrg & _KEY_DIR_SELECT) {
      decided = true;
    } else if (app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) {
      // With two answers, left and right both just swap them: 0 becomes 1 and 1 becomes 0.
      sel ^= 1;
      snd_req_sub(gs, app, se::kMove, 1);
    }
  } else {
    sel = 1;  // the back key always says No
  }
  // Stored before the early return, so a cursor move that decides nothing still shows in the next
  // drawing.
  app.genFlg = static_cast<int8_t>(sel);
  if (!decided) return false;
  snd_req_sub(gs, app, se::kDecide, 1);
  // Yes drops the clear data and sets the title phase, which menu_save_ctrl tests for straight
  // after this call to end its step.
  if (sel == 0) {
    // Nothing more is saved.
    app.clr_save_flg = 0;
    app.title_jump = 0;
    app.genCnt = 0;
    set_phase(app.gamPha, pha::kTitleSetup);
  } else {
    app.genCnt = 0;
    app.sftKeyChg = save_list_label(app);
  }
  // By now genCnt is 0 and the sub-phase is the list, so without this result the caller would take
  // the same key press as a new request to leave and reopen the question.
  return back;
}

// A slot the summary showed as used that does not load any more: the game
// goes on as it was and the slot shows what it holds now.
void load_refused(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  save_item_make(gs, app);
  // The load started from the question, so the sub-phase has to be set back or the question would
  // stay on screen.
  app.sys_menu_pha = kLoadList;
  app.sftKeyChg2 = soft::kNone;
}

void load_slot(gameSystem& gs, GameLib& app) {
  // Tested before sounds and images are dropped, so a slot that fails here leaves both as they
  // were.
  if (!save_slot_usable(gs, app, app.menu_sel)) {
    load_refused(gs, app);
    return;
  }
  // Read before game_load, so the clean-up below depends on how the screen was opened and not on
  // what loading does to app.
  const bool menu_path = app.title_jump == 0;
  app.sync_time = 55;
  snd_stop(gs, app, -1);
  for (int32_t img : {1, 2, 3}) image_delete(gs, app, img);
  if (!game_load(gs, app, app.menu_sel)) {
    load_refused(gs, app);
    return;
  }
  app.not_flip_cnt = 1;
  if (menu_path) {
    // The screens beneath go without their return steps: the game starts over.
    while (gs.delegate_idx > 0) kill_menu(gs);
    // menu_load_ret clears this on a normal close; with the return steps skipped it has to be done
    // here.
    app.sub_cock_draw_cancel_flg = 0;
    app.mnuFlg = 0;
  }
}

// Writes the slot and the continue slot with play time `t`.
void save_slot(gameSystem& gs, GameLib& app, int64_t t) {
  const bool point_path = gs.kakin_jump_flg == kPointMenuSave;
  if (point_path && gs.kakin_shop_flg == 0) {
    // The facility request that brought the point menu up is not saved.
    app.scr_hensu[save_var::kMessageWindowState] = 1;
    app.scr_hensu[save_var::kFacilityState] = 0;
    app.scr_hensu[save_var::kFacilityKind] = 0;
  }
  // The caller took t earlier in the step, so restarting the clock here does not change the time
  // that gets written.
  app.startGameTime = currentTimeMillis(gs.host);
  // A negative time is stored as 0; cast directly, -1 would turn into the largest 64-bit number.
  const auto played = static_cast<uint64_t>(t < 0 ? 0 : t);
  // The result page depends on this write alone; the result of the continue-slot write that
  // follows is not looked at.
  const int32_t written = game_save(gs, app, played, app.menu_sel);
  game_save(gs, app, played, kContinueSlot);
  app.sftKeyChg = soft::kNone;
  // Rebuilds the summaries after the writes, so the list behind the result page shows the new
  // contents.
  save_item_make(gs, app);
  app.sys_menu_pha = written < 1 ? kSaveFailed : kSaved;
  if (point_path) {
    if (gs.kakin_shop_flg != 0) {
      gs.kakin_shop_flg = kShopSaved;
    } else {
      // The values replaced above for the file come back from keep_msg_game once both writes are
      // done, so the running game still has its request.
      app.scr_hensu[save_var::kFacilityState] = app.keep_msg_game[0];
      app.scr_hensu[save_var::kFacilityKind] = app.keep_msg_game[1];
      app.scr_hensu[save_var::kMessageWindowState] = app.keep_msg_game[2];
    }
  }
}

void save_result_step(gameSystem& gs, GameLib& app) {
  // KEY_DIR_0 is the full-screen tap area that draw_next_mark registers; the select key does the
  // same.
  if ((app.joyTrg & (_KEY_DIR_SELECT | _KEY_DIR_0)) == 0) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  // Read before to_save_list, which overwrites the sub-phase that holds the result.
  const bool saved = app.sys_menu_pha == kSaved;
  app.sftKeyChg2 = soft::kNone;
  app.genCnt = 0;
  to_save_list(app);
  // Outside the point menu the result page simply gives way to the slot list, and the screen stays
  // open.
  if (gs.kakin_jump_flg != kPointMenuSave) return;
  if (!saved) {
    if (gs.kakin_shop_flg != 0) gs.kakin_shop_flg = kShopOverPointMenu;
    return;
  }
  // Closes the screen only because to_save_list ran first: in a result sub-phase menu_save_ret
  // returns early. A nonzero shop flag is kShopSaved here, so its kShopOverPointMenu branch is
  // passed over and the point menu is set up below.
  menu_save_ret(gs, app);
  app.selGrp = 0;
  app.selSys = 0;
  gs.kakin_jump_flg = 0;
  if (gs.kakin_shop_flg != 0) {
    gs.kakin_shop_flg = 1;
  } else {
    app.mnuFlg = 0;
    app.cptDrw &= ~mnu::kTopPage;
    app.scr_hensu[save_var::kMessageWindowState] = 0;
  }
  app.sftKeyChg2 = soft::kNone;
  app.sftKeyChg = soft::kReturn;
  kakin_sel_ctrl_init(gs, app, 0);
}

// ------------------------------------------------------------------ drawing

void draw_answers(gameSystem& gs, GameLib& app, int32_t sel) {
  draw_answer_buttons(gs, app, 260, 349, 14, sel, app.sys_save[sys_byte::kPadCursor] != 0, kSlotButton);
  __setColor(gs, app, 0xFFFFFF);
}

void draw_next_mark(gameSystem& gs, GameLib& app) {
  // The mark drops one unit every four ticks and jumps back after five steps: sysTim 16 gives 241
  // + 4 = 245, sysTim 20 gives 241 again.
  draw_ptn_sub(gs, app, 249, 890, 241 + (app.sysTim / 4) % 5, 100, 100, 0);
  sys_key_req(gs, KEY_DIR_0, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, KEY_DRAW_PROC, KEY_ON_PROC);
}

// Serves both screens; `save` selects the texts. The panels go first, so the question or result
// window lies over them.
void draw_screen(gameSystem& gs, GameLib& app, bool save) {
  std::array<char, 96> buf{};
  setFont(gs, app, 26);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
  __setColor(gs, app, 0xFFFFFF);
  _drawString(gs, app.menu_title, 243, 12);

  if (slot_used(app, app.menu_csr)) {
    const auto& sum = app.sav_tmp_dat[at(app.menu_csr)];
    // Gold is split over two 16-bit entries, low half first. The low half is made unsigned so its
    // top bit does not turn into a sign: -31072 and 1 give 34464 + 65536 = 100000.
    const int64_t gold = static_cast<uint16_t>(sum[kSumGold]) | (int64_t{sum[kSumGold + 1]} << 16);
    time_gold_draw(gs, app, gold, sum[kSumMedals], sum[kSumHours], sum[kSumMinutes], sum[kSumSeconds], 0);
  }
  // Rows start at 108, 228 and 348; the last ends at 436, above the party panels at 456.
  for (int32_t i = 0; in_range(i, cap::kSaveSlots); ++i)
    save_item_draw(gs, app, i, 103, 108 + 120 * i, app.menu_csr);

  const int16_t pha = app.sys_menu_pha;
  const bool leaving = save && pha == kSaveList && app.genCnt == 1;
  if (pha == kLoadAsk || pha == kSaveAsk || pha == kSaved || leaving) {
    window_draw(gs, app, -gs.screen_ofx, 207, gs.screen_width, 108, 16);
  } else if (pha == kSaveFailed) {
    window_draw(gs, app, -gs.screen_ofx, 207, gs.screen_width, 108, 0x800);
  }
  __setColor(gs, app, 0xFFFFFF);
  // Slots count from 0 inside and from 1 on screen.
  const int32_t n = app.menu_sel + 1;
  if (pha == kLoadAsk && !save) {
    drawStringCenter(gs, slot_text(buf, pick(gs, "DATA.{0}をLOADしますか？", "Load File {0}?"), n), 480, 220);
    draw_answers(gs, app, app.selAsk);
  } else if (pha == kSaveAsk && save) {
    // The wording warns of an overwrite when the summary shows the chosen slot as used.
    const std::string_view q = slot_used(app, app.menu_sel)
                                   ? pick(gs, "DATA.{0}に上書きセーブしますか？", "Overwrite File {0}?")
                                   : pick(gs, "DATA.{0}にセーブしますか？", "Save to File {0}?");
    drawStringCenter(gs, slot_text(buf, q, n), 480, 220);
    draw_answers(gs, app, app.selAsk);
  } else if (pha == kSaved && save) {
    drawStringCenter(gs, slot_text(buf, pick(gs, "Data.{0}にSAVEしました｡", "Saved to File {0}."), n), 480,
                     249);
    draw_next_mark(gs, app);
  } else if (pha == kSaveFailed && save) {
    drawStringCenter(
        gs, slot_text(buf, pick(gs, "Data.{0}にSAVEできませんでした｡", "Could not save to File {0}."), n),
        480, 229);
    drawStringCenter(
        gs, pick(gs, "空き容量や設定等をご確認ください。", "Please check settings and available memory."),
        480, 259);
    draw_next_mark(gs, app);
  } else if (leaving) {
    drawStringCenter(gs, pick(gs, "タイトルに戻りますか？", "Return to title?"), 480, 220);
    draw_answers(gs, app, app.genFlg);
  }
}

// Whether the slot list takes taps in this game phase and sub-phase.
bool list_live(const GameLib& app) {
  // A nonzero genCnt means the title question has the buttons.
  if (app.genCnt != 0) return false;
  const int16_t s = app.sys_menu_pha;
  switch (app.gamPha) {
    case pha::kLoad:
    case pha::kBattle:
      return s == kLoadList;
    case pha::kField:
      return s == kLoadList || s == kSaveList;
    case pha::kSave:
      return s == kSaveList;
    default:
      return false;
  }
}

void draw_place(gameSystem& gs, GameLib& app, const std::array<int16_t, 114>& sum, int32_t x, int32_t y) {
  // Just the low byte holds the place: 0x00FF reads as -1 and shows the no-data name.
  const auto place = static_cast<int8_t>(sum[kSumPlace]);
  if (place < 0 || place >= kMapNameCount) {
    drawString_sub(gs, app, text_of(gs.japan, map_str, e_map_str, kMapNameNoData), x + 372, y + 32, 1);
    return;
  }
  std::string_view name = text_of(gs.japan, map_str, e_map_str, place);
  std::array<char, 96> buf{};
  if (place == 0 && sum[kSumStory] >= 10) {
    const std::string_view base = text_of(gs.japan, map_str, e_map_str, 0);
    // The marker has to open both texts, since exactly the first three characters are dropped and
    // the place name is printed before the rest.
    const std::string_view fmt = pick(gs, "{0}（ヴェルタリア）", "{0} (Veltaria)");
    const int len = std::snprintf(buf.data(), buf.size(), "%.*s%.*s", static_cast<int>(base.size()),
                                  base.data(), static_cast<int>(fmt.size() - 3), fmt.data() + 3);
    name = {buf.data(), static_cast<size_t>(std::clamp(len, 0, static_cast<int>(buf.size()) - 1))};
  }
  drawString_sub(gs, app, name, x + 372, y + 32, 1);
  // Bit 2 or 4 of the used entry adds a star: 1 gives none, 3 does. It starts 64 units left of the
  // centred name; a name 100 wide begins at x + 322 and the star at x + 258.
  if ((sum[kSumUsed] & 6) != 0) drawString_sub(gs, app, "☆", x - str_getWidth(gs, name) / 2 + 308, y + 32, 0);
}

}  // namespace

// ------------------------------------------------------------------ opening

void menu_load_init(gameSystem& gs, GameLib& app) {
  open_common(gs, app);
  btl_point_flush(gs, app);
  app.selGrp = 1;
  app.genFlg = 0;
  app.sftKeyChg = soft::kReturn;
  // On the title path no menu is pushed; the game phase drives the control and drawing functions.
  if (app.title_jump != 0) {
    set_phase(app.gamPha, pha::kLoad);
    app.sftKeyChg2 = soft::kNone;
    menu_bup_img_set(gs, app);
  } else {
    add_menu(gs, menu_load_ctrl, menu_load_draw, menu_load_ret);
    app.sub_cock_draw_cancel_flg = 1;
  }
  app.menu_title = pick(gs, "ロード", "Load");
  app.sys_menu_pha = kLoadList;
}

void menu_save_init(gameSystem& gs, GameLib& app) {
  open_common(gs, app);
  app.sftKeyChg = soft::kReturn;
  if (app.title_jump != 0) {
    set_phase(app.gamPha, pha::kSave);
    app.sftKeyChg2 = soft::kNone;
  } else {
    add_menu(gs, menu_save_ctrl, menu_save_draw, menu_save_ret);
    app.sub_cock_draw_cancel_flg = 1;
  }
  // Overrides the label set above, so it has to stay after it.
  if (app.clr_save_flg != 0) {
    app.sftKeyChg2 = soft::kNone;
    app.sftKeyChg = soft::kTitle;
  }
  app.selGrp = 1;
  app.genFlg = 0;
  // menu_save_ctrl reads a 1 here as an open title question, so the list must start from 0.
  app.genCnt = 0;
  app.menu_title = pick(gs, "セーブ", "Save");
  app.sys_menu_pha = kSaveList;
}

// ------------------------------------------------------------------ control

void menu_load_ctrl(gameSystem& gs, GameLib& app) {
  if (input_held_off(app)) return;
  // Set when the back key has closed the question. The sub-phase is then the list again, and the
  // test at the end would otherwise leave the screen on the same press.
  bool back_taken = false;
  if (app.sys_menu_pha == kLoadList) {
    // Picking an empty slot does nothing here, whereas the save screen accepts used and empty
    // slots alike.
    if (slot_chosen(gs, app) >= 0 && slot_used(app, app.menu_sel)) {
      ask_open(app);
      app.sys_menu_pha = kLoadAsk;
    }
  } else if (app.sys_menu_pha == kLoadAsk) {
    // Title path only; on the menu stack menu_load_ret closes the question.
    if (app.title_jump != 0 && (app.joyTrg & _KEY_DIR_SOFT1) != 0) {
      snd_req_sub(gs, app, se::kDecide, 1);
      app.sys_menu_pha = kLoadList;
      app.sftKeyChg2 = soft::kNone;
      back_taken = true;
    } else {
      int32_t sel = app.selAsk;
      const bool decided = answer_step(gs, app, sel);
      app.selAsk = sel;
      if (decided) {
        snd_req_sub(gs, app, se::kDecide, 1);
        if (app.selAsk != 0) {
          app.sys_menu_pha = kLoadList;
          app.sftKeyChg2 = soft::kNone;
        } else {
          load_slot(gs, app);
          // Skips the back-key test, since a refused load has already put the sub-phase back to
          // the list.
          return;
        }
      }
    }
  }
  if (app.title_jump != 0 && !back_taken && app.sys_menu_pha == kLoadList && app.genCnt == 0 &&
      (app.joyTrg & _KEY_DIR_SOFT1) != 0)
    load_title_back(gs, app);
}

void menu_save_ctrl(gameSystem& gs, GameLib& app) {
  // Set before the hold-off test, so the point menu's layer is asked for even in steps that take
  // no input.
  if (gs.kakin_shop_flg == kShopOverPointMenu || gs.kakin_shop_flg == kShopSaved)
    app.cptDrw |= layer::kPointMenu;
  if (input_held_off(app)) return;
  // The play time to store is the one at the start of the step.
  const int64_t t = now_get_game_time(gs, app);
  bool back_taken = false;
  switch (app.sys_menu_pha) {
    case kSaveList:
      if (app.genCnt == 1) {
        back_taken = return_to_title_step(gs, app);
        // Yes has already set the next game phase; nothing more may run for this screen.
        if (app.gamPha == pha::kTitleSetup) return;
        break;
      }
      if (slot_chosen(gs, app) >= 0) {
        ask_open(app);
        app.sys_menu_pha = kSaveAsk;
        app.sftKeyChg = soft::kReturn;
      }
      break;
    case kSaveAsk: {
      if (app.title_jump != 0 && (app.joyTrg & _KEY_DIR_SOFT1) != 0) {
        snd_req_sub(gs, app, se::kDecide, 1);
        to_save_list(app);
        app.sftKeyChg2 = soft::kNone;
        back_taken = true;
        break;
      }
      int32_t sel = app.selAsk;
      const bool decided = answer_step(gs, app, sel);
      app.selAsk = sel;
      if (!decided) break;
      snd_req_sub(gs, app, se::kDecide, 1);
      // Must precede save_slot, which replaces this sub-phase and label with those of the result
      // page. The other way round, the result would never show.
      to_save_list(app);
      if (app.selAsk == 0) save_slot(gs, app, t);
      break;
    }
    case kSaved:
    case kSaveFailed:
      save_result_step(gs, app);
      // Returns at once, so the key that closes the result page is not tested again as a back key.
      return;
    default:
      break;
  }
  if (app.title_jump != 0 && !back_taken && app.sys_menu_pha == kSaveList && app.genCnt == 0 &&
      (app.joyTrg & _KEY_DIR_SOFT1) != 0)
    save_title_back(gs, app);
}

// ------------------------------------------------------------------ return

void menu_load_ret(gameSystem& gs, GameLib& app) {
  // Back on the question closes just the question; a second back closes the screen.
  if (app.sys_menu_pha == kLoadAsk) {
    app.sys_menu_pha = kLoadList;
    app.sftKeyChg2 = soft::kNone;
    return;
  }
  menu_sys_sel_init(app);
  app.title_jump = 0;
  app.sub_cock_draw_cancel_flg = 0;
  app.menu_title = menu_sys_title(gs);
  kill_menu(gs);
}

void menu_save_ret(gameSystem& gs, GameLib& app) {
  if (gs.kakin_shop_flg == kShopOverPointMenu || gs.kakin_shop_flg == kShopSaved)
    app.cptDrw |= layer::kPointMenu;
  if (app.sys_menu_pha == kSaveAsk) {
    to_save_list(app);
    app.sftKeyChg2 = soft::kNone;
    return;
  }
  if (app.sys_menu_pha != kSaveList) return;  // the result waits for its own key
  menu_sys_sel_init(app);
  app.sub_cock_draw_cancel_flg = 0;
  // Opened by the save shortcut, there is no system menu title to go back to.
  if (app.scut_save_flg == 0) app.menu_title = menu_sys_title(gs);
  // Leaving without a save: the point menu's cursor is copied back from selUse, selEqu and
  // selSubMnu, and selGrp has to be set before it is passed on.
  if (gs.kakin_shop_flg == kShopOverPointMenu) {
    app.sftKeyChg = soft::kReturn;
    app.sftKeyChg2 = soft::kNone;
    gs.kakin_shop_flg = 1;
    app.map_rewrite_flg = 1;
    gs.kakin_jump_flg = 0;
    app.selGrp = app.selUse;
    app.selSys = app.selEqu;
    app.selAsk = app.selSubMnu;
    kakin_sel_ctrl_init(gs, app, app.selGrp);
  }
  kill_menu(gs);
}

// ------------------------------------------------------------------ drawing

void menu_load_draw(gameSystem& gs, GameLib& app) {
  draw_screen(gs, app, false);
}

void menu_save_draw(gameSystem& gs, GameLib& app) {
  draw_screen(gs, app, true);
}

void save_item_draw(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t sel) {
  const auto* sum = summary(app, idx);
  if (sum == nullptr) return;
  const bool live = list_live(app);
  const bool cursor = idx == sel;
  // The 0x8000 bit is added for the cursor's slot while the list has the focus.
  const int32_t mode = cursor && (app.selGrp != 0 || app.title_jump != 0) ? 0x8020 : 0x20;
  // Only a live list gets panels tied to buttons; otherwise the same frame is drawn without one.
  if (live) {
    draw_win_cur_area(gs, app, x, y, 754, 88, mode, kSlotButton + idx);
  } else {
    window_draw(gs, app, x, y, 754, 88, mode);
  }
  if (cursor && live) {
    __setColor(gs, app, 0xFFFF00);
    drawString_sub(gs, app, app.menu_one_page_data[at(idx)], x + 20, y + 7, 4);
  } else {
    __setColor(gs, app, 0xFFFFFF);
    drawString_sub(gs, app, app.menu_one_page_data[at(idx)], x + 20, y + 7, 0);
  }
  __setColor(gs, app, 0xFFFFFF);
  setFont(gs, app, 36);
  const bool used = (*sum)[kSumUsed] != 0;
  if (used) {
    draw_place(gs, app, *sum, x, y);
    setFont(gs, app, 26);
    const int32_t level = (*sum)[kSumDifficulty];
    if (level >= 0 && level < kDifficulties)
      drawString_sub(gs, app, opt_dat_text(gs.japan, opt_dat_idx[kDifficultyRow], level), x + 655, y + 57, 1);
  } else {
    drawString_sub(gs, app, text_of(gs.japan, map_str, e_map_str, kMapNameNoData), x + 372, y + 32, 1);
  }
  setFont(gs, app, 26);
  // The party row belongs to the cursor's slot; the other panels are finished here.
  if (!cursor) return;
  for (int32_t i = 0; i < kSlotPanels; ++i) {
    const int32_t px = 1 + 192 * i - gs.screen_ofx;
    const int32_t c = (*sum)[kSumParty + at(i)];
    // An unused slot or an entry outside 0-5 leaves an empty frame, so five frames are drawn in
    // either case.
    if (used && c >= 0 && c < kCharacters) {
      window_draw(gs, app, px, 456, 190, 184, 0x400);
      // ply_stat_one_draw is given the character but not its place in the party, so the place is
      // left in app beforehand.
      app.save_item_chr_idx = static_cast<int16_t>(i);
      ply_stat_one_draw(gs, app, px, 456, c, kPanelSlot, 0);
      draw_ptn_sub(gs, app, 370, px, 456, 100, 100, 0);
    } else {
      window_draw(gs, app, px, 456, 190, 184, 0x200);
    }
  }
}

}  // namespace game
