/*
 * Carries the battle from a finished action to the next turn, the next skill of a break chain,
 * defeat or victory. btl_act_end_step holds back until effect, motion, damage numbers and message
 * are over, with a limit on the first two waits, then does the closing work and settles the rows
 * through btl_act_end. btl_after_step is a row of gates: each returns while it still has something
 * to show, so the function is entered again and again until it reaches a decision. Both work on
 * btl_act_que_tbl, whose first place is the actor, and on the real and shown HP. btl_data_ini then
 * prepares the turn or chain skill.
 */
#include "battle/flow/after_action.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/random_math.h"
#include "base/sound.h"
#include "battle/flow/action_end.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/combatant_build.h"
#include "battle/rules/break_roll.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/enemy_name.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/gauges.h"
#include "battle/rules/knock_out.h"
#include "battle/rules/message_log.h"
#include "battle/rules/status_rules.h"
#include "battle/rules/targets.h"
#include "battle/rules/treasure.h"
#include "battle/scene/action_queue.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/command_bar.h"
#include "battle/scene/effect_place.h"
#include "battle/scene/motion_queues.h"
#include "battle/scene/presentation_reset.h"
#include "battle/scene/revival.h"
#include "data/tables/enemy_call_tables.h"
#include "data/tables/enemy_think_tables.h"
#include "data/tables/skill_codes.h"
#include "data/tables/skill_data.h"
#include "data/texts/text_tables.h"
#include "graphics/model3d.h"
#include "input/vkeys.h"
#include "platform/platform.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

// btl_moji_flg bits.
constexpr int32_t kMojiLostTurn = moji::kLostTurn | moji::kAsleep | moji::kOther;
constexpr int32_t kMojiDefeat = 64;

constexpr int32_t kWaitCut = kBtlWaitCut;
// Waits already told about (btl_wait_cut_told).
constexpr int32_t kToldActEffect = 0x1;
constexpr int32_t kToldActMotion = 0x2;
constexpr int32_t kToldRevival = 0x4;

constexpr int32_t kRevengeWeapon = 153;
constexpr int32_t kRevengeDraws = 1000;  // a run of misses this long takes the first one standing
constexpr int32_t kEffRevenge = 208;
constexpr int32_t kEffRevive = 18;
constexpr int32_t kEffReviveVoid = 306;
constexpr int32_t kArmourNoCharge = 221;
constexpr int32_t kJewelShortCharge = 370;
constexpr int32_t kArmourDefeatToll = 256;
constexpr int32_t kGroupExam = 192;
constexpr int32_t kGroupKnight = 168;
constexpr int32_t kExamTurns = 20;
constexpr int32_t kShortCutWin = 16;

// Gives -1 when the head of the queue is not in the battle, so callers must test the result before
// using it as an index.
int32_t actor_of(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  return btl_chr_in_battle(app, a) ? a : -1;
}

bool is_party(const GameLib& app, int32_t idx) {
  return btl_chr_in_battle(app, idx) && idx < app.btl_ply_max;
}

bool chain_to_come(const GameLib& app) {
  return app.bcombo_ply_flg && app.bcombo_num_idx < app.bcombo_num_max;
}

// Enemy numbers 156 to 161 are boxes, which give their content on opening; other treasure enemies
// give it through treasure_objects.
bool is_box(int32_t e) {
  return e >= 156 && e <= 161;
}

int32_t group_of(const GameLib& app) {
  return app.scr_hensu[at(save_var::kFacilityParam)];
}

}  // namespace

// Each kind is one bit of btl_wait_cut_told, so a wait that is cut again and again is reported
// once while the bit stays set. Builds with NDEBUG only set the bit.
void btl_wait_cut(GameLib& app, int32_t kind, const char* what) {
  if (app.btl_wait_cut_told & kind) return;
  app.btl_wait_cut_told |= kind;
#ifndef NDEBUG
  std::fprintf(stderr, "battle: %s held the flow %d steps; going on\n", what, static_cast<int>(kWaitCut));
#else
  (void)what;
#endif
}

namespace {

// An index outside the buffer counts as no effect; revivals relies on this when it sets
// battle_efe_idx to -1 to stop waiting.
bool effect_alive(const gameSystem& gs, const GameLib& app) {
  const int32_t s = app.battle_efe_idx;
  if (s < 0 || at(s) >= gs.shared_data->efe_buff_data_efe_no.size()) return false;
  return gs.shared_data->efe_buff_data_efe_no[at(s)] != -1;
}

// revivals keeps the returned slot in battle_efe_idx so that effect_alive can follow the effect;
// revenge_blow lets its own run unwatched.
int32_t effect_on(gameSystem& gs, GameLib& app, int32_t no, int32_t idx) {
  int32_t pos[3];
  efe_pos_set(gs, app, idx, 0, pos);
  return effect_request(gs, app, no, pos[0], pos[1], pos[2], idx + 1, 0, btl_efe_size_get(gs, app, idx), 0, 0,
                        0, 0, 0, 0);
}

// ------------------------------------------------------------ action end

// The revenge blow of weapon 153: once a battle, when its wielder falls,
// one standing enemy takes five times the wielder's max HP.  True when it
// struck (the step ends to let the number play).
bool revenge_blow(gameSystem& gs, GameLib& app, int32_t actor) {
  for (int32_t i = 0; i < app.btl_ply_max && btl_chr_idx_ok(i); ++i) {
    // This flag is what limits the blow to one; it is set below only once a standing enemy is
    // known to exist.
    if (app.death_dam_req_flg) return false;
    if (!chr_wep_chk(app, i, kRevengeWeapon)) continue;
    // The wielder counts as fallen when its shown HP is gone, or when it is the actor and its
    // knock-out is still pending in death_set_flg.
    if (!(app.btl_chr_hp_write[at(i)] < 1 || (i == actor && app.death_set_flg))) continue;
    if (living_chr_get(app, 1) <= 0) continue;
    const int32_t first = app.btl_ply_max;
    const int32_t n = app.btl_chr_max - app.btl_ply_max;
    const auto standing = [&](int32_t e) {
      return btl_chr_in_battle(app, e) && app.btl_chr_hp_write[at(e)] >= 1;
    };
    int32_t first_standing = -1;
    for (int32_t e = first; e < app.btl_chr_max; ++e)
      if (standing(e)) {
        first_standing = e;
        break;
      }
    // No enemy side, or none standing as shown: nothing to draw from.
    if (n <= 0 || first_standing < 0) continue;
    app.death_dam_req_flg = true;
    int32_t tag = -1;
    // Draws among all enemy slots and repeats on a miss. With btl_ply_max 4 and btl_chr_max 7, n
    // is 3, and a remainder of 2 means slot 6.
    for (int32_t d = 0; d < kRevengeDraws && tag < 0; ++d) {
      const int32_t e = first + srnd(app) % n;
      if (standing(e)) tag = e;
    }
    if (tag < 0) tag = first_standing;
    // A target with the hard-target defence loses 1 HP; otherwise a wielder with 300 max HP deals
    // 1500.
    const int32_t v = app.btl_chr_def[at(tag)] == kBtlHardTargetDef ? -1 : -5 * app.btl_chr_hp_max[at(i)];
    dam_draw_req(gs, app, tag, v, 0, 14, 15);
    item_kouka_msg_set(gs, app, kRevengeWeapon, 0);
    effect_on(gs, app, kEffRevenge, i);
    return true;
  }
  return false;
}

// Applies what the skill does to its own user, picked by the codes in columns 8 and 9, and then
// carries out a pending knock-out. The amount for code 165 is a percentage of the shown HP: 400 HP
// with 25 in column 13 gives 100.
void actor_after_effects(gameSystem& gs, GameLib& app, int32_t actor) {
  if (actor < 0) return;
  const auto* row = skill_row_at(app.skillIdxSta);
  if ((app.other_flg & other::kActorFell) == 0 && row != nullptr) {
    if ((*row)[8] == 155)
      kyoutuu_stat_set(gs, app, actor, 13, 0, 200, 0, 0);
    else if ((*row)[9] == 230)
      kyoutuu_stat_set(gs, app, actor, 16, 0, 200, 0, 0);
    else if ((*row)[9] == 165)
      dam_draw_req_sub(gs, app, actor, app.btl_chr_hp_write[at(actor)] * (*row)[13] / 100, 1, 8);
  }
  if (app.death_set_flg) {
    btl_death_set(gs, app, actor, 0);
    app.death_set_flg = false;
  }
}

void break_check(gameSystem& gs, GameLib& app, int32_t actor) {
  if (skl_stan_chk_sub(gs, app) != 0) {
    // bcombo_ply_flg is still clear only at the first break of a chain, so the announcement, the
    // gauge gain and the remembering of the opening skill happen once per chain.
    if (!app.bcombo_ply_flg) {
      app.stan_moji_draw_flg = true;
      app.stan_skill_list_idx = 0;
      app.keep_skl_no = app.skillIdxSta;
      if (actor >= 0) tr_gauge_add(gs, app, actor, 10);
    }
    if (is_party(app, actor)) {
      app.sftKeyChg2 = soft::kNone;
      app.btl_auto_flg = false;
    }
    app.bcombo_ply_flg = true;
    if (app.skillIdxSta > 148) app.selBtl = app.selBtlBk = btl_cmd::kSkills;
    return;
  }
  // The chain is over: the skill that opened it is put back, and kSkillTimeCost makes charge_time
  // bill that skill rather than the last one of the chain.
  if (app.bcombo_ply_flg && (app.other_flg & other::kActorFell) == 0) {
    app.skillIdxSta = app.keep_skl_no;
    app.other_flg = static_cast<int16_t>(app.other_flg | other::kSkillTimeCost);
  }
  app.bcombo_ply_flg = false;
}

// An enemy that runs off leaves an item behind and the battle at once.
void enemy_leaves(gameSystem& gs, GameLib& app, int32_t i) {
  const auto c = at(i);
  const int32_t slot = btl_chr_emy_slot(app, i);
  if (slot < 0) return;
  const std::string name = emy_name_get(gs, app, i);
  btl_chr_turn_away(gs, app, i);
  const Vec3 from = btl_chr_model_pos(gs, app, i);
  btl_chr_trans_req_set(app, i, Vec3{from.x + 5, from.y, from.z}, 20, 10, 0);
  if (app.btl_chr_flg2[c] & flg2_leader) app.leader_kouka = -1;
  area_data_del(gs, app, i);
  btl_que_chr_del(app, i);
  // With both HP values at 0 the enemy counts as down from here on, and btl_act_end will no longer
  // change its HP from rows still queued for it.
  app.btl_chr_hp[c] = app.btl_chr_hp_write[c] = 0;
  app.btl_chr_flg[c] = 0;
  app.btl_chr_stat[c] = 0;
  app.btl_chr_flg2[c] &= flg2_clear_keep;
  app.btl_chr_flg3[c] &= ~flg3_leaves;
  // The two counters move together because emy_zenmetu_chk compares btl_mst_max with its own count
  // of the living and corrects both on a mismatch.
  --app.btl_mst_max;
  ++app.btl_chr_death;
  app.btl_chr_alpha[c] = 0;
  // Out of the battle it draws no more, so its charge mark goes with it.
  efe_held_end(gs, app.btl_efe_obj_id_emy[at(slot)]);

  // blow_side_effects sets this to -1, so an enemy that was hit after readying its item leaves
  // nothing behind.
  const int32_t u = app.emy_req_use_item[at(slot)];
  if (u < 0 || at(u) >= choudai_get_item_tbl.size()) return;
  const int32_t item = choudai_get_item_tbl[at(u)];
  if (item < 0 || at(item) >= item_nam_tbl.size()) return;
  // All checks stand before item_give, so the item and its message come together or not at all.
  if (app.steal_msg_idx < 0 || at(app.steal_msg_idx) >= app.steal_msg.size()) return;
  const auto m = at(app.steal_msg_idx);
  app.steal_item_no[m] = static_cast<int16_t>(item);
  if (gs.japan)
    app.steal_msg[m] = name + "は" + std::string(item_nam_tbl[at(item)]) + "を置いて去って行った。";
  else
    app.steal_msg[m] = name + " left " + std::string(e_item_nam_tbl[at(item)]) + " and fled.";
  item_give(gs, app, item, 1);
  ++app.steal_msg_idx;
}

// ------------------------------------------------------------- aftermath

void queued_reset(GameLib& app, bool living_only) {
  // Total minus fallen is how many queue places are in use: with 7 combatants and 2 down, places 0
  // to 4 are visited.
  const int32_t n = std::min<int32_t>(app.btl_chr_max - app.btl_chr_death, kQueSlots);
  for (int32_t p = 0; p < n; ++p) {
    const int32_t q = app.btl_act_que_tbl[at(p)];
    if (!btl_chr_in_battle(app, q)) continue;
    if (living_only && app.btl_chr_hp[at(q)] < 1) continue;
    app.btl_chr_move_x[at(q)] = app.btl_chr_move_y[at(q)] = 0;
    app.btl_chr_flg[at(q)] &= ~flg_queue_marks;
  }
  app.kabau_dam_draw_wait.fill(0);
  app.dam_bar_write_flg.fill(false);
}

// The actor's new action time; true when the actor was given time or
// keeps its place for a second action.
bool charge_time(GameLib& app, int32_t a, bool chosen, bool lost, bool fell) {
  const auto c = at(a);
  const int32_t stn = app.btl_act_stn_time;
  int32_t& time = app.btl_act_que_time_cnt[c];
  if (!chosen || lost || fell) {
    const bool two = (app.btl_chr_flg2[c] & flg2_two_actions) != 0;
    // The first of two actions adds no time. turn_goes_on sees the same case as first_of_two and
    // leaves the actor at the head of the queue.
    if (two && !app.action_two_flg && !fell && (app.btl_chr_stat[c] & stat_idle) == 0) {
      queued_reset(app, false);
      app.other_flg = static_cast<int16_t>(app.other_flg & ~other::kSkillTimeCost);
      return true;
    }
    app.repeat_flg = app.repeat_end_flg = false;
    app.repeat_cancel_flg = false;
    queued_reset(app, true);
    int32_t add = 0;
    if (!fell) {
      app.btl_chr_flg[c] &= ~flg_chosen;
      app.btl_chr_flg2[c] &= ~flg2_turn_mark;
      // With stn 10 a turn costs 200, or 100 at half charge. A skill with 15 in column 5 adds (300
      // - 200) * 10 / 10 = 100, while 10 in that column adds nothing.
      add = ((app.btl_chr_flg2[c] & flg2_half_charge) ? 10 : 20) * stn;
      if (app.other_flg & other::kSkillTimeCost) {
        const auto* row = skill_row_at(app.skillIdxSta);
        if (row != nullptr) add += ((*row)[5] * 20 - 200) * stn / 10;
      }
      time += add;
    }
    app.other_flg = static_cast<int16_t>(app.other_flg & ~other::kSkillTimeCost);
    return add != 0;
  }
  // A skill chosen this turn charges until the actor's next turn, by the
  // skill it charges (an enemy's turn leaves skillIdxSta at its reset).
  int32_t add = 0;
  const auto* row = skill_row_at(app.btl_chr_skill[c]);
  if (!app.bcombo_ply_flg && row != nullptr) {
    // A value of 10 means no charging. With stn 10, a value of 25 gives k = 15 and 300 time units;
    // the jewel lowers k to 10 and the time to 200, and never lets k go below 0.
    const int32_t s = (*row)[4];
    if (s != 10 && !chr_amr_chk(app, a, kArmourNoCharge)) {
      const int32_t k =
          is_party(app, a) && ace_soubi_chk(app, a, kJewelShortCharge) > 0 ? std::max(0, s - 15) : s - 10;
      add = k * stn * 20 / 10;
      const int32_t slot = btl_chr_emy_slot(app, a);
      if (slot >= 0 && (app.monster_dat_tbl[at(slot)][kMonFlagColumn] & mon_flg_no_skill_cost) != 0) add = 0;
      time += add;
    }
  }
  // Keeps the combo count alive through the next btl_data_ini, which otherwise sets it to 0.
  app.skl_combo_num_flg = true;
  return add != 0;
}

// The actor goes back in line behind everyone whose time is shorter;
// before those with the same time.
void requeue(GameLib& app, int32_t a) {
  // Searches from the back for the last one with a shorter time, then moves everyone up to that
  // place forward by one. An actor at 300 followed by 100, 200 and 300 lands in place 2, between
  // 200 and the other 300. If nobody has a shorter time, the actor stays at the head.
  const int32_t n = std::min<int32_t>(app.btl_chr_max - app.btl_chr_death - 1, kQueSlots - 1);
  const int32_t t = app.btl_act_que_time_cnt[at(a)];
  for (int32_t i = n; i >= 1; --i) {
    const int32_t q = app.btl_act_que_tbl[at(i)];
    if (!btl_chr_in_battle(app, q) || app.btl_act_que_time_cnt[at(q)] >= t) continue;
    for (int32_t j = 1; j <= i; ++j) app.btl_act_que_tbl[at(j - 1)] = app.btl_act_que_tbl[at(j)];
    app.btl_act_que_tbl[at(i)] = static_cast<int16_t>(a);
    app.btlaniTime = 0;
    return;
  }
}

// Used enemy event rules may fire again while under their use limit.
void rearm_rules(GameLib& app) {
  // Rules are looked up by the thinking number of the enemy slot, and slots without a valid one
  // are skipped.
  for (size_t e = 0; e < app.btl_mon_ev_chk.size(); ++e) {
    const int32_t p = app.btl_mst_thk[e];
    if (p < 0 || at(p) >= btl_mon_thk_tbl.size()) continue;
    for (size_t k = 0; k < app.btl_mon_ev_chk[e].size(); ++k) {
      if (!app.btl_mon_ev_chk[e][k]) continue;
      const MonThinkRule r = btl_mon_thk_rule(p, static_cast<int32_t>(k));
      if (r.cond == kThinkEnd) continue;
      if (btl_mon_event_rearmed(r.limit, app.btl_mon_ev_cnt[e][k])) app.btl_mon_ev_chk[e][k] = false;
    }
  }
}

void turn_goes_on(GameLib& app, int32_t a) {
  app.btl_menu_flg = false;
  app.moji_time = 0;
  app.skill_eisyou_flg = false;
  app.btl_pha = bpha::kTurnWait;
  if (a >= 0) {
    const auto c = at(a);
    // These are read before charge_time, which clears flg_chosen on the actor; testing the flag
    // afterwards would take a charging skill for a finished turn or the reverse.
    const bool chosen = (app.btl_chr_flg[c] & flg_chosen) != 0;
    const bool lost = app.mahi_sleep_flg;
    const bool fell = (app.other_flg & other::kActorFell) != 0;
    const bool two = (app.btl_chr_flg2[c] & flg2_two_actions) != 0;
    const bool charged = charge_time(app, a, chosen, lost, fell);
    const bool first_of_two = two && !app.action_two_flg && !(chosen && !lost && !fell);
    // A fallen actor is not put back in line, and que_irekae_lock suppresses the move for this one
    // turn, since it is cleared right after.
    if (charged && !fell && app.que_irekae_lock == 0 && !first_of_two) requeue(app, a);
    // Goes on after the first action and off after the second. A turn that only chose a skill does
    // not count as one of the two.
    if (two && (!chosen || lost) && !fell) app.action_two_flg = !app.action_two_flg;
  }
  app.que_irekae_lock = 0;
  app.act_chr_flg = false;
  app.other_flg = static_cast<int16_t>(app.other_flg & ~other::kActorFell);
  rearm_rules(app);
  app.bcombo_ply_flg = false;
  app.ply_stat_draw_flg = 1;
}

void defeat_entry(gameSystem& gs, GameLib& app) {
  app.other_flg = 0;
  app.time_stop_flg = 0;
  app.bcombo_ply_flg = false;
  app.selBtl = btl_cmd::kAttack;
  bgm_req(gs, app, bgm::kDefeat);
  app.btl_pha = bpha::kDefeat;
  app.btl_end_flg = false;
  // In this case, and after an escape, the defeat pause and its lettering are left out and the
  // battle menu switch is cleared instead.
  const bool kind2 =
      app.scr_hensu[at(save_var::kFacilityState)] != 0 && app.scr_hensu[at(save_var::kFacilityKind)] == 2;
  if (!kind2 && !app.btl_esc_flg) {
    app.btl_auto_flg = false;
    app.moji_time = 150;
    app.btl_moji_flg = kMojiDefeat;
  }
  if (kind2 || app.btl_esc_flg) app.scr_flg[at(save_flag::kBattleMenuSwitch)] = 0;
  app.battle_end_flg = true;
  app.sftKeyChg = app.sftKeyChg2 = soft::kNone;
  app.btlaniTime = 0;
  if (group_of(app) == kGroupKnight) {
    btl_msg_log_set(gs, app,
                    pick(gs, "ウェルカム侍：ヘイユーギブアップ？　オゥ～しょうがないネ～。",
                         "Battle Knight: Do you give up? That's too bad."),
                    "", 200);
    // A loss costs 1, or 10 when the armour is worn by the party, and the best value is compared
    // only afterwards: 35 becomes 25 with the armour, and a stored best of 20 rises to 25.
    app.btl_toppa_klv =
        static_cast<int16_t>(app.btl_toppa_klv - (all_amr_soubi_chk(app, kArmourDefeatToll) > 0 ? 10 : 1));
    int16_t& best = app.scr_hensu[at(save_var::kBattleFlowValue)];
    if (best < app.btl_toppa_klv) best = app.btl_toppa_klv;
  } else {
    btl_msg_log_set(gs, app, pick(gs, "全滅した･･", "The party was defeated..."), "", 200);
  }
}

void victory_entry(gameSystem& gs, GameLib& app) {
  app.skl_combo_num = app.skl_combo_draw_num = app.skl_combo_draw_num_sub = 0;
  app.selBtl = btl_cmd::kAttack;
  app.time_stop_flg = 0;
  app.bcombo_ply_flg = false;
  // A battle won by this short cut skips the pause, the colour reset of the enemies and the ending
  // of held effects.
  const bool shortcut = app.btl_short_cut_num >= kShortCutWin;
  app.btl_end_flg = true;
  app.btl_auto_flg = false;
  app.other_flg = 0;
  if (!shortcut) {
    app.moji_time = 100;
    app.btlaniTime = 100;
    for (int32_t e = app.btl_ply_max; e < app.btl_chr_max && btl_chr_idx_ok(e); ++e) {
      const auto& col = app.btl_chr_col[at(e)];
      g3d_col_set_chr(gs, app, e, col[0], col[1], col[2], 0, 0);
    }
  }
  for (int32_t i = 0; i < app.btl_ply_max && btl_chr_idx_ok(i); ++i) {
    const auto c = at(i);
    // These masks name what survives, not what is cleared: the member keeps its exclusion and its
    // floating and loses every other mark.
    app.btl_chr_flg[c] &= flg_excluded;
    app.btl_chr_flg2[c] &= flg2_float;
    app.btl_chr_flg3[c] = 0;
    app.btl_chr_move_x[c] = app.btl_chr_move_y[c] = 0;
    efe_kill(gs, app, app.edri_efe_buf_keep[c]);
    app.edri_efe_buf_keep[c] = -1;
    const int32_t ch = btl_ply_chr_no(app, i);
    if (!shortcut && ch >= 0 && at(ch) < app.btl_efe_obj_id.size()) {
      efe_held_end(gs, app.btl_efe_obj_id[at(ch)]);
      gs.host.gsys.res_unload_req_flg = 1;
    }
  }
  app.scr_flg[at(save_flag::kBattleMenuSwitch)] = 1;
  const int32_t g = group_of(app);
  // Battles of these four groups keep their music and get no victory sound.
  if (g != 149 && g != 150 && g != 160 && g != kGroupExam) {
    bgm_stop(gs, app);
    snd_req_sub(gs, app, se::kVictory, 3);
  }
  app.sftKeyChg = app.sftKeyChg2 = soft::kNone;
  app.battle_end_flg = true;
  app.not_flip_cnt = 1;
  // The first step of the victory sequence runs at once, after all the marks above have been
  // reset.
  btl_victory_step(gs, app);
}

bool select_pressed(const GameLib& app) {
  return (app.joyTrg & _KEY_DIR_SELECT) != 0;
}

// Items that fleeing enemies left, one message after an empty step each.
bool item_messages(gameSystem& gs, GameLib& app) {
  // enemy_leaves advances steal_msg_idx and this function lets steal_msg_draw_idx catch up; when
  // they are equal, everything has been told.
  if (app.steal_msg_draw_idx != app.steal_msg_idx) {
    // Above 14 even the select key is ignored, so a message cannot be skipped the moment it
    // appears.
    if (app.moji_time > 14) return true;
    if (select_pressed(app)) {
      snd_req_sub(gs, app, se::kDecide, 1);
      app.moji_time = 0;
    } else if (app.moji_time != 0) {
      return true;
    }
    // The flag alternates: one pass sets it and shows nothing, the next writes the message and
    // clears it again.
    if (app.steal_msg_flg) {
      btl_msg_log_clear(gs, app);
      if (app.steal_msg_draw_idx >= 0 && at(app.steal_msg_draw_idx) < app.steal_msg.size())
        btl_msg_log_set2(gs, app, app.steal_msg[at(app.steal_msg_draw_idx)], 30);
      ++app.steal_msg_draw_idx;
      app.steal_msg_flg = false;
      app.btl_moji_flg |= moji::kItemMessage;
    } else {
      app.steal_msg_flg = true;
    }
    return true;
  }
  if (app.btl_moji_flg & moji::kItemMessage) {
    if (app.moji_time != 0) return true;
    app.btl_moji_flg &= ~moji::kItemMessage;
  }
  return false;
}

// Treasure objects that were beaten hand over their content one by one.
bool treasure_objects(gameSystem& gs, GameLib& app) {
  // Works in two stages. kibako_open_flg leads to one object being picked and its content given;
  // kibako_set_flg then waits for the message, knocks the object out and looks for another one
  // still marked.
  if (app.kibako_set_flg) {
    if (app.moji_time > 9) return true;
    if (select_pressed(app)) {
      snd_req_sub(gs, app, se::kDecide, 1);
      app.kaiwa_flg = false;
      app.moji_time = 0;
    } else if (app.moji_time != 0) {
      return true;
    }
    const int32_t k = app.kibako_idx;
    if (btl_chr_in_battle(app, k) && (app.btl_chr_flg[at(k)] & flg_box_settled)) btl_death_set(gs, app, k, 0);
    btl_msg_log_clear(gs, app);
    app.kibako_set_flg = false;
    const int32_t ks = btl_chr_emy_slot(app, k);
    if (ks >= 0) app.kibako_open_chr_flg[at(ks)] = false;
    bool waiting = false;
    for (size_t s = 0; s < app.kibako_open_chr_flg.size(); ++s) {
      // Marks of boxes are dropped on the way, but the scan stops at the first other object that
      // still waits, which keeps kibako_open_flg set for the next round.
      if (is_box(app.btl_emy_no[s])) {
        app.kibako_open_chr_flg[s] = false;
      } else if (app.kibako_open_chr_flg[s]) {
        waiting = true;
        break;
      }
    }
    if (!waiting) app.kibako_open_flg = false;
    app.kaiwa_flg = false;
    return app.moji_time != 0;
  }
  if (app.kibako_open_flg) {
    int32_t k = -1;
    // The loop does not stop at a match, so the highest marked slot goes first: with slots 1 and 3
    // marked, 3 is handled before 1.
    for (int32_t s = 0; s < kBtlEmySlots; ++s)
      if (!is_box(app.btl_emy_no[at(s)]) && app.kibako_open_chr_flg[at(s)] &&
          btl_chr_in_battle(app, app.btl_ply_max + s))
        k = app.btl_ply_max + s;
    if (k < 0) {
      // Only boxes were marked: they gave their content when they opened.
      app.kibako_open_flg = false;
      return false;
    }
    app.kibako_idx = static_cast<int8_t>(k);
    get_takara_set(gs, app, k, 1);
    app.turuhasi_flg = false;
    app.kibako_set_flg = true;
    return true;
  }
  return false;
}

// The knocked-out enemies darken and flatten together.
bool death_fades(gameSystem& gs, GameLib& app) {
  bool any = false;
  for (int32_t e = app.btl_ply_max; e < app.btl_chr_max && btl_chr_idx_ok(e); ++e) {
    if ((app.btl_chr_flg[at(e)] & flg_dying) == 0) continue;
    any = true;
    const int32_t slot = btl_chr_emy_slot(app, e);
    const int32_t no = slot >= 0 ? app.btl_emy_no[at(slot)] : 0;
    // All fading enemies share one btldeathTime, but numbers 3 and 4 divide it by 42 instead of
    // 21, so at 21 they are already at half brightness while the others are still at full.
    const float c = (no == 3 || no == 4) ? 1.0f / 42.0f : 1.0f / 21.0f;
    const float f = c * static_cast<float>(app.btldeathTime);
    const float g = f > 0 ? f : 0;
    const auto& col = app.btl_chr_col[at(e)];
    g3d_col_set_chr(gs, app, e, g * col[0], g * col[1], g * col[2], f > 0 ? 1.0f : 0.0f, 0);
    const int32_t m = btl_chr_model_slot(app, e);
    if (m >= 0) {
      const auto& sc = app.btl_chr_scale[at(e)];
      // At time 7 with the usual divisor g is 1/3: the model has a third of its width and 1.67
      // times its height. From 0 downwards g stays 0.
      M_postScale(gs, m, g * sc[0], (2 - g) * sc[1], app.btl_chr_vector[at(e)] != 0 ? -sc[2] : sc[2]);
    }
  }
  if (!any) return false;
  // The gate stays closed down to -50, which leaves a stretch after the fade in which nothing is
  // drawn. In auto battle the time runs four times as fast.
  app.btldeathTime = static_cast<int8_t>(app.btldeathTime - (app.btl_auto_flg ? 4 : 1));
  return app.btldeathTime > -50;
}

// Members who carry an automatic revival get it once their effect is over.
bool revivals(gameSystem& gs, GameLib& app, int32_t actor) {
  // The first pass only marks members and starts effects; the HP is given back in the second loop,
  // after the wait. Members already marked are skipped, so re-entering during the wait does not
  // start the effect again.
  for (int32_t i = 0; i < app.btl_ply_max && btl_chr_idx_ok(i); ++i) {
    const auto c = at(i);
    if (app.btl_chr_flg2[c] & (flg2_revive_half | flg2_revive_full)) continue;
    app.btl_chr_hp_write[c] = app.btl_chr_hp[c];
    if (app.btl_chr_hp[c] >= 1 || (app.btl_chr_flg[c] & flg_out_of_fight)) continue;
    if (app.btl_chr_flg[c] & flg_self_revive) {
      // The void effect still leads to the half-revival mark, but the second loop then draws a
      // number of 0 instead of reviving.
      if (app.revival_cancel_flg) {
        app.battle_efe_idx = static_cast<int16_t>(effect_on(gs, app, kEffReviveVoid, i));
        btl_msg_log_set2(gs, app,
                         pick(gs, "リヴァイブレイクフィールドにより気絶回復効果が破棄された！",
                              "Revive effects were nullified!"),
                         75);
      } else {
        app.battle_efe_idx = static_cast<int16_t>(effect_on(gs, app, kEffRevive, i));
      }
      app.btl_chr_flg[c] &= ~flg_self_revive;
      app.efe_chk_cnt = 0;
      app.btl_chr_flg2[c] |= flg2_revive_half;
    } else if (app.btl_chr_flg3[c] & flg3_revive_full) {
      app.battle_efe_idx = static_cast<int16_t>(effect_on(gs, app, kEffRevive, i));
      app.btl_chr_flg3[c] &= ~flg3_revive_full;
      app.efe_chk_cnt = 0;
      app.btl_chr_flg2[c] |= flg2_revive_full;
    }
  }
  if (effect_alive(gs, app) || app.moji_time != 0) {
    ++app.efe_chk_cnt;
    // After the limit the effect is finished by force and the message time cleared, so a revival
    // that hangs cannot stop the battle.
    if (app.efe_chk_cnt > kWaitCut) {
      if (effect_alive(gs, app)) {
        btl_wait_cut(app, kToldRevival, "a revival effect");
        efe_slot_effects_finish(gs);
      }
      app.battle_efe_idx = -1;
      app.moji_time = 0;
    }
    return true;
  }
  for (int32_t i = 0; i < app.btl_chr_max && btl_chr_idx_ok(i); ++i) {
    const auto c = at(i);
    if (app.btl_chr_hp[c] >= 1 || (app.btl_chr_flg[c] & flg_out_of_fight)) continue;
    if (app.btl_chr_flg2[c] & flg2_revive_half) {
      if (app.revival_cancel_flg)
        dam_draw_req(gs, app, i, 0, 0, 10, 0);
      else
        revival_set(gs, app, i, 50);
    } else if (app.btl_chr_flg2[c] & flg2_revive_full) {
      revival_set(gs, app, i, 100);
      app.btl_chr_sp[c] = app.btl_chr_sp_write[c] = app.btl_chr_sp_max[c];
      const int32_t ch = btl_ply_chr_no(app, i);
      if (is_party(app, i) && ch >= 0) {
        bskill_gauge_add(gs, app, ch, 900);
        app.scr_hensu[at(save_var::kMp + ch)] = static_cast<int16_t>(app.btl_chr_sp[c]);
      }
      // Back on its feet, it acts right after the actor.
      const int32_t p = que_tbl_pos_get(app, i);
      // The revived one takes the actor's time to match its new place. A queue of actor, B, C,
      // revived becomes actor, revived, B, C.
      if (actor >= 0 && app.btl_chr_hp[c] >= 1 && p > 1 && p < kQueSlots) {
        app.btl_act_que_time_cnt[c] = app.btl_act_que_time_cnt[at(actor)];
        for (int32_t j = p; j > 1; --j) app.btl_act_que_tbl[at(j)] = app.btl_act_que_tbl[at(j - 1)];
        app.btl_act_que_tbl[1] = static_cast<int16_t>(i);
      }
    }
  }
  // Reached only when the wait is over, so the reflection lasts until the revivals are done.
  for (int32_t i = 0; i < app.btl_chr_max && btl_chr_idx_ok(i); ++i)
    if (app.btl_chr_flg3[at(i)] & flg3_reflect_ends) app.btl_chr_flg[at(i)] &= ~flg_reflect;
  app.ply_stat_draw_flg = 1;
  return false;
}

}  // namespace

// Meant to be entered on each step until it gets past its waits; the closing work below the waits
// then runs in a fixed order.
void btl_act_end_step(gameSystem& gs, GameLib& app) {
  if (effect_alive(gs, app)) {
    if (app.efe_chk_cnt < kWaitCut + 1) {
      ++app.efe_chk_cnt;
      return;
    }
    // Still running after all that: it ends now, as it would by itself,
    // so that its slot comes free.
    if (app.efe_chk_cnt == kWaitCut + 1) {
      // Finishes the effect once and moves the counter past this value, so later steps neither
      // return above nor finish it again. The step itself goes on instead of returning.
      btl_wait_cut(app, kToldActEffect, "the action's effect");
      efe_slot_effects_finish(gs);
      ++app.efe_chk_cnt;
    }
  }
  const bool to_come = chain_to_come(app);
  bool moving = app.chr_move_flg;
  // Past the limit the motion is only treated as finished here; chr_move_flg itself stays as it
  // is.
  if (moving && app.act_end_mov_cnt >= kWaitCut) {
    btl_wait_cut(app, kToldActMotion, "a model motion");
    moving = false;
  }
  const bool settled = !app.draw_dam_num_chk && !moving && app.moji_time == 0;
  // With effects shown and auto battle off, the next chain skill does not wait for numbers, motion
  // or message.
  const bool chain_goes_on = to_come && !app.btl_auto_flg && app.sys_save[sys_byte::kBattleEffects] == 1;
  if (!settled && !chain_goes_on) {
    if (moving) ++app.act_end_mov_cnt;
    return;
  }
  if (!to_come) btl_msg_log_clear(gs, app);

  const int32_t actor = actor_of(app);
  // Must come before actor_after_effects, which clears the death_set_flg read here. When the blow
  // strikes, the step ends; on a later step death_dam_req_flg blocks a second blow and the rest
  // runs.
  if (revenge_blow(gs, app, actor)) return;
  actor_after_effects(gs, app, actor);
  break_check(gs, app, actor);

  for (int32_t e = app.btl_ply_max; e < app.btl_chr_max && btl_chr_idx_ok(e); ++e)
    if (app.btl_chr_hp[at(e)] > 0 && (app.btl_chr_flg3[at(e)] & flg3_leaves)) enemy_leaves(gs, app, e);

  // Knock-outs marked for the end of the action are held back until the last skill of the chain.
  if (!app.bcombo_ply_flg || app.bcombo_num_max == app.bcombo_num_idx)
    for (int32_t i = 0; i < app.btl_chr_max && btl_chr_idx_ok(i); ++i)
      if (app.btl_chr_flg2[at(i)] & flg2_down_at_action_end) btl_death_set(gs, app, i, 0);

  btl_act_end(gs, app, 0);
  app.efe_chk_cnt = 0;
  app.act_end_mov_cnt = 0;
  if (!chain_to_come(app)) {
    app.skl_combo_draw_num = app.skl_combo_draw_num_sub = app.skl_combo_num;
  } else {
    // The next skill of the chain is prepared in the same step, without waiting for the aftermath
    // to be entered.
    btl_after_step(gs, app);
  }
}

void btl_after_step(gameSystem& gs, GameLib& app) {
  app.btl_effect = btl_anim::kEnded;
  btl_target_reset(gs, app);
  if (item_messages(gs, app)) return;

  // The break chart is offered only before the first skill of a chain, the trust chart only
  // outside a chain and with the gauge full.
  if (app.bcombo_ply_flg && app.bcombo_num_idx == 0) {
    if (btl_chart_draw_chk(gs, app, kChartBreak) != 0) return;
  } else if (!app.bcombo_ply_flg && app.scr_hensu[at(save_var::kTrustGauge)] == kTrustFull) {
    if (btl_chart_draw_chk(gs, app, kChartTrust) != 0) return;
  }
  if (app.stan_moji_draw_flg) {
    app.moji_time = 30;
    btl_msg_log_set(gs, app, pick(gs, "ブレイク！！", "Break!"), "", 30);
    app.stan_moji_draw_flg = false;
  }
  const int32_t actor = actor_of(app);
  // Between chain skills only the message is waited for; treasure, fading and revivals are left
  // until the chain is over.
  if (chain_to_come(app)) {
    if (app.moji_time != 0) return;
    app.skl_combo_num_flg = true;
    if (app.bcombo_num_idx != 0 && actor >= 0) app.btl_chr_flg[at(actor)] |= flg_chosen;
    btl_data_ini(gs, app);
    app.btl_pha = bpha::kDecide;
    return;
  }
  if (treasure_objects(gs, app)) return;
  if (death_fades(gs, app)) return;
  if (app.btl_moji_flg & moji::kHold) {
    if (app.btl_msg_log_time == 0) app.btl_moji_flg &= ~moji::kHold;
    return;
  }
  if (revivals(gs, app, actor)) return;
  if (keep_act_tbl_chk(app, 0)) return;
  if (app.btl_moji_flg & kMojiLostTurn) {
    --app.btlaniTime;
    return;
  }
  // A wait of 3 holds for two steps and lets the third one through.
  if (app.takara_op_ani_wait != 0) {
    --app.takara_op_ani_wait;
    if (app.takara_op_ani_wait != 0) return;
  }
  if (!app.non_pos_reset_flg) btl_cam_alpha_tra_reset(gs, app, 0);
  btl_jinkei_chk(gs, app);

  // Tested before victory, so when both sides are down the battle is lost.
  if (app.btl_ply_death == app.btl_ply_max) {
    defeat_entry(gs, app);
    return;
  }
  bool over_by_turns = false;
  if (group_of(app) == kGroupExam && app.btl_all_trun >= kExamTurns) {
    // An actor still standing with a chosen skill puts off the end by turn count.
    const bool chosen_standing = actor >= 0 && (app.btl_chr_flg[at(actor)] & flg_chosen) != 0 &&
                                 (app.other_flg & other::kActorFell) == 0;
    over_by_turns = !chosen_standing;
  }
  // Treasure objects do not keep a battle going: 3 enemies with 1 object among them fight on,
  // while a single enemy that is an object does not.
  if (app.takara_num < app.btl_mst_max && !over_by_turns) {
    turn_goes_on(app, actor);
    return;
  }
  // A result of 1 means the counts were wrong and have just been corrected. Nothing is decided in
  // this step, and the next one compares the new counts.
  if (emy_zenmetu_chk(gs, app) == 0) victory_entry(gs, app);
}

void btl_data_ini(gameSystem& gs, GameLib& app) {
  SHARED_DATA& sd = *gs.shared_data;
  int32_t sel = 0;
  // The lowest set bit wins: bits 2 and 3 give command 2, and no bit at all gives 0.
  for (int32_t b = 0; b <= 6; ++b)
    if (app.btl_act_ring_ico & (1 << b)) {
      sel = b;
      break;
    }
  app.selBtl = app.selBtlBk = sel;
  battle_action_reset(app);
  for (auto& m : app.steal_msg) m.clear();

  const int32_t a = actor_of(app);
  // Counts a turn only when it is a fresh one; carrying out a skill chosen earlier and the skills
  // of a chain add nothing to the turn numbers or gauges.
  if (a >= 0 && (app.btl_chr_flg[at(a)] & flg_chosen) == 0 && !app.bcombo_ply_flg) {
    ++app.btl_chr_turn[at(a)];
    const int32_t ch = btl_ply_chr_no(app, a);
    if (is_party(app, a) && ch >= 0)
      bskill_gauge_add(gs, app, ch, 102 + 2 * app.scr_hensu[at(save_var::kLevel + ch)]);
    // The turn of the second enemy slot serves as the clock for the fallen: each of its fresh
    // turns adds one to every downed enemy's count.
    if (a == app.btl_ply_max + 1) {
      for (int32_t e = app.btl_ply_max; e < app.btl_chr_max && btl_chr_idx_ok(e); ++e) {
        const int32_t s = btl_chr_emy_slot(app, e);
        if (s >= 0 && app.btl_chr_hp[at(e)] <= 0) ++app.btl_chr_death_turn[at(s)];
      }
    }
    ++app.btl_all_trun;
  }
  // The count survives only if charge_time or btl_after_step asked for it since the last call; the
  // request is used up further down.
  if (!app.skl_combo_num_flg) app.skl_combo_num = app.skl_combo_draw_num = app.skl_combo_draw_num_sub = 0;

  app.keep_act_chr_idx = static_cast<int8_t>(a);
  std::fill_n(app.renkei_atk_clr_flg.begin(), 5, false);

  if (app.bcombo_ply_flg) {
    app.moji_time = 30;
    app.btlaniTime = 30;
  } else {
    // Kept during a chain, because its skills add up in these tables and bcombo_num_idx must go on
    // counting.
    app.dam_keep_tbl.fill(0);
    app.over_kill_num.fill(0);
    app.stan_chk_dam_idx = -1;
    app.subsuteyu_flg = false;
    app.btl_auto_flg_chg_chk_flg = false;
    app.bcombo_num_idx = 0;
  }

  sd.one_draw_efe_idx.fill(-1);

  app.itemIdx = 0;
  app.itemIdxSta = 0;
  app.selUse = 0;
  sd.effect_data_num = 0;
  sd.wait_ofs = 0;
  sd.efe_chr_draw_flg = 0;
  app.skl_combo_num_flg = false;

  app.now_turn_chr = static_cast<int16_t>(a);

  if (is_party(app, a)) {
    if (app.btl_chr_flg2[at(a)] & flg2_single_command) {
      app.selMax = 1;
      app.selNum = 0;
      app.selBtlBk = btl_cmd::kAttack;
    } else {
      app.selMax = 6;
      // The menu has six entries, 0 to 5, so command 6 starts the cursor at 0.
      app.selNum = app.selBtl < 6 ? app.selBtl : 0;
    }
    app.selVec = 1;
    app.selXlen = 1;
    app.selLoopMode = 0;
  }
  if (app.btl_msg_log_time < 0 && !app.bcombo_ply_flg) btl_msg_log_clear(gs, app);
  app.ply_stat_draw_flg = 1;
}

// Recounts both sides from the real HP and repairs the stored counters. Returns 0 when they
// already agreed or when nothing but treasure objects is left, and 1 when they were corrected and
// real enemies remain.
int32_t emy_zenmetu_chk(gameSystem& /*gs*/, GameLib& app) {
  int32_t down = 0, living = 0, objects = 0;
  for (int32_t i = 0; i < app.btl_chr_max && btl_chr_idx_ok(i); ++i) {
    if (app.btl_chr_hp[at(i)] < 1) {
      // Fallen party members are counted too, as btl_chr_death covers both sides.
      ++down;
      continue;
    }
    const int32_t s = btl_chr_emy_slot(app, i);
    if (s < 0) continue;
    ++living;
    const int32_t no = app.btl_emy_no[at(s)];
    // A box is an object only while its agility is 0; other enemies with the treasure flag always
    // are.
    if ((app.monster_dat_tbl[at(s)][kMonFlagColumn] & mon_flg_treasure) != 0 &&
        (!is_box(no) || app.btl_chr_agl[at(i)] == 0))
      ++objects;
  }
  const bool living_same = living == app.btl_mst_max;
  if (!living_same) {
    app.btl_mst_max = static_cast<int16_t>(living);
    app.btl_chr_death = static_cast<int16_t>(down);
  }
  if (living_same && objects == app.takara_num) return 0;
  app.takara_num = static_cast<int8_t>(objects);
  return living > objects ? 1 : 0;
}

// Mode 0 copies a row within the working table, any other mode takes it from monster_dat_tbl_uni.
// An index out of range leaves the target row unchanged.
void monster_data_copy(GameLib& app, int32_t idx, int32_t src, int32_t mode) {
  if (idx < 0 || at(idx) >= app.monster_dat_tbl.size()) return;
  if (mode != 0) {
    if (src < 0 || at(src) >= app.monster_dat_tbl_uni.size()) return;
    app.monster_dat_tbl[at(idx)] = app.monster_dat_tbl_uni[at(src)];
  } else {
    if (src < 0 || at(src) >= app.monster_dat_tbl.size()) return;
    app.monster_dat_tbl[at(idx)] = app.monster_dat_tbl[at(src)];
  }
}

}  // namespace game
