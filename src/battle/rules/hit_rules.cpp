/*
 * Rolls whether a blow lands or is critical, spreads one damage value over several numbers, counts
 * a skill's hits, and settles reflection and recoil. Results travel through shared GameLib fields:
 * atk_hit_chk leaves its verdict in attack_hit_flg and the critical bit of other_flg, and
 * ref_dam_set raises dam_ref_flg so that a repeated call does nothing. Questions about the current
 * action read the skill row at skillIdxSta, where a special code picks the rule and the parameter
 * columns feed it. Rolls share the srnd stream, so adding, dropping or reordering a draw shifts
 * the ones after it.
 */
#include "battle/rules/hit_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/codes/battle_codes.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/message_log.h"
#include "battle/rules/scene_requests.h"
#include "data/tables/skill_codes.h"
#include "data/tables/skill_data.h"
#include "state/equipment.h"

namespace game {

namespace {

// A blow on a target that cannot move always lands.
constexpr int32_t kStillStatus = stat_idle | stat_paralysis | stat_sleep;

// Chances are percentages compared with srnd % 100: a miss chance of 2 covers the rolls 0 and 1,
// and 100 covers every roll.
constexpr int32_t kMissChance = 2;
constexpr int32_t kMissChanceCoat = 22;
constexpr int32_t kMissChanceEscape = 100;
constexpr int32_t kCriticalChance = 3;
constexpr int32_t kCriticalChanceWhip = 50;
constexpr int32_t kLeaderBonus = 50;

constexpr int32_t kCriticalKind = 6;  // critical normal-attack damage
constexpr int32_t kRecoilKind = 8;    // damage that leaves at least 1 HP
constexpr int32_t kRecoilTime = 14;
constexpr int32_t kRecoilWait = 5;
constexpr int8_t kLastDrawPosition = 6;

// Skill columns: the two special codes and their three parameters.
constexpr size_t kColCode = 8;
constexpr size_t kColCode2 = 9;
constexpr size_t kColParam1 = 11;
constexpr size_t kColParam2 = 12;
constexpr size_t kColParam3 = 13;

constexpr int32_t kCodeUseSecondParam = 23;  // on the current skill: the second parameter counts
constexpr int32_t kCodeRandomHits = 122;
constexpr int32_t kCodeFirstEnemies = 163;
constexpr int32_t kCodeLivingCount = 164;
constexpr int32_t kCodeHpDigits = 172;
constexpr int32_t kCodeSpDigits = 188;
constexpr int32_t kCodeRecoil2 = 193;
constexpr int32_t kCodeRecoil3 = 203;
constexpr int32_t kCodeNoReflect = 43;
constexpr int32_t kCodeNoReflect2 = 135;

// Column 8 of the current action's skill, -1 for a number that is no skill.
int32_t current_code(const GameLib& app) {
  const SkillRow* c = skill_row_at(app.skillIdxSta);
  return c != nullptr ? (*c)[kColCode] : -1;
}

// Jewels of a party member; an enemy has none.
int32_t jewels(const GameLib& app, int32_t idx, int32_t item_no) {
  return btl_chr_is_ply(app, idx) ? ace_soubi_chk(app, idx, item_no) : 0;
}

// Decimal digits of a value: 4725 gives ones 5, tens 2 and hundreds 7.
int32_t ones(int32_t v) {
  return v % 10;
}
int32_t tens(int32_t v) {
  return v % 100 / 10;
}
int32_t hundreds(int32_t v) {
  return v % 1000 / 100;
}

// Hits counted from the digits of the actor's HP.
int32_t hp_digit_hits(int32_t a, int32_t hp, int32_t sp2) {
  // Parameter `a` picks the rule, and rules 5 and 7 read SP despite the HP code. With HP 4725 and
  // SP 386: rule 0 gives 5, rule 1 gives 25 / 20 + 1 = 2, rule 4 gives 2 + 7 = 9, rule 5 gives 86
  // / 20 = 4, rule 7 gives 6 + 2 = 8. A result of 0 is raised to 1 by the caller.
  switch (a) {
    case 0:
      return ones(hp);
    case 1:
      return hp % 100 / 20 + 1;
    case 2:
      return tens(hp);
    case 4:
      return tens(hp) + hundreds(hp);
    case 5:
      return sp2 % 100 / 20;
    case 6:
      return hp % 100 / 20;
    case 7:
      return ones(sp2) + 2;
    default:
      return ones(hp) + tens(hp);
  }
}

// Hits counted from the digits of SP: the actor's, and with a = 0 or 5 the
// tens digits of every other standing combatant on its side too.
int32_t sp_digit_hits(const GameLib& app, int32_t a, int32_t sp2) {
  const int32_t t = tens(sp2), o = ones(sp2);
  switch (a) {
    case 0:
    case 5: {
      const int32_t act = btl_actor(app);
      // Party members hold the indices below btl_ply_count and enemies the rest; bcombo_ply_flg
      // selects the party whoever is acting.
      const bool party_side = btl_chr_is_ply(app, act) || app.bcombo_ply_flg;
      const int32_t lo = party_side ? 0 : btl_ply_count(app);
      const int32_t hi = party_side ? btl_ply_count(app) : btl_chr_count(app);
      int32_t n = t;
      for (int32_t c = lo; c < hi; ++c) {
        // The actor is skipped because its tens digit is already in `n`. An actor with 386 SP and
        // allies with 45 and 120 make 8 + 4 + 2 = 14, which rule 0 halves to 7.
        if (c == act || app.btl_chr_hp[at(c)] < 1) continue;
        n += tens(app.btl_chr_sp[at(c)]);
      }
      return a == 0 ? n / 2 : n;
    }
    case 2:
      return t + o + hundreds(sp2);
    case 3:
      return (o + t) / 2;
    case 4:
      return 2 * o;
    default:
      return t;
  }
}

}  // namespace

void atk_hit_chk(gameSystem& gs, GameLib& app, int32_t idx, int32_t target, int32_t mode) {
  // Cleared before the index check, so a rejected call cannot leave an earlier blow's critical bit
  // standing.
  app.other_flg = static_cast<int16_t>(app.other_flg & ~other::kCritical);
  if (!btl_chr_idx_ok(idx) || !btl_chr_idx_ok(target)) {
    app.attack_hit_flg = false;
    return;
  }
  const auto t = at(target);
  int32_t miss = kMissChance;
  if (btl_chr_is_ply(app, target) && chr_amr_chk(app, target, amr_oblivion_coat)) miss = kMissChanceCoat;
  // Tested after the coat, so the jewel's 100 replaces the coat's 22 instead of adding to it.
  if (jewels(app, target, jwl_escape) > 0) miss = kMissChanceEscape;
  int32_t critical = chr_wep_chk(app, idx, wep_oblivion_whip) ? kCriticalChanceWhip : kCriticalChance;
  const int32_t leader = btl_leader_kouka_get(app);
  // Both leader bonuses favour enemies only: an enemy attacker goes from the plain 3 to 53 percent
  // critical, an enemy target from 2 to 52 percent evasion.
  if (leader == leader_critical_up && btl_chr_is_emy(app, idx)) critical += kLeaderBonus;
  if (leader == leader_evasion_up && btl_chr_is_emy(app, target)) miss += kLeaderBonus;

  app.nor_atk_hit_flg[t] = false;
  app.attack_hit_flg = true;
  if (app.btl_tut_flg != 0) return;  // the tutorial's blows all land, none critical

  // The critical roll is made only once the miss roll has failed, so a miss is never critical.
  if (srnd(app) % 100 < miss) {
    app.attack_hit_flg = false;
  } else if (srnd(app) % 100 < critical) {
    app.other_flg = static_cast<int16_t>(app.other_flg | other::kCritical);
  }
  // Done after the rolls, so the draws stay the same; a miss turned into a hit here had no
  // critical roll and stays an ordinary hit.
  if ((app.btl_chr_stat[t] & kStillStatus) != 0) app.attack_hit_flg = true;

  // renkei_set stands last in the condition because it acts as well as answers: it must run only
  // for a party member's own landed, non-counter attack on an enemy.
  if (mode == 0 && btl_chr_is_ply(app, idx) && (app.other_flg & other::kCounter) == 0 && app.attack_hit_flg &&
      btl_chr_is_emy(app, target) && renkei_set(gs, app, target))
    item_kouka_msg_set(gs, app, jwl_follow, 0);
}

void plu_hit_dam_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dam, int32_t wait, int32_t max,
                     int32_t /*mode*/, int32_t use_idx, int32_t flg) {
  app.all_damage_point = 0;
  if (!btl_chr_idx_ok(idx) || max < 1) return;  // nothing to spread and nowhere to show it
  const auto c = at(idx);
  const bool shrugs = flg != kCriticalKind && app.btl_chr_def[c] == kBtlHardTargetDef &&
                      jewels(app, use_idx, jwl_twenty) == 0;
  for (int32_t i = 0; i < max; ++i) {
    // The division drops its remainder: 10 over 4 hits shows 2 each. A nonzero amount still gives
    // at least 1 a hit, so 3 over 4 hits totals 4.
    int32_t h = dam == 0 ? 0 : std::max(dam / max, 1);
    if (shrugs && srnd(app) % 100 < 50) h = 0;
    const int32_t v = dam_draw_req_sub(gs, app, idx, h, wait + i, flg);
    app.all_damage_point -= v;
    // Bookkeeping uses the value that was really requested, not the share `h`. With 50 HP, nothing
    // kept yet and four hits returning -25, the kept total reaches 50 on the second hit, so hits
    // two to four each count as overkill.
    if (!non_death_chk(app, idx)) {
      app.dam_keep_tbl[c] -= v;
      if (v != 0) {
        if (app.btl_chr_hp[c] <= app.dam_keep_tbl[c])
          app.over_kill_num[c] = static_cast<int8_t>(app.over_kill_num[c] + 1);
        skl_combo_num_add(gs, app, use_idx);
      }
    }
    app.dam_draw_position = app.dam_draw_position >= kLastDrawPosition
                                ? int8_t{0}
                                : static_cast<int8_t>(app.dam_draw_position + 1);
  }
  app.keep_atk_wait = static_cast<int8_t>(wait + 2 * max - 2);
}

int32_t skl_atk_num_get(GameLib& app, int32_t skl_no, int32_t hp, int32_t sp2) {
  const SkillRow* s = skill_row_at(skl_no);
  return s != nullptr ? skl_atk_num_get(app, *s, hp, sp2) : 1;
}

int32_t skl_atk_num_get(GameLib& app, const SkillRow& row, int32_t hp, int32_t sp2) {
  const int32_t code = row[kColCode];
  const int32_t a = row[kColParam1];
  // The switch to the second parameter depends on the current action's skill, not on `row`, which
  // may be a different skill.
  const int32_t b = current_code(app) == kCodeUseSecondParam ? row[kColParam2] : a;
  int32_t n = 0;
  if (code == kCodeRandomHits || row[kColCode2] == kCodeRandomHits) {
    // A spread below 0 would divide by nothing: it adds no hits and draws nothing.
    const int32_t spread = row[kColParam3] + 1;
    // The third parameter is the largest extra: a base of 2 with 3 there gives 2 to 5 hits.
    n = b + (spread > 0 ? srnd(app) % spread : 0);
  } else if (code == kCodeHpDigits) {
    n = std::max(hp_digit_hits(a, hp, sp2), 1);
  } else if (code == kCodeSpDigits) {
    n = sp_digit_hits(app, a, sp2);
  } else {
    n = code == kCodeFirstEnemies ? app.fast_emy_num * a : b;
  }
  if (code == kCodeLivingCount) {
    // This replaces the count above with the living on the target's side, less the actor if it
    // stands there too. A lone survivor acting on its own side gives 0, which the return raises to
    // 1.
    const int32_t act = btl_actor(app);
    if (btl_chr_is_ply(app, app.Attack_Target) || app.bcombo_ply_flg)
      n = living_chr_get(app, 0) - (btl_chr_is_ply(app, act) ? 1 : 0);
    else
      n = living_chr_get(app, 1) - (act >= 0 && btl_chr_is_emy(app, act) ? 1 : 0);
  }
  return std::max(n, 1);
}

bool reflect_chk(const GameLib& app, int32_t idx, int32_t /*mode*/) {
  if (!btl_chr_idx_ok(idx) || app.btl_com_dat != btl_act::kMagic) return false;
  const SkillRow* c = skill_row_at(app.skillIdxSta);
  if (c == nullptr) return false;
  const int32_t code = (*c)[kColCode];
  if (code == kCodeNoReflect || code == kCodeNoReflect2) return false;
  return (app.btl_chr_flg[at(idx)] & flg_reflect) != 0;
}

void ref_dam_set(gameSystem& gs, GameLib& app, int32_t /*idx*/) {
  if (app.dam_ref_flg) return;
  const SkillRow* c = skill_row_at(app.skillIdxSta);
  if (c == nullptr) return;
  const int32_t code = (*c)[kColCode];
  if (code != kCodeHpDigits && code != kCodeRecoil2 && code != kCodeRecoil3) return;
  const int32_t act = btl_actor(app);
  int32_t a = (*c)[kColParam3];
  if (a != 0 && act >= 0) {
    const int32_t h = app.btl_chr_hp_write[at(act)];
    // With 30 HP a recoil of 50 is cut to 30, and damage kind 8 then leaves the last point.
    if (h - 1 < a) a = h;  // never more than the actor has
    dam_draw_req(gs, app, act, -a, kRecoilKind, kRecoilTime, kRecoilWait);
  }
  // Set even when the parameter is 0 or there is no actor, so later calls in the action stop at
  // the first line.
  app.dam_ref_flg = true;
}

void ref_ere_del(GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return;
  const auto c = at(idx);
  app.btl_chr_flg[c] &= ~(flg_reflect | flg_magic_shield);
  app.btl_chr_flg2[c] &= ~flg2_magic_turn_back;
}

}  // namespace game
