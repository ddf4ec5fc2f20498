/*
 * Lets the player change the three equipment slots of a party member by hand or fill them with the
 * strongest items. Three fields steer it: show_chr picks the member, selEqu the slot, and
 * show_equ_sel whether the focus is on the slots (0) or the candidates (1). The candidate list
 * depends on member and slot, so it is rebuilt after a change to either and after equipping. The
 * dialog for the strongest items is a flag in mnuFlg with its page in selAsk, and it takes the
 * input before anything else. The back function leaves dialog, candidates and screen in that
 * order.
 */
#include "ui/screens/equip_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "base/codes/flags.h"
#include "base/codes/key_masks.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/numbering.h"
#include "base/sound.h"
#include "data/tables/equipment_tables.h"
#include "data/tables/jewel_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/pictures.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/equipment.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/menu_entries.h"
#include "ui/widgets/chr_names.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/equip_compare.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/list_renderer.h"
#include "ui/widgets/menu_bust.h"

namespace game {

namespace {

// Stands in the candidate list beside real item numbers, so code that indexes an item table has to
// rule it out first.
constexpr int32_t kTakeOff = 9999;
constexpr int32_t kEquipSlots = 3, kSlotRubix = 2;
constexpr int64_t kSideKeys = _KEY_DIR_LEFT | _KEY_DIR_RIGHT;

// Screen buttons: the three slots, the member arrows, the dialog's two
// choices and its whole-screen close.
constexpr int32_t kBtnPrev = 3, kBtnNext = 4, kBtnMember = 7, kBtnAll = 8, kBtnClose = 9;
// These are buttons 0 to 2, so the index of the pressed button is also the slot number.
constexpr int64_t kSlotButtons = keys::button(0) | keys::button(1) | keys::button(2);

// The bust of the member shown, loaded by the camp menu a few steps after
// it is asked for.
constexpr int32_t kBustSlot = 4, kBustWait = 0xA0, kBusts = 5;

// The candidates on drag list 0: one column of five cells.
constexpr int32_t kListX = 430, kListY = 85, kCellW = 387, kCellH = 85, kPitchY = 96, kShown = 5;
// 35 + 50 gives kListY, so the touch cells lie on the drawn ones; changing one of the three
// numbers alone would part them.
constexpr int32_t kAreaY = 35, kAreaH = 580, kAreaCellY = 50;
constexpr int32_t kDrawEquipment = 6;
constexpr int32_t kBarX = 922, kBarY = 85, kBarLen = 468;
constexpr int32_t kBarStart = kBarY + 30, kBarTravel = kBarLen - 60;

// The slot windows, slot i's row at 137 + 96 i.
constexpr int32_t kSlotX = 8, kSlotTop = 137, kSlotStep = 96, kSlotW = 387, kSlotH = 85;
constexpr int32_t kPtnSlotIcon = 327, kPtnAttack = 225, kPtnDefence = 226;

// Window modes.
constexpr int32_t kWinPlain = 8, kWinPicked = 0x8008, kWinPickedOpen = 0x28008, kWinDialog = 16;
constexpr int32_t kWinChoice = 256, kWinChoicePicked = 0x8100;

// The parameter box and its rows: label right-aligned at 101, value's last
// digit at 172, the compared value at 290 and the arrow at 213.
constexpr int32_t kPtnArrow = 423, kArrowX = 213, kNewX = 290, kLabelRight = 101, kValueX = 172;
constexpr int32_t kParamCap = 9999;
constexpr int32_t kDigitPlain = 0, kDigitRise = 2, kDigitFall = 1;
// One line of the parameter box: the index into the computed values, the height, the label picture
// and whether the value stops at kParamCap. Attack and defence are not capped.
struct Row {
  int32_t para, y, ptn;
  bool capped;
};
constexpr std::array<Row, 6> kRows{{
    {kParaAttack, 375, kPtnAttack, false},
    {kParaDefence, 405, kPtnDefence, false},
    {kParaStrength, 435, 228, true},
    {kParaIntelligence, 465, 230, true},
    {kParaVitality, 495, 229, true},
    {kParaSpeed, 525, 231, true},
}};

constexpr int32_t kTextSize = 26, kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kBlack = 0;
constexpr int32_t kOutline = 0x10, kCentre = 1, kCentreStrike = 5;

bool is_item(int32_t n) {
  return n >= 0 && n < kItemCount;
}

int32_t count(const GameLib& app) {
  return std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
}

// The candidate at `i`: an item, 9999 to take the slot's item off, -1 for
// nothing.
int32_t entry(const GameLib& app, int32_t i) {
  if (i < 0 || i >= count(app)) return -1;
  // Filters the list on reading, so a number that is neither an item nor the take-off code counts
  // as nothing there.
  const int32_t n = app.have_item_list[at(i)];
  return n == kTakeOff || is_item(n) ? n : -1;
}

// A slot number out of range falls back to 0, because the result indexes the equipment ranges and
// the saved slots.
int32_t slot(const GameLib& app) {
  return app.selEqu >= 0 && app.selEqu < kEquipSlots ? app.selEqu : 0;
}

int32_t party_size(const GameLib& app) {
  return std::clamp<int32_t>(app.player_max, 0, save_var::kPartyOrderCount);
}

int32_t slot_chr(const GameLib& app, int32_t i) {
  if (i < 0 || i >= save_var::kPartyOrderCount) return -1;
  // The party order is save data, so a character number out of range is treated as an empty place.
  const int32_t c = app.scr_hensu[at(save_var::kPartyOrder + i)];
  return c >= 0 && c < save_var::kCharacterCount ? c : -1;
}

int32_t shown_chr(const GameLib& app) {
  return slot_chr(app, app.show_chr);
}

// The item in slot s of character c, -1 for none or a number out of place.
int32_t worn(const GameLib& app, int32_t c, int32_t s) {
  const int32_t n = app.scr_hensu[at(save_var::equipment(s, c))];
  // Each slot accepts its own range of item numbers; an item of another kind in the slot counts as
  // nothing worn and shows as empty.
  const EquipRange& r = kEquipRanges[at(s)];
  return n >= r.lo && n <= r.hi ? n : -1;
}

bool dialog_open(const GameLib& app) {
  return (app.mnuFlg & mnu::kEquipSub) != 0;
}

// Sets the shared menu cursor for three entries in one column. It must run again when the focus
// returns to the slots or a tap picks another slot, so that selNum agrees with selEqu.
void slot_cursor(GameLib& app) {
  app.selXlen = 1;
  app.selVec = 0;
  app.selLoopMode = 0;
  app.selMax = kEquipSlots;
  app.selNum = slot(app);
}

// The candidates of the selected slot for the member shown, the cursor at
// the top.
void list_load(gameSystem& gs, GameLib& app) {
  app.itemIdx = app.itemIdxSta = 0;
  const int32_t c = shown_chr(app);
  if (c < 0) {
    // Without a valid member the list is emptied rather than left with the candidates of the one
    // before.
    app.have_item_list_max = 0;
  } else {
    soubi_list_set(app, c, slot(app));
  }
  // Comes last because the drag list takes its length from the count just built.
  drag_button_init(gs, 0, 1, kCellW, kCellH, app.have_item_list_max, kShown, 1, 0);
}

void bust_request(gameSystem& gs, GameLib& app) {
  Iimage_free(gs, kBustSlot);
  const int32_t c = shown_chr(app);
  // The member goes in the low bits beside the wait: member 3 asks with 0xA3. A character without
  // a bust asks for nothing with 0.
  gs.menu_stat_img_set_flg = c >= 0 && c < kBusts ? (c | kBustWait) : 0;
}

std::string_view text(const gameSystem& gs, std::string_view ja, std::string_view en) {
  return gs.japan ? ja : en;
}

void member_switch(gameSystem& gs, GameLib& app, bool previous) {
  const int32_t n = party_size(app);
  if (n < 2) return;
  snd_req_sub(gs, app, se::kMove, 1);
  const int32_t now = std::clamp<int32_t>(app.show_chr, 0, n - 1);
  // Wraps at both ends: with four members, previous from 0 gives (0 + 3) % 4 = 3, and next from 3
  // gives 0. The list and the bust are fetched afterwards, as both read show_chr.
  app.show_chr = static_cast<int8_t>(previous ? (now + n - 1) % n : (now + 1) % n);
  app.genCnt = 0;
  list_load(gs, app);
  bust_request(gs, app);
}

// Equips the candidate under the cursor; a rubix that leaves fewer jewels
// on the board says so.
void equip(gameSystem& gs, GameLib& app, int32_t c) {
  const int32_t item = entry(app, app.itemIdx);
  // The take-off code 9999 passes this test, so removing an item runs through the same path as
  // equipping one.
  if (item < 0) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  const int32_t s = slot(app);
  // Must be counted before the swap, since a new rubix can drop jewels and only the difference
  // between the two counts reveals it.
  const int32_t before = s == kSlotRubix ? get_equ_jewel_num(app, c) : 0;
  item_soubi(gs, app, s, item, c, -1, 0);
  if (s == kSlotRubix) {
    const int32_t after = get_equ_jewel_num(app, c);
    if (after < before) {
      app.dialogFlg = 2;
      dialog(gs, app,
             after == 0 ? text(gs, "タイズの変更により装着しているジュエルが全て外されました。",
                               "All jewels have been unequipped from the prior rubix.")
                        : text(gs, "タイズの変更により装着しているジュエルが一部外されました。",
                               "Some jewels have been unequipped from the prior rubix."));
    }
  }
  // Equipping ends the choice: the focus goes back to the slots, and the list is rebuilt because
  // the items held and worn have changed.
  app.show_equ_sel = 0;
  slot_cursor(app);
  list_load(gs, app);
  app.joy_wait = 5;
}

void strongest_step(gameSystem& gs, GameLib& app, int32_t c) {
  const int64_t trg = app.joyTrg;
  // Page 1 of the dialog asks who, with selOdr 0 for the member shown and 1 for the whole party;
  // page 2 reports the result. The select key confirms on both pages.
  bool decide = (trg & _KEY_DIR_SELECT) != 0;
  if (app.selAsk == 1 && (app.joyCnt & keys::kHeld) == 0) {
    if ((trg & keys::button(kBtnMember)) != 0) {
      app.selOdr = 0;
      decide = true;
    } else if ((trg & keys::button(kBtnAll)) != 0) {
      app.selOdr = 1;
      decide = true;
    }
  }
  // With two choices left and right do the same, so either key swaps them; a press that already
  // decides does not swap as well.
  if (app.selAsk == 1 && !decide && (app.joyCnt & kSideKeys) != 0) {
    snd_req_sub(gs, app, se::kMove, 1);
    app.selOdr = app.selOdr == 0 ? 1 : 0;
  }
  if (app.selAsk == 2 && (trg & keys::button(kBtnClose)) != 0) decide = true;
  if (!decide) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  app.cptDrw |= layer::kPartyPanel;
  if (app.selAsk == 1) {
    if (app.selOdr == 1) {
      for (int32_t i = 0; i < party_size(app); ++i) {
        const int32_t m = slot_chr(app, i);
        // An empty place in the party order gives -1 and is skipped.
        if (m >= 0) saikyou_soubi_set(gs, app, m, 0);
      }
    } else {
      saikyou_soubi_set(gs, app, c, 0);
    }
    app.item_use_mode = 0;
    app.selAsk = 2;
    // The new equipment changes the candidates behind the dialog too. selOdr keeps its value here
    // because page 2 chooses its message by it.
    list_load(gs, app);
  } else {
    app.selOdr = app.selAsk = 0;
    app.sftKeyChg2 = soft::kStrongest;
    app.mnuFlg &= ~mnu::kEquipSub;
  }
}

// ------------------------------------------------------------ drawing

void number(gameSystem& gs, GameLib& app, int64_t v, int32_t x, int32_t y, int32_t col = kDigitPlain) {
  draw_kazu_img_sub(gs, app, v, 1, x, y, 0, 0, col, 0, 0);
}

void ptn(gameSystem& gs, GameLib& app, int32_t p, int32_t x, int32_t y, int32_t scale = 100) {
  draw_ptn_sub(gs, app, p, x, y, scale, scale, 0);
}

void slot_draw(gameSystem& gs, GameLib& app, int32_t c, int32_t i) {
  // The window top is 85 + 96 * i, the same rows as the candidates; slot 2 starts at 277.
  const int32_t y = kSlotTop + kSlotStep * i;
  const bool picked = i == slot(app), open = dialog_open(app);
  int32_t mode = kWinPlain;
  if (picked && !open) mode = app.show_equ_sel == 1 ? kWinPickedOpen : kWinPicked;
  // With the dialog open the slots get key 0 instead of their own button, so they offer no button
  // behind it.
  draw_win_cur_area(gs, app, kSlotX, y - 52, kSlotW, kSlotH, mode, open ? 0 : KEY_DIR_0 + i);
  ptn(gs, app, kPtnSlotIcon + i, 27, y - 38, 50);
  setFont(gs, app, kTextSize);
  __setColor(gs, app, picked ? kYellow : kWhite);
  app.huti_col = kBlack;
  const int32_t type = picked ? kOutline : 0;
  const int32_t item = c >= 0 ? worn(app, c, i) : -1;
  if (item < 0) {
    drawString_sub(gs, app, text(gs, "未装備", "Empty"), 58, y - 37, type);
    return;
  }
  drawString_sub(gs, app, gs.japan ? item_nam_tbl[at(item)] : e_item_nam_tbl[at(item)], 58, y - 37, type);
  if (i == kSlotRubix) {
    drawString_sub(gs, app, text(gs, "ジュエル装着数", "Jewels equipped: "), 161, y - 2, type);
    number(gs, app, get_equ_jewel_num(app, c), 350, y);
    return;
  }
  // Slot 0 shows the item's value as attack and slot 1 as defence; the rubix has returned above
  // with its jewel count.
  ptn(gs, app, i == 0 ? kPtnAttack : kPtnDefence, 264, y - 1);
  number(gs, app, get_soubi_dat(item), 350, y);
}

void description_draw(gameSystem& gs, GameLib& app, int32_t c) {
  // Describes the candidate when the focus is on the list, otherwise the item worn in the slot.
  // Taking off has no text of its own.
  int32_t item = -1;
  if (app.show_equ_sel == 1) {
    item = entry(app, app.itemIdx);
    if (item == kTakeOff) return;
  } else if (c >= 0) {
    item = worn(app, c, slot(app));
    if (item < 0) {
      _drawString(gs, text(gs, "何も装備されていません。", "Nothing equipped!"), 96, 588);
      return;
    }
  }
  if (!is_item(item)) return;
  const auto& lines = gs.japan ? item_setumei_tbl : e_item_setumei_tbl;
  const size_t l = 2 * at(item);
  if (l + 1 >= lines.size()) return;
  _drawString(gs, lines[l], 96, 572);
  _drawString(gs, lines[l + 1], 96, 604);
}

// The value a row shows: the four parameters stop at 9,999.
int32_t row_value(const Row& r, const SoubiPara& v) {
  const int32_t n = v[at(r.para)];
  return r.capped ? std::min(n, kParamCap) : n;
}

void params_draw(gameSystem& gs, GameLib& app, int32_t c) {
  constexpr int32_t kBox = 0x000D2A;
  fillRectGradationRGB(gs, app, 43, 371, 22, 184, kBox, kBox, 0, 75, 1);
  fillRectRGB(gs, app, 65, 371, 248, 184, 0xBF000D2Au, 0, 0);
  fillRectGradationRGB(gs, app, 313, 371, 22, 184, kBox, kBox, 75, 0, 1);
  if (c < 0) return;
  const SoubiPara now = soubi_para_values(app, c);
  for (const Row& r : kRows) {
    ptn(gs, app, r.ptn, kLabelRight - get_ptn_width(gs, app, r.ptn), r.y - 1);
    number(gs, app, row_value(r, now), kValueX, r.y);
  }
  // The comparison needs a candidate under the cursor. The take-off code is not negative, so
  // removing an item is previewed as well.
  if (app.show_equ_sel != 1 || count(app) == 0) return;
  const int32_t item = entry(app, app.itemIdx);
  if (item < 0) return;
  const SoubiPara then = soubi_trial_values(gs, app, c, slot(app), item);
  // The arrow moves between 213 and 218 every four steps.
  const int32_t ax = (app.sysTim / 4) % 2 != 0 ? kArrowX + 5 : kArrowX;
  for (const Row& r : kRows) {
    // Compares the values as shown: a capped parameter going from 10500 to 10200 reads 9999 both
    // times and gets no arrow.
    const int32_t from = row_value(r, now), to = row_value(r, then);
    if (from == to) continue;
    ptn(gs, app, kPtnArrow, ax, r.y + 1);
    number(gs, app, to, kNewX, r.y, to > from ? kDigitRise : kDigitFall);
  }
}

void strongest_draw(gameSystem& gs, GameLib& app, int32_t c) {
  window_draw(gs, app, -gs.screen_ofx, 267, gs.screen_width, 108, kWinDialog);
  setFont(gs, app, kTextSize);
  __setColor(gs, app, kWhite);
  if (app.selAsk == 1) {
    drawStringCenter(gs, text(gs, "誰の装備を最強にしますか?", "Equip strongest equipment to who?"), 480,
                     280);
    const bool pad = app.sys_save[sys_byte::kPadCursor] != 0;
    for (int32_t k = 0; k < 2; ++k) {
      const int32_t x = 258 + 261 * k;
      // The highlight needs the pad cursor to be on; without it both choices look alike and are
      // simply tapped.
      const bool chosen = pad && app.selOdr == k;
      // Adds k to the member button, so the buttons for one member and for the party must stay
      // consecutive.
      draw_win_cur_area(gs, app, x, 320, 183, 51, chosen ? kWinChoicePicked : kWinChoice,
                        KEY_DIR_0 + kBtnMember + k);
      if (k == 0) {
        get_chr_name_to(gs, app, c, app.str_buff);
      } else {
        app.str_buff.assign(text(gs, "全　員", "All"));
      }
      setFont(gs, app, kTextSize);
      __setColor(gs, app, chosen ? kYellow : kWhite);
      drawString_sub(gs, app, app.str_buff, x + 90, 333, chosen ? kCentreStrike : kCentre);
    }
  } else if (app.selAsk == 2) {
    drawStringCenter(gs,
                     app.selOdr == 1 ? text(gs, "全員の装備を最強にしました",
                                            "The party's strongest equipment was equipped!")
                                     : text(gs, "装備を最強にしました", "Strongest equipment was equipped!"),
                     480, 312);
    ptn(gs, app, 249, 895, 297 + (app.sysTim / 4) % 5);
    // The whole screen becomes the close button, so a tap anywhere ends the report.
    sys_key_req(gs, KEY_DIR_0 + kBtnClose, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, KEY_DRAW_PROC,
                KEY_ON_PROC);
  }
  app.clrDrw |= mnu::kEquipSub;
}

}  // namespace

// Counts placed jewels up to the first -1, so the list has to stay packed from the front: a jewel
// behind a gap would not be counted. A character without a board has none.
int32_t get_equ_jewel_num(const GameLib& app, int32_t chr) {
  if (chr < 0 || chr >= kJewelBoards) return 0;
  int32_t n = 0;
  while (n < save_var::kJewelPlacedSlots && app.scr_hensu[at(save_var::jewel_placed(chr) + n)] != -1) ++n;
  return n;
}

void menu_soubi_init(gameSystem& gs, GameLib& app) {
  // Without a chosen member this starts the member choice and opens nothing; the screen opens on a
  // call made with show_chr_sel set.
  if (app.show_chr_sel == 0) {
    menu_member_pick_start(gs, app);
    return;
  }
  if (shown_chr(app) < 0) {
    menu_entry_refuse(gs, app);
    return;
  }
  // The slot must be set before the cursor and the list, which both take it from selEqu.
  app.selEqu = 0;
  app.show_equ_sel = 0;
  app.selAsk = app.selOdr = 0;
  app.genCnt = 0;
  slot_cursor(app);
  app.sub_cock_draw_cancel_flg = 1;
  bust_request(gs, app);
  app.menu_title = text(gs, "装　備", "Equip");
  list_load(gs, app);
  app.sftKeyChg2 = soft::kStrongest;
  add_menu(gs, menu_soubi_ctrl, menu_soubi_draw, menu_soubi_ret);
}

void menu_soubi_ctrl(gameSystem& gs, GameLib& app) {
  const int32_t c = shown_chr(app);
  if (c < 0) return;
  if (dialog_open(app)) {
    strongest_step(gs, app, c);
    return;
  }
  // While a message is open, such as the one about lost jewels, the screen takes no input of its
  // own.
  if (app.dialogFlg != 0) return;
  const int64_t trg = app.joyTrg;
  const bool still = (app.joyCnt & keys::kHeld) == 0;
  if (still && (trg & kSlotButtons) != 0) {
    const int32_t n = get_sc_key_idx(trg & kSlotButtons);
    // Tapping the slot already selected moves the focus to its candidates, if there are some;
    // tapping another one selects it and loads its list.
    if (n == slot(app)) {
      if (app.show_equ_sel == 0 && count(app) > 0) {
        snd_req_sub(gs, app, se::kDecide, 1);
        app.show_equ_sel = 1;
      }
    } else if (n >= 0 && n < kEquipSlots) {
      snd_req_sub(gs, app, se::kMove, 1);
      app.selEqu = n;
      slot_cursor(app);
      list_load(gs, app);
    }
    return;
  }
  int32_t member = 0;  // -1 the previous member, 1 the next
  // The arrows are noted here but acted on after the scroll bar and the dialog key, so either of
  // these wins in the same step. With the focus on the candidates the member cannot be changed.
  if (still && app.show_equ_sel == 0) {
    if ((trg & keys::button(kBtnPrev)) != 0) member = -1;
    if ((trg & keys::button(kBtnNext)) != 0) member = 1;
  }
  // A step used by the scroll bar goes no further, so it moves neither slot nor candidate.
  if (list_bar_step(gs, app, count(app), kBarStart, kBarTravel, kPitchY, kShown, 1)) return;
  if ((trg & _KEY_DIR_SOFT2) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.selOdr = app.selAsk = 1;
    app.sftKeyChg2 = soft::kNone;
    app.mnuFlg |= mnu::kEquipSub;
    return;
  }
  if (app.show_equ_sel == 0) {
    if (member == 0 && (app.joyCnt & _KEY_DIR_LEFT) != 0) member = -1;
    if (member == 0 && (app.joyCnt & _KEY_DIR_RIGHT) != 0) member = 1;
    if (member != 0) {
      member_switch(gs, app, member < 0);
      return;
    }
  }
  const int32_t before = app.itemIdx;
  app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 0, 6, 0);
  const int32_t n = count(app);
  if ((app.joyTrg & _KEY_DIR_SELECT) == 0) {
    // With the focus on the candidates, up and down move through them and the drag list follows.
    // With the focus on the slots they change the slot, unless touch has just moved the list.
    if (app.show_equ_sel == 1) {
      item_csr_ctrl(gs, app, kShown, n, 1);
      drag_button_idx_chk(gs, 0, app.itemIdxSta);
    } else if (app.itemIdx == before) {
      const int32_t s = sel_ctrl(gs, app);
      // The list is reloaded only when the slot really changed; a reload in each step would keep
      // throwing the list back to its top.
      if (s != app.selEqu && s >= 0 && s < kEquipSlots) {
        app.selEqu = s;
        list_load(gs, app);
      }
    } else if (n > 0 && gs.drag_btn_stat[0] == DRAG_TAP) {
      // Only a tap on a candidate brings the focus over; a list scrolled by
      // the finger keeps its cursor on the page and the focus on the slots.
      app.show_equ_sel = 1;
    }
    return;
  }
  // An empty list can take no focus and has nothing to equip.
  if (n <= 0) return;
  // The first press of select moves the focus over, and the next one equips.
  if (app.show_equ_sel == 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.show_equ_sel = 1;
    return;
  }
  equip(gs, app, c);
}

void menu_soubi_draw(gameSystem& gs, GameLib& app) {
  const int32_t c = shown_chr(app);
  const int32_t n = count(app);
  const bool open = dialog_open(app);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 1);
  window_draw(gs, app, -gs.screen_ofx, 562, gs.screen_width, 78, kWinPlain);
  // The bust is drawn between two calls for the same name window, the first with mode 1 and the
  // second with mode 2, so the second lies over the picture.
  if (c >= 0 && c < kBusts) menu_bup_draw_sub(gs, app, 466, 4, c, 0, 0, 0);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 2);
  // The arrows appear under the same conditions that let the control step switch members.
  if (party_size(app) >= 2 && app.show_equ_sel == 0) {
    for (int32_t k = 0; k < 2; ++k) {
      const int32_t p = 374 + k, x = k == 0 ? 452 : 679;
      ptn(gs, app, p, x, 2, 75);
      // The touch area is scaled like the picture: a width of 40 gives 40 * 75 / 100 = 30.
      sys_key_req(gs, KEY_DIR_0 + kBtnPrev + k, x, 2, get_ptn_width(gs, app, p) * 75 / 100,
                  get_ptn_height(gs, app, p) * 75 / 100, KEY_DRAW_PROC, KEY_ON_PROC);
    }
  }
  menu_line_draw(gs, app, -gs.screen_ofx, 70, gs.screen_width);
  fillRectRGB(gs, app, 412, 85, 2, 467, 0xFFE8DAABu, 0, 0);
  fillRectRGB(gs, app, 412, 550, 2, 2, 0xFF000000u, 0, 0);
  setFont(gs, app, kTextSize);
  setColor(gs, kWhite);
  _drawString(gs, app.menu_title, 243, 12);
  for (int32_t i = 0; i < kEquipSlots; ++i) slot_draw(gs, app, c, i);
  // The touch area is registered only when there are candidates.
  if (n > 0)
    drag_area_set(gs, 0, kListX, kAreaY, kCellW, kAreaH, 0, kAreaCellY, kShown, 1, kCellW, kCellH, 0,
                  kPitchY);
  const auto& names = gs.japan ? item_nam_tbl : e_item_nam_tbl;
  item_list_draw(gs, app, kListX, kListY, kCellW, kCellH, 0, kPitchY,
                 std::span<const int16_t>(app.have_item_list.data(), at(n)), names, app.itemIdxSta, kShown, n,
                 1, app.itemIdx, app.show_equ_sel == 1 && !open ? -1 : -2, kDrawEquipment, -1);
  setFont(gs, app, kTextSize);
  setColor(gs, kWhite);
  if (n == 0)
    drawStringCenter(gs, text(gs, "装備できるアイテムを持っていません。", "Nothing to equip!"), 663, 300);
  // With 7 candidates the bar's range is (7 - 4) * 96 = 288; up to 4 it is 0.
  draw_item_bar_analog(gs, app, kBarX, kBarY, kBarLen, n > 3 ? (n - 4) * kPitchY : 0, kPitchY,
                       app.itemIdxSta * kPitchY);
  setFont(gs, app, kTextSize);
  setColor(gs, kWhite);
  description_draw(gs, app, c);
  params_draw(gs, app, c);
  // Drawn last so that the dialog covers the screen.
  if (open) strongest_draw(gs, app, c);
}

void menu_soubi_ret(gameSystem& gs, GameLib& app) {
  // Backing out of the question changes no equipment; on the report page the items have already
  // been set and stay.
  if (dialog_open(app)) {
    app.sftKeyChg2 = soft::kStrongest;
    app.mnuFlg &= ~mnu::kEquipSub;
    app.selAsk = app.selOdr = 0;
    return;
  }
  if (app.show_equ_sel == 1) {
    app.show_equ_sel = 0;
    // The shared cursor is set up for the slots again, still on the slot whose candidates were
    // open.
    slot_cursor(app);
    return;
  }
  menu_member_pick_start(gs, app);
  app.mnuFlg |= mnu::kScreen;  // the camp menu clears it once the stack is empty
  app.genCnt = 0;
  Iimage_free(gs, kBustSlot);
  // The bust arrives some steps after it is requested, so the request is cleared along with the
  // picture; otherwise it could still load after the screen has closed.
  gs.menu_stat_img_set_flg = 0;
  app.sub_cock_draw_cancel_flg = 0;
  app.menu_title = text(gs, "メニュー", "Menu");
  kill_menu(gs);
}

}  // namespace game
