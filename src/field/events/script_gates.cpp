/*
 * Carries out sound, flag and variable requests given as plain numbers. Both writers return
 * silently on a refused index and share one lock, which scr_hensu_set writes, so an unlock has to
 * come before protected writes of either kind.
 */
#include "field/events/script_gates.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/game_phase.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kFreeFlagFirst = 53, kFreeFlagLast = 529;
constexpr int32_t kFreeVarFirst = 18, kFreeVarLast = 268;
constexpr int32_t kUnlockVar = 9999;

bool unlocked(const GameLib& app) {
  return app.scr_unprotect_flg == 1;
}

}  // namespace

void scr_snd_req(gameSystem& gs, GameLib& app, int32_t track, int32_t num) {
  if (track == 1) {
    snd_req_sub(gs, app, num, AudioTable::CH_SE);
    return;
  }
  if (track != 0) {
    snd_req_sub(gs, app, num, AudioTable::CH_SE_MAX);
    return;
  }
  if (num == bgm::kResume) {
    bgm_req(gs, app, app.bk_bgm);
  } else if (num == bgm::kStop) {
    // Read before bgm_stop runs, so the number kept for a later resume cannot depend on what
    // stopping does to it.
    app.bk_bgm = gs.shared_data->bgm_no;
    bgm_stop(gs, app);
  } else {
    bgm_req(gs, app, num);
    if (app.gamPha == pha::kFieldMessage) app.scr_hensu[save_var::kScriptSound] = se::kNone;
  }
}

void scr_flg_set(gameSystem& /*gs*/, GameLib& app, int32_t idx, int32_t data) {
  if (idx < 0 || idx >= save_flag::kCount) return;
  if ((idx < kFreeFlagFirst || idx > kFreeFlagLast) && !unlocked(app)) return;
  auto& flag = app.scr_flg[static_cast<size_t>(idx)];
  flag = static_cast<int8_t>(data);
  // Flag 31 lies outside the free range, so it is written directly, not through the guard.
  if (idx == save_flag::kWarpMenu && flag == 1) app.scr_flg[save_flag::kFlagCommand] = 2;
}

void scr_hensu_set(gameSystem& /*gs*/, GameLib& app, int32_t idx, int32_t data) {
  // Tested first, because the range check below would drop 9999; this also lets it work while
  // locked.
  if (idx == kUnlockVar) {
    app.scr_unprotect_flg = static_cast<int8_t>(data);
    return;
  }
  if (idx < 0 || idx >= save_var::kCount) return;
  if ((idx < kFreeVarFirst || idx > kFreeVarLast) && !unlocked(app)) return;
  auto& var = app.scr_hensu[static_cast<size_t>(idx)];
  var = static_cast<int16_t>(data);
  if (idx >= save_var::kConditionPerChar &&
      idx < save_var::kConditionPerChar + save_var::kConditionPerCharCount) {
    // Clamps the already narrowed value: 150 becomes 100, but 40000 is stored as -25536 and ends
    // as 0.
    var = std::clamp<int16_t>(var, 0, 100);
  }
}

}  // namespace game
