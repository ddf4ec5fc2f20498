/*
 * Lists the party's items by tab and starts their use, both from the camp menu and in battle.
 * menu_item_init builds the first list and puts the control, draw and back handlers on the menu
 * stack. selSys tells where the cursor is, 0 on the tabs and 1 in the list, while selGrp holds the
 * tab and itemIdx the entry. A decision goes to battle_use or field_use, which check the item and
 * then hand over through the battle phase or through mnuFlg bits. While a target or gauge bit is
 * set, control and drawing here stand still.
 */
#include "ui/screens/item_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/numbering.h"
#include "base/sound.h"
#include "battle/flow/item_screens.h"
#include "battle/rules/targets.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/item_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/cursor.h"
#include "input/drag.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/items.h"
#include "state/party.h"
#include "state/save_map.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/screens/warp_screen.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/list_renderer.h"

namespace game {

namespace {

// Tabs and the item group each lists.
constexpr int32_t kTabs = 4;
// Indexed by selGrp; the values are what item_list_make takes as its group.
constexpr std::array<int32_t, kTabs> kTabGroup{0, 1, 8, 4};
constexpr int32_t kTabPtn = 292, kTabX = 186, kTabStep = 162, kTabY = 4, kBattleTabX = 429;
constexpr int64_t kTabButtons = 0xF000;  // screen buttons 0-3
constexpr int32_t kTabPulseWait = 2;

// The list on drag list 0: two columns of three rows.
constexpr int32_t kListX = 95, kListY = 83, kCellW = 377, kCellH = 100, kPitchX = 393, kPitchY = 114;
constexpr int32_t kAreaY = 33, kAreaW = 786, kAreaH = 442, kAreaCellY = 50;
constexpr int32_t kRows = 3, kColumns = 2, kShown = kRows * kColumns;
constexpr int32_t kDrawItems = 0;
// Its scroll bar: the thumb travels 30 units in from either end.
constexpr int32_t kBarX = 922, kBarY = 88, kBarLen = 315;
// Starts at 118 and travels 255.
constexpr int32_t kBarStart = kBarY + 30, kBarTravel = kBarLen - 60;

// Description window and texts.
constexpr int32_t kInfoY = 419, kInfoH = 78, kInfoMode = 8, kInfoX = 96, kInfoLine1 = 429, kInfoLine2 = 461;
constexpr int32_t kMenuLineY = 70;
constexpr int32_t kTextSize = 26, kWhite = 0xFFFFFF, kEmptyX = 480, kEmptyY = 235;

// Columns of the item tables.
constexpr size_t kDatKind = 0, kDatCode = 2, kEffRange = 1, kEffBits = 2, kEffSkill = 4;
// Bit of the kind column without which field_use refuses the item.
constexpr int32_t kKindField = 0x10;
// Bit of the effect row that guarded_battle can forbid.
constexpr int32_t kEffGuarded = 0x80;
constexpr int32_t kLastUseItem = 89;

// Effect codes that steer a use.
constexpr int32_t kCodeRevive = 25, kCodeCastsSkill = 27, kCodeWarp = 41, kCodeGift = 67;
constexpr int32_t kCodeMultiUseBelow = 18, kCodeMultiUseFirst = 29, kCodeMultiUseLast = 34;

// Battle.
constexpr std::array<int32_t, 5> kGuardedBattles{149, 150, 160, 168, 192};

// The world maps the warp item works on.
constexpr int32_t kWorldMap = 0, kWorldMap2 = 33;

// Menu bits that stop the screen's own control and draw, and those that
// keep its tabs untouchable.
constexpr int32_t kHandedOver = mnu::kItemTarget | mnu::kGiftGauge;
// The warp bit is here but not in kHandedOver, because this screen goes on being drawn beneath the
// warp map.
constexpr int32_t kTabsOff = mnu::kItemTarget | mnu::kSkillTarget | mnu::kWarpItem | mnu::kGiftGauge;

bool is_item(int32_t n) {
  return n >= 0 && n < kItemCount;
}

// The stored count is held to the size of the array, so loops and spans built on it cannot run
// past the list.
int32_t count(const GameLib& app) {
  return std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
}

// The list entry at `i`, -1 when that is no item.
int32_t entry(const GameLib& app, int32_t i) {
  if (i < 0 || i >= count(app)) return -1;
  const int32_t n = app.have_item_list[at(i)];
  return is_item(n) ? n : -1;
}

// The item must be a valid number, as entry() returns it; only a short row is caught, and its
// missing column reads as 0.
int32_t dat(int32_t item, size_t col) {
  const auto row = item_dat_tbl[at(item)];
  return col < row.size() ? row[col] : 0;
}

// Also takes items outside the effect table and gives 0 for them, unlike dat().
int32_t eff(int32_t item, size_t col) {
  if (item < 0 || at(item) >= item_effect_no_tbl.size()) return 0;
  const auto row = item_effect_no_tbl[at(item)];
  return col < row.size() ? row[col] : 0;
}

int32_t held(const GameLib& app, int32_t item) {
  return app.scr_flg[at(save_flag::item_held(item))];
}

// Gives the shared cursor to the tabs. field_use gives the same fields to the members, so they are
// set again on each way back to the tabs.
void tab_cursor(GameLib& app, int32_t tab) {
  app.selMax = kTabs;
  app.selLoopMode = 0;
  app.selVec = 1;
  app.selXlen = 1;
  app.selNum = tab;
}

// The list is made before the drag buttons, which need its new length. The cursor goes back to the
// first entry because the old place means nothing in another group.
void list_tab(gameSystem& gs, GameLib& app, int32_t tab) {
  app.itemIdx = app.itemIdxSta = 0;
  app.selGrp = tab;
  item_list_make(app, kTabGroup[at(tab)]);
  drag_button_init(gs, 0, 1, kCellW, kCellH, app.have_item_list_max, kRows, kColumns, 0);
}

// Leaves selNum alone; the caller must set it within max.
void member_cursor(GameLib& app, int32_t max) {
  app.selVec = 0;
  app.selLoopMode = 0;
  app.selXlen = 1;
  app.selMax = max;
}

// A tapped tab; true when one was (the step ends there).
bool tab_tap(gameSystem& gs, GameLib& app) {
  if ((app.joyCnt & keys::kHeld) != 0 || (app.joyTrg & kTabButtons) == 0) return false;
  const int32_t n = get_sc_key_idx(app.joyTrg & kTabButtons);
  if (n < 0 || n >= kTabs) return false;
  // The open tab swallows the tap without rebuilding the list, so the scroll place is kept.
  if (n == app.selGrp) return true;
  snd_req_sub(gs, app, se::kMove, 1);
  list_tab(gs, app, n);
  tab_cursor(app, n);
  // An empty group leaves the cursor on the tabs, since the list has nothing to stand on.
  app.selSys = count(app) > 0 ? 1 : 0;
  return true;
}

// True in a running arena or in one of the listed battles.
bool guarded_battle(const GameLib& app) {
  if (app.scr_flg[at(save_flag::kArenaRunning)] != 0) return true;
  const int32_t battle = app.scr_hensu[at(save_var::kFacilityParam)];
  return std::find(kGuardedBattles.begin(), kGuardedBattles.end(), battle) != kGuardedBattles.end();
}

// Keeps the phase to go back to. With the stack full or its index out of range the phase is
// dropped rather than written outside the array.
void ret_pha_push(GameLib& app, int32_t pha) {
  if (app.ret_btl_pha_idx < 0 || app.ret_btl_pha_idx >= static_cast<int32_t>(app.ret_btl_pha.size())) return;
  app.ret_btl_pha[at(app.ret_btl_pha_idx)] = pha;
  ++app.ret_btl_pha_idx;
}

// The item command's choice: to the target choice, among the party or for
// an item that casts a skill among the enemies.
void battle_use(gameSystem& gs, GameLib& app, int32_t item) {
  // The refusals all come before the first write, so a refused item leaves the battle state as it
  // was and makes no sound.
  if (item > kLastUseItem) return;
  const int32_t code = dat(item, kDatCode);
  if (code == kCodeRevive && btl_revival_refused(app)) return;
  if ((eff(item, kEffBits) & kEffGuarded) != 0 && guarded_battle(app)) return;
  // Taken before btl_pha is changed, so that the phase pushed at the end is the one the choice
  // came from.
  const int32_t pha = app.btl_pha;
  const bool casts = code == kCodeCastsSkill;
  app.btl_com_dat = btl_act::kItem;
  app.tag_set_flg = false;
  app.not_flip_cnt = 1;
  app.btl_pha = casts ? bpha::kChooseEnemy : bpha::kChooseAlly;
  if (casts) {
    app.area_check = 0;
    // Passes on the skill the item casts, from the item's effect row.
    app.skillIdxSta = static_cast<int16_t>(eff(item, kEffSkill));
  }
  // Side 1 is the enemies and 0 the party; the item's range column sets how far the choice
  // reaches.
  fast_tag_set_sub(gs, app, casts ? 1 : 0, 0, eff(item, kEffRange));
  snd_req_sub(gs, app, se::kDecide, 1);
  ret_pha_push(app, pha);
}

// Codes whose use covers everyone, so no member is picked.
bool whole_party(int32_t code) {
  return (code >= 6 && code <= 8) || code == 36 || code == 38 || code == 39;
}

// Codes for which field_use offers the "max use" soft key: those below 18 and 29 to 34.
bool multi_use(int32_t code) {
  return code < kCodeMultiUseBelow || (code >= kCodeMultiUseFirst && code <= kCodeMultiUseLast);
}

bool warp_allowed(const GameLib& app) {
  const int32_t map = app.scr_hensu[at(save_var::kMapNumber)];
  return app.scr_hensu[at(save_var::kItemMenuState)] == 0 && (map == kWorldMap || map == kWorldMap2);
}

// The use of a chosen item in the field: the camp menu controller takes it
// over from here.
void field_use(gameSystem& gs, GameLib& app, int32_t item) {
  // An item with none left or without the field bit does nothing at all, not even a sound.
  if (held(app, item) == 0 || (dat(item, kDatKind) & kKindField) == 0) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  app.sftKeyChg2 = soft::kNone;
  const int32_t code = dat(item, kDatCode);
  if (whole_party(code)) {
    app.item_use_mode = 2;
    // A single cursor place, because the use goes to the whole party at once.
    member_cursor(app, 1);
    app.selNum = 0;
    app.sub_cock_draw_cancel_flg = 1;
    app.mnuFlg |= mnu::kItemTarget;
  } else if (code == kCodeWarp) {
    if (!warp_allowed(app)) {
      // The refusal is shown as a dialog and the item screen stays as it is; tabs_draw stops
      // asking for tab touches while dialogFlg is set.
      app.dialogFlg = 2;
      app.sftKeyChg = soft::kNone;
      dialog(gs, app, gs.japan ? "使用出来ませんでした｡" : "Cannot use!");
    } else {
      app.mnuFlg |= mnu::kWarpItem;
      menu_item_warp_init(gs, app);
    }
  } else {
    app.item_use_mode = 1;
    member_cursor(app, app.player_max);
    // Starts on the member used last, or on the first if that number is now past the party.
    app.selNum = app.selUse < app.player_max ? app.selUse : 0;
    app.sub_cock_draw_cancel_flg = 1;
    app.mnuFlg |= code == kCodeGift ? mnu::kGiftGauge : mnu::kItemTarget;
    if (multi_use(code)) app.sftKeyChg2 = soft::kMaxUse;
  }
  app.last_cur_col = app.cur_col;
  app.max_use_mode = 0;
  app.use_item_wait_cnt = 0;
  // Also lets description_draw keep showing the item when using it up has emptied the list.
  app.use_item_num = static_cast<int16_t>(item);
}

void decide(gameSystem& gs, GameLib& app) {
  if (count(app) <= 0) return;
  // On the tabs, select only moves into the list; it takes a second press to use an item.
  if (app.selSys == 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.selSys = 1;
    return;
  }
  if (app.selGrp != 0) return;  // only use items are used from here
  const int32_t item = entry(app, app.itemIdx);
  if (item < 0) return;
  // Set for a refused item as well, since the checks come later.
  app.joy_wait = 3;
  if (app.battle_flg) {
    battle_use(gs, app, item);
  } else {
    field_use(gs, app, item);
  }
}

// The two lines of the item's description.
void description_draw(gameSystem& gs, GameLib& app) {
  // An entry that is no longer held shows no text. The item last used is a fallback for an empty
  // list only.
  int32_t item = -1;
  if (count(app) > 0) {
    const int32_t n = entry(app, app.itemIdx);
    if (n >= 0 && held(app, n) != 0) item = n;
  } else if (is_item(app.use_item_num)) {
    item = app.use_item_num;
  }
  if (item < 0) return;
  const auto& text = gs.japan ? item_setumei_tbl : e_item_setumei_tbl;
  const auto line = at(2 * item);
  if (line + 1 >= text.size()) return;
  setColor(gs, kWhite);
  _drawString(gs, text[line], kInfoX, kInfoLine1);
  _drawString(gs, text[line + 1], kInfoX, kInfoLine2);
}

void tabs_draw(gameSystem& gs, GameLib& app) {
  // Battle shows just the first tab's picture, at its own place, and asks for no touch areas.
  if (app.battle_flg) {
    draw_ptn_sub2(gs, app, kTabPtn, kBattleTabX, kTabY, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
    return;
  }
  const bool touch = (app.mnuFlg & kTabsOff) == 0 && app.dialogFlg == 0;
  // The open tab's brightness changes over time; the others are drawn at a steady 100.
  const int32_t lit = icade_col_par_get_sub(gs, app, kTabPulseWait);
  for (int32_t i = 0; i < kTabs; ++i) {
    const int32_t ptn = kTabPtn + i, x = kTabX + kTabStep * i;
    draw_ptn_sub2(gs, app, ptn, x, kTabY, 100, 100, 0, i == app.selGrp ? lit : 100, 100, 0, 0, 0, 0, 0, 0);
    // Touch areas are asked for with each draw, so leaving this out is what makes the tabs
    // untouchable.
    if (touch)
      sys_key_req(gs, KEY_DIR_0 + i, x, kTabY, get_ptn_width(gs, app, ptn), get_ptn_height(gs, app, ptn),
                  KEY_DRAW_PROC, KEY_ON_PROC);
  }
}

}  // namespace

void menu_item_init(gameSystem& gs, GameLib& app) {
  app.have_item_list_max = 0;
  app.sftKeyChg = soft::kReturn;
  app.show_item_sel = 0;
  app.selGrp = app.itemIdx = app.itemIdxSta = app.selSys = 0;
  // field_use takes this as the number of members to choose from.
  app.player_max = static_cast<int8_t>(player_num_get(app));
  // The screen's title, which the warp item's map shows over it.
  app.menu_title = gs.japan ? "アイテム" : "Items";
  // Must come before count() is asked below and before the drag buttons are set up with the
  // length.
  item_list_make(app, kTabGroup[0]);
  // Opened by touch, the finger goes on in the list.
  if ((app.joyTrg & _KEY_DIR_SELECT) == 0 && count(app) > 0) app.selSys = 1;
  tab_cursor(app, app.selGrp);
  gs.host.gsys.res_unload_req_flg = 1;
  drag_button_init(gs, 0, 1, kCellW, kCellH, app.have_item_list_max, kRows, kColumns, app.itemIdxSta);
  add_menu(gs, menu_item_ctrl, menu_item_draw, menu_item_ret);
}

// The order matters: a tab tap or a move on the scroll bar ends the step, so the same touch is not
// read again as a tap on the list. Select comes before cursor movement for the same reason.
void menu_item_ctrl(gameSystem& gs, GameLib& app) {
  if ((app.mnuFlg & kHandedOver) != 0) return;
  if (tab_tap(gs, app)) return;
  if (list_bar_step(gs, app, count(app), kBarStart, kBarTravel, kPitchY, kShown, kColumns)) return;
  // Kept so that a touch that picked another entry can be told from no touch at all.
  const int32_t before = app.itemIdx;
  app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 0, 6, 0);
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0) {
    decide(gs, app);
    return;
  }
  if (app.selSys == 1) {
    item_csr_ctrl(gs, app, kRows, count(app), kColumns);
    // Keeps the drag list at the row the cursor keys have scrolled to.
    drag_button_idx_chk(gs, 0, app.itemIdxSta);
    return;
  }
  // With the cursor on the tabs and no entry touched, the keys change tab; a touched entry takes
  // the cursor into the list instead.
  if (app.itemIdx == before) {
    const int32_t n = sel_ctrl(gs, app);
    if (n != app.selGrp && n >= 0 && n < kTabs) list_tab(gs, app, n);
  } else if (count(app) > 0) {
    app.selSys = 1;
  }
}

void menu_item_draw(gameSystem& gs, GameLib& app) {
  if ((app.mnuFlg & kHandedOver) != 0) return;
  const int32_t n = count(app);
  window_draw(gs, app, -gs.screen_ofx, kInfoY, gs.screen_width, kInfoH, kInfoMode);
  menu_line_draw(gs, app, -gs.screen_ofx, kMenuLineY, gs.screen_width);
  setFont(gs, app, kTextSize);
  description_draw(gs, app);
  tabs_draw(gs, app);
  // No drag area for an empty list, where there is nothing to pull.
  if (n > 0)
    drag_area_set(gs, 0, kListX, kAreaY, kAreaW, kAreaH, 0, kAreaCellY, kShown, kColumns, kCellW, kCellH,
                  kPitchX, kPitchY);
  const auto& names = gs.japan ? item_nam_tbl : e_item_nam_tbl;
  item_list_draw(gs, app, kListX, kListY, kCellW, kCellH, kPitchX, kPitchY,
                 std::span<const int16_t>(app.have_item_list.data(), at(n)), names, app.itemIdxSta, kShown, n,
                 kColumns, app.itemIdx, app.selSys == 1 ? -1 : -2, kDrawItems, -1);
  // Length, part shown and position, as row pitches. 9 items fill five rows, two more than fit: (9
  // - 3) / 2 = 3 pitches against 1 shown leaves 2 to travel. Six items or fewer leave none.
  draw_item_bar_analog(gs, app, kBarX, kBarY, kBarLen, std::max(0, (n - kRows) / kColumns) * kPitchY, kPitchY,
                       (app.itemIdxSta / kColumns) * kPitchY);
  if (n == 0) {
    setFont(gs, app, kTextSize);
    setColor(gs, kWhite);
    drawStringCenter(gs, gs.japan ? "何も持っていません" : "Nothing in inventory!", kEmptyX, kEmptyY);
  }
  // Last, so that the map lies over the list.
  if ((app.mnuFlg & mnu::kWarpItem) != 0) menu_item_warp_draw(gs, app);
}

void menu_item_ret(gameSystem& gs, GameLib& app) {
  // Without the back key flag the screen closes at once, even from the list; with it, the first
  // back goes from the list to the tabs.
  if (gs.backKeyOnFlg == 0) app.selSys = 0;
  if (app.selSys == 1) {
    tab_cursor(app, app.selGrp);
    app.selSys = 0;
    return;
  }
  menu_top_sel_init(gs, app, app.selMnu);
  app.sftKeyChg2 = soft::kNone;
  app.menu_title = gs.japan ? "メニュー" : "Menu";
  gs.host.gsys.res_unload_req_flg = 1;
  kill_menu(gs);
}

}  // namespace game
