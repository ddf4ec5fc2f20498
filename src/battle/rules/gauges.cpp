#include "battle/rules/gauges.h"

#include <algorithm>
#include <cstddef>

#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/equip_effects.h"
#include "state/equipment.h"
#include "state/party.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kTrustFromStory = 160;  // story variable 20 from which the trust gauge exists
constexpr int32_t kTrustPartySize = 5;
constexpr int32_t kSkillGaugeFull = 900;
constexpr int32_t kShortCutBonusFrom = 16;  // battle shortcut: every idle member gets two shares
constexpr int32_t kBonusShare = 50;

int32_t party_count(const GameLib& app) {
  return std::clamp<int32_t>(app.btl_ply_max, 0, kBtlPlySlots);
}

// Standing and never took a turn: earns the result bonus.
bool idle_member(const GameLib& app, int32_t i) {
  return app.btl_chr_hp[at(i)] > 0 && app.btl_chr_turn[at(i)] == 0;
}

}  // namespace

void tr_gauge_add(gameSystem& /*gs*/, GameLib& app, int32_t idx, int32_t add) {
  auto& sv = app.scr_hensu;
  if (player_num_get(app) < kTrustPartySize || sv[save_var::kBattleDisplayMode] < kTrustFromStory) return;
  int64_t gain = add;
  // Only a party member has jewels: a gain credited to an enemy stays as it is.
  if (gain > 0 && idx >= 0 && idx < party_count(app)) gain *= ace_soubi_chk(app, idx, jwl_trust) + 1;
  const int64_t g = std::clamp<int64_t>(sv[save_var::kTrustGauge] + gain, 0, kTrustFull);
  sv[save_var::kTrustGauge] = static_cast<int16_t>(g);
}

void bskill_gauge_add(gameSystem& /*gs*/, GameLib& app, int32_t chr, int32_t add) {
  if (chr < 0 || chr >= save_var::kCharacterCount) return;
  int16_t& gauge = app.scr_hensu[at(save_var::kSkillGauge + chr)];
  if (gauge >= kSkillGaugeFull) return;
  const int32_t k = btl_narabi_idx_get(app, chr);
  // Each bonus works on the gain as the one before left it.
  int64_t a = add;
  if (btl_jinkei_no_get(app) == jinkei_beat_strategy) a += a / 4;
  a += a * ace_soubi_chk(app, k, jwl_skill) * 25 / 100;
  a += a * (chr_amr_chk(app, k, amr_white_apron) ? 1 : 0) * 50 / 100;
  a += a * ace_soubi_chk(app, k, jwl_hi_skill) * 50 / 100;
  gauge = static_cast<int16_t>(std::clamp<int64_t>(gauge + a, 0, kSkillGaugeFull));
}

void bskill_bonus(gameSystem& gs, GameLib& app) {
  if (app.res_bonus_end_flg) return;
  app.res_bonus_end_flg = true;
  int32_t n = 0;
  for (int32_t i = 0; i < party_count(app); ++i)
    if (idle_member(app, i)) ++n;
  if (app.btl_short_cut_num >= kShortCutBonusFrom) n = 2;
  if (n < 1) return;
  for (int32_t i = 0; i < party_count(app); ++i) {
    const int32_t chr = btl_ply_chr_no(app, i);
    if (chr >= 0 && idle_member(app, i)) bskill_gauge_add(gs, app, chr, n * kBonusShare);
  }
}

}  // namespace game
