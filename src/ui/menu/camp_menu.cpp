/*
 * Runs one step of the camp menu and sends it to a single branch: the slide, an item or skill
 * target window, the open screen, or the top page. mnuFlg holds what is open and is copied into
 * the draw layers at the end of the step. A chosen entry runs its opening handler, and from the
 * next step on its screen is driven through the menu stack. When that stack is found empty,
 * control goes back to where the screen was opened from.
 */
#include "ui/menu/camp_menu.h"

#include <array>
#include <span>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "data/tables/host_tables.h"
#include "graphics/pictures.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "ui/menu.h"
#include "ui/menu/field_use.h"
#include "ui/menu/menu_entries.h"
#include "ui/screens/help_screen.h"
#include "ui/screens/quest_screen.h"

namespace game {

namespace {

// Soft-key labels.
constexpr int32_t kSlideSteps = 5;
// Screen buttons of the top page: the entries outside the member pick; in
// it the party panels, then the entries from button 6 on.
constexpr int64_t kScreenButtons = 0xFFFF000;
// Ten bits from bit 12 up, one for each entry of the top page.
constexpr int64_t kEntryButtons = 0x3FF000;
// While a member is picked, buttons 0-5 are the party panels and the entries move up by six:
// button 9 is entry 3.
constexpr int32_t kPickPanels = 6;
constexpr int64_t kPickMoveKeys = _KEY_DIR_RIGHT | _KEY_DIR_LEFT;
// The system screen's entries and the phases of its save results.
constexpr int32_t kItemsEntry = 0, kSystemEntry = 9;
constexpr int32_t kSysSave = 0, kSysTitle = 2;
constexpr int16_t kSaveResultA = 27, kSaveResultB = 28;

// The opening handlers of the ten entries, by entry.
constexpr std::array<MenuHandler, kMenuEntries> kEntryInit{
    menu_item_init, menu_skill_init, menu_jewel_init,  menu_memo_init, menu_kakin_init,
    menu_stat_init, menu_soubi_init, menu_narabi_init, menu_help_init, menu_sys_init};

// The menu busts of characters 0-4: their rectangles and first patterns.
constexpr std::array<std::span<const int16_t>, 5> kBustPtn{bup00_ptn, bup01_ptn, bup02_ptn, bup03_ptn,
                                                           bup04_ptn};
// Runs parallel to kBustPtn; both are indexed by the same sheet number.
constexpr std::array<int32_t, 5> kBustFirst{785, 818, 851, 885, 918};
constexpr int32_t kBustSlot = 4;

// Takes the back press out of joyTrg, so code that reads the keys later in this step does not act
// on it again.
void clear_back_key(GameLib& app) {
  app.joyTrg &= ~_KEY_DIR_SOFT1;
}

int32_t map_soft_key(const GameLib& app) {
  return app.scr_flg[save_flag::kCampMenuSwitch] != 0 ? soft::kMap : soft::kNone;
}

// Soft key 1 is the way back, except where the screen under it waits on
// something of its own.
void default_soft_key(gameSystem& gs, GameLib& app) {
  // Returning here leaves sftKeyChg as the screen set it. Values 0 and 2 of kakin_shop_flg still
  // get the normal key.
  if (app.show_skill_flg != 0 || (app.mnuFlg & mnu::kWarpItem) != 0 ||
      (gs.kakin_shop_flg != 0 && gs.kakin_shop_flg != 2))
    return;
  // While a gift is being answered the step ignores the back key, so no label offers it.
  const bool gift = app.selMnu == kItemsEntry && (app.mnuFlg & mnu::kScreen) != 0 &&
                    (app.mnuFlg & mnu::kGiftGauge) != 0 && app.genFlg != 0;
  const bool sys_busy =
      app.selMnu == kSystemEntry &&
      ((app.selSys == kSysTitle && app.efe_draw_flg != 0) ||
       (app.selSys == kSysSave && (app.sys_menu_pha == kSaveResultA || app.sys_menu_pha == kSaveResultB)));
  app.sftKeyChg = gift || sys_busy ? soft::kNone : soft::kReturn;
}

// The status screen's bust sheet, loaded a few steps after it asked.
void bust_sheet_step(gameSystem& gs, GameLib& app) {
  // The low four bits are the sheet and the next four a countdown. 0x32 goes to 0x22, then to
  // 0x12, and the third step loads sheet 2.
  const int32_t f = gs.menu_stat_img_set_flg;
  if (f == 0) return;
  const int32_t wait = (f >> 4) & 0xF;
  if (wait > 1) {
    gs.menu_stat_img_set_flg = f - 0x10;
  } else if (wait == 1) {
    gs.menu_stat_img_set_flg = 0;
    const int32_t s = f & 0xF;
    // A sheet number without a bust is dropped: the request is already cleared and nothing loads.
    if (s < static_cast<int32_t>(kBustPtn.size())) {
      const auto i = static_cast<size_t>(s);
      image_ptn_set_name_png(gs, app, "set1", kBustSlot, kBustPtn[i], kBustFirst[i], s, kNoPalette);
    }
  }
}

void close_menu(gameSystem& gs, GameLib& app) {
  if (app.gamPha == pha::kField) {
    // The screens step out first; what they leave behind is set below.
    kill_menu_ret_all(gs, app);
    // Has to follow kill_menu_ret_all, which sets both soft keys to none.
    app.sftKeyChg2 = map_soft_key(app);
    app.ply_next_pos_wait = 5;
  }
  app.mnuFlg = 0;
  app.map_rewrite_flg = 1;
  gs.shared_data->key_spr_not_draw = 0;
  app.cptDrw &= ~mnu::kTopPage;
  app.scr_hensu[save_var::kMessageWindowState] = 0;
  app.sftKeyChg = soft::kMenu;
  clear_back_key(app);
}

// The sign of menu_act_time gives the direction. Negative values count up to 0 and leave the menu
// open; positive ones count down and close it on reaching 0, so kSlideSteps closes on the fifth
// step.
void slide(gameSystem& gs, GameLib& app) {
  app.sftKeyChg = soft::kNone;
  if (app.menu_act_time < 0) {
    ++app.menu_act_time;
    return;
  }
  --app.menu_act_time;
  if (app.menu_act_time == 0) close_menu(gs, app);
}

// The last screen closed: back to the point menu it came from, out of the
// save shortcut, or back to the top page.
void screens_closed(gameSystem& gs, GameLib& app) {
  if (gs.kakin_jump_flg != 0) {
    gs.kakin_jump_flg = 0;
    app.mnuFlg = 0;
    app.sftKeyChg2 = soft::kNone;
    app.sftKeyChg = soft::kReturn;
    app.cptDrw &= ~mnu::kTopPage;
    app.map_rewrite_flg = 1;
    app.scr_hensu[save_var::kMessageWindowState] = 0;
    clear_back_key(app);
    // The three cursors of the point menu come back from selEqu, selUse and selSubMnu, so those
    // must still hold their values here.
    app.selSys = app.selEqu;
    app.selGrp = app.selUse;
    app.selAsk = app.selSubMnu;
    kakin_sel_ctrl_init(gs, app, app.selUse);
  } else if (app.scut_save_flg == 1) {
    // The save shortcut opened its screen without a top page to go back to, so the whole menu ends
    // here instead of the screen alone.
    app.scut_save_flg = 0;
    app.mnuFlg = 0;
    app.map_rewrite_flg = 1;
    gs.shared_data->key_spr_not_draw = 0;
    app.cptDrw &= ~mnu::kTopPage;
    app.scr_hensu[save_var::kMessageWindowState] = 0;
    app.sftKeyChg2 = map_soft_key(app);
    app.sftKeyChg = soft::kMenu;
    clear_back_key(app);
  } else {
    app.sftKeyChg2 = soft::kNone;
    app.map_rewrite_flg = 1;
    app.mnuFlg &= ~mnu::kScreen;
  }
}

void open_screen(gameSystem& gs, GameLib& app) {
  app.cptDrw |= layer::kPartyPanel;
  if ((app.joyTrg & _KEY_DIR_SOFT1) == 0) {
    menu_exec(gs, app, kMenuCtrl);
  } else {
    // Back does not pop the level by itself; the screen's return handler decides whether to step
    // back inside the screen or to close.
    menu_exec(gs, app, kMenuRet);
    if (gs.menu_ret_snd_cancel_flg != 0) {
      // A one-time request from the return handler to leave out the sound; it is cleared as it is
      // used.
      gs.menu_ret_snd_cancel_flg = 0;
    } else {
      snd_req_sub(gs, app, se::kDecide, 1);
    }
  }
  // Also a screen that popped itself, or one that never opened.
  if (gs.delegate_idx == 0) screens_closed(gs, app);
}

void run_entry(gameSystem& gs, GameLib& app) {
  if (app.selMnu < 0 || app.selMnu >= kMenuEntries) return;
  kEntryInit[static_cast<size_t>(app.selMnu)](gs, app);
}

void decide(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  // Cursors are reset for a fresh entry. When a member pick is being confirmed they stay, as the
  // same entry is then run a second time for the chosen member.
  if (app.show_chr_sel == 0) {
    menu_cursors_reset(app);
    app.cptDrw &= ~layer::kMessage;
    app.selEqu = app.selSubMnu = app.selUse = app.selSys = 0;
    app.sftKeyChg2 = soft::kNone;
  }
  // The bit is set even if the handler pushes no screen; open_screen then meets an empty stack and
  // screens_closed takes the bit down.
  app.mnuFlg |= mnu::kScreen;
  run_entry(gs, app);
}

void pick_entry(gameSystem& gs, GameLib& app, int32_t entry) {
  app.selMnu = entry;
  menu_top_sel_init(gs, app, entry);
  decide(gs, app);
}

void top_page(gameSystem& gs, GameLib& app) {
  const int64_t trg = app.joyTrg;
  const bool picking = app.show_chr_sel != 0;
  if (trg & _KEY_DIR_SOFT1) {
    snd_req_sub(gs, app, se::kDecide, 1);
    // Back first leaves the member pick and puts the grid cursor on the entry again; a further
    // press starts the closing slide.
    if (picking) {
      app.show_chr_sel = 0;
      app.sftKeyChg2 = soft::kNone;
      menu_top_sel_init(gs, app, app.selMnu);
    } else {
      app.menu_act_time = kSlideSteps;
    }
  } else if (trg & _KEY_DIR_SELECT) {
    decide(gs, app);
  } else if (trg & kScreenButtons) {
    if (!picking) {
      const int32_t n = get_sc_key_idx(trg & kEntryButtons);
      if (n >= 0) pick_entry(gs, app, n);
      return;
    }
    const int32_t n = get_sc_key_idx(trg & kScreenButtons);
    if (n < kPickPanels) {
      app.show_chr = static_cast<int8_t>(n);
      // A tapped panel both selects the member and confirms, with show_chr_sel still set so that
      // decide keeps the cursors.
      decide(gs, app);
    } else if (n - kPickPanels != app.selMnu) {
      // Tapping another entry abandons the pick and opens that entry; tapping the entry already
      // being picked for does nothing.
      app.show_chr_sel = 0;
      pick_entry(gs, app, n - kPickPanels);
    }
  } else if (!picking) {
    app.selMnu = sel_ctrl(gs, app);
  } else if (app.joyCnt & kPickMoveKeys) {
    // show_chr is rewritten only while left or right is held, so it keeps its value in the other
    // steps.
    app.show_chr = static_cast<int8_t>(sel_ctrl(gs, app));
  }
}

}  // namespace

void menu_top_sel_init(gameSystem&, GameLib& app, int32_t entry) {
  // Both the entry grid and the member pick use the shared sel fields, so the grid has to be set
  // up again after anything else has used them.
  app.selVec = 2;
  app.selXlen = kMenuEntryColumns;
  app.selLoopMode = 1;
  app.selMax = kMenuEntries;
  app.selNum = entry >= 0 && entry < kMenuEntries ? entry : 0;
}

void menu_ctrl(gameSystem& gs, GameLib& app) {
  // Runs first so that the branches below can overrule it, as slide does with no key and
  // close_menu with the menu key.
  default_soft_key(gs, app);
  bust_sheet_step(gs, app);
  if (app.menu_act_time != 0) {
    slide(gs, app);
  } else if (app.mnuFlg & (mnu::kGiftGauge | mnu::kItemTarget)) {
    // The target windows open over a screen whose own bit can still be set, so they are tested
    // before kScreen.
    menu_item_use_ctrl(gs, app);
  } else if (app.mnuFlg & mnu::kSkillTarget) {
    menu_skill_use_ctrl(gs, app);
  } else if (app.mnuFlg & mnu::kScreen) {
    open_screen(gs, app);
  } else {
    top_page(gs, app);
  }
  // Bits are only added here; dropping a bit from mnuFlg does not remove its layer in this step.
  app.cptDrw |= app.mnuFlg;
}

}  // namespace game
