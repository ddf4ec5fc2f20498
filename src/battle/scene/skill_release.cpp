#include "battle/scene/skill_release.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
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
#include "base/shared_data.h"
#include "base/sound.h"
#include "battle/flow/action_end.h"
#include "battle/flow/decision.h"
#include "battle/rules/combatants.h"
#include "battle/rules/confusion.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/effect_links.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/effect_timing.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/gauges.h"
#include "battle/rules/hit_rules.h"
#include "battle/rules/message_log.h"
#include "battle/rules/status_counters.h"
#include "battle/rules/status_rules.h"
#include "battle/rules/steal.h"
#include "battle/rules/targets.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/combos.h"
#include "battle/scene/effect_place.h"
#include "battle/scene/enemy_call.h"
#include "battle/scene/motion_queues.h"
#include "battle/scene/target_cursor.h"
#include "data/tables/battle_scene_tables.h"
#include "data/tables/skill_codes.h"
#include "data/texts/text_tables.h"
#include "graphics/model3d.h"
#include "state/equipment.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int32_t kMenuReturnBattle = 6;  // c_menu_return[1] of the battle's own screens

constexpr int32_t kNameTimeShown = 255;  // the skill's name, with its effects on screen
constexpr int32_t kNameTime = 15;
constexpr int32_t kReleaseEffect = 0;       // on the user, as the skill goes off
constexpr int32_t kChainEffect = 311;       // on the user of each skill of a stun chain
constexpr int32_t kBreakFieldEffect = 306;  // a revival undone by the break field
constexpr int32_t kLightTime = 10;
constexpr int32_t kBossAnimBattleA = 150, kBossAnimBattleB = 160;

constexpr int32_t flg2_struck = static_cast<int32_t>(0x80000000u);
constexpr int32_t stat_still = stat_sleep | stat_paralysis;

constexpr int32_t kSkillGaugeMax = 900;
constexpr int32_t kGaugeUse = 10;         // gauge points a member gains by using a skill
constexpr int32_t kCounterMagic = 1101;   // play record: spells cast
constexpr int32_t kCounterSkills = 1085;  // play record: other skills used
constexpr int32_t kTrustAfterWeapon = 91;
constexpr int32_t kTrustWeapon = 195;      // leaves the trust gauge at 91
constexpr int32_t kTrustJewel = 360;       // a quarter of the trust charges leave the gauge full
constexpr int32_t kFreeSkillArmour = 205;  // a fifth of the battle skills cost no gauge
constexpr int32_t kNoTimeArmour = 201;     // a fifth of the skills charge no time
constexpr int32_t kNoTimeJewel = 354;      // no skill charges time
constexpr int32_t kTwoHitsPosition = 5;
constexpr int32_t kDamPositions = 7;  // damage text positions 0-6
constexpr int32_t kCollectMax = 10;
constexpr int32_t kStruckCounter = 16;  // status counter of code 145's mark
// Code 164's and the random-hit skills' draws: a qualifying combatant is
// known to exist, so the draws end; this bounds them all the same.
constexpr int32_t kDrawBound = 10'000;
constexpr int32_t kPrayerDraw = 80;
constexpr int32_t kShowWait = 3;  // code 13's Confusion follows its number by this
constexpr int32_t kFadeTime = 30;
constexpr int32_t kOneEffectSkill = 55;  // its hit effect shows on the first target of a hit only

int32_t var(const GameLib& app, int32_t n) {
  return app.scr_hensu[at(n)];
}

bool effects_shown(const GameLib& app) {
  return !app.btl_auto_flg && app.sys_save[sys_byte::kBattleEffects] == 1;
}

bool effects_on(const GameLib& app) {
  return app.sys_save[sys_byte::kBattleEffects] == 1;
}

bool revives(const SkillRow& r) {
  return r[skl::kCode1] == skl::kRevive || r[skl::kCode1] == skl::kRevive2;
}

bool is_trust(int32_t s) {
  return s >= skl::kFirstTrust && s <= skl::kLastTrust;
}

std::string_view text(const gameSystem& gs, std::string_view ja, std::string_view en) {
  return gs.japan ? ja : en;
}

// The side a combatant fights on: its first index and one past its last.
struct Side {
  int32_t first = 0, last = 0;
};
Side side_of(const GameLib& app, int32_t idx) {
  const int32_t ply = btl_ply_count(app);
  const int32_t all = btl_chr_count(app);
  if (idx >= 0 && idx < ply) return {0, ply};
  return {ply, std::max(ply, all)};
}

bool lives(const GameLib& app, int32_t idx) {
  return btl_chr_idx_ok(idx) && app.btl_chr_hp_write[at(idx)] > 0;
}

void refuse(gameSystem& gs, GameLib& app, std::string_view ja, std::string_view en, int32_t mode) {
  miss_skl_msg_set(gs, app, text(gs, ja, en), mode);
}

// The user's waiting mark over its head goes as the skill goes off.
void waiting_mark_drop(gameSystem& gs, GameLib& app, int32_t user) {
  SceneHandle* obj = nullptr;
  if (btl_chr_is_emy(app, user)) {
    const int32_t s = btl_chr_emy_slot(app, user);
    if (s >= 0) obj = &app.btl_efe_obj_id_emy[at(s)];
  } else {
    const int32_t c = btl_ply_chr_no(app, user);
    if (c >= 0 && at(c) < app.btl_efe_obj_id.size()) obj = &app.btl_efe_obj_id[at(c)];
  }
  if (obj != nullptr) efe_held_end(gs, *obj);
}

// The release's sound, or its effect on the user with the light change.
void release_flash(gameSystem& gs, GameLib& app, int32_t user) {
  if (effects_shown(app)) {
    btl_effect_set(gs, app, user, user, kReleaseEffect, 0, 0);
    app.skl_effect_on = true;
    app.ambient_light_chg_tim = kLightTime;
  } else {
    snd_req_sub(gs, app, se::kSkillRelease, 1);
  }
}

// ------------------------------------------------------------ the first step

// Settles the charged skill, its target and the release effects; false when
// the release was refused.
bool release_setup(gameSystem& gs, GameLib& app, int32_t user, bool chain) {
  const auto u = at(user);
  app.skl_fast_area = app.area_check = app.btl_chr_skill_tag[u];
  int32_t skill = app.btl_chr_skill[u];
  if (chain) {
    const int32_t k = app.bcombo_num_idx;
    skill = k >= 0 && at(k) < app.stan_skill_list.size() ? app.stan_skill_list[at(k)] : -1;
    ++app.bcombo_num_idx;
  }
  const SkillRow* row = skill_row_at(skill);
  if (row == nullptr) {
    // A skill number from damaged data: the turn is spent, nothing is read.
    app.skillIdxSta = 0;
    refuse(gs, app, "発動出来る状態ではなかった", "Unable to unleash attack!", 0);
    return false;
  }
  const SkillRow& r = *row;
  app.skillIdxSta = skill;
  app.btl_com_dat = btl_skill_com_dat(skill);

  // The one the charge was aimed at stands in its area now, if anyone does.
  const int32_t aimed = area_chr_idx_get(app, app.area_check);
  if (btl_chr_idx_ok(aimed)) app.Attack_Target = static_cast<int16_t>(aimed);
  if (!chain && (app.btl_chr_stat[u] & stat_confusion) != 0) {
    app.selBtl = btl_cmd::kMagic;
    app.Attack_Target = static_cast<int16_t>(konran_skl_tag_chk(gs, app, user, app.Attack_Target, skill));
    if (btl_chr_idx_ok(app.Attack_Target))
      app.area_check = static_cast<int8_t>(app.btl_chr_area[at(app.Attack_Target)]);
  }

  if (r[skl::kRange] == skl::kRangeSelf) {
    app.area_check = static_cast<int8_t>(app.btl_chr_area[u]);
  } else if (app.area_check > 8 && non_emy_use_skl(gs, app, skill) != 0) {
    refuse(gs, app, "敵には効果のないスキルでした", "Ineffective!", 1);
    return false;
  }

  btl_target_reset(gs, app);
  skl_target_set(gs, app, app.Attack_Target, r[skl::kRange], app.area_check);
  app.Attack_Target = -1;
  const int32_t n =
      std::clamp<int32_t>(app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size()));
  bool found = false;
  for (int32_t k = 0; k < n && !found; ++k) {
    const int32_t t = app.btl_tag_set_tbl[at(k)];
    if (t == -1) continue;
    found = true;
    if (lives(app, t) || revives(r)) app.Attack_Target = static_cast<int16_t>(t);
  }
  if (app.Attack_Target == -1) {
    refuse(gs, app, "攻撃対象がみつかりませんでした", "Target not found...", 1);
    return false;
  }

  const bool free_time = r[skl::kTime] == skl::kOrdinaryTime;
  if (chain) {
    if (effects_shown(app)) btl_effect_set(gs, app, user, user, kChainEffect, 0, 0);
  } else if (btl_chr_is_ply(app, user)) {
    if (!free_time) waiting_mark_drop(gs, app, user);
    release_flash(gs, app, user);
  } else {
    release_flash(gs, app, user);
    const int32_t battle = var(app, save_var::kFacilityParam);
    if (effects_shown(app) && (battle == kBossAnimBattleA || battle == kBossAnimBattleB))
      btl_obj_animation_req(gs, btl_chr_model_slot(app, user), emy_anime_name_tbl[2], 0.0f, 0);
    if (!free_time) waiting_mark_drop(gs, app, user);
  }
  return true;
}

// ---------------------------------------------------------------- the costs

// Trust Charge: the party gauge empties (or stays full by the jewel).
void trust_pay(gameSystem& gs, GameLib& app, int32_t user) {
  if (ace_soubi_chk(app, user, kTrustJewel) != 0 && srnd(app) % 100 <= 24) {
    item_kouka_msg_set(gs, app, kTrustJewel, 1);
    return;
  }
  app.scr_hensu[at(save_var::kTrustGauge)] =
      static_cast<int16_t>(chr_wep_chk(app, user, kTrustWeapon) ? kTrustAfterWeapon : 0);
}

// A party member pays the skill's gauge or MP; false when it could not.
bool party_pay(gameSystem& gs, GameLib& app, int32_t user, const SkillRow& r) {
  const auto u = at(user);
  const int32_t c = btl_ply_chr_no(app, user);
  if (app.btl_com_dat == btl_act::kBattleSkill) {
    int32_t cost = ace_shouhi_sp_get(app, user, r[skl::kCost] * 100, app.skillIdxSta);
    if (chr_amr_chk(app, user, kFreeSkillArmour) && srnd(app) % 100 <= 19) {
      cost = 0;
      item_kouka_msg_set(gs, app, kFreeSkillArmour, 1);
    }
    const int32_t gauge = c >= 0 ? var(app, save_var::kSkillGauge + c) : 0;
    if (cost > gauge) {
      app.btl_pha = bpha::kActEnd;
      app.attack_hit_flg = false;
      dam_draw_req(gs, app, user, 0, 4, 10, 0);
      btl_msg_log_clear(gs, app);
      btl_msg_log_set2(gs, app, text(gs, "ゲージが足らなかった", "Gauge is insufficient!"), 12);
      return false;
    }
    if (c >= 0)
      app.scr_hensu[at(save_var::kSkillGauge + c)] =
          static_cast<int16_t>(std::clamp(gauge - cost, 0, kSkillGaugeMax));
    app.btl_keep_sp = app.btl_chr_sp_write[u];
    return true;
  }
  const int32_t sp = app.btl_chr_sp_write[u];
  int32_t cost = ace_shouhi_sp_get(app, user, r[skl::kCost], app.skillIdxSta);
  const bool to_one = cost == -2;
  if (to_one) cost = sp - 1;
  if (cost == -1) cost = sp;
  if (sp < cost) {
    refuse(gs, app, "しかしＭＰが足らなかった！", "MP insufficient!", 0);
    return false;
  }
  if (to_one) app.btl_chr_hp[u] = app.btl_chr_hp_write[u] = 1;
  app.btl_keep_sp = sp;
  app.btl_chr_sp_write[u] = sp - cost;
  app.btl_chr_sp[u] = app.btl_chr_sp_write[u];
  if (c >= 0)
    app.scr_hensu[at(save_var::kMp + c)] = static_cast<int16_t>(std::clamp(app.btl_chr_sp[u], 0, 9'999));
  return true;
}

// ------------------------------------------------------- the hits worked out

struct Hits {
  std::array<int16_t, kCollectMax> collected{};
  int32_t n_collected = 0;
  std::array<bool, kBtlEmySlots> marked{};  // code 164: hit already, by place on its side
};

// Code 164: a combatant of `side` that stands, was not hit yet in this
// release and is not the user; -1 when none is left (the side's count of
// combatants can be more than qualify).
int32_t each_once_draw(GameLib& app, Hits& h, Side side, int32_t user) {
  const int32_t count = side.last - side.first;
  auto qualifies = [&](int32_t c) {
    const int32_t k = c - side.first;
    return k >= 0 && k < kBtlEmySlots && c != user && lives(app, c) && !h.marked[at(k)];
  };
  int32_t left = 0;
  for (int32_t c = side.first; c < side.last; ++c) left += qualifies(c) ? 1 : 0;
  if (count <= 0 || left == 0) return -1;
  for (int32_t d = 0; d < kDrawBound; ++d) {
    const int32_t c = side.first + srnd(app) % count;
    if (!qualifies(c)) continue;
    h.marked[at(c - side.first)] = true;
    return c;
  }
  for (int32_t c = side.first; c < side.last; ++c) {
    if (!qualifies(c)) continue;
    h.marked[at(c - side.first)] = true;
    return c;
  }
  return -1;
}

// Another random-hit skill: one of the collected targets that stands;
// with none standing, the first combatant of the target's side.
int32_t collected_draw(GameLib& app, const Hits& h, Side side) {
  bool any = false;
  for (int32_t k = 0; k < h.n_collected; ++k) any = any || lives(app, h.collected[at(k)]);
  if (!any) return side.first;
  for (int32_t d = 0; d < kDrawBound; ++d) {
    const int32_t t = h.collected[at(srnd(app) % h.n_collected)];
    if (lives(app, t)) return t;
  }
  for (int32_t k = 0; k < h.n_collected; ++k)
    if (lives(app, h.collected[at(k)])) return h.collected[at(k)];
  return side.first;
}

// One hit's damage on `t` requested with its wait.
void hit_damage(gameSystem& gs, GameLib& app, int32_t user, int32_t t, const SkillRow& r, int32_t wait) {
  const auto ti = at(t);
  const int32_t code = r[skl::kCode1];
  const int32_t kind = r[skl::kKind];
  int64_t d = btl_damage_get(gs, app, r, user, t, app.btl_com_dat == btl_act::kMagic ? 1 : 0);
  app.btl_damage_point = static_cast<int32_t>(d);
  if (app.btl_com_dat != btl_act::kMagic && d >= 2 && kind != skl::kKindMagic) {
    int32_t p = r[skl::kPower] - 10 * app.dam_req_num;
    const int32_t c = btl_ply_chr_no(app, user);
    if (code == skl::kLevelPower && btl_chr_is_ply(app, user) && c >= 0)
      p += var(app, save_var::kLevel + c) + 1;
    d = d * std::max<int64_t>(1, p) / 100;
    if (app.skillIdxSta > skl::kLastMagic && r[skl::kParam2] == skl::kStrong)
      app.dam_req_num = static_cast<int8_t>(std::min<int32_t>(app.dam_req_num + 1, INT8_MAX));
  }
  d = std::clamp<int64_t>(d, 0, std::numeric_limits<int32_t>::max());
  if (d > 1) app.ran_dam_flg = true;
  if (ace_shade_chk(gs, app, t) != 0 || (app.btl_chr_flg[ti] & flg_excluded) != 0) d = 0;
  if (code == skl::kChance145) {
    app.attack_hit_flg = true;
    if (static_cast<int32_t>(srnd(app) % 100) > r[skl::kParam2]) d = 0;
  } else if (app.btl_com_dat == btl_act::kMagic && d > 0 && (app.btl_chr_flg2[ti] & flg2_mon_trait) != 0) {
    app.btl_chr_flg2[ti] |= flg2_struck;
    stat_counter_set(app, t, kStruckCounter, 3, 3);
  }
  app.rand_dam_req_flg = true;
  app.btl_damage_point = dam_draw_req_sub(gs, app, t, static_cast<int32_t>(d), wait, 0);
  app.rand_dam_req_flg = false;
  if (!non_death_chk(app, t)) {
    app.dam_keep_tbl[ti] -= app.btl_damage_point;
    if (app.btl_chr_hp[ti] <= app.dam_keep_tbl[ti])
      app.over_kill_num[ti] = static_cast<int8_t>(std::min<int32_t>(app.over_kill_num[ti] + 1, INT8_MAX));
  }
  if (app.btl_damage_point != 0) {
    skl_combo_num_add(gs, app, user);
    if (code == skl::kConfusion && app.btl_chr_def[ti] != kBtlHardTargetDef)
      kyoutuu_stat_set(gs, app, t, kStatNoConfusion, 0, r[skl::kParam2], wait + kShowWait, 1);
  }
}

}  // namespace

void skl_ran_dam_set(gameSystem& gs, GameLib& app, int32_t user, const SkillRow& r, bool chain) {
  if (!btl_chr_idx_ok(user)) return;
  Hits h;
  if (!chain) app.dam_keep_tbl.fill(0);
  // However many hits the counts give, the target list holds 200.
  const int32_t n =
      std::min<int32_t>(skl_atk_num_get(app, r, app.btl_chr_hp_write[at(user)], app.btl_keep_sp),
                        static_cast<int32_t>(app.btl_tag_set_tbl.size()));
  app.dam_draw_position = static_cast<int8_t>(n == 2 ? kTwoHitsPosition : 0);

  const int32_t listed =
      std::clamp<int32_t>(app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size()));
  for (int32_t k = 0; k < listed && h.n_collected < kCollectMax; ++k) {
    const int16_t t = app.btl_tag_set_tbl[at(k)];
    if (t == -1) continue;
    h.collected[at(h.n_collected++)] = t;
    app.dam_req_idx = static_cast<int8_t>(t);
  }
  btl_target_reset(gs, app);

  const Side side = side_of(app, app.Attack_Target);
  const bool every = r[skl::kKind] == skl::kKindMultiHit;
  const bool once = r[skl::kCode1] == skl::kEachOnce;
  const bool timed = effects_shown(app);
  for (int32_t hit = 0; hit < n; ++hit) {
    const int32_t wait = timed ? skill_draw_dam_wait_get(gs, app, app.skillIdxSta, hit, n) : 0;
    std::array<int16_t, kCollectMax> targets{};
    int32_t count = 0;
    if (every) {
      for (int32_t k = 0; k < h.n_collected; ++k) targets[at(count++)] = h.collected[at(k)];
    } else if (once) {
      const int32_t t = each_once_draw(app, h, side, user);
      if (t < 0) break;  // nobody left to hit: the hits end here
      targets[at(count++)] = static_cast<int16_t>(t);
    } else {
      targets[at(count++)] = static_cast<int16_t>(collected_draw(app, h, side));
    }
    for (int32_t k = 0; k < count; ++k) {
      int32_t t = btl_target_set(gs, app, targets[at(k)]);
      if (!btl_chr_idx_ok(t)) continue;
      app.attack_hit_flg = true;
      app.other_flg = static_cast<int16_t>(app.other_flg & ~other::kCritical);
      app.renkei_atk_clr_flg[at(t)] = false;
      nor_atk_flg_reset(gs, app);
      if (reflect_chk(app, t, 1)) {
        app.btl_ref_draw_time[at(t)] = 3;
        t = user;
      }
      if (r[skl::kKind] != skl::kKindEffects && r[skl::kKind] != skl::kKindSupport)
        hit_damage(gs, app, user, t, r, wait);
      targets[at(k)] = static_cast<int16_t>(t);
    }
    for (int32_t k = 0; k < count; ++k) {
      if (k > 0 && app.skillIdxSta == kOneEffectSkill) break;
      skl_ran_efe_req(gs, app, wait, targets[at(k)], hit);
    }
    app.dam_draw_position = static_cast<int8_t>((app.dam_draw_position + 1) % kDamPositions);
  }
  app.dam_draw_position = 0;
}

namespace {

// ------------------------------------------------------------- the effects

void effects_request(gameSystem& gs, GameLib& app, int32_t user, int32_t efe) {
  app.now_act_ply_obj = kNoSceneObject;
  if (btl_chr_is_ply(app, user)) {
    const platform::ObjectId o = model_object(gs, btl_chr_model_slot(app, user));
    if (o != 0) app.now_act_ply_obj = static_cast<SceneHandle>(o);
  }
  if (efe == -1) return;
  app.battle_efe_idx = -1;
  const bool one_draw = efe < 0;
  const int32_t no = one_draw ? -efe : efe;
  const Vec3 from = tag_pos_vec_get(gs, app, user);
  const int32_t listed =
      std::clamp<int32_t>(app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size()));
  for (int32_t k = 0; k < listed; ++k) {
    const int32_t t = app.btl_tag_set_tbl[at(k)];
    if (!btl_chr_idx_ok(t)) continue;
    bool seen = false;
    for (int32_t j = 0; j < k && !seen; ++j) seen = app.btl_tag_set_tbl[at(j)] == t;
    if (seen) continue;
    int32_t pos[3] = {0, 0, 0};
    efe_pos_set(gs, app, t, 0, pos);
    if (one_draw_efe_chk(gs, app, no, 0) != 0) continue;
    if (one_draw) one_draw_efe_no_set(gs, app, no, 0);
    pos_mov_efe_chk(gs, app, no, t + 1, app.area_check, pos);
    const Vec3 to = tag_pos_vec_get(gs, app, t);
    const int32_t slot =
        effect_request(gs, app, no, pos[0], pos[1], pos[2], t + 1, app.btl_req_wait_time[at(t)],
                       btl_efe_size_get(gs, app, t), from.x, from.y, from.z, to.x, to.y, to.z);
    if (slot >= 0) app.battle_efe_idx = static_cast<int16_t>(slot);
  }
}

// Code 53: enough of the user's kind stand awake and free to join in.
bool kin_enough(const GameLib& app, int32_t user, int32_t need) {
  const int32_t s = btl_chr_emy_slot(app, user);
  if (s < 0) return true;
  const int32_t mon = app.btl_emy_no[at(s)];
  int32_t n = 0;
  const Side side = side_of(app, user);
  for (int32_t c = side.first; c < side.last; ++c) {
    const int32_t e = btl_chr_emy_slot(app, c);
    if (e < 0 || app.btl_emy_no[at(e)] != mon || !lives(app, c)) continue;
    if ((app.btl_chr_stat[at(c)] & stat_still) != 0) continue;
    ++n;
  }
  return n >= need;
}

// Code 167: the prayer's outcome, drawn once more half the time when it
// came out 6 or 13.
void prayer_draw(GameLib& app) {
  int32_t v = srnd(app) % kPrayerDraw;
  if (((v & 0xFC) == 0x18 || (v & 0xFC) == 0x34) && srnd(app) % 100 <= 49) v = srnd(app) % kPrayerDraw;
  app.rand_inori_no = static_cast<int8_t>(v / 4);
}

// The skill's action time is charged to the user after the action, unless
// something spares it.
void time_charge(gameSystem& gs, GameLib& app, int32_t user) {
  if (is_trust(app.skillIdxSta)) return;
  if (btl_chr_is_emy(app, user)) {
    const int32_t s = btl_chr_emy_slot(app, user);
    if (s >= 0 && (app.monster_dat_tbl[at(s)][kMonFlagColumn] & mon_flg_no_skill_time) != 0) return;
  } else {
    if (ace_soubi_chk(app, user, kNoTimeJewel) != 0) return;
    if (chr_amr_chk(app, user, kNoTimeArmour) && srnd(app) % 100 <= 19 &&
        app.skillIdxSta < skl::kFirstTrust) {
      item_kouka_msg_set(gs, app, kNoTimeArmour, 1);
      return;
    }
  }
  app.other_flg = static_cast<int16_t>(app.other_flg | other::kSkillTimeCost);
}

}  // namespace

int32_t btl_skill_com_dat(int32_t skill) {
  const SkillRow* r = skill_row_at(skill);
  if (r == nullptr || skill <= skl::kLastMagic) return btl_act::kMagic;
  if (skill <= skl::kLastTrust) return btl_act::kBattleSkill;
  const int32_t kind = (*r)[skl::kKind];
  return (kind == skl::kKindMultiHit || kind == skl::kKindPhysical) && (*r)[skl::kCode2] != skl::kFlowRead120
             ? btl_act::kBattleSkill
             : btl_act::kMagic;
}

void btl_skill_release(gameSystem& gs, GameLib& app) {
  if (app.c_menu_return[1] == kMenuReturnBattle) app.sftKeyChg2 = soft::kNone;
  const int32_t user = btl_actor(app);
  if (user < 0 || !btl_chr_in_battle(app, user)) {
    app.btl_pha = bpha::kActEnd;
    return;
  }
  const auto u = at(user);
  const bool first = app.btlaniTime == kBtlReleaseCountdown;
  if (first && !release_setup(gs, app, user, app.bcombo_ply_flg && app.bcombo_num_idx < app.bcombo_num_max))
    return;
  const SkillRow* row = skill_row_at(app.skillIdxSta);
  if (row == nullptr) {
    app.skillIdxSta = 0;
    refuse(gs, app, "発動出来る状態ではなかった", "Unable to unleash attack!", 0);
    return;
  }
  const SkillRow& r = *row;
  const int32_t skill = app.skillIdxSta;
  // A stun chain's skill: its set-up counted it.
  const bool chain =
      app.bcombo_ply_flg && app.bcombo_num_idx >= 1 && app.bcombo_num_idx <= app.bcombo_num_max;
  const bool party = btl_chr_is_ply(app, user);

  // Its name on the log while it charges and goes off.
  const std::string_view name = gs.japan ? skill_name_tbl[at(skill)] : e_skill_name_tbl[at(skill)];
  btl_msg_log_set(gs, app, name, "", effects_shown(app) ? kNameTimeShown : kNameTime);
  app.btl_com_dat = btl_skill_com_dat(skill);
  app.btl_effect = btl_anim::kSkill;
  if (app.btl_com_dat == btl_act::kMagic) app.btl_skl_msg_flg = true;

  // A skill that must spread over others cannot go off on its user alone.
  const int32_t g = r[skl::kRange];
  const bool spread = g == 16 || g == 10 || g == 7 || g == 14 || g == 12 || g == 5 ||
                      (g == skl::kRangeSide && r[skl::kKind] == skl::kKindMultiHit);
  if (skill <= skl::kFirstTrust - 1 && r[skl::kKind] != skl::kKindSupport && spread) {
    const int32_t t = app.Attack_Target;
    const bool both_party = party && btl_chr_is_ply(app, t);
    const bool both_enemy = !party && btl_chr_is_emy(app, t);
    if ((both_party && living_chr_get(app, 0) < 2) || (both_enemy && living_chr_get(app, 1) <= 1)) {
      refuse(gs, app, "自分だけを攻撃対象には出来ないスキルです", "Cannot attack only self with this skill!",
             0);
      return;
    }
  }

  // The countdown: the skill goes off in its 30th step, at once in auto
  // battle, without effects, and after a stun chain's first skill.
  if (!(chain && app.bcombo_num_idx > 1)) {
    if (app.btl_auto_flg || !effects_on(app)) {
      app.btlaniTime = 0;
    } else if (app.btlaniTime != 0) {
      --app.btlaniTime;
      app.btl_moji_flg |= moji::kCountdown;
      if (app.btlaniTime != 0) return;
    }
  }
  app.btl_moji_flg = 0;
  app.btlaniTime = 0;
  app.moji_time = 0;
  app.btl_pha = bpha::kAction;

  if ((app.btl_chr_flg2[u] & flg2_sealed) != 0) {
    refuse(gs, app, "発動出来る状態ではなかった", "Unable to unleash attack!", 0);
    return;
  }
  const bool shrunk = (app.btl_chr_flg2[u] & flg2_shrunk) != 0;
  if (shrunk && skill >= skl::kFirstBattleSkill && skill <= skl::kLastTrust) {
    refuse(gs, app, "体が小さくて発動できなかった", "Cannot cast due to being shrunk!", 0);
    return;
  }

  const bool pays = party && !app.repeat_flg && !chain;
  if (!party) app.btl_keep_sp = app.btl_chr_sp_write[u];  // what SP-counted hits read
  if (is_trust(skill)) {
    trust_pay(gs, app, user);
  } else if (pays && !party_pay(gs, app, user, r)) {
    return;
  }
  if (pays) {
    const int32_t c = btl_ply_chr_no(app, user);
    if (c >= 0) bskill_gauge_add(gs, app, c, kGaugeUse);
    Update_Counter(app, app.btl_com_dat == btl_act::kMagic ? kCounterMagic : kCounterSkills, 1);
  }

  int32_t efe = r[skl::kEffect];
  if (app.revival_cancel_flg && r[skl::kCode1] == skl::kRevive) {
    btl_msg_log_set2(gs, app,
                     text(gs, "レイズブレイクフィールドにより気絶回復効果が破棄された！",
                          "Revive effects eliminated by break field!"),
                     75);
    efe = kBreakFieldEffect;
  }

  if (r[skl::kCode2] == skl::kJoinAttack && !party && !kin_enough(app, user, r[skl::kParam2])) {
    refuse(gs, app, "スキルの発動に必要な仲間が足りない！", "Insufficient party members!", 0);
    return;
  }

  const int32_t t = app.Attack_Target;
  // Blown out of the battle, a quarter of the time it fades away at once.
  if (r[skl::kCode2] == skl::kFadeAway && r[skl::kCode1] == skl::kKnockAway && r[skl::kParam2] == -1 &&
      btl_chr_idx_ok(t) && app.btl_esc_flg && srnd(app) % 100 < 25 &&
      app.dam_keep_tbl[at(t)] < app.btl_chr_hp[at(t)]) {
    app.jyogai_flg = true;
    btl_chr_alpha_req_set(app, t, 0, kFadeTime, 0);
  }

  // The random hits have their own rhythm; the others land on the targets
  // one after another in area order.
  if (!skl::random_hit_group(r)) tag_req_wait_set(gs, app, t);

  app.ren_efe_req_flg = false;
  if (effects_shown(app)) effects_request(gs, app, user, efe);

  if (skl::random_hit_group(r)) skl_ran_dam_set(gs, app, user, r, chain);

  if (r[skl::kCode1] == skl::kCallAlly || r[skl::kCode1] == skl::kCallAllyAtOnce)
    btl_emy_nakama_yobu(gs, app, user, r);

  if (r[skl::kCode1] == skl::kPrayer) prayer_draw(app);

  gs.shared_data->wait_ofs = 0;
  time_charge(gs, app, user);
}

}  // namespace game
