#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/battle_sound.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/knock_out.h"
#include "battle/rules/message_log.h"
#include "battle/rules/scene_requests.h"
#include "battle/rules/skill_steps.h"
#include "battle/rules/status_counters.h"
#include "battle/rules/status_rules.h"
#include "battle/rules/targets.h"
#include "data/tables/battle_scene_tables.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int8_t kAniAfterDamage = 8;
constexpr int8_t kAniDrain = 6;

// Drain modes (column 11 of a code-25 skill).
constexpr int16_t kDrainHp = 0, kDrainMp = 1, kDrainHpMp = 3;
constexpr int32_t kDrainStep = 14;  // damage_wait grows so much a drain
constexpr int32_t kDrainSoundWait = 19, kDrainHpWait = 24, kDrainMpWait = 29, kDrainMpOnlyWait = 34;
constexpr int32_t kDrainShownTime = 20;

// Code 121: the user's own HP times 3, 6, 9 (12 where the battle can be
// fled), or the party's HP shared out.
constexpr int16_t kPartyHpOwn = 2;
constexpr int32_t kPartyHpShares[] = {25, 50, 100};

constexpr int32_t kHealShownTime = 20;
constexpr int32_t kMsgTime = 30;
constexpr int32_t kDietMsgTime = 45;

// A spell's mark on a monster with the trait: status slot 16 runs it down.
constexpr int kStatSlotSpellMark = 16;

constexpr int32_t kBattle192 = 192;
constexpr int16_t kMonsterKeepsHp = 314;

int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// a / b, 0 where a column gives no divisor.
int32_t div0(int32_t a, int32_t b) {
  return b == 0 ? 0 : a / b;
}

// The battle can be fled, or the target is one of the party.
bool allowed(const GameLib& app, int32_t idx) {
  return app.btl_esc_flg || btl_chr_is_ply(app, idx);
}

void msg(gameSystem& gs, GameLib& app, std::string_view ja, std::string_view en) {
  btl_msg_log_set(gs, app, gs.japan ? ja : en, "", kMsgTime);
}
void msg2(gameSystem& gs, GameLib& app, std::string_view ja, std::string_view en, int32_t time = kMsgTime) {
  btl_msg_log_set2(gs, app, gs.japan ? ja : en, time);
}

// A party member's HP and MP set here are kept in the save arrays too.
void save_hp_mp(GameLib& app, int32_t idx) {
  if (!btl_chr_is_ply(app, idx)) return;
  const int32_t c = btl_ply_chr_no(app, idx);
  if (c < 0) return;
  sint_set(app, app.scr_hensu, save_var::hp(c), app.btl_chr_hp[at(idx)]);
  app.scr_hensu[at(save_var::kMp + c)] =
      static_cast<int16_t>(std::clamp<int32_t>(app.btl_chr_sp[at(idx)], 0, INT16_MAX));
}

void set_hp(GameLib& app, int32_t idx, int32_t hp) {
  app.btl_chr_hp[at(idx)] = app.btl_chr_hp_write[at(idx)] = hp;
}
void set_mp(GameLib& app, int32_t idx, int32_t mp) {
  app.btl_chr_sp[at(idx)] = app.btl_chr_sp_write[at(idx)] = mp;
}

void count_overkill(GameLib& app, int32_t idx) {
  const auto t = at(idx);
  if (app.btl_chr_hp[t] <= app.dam_keep_tbl[t])
    app.over_kill_num[t] = static_cast<int8_t>(std::min<int32_t>(app.over_kill_num[t] + 1, INT8_MAX));
}

// Code 121: damage from the user's or the whole party's HP as shown.
int32_t party_hp_damage(GameLib& app, const SkillHit& h) {
  const SkillRow& r = *h.row;
  int64_t d = 0;
  if (r[skl::kParam1] == kPartyHpOwn) {
    const int32_t k = srnd(app) % (app.btl_esc_flg ? 4 : 3);
    const int32_t hp = btl_chr_idx_ok(h.user) ? app.btl_chr_hp_write[at(h.user)] : 0;
    d = static_cast<int64_t>(hp) * (3 * k + 3);
  } else {
    const int32_t n = btl_ply_count(app);
    int64_t sum = 0;
    for (int32_t i = 0; i < n; ++i) sum += std::max(0, app.btl_chr_hp_write[at(i)]);
    if (r[skl::kParam1] != 0) {
      d = n == 0 ? 0 : sum * (srnd(app) % 3 + 3) / n;
    } else {
      d = sum * kPartyHpShares[srnd(app) % 3] / 100;
    }
  }
  if (app.bcombo_ply_flg) d /= 2;
  return clamp32(d);
}

// Physical damage times column 7 percent (with code 114 a random multiple
// of 100 more); a graze of 0 or 1 stays as it is.
int32_t physical_damage(gameSystem& gs, GameLib& app, const SkillHit& h) {
  const SkillRow& r = *h.row;
  const int32_t d = btl_damage_get(gs, app, r, h.user, h.idx, 0);
  if (d <= 1) return d;
  int32_t p = r[skl::kPower];
  if (r[skl::kCode1] == skl::kRandomPower && r[skl::kParam3] != 0) p += 100 * (srnd(app) % r[skl::kParam3]);
  const int64_t v = static_cast<int64_t>(d) * p / 100;
  return static_cast<int32_t>(std::clamp<int64_t>(v, 1, kDamValueMax));
}

// Code 25: the target's HP or MP flows into the user.
void drain(gameSystem& gs, GameLib& app, const SkillHit& h, int32_t d) {
  const SkillRow& r = *h.row;
  const int32_t dw = app.damage_wait;
  const int16_t mode = r[skl::kParam1];
  int32_t last = 0;
  bool gains = true;
  if (mode == kDrainMp) {
    int32_t gain = 0;
    if (r[skl::kParam3] == skl::kStrong) {
      gain = dam_draw_req_sub(gs, app, h.idx, d, h.w0, 0) / -20;
    } else {
      gain = dam_draw_req(gs, app, h.idx, -d, dam_kind::kMp, 14, h.w0) / -10;
    }
    last = dam_draw_req(gs, app, h.user, gain, dam_kind::kMp, kDrainShownTime, dw + kDrainMpOnlyWait);
    app.btl_damage_point = 0;
    // The MP drain counts towards over-kill without adding to the queued
    // damage: its HP hit, if any, was queued by the request itself.
    count_overkill(app, h.idx);
  } else if (mode == kDrainHp || mode == kDrainHpMp) {
    const int32_t rr = dam_draw_req_sub(gs, app, h.idx, d, h.w0, 0);
    app.btl_damage_point = rr;
    if (mode == kDrainHpMp) {
      // rr is never positive, so the small-drain branches are the only ones
      // taken and a drain below 50 (or 5) gives the user nothing.
      dam_draw_req(gs, app, h.user, rr < 50 ? rr / -50 : 1, dam_kind::kMp, kDrainShownTime,
                   dw + kDrainMpWait);
      last = dam_draw_req(gs, app, h.user, rr < 5 ? rr / -5 : 1, dam_kind::kPlain, kDrainShownTime,
                          dw + kDrainHpWait);
    } else {
      const int32_t hp = r[skl::kParam3] == skl::kStrong ? clamp32(-2 * static_cast<int64_t>(rr))
                                                         : -div0(rr, r[skl::kParam2]);
      last = dam_draw_req(gs, app, h.user, hp, dam_kind::kPlain, kDrainShownTime, dw + kDrainHpWait);
    }
  } else {
    // Shared out among the user's side by the status display.
    app.btl_damage_point = dam_draw_req_sub(gs, app, h.idx, d, h.w0, 0);
    gains = false;
  }
  if (gains) {
    if (last != 0) snd_req_set(gs, app, se::kHeal, dw + kDrainSoundWait);
    // A signed byte: held at its top, where a wrap would read as the auto
    // battle's negative wait.
    app.damage_wait = static_cast<int8_t>(std::min<int32_t>(dw + kDrainStep, INT8_MAX));
  }
  if (app.btl_damage_point != 0) skl_combo_num_add(gs, app, h.user);
  app.btl_pha = bpha::kStatusShow;
  app.startbtlaniTime = app.btlaniTime = kAniDrain;
}

void show_damage(gameSystem& gs, GameLib& app, const SkillHit& h, int32_t d) {
  if ((*h.row)[skl::kCode1] == skl::kDrain) {
    drain(gs, app, h, d);
    return;
  }
  const int32_t r = dam_draw_req_sub(gs, app, h.idx, d, h.w0, 0);
  if (!non_death_chk(app, h.idx)) {
    app.dam_keep_tbl[at(h.idx)] -= r;
    count_overkill(app, h.idx);
  }
  if (r != 0) skl_combo_num_add(gs, app, h.user);
  app.btl_damage_point = 0;
}

// The user's target stands in the area the player aimed the skill at.
bool in_fast_area(const GameLib& app, int32_t idx) {
  if (btl_chr_is_ply(app, idx)) return app.btl_chr_area[at(idx)] == app.skl_fast_area;
  return area_emy_idx_get(app, app.skl_fast_area) == idx;
}

// ------------------------------------------------------------ HP and MP codes

void swap_hp_mp(gameSystem& gs, GameLib& app, int32_t idx) {
  const auto t = at(idx);
  const int32_t hp = app.btl_chr_hp[t], mp = app.btl_chr_sp[t];
  set_hp(app, idx, std::min(mp, app.btl_chr_hp_max[t]));
  set_mp(app, idx, std::min(hp, app.btl_chr_sp_max[t]));
  save_hp_mp(app, idx);
  if (app.btl_chr_hp_write[t] < 1) btl_death_set(gs, app, idx, 0);
  msg2(gs, app, "HPとMPが入れ替わった", "HP & MP swapped!");
}

void halve_hp_mp(gameSystem& gs, GameLib& app, const SkillHit& h) {
  const SkillRow& r = *h.row;
  const auto t = at(h.idx);
  if (r[skl::kPower] != 0) {
    set_hp(app, h.idx, 1);
    set_mp(app, h.idx, 1);
  } else {
    set_hp(app, h.idx, std::max(1, app.btl_chr_hp[t] / 2));
    set_mp(app, h.idx, std::max(1, app.btl_chr_sp[t] / 2));
  }
  all_stat_set(app, h.idx, r[skl::kParam1], r[skl::kParam2]);
  save_hp_mp(app, h.idx);
  if (r[skl::kPower] != 0) {
    msg2(gs, app, "HP･MPが1になった･･", "HP & MP reduced to 1...");
  } else {
    msg(gs, app, "HP･MPが半減した･･", "HP & MP halved...");
  }
}

void hp_to_one(gameSystem& gs, GameLib& app, int32_t idx) {
  set_hp(app, idx, 1);
  save_hp_mp(app, idx);
  msg(gs, app, "HPが1になった･･", "HP reduced to 1...");
}

// Code 229: HP moves to half (80 % in a battle that cannot be fled) of
// max HP without a number.  Battle 192 and monster 314 keep theirs.
void hp_share(gameSystem& gs, GameLib& app, int32_t idx) {
  bool moves = btl_chr_is_ply(app, idx);
  if (!moves) {
    const int32_t e = btl_chr_emy_slot(app, idx);
    moves = app.scr_hensu[at(save_var::kFacilityParam)] != kBattle192 && e >= 0 &&
            app.btl_emy_no[at(e)] != kMonsterKeepsHp;
  }
  int32_t v = 0;
  if (moves) {
    const int64_t p = app.btl_esc_flg ? 50 : 80;
    v = clamp32(app.btl_chr_hp_write[at(idx)] - static_cast<int64_t>(app.btl_chr_hp_max[at(idx)]) * p / 100);
  }
  dam_draw_req_sub(gs, app, idx, v, 1, dam_kind::kSilent);
  if (v != 0) msg(gs, app, "HPが変動した", "HP fluctuated!");
}

// Code 240: every later restoration of the battle gives 1, under a glow
// placed once.
void heal_to_one(gameSystem& gs, GameLib& app) {
  app.heal_chansel_flg = true;
  if (app.lboss_gokou_id == kNoSceneObject && app.sys_save[sys_byte::kBattleEffects] == 1)
    efe_particle_hold(gs, app, app.lboss_gokou_id, kBossGlowEffect, -5.2f, 0.2f, -10.0f, 1, "efe_wait304");
  msg2(gs, app, "技効果によりＨＰ、ＭＰの回復量が１になってしまう", "HP & MP restoration reduced to 1...",
       kDietMsgTime);
}

}  // namespace

void skl_damage_step(gameSystem& gs, GameLib& app, SkillHit& h) {
  const SkillRow& r = *h.row;
  const auto t = at(h.idx);
  app.attack_hit_flg = true;
  int32_t d = 0;
  bool marks = true;
  if (r[skl::kCode1] == skl::kPartyHp) {
    d = party_hp_damage(app, h);
    if (app.btl_chr_def[t] == kBtlHardTargetDef || (app.btl_chr_flg[t] & flg_invulnerable) != 0) {
      d = 0;
      marks = false;
    }
  } else if (r[skl::kKind] == skl::kKindMagic || r[skl::kCode1] == skl::kHpPercent) {
    d = btl_damage_get(gs, app, r, h.user, h.idx, 1);
  } else {
    d = physical_damage(gs, app, h);
  }
  if (marks) {
    if (!app.attack_hit_flg) {
      d = 0;
    } else if (d > 0 && app.btl_com_dat == btl_act::kMagic && (app.btl_chr_flg2[t] & flg2_mon_trait) != 0) {
      app.btl_chr_flg2[t] |= flg2_magic_struck;
      stat_counter_set(app, h.idx, kStatSlotSpellMark, 3, 3);
    }
  }
  app.btl_damage_point = d;
  app.btlaniTime = kAniAfterDamage;
  show_damage(gs, app, h, d);
}

void skl_heal_step(gameSystem& gs, GameLib& app, SkillHit& h) {
  const SkillRow& r = *h.row;
  app.attack_hit_flg = true;
  int32_t a = 0;
  if (r[skl::kCode1] == skl::kHealPercent) {
    a = clamp32(static_cast<int64_t>(app.btl_chr_hp_max[at(h.idx)]) * r[skl::kPower] / 100);
  } else {
    const int32_t mnd =
        btl_chr_idx_ok(h.user) ? app.btl_chr_mnd[at(h.user)] + app.btl_chr_mnd2[at(h.user)] : 0;
    a = heel_hp_damage_get(app, mnd, r);
    // The area the skill was aimed at gains a fifth, within the cap.
    if (in_fast_area(app, h.idx)) a += a / 5;
    if (r[skl::kParam1] != skl::kNoCode && r[skl::kParam1] < a) a = r[skl::kParam1];
  }
  dam_draw_req(gs, app, h.idx, a, dam_kind::kPlain, kHealShownTime, h.w0);
  app.btl_pha = bpha::kActEnd;
}

bool skl_hp_mp_code(gameSystem& gs, GameLib& app, SkillHit& h, int32_t code) {
  const int32_t idx = h.idx;
  switch (code) {
    case skl::kSwapHpMp:
      if (!allowed(app, idx)) return true;
      swap_hp_mp(gs, app, idx);
      break;
    case skl::kHalveHpMp:
      if (!allowed(app, idx)) return true;
      halve_hp_mp(gs, app, h);
      break;
    case skl::kHpOrMpOne:
      if (!allowed(app, idx)) return true;
      if (srnd(app) % 100 < 50) {
        hp_to_one(gs, app, idx);
      } else {
        set_mp(app, idx, 1);
        save_hp_mp(app, idx);
        msg2(gs, app, "MPが1になった･･", "MP reduced to 1...");
      }
      break;
    case skl::kMpZero:
      set_mp(app, idx, 0);
      save_hp_mp(app, idx);
      msg(gs, app, "MPが0になった", "MP reduced to 0.");
      break;
    case skl::kHpShare:
      hp_share(gs, app, idx);
      break;
    case skl::kHpOneOrFull:
      if (!allowed(app, idx)) return true;
      if (srnd(app) % 100 < 50) {
        hp_to_one(gs, app, idx);
      } else {
        dam_draw_req(gs, app, idx, app.btl_chr_hp_max[at(idx)], dam_kind::kPlain, 10, 0);
      }
      break;
    case skl::kHealToOne:
      heal_to_one(gs, app);
      break;
    default:
      return false;
  }
  app.attack_hit_flg = true;
  return true;
}

void skl_heal_percent(gameSystem& gs, GameLib& app, SkillHit& h, int32_t e) {
  const int32_t a =
      clamp32(static_cast<int64_t>(app.btl_chr_hp_max[at(h.idx)]) * (*h.row)[skl::kParam1] / 100);
  app.btl_damage_point = a;
  dam_draw_req(gs, app, h.idx, a, dam_kind::kPlain, kHealShownTime, e + h.w0);
  app.attack_hit_flg = true;
}

}  // namespace game
