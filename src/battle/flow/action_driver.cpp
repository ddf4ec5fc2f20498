#include "battle/flow/action_driver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "battle/flow/after_action.h"
#include "battle/rules/combatants.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/effect_timing.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/message_log.h"
#include "battle/rules/param_changes.h"
#include "battle/rules/skill_resolve.h"
#include "battle/rules/targets.h"
#include "battle/scene/action_queue.h"
#include "battle/scene/effect_place.h"
#include "battle/scene/normal_attack.h"
#include "graphics/model3d.h"

namespace game {

namespace {

constexpr int32_t kEmyAreaFirst = 9;

constexpr int32_t kMotionHiddenSteps = 2;

// The morale boost of the enemies whose useless leader ran: (wait, change
// kind, status slot shown) for speed, attack, defence and mind.
struct Boost {
  int32_t wait, kind, shown;
};
constexpr Boost kMoraleBoosts[] = {{10, 0, 11}, {16, 1, 12}, {22, 2, 13}, {28, 3, 14}};
constexpr int32_t kMoraleChange = 50, kMoraleLimit = 50, kMoraleFrom = 5, kMoraleTo = 8;
constexpr int32_t kMoraleLineTime = 60;
constexpr std::string_view kMoraleLine = "ダメな隊長が居なくなったので敵はやる気が出た！";
constexpr std::string_view e_kMoraleLine = "With the leader gone, enemy morale has increased!";

struct Side {
  int32_t ply, chr;
};
Side sides(const GameLib& app) {
  const int32_t chr = std::clamp<int32_t>(app.btl_chr_max, 0, kBtlChrSlots);
  return {std::clamp<int32_t>(app.btl_ply_max, 0, chr), chr};
}

int32_t list_len(const GameLib& app) {
  return std::clamp<int32_t>(app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size()));
}

// Entry k of the target list, -1 for an empty or unusable one.
int32_t list_entry(const GameLib& app, int32_t k) {
  const int32_t t = app.btl_tag_set_tbl[at(k)];
  return btl_chr_idx_ok(t) ? t : -1;
}

int32_t area_of(const GameLib& app, int32_t idx) {
  return btl_chr_idx_ok(idx) ? app.btl_chr_area[at(idx)] : -1;
}

int32_t lane(int32_t area) {
  return ((area % 3) + 3) % 3;
}

bool sweeps(const GameLib& app, int32_t idx) {
  return chr_wep_chk(app, idx, wep_dream_whip) || chr_wep_chk(app, idx, wep_call_me_queen) ||
         chr_wep_chk(app, idx, wep_spiral_tail) || chr_wep_chk(app, idx, wep_gaias_breath);
}

// Whether enemy `e` is swept by the counter of `wielder`, whose previous
// target was `p`.
bool swept(const GameLib& app, int32_t wielder, int32_t p, int32_t e) {
  if (chr_wep_chk(app, wielder, wep_dream_whip)) {
    const int32_t a = area_of(app, p);
    return a >= 0 && area_of(app, e) >= 0 && lane(area_of(app, e)) == lane(a) && zen_tag_chk(app, e) != 0;
  }
  if (chr_wep_chk(app, wielder, wep_call_me_queen)) return zen_tag_chk(app, e) != 0;
  // The column weapons: the rank of the one countered.
  const int32_t a = area_of(app, app.btl_act_que_tbl[0]);
  if (a < kEmyAreaFirst) return false;
  const int32_t b = a - lane(a);
  for (int32_t k = b; k < b + 3; ++k)
    if (area_emy_idx_get_sub(app, k, 1) == e) return true;
  return false;
}

// The resolver on target `t`: a counter of a sweeping weapon strikes every
// enemy it reaches, each in its turn at the head of the queue.  False when
// the resolver was not called at all.
bool resolve(gameSystem& gs, GameLib& app, int32_t t, int32_t p) {
  if ((app.other_flg & other::kCounter) == 0 || !sweeps(app, app.Attack_Target)) {
    btl_efe_draw(gs, app, t);
    return true;
  }
  const int32_t wielder = app.Attack_Target;
  const int16_t head = app.btl_act_que_tbl[0];
  const Side s = sides(app);
  bool called = false;
  for (int32_t e = s.ply; e < s.chr; ++e) {
    if (!swept(app, wielder, p, e)) continue;
    app.btl_act_que_tbl[0] = static_cast<int16_t>(e);
    btl_efe_draw(gs, app, t);
    app.Attack_Target = static_cast<int16_t>(p);
    called = true;
  }
  app.btl_act_que_tbl[0] = head;
  return called;
}

// Normal attack, item, enemy attack.
void strike_frame(gameSystem& gs, GameLib& app) {
  if (app.btl_acm_mov_wait > 0) {
    if (--app.btl_acm_mov_wait == 0) app.not_flip_cnt = kMotionHiddenSteps;
    return;
  }
  app.btl_acm_mov_wait = 0;
  bool handled = false;
  if (app.tag_set_idx_max >= 1) {
    const int32_t n = list_len(app);
    for (int32_t k = 0; k < n; ++k) {
      const int32_t t = list_entry(app, k);
      if (t == -1) continue;
      const int32_t p = app.Attack_Target;
      app.Attack_Target = static_cast<int16_t>(t);
      handled = resolve(gs, app, t, p) || handled;
      // A sweeping counter has struck everyone from its first entry.
      if ((app.other_flg & other::kCounter) != 0 && app.btl_counter_use_idx == app.Attack_Target &&
          sweeps(app, app.btl_act_que_tbl[0])) {
        app.Attack_Target = static_cast<int16_t>(p);
        break;
      }
    }
  }
  if (!handled) app.btl_pha = bpha::kActEnd;
  app.atk_hit_draw_flg = false;
  app.atk_hit_draw_flg2 = false;
}

// Enemy `e` leaves the battle: off the grid and the queue, no HP, no
// statuses, only its build traits kept, its model hidden.
void take_out(gameSystem& gs, GameLib& app, int32_t e) {
  const auto u = at(e);
  area_data_del(gs, app, e);
  app.btl_chr_hp[u] = 0;
  app.btl_chr_hp_write[u] = 0;
  app.btl_chr_flg[u] = 0;
  app.btl_chr_flg2[u] &= flg2_clear_keep;
  app.btl_chr_stat[u] = 0;
  btl_que_chr_del(app, e);
  --app.btl_mst_max;
  ++app.btl_chr_death;
  app.btl_chr_alpha[u] = 0;
  const auto& col = app.btl_chr_col[u];
  g3d_col_set_chr_sub(gs, app, e, col[0], col[1], col[2], 0.0f, 0, 0);
}

// A leader that runs: with the morale effect the others take heart.
void leader_leaves(gameSystem& gs, GameLib& app, int32_t leader) {
  if (app.leader_kouka == leader_morale) {
    const Side s = sides(app);
    for (int32_t e = s.ply; e < s.chr; ++e) {
      if (e == leader || app.btl_chr_hp_write[at(e)] <= 0) continue;
      for (const Boost& b : kMoraleBoosts)
        para_chg_dat_set(gs, app, e, kMoraleChange, b.wait, b.kind, kMoraleFrom, kMoraleTo, b.shown,
                         kMoraleLimit, 1);
      btl_msg_log_set2(gs, app, gs.japan ? kMoraleLine : e_kMoraleLine, kMoraleLineTime);
    }
  }
  app.leader_kouka = -1;
}

void flee_frame(gameSystem& gs, GameLib& app) {
  const Side s = sides(app);
  const int32_t a = app.btl_act_que_tbl[0];
  const bool enemy_actor = btl_chr_idx_ok(a) && a >= s.ply && a < s.chr;
  if (app.btlaniTime != 0) {
    if (app.btl_all_esc_flg) {
      for (int32_t e = s.ply; e < s.chr; ++e)
        if (app.btl_chr_hp[at(e)] > 0) app.btl_chr_flg[at(e)] |= flg_fled;
    } else if (btl_chr_idx_ok(a)) {
      app.btl_chr_flg[at(a)] |= flg_fled;
    }
    return;
  }
  if (app.btl_all_esc_flg) {
    for (int32_t e = s.ply; e < s.chr; ++e)
      if (app.btl_chr_hp[at(e)] > 0) take_out(gs, app, e);
    app.btl_pha = bpha::kAftermath;
    app.btl_all_esc_flg = false;
    app.kibako_open_chr_flg.fill(true);
    app.takara_num = 0;
  } else {
    if (enemy_actor) {
      if ((app.btl_chr_flg2[at(a)] & flg2_leader) != 0) leader_leaves(gs, app, a);
      take_out(gs, app, a);
    }
    // Only treasure objects left: the battle is over.
    if (app.takara_num >= app.btl_mst_max && emy_zenmetu_chk(gs, app) == 0) {
      app.btl_pha = bpha::kAftermath;
      app.other_flg = static_cast<int16_t>(app.other_flg | other::kActorFell);
      return;
    }
    app.act_chr_flg = false;
    app.btl_pha = bpha::kTurnWait;
  }
  app.dam_bar_write_flg.fill(false);
}

void wait_frame(GameLib& app) {
  if (app.btlaniTime > 0 && app.bikubiku_flg == 0) --app.btlaniTime;
  if (app.btlaniTime > 0) return;
  app.btl_pha = app.btl_ranaway_flg ? bpha::kDecide : bpha::kAftermath;
}

// A skill: its resolver per target once the caption is down; with every
// entry spent, the action ends once its main effect is over.
void skill_frame(gameSystem& gs, GameLib& app) {
  if ((app.btl_moji_flg & (moji::kHeld | moji::kCallShown)) != 0) return;
  // The effects of a skill that hits in a rhythm start as late as its last
  // hit lands (up to 290 frames on): the waits below give up only that long
  // after the rhythm's end.
  const int32_t cut = kBtlWaitCut + skill_draw_dam_wait_end(app.skillIdxSta);
  bool handled = false;
  const int32_t n = list_len(app);
  for (int32_t k = 0; k < n; ++k) {
    const int32_t t = list_entry(app, k);
    if (t == -1) continue;
    app.Attack_Target = static_cast<int16_t>(t);
    skill_effect_draw_end(gs, app, t);
    handled = true;
  }
  if (handled) {
    // Targets not to be resolved yet (an effect still playing, an enemy's
    // wait) hold the action; targets never to be resolved (every one a
    // fallen enemy) are waited for no longer than a skill's effect would be.
    if (app.btl_pha == bpha::kAction && ++app.efe_chk_cnt > cut) {
      btl_wait_cut(app, kBtlWaitSkillEffect, "a skill's targets");
      efe_slot_effects_finish(gs);
      app.btl_pha = bpha::kActEnd;
    }
    return;
  }
  const int32_t slot = app.battle_efe_idx;
  const auto& slots = gs.shared_data->efe_buff_data_efe_no;
  const bool over = slot < 0 || slot >= static_cast<int32_t>(slots.size()) || slots[at(slot)] == -1;
  if (over) {
    app.btl_pha = bpha::kActEnd;
    return;
  }
  // An effect that never ends is waited for no longer than the action end
  // would wait for it (after the rhythm); the count is the action end's own.
  if (++app.efe_chk_cnt > cut) {
    btl_wait_cut(app, kBtlWaitSkillEffect, "a skill's effect");
    efe_slot_effects_finish(gs);
    app.btl_pha = bpha::kActEnd;
  }
}

void stat_show_frame(gameSystem& gs, GameLib& app) {
  app.damage_wait = 0;
  bool shown = false;
  const int32_t n = list_len(app);
  for (int32_t k = 0; k < n; ++k) {
    const int32_t t = list_entry(app, k);
    if (t == -1) continue;
    stat_chg_draw(gs, app, t);
    shown = true;
  }
  --app.btlaniTime;
  if (!shown) app.btl_pha = bpha::kActEnd;
}

}  // namespace

void btl_act_ani_ctrl(gameSystem& gs, GameLib& app) {
  if (app.btl_pha == bpha::kStatusShow) {
    stat_show_frame(gs, app);
    return;
  }
  if (app.btl_pha != bpha::kAction) return;
  switch (app.btl_effect) {
    case btl_anim::kPartyAttack:
    case btl_anim::kItem:
    case btl_anim::kEnemyAttack:
      strike_frame(gs, app);
      break;
    case btl_anim::kFlee:
      flee_frame(gs, app);
      break;
    case btl_anim::kWait:
      wait_frame(app);
      break;
    default:
      skill_frame(gs, app);
      break;
  }
}

}  // namespace game
