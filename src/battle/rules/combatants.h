// The combatants of a battle: 11 slots of parallel arrays in GameLib, the
// party first (slots 0 to btl_ply_max - 1, in party order), then the
// enemies.  Here are the caps a combatant is registered with (the meanings
// of its flag words and status bits are in base/codes/combatant_flags.h),
// the registration and the clear, and the conversions between combatant
// index, enemy slot, character and model slot that every battle part uses.
//
// A registration that would land outside the 11 slots, past 5 party members
// or 6 enemies, or a party member after the first enemy, is refused and
// writes nothing.
#pragma once

#include <cstdint>

#include "base/codes/capacities.h"
#include "base/codes/combatant_flags.h"
#include "state/party.h"  // btl_ply_chr_no

namespace game {

struct gameSystem;
struct GameLib;

// The battle capacities as signed counts, for the battle's signed indices.
inline constexpr int kBtlChrSlots = static_cast<int>(cap::kCombatants);       // combatant indices 0-10
inline constexpr int kBtlPlySlots = static_cast<int>(cap::kBattleParty);      // party members fighting
inline constexpr int kBtlEmySlots = static_cast<int>(cap::kEnemies);          // enemies fighting
inline constexpr int kBtlStatSlots = static_cast<int>(cap::kStatusCounters);  // status counter slots

// Caps of a combatant's battle values, set when it is registered.  These are
// the battle's own, far above the party's caps outside battle.
inline constexpr int32_t kBtlHpMax = 99'999'999;  // HP and maximum HP; no lower clamp
inline constexpr int32_t kBtlSpMax = 32'000;      // SP and maximum SP; no lower clamp
inline constexpr int32_t kBtlParamMin = 1;        // STR, VIT, MND, MDEF, AGL
inline constexpr int32_t kBtlParamMax = 32'000;
// DEF -1 marks a target that physical attacks hardly hit: a negative DEF is
// kept, 0 becomes 1, the top is kBtlParamMax.
inline constexpr int16_t kBtlHardTargetDef = -1;

// First battle pattern of an enemy: 524 + its monster image slot.
inline constexpr int32_t kBtlEmyPtnBase = 524;

// ---------------------------------------------------------------- operations

// Registers one combatant in slot btl_chr_max and counts it.  `emy_flg` 0
// for a party member; `img` the monster image (model in bits 0-7, colour
// variant in 8-15) or -(character + 1) for a party member; `ptn` the party
// member's battle pattern base (an enemy's comes from its image slot);
// `stat` taken as a signed 16-bit word; `mon_flg` the monster's flag column
// 21, which picks the clips its model starts with.  `lv` is not kept.
void btl_chr_make(gameSystem& gs, GameLib& app, int32_t emy_flg, int32_t hp_max, int32_t hp, int32_t sp_max,
                  int32_t sp, int32_t str, int32_t str2, int32_t def, int32_t vit, int32_t mnd, int32_t mdef,
                  int32_t agl, int32_t img, int32_t ptn, int32_t stat, int32_t size, int32_t area, int32_t lv,
                  int32_t mon_flg);

// Clears combatant `idx`'s statuses, buffs, flags (keeping flg2_clear_keep)
// and status counters and restores STR, DEF, MND, MDEF and AGL from their
// keep copies; the model back to full opacity.  Nothing outside 0-10.
void btl_chr_clear(GameLib& app, int32_t idx);

// ------------------------------------------------------------- conversions

inline bool btl_chr_idx_ok(int32_t idx) {
  return idx >= 0 && idx < kBtlChrSlots;
}
// A combatant of this battle: one of the slots its combatants fill.
bool btl_chr_in_battle(const GameLib& app, int32_t idx);
// An enemy combatant: index btl_ply_max or above (within the 11 slots).
bool btl_chr_is_emy(const GameLib& app, int32_t idx);
// The party's and all combatants' counts, cut to their slots.
int32_t btl_ply_count(const GameLib& app);
int32_t btl_chr_count(const GameLib& app);
// A party combatant: index 0 to the party's count - 1.
bool btl_chr_is_ply(const GameLib& app, int32_t idx);
// The acting combatant (the queue's head), -1 when it is no combatant.
int32_t btl_actor(const GameLib& app);
// The enemy slot (0-5) of combatant `idx`, -1 for a party member or an
// index outside the slots.
int32_t btl_chr_emy_slot(const GameLib& app, int32_t idx);
// The battle model slot of combatant `idx`: a party member's character
// number, an enemy's 8 + enemy slot; -1 when it has none.
int32_t btl_chr_model_slot(const GameLib& app, int32_t idx);
// The model slot of its shadow: 36 above the party member's, 44 + enemy
// slot for an enemy; -1 when it has none.
int32_t btl_chr_shadow_slot(const GameLib& app, int32_t idx);

}  // namespace game
