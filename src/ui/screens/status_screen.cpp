/*
 * Runs the camp menu's status page and the skill and magic lists opened from it. menu_stat_init
 * puts the page's control, draw and return handlers on the menu stack; menu_stat_skill_init stacks
 * a second set on top, and each return handler takes its own set off with kill_menu. The party
 * slot in show_chr decides whose data is drawn, and genCnt tells whether the keys work the member
 * strip or the two list buttons. selSys has two meanings: the chosen button on the page, and tabs
 * or list focus inside a list, so it is converted on the way in and back on the way out. Lists
 * must be filled before drag_button_init, which takes their count.
 */
#include "ui/screens/status_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/sound.h"
#include "data/tables/bust_tables.h"
#include "data/tables/equipment_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/party_tables.h"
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
#include "script/busts.h"
#include "state/equipment.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/menu_entries.h"
#include "ui/screens/skill_screen.h"
#include "ui/widgets/chr_names.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/menu_bust.h"
#include "ui/widgets/status_gauge.h"

namespace game {

namespace {

// Screen buttons of the page: the two list buttons, then the busts of the
// strip by party slot.
constexpr int32_t kListButtons = 2, kFirstBust = 2, kStripSlots = 5;
// Values of genCnt while the page is up: the keys change the member, or pick one of the two list
// buttons.
constexpr int32_t kFocusStrip = 0, kFocusButtons = 1;

// The large portrait: loaded into image slot 4 a few steps after it is
// asked for (the camp menu counts the wait down); only the first five
// characters have one.
constexpr int32_t kPortraitSlot = 4, kPortraitWait = 0xA0;
// Bounds both tables below, so has_portrait must be checked before either is indexed by character.
constexpr int32_t kPortraits = 5;
constexpr std::array<int32_t, kPortraits> kPortraitBase{785, 818, 851, 885, 918};
struct Place {
  int32_t x, y;
};
// Added to the common offset below: character 0 is drawn at x 30 - 128 = -98 and y -25 + 172 =
// 147.
constexpr std::array<Place, kPortraits> kPortraitPlace{
    {{30, -25}, {50, -30}, {20, -75}, {60, -30}, {40, -20}}};
constexpr int32_t kPortraitOfx = -128, kPortraitOfy = 172;
constexpr int32_t kAddedPartsChr = 2;  // the one portrait whose added parts the bust drawer leaves out

// Patterns.
constexpr int32_t kPtnHp = 221, kPtnMp = 222, kPtnLv = 223, kPtnMagicLv = 224, kPtnAtk = 225, kPtnDef = 226;
// The parameter and equipment values are the first of a run: rows 0 to 3 use 228 to 231, and
// equipment slots 0 to 2 use 235 to 237.
constexpr int32_t kPtnExp = 227, kPtnParam = 228, kPtnNext = 232, kPtnEquip = 235;
constexpr int32_t kPtnElement = 323, kElementIcons = 4;
constexpr int32_t kPtnLoveL = 382, kPtnLoveR = 383;
constexpr int32_t kPtnOrnTL = 362, kPtnOrnBR = 363, kPtnOrnBL = 368, kPtnOrnTR = 369;
constexpr int32_t kSlashFirst = 145;  // the slash of digit colour 0
constexpr int32_t kTabs = 4;

constexpr int32_t kColNormal = 0, kColLow = 1;
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kBlack = 0;
// Text type bits as used here: 1 centres the text on x, 4 adds the outline in huti_col.
constexpr int32_t kOutline = 4, kCentreOutline = 1 | 4;
constexpr int32_t kTextSize = 26;

// Values and their caps.
constexpr int32_t kParamCap = 9999;
// Both are stored levels, which count from 0 and are shown plus one: 998 appears as 999 and 98 as
// 99. From there on no experience to the next level is shown.
constexpr int32_t kLevelNoNext = 998, kMagicLevelTop = 98;
constexpr int32_t kGaugeMax = 900, kGaugeCharge = 100, kAffectionMax = 100;
constexpr int32_t kMagicElements = 3;

// Equipment rows: the save variable, the first and last item of the slot.
struct EquipRow {
  // var is the variable of character 0; the character number is added to it. An item outside first
  // to last does not count as equipped in that slot.
  int32_t var, first, last;
};
constexpr std::array<EquipRow, 3> kEquipRows{
    {{save_var::kWeapon, 90, 197}, {save_var::kArmour, 198, 256}, {save_var::kBoard, 257, 378}}};

// Parameter rows: base, item bonus and percent bonus.
struct ParamRow {
  // Each is the variable of character 0, with the character number added. The percent bonus is
  // held as a finished amount, so it is added like the other two and not multiplied.
  int32_t base, item, percent;
};
constexpr std::array<ParamRow, 4> kParamRows{{
    {save_var::kStrBase, save_var::kStrItemBonus, save_var::kStrPercentBonus},
    {save_var::kVitBase, save_var::kVitItemBonus, save_var::kVitPercentBonus},
    {save_var::kIntBase, save_var::kIntItemBonus, save_var::kIntPercentBonus},
    {save_var::kSpdBase, save_var::kSpdItemBonus, save_var::kSpdPercentBonus},
}};

// The status lists on drag list 0: two columns of four rows, drawn by the
// skill screen's drawer.
constexpr int32_t kCellW = 377, kCellH = 100, kRowH = 103;
constexpr int32_t kRows = 4, kColumns = 2, kShown = kRows * kColumns;
constexpr int32_t kBarStart = 180, kBarTravel = 337;
constexpr int32_t kSkillDrawStatus = 4;
// Values of selSys on the page, matching the button order. show_skill_flg holds them plus one, so
// that 0 can mean that no list is open.
constexpr int32_t kListSkills = 0, kListMagic = 1;
// Values of selSys while a list is open. Its control step tests them for the magic list, as the
// skill list has no tabs.
constexpr int32_t kFocusTabs = 0, kFocusList = 1;

int32_t var(const GameLib& app, int32_t n) {
  return hensu_get(app, n);
}

// Held to 0 to 5, so the strip and its screen buttons never run past the five places reserved for
// them.
int32_t party_size(const GameLib& app) {
  return std::clamp(player_num_get(app), 0, kStripSlots);
}

// The character in party slot `slot`, -1 for none.
int32_t slot_chr(const GameLib& app, int32_t slot) {
  // A slot outside the party order, or a stored number that is no character, both give -1; callers
  // test for that before using the result as an index.
  if (slot < 0 || slot >= save_var::kPartyOrderCount) return -1;
  const int32_t c = var(app, save_var::kPartyOrder + slot);
  return c >= 0 && c < save_var::kCharacterCount ? c : -1;
}

// show_chr is a party slot, not a character number, so it has to go through the party order.
int32_t shown_chr(const GameLib& app) {
  return slot_chr(app, app.show_chr);
}

bool has_portrait(int32_t c) {
  return c >= 0 && c < kPortraits;
}

// Frees the portrait and asks for the one of the member shown.
void portrait_request(gameSystem& gs, GameLib& app) {
  // The old picture goes first, then the request is coded as the wait plus the character: 0xA2
  // asks for character 2. With no member shown, 0 leaves nothing pending.
  Iimage_free(gs, kPortraitSlot);
  const int32_t c = shown_chr(app);
  gs.menu_stat_img_set_flg = c >= 0 ? kPortraitWait + c : 0;
}

bool portrait_loading(const gameSystem& gs) {
  return gs.menu_stat_img_set_flg != 0;
}

std::string_view text(const gameSystem& gs, std::string_view ja, std::string_view en) {
  return gs.japan ? ja : en;
}

void ptn(gameSystem& gs, GameLib& app, int32_t p, int32_t x, int32_t y, int32_t scale = 100) {
  draw_ptn_sub(gs, app, p, x, y, scale, scale, 0);
}

void number(gameSystem& gs, GameLib& app, int64_t v, int32_t x, int32_t y, int32_t col = kColNormal) {
  draw_kazu_img_sub(gs, app, v, 1, x, y, 0, 0, col, 0, 0);
}

void outlined(gameSystem& gs, GameLib& app, std::string_view s, int32_t x, int32_t y, int32_t col,
              int32_t type) {
  // The fill and outline colours are set on every call, so nothing carries over from earlier text.
  __setColor(gs, app, col);
  app.huti_col = kBlack;
  drawString_sub(gs, app, s, x, y, type);
}

// value / maximum, the value in `col`.
void value_pair(gameSystem& gs, GameLib& app, int64_t v, int64_t max, int32_t y, int32_t col) {
  number(gs, app, max, 530, y);
  ptn(gs, app, kSlashFirst, 475, y, 50);
  number(gs, app, v, 464, y, col);
}

}  // namespace

// ---------------------------------------------------------------- the rows

int32_t stat_param_row(const GameLib& app, int32_t chr, int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(kParamRows.size())) return 0;
  const ParamRow& r = kParamRows[at(row)];
  // Summed in 64 bits so that three large save values cannot overflow before the cap: 9000 + 800 +
  // 500 = 10300 is returned as 9999. There is no lower limit.
  const int64_t sum = int64_t{var(app, r.base + chr)} + var(app, r.item + chr) + var(app, r.percent + chr);
  return static_cast<int32_t>(std::min<int64_t>(sum, kParamCap));
}

int32_t stat_equipped(const GameLib& app, int32_t chr, int32_t slot) {
  if (slot < 0 || slot >= static_cast<int32_t>(kEquipRows.size())) return -1;
  const EquipRow& r = kEquipRows[at(slot)];
  const int32_t item = var(app, r.var + chr);
  // The range test also turns an item of another slot into -1: 198 in the weapon variable is the
  // first armour number, so the weapon reads as empty.
  return item >= r.first && item <= r.last ? item : -1;
}

int32_t stat_magic_level(const GameLib& app, int32_t chr, int32_t element) {
  const int32_t lv = var(app, save_var::magic_level(element, chr));
  // Anything out of range, negative values included, counts as the top level. The result is
  // therefore 0 to 98, and magic_draw looks up the next level for 0 to 97.
  return lv >= 0 && lv <= kMagicLevelTop ? lv : kMagicLevelTop;
}

namespace {

// ---------------------------------------------------------------- the page

void list_cursor_on_tabs(GameLib& app, int32_t tab) {
  // Sets the shared selection up as a single row of four for sel_ctrl. Call it whenever the tab
  // changes or the focus comes back to the tabs, so that selNum agrees with selGrp.
  app.selVec = 1;
  app.selXlen = 1;
  app.selMax = kTabs;
  app.selLoopMode = 0;
  app.selNum = tab;
}

int32_t count(const GameLib& app) {
  // Limited to the array's size, so the result can serve as a bound for the list whatever the
  // stored count says.
  return std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
}

void magic_fill(gameSystem& gs, GameLib& app, int32_t tab) {
  // The cursor and scroll position return to the top because the new list may be shorter than the
  // old one.
  app.itemIdx = app.itemIdxSta = 0;
  app.selGrp = tab;
  // The tab becomes an element bit: tab 2 asks for 1 << 2 = 4. The drag list is set up afterwards,
  // since count reads what this call filled in.
  use_skill_list_set(app, 1 << tab, shown_chr(app), 2);
  drag_button_init(gs, 0, 1, kCellW, kCellH, count(app), kRows, kColumns, 0);
}

void open_list(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  // Select takes two steps from the strip: the first moves the focus to the buttons, the next
  // opens the list. page_tap sets the focus beforehand, so a tap on a button opens its list at
  // once.
  if (app.genCnt == kFocusButtons) {
    menu_stat_skill_init(gs, app);
  } else {
    app.genCnt = kFocusButtons;
    app.selGrp = 0;
  }
}

void switch_to(gameSystem& gs, GameLib& app, int32_t slot) {
  app.show_chr = static_cast<int8_t>(slot);
  snd_req_sub(gs, app, se::kMove, 1);
  // Must follow the change of show_chr, from which the request works out the character.
  portrait_request(gs, app);
}

// A tap on a list button or a bust; true when there was one.
bool page_tap(gameSystem& gs, GameLib& app) {
  if ((app.joyCnt & keys::kHeld) != 0) return false;
  // Seven bits: the two list buttons and the five busts.
  const int32_t n = get_sc_key_idx(app.joyTrg & (0x7FLL << KEY_DIR_0));
  if (n < 0) return false;
  if (n < kListButtons) {
    app.selSys = n;
    app.genCnt = kFocusButtons;
    open_list(gs, app);
    return true;
  }
  // Button 4 is slot 2. A button beyond the present party counts as no tap, and the control step
  // goes on to the keys.
  const int32_t slot = n - kFirstBust;
  if (slot >= party_size(app)) return false;
  // A tap on the member already shown moves the focus to the buttons without loading the portrait
  // again; the sound is left out if the focus was there already.
  if (slot == app.show_chr) {
    if (app.genCnt == kFocusStrip) snd_req_sub(gs, app, se::kDecide, 1);
    app.genCnt = kFocusButtons;
    return true;
  }
  switch_to(gs, app, slot);
  // With the pad cursor off the focus goes straight to the buttons; with it on, the focus stays
  // where it was, so the keys can go on changing members.
  if (app.sys_save[sys_byte::kPadCursor] == 0) app.genCnt = kFocusButtons;
  return true;
}

// Left and right: the list buttons or the member shown.
bool page_move(gameSystem& gs, GameLib& app) {
  if (app.item_chg_flg != 0) return false;
  const bool left = (app.joyCnt & _KEY_DIR_LEFT) != 0, right = (app.joyCnt & _KEY_DIR_RIGHT) != 0;
  if (!left && !right) return false;
  if (app.genCnt == kFocusButtons) {
    snd_req_sub(gs, app, se::kMove, 1);
    // With two buttons, left and right both come down to a swap.
    app.selSys = app.selSys == 0 ? 1 : 0;
    return true;
  }
  const int32_t n = party_size(app);
  // With nobody to change to, the key is still used up, but there is no sound and no new portrait
  // request.
  if (n < 2) return true;
  const int32_t at_now = std::clamp<int32_t>(app.show_chr, 0, n - 1);
  // Adding n - 1 steps left without going negative: in a party of three, left from slot 0 gives (0
  // + 2) % 3 = 2. If both directions are down, left wins.
  switch_to(gs, app, (at_now + (left ? n - 1 : 1)) % n);
  return true;
}

void strip_draw(gameSystem& gs, GameLib& app) {
  const int32_t n = party_size(app);
  for (int32_t i = 0; i < n; ++i) {
    // Keeps the row centred for any party size. Three members give h = 341, 541 and 741; a frame
    // starts at h - 132 and is 140 wide, so the middle one is centred on 479, as is a single
    // member's.
    const int32_t h = 641 - 100 * n + 200 * i;
    draw_win_cur_area(gs, app, h - 132, 90, 140, 90, i == app.show_chr ? 0x9000 : 0x1000,
                      KEY_DIR_0 + kFirstBust + i);
    const int32_t c = slot_chr(app, i);
    // A member without a portrait still gets the frame and the screen button, and so can be
    // chosen.
    if (has_portrait(c)) menu_bup_draw_sub(gs, app, h - 128, 94, c, 4, 0, 0);
    ptn(gs, app, kPtnOrnTL, h - 132, 90);
    ptn(gs, app, kPtnOrnBR, h - 18, 160);
    ptn(gs, app, kPtnOrnBL, h - 132, 171);
    ptn(gs, app, kPtnOrnTR, h, 90);
  }
}

void panel_draw(gameSystem& gs, GameLib& app) {
  constexpr int32_t kPanel = 0x000D2A;
  fillRectGradationRGB(gs, app, 293, 213, 22, 349, kPanel, kPanel, 0, 75, 1);
  // The alpha byte 0xBF is about 75 % of 255, the value at which both side gradients meet this
  // fill, so the joins do not show.
  fillRectRGB(gs, app, 315, 213, 630, 349, 0xBF000D2Au, 0, 0);
  fillRectGradationRGB(gs, app, 945, 213, 22, 349, kPanel, kPanel, 75, 0, 1);
}

void portrait_draw(gameSystem& gs, GameLib& app, int32_t c) {
  // Until the wait has run out the image slot is not ready for drawing, so the text takes the
  // portrait's place.
  if (portrait_loading(gs)) {
    setFont(gs, app, kTextSize);
    outlined(gs, app, "Now Loading", 150, 362, kWhite, kCentreOutline);
    return;
  }
  if (!has_portrait(c)) return;
  const Place& p = kPortraitPlace[at(c)];
  const int32_t x = p.x + kPortraitOfx, y = p.y + kPortraitOfy, base = kPortraitBase[at(c)];
  msg_bup_draw(gs, app, x, y, c, base, 0, 0, 0);
  if (c != kAddedPartsChr) return;
  const auto& ofs = bup_add_parts_ofs_tbl[at(c)];
  const auto& pos = face_pos_tbl[at(c)];
  // A negative offset means that the part does not exist. The others are patterns counted from the
  // portrait's base, placed relative to its corner.
  if (ofs[0] >= 0) ptn(gs, app, base + ofs[0], x + pos[4], y + pos[5]);
  if (ofs[1] >= 0) ptn(gs, app, base + ofs[1], x + pos[6], y + pos[7]);
}

void values_draw(gameSystem& gs, GameLib& app, int32_t c) {
  ptn(gs, app, kPtnLv, 602, 222);
  number(gs, app, int64_t{var(app, save_var::kLevel + c)} + 1, 670, 224);
  const int32_t elem = var(app, save_var::main_element(c));
  // The range test keeps a value that is no element from picking an unrelated pattern.
  if (elem >= 0 && elem < kElementIcons) ptn(gs, app, kPtnElement + elem, 368, 222, 50);
  sys_stat_ico_draw_sub(gs, app, 594, 263, var(app, save_var::kKeptStatus + c), 0, 100);
  const int32_t gauge = var(app, save_var::kSkillGauge + c);
  stat_gage_draw(gs, app, gauge, kGaugeMax, 2, 604, 304);
  // The bar shows the whole gauge and the number its full charges: 450 of 900 is half a bar and
  // the number 4.
  number(gs, app, gauge / kGaugeCharge, 668, 304);

  ptn(gs, app, kPtnExp, 353, 450);
  number(gs, app, slong_get(app, app.scr_hensu, save_var::total_exp(c)), 521, 452);
  ptn(gs, app, kPtnNext, 354, 483);
  if (var(app, save_var::kLevel + c) >= kLevelNoNext) {
    minus_draw(gs, app, 521, 485, 6, kColNormal, 0);
  } else {
    number(gs, app, hensu32_get(app, save_var::exp_to_next(c)), 521, 485);
  }

  draw_ptn_center(gs, app, kPtnHp, 382, 265);
  const int64_t hp = chr_para_get(app, c, 6), hp_max = chr_para_get(app, c, 8);
  // Low means below a tenth, in whole numbers: with a maximum of 95 the limit is 9, so 8 changes
  // colour and 9 does not. MP below follows the same rule.
  value_pair(gs, app, hp, hp_max, 266, hp_max / 10 > hp ? kColLow : kColNormal);
  draw_ptn_center(gs, app, kPtnMp, 382, 301);
  const int64_t mp = var(app, save_var::kMp + c);
  // Maximum MP is added up here from its base and two bonuses, in 64 bits and without the cap that
  // the parameter rows have.
  const int64_t mp_max = int64_t{var(app, save_var::kMpMaxBase + c)} + var(app, save_var::kMpItemBonus + c) +
                         var(app, save_var::kMpPercentBonus + c);
  value_pair(gs, app, mp, mp_max, 302, mp_max / 10 > mp ? kColLow : kColNormal);

  for (int32_t i = 0; i < static_cast<int32_t>(kParamRows.size()); ++i) {
    // Two columns of two rows: row 3 is moved by 116 and 34, which puts its number at 775, 486.
    const int32_t dx = 116 * (i % 2), dy = 34 * (i / 2);
    draw_ptn_center(gs, app, kPtnParam + i, 590 + dx, 450 + dy);
    number(gs, app, stat_param_row(app, c, i), 659 + dx, 452 + dy);
  }
  ptn(gs, app, kPtnAtk, 822, 450);
  number(gs, app, chr_attack_get(app, c), 920, 452);
  ptn(gs, app, kPtnDef, 822, 484);
  number(gs, app, chr_defence_get(app, c), 920, 486);
}

void magic_draw(gameSystem& gs, GameLib& app, int32_t c) {
  ptn(gs, app, kPtnMagicLv, 767, 222);
  ptn(gs, app, kPtnNext, 859, 222);
  for (int32_t z = 0; z < kMagicElements; ++z) {
    const int32_t y = 253 + 38 * z;
    ptn(gs, app, kPtnElement + z, 751, y - 3, 50);
    const int32_t lv = stat_magic_level(app, c, z);
    number(gs, app, lv + 1, 821, y);
    // The top level has no next one, so the table is not read for it.
    if (lv >= kMagicLevelTop) {
      minus_draw(gs, app, 909, y, 3, kColNormal, 0);
    } else {
      // The table holds the total needed and the save the experience gained so far: with 500
      // needed and 120 gained, 380 is shown.
      number(gs, app, int64_t{ply_next_skill_lv[at(lv)]} - var(app, save_var::magic_exp(z, c)), 909, y);
    }
  }
}

void equipment_draw(gameSystem& gs, GameLib& app, int32_t c) {
  const auto& names = gs.japan ? item_nam_tbl : e_item_nam_tbl;
  setFont(gs, app, kTextSize);
  for (int32_t i = 0; i < static_cast<int32_t>(kEquipRows.size()); ++i) {
    const int32_t y = 346 + 32 * i;
    ptn(gs, app, kPtnEquip + i, 357, y + 3);
    const int32_t item = stat_equipped(app, c, i);
    // An item number past the end of the name table shows the same label as an empty slot.
    const std::string_view name =
        item >= 0 && at(item) < names.size() ? names[at(item)] : text(gs, "未装備", "Empty");
    outlined(gs, app, name, 451, y, kWhite, kOutline);
  }
}

void affection_draw(gameSystem& gs, GameLib& app, int32_t c) {
  // Character 0 has no affection gauge. For the others a negative value means none, and then the
  // ornaments are left out as well.
  if (c == 0) return;
  const int32_t v = chr_affection_get(app, c);
  if (v < 0) return;
  ptn(gs, app, kPtnLoveL, 725, 391);
  ptn(gs, app, kPtnLoveR, 918, 391);
  stat_gage_draw(gs, app, v, kAffectionMax, 3, 777, 401);
}

void buttons_draw(gameSystem& gs, GameLib& app) {
  constexpr std::array<int32_t, kListButtons> kX{419, 672};
  const std::array<std::string_view, kListButtons> labels{text(gs, "スキルリスト", "Skills"),
                                                          text(gs, "魔法リスト", "Magic")};
  // With the pad cursor off neither button is lit, even though the focus may be on them.
  const bool lit_any = app.genCnt == kFocusButtons && app.sys_save[sys_byte::kPadCursor] != 0;
  setFont(gs, app, kTextSize);
  for (int32_t i = 0; i < kListButtons; ++i) {
    const bool lit = lit_any && i == app.selSys;
    // The screen button number is also the list number: page_tap stores it in selSys as it is. The
    // label is centred at 103, about half of the width of 205.
    draw_win_cur_area(gs, app, kX[at(i)], 510, 205, 51, lit ? 0x8040 : 0x40, KEY_DIR_0 + i);
    if (lit) {
      outlined(gs, app, labels[at(i)], kX[at(i)] + 103, 523, kYellow, kCentreOutline);
    } else {
      __setColor(gs, app, kWhite);
      drawString_sub(gs, app, labels[at(i)], kX[at(i)] + 103, 523, 1);
    }
  }
}

void profile_draw(gameSystem& gs, GameLib& app, int32_t c) {
  // Drawn before the check on the character, so the window stays in place when there is no member.
  // Starting at -screen_ofx makes it reach both edges of a wide screen.
  window_draw(gs, app, -gs.screen_ofx, 562, gs.screen_width, 78, 8);
  const auto& lines = gs.japan ? chr_profile_tbl : e_chr_profile_tbl;
  // Each character has two lines: character 3 uses 6 and 7. Checking the second index covers the
  // first as well.
  if (c < 0 || at(2 * c + 1) >= lines.size()) return;
  setFont(gs, app, kTextSize);
  setColor(gs, kWhite);
  _drawString(gs, lines[at(2 * c)], 96, 572);
  _drawString(gs, lines[at(2 * c + 1)], 96, 604);
}

void title_draw(gameSystem& gs, GameLib& app) {
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
  setFont(gs, app, kTextSize);
  setColor(gs, kWhite);
  _drawString(gs, app.menu_title, 243, 12);
}

}  // namespace

void menu_stat_init(gameSystem& gs, GameLib& app) {
  app.sftKeyChg2 = soft::kNone;
  app.sftKeyChg = soft::kReturn;
  app.selGrp = 0;
  app.sub_cock_draw_cancel_flg = 1;
  // Opened with the select key, the page starts on the strip so that the keys can change the
  // member; opened by touch, it starts on the buttons.
  app.genCnt = (app.joyTrg & _KEY_DIR_SELECT) == 0 ? kFocusButtons : kFocusStrip;
  app.show_skill_flg = 0;
  // Uses the show_chr that was set before the page was opened; this function does not choose a
  // member.
  portrait_request(gs, app);
  app.menu_title = text(gs, "ステータス", "Status");
  add_menu(gs, menu_stat_ctrl, menu_stat_draw, menu_stat_ret);
}

void menu_stat_ctrl(gameSystem& gs, GameLib& app) {
  // While this save variable is 1 the page takes no input, though it is still drawn.
  if (var(app, save_var::kStatusScreenState) == 1) return;
  // One action per step: a tap comes before left and right, and those before select, so a key
  // pressed along with a tap cannot act on the member just changed.
  if (page_tap(gs, app)) return;
  if (page_move(gs, app)) return;
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0) open_list(gs, app);
}

void menu_stat_draw(gameSystem& gs, GameLib& app) {
  const int32_t c = shown_chr(app);
  menu_line_draw(gs, app, -gs.screen_ofx, 203, gs.screen_width);
  title_draw(gs, app);
  strip_draw(gs, app);
  panel_draw(gs, app);
  portrait_draw(gs, app, c);
  buttons_draw(gs, app);
  profile_draw(gs, app, c);
  // The parts above cope with c = -1. Those below add c to save variables or use it as an index,
  // so they must stay behind this check.
  if (c < 0) return;
  setFont(gs, app, kTextSize);
  get_chr_name_to(gs, app, c, app.str_buff);
  outlined(gs, app, app.str_buff, 416, 220, kWhite, kOutline);
  values_draw(gs, app, c);
  magic_draw(gs, app, c);
  equipment_draw(gs, app, c);
  affection_draw(gs, app, c);
}

void menu_stat_ret(gameSystem& gs, GameLib& app) {
  // The back key on the buttons first returns to the strip. From the strip, or when the call does
  // not come from the back key, the page closes.
  if (gs.backKeyOnFlg != 0 && app.genCnt == kFocusButtons) {
    app.genCnt = kFocusStrip;
    return;
  }
  menu_top_sel_init(gs, app, app.selMnu);
  app.sftKeyChg2 = soft::kNone;
  // Frees the portrait and drops a request still waiting, so that none is left pending after the
  // page has closed.
  Iimage_free(gs, kPortraitSlot);
  gs.menu_stat_img_set_flg = 0;
  app.sub_cock_draw_cancel_flg = 0;
  app.menu_title = text(gs, "メニュー", "Menu");
  kill_menu(gs);
}

void menu_stat_skill_init(gameSystem& gs, GameLib& app) {
  const bool by_touch = (app.joyTrg & _KEY_DIR_SELECT) == 0;
  // Must be read before selSys is given its second meaning, the focus inside the list, a few lines
  // below.
  const int32_t s = app.selSys == kListMagic ? kListMagic : kListSkills;
  const int32_t c = shown_chr(app);
  app.itemIdx = app.itemIdxSta = 0;
  app.selGrp = 0;
  app.have_item_list_max = 0;
  app.selSys = kFocusTabs;
  app.show_skill_flg = static_cast<int8_t>(s + 1);
  if (s == kListMagic) {
    app.menu_title = text(gs, "魔法リスト", "Magic");
    use_zoku_set(app, c, 1);
    use_skill_list_set(app, 1, c, 2);
    // A touch player goes straight into the list, a key player starts on the tabs. An empty list
    // leaves the focus on the tabs in both cases.
    if (by_touch && count(app) > 0) app.selSys = kFocusList;
    list_cursor_on_tabs(app, 0);
  } else {
    app.menu_title = text(gs, "スキルリスト", "Skills");
    // -1 has every element bit set, so the skills are not narrowed to one element as the magic is.
    use_skill_list_set(app, -1, c, 3);
  }
  // Comes after either list has been filled, because the drag list needs the final count.
  drag_button_init(gs, 0, 1, kCellW, kCellH, count(app), kRows, kColumns, app.itemIdxSta);
  add_menu(gs, menu_stat_skill_ctrl, menu_stat_skill_draw, menu_stat_skill_ret);
}

void menu_stat_skill_ctrl(gameSystem& gs, GameLib& app) {
  const bool magic = app.show_skill_flg == kListMagic + 1;
  if (magic && (app.joyCnt & keys::kHeld) == 0) {
    // Four bits for the four tabs. The skill list skips this block, so there the same buttons
    // belong to the list cells alone.
    const int32_t b = get_sc_key_idx(app.joyTrg & (0xFLL << KEY_DIR_0));
    // The tabs share their screen buttons with the list's first cells: a
    // tap on the tab shown does nothing else.
    if (b >= 0 && b < kTabs && b == app.selGrp) return;
    if (b >= 0 && b < kTabs) {
      magic_fill(gs, app, b);
      list_cursor_on_tabs(app, b);
      // Picking a tab by touch enters its list at once, unless there is nothing in it.
      app.selSys = count(app) > 0 ? kFocusList : kFocusTabs;
      snd_req_sub(gs, app, se::kMove, 1);
      return;
    }
  }
  const int32_t n = count(app);
  // The scroll bar goes first; when it has used the input, the cursor must not move in the same
  // step.
  if (list_bar_step(gs, app, n, kBarStart, kBarTravel, kRowH, kShown, kColumns)) return;
  const int32_t before = app.itemIdx;
  // Kept from before item_list_ctrl. If the select bit is there only after that call, the list is
  // entered with the move sound instead of the decide sound.
  const bool select_key = (app.joyTrg & _KEY_DIR_SELECT) != 0;
  app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 0, kShown, 0);
  if (magic && (app.joyTrg & _KEY_DIR_SELECT) != 0 && n > 0 && app.selSys != kFocusList) {
    snd_req_sub(gs, app, select_key ? se::kDecide : se::kMove, 1);
    app.selSys = kFocusList;
  } else if (magic && app.selSys == kFocusTabs) {
    // An unchanged index means that the list did not use the input, so the keys go to the tabs. A
    // changed one moves the focus into the list, provided it has entries.
    if (app.itemIdx == before) {
      const int32_t t = sel_ctrl(gs, app);
      // The keys browse the tabs; select enters the list.
      if (t != app.selGrp && t >= 0 && t < kTabs) {
        magic_fill(gs, app, t);
        list_cursor_on_tabs(app, t);
      }
    } else if (n > 0) {
      app.selSys = kFocusList;
    }
  } else {
    // Reached by the skill list in every case and by the magic list once it has the focus.
    item_csr_ctrl(gs, app, kRows, n, kColumns);
  }
  drag_button_idx_chk(gs, 0, app.itemIdxSta);
}

void menu_stat_skill_draw(gameSystem& gs, GameLib& app) {
  chr_skill_draw(gs, app, kSkillDrawStatus);
}

void menu_stat_skill_ret(gameSystem& gs, GameLib& app) {
  // Taken before show_skill_flg is cleared, since the button to return to depends on it.
  const bool magic = app.show_skill_flg == kListMagic + 1;
  if (gs.backKeyOnFlg != 0 && magic && app.selSys == kFocusList) {
    app.selSys = kFocusTabs;
    // Sets the tab selection up again on the tab whose magic is listed, so the keys go on from
    // there.
    list_cursor_on_tabs(app, app.selGrp);
    return;
  }
  app.show_skill_flg = 0;
  app.menu_title = text(gs, "ステータス", "Status");
  // Gives selSys back its meaning on the page, so the button that opened the list is the chosen
  // one again. genCnt was not touched, so the focus is still on the buttons.
  app.selSys = magic ? kListMagic : kListSkills;
  kill_menu(gs);
}

}  // namespace game
