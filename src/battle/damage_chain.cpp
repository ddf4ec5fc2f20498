/*
 * Two read-only queries over the combatants' parallel arrays: whether a combatant stays up at 0
 * HP, and how many of one side still stand.
 */
#include "battle/damage_chain.h"

#include <algorithm>
#include <cstddef>

#include "battle/combatants.h"
#include "data/game_lib.h"
#include "state/equipment.h"

namespace game {

namespace {

constexpr int32_t kDeadEndJewel = 336;
constexpr int32_t kAbsoluteFormation = 12;
constexpr int32_t kStillStatus = 0x400 | 0x800;  // paralysed, asleep
constexpr int32_t kPartySlots = 5;

size_t at(int32_t i) {
  return static_cast<size_t>(i);
}

}  // namespace

bool non_death_chk(const GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return false;
  // The formation protects only indices inside both the party's count and its five slots; any
  // other combatant needs the jewel.
  const bool party = idx < app.btl_ply_max && idx < kPartySlots;
  if (party && app.btl_jinkei_type == kAbsoluteFormation) return true;
  return ace_soubi_chk(app, idx, kDeadEndJewel) != 0;
}

int32_t living_chr_get(const GameLib& app, int32_t mode) {
  const int32_t total = std::clamp<int32_t>(app.btl_chr_max, 0, 11);
  const int32_t party = std::clamp<int32_t>(app.btl_ply_max, 0, total);
  // With 4 party members and 7 combatants, mode 1 scans slots 4 to 6, any other mode 0 to 3.
  const int32_t lo = mode == 1 ? party : 0, hi = mode == 1 ? total : party;
  int32_t n = 0;
  for (int32_t c = lo; c < hi; ++c) {
    if (app.btl_chr_hp_write[at(c)] <= 0) continue;
    if (mode == 2 && (app.btl_chr_stat[at(c)] & kStillStatus) != 0) continue;
    ++n;
  }
  return n;
}

}  // namespace game
