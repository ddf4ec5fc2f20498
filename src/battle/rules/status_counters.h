// Starting a combatant's timed states: the status counter slots with the
// shortening enemies get, the flag mark that ends an action when nothing is
// left to show, and the death countdown.
//
// A slot holds three signed bytes (btl_chr_stat_counter,
// btl_stat_chk_start_cnt, btl_stat_chk_max_cnt): checks passed, the first
// check at which the state may end and the sure end (99 stands still).
#pragma once

#include <cstdint>

namespace game {

struct GameLib;

inline constexpr int32_t kStatSlotReflect = 8;      // btl_chr_flg 0x2000
inline constexpr int32_t kStatSlotDeathCount = 17;  // btl_chr_flg 0x4000000
inline constexpr int32_t kStatCounterStill = 99;    // a sure end that never comes

// Starts status counter `slot` (0-30) of combatant `idx` with first check
// `first` and sure end `last`; starting it again restarts it.  Mode 0
// shortens the ailment and Rage/Idle slots (0 and 2-7, never Poison's slot
// 1) of an enemy: to 2 in a battle that cannot be escaped, else to 3 for a
// giant variant or the group leader (a 0 stays 0).  Mode 1 takes the values
// as given.  Nothing outside the 11 combatants or the 31 slots.
void stat_counter_set_sub(GameLib& app, int32_t idx, int32_t slot, int32_t first, int32_t last, int32_t mode);
// The same with mode 0.
void stat_counter_set(GameLib& app, int32_t idx, int32_t slot, int32_t first, int32_t last);

// ORs `flg` into btl_chr_flg of combatant `idx` and reports that the rule
// took (attack_hit_flg); when no damage text waits in slot 0 the action ends
// at once (battle phase 5, btlaniTime 0).
void btl_chr_flg_set(GameLib& app, int32_t idx, int32_t flg);

// A death countdown of `num` turns on combatant `idx` (flag 0x4000000 and
// slot 17): twice as long with jewel 348, none with jewel 376.  Enemies wear
// no jewels.
void dcount_dat_set(GameLib& app, int32_t idx, int32_t num);

}  // namespace game
