// Levels and experience.  Each character keeps only the experience still
// needed for its next level; a victory takes the award off it and counts
// every exhausted amount as a pending level of the battle slot, which the
// result screen then applies one level at a time.
#include "state/levels.h"

#include <algorithm>

#include "base/codes/capacities.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/numbering.h"
#include "data/tables/party_tables.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kTopLevel = kLevelIndexMax;
constexpr int kBattleSlots = static_cast<int>(cap::kBattleParty);  // party slots 0-4 fight
constexpr int16_t kFullSkillGauge = 900;
constexpr int kMaxPending = 127;  // what one counter entry holds

bool valid_chr(int32_t chr) {
  return chr >= 0 && chr < save_var::kCharacterCount;
}

// Wrapping 32-bit sum, as the two-word values behave.
int32_t wrap_add(int32_t a, int64_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(a) + b));
}

}  // namespace

int32_t next_level_exp(int32_t lv) {
  if (lv < 98) return ply_next_lv[static_cast<size_t>(std::max(lv, 0))];
  // From level index 98 on, one amount per band of 100 levels.
  const int32_t band = std::min((lv - 99) / 100, 7);
  return ply_next_lv2[static_cast<size_t>(std::max(band, 0))];
}

int32_t exp_dat_set(GameLib& app, int32_t i, int32_t num) {
  const int32_t c = btl_slot_chr(app, i);
  if (c < 0) return 0;
  if (hensu32_get(app, save_var::hp(c)) < 1) return 0;
  if ((app.btl_chr_flg[static_cast<size_t>(i)] & flg_excluded) != 0) return 0;

  const int exp_n = save_var::exp_to_next(c);
  int32_t exp = wrap_add(hensu32_get(app, exp_n), -int64_t{num});
  const int32_t lv = hensu_get(app, save_var::kLevel + c);
  auto& pending = app.lvup_cnt[0][static_cast<size_t>(i)];
  int32_t count = 0;
  // The surplus of each exhausted level carries into the next.
  while (exp < 1) {
    if (lv + pending > kTopLevel - 1) {
      exp = 0;
      break;
    }
    if (pending >= kMaxPending) break;  // the rest waits for the next award
    ++pending;
    exp = wrap_add(exp, next_level_exp(lv + pending));
    ++count;
  }
  hensu32_set(app, exp_n, exp);
  return count;
}

void lvup_dat_set(GameLib& app, int32_t chr, int32_t exp_flg) {
  if (!valid_chr(chr)) return;
  const int32_t lv = hensu_get(app, save_var::kLevel + chr);
  for (int32_t k = 0; k < 6; ++k) {
    lv_base_data_put(app, k, chr, lv_base_data_get(k, chr, lv));
    stat_add_set(app, chr, k, 0, 1);
  }
  // A new level restores HP and MP in full.
  hensu32_set(app, save_var::hp(chr), chr_para_get(app, chr, 8));
  hensu_set(app, save_var::kMp + chr,
            int64_t{hensu_get(app, save_var::kMpMaxBase + chr)} +
                hensu_get(app, save_var::kMpItemBonus + chr) +
                hensu_get(app, save_var::kMpPercentBonus + chr));

  const int exp_n = save_var::exp_to_next(chr);
  if (lv >= kTopLevel)
    hensu32_set(app, exp_n, 0);
  else if (exp_flg == 2)
    hensu32_set(app, exp_n, next_level_exp(lv));
  else if (exp_flg == 0)
    hensu32_set(app, exp_n, wrap_add(hensu32_get(app, exp_n), next_level_exp(lv)));
}

void lvup_apply_one(GameLib& app, int32_t i) {
  const int32_t c = btl_slot_chr(app, i);
  if (c < 0) return;
  auto& pending = app.lvup_cnt[0][static_cast<size_t>(i)];
  if (pending < 1) return;
  --pending;
  const int32_t lv = hensu_get(app, save_var::kLevel + c);
  hensu_set(app, save_var::kLevel + c, std::min(lv + 1, kTopLevel));
  lvup_dat_set(app, c, 1);
  hensu_set(app, save_var::kSkillGauge + c, kFullSkillGauge);
}

int32_t party_lvup_ani_end_chk(const GameLib& app, int32_t time) {
  if (time == -1) {
    for (size_t k = 0; k < app.lvup_cnt.size(); ++k)
      for (size_t s = 0; s < kBattleSlots; ++s)
        if (app.lvup_cnt[k][s] >= 1 || app.lvup_ani[k][s] >= 1) return 1;
    return 0;
  }
  for (size_t s = 0; s < kBattleSlots; ++s)
    if (app.lvup_ani[0][s] == time) return 1;
  return 0;
}

}  // namespace game
