// Whether a blow lands and is critical, how a quadrupled normal attack
// spreads its damage, how many hits a skill gets, magic reflection and the
// recoil some skills cost their user.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Hit and critical roll of combatant `idx`'s blow on `target`: the result
// in attack_hit_flg and bit 0x100 of other_flg.  `mode` 0 is a party
// member's own normal attack (or an enemy's being set up), which may call
// the other members into a combo; 1 the attack or counter as it lands; 2 a
// combo joiner's own roll.  Draws srnd once for a miss, twice otherwise,
// never in the tutorial battle.
void atk_hit_chk(gameSystem& gs, GameLib& app, int32_t idx, int32_t target, int32_t mode);

// Spreads `dam` over `max` damage numbers on combatant `idx`, one frame
// apart from `wait`, each of kind `flg` and credited to `use_idx`; the total
// requested goes to all_damage_point.  A hard target may shrug off each hit
// (one draw a hit) unless it is critical (kind 6) or `use_idx` wears jewel
// 353.  `mode` is the caller's (1, the quadrupler jewel) and changes nothing.
void plu_hit_dam_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dam, int32_t wait, int32_t max,
                     int32_t mode, int32_t use_idx, int32_t flg);

// How many hits (or targets) skill `skl_no` gets, at least 1: `hp` is the
// actor's HP as shown, `sp2` its SP for the skills counted by SP digits.
// Draws srnd once for a random hit count only.
int32_t skl_atk_num_get(GameLib& app, int32_t skl_no, int32_t hp, int32_t sp2);
// The same for the skill row `row` (also for codes that no skill of the
// table uses yet).
int32_t skl_atk_num_get(GameLib& app, const std::array<int16_t, 14>& row, int32_t hp, int32_t sp2);

// True when the current action is magic-type, its skill can be reflected
// and combatant `idx` carries Reflect.  `mode` changes nothing.
bool reflect_chk(const GameLib& app, int32_t idx, int32_t mode);

// Deals the current skill's recoil to the actor, once an action.  `idx`
// changes nothing.
void ref_dam_set(gameSystem& gs, GameLib& app, int32_t idx);

// Strips combatant `idx`'s Reflect, its magic shield and its turning back
// of magic damage.
void ref_ere_del(GameLib& app, int32_t idx);

}  // namespace game
