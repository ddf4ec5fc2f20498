#include "battle/flow/battle_events_flow.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/message_log.h"
#include "battle/scene/command_bar.h"
#include "data/tables/enemy_think_tables.h"
#include "data/tables/skill_codes.h"
#include "script/battle_events.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kTurnTrigger = 1;  // the scripted events' trigger at a turn's start

// Enemy event rule conditions.
constexpr int16_t kCondHpPercent = 1;
constexpr int16_t kCondTurnEvery = 2;
constexpr int16_t kCondPartyDown = 6;  // parameter 4: all of them, else any
constexpr int16_t kCondAllDownBut = 7;
constexpr int16_t kCondInParty = 8;
constexpr int16_t kCondHpPercentOwn = 9;
constexpr int16_t kCondAllDownButOwn = 10;
constexpr int16_t kCondTurn = 11;
constexpr int16_t kCondFoeLongDown = 12;
constexpr int16_t kCondReflecting = 13;
constexpr int16_t kCondSkillCount = 16;
constexpr int32_t kWholeParty = 4;

// Speech holds: the flow's wait and the log's time.
constexpr int8_t kSpeechWait = 40;
constexpr int8_t kSpeechWaitEscapable = 30;
constexpr int32_t kSpeechLogTime = 80;
constexpr int32_t kSpeechLogTimeEscapable = 30;

// In this battle group the last forced skill of its boss is a milder one.
constexpr int32_t kGroupMildBoss = 168;
constexpr int32_t kBossSkill = 303;
constexpr int32_t kBossSkillMild = 286;

// Draws of a standing party member before the first one standing is taken.
constexpr int32_t kDrawsMax = 100;

// The enemy slots of this battle.
int32_t emy_count(const GameLib& app) {
  const int32_t room = std::clamp(btl_chr_count(app) - btl_ply_count(app), 0, kBtlEmySlots);
  return std::clamp<int32_t>(app.btl_emy_max, 0, room);
}

bool hp_at_most_percent(const GameLib& app, int32_t c, int32_t p) {
  return static_cast<int64_t>(app.btl_chr_hp[at(c)]) <=
         static_cast<int64_t>(app.btl_chr_hp_max[at(c)]) * p / 100;
}

// Every party member down but character `p`.
bool all_down_but(const GameLib& app, int32_t p) {
  int32_t down = 0;
  for (int32_t i = 0; i < btl_ply_count(app); ++i)
    if (btl_ply_chr_no(app, i) != p && app.btl_chr_hp[at(i)] < 1) ++down;
  return down == app.btl_ply_max - 1;
}

// Rule k fired once more for enemy slot e.
void mark_fired(GameLib& app, int32_t e, int32_t k) {
  app.btl_mon_ev_chk[at(e)][at(k)] = true;
  auto& n = app.btl_mon_ev_cnt[at(e)][at(k)];
  n = static_cast<int8_t>(n + 1);
}

// Event 107: enemy slot e is made to use the rule's skill.  The skill, its
// area and the chosen mark go to the rule's own enemy, which releases it
// when it next heads the queue: at once when it is the one whose turn
// starts, which the rule's condition mostly demands.
void forced_skill(GameLib& app, int32_t e, int32_t k, const MonThinkRule& r) {
  const int32_t c = btl_ply_count(app) + e;
  int32_t skill = r.ev_param;
  if (app.scr_hensu[save_var::kFacilityParam] == kGroupMildBoss && skill == kBossSkill)
    skill = kBossSkillMild;
  app.btl_chr_skill[at(c)] = static_cast<int16_t>(skill);
  app.btl_chr_skill_tag[at(c)] = static_cast<int8_t>(btl_mon_ev_skill_area(app, c, skill));
  app.btlaniTime = 0;
  app.btl_chr_flg[at(c)] |= flg_chosen;
  app.btl_pha = bpha::kTurnStart;
  mark_fired(app, e, k);
  if (app.btl_act_que_tbl[0] != c) return;
  if ((c >= app.btl_ply_max) != (app.act_chr_idx >= app.btl_ply_max)) {
    app.skl_combo_num = 0;
    app.skl_combo_draw_num_sub = 0;
  }
  app.act_chr_idx = static_cast<int16_t>(c);
}

bool speech_code(int32_t code) {
  return code == kThinkEvMessage || code == kThinkEvMessage2 || code == kThinkEvMessage3;
}

}  // namespace

bool btl_mon_ev_rule_holds(const GameLib& app, int32_t c, const MonThinkRule& r) {
  if (!btl_chr_idx_ok(c)) return false;
  const int32_t p = r.param;
  const int32_t ply = btl_ply_count(app);
  const bool acts = app.btl_act_que_tbl[0] == c;
  switch (r.cond) {
    case kCondHpPercent:
      return hp_at_most_percent(app, c, p);
    case kCondTurnEvery:
      return acts && p != 0 && app.btl_chr_turn[at(c)] % p == 0;
    case kCondPartyDown:
      if (p == kWholeParty) return app.btl_ply_death == app.btl_ply_max;
      for (int32_t i = 0; i < ply; ++i)
        if (app.btl_chr_hp[at(i)] < 1) return true;
      return false;
    case kCondAllDownBut:
      return all_down_but(app, p);
    case kCondInParty:
      for (int32_t i = 0; i < ply; ++i)
        if (btl_ply_chr_no(app, i) == p) return true;
      return false;
    case kCondHpPercentOwn:
      return acts && hp_at_most_percent(app, c, p);
    case kCondAllDownButOwn:
      return acts && all_down_but(app, p);
    case kCondTurn:
      return acts && app.btl_chr_turn[at(c)] == p;
    case kCondFoeLongDown:
      if (!acts) return false;
      for (int32_t e = 0; e < emy_count(app); ++e)
        if (app.btl_chr_death_turn[at(e)] >= p) return true;
      return false;
    case kCondReflecting: {
      if (!acts) return false;
      int32_t n = 0;
      for (int32_t i = 0; i < ply; ++i)
        if (app.btl_chr_hp[at(i)] >= 1 && (app.btl_chr_flg[at(i)] & flg_reflect) != 0) ++n;
      return n >= p;
    }
    case kCondSkillCount:
      return acts && app.skl_count[at(c)] == p;
    default:  // 0, 3-5, 14, 15 and the rest never start an event
      return false;
  }
}

int32_t btl_mon_ev_skill_area(GameLib& app, int32_t c, int32_t skill) {
  if (!btl_chr_idx_ok(c)) return 0;
  const int32_t own = app.btl_chr_area[at(c)];
  const SkillRow* row = skill_row_at(skill);
  if (row != nullptr && (*row)[skl::kRange] == skl::kRangeSelf) return own;
  if (row != nullptr &&
      ((*row)[skl::kKind] == skl::kKindRecovery || (*row)[skl::kKind] == skl::kKindSupport)) {
    if ((*row)[skl::kCode1] == skl::kRevive) {
      for (int32_t i = btl_ply_count(app); i < btl_chr_count(app); ++i)
        if (app.btl_chr_hp[at(i)] < 1) return app.btl_chr_area[at(i)];
    }
    return own;
  }
  const int32_t ply = btl_ply_count(app);
  int32_t first = -1;
  for (int32_t i = ply - 1; i >= 0; --i)
    if (app.btl_chr_hp_write[at(i)] >= 1) first = i;
  if (first < 0) return ply > 0 ? app.btl_chr_area[0] : own;
  for (int32_t n = 0; n < kDrawsMax; ++n) {
    const int32_t i = srnd(app) % ply;
    if (app.btl_chr_hp_write[at(i)] >= 1) return app.btl_chr_area[at(i)];
  }
  return app.btl_chr_area[at(first)];
}

void btl_event_chk_step(gameSystem& gs, GameLib& app) {
  if (app.emy_heni_flg && btl_chart_draw_chk(gs, app, kChartVariant) != 0) return;
  if (app.emy_taru_iwa_flg && btl_chart_draw_chk(gs, app, kChartTreasure) != 0) return;
  // Trigger 9 would be asked for too while a pending mark of the flow's own
  // is up; the flow sets none, so only the turn's trigger is asked.
  if (btl_wait_jyoken_chk(gs, app, kTurnTrigger) != 0) {
    set_phase(app.gamPha, pha::kBattleEventSetup);
    return;
  }

  app.btl_effect = btl_anim::kNone;
  app.startbtlaniTime = 0;
  const int32_t ply = btl_ply_count(app);
  for (int32_t e = 0; e < emy_count(app); ++e) {
    const int32_t c = ply + e;
    if (app.btl_chr_hp[at(c)] < 1 || (app.btl_chr_flg[at(c)] & flg_chosen) != 0) continue;
    const int32_t pattern = app.btl_mst_thk[at(e)];
    const int32_t rules = std::min(btl_mon_thk_rule_cnt(pattern), kThinkRuleMax);
    for (int32_t k = 0; k < rules; ++k) {
      const MonThinkRule r = btl_mon_thk_rule(pattern, k);
      if (r.cond == kThinkEnd) break;
      if (app.btl_mon_ev_chk[at(e)][at(k)] || !btl_mon_thk_is_event(r) || !btl_mon_ev_rule_holds(app, c, r))
        continue;
      app.keep_ev_chr = static_cast<int8_t>(e);
      app.keep_ev_no = static_cast<int8_t>(kThinkRuleSize * k + 1);
      btl_emy_event_step(gs, app);
      return;
    }
  }
  app.btl_pha = app.btl_ply_death == app.btl_ply_max ? bpha::kAftermath : bpha::kTurnStart;
}

void btl_emy_event_step(gameSystem& gs, GameLib& app) {
  app.btl_pha = bpha::kEnemyEvent;
  const int32_t e = app.keep_ev_chr;
  const int32_t k = app.keep_ev_no / kThinkRuleSize;
  if (e < 0 || e >= emy_count(app) || k < 0 || k >= kThinkRuleMax) {
    app.btl_pha = bpha::kEventCheck;
    return;
  }
  const MonThinkRule r = btl_mon_thk_rule(app.btl_mst_thk[at(e)], k);
  const int32_t code = r.action;

  if (code == kThinkEvFlee) {
    app.btlaniTime = 0;
    app.btl_ranaway_flg = true;
  } else if (code == kThinkEvSkill) {
    forced_skill(app, e, k, r);
    return;
  } else if (speech_code(code) && app.startbtlaniTime == 0) {
    app.startbtlaniTime = app.moji_time = app.btlaniTime = kSpeechWait;
    app.kaiwa_flg = true;
    app.btl_moji_flg |= moji::kSpeech;
    app.Attack_Target = -1;
    app.speak_tbl_idx = r.ev_param;
    if (app.btl_esc_flg) {
      btl_msg_set(gs, app, r.ev_param, kSpeechLogTimeEscapable);
      // The start moves with the shorter hold: select cuts a speech only
      // ten steps after its start, and a start left at 40 would let it cut
      // this one on its first step.
      app.startbtlaniTime = app.moji_time = app.btlaniTime = kSpeechWaitEscapable;
    } else {
      btl_msg_set(gs, app, r.ev_param, kSpeechLogTime);
    }
  }
  // The picture counts the wait down (select cuts a speech short).
  if (app.btlaniTime != 0) return;

  app.btl_pha = bpha::kEventCheck;
  if (speech_code(code) || code == kThinkEvSilent) {
    // One speech speaks for every enemy of its monster.
    app.kaiwa_flg = false;
    btl_msg_log_clear(gs, app);
    const int16_t mon = app.btl_emy_no[at(e)];
    for (int32_t o = 0; o < emy_count(app); ++o)
      if (app.btl_emy_no[at(o)] == mon) mark_fired(app, o, k);
  } else {
    mark_fired(app, e, k);
  }
}

}  // namespace game
