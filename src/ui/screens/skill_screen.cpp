/*
 * Lists a character's spells or weapon skills and turns a pick into an action. The chosen element
 * tab (selGrp) fills have_item_list; selSys tells whether the tabs (0) or the list (1) have the
 * focus, and itemIdx and itemIdxSta hold the cursor and the first entry shown. A control step
 * offers input to the tabs, the scroll bar and the list in that order, and a pick goes to the
 * field's target window or the battle's target choice. One drawing function serves the field,
 * battle and status lists from the same fields, with positions worked out per mode.
 */
#include "ui/screens/skill_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/capacities.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/sound.h"
#include "battle/flow/command_menu.h"
#include "battle/flow/item_screens.h"
#include "battle/rules/combatants.h"
#include "battle/rules/targets.h"
#include "data/tables/party_tables.h"
#include "data/tables/skill_data.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/menu_entries.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/list_renderer.h"
#include "ui/widgets/menu_bust.h"

namespace game {

namespace {

// Battle phases and commands.

// The element tabs: patterns by element, a row of four 162 apart, fewer
// centred in it.
constexpr int32_t kTabPtn = 296, kTabElements = 4, kTabStep = 162;
constexpr int32_t kTabX = 186, kTabY = 4;
constexpr int64_t kTabButtons = 0xF000;  // screen buttons 0-3
constexpr int32_t kTabPulseWait = 1;
// While one of these windows is up the tabs are still drawn but register no tap areas.
constexpr int32_t kTabsOff = mnu::kItemTarget | mnu::kSkillTarget | mnu::kWarpItem;
// The heading of the weapon skills and the Trust Charge in battle.
constexpr int32_t kHeadingPtn = 53, kHeadingX = 429;

// The list on drag list 0: two columns of three rows (the Trust Charge one
// entry in one column).
constexpr int32_t kListX = 95, kListY = 83, kCellW = 377, kCellH = 100, kPitchX = 393, kRowH = 114;
// Area top plus cell offset, 33 + 50 = 83, equals kListY, so the touch cells lie on the drawn
// ones. Move one and the others have to follow.
constexpr int32_t kAreaY = 33, kAreaW = 786, kAreaCellY = 50;
constexpr int32_t kRows = 3, kColumns = 2, kShown = kRows * kColumns;
// One half pitch right of the first column (95 + 196 = 291), which centres the single column
// between the usual two.
constexpr int32_t kTrustX = 291, kTrustPitchX = 196;
// Entry styles handed to item_list_draw; layout picks one by mode and command.
constexpr int32_t kDrawMagic = 2, kDrawSkills = 3, kDrawTrust = 4, kDrawLearned = 5;
// The scroll bar; its thumb travels 30 units in from either end.
constexpr int32_t kBarX = 922, kBarY = 88, kBarLen = 315;
// Works out to a start of 118 and a travel of 255.
constexpr int32_t kBarStart = kBarY + 30, kBarTravel = kBarLen - 60;

// The drawer's modes: the field, battle phase 9 and the status lists.
constexpr int32_t kModeField = 0, kModeBattle = 1, kModeStatus = 4;

// The status lists (show_skill_flg 1 skills, 2 magic): four rows under the
// member's header, the description lower down.
constexpr int32_t kStatSkills = 1;
// Eight entries are four rows of two columns; the longer bar goes with the taller list.
constexpr int32_t kStatListOfs = 62, kStatInfoOfs = 143, kStatRowH = 103, kStatShown = 8, kStatBarLen = 397;
constexpr int32_t kPlateX = 209, kPlateW = 542, kPlateH = 52, kTitleX = 243, kTitleY = 12;
constexpr int32_t kBustX = 515, kBustY = 4, kBusts = 5;
constexpr int32_t kStatLineY = 133, kStatTabY = 63;
// The window of the weapon-type heading over the skill list.
constexpr int32_t kWepX = 348, kWepY = 66, kWepW = 264, kWepH = 51, kWepMode = 256;
constexpr int32_t kWepTextX = 480, kWepTextY = 78;

// Lines, the description window and texts.
constexpr int32_t kLineY = 72, kChainLineY = 131, kChainOfs = 59;
// Both text lines, at 429 and 461, lie inside the window, which spans 419 to 497 before any drop.
constexpr int32_t kInfoY = 419, kInfoH = 78, kInfoMode = 8, kInfoX = 96, kInfoLine1 = 429, kInfoLine2 = 461;
constexpr int32_t kTextSize = 26, kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kBlack = 0;
constexpr int32_t kEmptyX = 480, kEmptyY = 235;
constexpr int32_t kHelpX = 330, kHelpY1 = 73, kHelpY2 = 100, kLeftX = 686, kLeftY = 84;
constexpr int32_t kOutline = 0x10;

// Columns of the skill table.
constexpr size_t kSklKind = 2, kSklRange = 3, kSklSpecial = 8;
// In battle these two kinds choose among allies and the others among enemies. On the field, only
// the healing kind with range 0 asks for a single member.
constexpr int32_t kKindHeal = 6, kKindAllyLast = 7;
constexpr int32_t kSpecialRevive = 22, kSpecialReviveAll = 94;

constexpr int32_t kListField = 0, kListBattleMagic = 1;
constexpr int32_t kItemUseOne = 5, kItemUseParty = 6;

// Both tables must hold the number, because later code indexes skill_data_tbl without a further
// test.
bool is_skill(int32_t s) {
  return s >= 0 && at(s) < skill_data_tbl.size() && at(s) < skill_name_tbl.size();
}

// Keeps a stored maximum inside the array, so loops and the span in chr_skill_draw cannot run past
// its end; a negative one counts as 0.
int32_t count(const GameLib& app) {
  return std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
}

int32_t zoku_count(const GameLib& app) {
  return std::clamp<int32_t>(app.use_zoku_max, 0, static_cast<int32_t>(app.use_zoku_tbl.size()));
}

// The list entry at `i`, -1 when that is no skill.
int32_t entry(const GameLib& app, int32_t i) {
  // Covers a cursor past the end as well as the -1 filler that list_fill writes.
  if (i < 0 || i >= count(app)) return -1;
  const int32_t s = app.have_item_list[at(i)];
  return is_skill(s) ? s : -1;
}

// The character whose skills are listed: the acting combatant's in battle,
// else the one in party slot show_chr; -1 for none.
int32_t lister(const GameLib& app) {
  if (app.battle_flg) {
    const int32_t a = btl_actor(app);
    return a >= 0 ? btl_ply_chr_no(app, a) : -1;
  }
  // show_chr is a place in the party order, not a character number; the order table turns one into
  // the other.
  if (app.show_chr < 0 || app.show_chr >= save_var::kPartyOrderCount) return -1;
  const int32_t c = app.scr_hensu[at(save_var::kPartyOrder + app.show_chr)];
  return in_range(c, cap::kCharacters) ? c : -1;
}

// Needs a number that passed is_skill, since the table is read without a check.
bool revives(int32_t s) {
  const int32_t sp = skill_data_tbl[at(s)][kSklSpecial];
  return sp == kSpecialRevive || sp == kSpecialReviveAll;
}

// True while a limit-break chain still has attacks open: with a maximum of 3, for indexes 0, 1 and
// 2.
bool stun_chain(const GameLib& app) {
  return app.bcombo_ply_flg && app.bcombo_num_idx < app.bcombo_num_max;
}

// The weapon skills and the Trust Charge have no tabs: the list has the
// focus.
bool tabless(const GameLib& app) {
  return app.battle_flg && (app.selBtl == btl_cmd::kSkills || app.selBtl == btl_cmd::kTrust);
}

void ret_pha_push(GameLib& app, int32_t pha) {
  // ret_btl_pha_idx is the next free place. When the stack is full the phase is not recorded and
  // the index stays.
  if (app.ret_btl_pha_idx < 0 || app.ret_btl_pha_idx >= static_cast<int32_t>(app.ret_btl_pha.size())) return;
  app.ret_btl_pha[at(app.ret_btl_pha_idx)] = pha;
  ++app.ret_btl_pha_idx;
}

// Points the shared cursor fields at the tabs, without wrap-around. Needed whenever the focus
// returns to them.
void tab_cursor(GameLib& app, int32_t tab) {
  app.selMax = app.use_zoku_max;
  app.selNum = tab;
  app.selLoopMode = 0;
  app.selVec = 1;
  app.selXlen = 1;
}

// Fills the list with the magic of tab `tab` (field magic on the field,
// battle magic in battle).
void list_fill(GameLib& app, int32_t tab) {
  // Turns the tab's position into an element number. Tabs hold just the elements the character
  // has, so the two can differ.
  const int32_t z = tab >= 0 && tab < zoku_count(app) ? app.use_zoku_tbl[at(tab)] : -1;
  if (z < 0 || z >= kTabElements) {
    // Old entries are wiped along with the count, so a stale cursor finds -1 rather than a spell
    // of the previous tab.
    app.have_item_list.fill(-1);
    app.have_item_list_max = 0;
    return;
  }
  // The element goes in as a bit: element 2 is passed as 4.
  use_skill_list_set(app, 1 << z, lister(app), app.battle_flg ? kListBattleMagic : kListField);
}

// Switches tabs from the top of the list. The drag list is set up after list_fill because it takes
// the new entry count.
void tab_load(gameSystem& gs, GameLib& app, int32_t tab) {
  app.itemIdx = app.itemIdxSta = 0;
  app.selGrp = tab;
  list_fill(app, tab);
  drag_button_init(gs, 0, 1, kCellW, kCellH, app.have_item_list_max, kRows, kColumns, 0);
  tab_cursor(app, tab);
}

// A tapped tab; true when one was (the step ends there).
bool tab_tap(gameSystem& gs, GameLib& app) {
  if (tabless(app)) return false;
  if ((app.joyCnt & keys::kHeld) != 0 || (app.joyTrg & kTabButtons) == 0) return false;
  const int32_t n = get_sc_key_idx(app.joyTrg & kTabButtons);
  // The button mask covers four tabs, but fewer may exist.
  if (n < 0 || n >= zoku_count(app)) return false;
  // A tap on the open tab uses up the step. In battle it also moves the focus into the list,
  // unless the list is empty.
  if (n == app.selGrp) {
    if (app.battle_flg && count(app) > 0) app.selSys = 1;
    return true;
  }
  tab_load(gs, app, n);
  // An empty tab leaves the focus on the tabs, as there is nothing in the list to choose.
  app.selSys = count(app) > 0 ? 1 : 0;
  snd_req_sub(gs, app, se::kMove, 1);
  return true;
}

// A spell chosen on the field goes to the skill target window.
void field_choose(gameSystem& gs, GameLib& app, int32_t s) {
  const int32_t c = lister(app);
  if (c < 0) return;
  const int32_t mp = app.scr_hensu[at(save_var::kMp + c)];
  // Any nonzero result refuses the spell; nothing has been changed up to here.
  if (skill_use_chk(gs, app, c, s, mp, 0) != 0) return;  // silently
  snd_req_sub(gs, app, se::kDecide, 1);
  app.joy_wait = 3;
  const auto& row = skill_data_tbl[at(s)];
  // A single-target heal lets the player pick one member. Other spells get a one-entry cursor that
  // stands for the whole party.
  if (row[kSklKind] == kKindHeal && row[kSklRange] == 0) {
    app.item_use_mode = kItemUseOne;
    app.selMax = app.player_max;
    app.selLoopMode = 1;
    // Starts on the member used last if the party still has that place: with three members, a
    // selUse of 3 falls back to 0.
    app.selNum = app.selUse < app.player_max ? app.selUse : 0;
  } else {
    app.item_use_mode = kItemUseParty;
    app.selMax = 1;
    app.selLoopMode = 0;
    app.selNum = 0;
  }
  app.selXlen = 1;
  app.selVec = 0;
  app.use_item_num = static_cast<int16_t>(s);
  app.use_item_chr = static_cast<int16_t>(c);
  app.show_chr_sel = 0;
  app.sftKeyChg2 = soft::kNone;
  app.sub_cock_draw_cancel_flg = 1;
  // From here menu_skill_ctrl returns at once on the field and menu_skill_draw draws nothing,
  // which leaves keys and screen to the target window.
  app.mnuFlg |= mnu::kSkillTarget;
  app.not_flip_cnt = 1;
}

// A skill chosen in battle: the action is recorded and the battle goes to
// its target choice; during a limit break the pick joins the chain first.
void battle_choose(gameSystem& gs, GameLib& app, int32_t s) {
  if (revives(s) && btl_revival_refused(app)) return;
  // Taken once at the start; the checks, the sound and the label below all depend on this value.
  const bool chain = stun_chain(app);
  if (chain) {
    // The smaller of the chain's length and the pick array, so a long chain cannot write past the
    // array.
    const int32_t cap =
        std::min<int32_t>(app.bcombo_num_max, static_cast<int32_t>(app.stan_skill_list.size()));
    if (app.stan_skill_list_idx >= 0 && app.stan_skill_list_idx < cap) {
      app.stan_skill_list[at(app.stan_skill_list_idx)] = static_cast<int16_t>(s);
      ++app.stan_skill_list_idx;
      app.sftKeyChg = soft::kReturn;
      snd_req_sub(gs, app, se::kDecide, 1);
    }
    // With a cap of 3 the first two picks return here and the third goes on to the target choice.
    if (app.stan_skill_list_idx < cap) return;  // more picks to come
  }
  // Kept so that the phase pushed next can be taken off again if the skill is refused.
  const auto stacked = app.ret_btl_pha_idx;
  ret_pha_push(app, app.btl_pha);
  app.btl_com_dat = btl_act::kMagic;
  app.selUse = 0;
  app.skillIdxSta = static_cast<int16_t>(s);
  const int32_t a = btl_actor(app);
  // Chain picks skip the SP test; their sound was played when the pick was stored.
  if (!chain) {
    // The settled battle SP, which the list greys by as well.
    const int32_t sp = a >= 0 ? app.btl_chr_sp[at(a)] : 0;
    if (skill_use_chk(gs, app, a >= 0 ? btl_ply_chr_no(app, a) : -1, s, sp, 1) != 0) {
      app.ret_btl_pha_idx = stacked;  // the list stays
      return;
    }
    snd_req_sub(gs, app, se::kDecide, 1);
  }
  // Without an acting combatant there is no entry to mark, and index -1 must not be used.
  if (a >= 0) {
    app.btl_chr_flg[at(a)] |= flg_chosen;
    app.btl_chr_skill[at(a)] = static_cast<int16_t>(s);
  }
  app.tag_set_flg = false;
  app.sftKeyChg2 = soft::kNone;
  app.not_flip_cnt = 1;
  const int32_t k = skill_data_tbl[at(s)][kSklKind];
  const bool ally = k == kKindHeal || k == kKindAllyLast;
  app.btl_pha = ally ? bpha::kChooseAlly : bpha::kChooseEnemy;
  // Uses the same side as the phase just set: 0 for allies, 1 for enemies.
  fast_tag_set(gs, app, ally ? 0 : 1);
  // Comes after the label was cleared above, so that a chain still offers the way to the skill
  // list.
  if (chain) app.sftKeyChg2 = soft::kSkillList;
}

// Where the list, the description and the scroll bar stand, by mode: the
// field and battle lists of three rows, the status lists of four below
// the member's header.
struct Layout {
  // The defaults describe the field list; layout changes just what differs in the other modes.
  int32_t o = 0;  // the list's drop
  int32_t f = 0;  // the description's drop
  int32_t r = kRowH;
  int32_t shown = kShown;
  int32_t bar = kBarLen;
  int32_t type = kDrawMagic;
  // 0 when the tabs have the focus, 1 when the list has it.
  int32_t focus = 0;
  bool trust = false;
};

Layout layout(const GameLib& app, int32_t mode) {
  Layout l;
  l.focus = app.selSys;
  if (mode == kModeStatus) {
    l.o = kStatListOfs;
    l.f = kStatInfoOfs;
    l.r = kStatRowH;
    l.shown = kStatShown;
    l.bar = kStatBarLen;
    const bool skills = app.show_skill_flg == kStatSkills;
    l.type = skills ? kDrawSkills : kDrawLearned;
    // The skill list has no tabs, so the list keeps the focus whatever selSys holds.
    if (skills) l.focus = 1;
    return l;
  }
  if (mode != kModeBattle) return l;
  // During a chain everything moves down by 59 to make room for the two help lines; the separator
  // follows, 72 + 59 = 131.
  if (app.bcombo_ply_flg) l.o = l.f = kChainOfs;
  if (app.selBtl == btl_cmd::kSkills) l.type = kDrawSkills;
  if (app.selBtl == btl_cmd::kTrust) {
    l.type = kDrawTrust;
    l.trust = true;
  }
  if (tabless(app)) l.focus = 1;
  return l;
}

// The status lists' header: the title plate with the member's bust, and
// the weapon-type heading over the skills or the element tabs over the
// magic.
void status_header_draw(gameSystem& gs, GameLib& app) {
  const int32_t c = lister(app);
  name_window_draw_sub(gs, app, kPlateX, 0, kPlateW, kPlateH, 1);
  setFont(gs, app, kTextSize);
  setColor(gs, kWhite);
  _drawString(gs, app.menu_title, kTitleX, kTitleY);
  // Drawn between the plate and its frame, so the bust covers the one and is edged by the other.
  // Characters outside 0-4 get none.
  if (c >= 0 && c < kBusts) menu_bup_draw_sub(gs, app, kBustX, kBustY, c, 0, 0, 0);
  name_window_draw_sub(gs, app, kPlateX, 0, kPlateW, kPlateH, 2);  // the plate's frame over the bust
  menu_line_draw(gs, app, -gs.screen_ofx, kStatLineY, gs.screen_width);
  if (app.show_skill_flg != kStatSkills) {
    use_zoku_icon_draw(gs, app, kTabX, kStatTabY, app.selGrp);
    return;
  }
  window_draw(gs, app, kWepX, kWepY, kWepW, kWepH, kWepMode);
  constexpr std::array<std::string_view, 5> kJa{"剣", "鞭", "尻尾", "パラソル", "扇"};
  constexpr std::array<std::string_view, 5> kEn{"Sword", "Whip", "Tail", "Parasol", "Fan"};
  // The first column gives the weapon type; a character outside the table counts as having none.
  const int32_t w = c >= 0 && at(c) < chr_soubi_wep_tbl.size() ? chr_soubi_wep_tbl[at(c)][0] : -1;
  // Without a known type the heading's window stays empty.
  if (w < 0 || at(w) >= kJa.size()) return;
  // Built in the shared string buffer, for example "Whip" + " Skill", so whatever it held before
  // is gone.
  auto& heading = app.str_buff;
  heading.assign(gs.japan ? kJa[at(w)] : kEn[at(w)]);
  heading.append(gs.japan ? "スキル" : " Skill");
  setFont(gs, app, kTextSize);
  __setColor(gs, app, kWhite);
  drawString_sub(gs, app, heading, kWepTextX, kWepTextY, 1);
}

void description_draw(gameSystem& gs, GameLib& app, const Layout& l, int32_t mode) {
  setColor(gs, kWhite);
  // In battle, with the focus still on the tabs, a prompt takes the place of the description. The
  // field shows the entry under the cursor even then.
  if (mode == kModeBattle && l.type == kDrawMagic && l.focus == 0) {
    _drawString(gs, gs.japan ? "使用する魔法の属性を選択して下さい。" : "Select a magic elemental.", kInfoX,
                kInfoLine1 + l.f);
    return;
  }
  const int32_t s = entry(app, app.itemIdx);
  if (s < 0) return;
  const auto& text = gs.japan ? skill_setumei_tbl : e_skill_setumei_tbl;
  const size_t line = 2 * at(s);
  if (line + 1 >= text.size()) return;
  _drawString(gs, text[line], kInfoX, kInfoLine1 + l.f);
  _drawString(gs, text[line + 1], kInfoX, kInfoLine2 + l.f);
}

void chain_draw(gameSystem& gs, GameLib& app) {
  setColor(gs, kWhite);
  // The soft key fills the remaining picks before the first one and leads to the targets after it,
  // so the help text changes with the first pick.
  const bool first = app.stan_skill_list_idx <= 0;
  std::string_view l1, l2;
  if (gs.japan) {
    l1 = first ? "発動したい技を選択して下さい。「自動選択」ボタンを"
               : "発動したい技を選択して下さい。「対象選択へ」ボタンを";
    l2 = first ? "押すと、残り回数分習得時期が新しい攻撃技を選択します。"
               : "押すと、対象エリアの選択画面に移行します。";
  } else {
    l1 = first ? "Select a skill to use. Pressing ”Auto-Select” will cause"
               : "Select a skill to use. Pressing ”Target” will move to the";
    l2 = first ? "any remaining attacks to use the newest learned skill." : "target area selection screen.";
  }
  drawStringCenter(gs, l1, kHelpX, kHelpY1);
  drawStringCenter(gs, l2, kHelpX, kHelpY2);
  char buf[48];
  // Counts picks still to make, not attacks done: a maximum of 3 with one stored shows 2.
  const int32_t left = app.bcombo_num_max - app.stan_skill_list_idx;
  const int n =
      std::snprintf(buf, sizeof buf, gs.japan ? "残り選択回数：%d回" : "Remaining attacks: %d", left);
  setColor(gs, kYellow);
  setHutiColor(gs, app, kBlack);
  // snprintf may report more than fits, so the length is capped at 47; a failure draws an empty
  // text.
  drawString_sub(gs, app, std::string_view(buf, at(std::clamp(n, 0, static_cast<int>(sizeof buf) - 1))),
                 kLeftX, kLeftY, kOutline);
}

}  // namespace

// Centres the tabs in a row of four: with x = 186 and two tabs the shift is 162 * 2 / 2 = 162,
// giving 348 and 510; three tabs start at 267.
int32_t use_zoku_icon_x(int32_t x, int32_t count, int32_t i) {
  const int32_t k = std::clamp(count, 1, kTabElements);
  return x + kTabStep * (kTabElements - k) / 2 + kTabStep * i;
}

void use_zoku_icon_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t sel) {
  const int32_t k = std::min(zoku_count(app), kTabElements);
  const bool touch = (app.mnuFlg & kTabsOff) == 0 && app.dialogFlg == 0;
  const int32_t lit = icade_col_par_get_sub(gs, app, kTabPulseWait);
  for (int32_t i = 0; i < k; ++i) {
    const int32_t z = app.use_zoku_tbl[at(i)];
    // The place of a skipped element stays empty, as the position comes from i. The button number
    // does too, and tab_tap reads it back as the tab index.
    if (z < 0 || z >= kTabElements) continue;
    const int32_t ptn = kTabPtn + z, tx = use_zoku_icon_x(x, k, i);
    // The selected tab gets the pulsing value, the others a steady 100.
    draw_ptn_sub2(gs, app, ptn, tx, y, 100, 100, 0, i == sel ? lit : 100, 100, 0, 0, 0, 0, 0, 0);
    if (touch)
      sys_key_req(gs, KEY_DIR_0 + i, tx, y, get_ptn_width(gs, app, ptn), get_ptn_height(gs, app, ptn),
                  KEY_DRAW_PROC, KEY_ON_PROC);
  }
}

void menu_skill_init(gameSystem& gs, GameLib& app) {
  // Without a chosen member this only starts the picker; the list opens on a call made with
  // show_chr_sel set.
  if (app.show_chr_sel == 0) {
    menu_member_pick_start(gs, app);
    return;
  }
  const int32_t c = lister(app);
  // lister may return -1, so that test has to come before the two that index by c.
  const bool able = c >= 0 && sint_get(app, app.scr_hensu, save_var::hp(c)) > 0 &&
                    (app.scr_hensu[at(save_var::kKeptStatus + c)] & stat_paralysis) == 0;
  if (!able) {
    app.dialogFlg = 2;
    app.mnuFlg &= ~mnu::kScreen;
    dialog(gs, app, gs.japan ? "使用できる状態ではありません！" : "Cannot use!");
    return;
  }
  app.itemIdx = app.itemIdxSta = 0;
  app.selSys = app.selSubMnu = app.selGrp = app.selPos = 0;
  app.sftKeyChg2 = soft::kNone;
  // Has to run before list_fill, which looks tab 0 up in the character's element table.
  use_zoku_set(app, c, 0);
  list_fill(app, 0);
  // Opened by touch, the finger goes on in the list.
  if ((app.joyTrg & _KEY_DIR_SELECT) == 0 && count(app) > 0) app.selSys = 1;
  tab_cursor(app, 0);
  drag_button_init(gs, 0, 1, kCellW, kCellH, app.have_item_list_max, kRows, kColumns, app.itemIdxSta);
  add_menu(gs, menu_skill_ctrl, menu_skill_draw, menu_skill_ret);
}

void menu_skill_ctrl(gameSystem& gs, GameLib& app) {
  // While the target window is open on the field, the keys belong to it.
  if (!app.battle_flg && (app.mnuFlg & mnu::kSkillTarget) != 0) return;
  if (tab_tap(gs, app)) return;
  if (app.dialogFlg != 0) return;
  if (list_bar_step(gs, app, count(app), kBarStart, kBarTravel, kRowH, kShown, kColumns)) return;
  // Read before item_list_ctrl, while the test further down reads joyTrg again. A select that
  // appears in between therefore plays the move sound instead of the decide sound.
  const bool key = (app.joyTrg & _KEY_DIR_SELECT) != 0;
  const int32_t before = app.itemIdx;
  app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 0, kShown, 0);
  const int32_t n = count(app);
  if (tabless(app)) app.selSys = 1;
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0 && n > 0) {
    // The first select just enters the list; choosing an entry takes another one.
    if (app.selSys == 0) {
      snd_req_sub(gs, app, key ? se::kDecide : se::kMove, 1);
      app.selSys = 1;
      return;
    }
    const int32_t s = entry(app, app.itemIdx);
    if (s < 0) return;
    if (app.battle_flg) {
      battle_choose(gs, app, s);
    } else {
      field_choose(gs, app, s);
    }
    return;
  }
  if (app.selSys == 1) {
    item_csr_ctrl(gs, app, kRows, n, app.battle_flg && app.selBtl == btl_cmd::kTrust ? 1 : kColumns);
    // Keeps the drag list at the same first entry after the cursor has scrolled.
    drag_button_idx_chk(gs, 0, app.itemIdxSta);
    return;
  }
  // The focus is on the tabs. If item_list_ctrl left itemIdx alone, the cursor may change tab; if
  // it moved the entry, the focus follows into the list.
  if (app.itemIdx == before) {
    const int32_t t = sel_ctrl(gs, app);
    if (t != app.selGrp && t >= 0 && t < zoku_count(app)) tab_load(gs, app, t);
  } else if (n > 0) {
    app.selSys = 1;
  }
}

void menu_skill_draw(gameSystem& gs, GameLib& app) {
  if ((app.mnuFlg & (mnu::kSkillTarget | mnu::kWarpItem)) != 0) return;
  chr_skill_draw(gs, app, kModeField);
}

void menu_skill_ret(gameSystem& gs, GameLib& app) {
  // The first back leaves the list for the tabs and the next one closes the screen. tab_cursor is
  // needed because the tabs take over the shared cursor again.
  if (gs.backKeyOnFlg != 0 && app.selSys == 1) {
    app.selSys = 0;
    tab_cursor(app, app.selGrp);
    return;
  }
  menu_member_pick_start(gs, app);
  app.mnuFlg |= mnu::kScreen;  // the camp menu clears it once the stack is empty
  app.menu_title = gs.japan ? "メニュー" : "Menu";
  kill_menu(gs);
}

void chr_skill_draw(gameSystem& gs, GameLib& app, int32_t mode) {
  // Other mode numbers draw nothing.
  if (mode != kModeField && mode != kModeBattle && mode != kModeStatus) return;
  const Layout l = layout(app, mode);
  const int32_t n = count(app);
  if (mode == kModeStatus) {
    status_header_draw(gs, app);
  } else {
    if (mode == kModeBattle && tabless(app)) {
      const int32_t c = lister(app);
      if (c >= 0)
        draw_ptn_sub2(gs, app, kHeadingPtn + c, kHeadingX, kTabY, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
    } else {
      use_zoku_icon_draw(gs, app, kTabX, kTabY, app.selGrp);
    }
    // In this branch only a chain gives a drop, so the lower line goes with the chain's help text.
    menu_line_draw(gs, app, -gs.screen_ofx, l.o > 0 ? kChainLineY : kLineY, gs.screen_width);
  }
  window_draw(gs, app, -gs.screen_ofx, kInfoY + l.f, gs.screen_width, kInfoH, kInfoMode);
  setFont(gs, app, kTextSize);
  if (n > 0) {
    description_draw(gs, app, l, mode);
    if (l.trust) {
      // The single column uses half-height steps: six entries 57 apart fill the same 342 units as
      // three rows of 114. It starts one row lower than the normal list.
      drag_area_set(gs, 0, kTrustX, l.o + kAreaY + l.r, kAreaW, l.r * (l.shown / 2) + kCellH, 0, kAreaCellY,
                    l.shown, 1, kCellW, kCellH, kTrustPitchX, l.r / 2);
    } else {
      drag_area_set(gs, 0, kListX, l.o + kAreaY, kAreaW, l.r * (l.shown / 2) + kCellH, 0, kAreaCellY, l.shown,
                    kColumns, kCellW, kCellH, kPitchX, l.r);
    }
  }
  const auto& names = gs.japan ? skill_name_tbl : e_skill_name_tbl;
  const std::span<const int16_t> list(app.have_item_list.data(), at(n));
  const int32_t stop = l.focus == 1 ? -1 : -2;
  if (l.trust) {
    item_list_draw(gs, app, kTrustX, l.o + kListY + l.r, kCellW, kCellH, kTrustPitchX, l.r / 2, list, names,
                   app.itemIdxSta, l.shown, n, 1, app.itemIdx, stop, l.type, -1);
  } else {
    item_list_draw(gs, app, kListX, l.o + kListY, kCellW, kCellH, kPitchX, l.r, list, names, app.itemIdxSta,
                   l.shown, n, kColumns, app.itemIdx, stop, l.type, -1);
    // Scroll range in whole rows beyond the window, odd entries rounded up: with 8 shown per page
    // replaced by 6, n = 9 gives 114 * (6 / 2) = 342, and n = 4 gives 0.
    const int32_t range = n - l.shown + 2 > 0 ? l.r * ((n - l.shown + 3) / 2) : 0;
    // Two entries make a row, so a first entry of 4 puts the thumb at 2 * 114 = 228.
    draw_item_bar_analog(gs, app, kBarX, l.o + kBarY, l.bar, range, l.r, l.r * (app.itemIdxSta / 2));
  }
  if (n == 0) {
    setFont(gs, app, kTextSize);
    setColor(gs, kWhite);
    std::string_view empty;
    if (mode == kModeStatus) {
      empty = gs.japan ? "何も習得していません" : "Nothing has been learned.";
    } else if (l.type == kDrawSkills) {
      empty = gs.japan ? "使用できるスキルがありません" : "No useable skills.";
    } else {
      empty = gs.japan ? "使用できる魔法がありません" : "No useable magic.";
    }
    // Follows the list's drop, so the message stays within the list area in each mode.
    drawStringCenter(gs, empty, kEmptyX, l.o + kEmptyY);
  } else if (app.bcombo_ply_flg) {
    chain_draw(gs, app);
  }
}

}  // namespace game
