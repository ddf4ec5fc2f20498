#include "battle/scene/attack_setup.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <span>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/battle_sound.h"
#include "battle/rules/combatants.h"
#include "battle/rules/confusion.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/gauges.h"
#include "battle/rules/hit_rules.h"
#include "battle/rules/message_log.h"
#include "battle/rules/targets.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/motion_queues.h"
#include "battle/scene/target_cursor.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/skill_data.h"
#include "data/texts/text_tables.h"
#include "graphics/model3d.h"
#include "platform/scene3d.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int8_t kStepTime = 5;  // the attacker's step to its target
constexpr int8_t kAttackFrames = 15;
constexpr int8_t kAutoAttackFrames = 9;
constexpr int32_t kAttackGauge = 10;
constexpr int32_t kItemGauge = 5;
constexpr float kStepFov = 20;
constexpr float kStepDepth = 1.5f;  // the pair stands this much nearer the camera

constexpr int32_t kLunaticChance = 49;  // srnd % 100 at most this: the jewel picks the target
constexpr int32_t kWeaponSkillChance = 32;
constexpr int32_t kWeaponEffectWait = 10;

constexpr int32_t kItemUsedWait = 20;
constexpr int8_t kItemEffectDelay = 32;
constexpr int32_t kItemHitWait = 34;
constexpr int32_t kItemHitStep = 5;
constexpr int8_t kSceneDim = 10;
constexpr int8_t kLastDrawPosition = 6;
constexpr int32_t kReviveNullifiedEffect = 306;
constexpr int32_t kReviveNullifiedTime = 75;
constexpr int32_t kLastListedItem = 89;  // use items: their last unit leaves the owned-item list

// Effect row columns and bits of item_effect_no_tbl.
constexpr size_t kEfeColEffect = 0, kEfeColRange = 1, kEfeColBits = 2, kEfeColSkill = 4;
constexpr int32_t kBitHp = 0x1, kBitMp = 0x2, kBitRevive = 0x20, kBitFullRestore = 0x2000000;
constexpr size_t kDatColGrade = 2;
constexpr size_t kSklColKind = 2;
constexpr int32_t kSklKindMultiHit = 1;

// Grades of the heal tables' first rows.
constexpr int32_t kGradeHp = 1, kGradeMp = 9, kGradeHpMp = 14;

// The weapons whose normal attack takes a shape, by range code.
struct WeaponRange {
  int32_t wep, range;
};
constexpr std::array<WeaponRange, 4> kWeaponRanges{{
    {wep_dream_whip, 6},
    {wep_call_me_queen, 15},
    {wep_spiral_tail, 9},
    {wep_gaias_breath, 9},
}};

// The weapons that may add a spell to a hit: its skill, range code and
// effect, and whether the effect shows on every target of the spell.
struct WeaponSkill {
  int32_t wep, skill, range, efe;
  bool every_target;
};
constexpr std::array<WeaponSkill, 4> kWeaponSkills{{
    {wep_cosmic_whip, 33, 6, 360, true},
    {wep_maidnic_whip, 59, 15, 399, true},
    {wep_black_lotus, 37, 15, 361, true},
    {wep_ultimate_fan, 54, 15, 60, false},
}};

constexpr std::string_view kReviveNullified = "リヴァイブレイクフィールドにより気絶回復効果が破棄された！";
constexpr std::string_view e_kReviveNullified = "Revive effects were nullified!";

int32_t actor(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  return btl_chr_idx_ok(a) ? a : -1;
}

bool is_party(const GameLib& app, int32_t idx) {
  return btl_chr_idx_ok(idx) && idx < app.btl_ply_max;
}

// Battle effects on and the battle not in auto mode.
bool effects_shown(const GameLib& app) {
  return app.sys_save[sys_byte::kBattleEffects] == 1 && !app.btl_auto_flg;
}

void gauge_add(gameSystem& gs, GameLib& app, int32_t idx, int32_t add) {
  if (!is_party(app, idx)) return;
  const int32_t c = btl_ply_chr_no(app, idx);
  if (c >= 0) bskill_gauge_add(gs, app, c, add);
}

int32_t list_len(const GameLib& app) {
  return std::clamp<int32_t>(app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size()));
}

int32_t list_entry(const GameLib& app, int32_t k) {
  if (k < 0 || k >= list_len(app)) return -1;
  const int32_t t = app.btl_tag_set_tbl[at(k)];
  return btl_chr_idx_ok(t) ? t : -1;
}

int32_t target_count(const GameLib& app) {
  int32_t n = 0;
  for (int32_t k = 0; k < list_len(app); ++k) n += list_entry(app, k) != -1 ? 1 : 0;
  return n;
}

int32_t weapon_range(const GameLib& app, int32_t idx) {
  for (const WeaponRange& w : kWeaponRanges)
    if (chr_wep_chk(app, idx, w.wep)) return w.range;
  return 0;
}

const WeaponSkill* weapon_skill(const GameLib& app, int32_t idx) {
  for (const WeaponSkill& w : kWeaponSkills)
    if (chr_wep_chk(app, idx, w.wep)) return &w;
  return nullptr;
}

// A member striking a lone enemy steps up to it: the enemy comes forward to
// the member's depth and the member stops just short of its box.
void step_to(gameSystem& gs, GameLib& app, int32_t atk, int32_t tag) {
  const Vec3 a = btl_chr_model_pos(gs, app, atk);
  const Vec3 e = btl_chr_model_pos(gs, app, tag);
  const float z = a.z + kStepDepth;
  M_postTranslate2(gs, btl_chr_model_slot(app, tag), e.x, e.y, z);
  const int32_t w = btl_mon_tap_box(app.btl_chr_img_no[at(tag)]).w;
  const Vec3 goal{e.x - (static_cast<float>(w) / 200 + 1), e.y, z};
  btl_chr_trans_req_set_sub(app, atk, goal, kStepFov, app.atk_btl_wait, 0, 0);
}

// An effect on combatant `tag`, at its effect position, `from` and `to` the
// places it travels between.
int32_t effect_on(gameSystem& gs, GameLib& app, int32_t efe, int32_t tag, int32_t mode, int32_t wait,
                  float size, Vec3 from, Vec3 to) {
  int32_t p[3] = {0, 0, 0};
  efe_pos_set(gs, app, tag, 0, p);
  return effect_request(gs, app, efe, p[0], p[1], p[2], mode, wait, size, from.x, from.y, from.z, to.x, to.y,
                        to.z);
}

// A hit of a spell-carrying weapon: the spell's targets get its effect and
// the resolver adds its damage to the blow; the list is the attack's again.
void weapon_spell(gameSystem& gs, GameLib& app, const WeaponSkill& w, int32_t tag, int32_t range) {
  btl_target_reset(gs, app);
  app.btl_com_dat = btl_act::kMagic;
  app.skillIdxSta = static_cast<int16_t>(w.skill);
  skl_target_set(gs, app, tag, w.range, app.area_check);
  item_kouka_msg_set(gs, app, w.wep, 1);
  app.btl_com_dat = btl_act::kAttack;
  if (effects_shown(app)) {
    for (int32_t k = 0; k < list_len(app); ++k) {
      const int32_t t = list_entry(app, k);
      if (t == -1) continue;
      app.battle_efe_idx = static_cast<int16_t>(
          effect_on(gs, app, w.efe, t, t + 1, kWeaponEffectWait, btl_efe_size_get(gs, app, t), {}, {}));
      if (!w.every_target) break;
    }
  }
  app.fa_tuika_dam_flg = true;
  btl_target_reset(gs, app);
  skl_target_set(gs, app, tag, range, app.area_check);
}

// The amount a healing item restores by its effect bits and grade: -1 when
// it heals neither HP nor MP, or its grade is outside its table.
int32_t heal_amount(int32_t bits, int32_t grade) {
  const bool hp = (bits & kBitHp) != 0, mp = (bits & kBitMp) != 0;
  auto pick = [](const auto& tbl, int32_t g) -> int32_t {
    return g >= 0 && g < static_cast<int32_t>(tbl.size()) ? tbl[at(g)] : -1;
  };
  if (hp && mp) return pick(item_heal_hmp_add_tbl[1], grade - kGradeHpMp);
  if (hp) return pick(item_heal_hp_add_tbl, grade - kGradeHp);
  if (mp) return pick(item_heal_mp_add_tbl, grade - kGradeMp);
  return -1;
}

// The item at place `i_idx` of the battle item list; -1 for a place or an
// item number from nowhere.
int32_t listed_item(const GameLib& app, int32_t i_idx) {
  if (i_idx < 0 || i_idx >= static_cast<int32_t>(app.have_item_list.size())) return -1;
  const int32_t n = app.have_item_list[at(i_idx)];
  return n >= 0 && n < kItemCount ? n : -1;
}

int32_t column(std::span<const int32_t> row, size_t c, int32_t none) {
  return c < row.size() ? row[c] : none;
}

// A skill item's hits, all on the first target, each a 1-point request a
// few frames after the one before.
void item_hits(gameSystem& gs, GameLib& app, int32_t atk, int32_t efe) {
  const int32_t tag = app.Attack_Target;
  if (!btl_chr_idx_ok(tag)) return;
  const auto t = at(tag);
  const bool shown = effects_shown(app);
  const int32_t hp = btl_chr_idx_ok(atk) ? app.btl_chr_hp_write[at(atk)] : 0;
  const int32_t sp = btl_chr_idx_ok(atk) ? app.btl_chr_sp_write[at(atk)] : 0;
  const int32_t h = skl_atk_num_get(app, app.skillIdxSta, hp, sp);
  const Vec3 from = tag_pos_vec_get(gs, app, atk);
  const Vec3 to = tag_pos_vec_get(gs, app, tag);
  int32_t w = kItemHitWait;
  for (int32_t k = 0; k < h; ++k) {
    if (shown) {
      const int32_t e = list_entry(app, k);
      const float size = btl_efe_size_get(gs, app, e != -1 ? e : tag);
      app.battle_efe_idx = static_cast<int16_t>(effect_on(gs, app, efe, tag, e + 1, w, size, from, to));
    }
    const int32_t r = dam_draw_req_sub(gs, app, tag, 1, w + 1, dam_kind::kItemHit);
    app.btl_damage_point = r;
    app.dam_keep_tbl[t] -= r;
    if (app.dam_keep_tbl[t] >= app.btl_chr_hp[t])
      app.over_kill_num[t] = static_cast<int8_t>(app.over_kill_num[t] + 1);
    if (shown) {
      app.skl_effect_on = true;
      app.ambient_light_chg_tim = kSceneDim;
    }
    app.dam_draw_position = app.dam_draw_position >= kLastDrawPosition
                                ? int8_t{0}
                                : static_cast<int8_t>(app.dam_draw_position + 1);
    w += kItemHitStep;
  }
}

// The item's effect on each target; a revival that a field cancels shows
// the cancel's effect and says so.
void item_effects(gameSystem& gs, GameLib& app, int32_t atk, std::span<const int32_t> row) {
  const int32_t bits = column(row, kEfeColBits, 0);
  const Vec3 from = tag_pos_vec_get(gs, app, atk);
  for (int32_t k = 0; k < list_len(app); ++k) {
    const int32_t t = list_entry(app, k);
    if (t == -1) continue;
    int32_t e = column(row, kEfeColEffect, -1);
    bool request = true;
    if (app.revival_cancel_flg && (bits & (kBitRevive | kBitFullRestore)) != 0) {
      btl_msg_log_set(gs, app, gs.japan ? kReviveNullified : e_kReviveNullified, "", kReviveNullifiedTime);
      e = kReviveNullifiedEffect;
    } else if (k > 0 && e < 0) {
      request = false;  // one effect covers the whole group
    }
    if (request) {
      const int32_t s = effect_on(gs, app, std::abs(e), t, t + 1, app.btl_req_wait_time[at(t)],
                                  btl_efe_size_get(gs, app, t), from, tag_pos_vec_get(gs, app, t));
      if (s != -1) app.battle_efe_idx = static_cast<int16_t>(s);
    }
    app.skl_effect_on = true;
    app.ambient_light_chg_tim = kSceneDim;
  }
  app.not_flip_cnt = 3;
}

}  // namespace

void btl_attack_dat_set(gameSystem& gs, GameLib& app) {
  app.atk_btl_wait = kStepTime;
  app.startbtlaniTime = kAttackFrames;
  app.btlaniTime = kAttackFrames;
  app.skillIdxSta = 0;
  app.selBtl = btl_cmd::kAttack;
  app.atk_auto_flg = app.btl_auto_flg;
  if (app.btl_auto_flg) {
    app.atk_btl_wait = 0;
    app.btlaniTime = kAutoAttackFrames;
  }
  app.btl_com_dat = btl_act::kAttack;
  app.btl_effect = btl_anim::kPartyAttack;
  app.btl_pha = bpha::kAction;
  const int32_t a = actor(app);
  if (a == -1) return;
  app.btl_chr_flg[at(a)] |= flg_stepped_forward;
  gauge_add(gs, app, a, kAttackGauge);
}

int16_t nor_atk_tag_set(gameSystem& gs, GameLib& app, int32_t act_chr_idx, int32_t tag_idx) {
  dam_sound_reset(gs, app);
  btl_target_reset(gs, app);
  const bool ok = btl_chr_idx_ok(act_chr_idx);
  if (ok && ((app.btl_chr_stat[at(act_chr_idx)] & stat_confusion) != 0 ||
             (is_party(app, act_chr_idx) && ace_soubi_chk(app, act_chr_idx, jwl_lunatic) > 0 &&
              srnd(app) % 100 <= kLunaticChance)))
    tag_idx = konran_skl_tag_chk(gs, app, act_chr_idx, tag_idx, 0);

  const int32_t range = weapon_range(app, act_chr_idx);
  skl_target_set(gs, app, tag_idx, range, app.area_check);

  const int32_t n = target_count(app);
  if (n == 1) {
    int32_t lone = -1;
    for (int32_t k = 0; k < list_len(app) && lone == -1; ++k) lone = list_entry(app, k);
    if (btl_chr_is_emy(app, lone) && is_party(app, act_chr_idx) && btl_ply_chr_no(app, act_chr_idx) != 1)
      step_to(gs, app, act_chr_idx, lone);
  } else if (n > 1) {
    app.atk_btl_wait = 0;  // it strikes them all from its place
  }

  const WeaponSkill* spell = weapon_skill(app, act_chr_idx);
  const bool hit_effects = effects_shown(app) && !app.btl_auto_flg_chg_chk_flg;
  for (int32_t k = 0; k < list_len(app); ++k) {
    const int32_t t = list_entry(app, k);
    if (t == -1) continue;
    atk_hit_chk(gs, app, act_chr_idx, t, 0);
    app.nor_atk_hit_flg[at(t)] = app.attack_hit_flg;
    if (!app.attack_hit_flg) continue;
    if (hit_effects)
      app.battle_efe_idx = static_cast<int16_t>(btl_nor_atk_efe_set(gs, app, act_chr_idx, t + 1));
    if (srnd(app) % 100 <= kWeaponSkillChance && spell != nullptr)
      weapon_spell(gs, app, *spell, tag_idx, range);
  }
  return static_cast<int16_t>(tag_idx);
}

void btl_item_use_dat_set(gameSystem& gs, GameLib& app, int32_t i_idx, int32_t mode, int32_t tag) {
  const int32_t n = listed_item(app, i_idx);
  const std::span<const int32_t> row = n >= 0 && n < static_cast<int32_t>(item_effect_no_tbl.size())
                                           ? item_effect_no_tbl[at(n)]
                                           : std::span<const int32_t>{};
  btl_item_use_dat_set(gs, app, i_idx, mode, tag, row);
}

void btl_item_use_dat_set(gameSystem& gs, GameLib& app, int32_t i_idx, int32_t mode, int32_t tag,
                          std::span<const int32_t> row) {
  app.btl_com_dat = btl_act::kItem;
  app.btl_effect = btl_anim::kItem;
  app.btl_pha = bpha::kAction;
  btl_target_reset(gs, app);

  // A list position or item number from nowhere uses nothing: the action
  // then has no target and ends at once.
  const int32_t n = listed_item(app, i_idx);
  if (n < 0) return;
  auto& held = app.scr_flg[at(save_flag::kItemHeld + n)];
  held = static_cast<int8_t>(held - 1);
  if (held <= 0 && n <= kLastListedItem) have_item_list_reset(app);

  const int32_t a = actor(app);
  if (a != -1) app.btl_chr_flg[at(a)] |= flg_item_used;
  app.moji_time = kItemUsedWait;

  if (mode == 1) {
    app.btl_damage_point =
        heal_amount(column(row, kEfeColBits, 0), column(item_dat_tbl[at(n)], kDatColGrade, 0));
  } else if (mode == 0) {
    if (a != -1) {
      app.btl_chr_alpha[at(a)] = 100;
      const auto& col = app.btl_chr_col[at(a)];
      g3d_col_set_chr_sub(gs, app, a, col[0], col[1], col[2], 1.0f, 0, 0);
    }
    app.skillIdxSta = static_cast<int16_t>(column(row, kEfeColSkill, 0));
  }

  skl_target_set(gs, app, tag, column(row, kEfeColRange, -1), app.area_check);
  tag_req_wait_set(gs, app, tag);
  app.Attack_Target = app.btl_tag_set_tbl[0];
  const bool shown = effects_shown(app);
  if (shown) app.btl_acm_mov_wait = kItemEffectDelay;

  const int32_t skill = app.skillIdxSta;
  const bool attacks = mode == 0 && skill >= 0 && skill < static_cast<int32_t>(skill_data_tbl.size()) &&
                       skill_data_tbl[at(skill)][kSklColKind] == kSklKindMultiHit;
  if (attacks) {
    item_hits(gs, app, a, column(row, kEfeColEffect, -1));
  } else if (shown) {
    item_effects(gs, app, a, row);
  }

  const auto& names = gs.japan ? item_nam_tbl : e_item_nam_tbl;
  btl_msg_log_set(gs, app, names[at(n)], "", -1);
  gauge_add(gs, app, a, kItemGauge);
}

}  // namespace game
