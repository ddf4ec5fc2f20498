#include "ui/screens/skill_screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "battle/combatants.h"
#include "battle/command_menu.h"
#include "battle/item_screens.h"
#include "battle/targets.h"
#include "data/game_lib.h"
#include "data/skill_data.h"
#include "data/text_tables.h"
#include "host/game_system.h"
#include "host/sound.h"
#include "ui/screens/item_screen.h"

namespace game {

namespace {

constexpr int32_t kPhaChooseAlly = 6;
constexpr int32_t kPhaChooseEnemy = 7;
constexpr int32_t kComSkill = 2;
constexpr int32_t kSndDecide = 22;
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

}  // namespace game
