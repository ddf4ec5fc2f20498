#include "battle/rules/enemy_think.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/confusion.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/enemy_name.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/hit_rules.h"
#include "battle/rules/message_log.h"
#include "battle/rules/scene_requests.h"
#include "battle/rules/targets.h"
#include "data/tables/battle_scene_tables.h"
#include "data/tables/enemy_think_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/skill_codes.h"
#include "state/save_map.h"
#include "state/system_record.h"

// An enemy's turn: whom it aims at by its target thinking type, the first
// rule of its thinking pattern that holds, the action drawn from that rule's
// chance list, and then a flight, a normal attack or the preparation of a
// skill that goes off on its next turn.

namespace game {

namespace {

constexpr int32_t stat_still = stat_sleep | stat_paralysis;
constexpr int32_t kFirstSpinImage = 23;  // enemies that spin in place instead of lunging
constexpr int32_t kLastSpinImage = 35;
constexpr int32_t kSpinEffect = 309;
constexpr int32_t kMenuReturnSoftKeys = 6;
constexpr int32_t kClipBattle1 = 150, kClipBattle2 = 160;  // battles whose enemies play an attack clip

// Target thinking types.
constexpr int32_t kTagLowestHp = 1, kTagLowestDef = 2, kTagCharged = 3, kTagFirstInQueue = 4, kTagFront = 6,
                  kTagSlotZero = 7, kTagBack = 8, kTagCharacter = 10;
constexpr int32_t kSlotZeroChance = 4;  // srnd % 100 at most this: aim at party slot 0
constexpr int32_t kFrontFormationChance = 33;

// Enemy action codes.
constexpr int32_t kActAttack = 0, kActFlee = 1, kActRandomSlot = 2, kActSlot0 = 3, kActSlot4 = 7,
                  kActCycle5 = 8, kActCycle4 = 9, kActCharge = 10;
constexpr int32_t kChargeFirst = 3, kChargeSecond = 4;

// The condition codes a decision can meet.
constexpr int16_t kCondAlways = 0, kCondHp = 1, kCondTurnEvery = 2, kCondFewEnemies = 4, kCondKin = 5,
                  kCondHp2 = 9, kCondTurn = 11, kCondFallenTurns = 12, kCondManyEnemies = 15,
                  kCondSkillCount = 16;

constexpr int32_t kFleeLogTime = 30;
constexpr float kFleeStep = 8.0f;
constexpr int32_t kFleeFrames = 10;
constexpr int32_t kPrepareLogTime = 20;
constexpr float kWaitParticleHeight = 0.4f;
constexpr int32_t kWaitNameBase = 10;
constexpr std::string_view kPrepareLine = "発動準備開始‥";
constexpr std::string_view e_kPrepareLine = "Preparing to use special attack...";

constexpr int32_t kChainMax = 2;  // skills an enemy's stun chain holds at most

struct Sides {
  int32_t ply, chr;
};
// The party's count and the end of the enemies (at most six after it).
Sides sides(const GameLib& app) {
  const int32_t ply = btl_ply_count(app);
  return {ply, std::min(btl_chr_count(app), ply + kBtlEmySlots)};
}

int32_t hp(const GameLib& app, int32_t c) {
  return btl_chr_idx_ok(c) ? app.btl_chr_hp[at(c)] : 0;
}

bool roll_below(GameLib& app, int32_t chance) {
  return srnd(app) % 100 < chance;
}

// One of `n` at random; -1 without drawing when there are none.
int32_t draw_of(GameLib& app, int32_t n) {
  return n > 0 ? srnd(app) % n : -1;
}

// A party slot at random, standing or not; -1 with no party.
int32_t random_ply(GameLib& app) {
  return draw_of(app, sides(app).ply);
}

// The first party member in the running part of the action queue that
// `ok` accepts, -1 when none is.
template <typename Ok>
int32_t first_in_queue(const GameLib& app, Ok ok) {
  const int32_t running = std::clamp<int32_t>(app.btl_chr_max - app.btl_chr_death, 0,
                                              static_cast<int32_t>(app.btl_act_que_tbl.size()));
  const int32_t ply = sides(app).ply;
  for (int32_t q = 0; q < running; ++q) {
    const int32_t c = app.btl_act_que_tbl[at(q)];
    if (c >= 0 && c < ply && ok(c)) return c;
  }
  return -1;
}

// The standing member lowest by `value`, the earlier on a tie; slot 0 when
// none stands.
template <typename Value>
int32_t lowest(const GameLib& app, Value value) {
  const int32_t ply = sides(app).ply;
  int32_t best = 0;
  while (best < ply && hp(app, best) <= 0) ++best;
  if (best >= ply) return 0;
  for (int32_t c = best + 1; c < ply; ++c) {
    if (hp(app, c) < 1) continue;
    if (value(c) < value(best)) best = c;
  }
  return best;
}

int64_t hp_percent(const GameLib& app, int32_t c) {
  const int64_t max = app.btl_chr_hp_max[at(c)];
  return max > 0 ? static_cast<int64_t>(app.btl_chr_hp[at(c)]) * 100 / max : 0;
}

// The party member an enemy of target thinking type `t` aims at; -1 only
// with no party.
int32_t target_by_type(gameSystem& gs, GameLib& app, int32_t t) {
  const int32_t ply = sides(app).ply;
  switch (t) {
    case kTagLowestHp:
      return lowest(app, [&app](int32_t c) { return hp_percent(app, c); });
    case kTagLowestDef:
      return lowest(app, [&app](int32_t c) { return static_cast<int64_t>(app.btl_chr_def[at(c)]); });
    case kTagCharged: {
      const int32_t c =
          first_in_queue(app, [&app](int32_t m) { return (app.btl_chr_flg[at(m)] & flg_chosen) != 0; });
      return c >= 0 ? c : random_ply(app);
    }
    case kTagFirstInQueue: {
      const int32_t c = first_in_queue(app, [](int32_t) { return true; });
      return c >= 0 ? c : random_ply(app);
    }
    case kTagFront: {
      bool any = false;
      for (int32_t c = 0; c < ply; ++c) any = any || app.btl_chr_pos[at(c)] == 0;
      if (!any) return target_reset(gs, app, 0, 0);
      for (;;) {
        for (int32_t c = 0; c < ply; ++c)
          if (app.btl_chr_pos[at(c)] == 0 && roll_below(app, 50)) return c;
      }
    }
    case kTagSlotZero:
      return ply > 0 ? 0 : -1;
    case kTagBack: {
      int32_t back[kBtlPlySlots];
      int32_t n = 0;
      for (int32_t c = 0; c < ply && n < kBtlPlySlots; ++c)
        if (app.btl_chr_pos[at(c)] == 2) back[n++] = c;
      const int32_t k = draw_of(app, n);
      return k >= 0 ? back[k] : target_reset(gs, app, 0, 0);
    }
    default:
      break;
  }
  if (t >= kTagCharacter) {
    for (int32_t c = 0; c < ply; ++c)
      if (btl_ply_chr_no(app, c) == t - kTagCharacter) return c;
  }
  return random_ply(app);
}

// Steps 2 and 3 of the aim: the type with its two overrides, then a member
// that enemies avoid gives way to one they do not.
int32_t think_target(gameSystem& gs, GameLib& app, int32_t slot) {
  const int32_t ply = sides(app).ply;
  int32_t t = app.btl_mst_tag_thk[at(slot)];
  if (ply > 0 && hp(app, 0) > 0 && srnd(app) % 100 <= kSlotZeroChance) t = kTagSlotZero;
  if (app.btl_jinkei_type == jinkei_cross_boost && roll_below(app, kFrontFormationChance)) t = kTagFront;
  return target_by_type(gs, app, t);
}

int32_t avoid(GameLib& app, int32_t target) {
  const int32_t ply = sides(app).ply;
  if (target < 0 || target >= ply || (app.btl_chr_flg2[at(target)] & flg2_avoided) == 0) return target;
  if (living_chr_get(app, 0) < 2) return target;
  for (int32_t c = 0; c < ply; ++c) {
    if ((app.btl_chr_flg2[at(c)] & flg2_avoided) != 0) continue;
    target = c;
    if (roll_below(app, 50)) break;
  }
  return target;
}

// ------------------------------------------------------------ the rules

bool weakened(const GameLib& app, int32_t e) {
  const auto u = at(e);
  return app.btl_chr_add_agl[u] < 0 || app.btl_chr_add_str[u] < 0 || app.btl_chr_add_def[u] < 0 ||
         app.btl_chr_add_mnd[u] < 0 || (app.btl_chr_stat[u] & stat_all_ailments) != 0;
}

int32_t kin_standing(const GameLib& app, int32_t e) {
  const Sides s = sides(app);
  const int16_t mon = app.btl_emy_no[at(e - s.ply)];
  int32_t n = 0;
  for (int32_t c = s.ply; c < s.chr; ++c) {
    if (app.btl_emy_no[at(c - s.ply)] != mon || app.btl_chr_hp_write[at(c)] <= 0) continue;
    if ((app.btl_chr_stat[at(c)] & stat_still) == 0) ++n;
  }
  return n;
}

// Whether rule `r` holds for enemy `e`; condition 12 also names the
// enemy its action goes to.
bool rule_holds(const GameLib& app, int32_t e, const MonThinkRule& r, int32_t& target) {
  const auto u = at(e);
  const int32_t p = r.param;
  switch (r.cond) {
    case kCondAlways:
      return true;
    case kCondHp:
    case kCondHp2:
      return app.btl_chr_hp[u] <= static_cast<int64_t>(app.btl_chr_hp_max[u]) * p / 100;
    case kCondTurnEvery:
      return p != 0 && app.btl_chr_turn[u] % p == 0;
    case kCondFewEnemies:
      return living_chr_get(app, 1) <= p;
    case kCondKin:
      return kin_standing(app, e) >= p;
    case kCondTurn:
      return app.btl_chr_turn[u] == p;
    case kCondFallenTurns: {
      const Sides s = sides(app);
      int32_t last = -1;
      for (int32_t c = s.ply; c < s.chr; ++c)
        if (app.btl_chr_death_turn[at(c - s.ply)] >= p) last = c;
      if (last < 0) return false;
      target = last;
      return true;
    }
    case kCondManyEnemies:
      return living_chr_get(app, 1) >= p;
    case kCondSkillCount:
      return app.skl_count[u] == p;
    default:
      return false;
  }
}

// The first rule of the enemy's pattern that may be chosen, counted when
// it has a use limit; rule 0 when none may.
MonThinkRule think_rule(GameLib& app, int32_t e, int32_t slot, int32_t& target) {
  const int32_t pattern = app.btl_mst_thk[at(slot)];
  auto& uses = app.btl_mon_ev_cnt[at(slot)];
  const int32_t n = std::min<int32_t>(btl_mon_thk_rule_cnt(pattern), kThinkRuleMax);
  for (int32_t k = 0; k < n; ++k) {
    const MonThinkRule r = btl_mon_thk_rule(pattern, k);
    if (!btl_mon_rule_usable(r.limit, uses[at(k)])) continue;
    int32_t aim = target;
    if (!rule_holds(app, e, r, aim)) continue;
    if (r.ailing_only == 1 && !weakened(app, e)) continue;
    if (btl_mon_thk_is_event(r)) continue;
    if (r.limit != 0) ++uses[at(k)];
    target = aim;
    return r;
  }
  return btl_mon_thk_rule(pattern, 0);
}

// ------------------------------------------------------------ the actions

struct Turn {
  int32_t e = -1;       // the enemy's combatant index
  int32_t slot = -1;    // its enemy slot
  int32_t target = -1;  // whom it aims at
  bool chain = false;   // a stun chain runs
};

void normal_attack(gameSystem& gs, GameLib& app, const Turn& t, bool retarget) {
  const int32_t e = t.e;
  int32_t target = t.target;
  app.btl_effect = btl_anim::kEnemyAttack;
  app.btl_pha = bpha::kAction;
  app.skillIdxSta = 0;
  app.btl_chr_flg[at(e)] &= ~flg_chosen;
  if (retarget && btl_chr_is_emy(app, target)) target = target_reset(gs, app, 0, 1);
  if ((app.btl_chr_stat[at(e)] & stat_confusion) != 0) target = konran_skl_tag_chk(gs, app, e, target, 0);
  app.btl_com_dat = btl_act::kAttack;
  const int32_t img = app.btl_chr_img_no[at(e)];
  const int32_t mon = app.btl_emy_no[at(t.slot)];
  if (img >= kFirstSpinImage && img <= kLastSpinImage && mon != 3 && mon != 4) {
    btl_effect_set(gs, app, e, e, kSpinEffect, 5, 0);
  } else {
    // The lunge: a step forward, held, and back home.
    const Vec3 home = app.btl_chr_def_trans[at(e)];
    Vec3 lunge = home;
    lunge.x -= 0.3f;
    btl_chr_trans_req_set(app, e, lunge, 0.0f, 2, 0);
    btl_chr_trans_req_set(app, e, lunge, 0.0f, 3, 2);
    btl_chr_trans_req_set(app, e, home, 0.0f, 5, 3);
  }
  btl_target_reset(gs, app);
  target = btl_target_set(gs, app, target);
  app.Attack_Target = static_cast<int16_t>(target);
  if (!btl_chr_idx_ok(target)) return;
  atk_hit_chk(gs, app, e, target, 0);
  app.nor_atk_hit_flg[at(target)] = app.attack_hit_flg;
  if (app.attack_hit_flg && !app.btl_auto_flg && app.sys_save[sys_byte::kBattleEffects] == 1)
    app.battle_efe_idx = static_cast<int16_t>(btl_nor_atk_efe_set(gs, app, e, target + 1));
  const int16_t battle = app.scr_hensu[at(save_var::kFacilityParam)];
  if (battle == kClipBattle1 || battle == kClipBattle2) {
    const int32_t model = btl_chr_model_slot(app, e);
    btl_obj_animation_req(gs, model, emy_anime_name_tbl[1], 0.0f, 0);
    btl_obj_animation_req(gs, model, emy_anime_name_tbl[0], 0.0f, 2);
  }
}

void flee(gameSystem& gs, GameLib& app, const Turn& t) {
  app.btl_effect = btl_anim::kFlee;
  app.Attack_Target = 0;
  app.btlaniTime = 20;
  app.btlemyTime = 0;
  std::string who = emy_name_get(gs, app, t.e);
  who += gs.japan ? "は" : " ";
  btl_msg_log_set(gs, app, who, gs.japan ? "逃げ出した" : "fled!", kFleeLogTime);
  if (app.btl_chr_vector[at(t.e)] == 0) btl_chr_turn_away(gs, app, t.e);
  Vec3 to = btl_chr_model_pos(gs, app, t.e);
  to.x += kFleeStep;
  btl_chr_trans_req_set(app, t.e, to, 0.0f, kFleeFrames, 0);
}

// The usable-skill list of this skill turn: the enemy's slots in order
// without the empty ones, the kinds only the field knows and, in a stun
// chain, skill 0.  A number that is no skill keeps its place (choosing it
// gives a normal attack).
void usable_skills(GameLib& app, int32_t slot, bool chain) {
  app.have_item_list_max = 0;
  for (const int16_t s : app.btl_emy_skill[at(slot)]) {
    if (s == kEnemySkillEmpty || (chain && s == 0)) continue;
    const SkillRow* row = skill_row_at(s);
    if (row && (*row)[skl::kKind] > skl::kKindSupport) continue;
    app.have_item_list[at(app.have_item_list_max++)] = s;
  }
}

// Entry `i` of the usable-skill list, -1 when the list is shorter.
int32_t usable_at(const GameLib& app, int32_t i) {
  return i >= 0 && i < app.have_item_list_max ? app.have_item_list[at(i)] : -1;
}

// A skill that may follow a break: not a heal or support, not codes 234
// and 195.
bool chains(int32_t s) {
  const SkillRow* row = skill_row_at(s);
  if (!row) return false;
  const int16_t kind = (*row)[skl::kKind], code = (*row)[skl::kCode1];
  return kind != skl::kKindRecovery && kind != skl::kKindSupport && code != skl::kBreakRead &&
         code != skl::kHpOrMpOne;
}

// Fills stan_skill_list with the chain's skills; false, with the chain
// ended, when the enemy has none that may follow a break.
bool chain_skills(GameLib& app) {
  const int32_t n = app.have_item_list_max;
  int32_t first = -1;
  for (int32_t i = 0; i < n && first < 0; ++i)
    if (chains(app.have_item_list[at(i)])) first = app.have_item_list[at(i)];
  const int32_t want = std::min<int32_t>(app.bcombo_num_max, kChainMax);
  if (first < 0 || want <= 0) {
    app.bcombo_ply_flg = false;
    app.bcombo_num_max = 0;
    return false;
  }
  app.bcombo_num_max = static_cast<int8_t>(want);
  for (int32_t k = 0; k < want; ++k) {
    int32_t s = first;
    for (int32_t d = 0; d < kEmyChainDraws; ++d) {
      const int32_t pick = app.have_item_list[at(srnd(app) % n)];
      if (chains(pick)) {
        s = pick;
        break;
      }
    }
    app.stan_skill_list[at(k)] = static_cast<int16_t>(s);
  }
  return true;
}

// Where a heal or support goes among the enemies.  False when the skill
// has nowhere to go: a normal attack, retargeted when `retarget` is set.
bool skill_target(gameSystem& gs, GameLib& app, Turn& t, const SkillRow& row, bool& retarget) {
  const Sides s = sides(app);
  const int16_t kind = row[skl::kKind], code = row[skl::kCode1];
  if (kind == skl::kKindRecovery) {
    for (int32_t c = s.ply; c < s.chr; ++c) {
      if (hp(app, c) > 0 && hp(app, c) < app.btl_chr_hp_max[at(c)]) {
        t.target = c;
        return true;
      }
    }
    retarget = true;
    return false;
  }
  if (kind != skl::kKindSupport) return true;
  if (row[skl::kRange] == skl::kRangeSelf || row[skl::kParam1] == skl::kSelfAim) {
    t.target = t.e;
    return true;
  }
  if (row[skl::kParam1] == skl::kNeedsOther || row[skl::kParam2] == skl::kNeedsOther) {
    for (int32_t c = s.ply; c < s.chr; ++c) {
      if (c != t.e && hp(app, c) > 0) {
        t.target = c;
        return true;
      }
    }
    return false;
  }
  if (code == skl::kCallAlly || code == skl::kCallAllyAtOnce) {
    t.target = t.e;
    return true;
  }
  if (code == skl::kRevive) {
    if (btl_chr_is_emy(app, t.target) && hp(app, t.target) < 1) return true;
    for (int32_t c = s.ply; c < s.chr; ++c) {
      if (hp(app, c) < 1) {
        t.target = c;
        return true;
      }
    }
    retarget = true;
    return false;
  }
  const int32_t slot = draw_of(app, std::min<int32_t>(app.btl_emy_max, kBtlEmySlots));
  if (slot < 0) {
    retarget = true;
    return false;
  }
  t.target = target_reset(gs, app, s.ply + slot, 1);
  return true;
}

void prepare(gameSystem& gs, GameLib& app, const Turn& t, const SkillRow& row) {
  const int32_t e = t.e;
  const int32_t area = btl_chr_idx_ok(t.target) ? app.btl_chr_area[at(t.target)] : app.btl_chr_area[at(e)];
  app.btl_chr_skill_tag[at(e)] = static_cast<int8_t>(area);
  app.Attack_Target = static_cast<int16_t>(t.target);
  app.btl_effect = btl_anim::kWait;
  app.btlaniTime = 12;
  app.moji_time = 11;
  app.btl_moji_flg |= moji::kMarkInAction;
  app.have_item_list_max = 0;
  app.btl_chr_flg[at(e)] |= flg_chosen;
  btl_target_reset(gs, app);
  skl_target_set(gs, app, t.target, row[skl::kRange], area);
  if (t.chain || row[skl::kTime] == skl::kOrdinaryTime) return;
  btl_msg_log_set(gs, app, gs.japan ? kPrepareLine : e_kPrepareLine, "", kPrepareLogTime);
  int32_t pos[3];
  efe_pos_set(gs, app, e, 0, pos);
  const std::string name = "efe_wait" + std::to_string(e + kWaitNameBase);
  // Held until the skill goes off (or its owner falls, or the battle ends).
  efe_particle_hold(gs, app, app.btl_efe_obj_id_emy[at(t.slot)], kChargeMarkEffect,
                    static_cast<float>(pos[0]) / 100.0f, kWaitParticleHeight,
                    static_cast<float>(pos[2]) / 100.0f, 1.0f, name);
}

bool has_skill_table(const GameLib& app, int32_t slot) {
  const int32_t row = app.monster_dat_tbl[at(slot)][20];
  return row >= 1 && row <= kMonsterSkillRows;
}

// The skill turn: the skill by the action code, its cost, where it goes,
// and the preparation; a normal attack whenever the skill cannot be had.
void skill_turn(gameSystem& gs, GameLib& app, Turn& t, int32_t code) {
  if (!has_skill_table(app, t.slot)) return normal_attack(gs, app, t, false);
  usable_skills(app, t.slot, t.chain);
  int32_t skill;
  if (t.chain) {
    if (!chain_skills(app)) return normal_attack(gs, app, t, false);
    skill = app.stan_skill_list[0];
  } else {
    skill = usable_at(app, btl_emy_skill_pos(app, t.slot, code));
  }
  const SkillRow* row = skill_row_at(skill);
  if (!row) return normal_attack(gs, app, t, false);
  app.btl_chr_skill[at(t.e)] = static_cast<int16_t>(skill);
  if (app.btl_chr_sp_write[at(t.e)] < (*row)[skl::kCost]) return normal_attack(gs, app, t, false);
  if (!t.chain) {
    bool retarget = false;
    if (!skill_target(gs, app, t, *row, retarget)) return normal_attack(gs, app, t, retarget);
    const int16_t sp = (*row)[skl::kCode1];
    if (sp >= skl::kAglUp && sp <= skl::kMndUp && btl_chr_idx_ok(t.target) &&
        (app.btl_chr_stat[at(t.target)] & (1 << sp)) != 0)
      return normal_attack(gs, app, t, true);
  }
  // A skill that takes raises seeks out a raised member, in a chain too.
  const int32_t ply = sides(app).ply;
  if ((*row)[skl::kCode1] == skl::kUpsOff && ply > 0 && t.target >= 0) {
    for (int32_t k = 0; k < ply; ++k) {
      const int32_t c = (t.target + k) % ply;
      if ((app.btl_chr_stat[at(c)] & stat_ups) != 0) {
        t.target = c;
        break;
      }
    }
  }
  prepare(gs, app, t, *row);
}

int32_t effect_of(const GameLib& app, int32_t slot, int32_t code) {
  if (code == kActAttack)
    return app.skill_fore_use_flg[at(slot)] != 0 ? btl_anim::kSkill : btl_anim::kEnemyAttack;
  if (code == kActFlee)
    return app.btl_esc_flg && !app.emy_escape_off ? btl_anim::kFlee : btl_anim::kEnemyAttack;
  if (code >= kActRandomSlot && code <= kActCharge) return btl_anim::kSkill;
  return btl_anim::kEnemyAttack;
}

int32_t actor_idx(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  return btl_chr_in_battle(app, a) ? a : -1;
}

}  // namespace

int32_t btl_emy_skill_pos(GameLib& app, int32_t slot, int32_t code) {
  if (slot < 0 || slot >= kBtlEmySlots) return -1;
  auto& owed = app.skill_fore_use_flg[at(slot)];
  if (owed != 0) {
    owed = 0;
    return kChargeSecond;
  }
  const int32_t d = srnd(app) % 10;
  const int32_t len = app.have_item_list_max;
  int32_t i = 0;
  if (d <= 1 && len >= 2)
    i = 1;
  else if ((d == 2 || d == 3) && len >= 3)
    i = 2;
  else if (d == 4 && len >= 4)
    i = 3;
  else if (d == 5 && len >= 5)
    i = 4;
  if (code == kActCharge) {
    // The charge starts only with its first skill there.
    if (len > kChargeFirst) owed = 1;
    return kChargeFirst;
  }
  if (code == kActCycle5 || code == kActCycle4) {
    auto& n = app.btl_mst_skl_tbl_no[at(slot)];
    i = n;
    ++n;
    if ((code == kActCycle5 && n > 4) || (code == kActCycle4 && n >= 4)) n = 0;
    return i;
  }
  if (code >= kActSlot0 && code <= kActSlot4) return code - kActSlot0;
  return i;
}

void btl_emy_think(gameSystem& gs, GameLib& app) {
  Turn t;
  t.e = actor_idx(app);
  t.slot = btl_chr_emy_slot(app, t.e);
  if (t.slot < 0 || sides(app).ply <= 0) {
    // No enemy acts, or nobody faces it: the turn ends unplayed.
    app.btl_pha = bpha::kActEnd;
    return;
  }
  const int32_t e = t.e;
  app.btl_pha = bpha::kAction;
  app.btlaniTime = 0;
  app.btl_chr_flg[at(e)] &= flg_kept_at_turn;
  app.sftKeyChg = soft::kNone;
  if (app.c_menu_return[1] == kMenuReturnSoftKeys) app.sftKeyChg2 = soft::kNone;

  t.chain = app.bcombo_ply_flg;
  t.target = t.chain ? area_chr_idx_get(app, app.btl_chr_skill_tag[at(e)]) : think_target(gs, app, t.slot);
  t.target = avoid(app, t.target);
  if (app.btl_eve_target != -1) {
    if (btl_chr_in_battle(app, app.btl_eve_target)) t.target = app.btl_eve_target;
    app.btl_eve_target = -1;
  }
  t.target = target_reset(gs, app, t.target, 0);
  app.btl_chr_skill_tag[at(e)] = static_cast<int8_t>(app.btl_chr_area[at(t.target)]);

  const MonThinkRule rule = think_rule(app, e, t.slot, t.target);
  const int32_t code = btl_mon_act_draw(app, srnd, rule.action);
  int32_t effect = effect_of(app, t.slot, code);
  if (app.leader_kouka == leader_flee_up && (app.btl_chr_flg2[at(e)] & flg2_leader) == 0 &&
      srnd(app) % 100 <= 49)
    effect = btl_anim::kFlee;
  if (t.chain) effect = btl_anim::kSkill;
  if (app.btl_ranaway_flg) {
    app.btl_ranaway_flg = false;
    effect = btl_anim::kFlee;
  }
  if ((app.btl_chr_flg2[at(e)] & flg2_sealed) != 0) return normal_attack(gs, app, t, false);
  if (effect == btl_anim::kFlee) return flee(gs, app, t);
  if (effect == btl_anim::kSkill) return skill_turn(gs, app, t, code);
  normal_attack(gs, app, t, false);
}

}  // namespace game
