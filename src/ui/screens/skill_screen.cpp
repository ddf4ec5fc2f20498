#include "ui/screens/skill_screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "battle/combatants.h"
#include "battle/command_menu.h"
#include "battle/item_screens.h"
#include "battle/targets.h"
#include "data/game_lib.h"
#include "data/skill_data.h"
#include "data/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/windows.h"
#include "host/game_system.h"
#include "host/sound.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "ui/menu/menu_entries.h"

namespace game {

namespace {

constexpr int32_t kPhaChooseAlly = 6;
constexpr int32_t kPhaChooseEnemy = 7;
constexpr int32_t kComSkill = 2;
constexpr int32_t kSndDecide = 22;

// The list: two columns of three rows on drag list 0.
constexpr int32_t kListX = 95, kListY = 83, kCellW = 377, kCellH = 100, kPitchX = 393, kPitchY = 114;
constexpr int32_t kAreaY = 33, kAreaW = 786, kAreaH = 442;
constexpr int32_t kColumns = 2, kShown = 6;
constexpr int32_t kCellMode = 0x200, kCellLit = 0x8000;
constexpr int32_t kTextSize = 28, kTextPadX = 24, kTextY = 34;
constexpr int32_t kWhite = 0xFFFFFF, kGrey = 0x808080;
constexpr int32_t kEmptyY = 235;
constexpr int32_t kSndMove = 21;
constexpr int32_t kSoftReturn = 3;
constexpr int32_t kSoftSkillList = 42;

constexpr size_t kSklCost = 0, kSklKind = 2, kSklSpecial = 8;
constexpr int32_t kKindAllyFirst = 6, kKindAllyLast = 7;
constexpr int32_t kSpecialRevive = 22, kSpecialReviveAll = 94;

size_t at(int32_t i) {
  return static_cast<size_t>(i);
}

bool is_skill(int32_t s) {
  return s >= 0 && at(s) < skill_data_tbl.size() && at(s) < skill_name_tbl.size();
}

bool revives(int32_t s) {
  const int32_t sp = skill_data_tbl[at(s)][kSklSpecial];
  return sp == kSpecialRevive || sp == kSpecialReviveAll;
}

bool stun_chain(const GameLib& app) {
  return app.bcombo_ply_flg && app.bcombo_num_idx < app.bcombo_num_max;
}

int32_t entry_under_cursor(const GameLib& app) {
  const int32_t i = app.itemIdx;
  const int32_t n =
      std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
  return i >= 0 && i < n ? app.have_item_list[at(i)] : -1;
}

void ret_pha_push(GameLib& app, int32_t pha) {
  if (app.ret_btl_pha_idx < 0 || app.ret_btl_pha_idx >= static_cast<int32_t>(app.ret_btl_pha.size())) return;
  app.ret_btl_pha[at(app.ret_btl_pha_idx)] = pha;
  ++app.ret_btl_pha_idx;
}

int32_t list_len(const GameLib& app) {
  return std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
}

// Keeps the cursor's row on the page.
void follow_cursor(gameSystem& gs, GameLib& app) {
  const int32_t row_first = app.itemIdx - app.itemIdx % kColumns;
  if (app.itemIdx < app.itemIdxSta) app.itemIdxSta = row_first;
  if (app.itemIdx >= app.itemIdxSta + kShown) app.itemIdxSta = row_first - (kShown - kColumns);
  drag_button_idx_chk(gs, 0, app.itemIdxSta);
}

// What a row shows: its name, the text on its right and whether it is
// greyed (cannot be chosen now).
struct BattleListRow {
  std::string_view name;
  std::string_view right;
  bool dim = false;
};
using BattleListRowFn = BattleListRow (*)(gameSystem& gs, GameLib& app, int32_t entry, char* buf,
                                          int32_t len);

// One cursor step of the list (have_item_list, itemIdx, itemIdxSta on drag
// list 0): direction keys, drags and taps.  True when the row under the
// cursor was decided (the decide key, or a tap on that row).
bool battle_list_ctrl(gameSystem& gs, GameLib& app) {
  const int32_t n = list_len(app);
  if (n <= 0) return false;
  int32_t first = app.itemIdxSta, idx = app.itemIdx;
  const int32_t tapped = drag_button_ctrl(gs, 0, first, idx, 0);
  app.itemIdxSta = std::max(first, 0);
  if (tapped >= 0) {
    const int32_t cell = app.itemIdxSta + tapped;
    if (cell >= n) return false;
    if (cell == app.itemIdx) return true;
    app.itemIdx = cell;
    snd_req_sub(gs, app, kSndMove, 1);
    return false;
  }
  app.itemIdx = std::clamp(idx, 0, n - 1);

  int32_t to = app.itemIdx;
  if (app.joyCnt & _KEY_DIR_LEFT) --to;
  if (app.joyCnt & _KEY_DIR_RIGHT) ++to;
  if (app.joyCnt & _KEY_DIR_UP) to -= kColumns;
  if (app.joyCnt & _KEY_DIR_DOWN) to += kColumns;
  if (to != app.itemIdx && to >= 0 && to < n) {
    app.itemIdx = to;
    snd_req_sub(gs, app, kSndMove, 1);
    follow_cursor(gs, app);
  }
  return (app.joyTrg & _KEY_DIR_SELECT) != 0;
}

// The list with its drag area, rows from `row_of`, the cursor row lit, and
// `empty` over an empty list.
void battle_list_draw(gameSystem& gs, GameLib& app, BattleListRowFn row_of, std::string_view empty) {
  const int32_t n = list_len(app);
  setFont(gs, app, kTextSize);
  if (n <= 0) {
    setColor(gs, kWhite);
    drawStringCenter(gs, empty, 480, kEmptyY);
    return;
  }
  drag_area_set(gs, 0, kListX, kAreaY, kAreaW, kAreaH, 0, kListY - kAreaY, kShown, kColumns, kCellW, kCellH,
                kPitchX, kPitchY);
  int32_t ox = 0, oy = 0, first = app.itemIdxSta;
  drag_button_draw_ctrl(gs, 0, ox, oy, first);
  // While the list moves a row more comes in.
  const int32_t cells = oy != 0 ? kShown + kColumns : kShown;
  char buf[16];
  for (int32_t k = 0; k < cells; ++k) {
    const int32_t j = first + k - (oy > 0 ? kColumns : 0);
    if (j < 0) continue;
    if (j >= n) break;
    const int32_t row = k / kColumns - (oy > 0 ? 1 : 0);
    const int32_t x = kListX + kPitchX * (k % kColumns) + ox, y = kListY + kPitchY * row + oy;
    window_draw(gs, app, x, y, kCellW, kCellH, kCellMode | (j == app.itemIdx ? kCellLit : 0));
    const BattleListRow r = row_of(gs, app, app.have_item_list[at(j)], buf, sizeof buf);
    setColor(gs, r.dim ? kGrey : kWhite);
    _drawString(gs, r.name, x + kTextPadX, y + kTextY);
    _drawString(gs, r.right, x + kCellW - kTextPadX - str_getWidth(gs, r.right), y + kTextY);
  }
}

BattleListRow skill_row(gameSystem& gs, GameLib& app, int32_t skill, char* buf, int32_t len) {
  BattleListRow r;
  if (!is_skill(skill)) return r;
  r.name = gs.japan ? skill_name_tbl[at(skill)] : e_skill_name_tbl[at(skill)];
  const int32_t cost = skill_data_tbl[at(skill)][kSklCost];
  const int n = std::snprintf(buf, static_cast<size_t>(len), "%d", cost);
  r.right = std::string_view(buf, static_cast<size_t>(std::clamp(n, 0, len - 1)));
  r.dim = revives(skill) && btl_revival_refused(app);
  return r;
}

}  // namespace

void menu_skill_ctrl(gameSystem& gs, GameLib& app) {
  if (!app.battle_flg) return;
  if (!battle_list_ctrl(gs, app)) return;
  const int32_t skill = entry_under_cursor(app);
  if (!is_skill(skill)) return;
  if (revives(skill) && btl_revival_refused(app)) return;
  const bool chain = stun_chain(app);
  if (chain) {
    const int32_t cap =
        std::min<int32_t>(app.bcombo_num_max, static_cast<int32_t>(app.stan_skill_list.size()));
    if (app.stan_skill_list_idx >= 0 && app.stan_skill_list_idx < cap) {
      app.stan_skill_list[at(app.stan_skill_list_idx)] = static_cast<int16_t>(skill);
      ++app.stan_skill_list_idx;
      app.sftKeyChg = kSoftReturn;
      snd_req_sub(gs, app, kSndDecide, 1);
    }
    if (app.stan_skill_list_idx < cap) return;  // more picks to come
  }
  const auto stacked = app.ret_btl_pha_idx;
  ret_pha_push(app, app.btl_pha);
  app.btl_com_dat = kComSkill;
  app.selUse = 0;
  app.skillIdxSta = static_cast<int16_t>(skill);
  const int32_t a = btl_actor(app);
  if (!chain) {
    const int32_t sp = a >= 0 ? app.btl_chr_sp_write[at(a)] : 0;
    if (skill_use_chk(gs, app, a >= 0 ? btl_ply_chr_no(app, a) : -1, skill, sp, 1) != 0) {
      app.ret_btl_pha_idx = stacked;  // the list stays
      return;
    }
    snd_req_sub(gs, app, kSndDecide, 1);
  }
  if (a >= 0) {
    app.btl_chr_flg[at(a)] |= flg_chosen;
    app.btl_chr_skill[at(a)] = static_cast<int16_t>(skill);
  }
  app.tag_set_flg = false;
  app.sftKeyChg2 = 0;
  app.not_flip_cnt = 1;
  const int32_t k = skill_data_tbl[at(skill)][kSklKind];
  const bool ally = k == kKindAllyFirst || k == kKindAllyLast;
  app.btl_pha = ally ? kPhaChooseAlly : kPhaChooseEnemy;
  fast_tag_set(gs, app, ally ? 0 : 1);
  if (chain) app.sftKeyChg2 = kSoftSkillList;
}

void chr_skill_draw(gameSystem& gs, GameLib& app, int32_t mode) {
  if (mode != 1) return;  // the camp menu's skill screen draws its own
  battle_list_draw(gs, app, skill_row, {});
}

// The camp menu's entry: the member pick first; the field's skill screen is
// not in yet, so a member chosen in the pick refuses.
void menu_skill_init(gameSystem& gs, GameLib& app) {
  if (app.show_chr_sel == 0) {
    menu_member_pick_start(gs, app);
  } else {
    menu_entry_refuse(gs, app);
  }
}

}  // namespace game
