/*
 * Starts timed states by writing a slot's three counter bytes and, for the death countdown, a bit
 * in btl_chr_flg. Slot writes here go through stat_counter_set_sub, which checks the indices,
 * applies the enemy shortening and saturates the values. dcount_dat_set raises its flag and then
 * fills the slot, and the two belong together.
 */
#include "battle/rules/status_counters.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "state/equipment.h"

namespace game {

namespace {

constexpr int32_t kLastShortenedSlot = 7;  // ailments, Rage and Idle
constexpr int32_t kBossLength = 2;         // enemies of battles that cannot be escaped
constexpr int32_t kGiantLength = 3;        // giant variants and group leaders
constexpr int32_t kDeathJewel = 376;       // no countdown at all
constexpr int32_t kLongCountJewel = 348;   // the countdown runs twice as long

// Saturates, since a bare cast would wrap: 200 is stored as 127, not as -56.
int8_t counter_byte(int32_t v) {
  return static_cast<int8_t>(std::clamp<int32_t>(v, INT8_MIN, INT8_MAX));
}

// Replaces the length rather than capping it: with `to` 2, a 5 becomes 2, but so does a 1.
int32_t shorten(int32_t v, int32_t to) {
  return v != 0 ? to : 0;
}

// Jewels on the board of a party combatant; an enemy has none.
int32_t btl_jewels(const GameLib& app, int32_t idx, int32_t item) {
  if (idx < 0 || idx >= app.btl_ply_max) return 0;
  return ace_soubi_chk(app, idx, item);
}

}  // namespace

void stat_counter_set_sub(GameLib& app, int32_t idx, int32_t slot, int32_t first, int32_t last,
                          int32_t mode) {
  // Slot -1, which timed() in status_rules.cpp gives for a status without a counter, is dropped
  // here.
  if (!btl_chr_idx_ok(idx) || slot < 0 || slot >= kBtlStatSlots) return;
  const size_t c = at(idx);
  // Poison runs its full length on anyone.
  if (mode == 0 && slot <= kLastShortenedSlot && slot != kStatSlotPoison && btl_chr_is_emy(app, idx)) {
    if (!app.btl_esc_flg) {
      first = shorten(first, kBossLength);
      last = shorten(last, kBossLength);
    } else if ((app.btl_chr_flg2[c] & (flg2_big | flg2_leader)) != 0) {
      first = shorten(first, kGiantLength);
      last = shorten(last, kGiantLength);
    }
  }
  app.btl_chr_stat_counter[c][at(slot)] = 0;
  app.btl_stat_chk_start_cnt[c][at(slot)] = counter_byte(first);
  app.btl_stat_chk_max_cnt[c][at(slot)] = counter_byte(last);
}

void stat_counter_set(GameLib& app, int32_t idx, int32_t slot, int32_t first, int32_t last) {
  stat_counter_set_sub(app, idx, slot, first, last, 0);
}

void btl_chr_flg_set(GameLib& app, int32_t idx, int32_t flg) {
  if (!btl_chr_idx_ok(idx)) return;
  app.btl_chr_flg[at(idx)] |= flg;
  app.attack_hit_flg = true;
  if (app.req_dam_tbl[0][0] == -1) {
    app.btl_pha = bpha::kAftermath;
    app.btlaniTime = 0;
  }
}

void dcount_dat_set(GameLib& app, int32_t idx, int32_t num) {
  if (!btl_chr_idx_ok(idx) || btl_jewels(app, idx, kDeathJewel) != 0) return;
  btl_chr_flg_set(app, idx, flg_death_count);
  // Clamping before the doubling keeps the product from overflowing; 100 doubles to 200 and is
  // then stored as 127.
  num = std::clamp<int32_t>(num, INT8_MIN, INT8_MAX);
  if (btl_jewels(app, idx, kLongCountJewel) != 0) num *= 2;
  // Slot 17 lies past kLastShortenedSlot, so mode 0 leaves an enemy's countdown whole.
  stat_counter_set_sub(app, idx, kStatSlotDeathCount, num, num, 0);
}

}  // namespace game
