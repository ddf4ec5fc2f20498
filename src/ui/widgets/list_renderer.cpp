/*
 * Draws the visible cells of a scrolled list or grid in a style picked by a draw type, along with
 * skill icons and miniature jewel shapes. item_list_draw walks the list from its first visible
 * entry and builds a fresh Cell for each position. A grey_ function may then mark the cell as
 * unusable, its window is drawn, and a Painter carries it to the draw_ function of that style.
 * Greying has to come first, because the window mode, text colour, brightness and digit style it
 * changes are read by the later steps. Shop-like styles also read work lists indexed by list
 * position, not by item number.
 */
#include "ui/widgets/list_renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/numbering.h"
#include "base/shared_data.h"
#include "battle/flow/command_menu.h"
#include "battle/rules/damage_chain.h"
#include "data/tables/equipment_tables.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/jewel_tables.h"
#include "data/tables/mission_tables.h"
#include "data/tables/name_input_tables.h"
#include "data/tables/shop_tables.h"
#include "data/tables/skill_data.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "script/message_window.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/jewel_board.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "ui/menu_icons.h"
#include "ui/town/jewel_gousei.h"
#include "ui/widgets/status_gauge.h"

namespace game {

namespace {

// Colours of the cells.
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kGreyed = 0xB4B4B4;
constexpr int32_t kCyan = 0x00FFFF, kStateGrey = 0xA8A8A8, kGreen = 0x00FF00, kRed = 0xFF0000;
// Window modes of a cell: plain, the cursor's light, greyed, the jewel
// board's picked entry.
constexpr int32_t kWinPlain = 0x20, kWinLit = 0x8000, kWinGreyed = 0x10000, kWinPicked = 0x20000;
// Text types: plain, centred, outlined.
constexpr int32_t kTextPlain = 0, kTextCentre = 1, kTextOutline = 4;
constexpr int32_t kDim = 50, kFull = 100;
constexpr int32_t kDigitNormal = 0, kDigitDim = 5;
constexpr int32_t kIconZoom = 50;

// Item numbers fall into bands, and the weapon and armour value tables start at the first number
// of their band: item 200 is armour and reads amr_def_tbl[2].
constexpr int32_t kFirstEquipment = 90, kLastWeapon = 197, kFirstArmour = 198, kLastArmour = 256;
constexpr int32_t kFirstJewel = 264, kLastBoardItem = 378, kLastItem = kItemCount - 1;
// Lies outside the item numbers, so draw_equipment has to test for it before its range check.
constexpr int32_t kUnequipRow = 9999;
constexpr int32_t kUseItems = 90;
constexpr int32_t kCodeRevival = 25;
constexpr int32_t kEffGuarded = 0x80;
constexpr int32_t kGuardedBattles[] = {149, 150, 160, 168, 192};
constexpr int16_t kReviveSkill = 22, kReviveAllSkill = 94;
// Compared with the count before one more is taken: at 98 another still fits, at 99 the row greys.
constexpr int32_t kHeldCap = 98;
constexpr int32_t kGradeCount = 6;
// Rows of the shop's work lists (prices, quantities, limits, flags).
constexpr int32_t kShopRows = 450;

// Patterns.
constexpr int32_t kPtnUnequipped = 145, kPtnUnequippedDim = 220, kPtnCost = 222, kPtnAttack = 225,
                  kPtnDefence = 226;
constexpr int32_t kPtnTimeLabel = 74, kPtnTimeLabelEn = 115, kPtnTimeLabel3 = 74, kPtnTimeLabel3En = 136,
                  kPtnTime = 75;
constexpr int32_t kPtnKeyCap = 82, kPtnFormationInUse = 126, kPtnSeen = 405, kPtnJewelCell = 406,
                  kPtnStanMark = 377;
constexpr int32_t kPtnGold = 238, kPtnMedal = 430, kPtnPoint = 434;

// The end is exclusive: skill 19 takes the first row's pattern and skill 20 the second's. The rows
// must stay free of gaps, or a skill in between gets no icon.
struct IconRange {
  int32_t ptn, first, end;
};
constexpr IconRange kSkillIcons[] = {
    {323, 0, 20},   {324, 20, 40},   {325, 40, 60},   {326, 60, 84},   {318, 84, 97},
    {319, 97, 110}, {320, 110, 123}, {321, 123, 136}, {322, 136, 149},
};

bool in_battle(const GameLib& app) {
  return app.battle_flg;
}

// Revival has no target when the living count equals the battle party's size, so revival items and
// skills are greyed on this.
bool nobody_down(const GameLib& app) {
  return living_chr_get(app, 0) == app.btl_ply_max;
}

// Gives -1 both for an item out of range and for a row too short to have the column. Callers must
// keep -1 apart from real values, as rank_icon and jewel_shape do.
int32_t dat(int32_t item, size_t col) {
  if (item < 0 || item > kLastItem) return -1;
  const auto row = item_dat_tbl[at(item)];
  return col < row.size() ? row[col] : -1;
}

int32_t grade_of(int32_t item) {
  return dat(item, 1);
}

int32_t rank_icon(int32_t item) {
  const int32_t g = grade_of(item);
  return g >= 0 && g < kGradeCount ? jewel_rank_icon_tbl[at(g)] : -1;
}

// The shape is the second byte of the value: 0x0305 gives 3. A missing value stays -1, which
// draw_jewel_mini answers by drawing nothing.
int32_t jewel_shape(int32_t jewel) {
  const int32_t v = dat(jewel, 3);
  return v < 0 ? -1 : (v >> 8) & 0xFF;
}

std::string_view name_of(std::span<const std::string_view> tbl, int32_t i) {
  return i >= 0 && at(i) < tbl.size() ? tbl[at(i)] : std::string_view{};
}

// A number out of range reads as 0, the same as a variable that holds 0, so callers may add an
// offset to a base without checking it first.
int32_t var(const GameLib& app, int32_t n) {
  return n >= 0 && at(n) < app.scr_hensu.size() ? app.scr_hensu[at(n)] : 0;
}

int32_t flag(const GameLib& app, int32_t n) {
  return n >= 0 && at(n) < app.scr_flg.size() ? app.scr_flg[at(n)] : 0;
}

// The party member (character) in party slot show_chr.
int32_t shown_member(const GameLib& app) {
  return var(app, save_var::kPartyOrder + app.show_chr);
}

// How one cell is drawn.
struct Cell {
  int32_t sx = 0, sy = 0;  // origin in the drawing space
  int32_t col = kWhite, type = kTextPlain, mode = kWinPlain;
  int32_t bright = kFull, digit = kDigitNormal;
  bool cursor = false, greyed = false;
};

// The cell may already carry the cursor's look. Colour and text type are replaced, so yellow
// outlined text turns plain grey, but the window mode is only added to: 0x8020 becomes 0x18020 and
// the cursor's light stays. Without `dims`, icons and digits keep their normal look and only text
// and window change.
void grey(Cell& c, bool dims) {
  c.greyed = true;
  c.col = kGreyed;
  c.type = kTextPlain;
  c.mode |= kWinGreyed;
  if (dims) {
    c.bright = kDim;
    c.digit = kDigitDim;
  }
}

// Takes positions relative to the cell's corner and keeps only references, so it must not outlive
// the Cell it was made for.
struct Painter {
  gameSystem& gs;
  GameLib& app;
  Cell& c;

  void colour(int32_t rgb) { __setColor(gs, app, rgb); }
  // Sets the colour on each call, so a colour left by text_in does not carry over. Type bits are
  // combined: centred text in a cursor cell is 1 | 4 = 5.
  void text(std::string_view s, int32_t x, int32_t y, int32_t extra_type = 0) {
    colour(c.col);
    drawString_sub(gs, app, s, c.sx + x, c.sy + y, c.type | extra_type);
  }
  // The given colour wins over the cell's, so such a label keeps it even in a greyed cell or under
  // the cursor.
  void text_in(std::string_view s, int32_t x, int32_t y, int32_t rgb, int32_t extra_type = 0) {
    colour(rgb);
    drawString_sub(gs, app, s, c.sx + x, c.sy + y, c.type | extra_type);
  }
  // A negative pattern is skipped, which lets callers pass the -1 of rank_icon or get_skill_icon
  // straight in.
  void icon(int32_t ptn, int32_t x, int32_t y, int32_t bright) {
    if (ptn < 0) return;
    draw_ptn_sub2(gs, app, ptn, c.sx + x, c.sy + y, kIconZoom, kIconZoom, 0, 100, bright, 0, 0, 0, 0, 0, 0);
  }
  void number(int64_t v, int32_t x, int32_t y, int32_t digit) {
    draw_kazu_img(gs, app, v, 1, c.sx + x, c.sy + y, digit, 0);
  }
};

// ------------------------------------------------------------ greying

void grey_item(const GameLib& app, Cell& c, int32_t item) {
  // Outside battle the only test is the camp bit, and only while selGrp is 0. The revival and
  // guarded-battle tests below are reached in battle alone.
  if (!in_battle(app)) {
    if (app.selGrp == 0 && (dat(item, 0) & kItemKindCamp) == 0) grey(c, true);
    return;
  }
  if (dat(item, 2) == kCodeRevival && nobody_down(app)) grey(c, true);
  if (item >= 0 && item < kUseItems) {
    const auto row = item_effect_no_tbl[at(item)];
    // The rows differ in length, so the flag column is read only where the row has one.
    if (row.size() > 2 && (row[2] & kEffGuarded) != 0) {
      const int32_t battle = var(app, save_var::kFacilityParam);
      const bool guarded = std::find(std::begin(kGuardedBattles), std::end(kGuardedBattles), battle) !=
                           std::end(kGuardedBattles);
      if (guarded || flag(app, save_flag::kArenaRunning) != 0) grey(c, true);
    }
  }
}

// Type 2 is checked both in and out of battle, type 3 only in battle. Types 4 and 5 pass by the SP
// checks and can be greyed only by the revival test at the end.
void grey_skill(gameSystem& gs, GameLib& app, Cell& c, int32_t type, int32_t skill) {
  const int32_t member = shown_member(app);
  // In battle the choice is tested against the member's battle SP.
  const int32_t sp = in_battle(app) ? app.btl_chr_sp[at(std::clamp<int32_t>(app.show_chr, 0, 10))]
                                    : var(app, save_var::kMp + member);
  if (type == 2 && skill_use_chk(gs, app, member, skill, sp, in_battle(app) ? 1 : 0) != 0) grey(c, true);
  if (type == 3 && in_battle(app) && skill_use_chk(gs, app, member, skill, sp, 1) != 0) grey(c, true);
  if (in_battle(app) && skill >= 0 && skill < kSkillCount) {
    const int16_t code = skill_data_tbl[at(skill)][8];
    // Greys without dimming, so the icon and cost keep their brightness unless a check above has
    // already dimmed them.
    if ((code == kReviveSkill || code == kReviveAllSkill) && nobody_down(app)) grey(c, false);
  }
}

void grey_shop(GameLib& app, Cell& c, int32_t j, int32_t item) {
  const int64_t price = app.shop_price_list[at(j)];
  // A negative price marks a row that cannot be sold. It has to leave here, since in the sums
  // below it would count as money gained.
  if (price < 0) {
    grey(c, true);
    return;
  }
  // The tests ask whether one more unit still fits on top of what is already picked. With 500
  // gold, 400 picked and a price of 150, 500 < 550 greys the row.
  const int64_t total = app.shop_all_price;
  // Units picked but not yet paid for count as held, so the cap cannot be passed within one
  // purchase.
  const int32_t held = get_have_item_num(app, item, 0) + app.shop_buy_num_list[at(j)];
  bool out = false;
  switch (app.shop_mode) {
    case 0:
      out = hensu32_get(app, save_var::kGold) < total + price || held > kHeldCap;
      break;
    case 4:
      out = var(app, save_var::kMedals) - total - price < 0 || held > kHeldCap;
      break;
    case 8:
      // Here the limit comes from the row itself and is met on reaching it: with a limit of 3, a
      // count of 3 already greys.
      out = sint_get(app, app.kakin_hensu, 0) - total - price < 0 || held >= app.have_item_list[at(j)];
      break;
    default:
      break;
  }
  if (out) grey(c, true);
}

// The units needed depend on the grade, counted from 1: grade 1 reads gousei_kosuu[0], and if that
// asked for 3, a row with 2 free units would grey. An item without a grade skips this test.
void grey_synthesis(const GameLib& app, Cell& c, int32_t j, int32_t item) {
  const int32_t g = grade_of(item) - 1;
  const int32_t free_units = app.shop_buy_num_list[at(j)];
  bool out = g >= 0 && at(g) < gousei_kosuu.size() && gousei_kosuu[at(g)] > free_units;
  // From the second choice on, the row also needs a unit left over and, if the first material has
  // a grade, a result when combined with it.
  if (app.selSys >= 1) {
    const int32_t first = app.jewel_gousei_sozai_no[0][0];
    if (free_units == 0 || (grade_of(first) >= 1 && jewel_gousei_item(first, item) < 0)) out = true;
  }
  if (out) grey(c, false);
}

void grey_jewel(const GameLib& app, Cell& c, int32_t jewel) {
  const int32_t member = shown_member(app);
  int32_t n = chk_jewel_set(app, member, jewel, 1);
  int32_t limit = dat(jewel, 2);
  // A limit value of 3 does not mean three. The count is then taken by chk_jewel_all instead of
  // for this member, and a single one already reaches the limit.
  if (limit == 3) {
    n = chk_jewel_all(app, jewel);
    limit = 1;
  }
  // A limit of 0 or less puts no cap on the count; such a jewel can still be greyed by the size
  // check.
  if (limit > 0 && n != 0 && n >= limit) {
    grey(c, true);
  } else if (jewel_size_chk(app, member, jewel) != 0) {
    grey(c, true);
  }
}

// ------------------------------------------------------------ cell contents

void draw_items(gameSystem& gs, GameLib& app, Painter& p, std::span<const std::string_view> names,
                int32_t item) {
  p.icon(get_item_icon(gs, app, item), 19, 14, p.c.bright);
  p.text(name_of(names, item), 50, 15);
  // Equipment and jewels show two numbers, the kItemHeld value beside its icon and the
  // get_have_item_num count to the right. Other items show only the latter.
  if (item >= kFirstEquipment && item <= kLastBoardItem) {
    p.number(flag(app, save_flag::kItemHeld + item), 299, 62, kDigitNormal);
    p.icon(kPtnUnequipped, 311, 62, p.c.bright);
    if (item >= kFirstJewel) p.icon(rank_icon(item), 324, 11, p.c.bright);
  }
  p.number(get_have_item_num(app, item, 0), 335, 62, p.c.digit);
}

void draw_skills(gameSystem& gs, GameLib& app, Painter& p, std::span<const std::string_view> names,
                 int32_t type, int32_t skill, int32_t wh) {
  // This style shows nothing but the name, centred across the cell's width.
  if (type == 4) {
    p.text(name_of(names, skill), wh / 2, 39, kTextCentre);
    return;
  }
  p.icon(get_skill_icon(skill), 19, 14, p.c.bright);
  p.text(name_of(names, skill), 50, 15);
  // The icon and name lookups cope with any number, but skill_data_tbl is indexed directly, so a
  // bad number must stop here.
  if (skill < 0 || skill >= kSkillCount) return;
  const auto& row = skill_data_tbl[at(skill)];
  if (app.bcombo_ply_flg) {
    // The stun chain's picks so far: one mark per pick of this skill.
    const int32_t picks =
        std::clamp<int32_t>(app.stan_skill_list_idx, 0, static_cast<int32_t>(app.stan_skill_list.size()));
    // The pattern follows the pick's place in the chain, while n only spaces the marks. If the
    // picks are skills 7, 3, 7, the cell of skill 7 shows patterns 377 and 379, at x 65 and 125.
    int32_t n = 0;
    for (int32_t k = 0; k < picks; ++k) {
      if (app.stan_skill_list[at(k)] != skill) continue;
      p.icon(kPtnStanMark + k, 65 + 60 * n, 42, p.c.bright);
      ++n;
    }
    return;
  }
  const int32_t cost = ace_shouhi_sp_get(app, app.show_chr, row[0], skill);
  // The time patterns go up in steps of five from 6: a value of 6 gives pattern 75, 11 gives 76
  // and 16 gives 77.
  const int32_t time_ptn = kPtnTime + (row[5] - 6) / 5;
  if (type == 3) {
    stat_gage_draw(gs, app, 100, 100, 2, p.c.sx + 280, p.c.sy + 63);
    p.number(cost, 344, 63, kDigitNormal);
    if (in_battle(app)) {
      p.icon(gs.japan ? kPtnTimeLabel3 : kPtnTimeLabel3En, 168, 63, p.c.bright);
      p.icon(time_ptn, 249, 65, p.c.bright);
    }
    return;
  }
  p.icon(kPtnCost, 262, 63, p.c.bright);
  p.number(cost, 334, 64, p.c.digit);
  if (type == 2 && in_battle(app)) {
    p.icon(gs.japan ? kPtnTimeLabel : kPtnTimeLabelEn, 147, 64, p.c.bright);
    p.icon(time_ptn, 228, 66, p.c.bright);
  }
}

void draw_equipment(gameSystem& gs, GameLib& app, Painter& p, int32_t item) {
  if (item == kUnequipRow) {
    p.text(gs.japan ? "装備をはずす" : "Unequip", 194, 31, kTextCentre);
    return;
  }
  // Keeps the direct table reads below in range. Items past the last armour get an icon and a name
  // but no value.
  if (item < kFirstEquipment || item > kLastItem) return;
  p.icon(get_item_icon(gs, app, item), 19, 14, kFull);
  p.text(gs.japan ? item_nam_tbl[at(item)] : e_item_nam_tbl[at(item)], 50, 15);
  if (item <= kLastWeapon) {
    p.icon(kPtnAttack, 256, 51, kFull);
    p.number(wep_str_tbl[at(item - kFirstEquipment)], 342, 52, p.c.digit);
  } else if (item <= kLastArmour) {
    p.icon(kPtnDefence, 256, 51, kFull);
    p.number(amr_def_tbl[at(item - kFirstArmour)], 342, 52, p.c.digit);
  }
}

void draw_formation(gameSystem& gs, GameLib& app, Painter& p, std::span<const std::string_view> names,
                    int32_t j, int32_t formation) {
  char buf[24];
  // The number shown is the place in the list, counted from 1, while the name comes from the entry
  // itself.
  std::snprintf(buf, sizeof buf, gs.japan ? "FORMATION %02d" : "Formation %02d", j + 1);
  p.text(buf, 19, 14);
  p.text(name_of(names, formation), 19, 52);
  if (formation == var(app, save_var::kFormation)) p.icon(kPtnFormationInUse, 300, 12, kFull);
}

void draw_quest(gameSystem& gs, GameLib& app, Painter& p, std::span<const std::string_view> names,
                int32_t q) {
  p.text(app.show_quest == 0 ? "Main Quest" : "Sub Quest", 19, 14);
  // State 0 hides the quest's name, and each of 1 to 3 adds its own label in a fixed colour.
  const int32_t state = flag(app, save_flag::kQuestState + q);
  if (state == 0) {
    p.text(gs.japan ? "？？？？？？？？" : "???", 48, 52);
  } else {
    p.text(get_pname_chg(gs, app, name_of(names, q)), 48, 52);
  }
  if (state == 1) p.text_in(gs.japan ? "遂行中" : "Current", 422, 48, kCyan);
  if (state == 2) p.text_in(gs.japan ? "解決済" : "Resolved", 422, 48, kStateGrey);
  if (state == 3) p.text_in(gs.japan ? "再受付可" : "Available", 422, 48, kGreen);
}

void draw_mission(gameSystem& gs, GameLib& app, Painter& p, std::span<const std::string_view> names,
                  int32_t j, int32_t m) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "Mission %02d", j + 1);
  p.text(buf, 19, 14);
  // Six list rows share a rank: row 13 has rank index 2. Rows beyond the table take its last rank.
  const auto rank = at(std::min<int32_t>(j / 6, static_cast<int32_t>(mission_lv_tbl.size()) - 1));
  // The rank name is a string_view, which need not end in a null, so its length is passed along
  // with the pointer.
  std::snprintf(buf, sizeof buf, "%s%.*s",
                gs.japan ? "Mission Rank:" : "Mission Rank: ", static_cast<int>(mission_lv_tbl[rank].size()),
                mission_lv_tbl[rank].data());
  p.text(buf, 351, 14);
  if (m < 0 || m >= save_var::kMissionCount) return;
  // The count is drawn without Painter::text, so the cell's colour has to be set by hand first.
  p.colour(p.c.col);
  draw_kazu_str_sub(gs, app, var(app, save_var::kMissionClears + m), 1, p.c.sx + 361, p.c.sy + 52, p.c.type);
  p.text(gs.japan ? "回" : "x", 374, 52);
  // A mission opens with the rank its number belongs to: at rank 1, missions 0 to 11 can be open
  // and 12 is not, since 12 / 6 = 2. A 0 in the row's work list closes it whatever the rank.
  if (m / 6 > var(app, save_var::kMissionRank) || app.shop_item_list[at(j)] == 0) {
    p.text_in(gs.japan ? "まだ受ける事ができません" : "Not available!", 48, 52, kRed);
  } else {
    p.text(name_of(names, m), 48, 52);
  }
  const int32_t state = flag(app, save_flag::kMissionState + m);
  if (state == 0) p.text_in(gs.japan ? "未遂行" : "Available", 417, 52, kStateGrey);
  if (state == 1) p.text_in(gs.japan ? "遂行中" : "Current", 417, 52, kCyan);
  // A completed mission can be taken again, like one the guild reopened.
  if (state == 2 || state == 3) p.text_in(gs.japan ? "再受付可" : "Available", 417, 52, kGreen);
}

void draw_shop(gameSystem& gs, GameLib& app, Painter& p, std::span<const std::string_view> names, int32_t j,
               int32_t item) {
  p.icon(get_item_icon(gs, app, item), 19, 14, p.c.bright);
  {
    // A long name shrinks to end before the price's first digit (11 units
    // a digit, five minus signs for a row that cannot be sold).
    constexpr int32_t kNameX = 50, kPriceX = 327, kAdvance = 11, kGap = 8, kSmallest = 16;
    const int32_t price = app.shop_price_list[at(j)];
    int32_t digits = 1;
    for (int32_t v = price; v >= 10; v /= 10) ++digits;
    // The counting loop leaves a negative price at one digit, too few for the five minus signs
    // drawn in its place.
    if (price < 0) digits = 5;
    // The price grows leftwards from x 327, so each further digit takes 11 units from the name: a
    // four-digit price leaves 327 - 33 - 8 - 50 = 236.
    const int32_t room = kPriceX - (digits - 1) * kAdvance - kGap - kNameX;
    // Shop names are looked up by list position, unlike in the item and synthesis styles, so the
    // name table must match the list row for row.
    const std::string_view name = name_of(names, j);
    const int32_t keep = font_shrink_to_fit(gs, name, room, kSmallest);
    // A shrunk name moves down by half the lost height to stay level with the price: from size 24
    // to 18, y goes from 15 to 18.
    p.text(name, kNameX, 15 + (keep - gs.font_size) / 2);
    // The font size is shared state; without this the texts that follow would stay shrunk.
    gs.font_size = keep;
  }
  p.text(gs.japan ? "所持数" : "Stock: ", 199, 49);
  if (item >= kFirstEquipment && item <= kLastBoardItem) {
    if (item <= kLastWeapon) {
      p.icon(kPtnAttack, 52, 51, p.c.bright);
      p.number(wep_str_tbl[at(item - kFirstEquipment)], 146, 53, p.c.digit);
    } else if (item <= kLastArmour) {
      p.icon(kPtnDefence, 52, 51, p.c.bright);
      p.number(amr_def_tbl[at(item - kFirstArmour)], 146, 53, p.c.digit);
    }
    p.number(flag(app, save_flag::kItemHeld + item), 291, 53, p.c.digit);
    // Greyed rows switch to a separate dim pattern at full brightness instead of darkening the
    // normal one.
    p.icon(p.c.greyed ? kPtnUnequippedDim : kPtnUnequipped, 303, 53, kFull);
  }
  p.number(get_have_item_num(app, item, 0), 327, 53, p.c.digit);
  int32_t currency = -1;
  if (app.shop_mode == 0 || app.shop_mode == 1) currency = kPtnGold;
  if (app.shop_mode == 4) currency = kPtnMedal;
  if (app.shop_mode == 8) currency = kPtnPoint;
  // In the other shop modes the cell ends here, with neither a currency icon nor a price.
  if (currency < 0) return;
  p.icon(currency, 345, 14, p.c.bright);
  const int32_t price = app.shop_price_list[at(j)];
  if (price < 0) {
    minus_draw(gs, app, p.c.sx + 327, p.c.sy + 15, 5, p.c.digit, 0);
  } else {
    p.number(price, 327, 15, p.c.digit);
  }
}

void draw_bestiary(gameSystem& gs, GameLib& app, Painter& p, std::span<const std::string_view> names,
                   int32_t j, int32_t entry) {
  if (entry == -1) {
    p.text(gs.japan ? "？？？？？？？？？" : "???", 186, 18, kTextCentre);
  } else if (entry <= -2) {
    // Entries from -2 downwards are headings, numbered backwards: -2 is heading 0 and -5 is
    // heading 3.
    const int32_t k = -2 - entry;
    const std::string_view head = gs.japan ? name_of(zukan_kasira_str, k) : name_of(e_zukan_kasira_str, k);
    std::string s = "【";
    s += head;
    s += "】";
    p.text(s, 186, 18, kTextCentre);
  } else {
    p.text(name_of(names, j), 186, 18, kTextCentre);
    // In this style the price list serves as a per-row mark: any value but 0 shows the icon, which
    // sits 7 units left of the cell's edge.
    if (app.shop_price_list[at(j)] != 0) p.icon(kPtnSeen, -7, 20, kFull);
  }
}

void draw_synthesis(gameSystem& gs, GameLib& app, Painter& p, std::span<const std::string_view> names,
                    int32_t j, int32_t item) {
  p.text(name_of(names, item), 50, 15);
  // The same free units grey_synthesis tests, so the number shown explains the greying.
  p.number(app.shop_buy_num_list[at(j)], 335, 57, kDigitNormal);
  p.icon(get_item_icon(gs, app, item), 19, 14, kFull);
  p.icon(rank_icon(item), 324, 11, kFull);
}

void draw_jewel(gameSystem& gs, GameLib& app, Painter& p, std::span<const std::string_view> names,
                int32_t jewel, bool placed) {
  // A placed jewel ignores the cell's dimming, and its stock line is left out.
  const int32_t bright = placed ? kFull : p.c.bright;
  p.icon(rank_icon(jewel), 19, 17, bright);
  p.text(name_of(names, jewel), 50, 15);
  if (!placed) {
    p.text(gs.japan ? "所持数：" : "Stock: ", 111, 51);
    p.number(get_have_item_num(app, jewel, 1), 221, 57, p.c.digit);
  }
  draw_jewel_mini(gs, app, p.c.sx + 294, p.c.sy + 19, jewel_shape(jewel), 0, bright);
}

void draw_key(gameSystem& gs, GameLib& app, Painter& p, int32_t j, int32_t wh, int32_t ht, bool cursor) {
  const int32_t page = app.selOpt + app.name_input_mode;
  const bool pad = app.sys_save[sys_byte::kPadCursor] != 0;
  if (cursor && app.name_input_on_flg != 0) {
    __setColor(gs, app, kWhite);
    _fillRect(gs, app, p.c.sx, p.c.sy, wh, ht);
  } else {
    // Only with the pad cursor on does the key's brightness vary, and its caption turn yellow
    // below.
    const int32_t bright = cursor && pad ? icade_col_par_get_sub(gs, app, 1) : kFull;
    draw_ptn_sub2(gs, app, kPtnKeyCap, p.c.sx, p.c.sy, 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
  }
  // The key's background is already drawn, so a position without a caption shows as a blank key.
  if (page < 0 || page >= kNameInputPages) return;
  const auto captions = name_input_btn_str_tbl[at(page)];
  if (j < 0 || at(j) >= captions.size()) return;
  p.text_in(captions[at(j)], 77, 20, cursor && pad ? kYellow : kWhite, kTextCentre);
}

}  // namespace

// `draw_dip_max` counts cells, not rows; wh and ht are a cell's size, xwh and wht the step to the
// next. `draw_idx_sta` is written back during a drag. A `stop_sel` of -2 hides the cursor, and a
// negative `sys_key_st` registers no screen buttons.
void item_list_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t xwh,
                    int32_t wht, std::span<const int16_t> list,
                    std::span<const std::string_view> draw_str_tbl, int32_t& draw_idx_sta,
                    int32_t draw_dip_max, int32_t list_max, int32_t x_line, int32_t now_sel, int32_t stop_sel,
                    int32_t draw_type, int32_t sys_key_st) {
  // Nothing calls for draw type 1; it is drawn as type 3.
  if (draw_type == 1) draw_type = 3;
  // x_line divides below, so it must not be 0.
  if (x_line < 1) x_line = 1;
  // Kept from before the drag call, which moves x and y. The layer stays at the list's place, and
  // the cells shift inside it by the difference.
  const int32_t list_x = x, list_y = y;
  // The cursor's cell sets the shared outline colour to 0, so the caller's value is kept here and
  // put back after the loop.
  const int32_t outline = app.huti_col;

  // A drag in progress moves the cells and shows one more row while there
  // is one below.
  int32_t first = draw_idx_sta;
  int32_t cells = draw_dip_max;
  const bool dragging = drag_button_draw_ctrl(gs, 0, x, y, first) != 0;
  if (dragging) {
    draw_idx_sta = first;
    // With 10 entries and 4 cells in one column, the extra row is added for a first entry up to 5;
    // at 6 the last entry is already in view.
    if (first < list_max - draw_dip_max) cells += x_line;
  }

  // The list's own layer, cut to its rectangle; the cells are drawn from
  // its top-left corner.
  const bool own_layer = app.list_camera_cancel == 0;
  int32_t ox = 0, oy = 0;
  if (own_layer) {
    // A single column may pass a step of 0, and the cell's width then stands in, or the layer
    // would have no width.
    const int32_t pitch = xwh != 0 ? xwh : wh;
    const int32_t vw = x_line * pitch * (draw_type == 4 ? 2 : 1);
    // The last row needs its height but not the gap after it: 8 cells in 2 columns, with step 100
    // and height 90, give 400 + 90 - 100 = 390.
    const int32_t vh = draw_dip_max * wht / x_line + ht - wht;
    // Requests queued so far belong to the earlier layer and must go out before the new one is set
    // up.
    req_flush(gs, 1);
    g2d_req_init(gs, 1.0f, static_cast<float>(list_x + gs.screen_ofx), static_cast<float>(list_y),
                 static_cast<float>(vw), static_cast<float>(vh), gs.draw_ofx + static_cast<float>(vw) / 2,
                 gs.draw_ofy + static_cast<float>(vh) / 2);
    gs.clip_enable_flg = false;
    ox = list_x;
    oy = list_y;
  }

  const int32_t entries = std::max<int32_t>(0, list_max);
  for (int32_t i = 0; i < cells; ++i) {
    const int32_t j = first + i;
    if (j >= entries) break;
    // Skipped cells still use up their i, so the first real entry keeps its place on the screen.
    if (j < 0) continue;
    // The entry; the keyboard has none.
    int32_t entry = -1;
    if (draw_type != 15) {
      if (at(j) >= list.size()) break;
      entry = list[at(j)];
    }

    Cell c;
    // Column and row come from the place on the screen, not in the list: with 3 columns, i = 5 is
    // column 2 of row 1.
    c.sx = x + (i % x_line) * xwh - ox;
    c.sy = y + (i / x_line) * wht - oy;
    c.cursor = stop_sel != -2 && j == now_sel && !dragging;
    if (c.cursor) {
      c.col = kYellow;
      c.type = kTextOutline;
      c.mode = kWinLit | kWinPlain;
      app.huti_col = 0;
    }

    const bool item_entry = entry >= 0 && entry <= kLastItem;
    // The shop-like lists read their rows' work lists too.
    const bool uses_rows = draw_type >= 9 && draw_type <= 12;
    // The work lists end at this row, so drawing stops before reading past them.
    if (uses_rows && j >= kShopRows) break;
    switch (draw_type) {
      case 0:
        if (item_entry) grey_item(app, c, entry);
        break;
      case 2:
      case 3:
      case 5:
        grey_skill(gs, app, c, draw_type, entry);
        break;
      case 4:
        c.mode = kWinLit | kWinPlain;
        grey_skill(gs, app, c, draw_type, entry);
        break;
      case 7:
        if (c.cursor && app.selGrp != 0) c.mode = kWinGreyed | kWinPlain;
        break;
      case 10:
        if (item_entry) grey_shop(app, c, j, entry);
        break;
      case 12:
        if (item_entry) grey_synthesis(app, c, j, entry);
        break;
      case 13:
        if (entry >= 0 && entry + kFirstJewel <= kLastBoardItem) grey_jewel(app, c, entry + kFirstJewel);
        break;
      case 14:
        if (c.cursor && app.selEqu == 2) c.mode |= kWinPicked;
        break;
      default:
        break;
    }

    if (draw_type != 15) window_draw(gs, app, c.sx, c.sy, wh, ht, c.mode);
    // The button's number follows the place on the screen, so it stays the same as the list
    // scrolls. ox and oy are added back because buttons need screen positions, not positions in
    // the layer.
    if (sys_key_st >= 0) sys_key_req(gs, sys_key_st + i, c.sx + ox, c.sy + oy, wh, ht, 1, 2);

    Painter p{gs, app, c};
    switch (draw_type) {
      case 0:
        if (item_entry) draw_items(gs, app, p, draw_str_tbl, entry);
        break;
      case 2:
      case 3:
      case 4:
      case 5:
        draw_skills(gs, app, p, draw_str_tbl, draw_type, entry, wh);
        break;
      case 6:
        draw_equipment(gs, app, p, entry);
        break;
      case 7:
        draw_formation(gs, app, p, draw_str_tbl, j, entry);
        break;
      case 8:
        if (entry >= 0) draw_quest(gs, app, p, draw_str_tbl, entry);
        break;
      case 9:
        draw_mission(gs, app, p, draw_str_tbl, j, entry);
        break;
      case 10:
        if (item_entry) draw_shop(gs, app, p, draw_str_tbl, j, entry);
        break;
      case 11:
        draw_bestiary(gs, app, p, draw_str_tbl, j, entry);
        break;
      case 12:
        if (item_entry) draw_synthesis(gs, app, p, draw_str_tbl, j, entry);
        break;
      case 13:
        // This list counts jewels from 0: entry 0 is item 264, and entries above 114 are left out.
        if (entry >= 0 && entry + kFirstJewel <= kLastBoardItem)
          draw_jewel(gs, app, p, draw_str_tbl, entry + kFirstJewel, false);
        break;
      case 14: {
        // A jewel placed in its fourth turn sets the short's top bit.
        int32_t pos = 0, jewel = 0, turn = 0;
        if (jewel_entry_get(static_cast<int16_t>(entry), pos, jewel, turn))
          draw_jewel(gs, app, p, draw_str_tbl, jewel + kFirstJewel, true);
        break;
      }
      case 15:
        draw_key(gs, app, p, j, wh, ht, c.cursor && app.genFlg == 0);
        break;
      default:
        break;
    }
  }

  app.huti_col = outline;
  // Sends out the cells while the list's layer still applies, then sets up the usual layer and
  // clipping for whatever is drawn next.
  if (own_layer) {
    req_flush(gs, 1);
    g2d_req_init(gs, cam_layer_zoom(gs));
    gs.clip_enable_flg = true;
  }
}

int32_t get_skill_icon(int32_t skill_no) {
  for (const IconRange& r : kSkillIcons)
    if (skill_no >= r.first && skill_no < r.end) return r.ptn;
  return -1;
}

void draw_jewel_mini(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t jewel_type,
                     int32_t /*jewel_col*/, int32_t rgb_alpha) {
  if (jewel_type < 0 || jewel_type >= kJewelShapes) return;
  const auto row = jewel_type_tbl[at(jewel_type)];
  if (row.size() < 3) return;
  const int32_t w = row[0], h = row[1];
  for (int32_t r = 0; r < h; ++r) {
    for (int32_t c = 0; c < w; ++c) {
      // The cells follow three leading values, row by row: in a shape 3 wide, row 1, column 2 is
      // at index 3 + 3 + 2 = 8. A table row that ends early ends the drawing.
      const size_t k = 3 + at(r * w + c);
      if (k >= row.size()) return;
      if (row[k] == 0) continue;
      draw_ptn_sub2(gs, app, kPtnJewelCell, x + 12 * c, y + 12 * r, 105, 105, 0, 100, rgb_alpha, 0, 0, 0, 0,
                    0, 0);
    }
  }
}

}  // namespace game
