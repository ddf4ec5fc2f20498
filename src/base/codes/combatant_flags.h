// The bit names of a combatant's flag words and status word (GameLib's
// btl_chr_flg, btl_chr_flg2, btl_chr_flg3 and btl_chr_stat, one word a
// combatant slot), and the status counter slots that go with them.  Below
// every folder: the battle picture and the party's records read them too.
#pragma once

#include <cstdint>

namespace game {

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

}  // namespace game
