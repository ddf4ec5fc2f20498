/*
 * Turns the rows queued in req_dam_tbl into real HP and SP. btl_act_end walks the table in order,
 * and each row that names a valid slot is applied, weighed as a reason for an answering attack and
 * then freed. A Settlement carries the chosen answerer, and whether an enemy fell, from row to
 * row. Only when the whole table is through does btl_tuigeki_chk get the candidate, and the battle
 * phase it leaves behind decides whether the marks of the finished action are cleared. While a
 * stun chain has skills to come, the rows stay queued.
 */
#include "battle/flow/action_end.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/knock_out.h"
#include "battle/rules/status_rules.h"
#include "battle/rules/treasure.h"
#include "battle/scene/attack_moves.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/combos.h"
#include "battle/scene/effect_place.h"
#include "data/tables/skill_data.h"
#include "graphics/model3d.h"
#include "platform/platform.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"

namespace game {

namespace {

// Request kinds as the settlement tells them apart.
constexpr int32_t kKindSp = 1, kKindSp2 = 10;
constexpr int32_t kKindSpLoss = 18;  // lowers SP even of the fallen
constexpr int32_t kKindNoFall = 8;   // never knocks out, breaks nothing
constexpr int32_t kKindAttack = 2, kKindAttackCritical = 6;

constexpr int32_t kSkillKindCol = 2;

constexpr int32_t kBattleNoHurt = 192;   // the arena examination: enemies cannot be hurt
constexpr int32_t kMonsterNoHurt = 314;  // nor can this monster
constexpr int kMonFlagsCol = 21;
constexpr int32_t kFormationCounter = 8;  // every standing member answers a blow

// Any one of these states keeps a combatant from answering a blow by rage or formation.
constexpr int32_t kStill = stat_idle | stat_paralysis | stat_sleep;

// With bcombo_num_max 3 this holds for indices 0 to 2; at 3 the chain counts as run out even
// though bcombo_ply_flg may still be set.
bool stun_chain_running(const GameLib& app) {
  return app.bcombo_ply_flg && app.bcombo_num_idx < app.bcombo_num_max;
}

// Goes by the real HP, so a target felled by an earlier row of the same action no longer stands
// for the later rows.
bool stands(const GameLib& app, int32_t t) {
  return app.btl_chr_hp[at(t)] >= 1 && (app.btl_chr_flg[at(t)] & flg_box_settled) == 0;
}

bool multi_target_weapon(const GameLib& app, int32_t idx) {
  return chr_wep_chk(app, idx, wep_dream_whip) || chr_wep_chk(app, idx, wep_call_me_queen) ||
         chr_wep_chk(app, idx, wep_spiral_tail) || chr_wep_chk(app, idx, wep_gaias_breath);
}

// The skill under way is magic or a skill that counter-magic answers; an
// index that is no skill answers nothing.
bool skill_counterable(const GameLib& app) {
  const int32_t s = app.skillIdxSta;
  if (s < 0 || at(s) >= skill_data_tbl.size()) return false;
  const int32_t kind = skill_data_tbl[at(s)][kSkillKindCol];
  return kind != 6 && kind != 7;
}

// Enemies have no place in the save and return at once. SP is clamped because its save cell is 16
// bits wide: 40000 would be stored as 32767.
void write_back(GameLib& app, int32_t t) {
  if (btl_chr_is_emy(app, t)) return;
  const int32_t c = btl_ply_chr_no(app, t);
  if (c < 0) return;
  sint_set(app, app.scr_hensu, save_var::hp(c), app.btl_chr_hp[at(t)]);
  app.scr_hensu[at(save_var::kMp + c)] =
      static_cast<int16_t>(std::clamp<int32_t>(app.btl_chr_sp[at(t)], 0, 32767));
}

// btl_efe_obj_id is indexed by character number, not by battle slot, hence the translation and the
// second range check.
void drop_waiting_effect(gameSystem& gs, GameLib& app, int32_t t) {
  if (btl_chr_is_emy(app, t)) return;
  const int32_t c = btl_ply_chr_no(app, t);
  if (c < 0 || at(c) >= app.btl_efe_obj_id.size()) return;
  efe_held_end(gs, app.btl_efe_obj_id[at(c)]);
}

// What a blow does beside the number: wakes, removes the tint, turns the
// model round, drops the item the enemy held ready, breaks a preparation,
// springs a treasure box open, maybe enrages.
void blow_side_effects(gameSystem& gs, GameLib& app, int32_t t, int32_t kind) {
  const auto c = at(t);
  if ((app.btl_chr_flg[c] & flg_stat_new) == 0) btl_statu_reset(gs, app, t, stat_sleep | stat_confusion);
  if ((app.btl_chr_flg2[c] & flg2_quick) != 0) {
    app.btl_chr_flg2[c] &= ~flg2_quick;
    app.btl_chr_col[c] = {1.0f, 1.0f, 1.0f};
    g3d_col_set_chr_sub(gs, app, t, 1.0f, 1.0f, 1.0f, 1.0f, 0, 0);
  }
  // apply_row copies the new HP into btl_chr_hp_write only after this call, so a blow that has
  // just taken the HP to 0 does not by itself fail this test or the one for rage below.
  if ((app.btl_chr_flg[c] & flg_turned_by_skill) == 0 && app.btl_chr_hp_write[c] >= 1 &&
      app.btl_chr_vector[c] != 0)
    btl_chr_turn_back(gs, app, t);
  const int32_t e = btl_chr_emy_slot(app, t);
  if (e >= 0) app.emy_req_use_item[at(e)] = -1;
  // For this kind the target still wakes, turns round and loses its readied item, but its
  // preparation, its box and its temper are left alone.
  if (kind == kKindNoFall) return;

  if ((app.btl_chr_flg2[c] & flg2_turn_mark) != 0) {
    app.btl_chr_flg2[c] &= ~flg2_turn_mark;
    app.btl_chr_flg[c] &= ~flg_chosen;
    drop_waiting_effect(gs, app, t);
  }
  // A treasure enemy that is still closed goes to the box check instead of the rage check, so one
  // blow never leads to both.
  if (e >= 0 && (app.monster_dat_tbl[at(e)][kMonFlagsCol] & mon_flg_treasure) != 0 &&
      !app.kibako_open_chr_flg[at(e)]) {
    hako_break_chk(gs, app, t);
  } else if (app.btl_chr_hp_write[c] >= 1) {
    ikari_set(gs, app, t, 2);
  }
}

// Lives for one btl_act_end call. The state only rises: a plain pick (1) can still give way to a
// counter (2), and after that the candidate is fixed.
struct Settlement {
  int32_t candidate = -1;
  int32_t state = 0;  // 0 none, 1 chosen, 2 chosen to counter (final)
  bool enemy_fell = false;
};

// A row for a target that no longer stands does nothing unless it is of kind kKindSpLoss, so a
// healing row cannot bring the fallen back here.
void apply_row(gameSystem& gs, GameLib& app, int32_t t, int32_t kind, int32_t amount, Settlement& st) {
  const auto c = at(t);
  if (stands(app, t) && kind != kKindSpLoss) {
    if (kind == kKindSp || kind == kKindSp2) {
      const int64_t sp = static_cast<int64_t>(app.btl_chr_sp[c]) + amount;
      app.btl_chr_sp[c] =
          static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(sp, app.btl_chr_sp_max[c])));
      app.btl_chr_sp_write[c] = app.btl_chr_sp[c];
    } else {
      // The sum is made in 64 bits so that a huge amount cannot overflow before it is limited.
      // With HP 120 of 300, +250 gives 370 and is cut to 300, and -500 gives -380 and becomes 0.
      const int64_t hp = static_cast<int64_t>(app.btl_chr_hp[c]) + amount;
      app.btl_chr_hp[c] =
          static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(hp, app.btl_chr_hp_max[c])));
      const int32_t e = btl_chr_emy_slot(app, t);
      // The HP is refilled before the fall is tested, but the side effects of a negative amount
      // still run, so such an enemy can be woken or enraged.
      if (e >= 0 && (app.scr_hensu[at(save_var::kFacilityParam)] == kBattleNoHurt ||
                     app.btl_emy_no[at(e)] == kMonsterNoHurt))
        app.btl_chr_hp[c] = app.btl_chr_hp_max[c];
      if (amount < 0) blow_side_effects(gs, app, t, kind);
      app.btl_chr_hp_write[c] = app.btl_chr_hp[c];
      if (app.btl_chr_hp[c] < 1) {
        if (kind != kKindNoFall && !non_death_chk(app, t)) {
          btl_death_set(gs, app, t, 0);
          if (e >= 0) st.enemy_fell = true;
        } else {
          app.btl_chr_hp[c] = 1;
          app.btl_chr_hp_write[c] = 1;
        }
      }
    }
    // Comes after the knock-out branch so that the save receives the 1 HP of a target that was not
    // allowed to fall.
    write_back(app, t);
  } else if (kind == kKindSpLoss) {
    const int64_t sp = static_cast<int64_t>(app.btl_chr_sp[c]) + amount;
    app.btl_chr_sp[c] = static_cast<int32_t>(std::clamp<int64_t>(sp, 0, INT32_MAX));
    write_back(app, t);
  }
}

// Must follow apply_row for the same row, since stands() is meant to see the target as this blow
// left it. Rows that are not plain attacks can lead to a pick only through counter-magic.
void choose(GameLib& app, int32_t t, int32_t kind, Settlement& st) {
  const int32_t actor = app.btl_act_que_tbl[0];
  const bool actor_ok = btl_chr_idx_ok(actor);
  const bool actor_enemy = actor_ok && btl_chr_is_emy(app, actor);
  const auto pick = [&](int32_t idx) {
    st.candidate = idx;
    app.other_flg = static_cast<int16_t>(app.other_flg & ~other::kFollowUp);
  };

  if (kind == kKindAttack || kind == kKindAttackCritical) {
    if (app.btl_com_dat == btl_act::kBattleSkill) return;
    // A blow within one side is looked at only while a follow-up is pending in atk_tuigeki_flg.
    const bool opposite = actor_ok && actor_enemy != btl_chr_is_emy(app, t);
    if (!opposite && !app.atk_tuigeki_flg) return;
    // With an ordinary weapon the first row decides and later rows change nothing.
    if (!actor_ok || !multi_target_weapon(app, actor)) {
      if (st.state == 0) {
        pick(t);
        st.state = 1;
      }
      return;
    }
    if (st.state == 0 && app.atk_tuigeki_flg) {
      // The fallen target a former sweep kept takes its turn now.
      app.atk_tuigeki_flg = false;
      pick(app.keep_tuigeki_idx);
      st.state = 1;
    } else if (stands(app, t)) {
      if (st.state == 2) return;
      const int32_t stat = app.btl_chr_stat[at(t)];
      const bool answers =
          (stat & stat_rage) != 0 || (app.btl_jinkei_type == kFormationCounter && !btl_chr_is_emy(app, t));
      if ((app.other_flg & other::kCounter) == 0 && (stat & kStill) == 0 && answers) {
        pick(t);
        app.Attack_Target = static_cast<int16_t>(t);
        st.state = 2;
      }
    } else {
      if (st.state == 0) {
        pick(t);
        st.state = 1;
      }
      // Remembers the last one to fall. If a sweep fells slots 5 and 6 with nothing pending, 5 is
      // picked now and 6 is kept; if the flag is still set at a later sweep's settlement, its
      // first row picks 6.
      app.atk_tuigeki_flg = true;
      app.keep_tuigeki_idx = static_cast<int8_t>(t);
    }
    return;
  }
  if ((app.btl_com_dat == btl_act::kMagic || app.btl_com_dat == btl_act::kBattleSkill) &&
      skill_counterable(app) && st.state == 0 && (app.btl_chr_flg[at(t)] & flg_counter_magic) != 0 &&
      actor_enemy) {
    pick(t);
    st.state = 1;
  }
}

// A target of -1 is what marks a row as free for the loop in btl_act_end.
void free_row(GameLib& app, size_t i) {
  auto& row = app.req_dam_tbl[i];
  row[dam_col::kChr] = -1;
  row[dam_col::kAttacker] = 0;
  row[dam_col::kKind] = 0;
  app.req_dam_tbl_num[i] = 0;
}

// Everyone who stepped out to act goes back to its place.
void walk_back(gameSystem& gs, GameLib& app, int32_t n) {
  const bool shown = app.sys_save[sys_byte::kBattleEffects] == 1;
  for (int32_t idx = 0; idx < n; ++idx) {
    const auto c = at(idx);
    if ((app.btl_chr_flg[c] & flg_stepped_forward) == 0) continue;
    if (shown) {
      if (app.btl_chr_move_x[c] != 0 || app.btl_chr_move_y[c] != 0) {
        app.btl_chr_move_y[c] =
            static_cast<int16_t>(app.btl_chr_move_y[c] + app.btl_chr_cen_y[c] - app.btl_chr_down_y[c]);
        chr_move_req(gs, app, idx, 0, 0, idx + 1, 4, 1, 0);
      }
    } else {
      app.btl_chr_move_x[c] = 0;
      app.btl_chr_move_y[c] = 0;
    }
    app.btl_chr_flg2[c] |= flg2_keep_offset;
  }
}

}  // namespace

void btl_act_end(gameSystem& gs, GameLib& app, int32_t mode) {
  // Set before the rows are settled, because the test further down takes a changed phase as the
  // sign that an answering attack has begun.
  app.btl_pha = bpha::kAftermath;
  const int32_t n = std::clamp<int32_t>(app.btl_chr_max, 0, kBtlChrSlots);
  const bool chain = stun_chain_running(app);
  Settlement st;

  // A stun chain's rows wait for its last skill and are settled together.
  if (!chain) {
    for (size_t i = 0; i < app.req_dam_tbl.size(); ++i) {
      const int32_t t = app.req_dam_tbl[i][dam_col::kChr];
      if (t == -1) continue;
      // A row whose target lies outside the battle is freed without being applied.
      if (t >= 0 && t < n) {
        const int32_t kind = app.req_dam_tbl[i][dam_col::kKind];
        apply_row(gs, app, t, kind, app.req_dam_tbl_num[i], st);
        choose(app, t, kind, st);
      }
      free_row(app, i);
    }
    app.dam_req_idx_max = 0;
    app.stan_chk_dam_idx = -1;
    if (btl_chr_idx_ok(st.candidate)) btl_tuigeki_chk(gs, app, st.candidate);
  }

  if (mode != 1) {
    if (app.btl_pha == bpha::kAftermath) {
      const int32_t actor = app.btl_act_que_tbl[0];
      if ((app.other_flg & other::kActorFell) == 0 && btl_chr_idx_ok(actor)) {
        app.btl_chr_flg[at(actor)] &= ~flg_chosen;
        app.btl_chr_flg2[at(actor)] &= ~flg2_turn_mark;
      }
      // Has to run before flg_stepped_forward is cleared below, as it finds the ones to move by
      // that flag.
      walk_back(gs, app, n);
      for (size_t c = 0; c < kBtlChrSlots; ++c) {
        app.btl_chr_flg[c] &= ~(flg_stepped_forward | flg_item_used);
        app.btl_chr_flg2[c] &= ~flg2_combo_joined;
      }
      app.other_flg = static_cast<int16_t>(app.other_flg & ~other::kCritical);
      nor_atk_flg_reset(gs, app);
      // During a chain the rows are still in the table, so their count must survive.
      if (!chain) app.dam_req_idx_max = 0;
    }
    // An enemy's fall may drive the survivors into a rage.
    if (st.enemy_fell) {
      // Enemies take the slots after the party. This stands outside the phase test, so it also
      // happens when an answering attack starts.
      for (int32_t idx = std::max<int32_t>(app.btl_ply_max, 0); idx < n; ++idx)
        if (app.btl_chr_hp_write[at(idx)] >= 1) ikari_set(gs, app, idx, 1);
    }
  }

  app.ply_stat_draw_flg = 1;
}

void nor_atk_flg_reset(gameSystem& /*gs*/, GameLib& app) {
  app.nor_atk_hit_flg.fill(false);
  app.nor_atk_cri_flg.fill(false);
}

}  // namespace game
