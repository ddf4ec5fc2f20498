/*
 * Runs the battle's item and skill list screens, one step per call, after the command menu has
 * filled the list. btl_item_screen_step serves the timer first, then the back key, then the
 * chain's confirm key, and leaves other input to the item or skill screen by phase. Backing out
 * undoes a chain pick, returns to the element choice, or pops the phase pushed by the menu. The
 * choosability tests here also decide whether the menu's repeat may go straight to a target.
 */
#include "battle/flow/item_screens.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/sound.h"
#include "battle/flow/command_menu.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/targets.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "input/cursor.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "ui/screens/item_screen.h"
#include "ui/screens/skill_screen.h"

namespace game {

namespace {

constexpr size_t kSklKind = 2;
constexpr int32_t kKindAllyFirst = 6, kKindAllyLast = 7;  // skills aimed at the party
constexpr int32_t kKindChainFill = 4;  // Auto-Select fills the chain with one of kind 4 or below

constexpr int32_t kCodeRevival = 25;  // item data column 2
constexpr int32_t kEffGuarded = 0x80;
constexpr int32_t kGuardedBattles[] = {149, 150, 160, 168, 192};

constexpr int32_t flg_list_cleared = flg_chosen | flg_item_used;

bool stun_chain(const GameLib& app) {
  return app.bcombo_ply_flg && app.bcombo_num_idx < app.bcombo_num_max;
}

int32_t actor(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  return btl_chr_idx_ok(a) ? a : -1;
}

// A number outside the table gives -1, which is neither an ally kind nor accepted by chain_fill.
int32_t skill_kind(int32_t skill) {
  return skill >= 0 && at(skill) < skill_data_tbl.size() ? skill_data_tbl[at(skill)][kSklKind] : -1;
}

void ret_pha_push(GameLib& app, int32_t pha) {
  if (app.ret_btl_pha_idx < 0 || app.ret_btl_pha_idx >= static_cast<int32_t>(app.ret_btl_pha.size())) return;
  app.ret_btl_pha[at(app.ret_btl_pha_idx)] = pha;
  ++app.ret_btl_pha_idx;
}

// The list row under the cursor, -1 when the cursor is off the list.
int32_t row_under_cursor(const GameLib& app) {
  const int32_t i = app.itemIdx;
  if (i < 0 || i >= app.have_item_list_max || i >= static_cast<int32_t>(app.have_item_list.size())) return -1;
  return app.have_item_list[at(i)];
}

// The chain's picks go to the target choice.
void chain_pick(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  app.sftKeyChg2 = soft::kSkillList;
  app.sftKeyChg = soft::kReturn;
  // The list's phase is pushed before btl_pha is overwritten below, so the target choice has it to
  // return to.
  ret_pha_push(app, app.btl_pha);
  const int32_t skill = row_under_cursor(app);
  app.btl_com_dat = btl_act::kMagic;
  app.selUse = 0;
  app.skillIdxSta = static_cast<int16_t>(skill);
  const int32_t a = actor(app);
  if (a >= 0) {
    // With this flag and the skill number set, btl_decide_step releases the skill instead of
    // asking again.
    app.btl_chr_flg[at(a)] |= flg_chosen;
    app.btl_chr_skill[at(a)] = static_cast<int16_t>(skill);
  }
  app.tag_set_flg = false;
  app.not_flip_cnt = 1;
  const int32_t k = skill_kind(skill);
  const bool ally = k == kKindAllyFirst || k == kKindAllyLast;
  app.btl_pha = ally ? bpha::kChooseAlly : bpha::kChooseEnemy;
  fast_tag_set(gs, app, ally ? 0 : 1);
}

// Auto-Select: the last skill of kind 4 or below fills the whole chain.
void chain_fill(gameSystem& gs, GameLib& app) {
  const int32_t n =
      std::min<int32_t>(app.have_item_list_max, static_cast<int32_t>(app.have_item_list.size()));
  // Searches from the end of the list. If no skill qualifies, the function changes nothing.
  for (int32_t r = n - 1; r >= 0; --r) {
    const int32_t skill = app.have_item_list[at(r)];
    const int32_t k = skill_kind(skill);
    if (k < 0 || k > kKindChainFill) continue;
    const int32_t cap =
        std::min<int32_t>(app.bcombo_num_max, static_cast<int32_t>(app.stan_skill_list.size()));
    // Filling starts at the first open place, so earlier picks stay. With none made and
    // bcombo_num_max 5, places 0 to 4 get the skill and the index becomes 5, provided the array is
    // that long.
    for (int32_t p = std::max<int32_t>(app.stan_skill_list_idx, 0); p < cap; ++p)
      app.stan_skill_list[at(p)] = static_cast<int16_t>(skill);
    app.stan_skill_list_idx = static_cast<int8_t>(cap);
    // The cursor moves to the chosen skill because chain_pick takes the row under the cursor.
    app.itemIdx = r;
    app.itemIdxSta = item_idx_start_get(app);
    drag_button_idx_chk(gs, 0, app.itemIdxSta);
    app.sftKeyChg = soft::kReturn;
    return;
  }
}

void close_screen(gameSystem& gs, GameLib& app) {
  // The index points one past the last phase pushed, so it may equal the array size and is lowered
  // before reading.
  if (app.ret_btl_pha_idx >= 1 && app.ret_btl_pha_idx <= static_cast<int32_t>(app.ret_btl_pha.size())) {
    --app.ret_btl_pha_idx;
    app.btl_pha = app.ret_btl_pha[at(app.ret_btl_pha_idx)];
  } else {
    app.btl_pha = bpha::kDecide;  // nothing to go back to but the command bar
  }
  app.sftKeyChg2 = soft::kAuto;
  app.sftKeyChg = soft::kNone;
  app.c_menu_return[0] = 0;
  sel_ctrl_init(gs, app, 1, app.selBtlBk, 6);
  app.skillIdxSta = 0;
  app.item_show_mode = 0;
  const int32_t a = actor(app);
  // A chosen flag left standing would make the next decision step release the skill instead of
  // opening the menu.
  if (a >= 0) app.btl_chr_flg[at(a)] &= ~flg_list_cleared;
  app.ply_stat_draw_flg = 1;
  app.cptDrw &= ~layer::kItemList;
}

void back(gameSystem& gs, GameLib& app) {
  // During a chain this key takes back one pick at a time. Once none is left, sftKeyChg shows
  // Auto-Select and the same key fills the chain instead of closing the screen.
  if (stun_chain(app) && app.stan_skill_list_idx >= 1) {
    --app.stan_skill_list_idx;
    if (app.stan_skill_list_idx == 0) app.sftKeyChg = soft::kAutoSelect;
  } else if (stun_chain(app)) {
    chain_fill(gs, app);
  } else if (app.selBtl == btl_cmd::kMagic && app.selSys != 0) {
    app.selSys = 0;  // back to the element choice
  } else {
    close_screen(gs, app);
  }
}

}  // namespace

// True when the standing members number btl_ply_max, so nobody is down to be revived.
bool btl_revival_refused(const GameLib& app) {
  return living_chr_get(app, 0) == app.btl_ply_max;
}

bool btl_item_choosable(const GameLib& app, int32_t item) {
  if (item < 0 || item >= static_cast<int32_t>(item_effect_no_tbl.size())) return false;
  const auto row = item_effect_no_tbl[at(item)];
  // Three columns are required because the guarded flag is read from column 2 below.
  if (row.size() < 3 || row[0] == -1) return false;
  const auto dat = item_dat_tbl[at(item)];
  if (dat.size() > 2 && dat[2] == kCodeRevival && btl_revival_refused(app)) return false;
  // Guarded items are refused throughout the arena and in the listed battles.
  if ((row[2] & kEffGuarded) != 0) {
    if (app.scr_flg[at(save_flag::kArenaRunning)] != 0) return false;
    const int32_t battle = app.scr_hensu[at(save_var::kFacilityParam)];
    for (int32_t g : kGuardedBattles)
      if (battle == g) return false;
  }
  return true;
}

void btl_item_screen_step(gameSystem& gs, GameLib& app) {
  app.cptDrw |= layer::kItemList;
  app.btl_auto_chg_flg = false;
  const bool chain = stun_chain(app);
  if (!chain) app.sftKeyChg2 = soft::kNone;

  // Either sign blocks input while it runs. A positive count backs out when it reaches 0: from 2,
  // the first step waits and the second closes. A negative count rises to 0, and input is read
  // again in that same step.
  if (app.menu_act_time != 0) {
    app.sftKeyChg = soft::kNone;
    if (app.menu_act_time > 0) {
      --app.menu_act_time;
      if (app.menu_act_time > 0) return;
      back(gs, app);  // the timed close: no back sound
      return;
    }
    ++app.menu_act_time;
    if (app.menu_act_time != 0) return;
  }

  if ((app.joyTrg & _KEY_DIR_SOFT1) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    back(gs, app);
    return;
  }
  // The key is used up here even when no pick has been made, so it does not reach the skill
  // screen.
  if (chain && (app.joyTrg & _KEY_DIR_SOFT2) != 0) {
    if (app.stan_skill_list_idx >= 1) chain_pick(gs, app);
    return;
  }
  if (app.btl_pha == bpha::kItems) {
    menu_item_ctrl(gs, app);
  } else {
    menu_skill_ctrl(gs, app);
  }
}

}  // namespace game
