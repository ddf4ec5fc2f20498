/*
 * Raises and lowers the four battle parameters, keeping each buff value in step with its two
 * status bits and its duration. The group functions split into four calls of para_chg_dat_set,
 * which works out what the limit leaves of a change, stores it and requests the word to show.
 * attack_hit_flg carries the result out and is reset by each single change, so after
 * para_all_up_set it speaks for the last of the four only.
 */
#include "battle/rules/param_changes.h"

#include <cstddef>

#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/status_counters.h"
#include "battle/rules/status_rules.h"
#include "state/equipment.h"

namespace game {

namespace {

constexpr int32_t kWordTime = 10;
constexpr int32_t kEnemyIconTime = 50;
constexpr int32_t kWordStep = 6;  // frames between the four words of a group change
constexpr int32_t kFirstCheck = 5, kSureEnd = 8;
constexpr int32_t kDownLimit = -50, kBossDownLimit = -25;
constexpr int16_t kVanishing = 8;  // a buff that lands on 8 is no buff

// The buff value, its status pair and duration slot of change kind `mode`.
struct Target {
  int16_t* value;
  int32_t raised, lowered, slot;
};

// Raising and lowering kinds of one parameter share a remainder of 4, so both reach the same buff.
Target param_of(GameLib& app, size_t c, int32_t mode) {
  switch (mode % 4) {
    case 0:
      return {&app.btl_chr_add_agl[c], 0x01, 0x10, 11};
    case 1:
      return {&app.btl_chr_add_str[c], 0x02, 0x20, 9};
    case 2:
      return {&app.btl_chr_add_def[c], 0x04, 0x40, 10};
    default:
      return {&app.btl_chr_add_mnd[c], 0x08, 0x80, 12};
  }
}

// Kind `mode`'s change of buff `b` by `a` held to `limit`; 0 when nothing
// changes.
int32_t change_left(int32_t mode, int32_t b, int32_t a, int32_t limit) {
  // A buff of 40 raised by 20 under a limit of 50 gains 10; at 50 it gains nothing.
  if (mode >= para_agl_up && mode <= para_mnd_up) {
    if (b + a > limit) a = limit - b;
    return a >= 1 ? a : 0;
  }
  if (mode >= para_agl_down && mode <= para_mnd_down) {
    // With a limit of -25, a buff already at -40 would give +15; the sign test below turns that
    // into 0, so a lowering never lifts a buff.
    if (b + a < limit) a = limit - b;
    return a < 0 ? a : 0;
  }
  return 0;
}

}  // namespace

int32_t para_down_limit(const GameLib& app, int32_t idx) {
  return !app.btl_esc_flg && btl_chr_is_emy(app, idx) ? kBossDownLimit : kDownLimit;
}

void para_chg_dat_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t chg_num, int32_t wait, int32_t mode,
                      int32_t s_tim, int32_t e_tim, int32_t d_flg, int32_t max, int32_t miss_flg) {
  // Cleared before the index check, so a bad index also reports no hit.
  app.attack_hit_flg = false;
  if (!btl_chr_idx_ok(idx)) return;
  const auto c = at(idx);
  const bool lower = mode >= para_agl_down && mode <= para_mnd_down;
  // The hard target defence blocks changes both ways, the jewel only lowering. A spared target
  // still gets the plain word if miss_flg asks for it.
  const bool spared = app.btl_chr_def[c] == kBtlHardTargetDef ||
                      (lower && btl_chr_is_ply(app, idx) && ace_soubi_chk(app, idx, jwl_maid_brand) > 0);
  if (!spared && mode >= para_agl_up && mode <= para_mnd_down) {
    const Target t = param_of(app, c, mode);
    const int32_t a = change_left(mode, *t.value, chg_num, max);
    if (a != 0) {
      int16_t b = static_cast<int16_t>(*t.value + a);
      // A buff of -2 raised by 10 lands on 8 and is stored as 0. It still counts as a hit, and
      // neither status bit stays on.
      if (b == kVanishing) b = 0;
      *t.value = b;
      app.attack_hit_flg = true;
      if (b >= 1) {
        btl_stat_flg_set(app, idx, t.raised, 0);
        btl_stat_flg_set(app, idx, t.lowered, 1);
      } else {
        btl_stat_flg_set(app, idx, t.raised, 1);
        btl_stat_flg_set(app, idx, t.lowered, b < 0 ? 0 : 1);
      }
      stat_counter_set_sub(app, idx, t.slot, s_tim, e_tim, 0);
    }
    // The second value mirrors this buff, and is copied even when the change came to nothing.
    if (mode == para_mnd_up || mode == para_mnd_down) app.btl_chr_add_mdef[c] = app.btl_chr_add_mnd[c];
  }
  if (app.attack_hit_flg) {
    dam_draw_req(gs, app, idx, 0, d_flg, kWordTime, wait);
    const int32_t e = btl_chr_emy_slot(app, idx);
    if (e >= 0) app.stat_icon_draw_time[at(e)] = kEnemyIconTime;
  } else if (miss_flg != 0) {
    dam_draw_req(gs, app, idx, 0, dam_kind::kPlain, kWordTime, wait);
  }
}

void para_all_up_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dat, int32_t wait) {
  for (int32_t k = 0; k < 4; ++k)
    para_chg_dat_set(gs, app, idx, dat, wait + kWordStep * k, para_agl_up + k, kFirstCheck, kSureEnd,
                     dam_kind::kUpFirst + k, kParaUpLimit, 1);
}

void para_all_down_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dat, int32_t rnd, int32_t wait,
                       int32_t mode) {
  if (!btl_chr_idx_ok(idx)) return;
  // One draw decides for all four parameters; an rnd of 100 lets every draw through.
  if (srnd(app) % 100 >= rnd) return;
  // A nonzero mode allows -50 even on an enemy that para_down_limit would hold to -25.
  const int32_t limit = mode != 0 ? kDownLimit : para_down_limit(app, idx);
  for (int32_t k = 0; k < 4; ++k)
    para_chg_dat_set(gs, app, idx, -dat, wait + kWordStep * k, para_agl_down + k, kFirstCheck, kSureEnd,
                     dam_kind::kDownFirst + k, limit, 1);
  // Set again because each call above resets it: once the draw is passed the group counts as a
  // hit, even with all four already at the limit.
  app.attack_hit_flg = true;
}

}  // namespace game
