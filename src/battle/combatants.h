// The combatants of a battle: 11 slots of parallel arrays in GameLib, the
// party first (slots 0 to btl_ply_max - 1, in party order), then the
// enemies.  Here are the meanings of their flag words and status bits, the
// caps a combatant is registered with, the registration and the clear, and
// the conversions between combatant index, enemy slot, character and model
// slot that every battle part uses.
//
// A registration that would land outside the 11 slots, past 5 party members
// or 6 enemies, or a party member after the first enemy, is refused and
// writes nothing.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int kBtlChrSlots = 11;   // combatant indices 0-10
inline constexpr int kBtlPlySlots = 5;    // party members fighting
inline constexpr int kBtlEmySlots = 6;    // enemies fighting
inline constexpr int kBtlStatSlots = 31;  // status counter slots of a combatant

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

// ---------------------------------------------------------------- btl_chr_flg
inline constexpr int32_t flg_guard = 0x1;
// Stepped out of its place to act (a party normal attack, a counterattack, a
// follow-up attack); the action end walks it back and clears the bit.
inline constexpr int32_t flg_stepped_forward = 0x2;
// An action is chosen and waits (the queue bar marks it).
inline constexpr int32_t flg_chosen = 0x4;
inline constexpr int32_t flg_fled = 0x8;
inline constexpr int32_t flg_escape_failed = 0x10;
// Knocked out; the picture plays the knock-out fade and clears it at its end.
inline constexpr int32_t flg_dying = 0x20;
inline constexpr int32_t flg_counter_every_hit = 0x800;  // counterattacks every hit
inline constexpr int32_t flg_reflect = 0x2000;           // magic reflection is up
// A magic shield from an item; removed together with reflection.
inline constexpr int32_t flg_magic_shield = 0x4000;
inline constexpr int32_t flg_turned_by_skill = 0x8000;
inline constexpr int32_t flg_counter_magic = 0x10000;  // counterattacks magic and skills
// A beaten treasure box: stays at 1 HP and counts as gone.
inline constexpr int32_t flg_box_settled = 0x20000;
// Set together with an ailment inflicted in this action.
inline constexpr int32_t flg_stat_new = 0x40000;
// Blown out of the battle: no target, no formation, no experience.
inline constexpr int32_t flg_excluded = 0x80000;
inline constexpr int32_t flg_never_counter = 0x100000;
// Reserved beside flg_excluded; it stays 0, but tests for a combatant out of
// the fight take both bits (flg_out_of_fight).
inline constexpr int32_t flg_excluded_reserved = 0x1000000;
inline constexpr int32_t flg_out_of_fight = flg_excluded | flg_excluded_reserved;
inline constexpr int32_t flg_self_revive = 0x2000000;         // revives itself at 50 % when knocked out
inline constexpr int32_t flg_death_count = 0x4000000;         // a death countdown runs (status slot 17)
inline constexpr int32_t flg_counter_every_hit2 = 0x8000000;  // counterattacks every hit too
inline constexpr int32_t flg_item_used = 0x10000000;          // used an item in this action

// --------------------------------------------------------------- btl_chr_flg2
inline constexpr int32_t flg2_revive_half = 0x1;   // a revival at 50 % is pending
inline constexpr int32_t flg2_float = 0x4;         // floating; mirrors stat_float
inline constexpr int32_t flg2_half_charge = 0x20;  // the charge after its action is halved
inline constexpr int32_t flg2_revive_full = 0x40;  // a revival at 100 % is pending
// Cleared at the end of each turn; set by special skill code 146.
inline constexpr int32_t flg2_turn_mark = 0x200;
inline constexpr int32_t flg2_mon_trait = 0x400;  // monster column 21 bit 0x4000
// One bit, four effects:
//  - double speed in the action-time queue (each tick takes its speed twice);
//  - the model shows a yellow tint;
//  - its magic costs half the SP;
//  - the boost of special code 232.
inline constexpr int32_t flg2_quick = 0x2000;
inline constexpr int32_t flg2_two_actions = 0x40000;  // acts twice in its turn (column 21 bit 0x10)
inline constexpr int32_t flg2_combo_joined = 0x80000;
inline constexpr int32_t flg2_down_at_action_end = 0x200000;
inline constexpr int32_t flg2_big = 0x400000;
inline constexpr int32_t flg2_keep_offset = 0x800000;  // keeps its 2D offset when a combo ends
inline constexpr int32_t flg2_small = 0x1000000;
// Its normal attacks inflict a random ailment when they hit (column 21 bit 0x8).
inline constexpr int32_t flg2_hit_ailment = 0x8000000;
inline constexpr int32_t flg2_leader = 0x20000000;
inline constexpr int32_t flg2_single_command = 0x40000000;  // bars a combo join
// The traits an enemy is built with survive btl_chr_clear.
inline constexpr int32_t flg2_clear_keep = 0x25400400;

// --------------------------------------------------------------- btl_chr_flg3
// Set on party members with jewel 356 while a formation holds: their queue
// speed goes from -30 % to +30 %.
inline constexpr int32_t flg3_formation_speed = 0x2;

// --------------------------------------------------------------- btl_chr_stat
inline constexpr int32_t stat_buff_agl = 0x11;
inline constexpr int32_t stat_buff_str = 0x22;
inline constexpr int32_t stat_buff_def = 0x44;
inline constexpr int32_t stat_buff_mnd = 0x88;
inline constexpr int32_t stat_idle = 0x100;
inline constexpr int32_t stat_poison = 0x200;
inline constexpr int32_t stat_paralysis = 0x400;
inline constexpr int32_t stat_sleep = 0x800;
inline constexpr int32_t stat_fever = 0x1000;
inline constexpr int32_t stat_confusion = 0x2000;
inline constexpr int32_t stat_float = 0x4000;
inline constexpr int32_t stat_rage = 0x8000;
inline constexpr int32_t stat_fatigue = 0x10000;
// What a party member carries from battle to battle (save variable 856 + c).
inline constexpr int32_t stat_persisting = stat_poison | stat_paralysis | stat_float;
// Paralysed or asleep: the formation breaks.
inline constexpr int32_t stat_breaks_formation = stat_paralysis | stat_sleep;

// Status counter slots the registration starts for the persisting statuses.
inline constexpr int kStatSlotPoison = 1;
inline constexpr int kStatSlotParalysis = 2;
inline constexpr int kStatSlotFloat = 21;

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
// The character (0-7) in party slot `i` (save variable 269 + i), -1 for an
// empty slot, a slot outside 0-5 or a value that is no character.
int32_t btl_ply_chr_no(const GameLib& app, int32_t i);
// The battle model slot of combatant `idx`: a party member's character
// number, an enemy's 8 + enemy slot; -1 when it has none.
int32_t btl_chr_model_slot(const GameLib& app, int32_t idx);
// The model slot of its shadow: 36 above the party member's, 44 + enemy
// slot for an enemy; -1 when it has none.
int32_t btl_chr_shadow_slot(const GameLib& app, int32_t idx);

}  // namespace game
