#include "battle/rules/effect_choice.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/scene_requests.h"
#include "data/tables/skill_data.h"
#include "state/equipment.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int32_t kEnemyAreaFirst = 9;
constexpr int32_t kEnemyBlowEffect = 2;
constexpr int32_t kHitWait = 10;
constexpr int32_t kBattleSkillFirst = 84, kBattleSkillLast = 153;
constexpr float kSizeMax = 3.0f;

constexpr size_t kColCode = 8, kColDrainMode = 11;
constexpr int16_t kCodeDrainIntoUser = 25;
// Drain modes of a code-25 skill: up to 3 nothing is shared; 5 shares a
// third of the amount as MP, 6 the amount as HP with a quarter of each
// share again as MP, any other the amount as HP.
constexpr int16_t kDrainNone = 3, kDrainMp = 5, kDrainHpMp = 6;
constexpr int32_t kDrainEffect = 12, kDrainEffectWait = 14;
constexpr int32_t kShareTime = 20, kShareWait = 24, kShareMpWait = 34;

constexpr std::array<int16_t, 6> kWeaponEffect{4, 5, 6, 7, 8, 2};

// A battle skill's effects by the user's character and the column of its
// area: further back, bigger.  Characters 5-7 have no sizes of their own
// and take character 0's.
constexpr std::array<std::array<float, 3>, 8> kBattleSkillSize{{
    {0.94f, 1.0f, 1.06f},
    {1.0f, 1.06f, 1.12f},
    {0.94f, 1.0f, 1.06f},
    {0.88f, 0.94f, 1.0f},
    {1.0f, 1.06f, 1.12f},
    {0.94f, 1.0f, 1.06f},
    {0.94f, 1.0f, 1.06f},
    {0.94f, 1.0f, 1.06f},
}};

int32_t cut100(float v) {
  return static_cast<int32_t>(v * 100.0f);
}

// The size of a battle skill's effects when party combatant `actor` uses it.
float battle_skill_size(const GameLib& app, int32_t actor) {
  if (!btl_chr_is_ply(app, actor)) return 1.0f;
  const int32_t chr = btl_ply_chr_no(app, actor);
  const int32_t col = app.btl_chr_area[at(actor)] % 3;
  if (chr < 0 || chr >= static_cast<int32_t>(kBattleSkillSize.size()) || col < 0) return 1.0f;
  return kBattleSkillSize[at(chr)][at(col)];
}

// Bigger monsters get bigger bursts.
float enemy_size(const GameLib& app, int32_t idx) {
  const int16_t cls = app.btl_chr_size[at(idx)];
  const bool sized = cls == 1 || cls == 2 || cls == 4;
  float f = cls == 2 ? 2.0f : cls == 4 ? 1.5f : cls == 1 ? 1.25f : 1.0f;
  if (app.big_emy_flg) f *= sized ? 1.2f : 1.4f;
  return std::min(f, kSizeMax);
}

// The share of the drained amount `drained` (positive) for each of the `n`
// standing members, at least 1.  A side whose members all stand to fall
// still counts as one, so whoever is shown gets the whole amount rather
// than a share of nobody.
int32_t drain_share(int64_t drained, int32_t n) {
  const int64_t v = drained / std::max(n, 1);
  return static_cast<int32_t>(std::clamp<int64_t>(v, 1, kDamValueMax));
}

// The drained amount shown on the user's side, counted once per step.
void drain_shares(gameSystem& gs, GameLib& app, int32_t actor, int16_t mode) {
  const bool party = btl_chr_is_ply(app, actor);
  const int32_t first = party ? 0 : btl_ply_count(app);
  const int32_t end = party ? btl_ply_count(app) : btl_chr_count(app);
  int32_t n = 0;
  for (int32_t c = first; c < end; ++c)
    if (app.btl_chr_hp_write[at(c)] > 0) ++n;

  const int64_t drained = -static_cast<int64_t>(app.btl_damage_point);
  const bool sparkle = !app.btl_auto_flg && app.sys_save[sys_byte::kBattleEffects] == 1;
  for (int32_t c = first; c < end; ++c) {
    if (app.btl_chr_hp[at(c)] < 1 || (app.btl_chr_flg[at(c)] & flg_excluded) != 0) continue;
    if (sparkle)
      app.battle_efe_idx =
          static_cast<int16_t>(btl_effect_set(gs, app, actor, c, kDrainEffect, kDrainEffectWait, 0));
    if (app.btl_damage_point == 0 || (app.btl_chr_flg[at(c)] & flg_excluded_reserved) != 0) {
      dam_draw_req(gs, app, c, 0, dam_kind::kPlain, kShareTime, kShareWait);
    } else if (mode == kDrainMp) {
      dam_draw_req(gs, app, c, drain_share(drained / 3, n), dam_kind::kMp, kShareTime, kShareWait);
    } else {
      const int32_t v = drain_share(drained, n);
      dam_draw_req(gs, app, c, v, dam_kind::kPlain, kShareTime, kShareWait);
      if (mode == kDrainHpMp)
        dam_draw_req(gs, app, c, v <= 3 ? 1 : v / 4, dam_kind::kMp, kShareTime, kShareMpWait);
    }
  }
}

}  // namespace

int32_t btl_effect_set(gameSystem& gs, GameLib& app, int32_t use_idx, int32_t tag_idx, int32_t efe_no,
                       int32_t wait, int32_t mode) {
  int32_t pos[3] = {0, 0, 0};
  efe_pos_set(gs, app, tag_idx, 0, pos);
  const float size = btl_efe_size_get(gs, app, tag_idx);
  Vec3 from, to;
  if (mode != 0) {
    from = tag_pos_vec_get(gs, app, use_idx);
    to = tag_pos_vec_get(gs, app, tag_idx);
  }
  return effect_request(gs, app, efe_no, pos[0], pos[1], pos[2], tag_idx + 1, wait, size, from.x, from.y,
                        from.z, to.x, to.y, to.z);
}

int32_t btl_nor_atk_efe_set(gameSystem& gs, GameLib& app, int32_t use_idx, int32_t tag_idx) {
  int32_t efe = kEnemyBlowEffect, wait = kHitWait;
  if (btl_chr_is_ply(app, use_idx)) {
    efe = get_btl_atk_efe_no(get_wep_type(btl_ply_chr_no(app, use_idx), 0));
    wait = app.atk_btl_wait + kHitWait;
  }
  return btl_effect_set(gs, app, use_idx, tag_idx - 1, efe, wait, 1);
}

int32_t get_btl_atk_efe_no(int32_t ply) {
  if (ply < 0 || ply >= static_cast<int32_t>(kWeaponEffect.size())) return kEnemyBlowEffect;
  return kWeaponEffect[at(ply)];
}

void efe_pos_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t /*mode*/, int32_t (&efe_pos)[3]) {
  efe_pos[0] = efe_pos[1] = efe_pos[2] = 0;
  if (!btl_chr_idx_ok(idx)) return;
  const size_t i = at(idx);
  if (idx < app.btl_ply_max) {
    if (i >= app.btl_chr_pos_dat.size()) return;
    const auto& row = app.btl_chr_pos_dat[i];
    // Each row further back stands a little deeper.
    efe_pos[0] = cut100(row[0]);
    efe_pos[1] = cut100(row[1]);
    efe_pos[2] = cut100(row[2] + 0.5f * static_cast<float>(app.btl_chr_pos[i]));
    return;
  }
  const int32_t cell = app.btl_chr_area[i] - kEnemyAreaFirst;
  efe_pos[0] = cut100(emy_pos_get(gs, app, idx, cell, 0));
  efe_pos[1] = cut100(emy_pos_get(gs, app, idx, cell, 1));
  efe_pos[2] = cut100(emy_pos_get(gs, app, idx, cell, 2) + app.btl_chr_pos_ofsz[i]);
  // Monsters 3 and 4 are drawn off their foot point.
  const int32_t e = btl_chr_emy_slot(app, idx);
  if (e >= 0 && (app.btl_emy_no[at(e)] == 3 || app.btl_emy_no[at(e)] == 4)) {
    efe_pos[0] -= 160;
    efe_pos[1] += 230;
  }
}

float btl_efe_size_get(gameSystem& /*gs*/, GameLib& app, int32_t idx) {
  if (app.skillIdxSta >= kBattleSkillFirst && app.skillIdxSta <= kBattleSkillLast)
    return battle_skill_size(app, app.btl_act_que_tbl[0]);
  if (!btl_chr_idx_ok(idx) || idx < app.btl_ply_max) return 1.0f;
  return enemy_size(app, idx);
}

void stat_chg_draw(gameSystem& gs, GameLib& app, int32_t /*idx*/, int32_t /*damage*/) {
  const int32_t s = app.skillIdxSta;
  const bool known = s >= 0 && s < static_cast<int32_t>(skill_data_tbl.size());
  stat_chg_draw_row(gs, app, known ? &skill_data_tbl[at(s)] : nullptr);
}

void stat_chg_draw_row(gameSystem& gs, GameLib& app, const std::array<int16_t, 14>* row) {
  app.btl_pha = bpha::kActEnd;
  const int32_t actor = btl_actor(app);
  if (row != nullptr && (*row)[kColCode] == kCodeDrainIntoUser && actor >= 0) {
    app.Attack_Target = static_cast<int16_t>(actor);
    const int16_t mode = (*row)[kColDrainMode];
    if (mode > kDrainNone) drain_shares(gs, app, actor, mode);
  }
  app.btl_damage_point = 0;
  app.btlaniTime = 0;
}

int32_t ace_shade_chk(gameSystem& /*gs*/, GameLib& app, int32_t idx) {
  if (app.btl_com_dat != btl_act::kMagic || !btl_chr_idx_ok(idx)) return 0;
  constexpr int32_t kUnreached = flg_magic_shield | flg_excluded | flg_excluded_reserved;
  return (app.btl_chr_flg[at(idx)] & kUnreached) != 0 ? 1 : 0;
}

}  // namespace game
