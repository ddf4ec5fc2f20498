#include "battle/rules/skill_resolve.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/hit_rules.h"
#include "battle/rules/skill_steps.h"
#include "battle/rules/steal.h"

namespace game {

namespace {

// The enemy knock-out effect: a skill never waits for it.
constexpr int16_t kEfeKnockOut = 165;

// The action's landing: the animation timers the action end counts down.
constexpr int8_t kLandTime = 7;
constexpr int32_t kWaitDamageKinds = 7;  // base wait of the damage kinds' words
constexpr int32_t kWaitSupport = 7;      // the mark of a hard target of a support skill
constexpr int32_t kReflectStep = 5;      // frames between the reflected numbers on the user

constexpr int32_t kMarkTimeBlocked = 10;  // a target the skill cannot reach
constexpr int32_t kMarkTimeCode = 14;     // a code that did not take

void mark(gameSystem& gs, GameLib& app, int32_t idx, int32_t time, int32_t wait) {
  dam_draw_req(gs, app, idx, 0, dam_kind::kPlain, time, wait);
}

bool hard(const GameLib& app, int32_t idx) {
  return app.btl_chr_def[at(idx)] == kBtlHardTargetDef;
}

// The tracked effect still plays: the skill lands when it is over.  The
// knock-out effect and slots that name no effect are not waited for.
bool effect_playing(const gameSystem& gs, const GameLib& app) {
  const int32_t slot = app.battle_efe_idx;
  const auto& slots = gs.shared_data->efe_buff_data_efe_no;
  if (slot < 0 || at(slot) >= slots.size()) return false;
  const int16_t no = slots[at(slot)];
  return no != -1 && no != kEfeKnockOut;
}

// The wait of the numbers on this target: the hits an action's reflection
// sends back to its user show one after another.
int32_t reflection_wait(GameLib& app, int32_t idx, int32_t user) {
  if (idx != user || app.reflect_cnt == 0 || app.reflect_cnt < app.reflect_cnt_keep) return 0;
  const int32_t w = app.reflect_cnt_keep;
  app.reflect_cnt_keep = static_cast<int8_t>(std::min<int32_t>(w + kReflectStep, INT8_MAX));
  return w;
}

// A target the skill cannot touch: out of the fight, floating under a
// ground attack, or out of a spell's reach.
void blocked(gameSystem& gs, GameLib& app, const SkillHit& h) {
  const SkillRow& r = *h.row;
  ref_dam_set(gs, app, h.idx);
  // The random hits of the damage kinds were dealt, or held back, when the
  // action started: nothing more to show.
  const bool dealt =
      skl::random_hit_group(r) && r[skl::kKind] != skl::kKindEffects && r[skl::kKind] != skl::kKindSupport;
  if (!dealt) mark(gs, app, h.idx, kMarkTimeBlocked, h.w0);
  app.attack_hit_flg = false;
  if (app.btl_pha != bpha::kStatusShow) app.btl_pha = bpha::kActEnd;
}

// Codes that show no mark on a hard or invulnerable target, which the code
// step skips.
bool quiet_on_hard(const SkillRow& r) {
  const int16_t c = r[skl::kCode1];
  if (c == skl::kNoCode || c == skl::kSteal) return true;
  return skl::random_hit_group(r) && (c == skl::kHpDigits || c == skl::kExtraHits || c == skl::kLevelPower);
}

void clear_chosen(GameLib& app, int32_t user) {
  if (!btl_chr_idx_ok(user)) return;
  app.btl_chr_flg[at(user)] &= ~flg_chosen;
  app.btl_chr_flg2[at(user)] &= ~flg2_turn_mark;
}

// Kinds 0-5: codes, steal, then the damage or kind 5's last code.
void attack_kinds(gameSystem& gs, GameLib& app, SkillHit& h) {
  const SkillRow& r = *h.row;
  const int16_t kind = r[skl::kKind];
  app.startbtlaniTime = app.btlaniTime = kLandTime;
  // The ordinary end; every code step starts from it too.
  app.btl_pha = bpha::kActEnd;
  clear_chosen(app, h.user);
  h.w1 = kind == skl::kKindEffects ? 0 : kWaitDamageKinds;
  h.v = h.w1;
  const bool group = skl::random_hit_group(r);
  if (hard(app, h.idx) || (app.btl_chr_flg[at(h.idx)] & flg_invulnerable) != 0) {
    if (!quiet_on_hard(r)) mark(gs, app, h.idx, kMarkTimeBlocked, h.w0 + h.w1);
  } else if (group) {
    skl_random_group_codes(gs, app, h);
  } else {
    skl_status_code_loop(gs, app, h);
  }
  if (h.done) return;
  if (r[skl::kCode1] == skl::kSteal) skill_steal_set_sub(gs, app, h.idx, r[skl::kParam2], kind);
  app.btl_damage_point = 0;
  if (kind == skl::kKindEffects) {
    skl_kind5_tail(gs, app, h);
    return;
  }
  if (!group) skl_damage_step(gs, app, h);
  if (!hard(app, h.idx)) skl_after_damage_codes(gs, app, h);
  ref_dam_set(gs, app, h.idx);
}

// Kinds 6 and 7: recovery and support.  A hard target takes neither, save
// the calls for allies.
void ally_kinds(gameSystem& gs, GameLib& app, SkillHit& h) {
  const SkillRow& r = *h.row;
  app.startbtlaniTime = app.btlaniTime = kLandTime;
  app.btl_pha = bpha::kActEnd;
  const int16_t c1 = r[skl::kCode1];
  if (hard(app, h.idx) && c1 != skl::kCallAlly && c1 != skl::kCallAllyAtOnce) {
    if (c1 != skl::kNoCode && r[skl::kCode2] != skl::kNoCode)
      mark(gs, app, h.idx, kMarkTimeCode, h.w0 + kWaitSupport);
    return;
  }
  if (r[skl::kKind] == skl::kKindRecovery) {
    skl_recovery_step(gs, app, h);
  } else {
    clear_chosen(app, h.user);
    skl_support_loop(gs, app, h);
  }
  ref_dam_set(gs, app, h.idx);
}

}  // namespace

void skill_effect_draw_end(gameSystem& gs, GameLib& app, int32_t idx) {
  const SkillRow* row = skill_row_at(app.skillIdxSta);
  if (row == nullptr) {
    // A skill number from a damaged save or script: nothing to resolve.
    app.btl_pha = bpha::kActEnd;
    return;
  }
  skill_effect_draw_end_row(gs, app, idx, *row);
}

void skill_effect_draw_end_row(gameSystem& gs, GameLib& app, int32_t idx, const SkillRow& row) {
  if (!btl_chr_idx_ok(idx)) return;
  const int32_t user = app.btl_act_que_tbl[0];
  const auto t = at(idx);
  const int16_t c1 = row[skl::kCode1];
  // An enemy's skill waits for its action wait.
  if (app.btlemyTime != 0 && btl_chr_is_emy(app, user)) return;
  const bool fallen = app.btl_chr_hp[t] <= 0 && c1 != skl::kRevive;
  if (fallen && btl_chr_is_emy(app, idx)) return;
  if (effect_playing(gs, app)) return;
  if (fallen) {
    mark(gs, app, idx, kMarkTimeBlocked, 0);
    app.btl_pha = bpha::kActEnd;
    app.Attack_Target = static_cast<int16_t>(idx);
    return;
  }

  SkillHit h;
  h.idx = idx;
  h.user = user;
  h.skill = app.skillIdxSta;
  h.row = &row;
  const bool out = (app.btl_chr_flg[t] & flg_out_of_fight) != 0;
  const bool grounded = (app.btl_chr_flg2[t] & flg2_float) != 0 &&
                        (c1 == skl::kGroundAttack || row[skl::kParam2] == skl::kGroundOnly);
  if (!out && !grounded) h.w0 = reflection_wait(app, idx, user);
  if (out || grounded || (ace_shade_chk(gs, app, idx) != 0 && c1 != skl::kUpsOff)) {
    blocked(gs, app, h);
  } else {
    const int16_t kind = row[skl::kKind];
    if (kind >= skl::kKindMagic && kind <= skl::kKindEffects) {
      attack_kinds(gs, app, h);
    } else if (kind == skl::kKindRecovery || kind == skl::kKindSupport) {
      ally_kinds(gs, app, h);
    } else {
      // A kind no rule knows would hold the action in its animation.
      app.btl_pha = bpha::kActEnd;
    }
  }
  app.Attack_Target = static_cast<int16_t>(idx);
}

}  // namespace game
