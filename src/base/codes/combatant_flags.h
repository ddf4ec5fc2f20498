// The bit names of a combatant's flag words and status word (GameLib's
// btl_chr_flg, btl_chr_flg2, btl_chr_flg3 and btl_chr_stat, one word a
// combatant slot), the monster file's trait column, and the status counter
// slots that go with them.  Below every folder: the battle picture and the
// party's records read them too.
#pragma once

#include <cstdint>

namespace game {

// ---------------------------------------------------------- btl_chr_flg
inline constexpr int32_t flg_guard = 0x1;
// Stepped out of its place to act (a party normal attack, a counterattack, a
// follow-up attack); the action end walks it back and clears the bit.
inline constexpr int32_t flg_stepped_forward = 0x2;
inline constexpr int32_t flg_chosen = 0x4;  // an action is chosen and waits (the queue bar marks it)
inline constexpr int32_t flg_fled = 0x8;
inline constexpr int32_t flg_escape_failed = 0x10;
// Knocked out; the picture plays the knock-out fade and clears it at its end.
inline constexpr int32_t flg_dying = 0x20;
inline constexpr int32_t flg_mark_level = 0x40;          // the result window marks a level gained
inline constexpr int32_t flg_mark_skill = 0x400;         // the result window marks a skill learnt
inline constexpr int32_t flg_counter_every_hit = 0x800;  // counterattacks every hit
inline constexpr int32_t flg_reflect = 0x2000;           // magic reflection is up
// A magic shield from an item; removed together with reflection.
inline constexpr int32_t flg_magic_shield = 0x4000;
inline constexpr int32_t flg_turned_by_skill = 0x8000;
inline constexpr int32_t flg_counter_magic = 0x10000;  // counterattacks magic and skills
// A beaten treasure box: stays at 1 HP and counts as gone; also the treasure
// mark of an enemy.
inline constexpr int32_t flg_box_settled = 0x20000;
inline constexpr int32_t flg_stat_new = 0x40000;  // set together with an ailment inflicted in this action
// Blown out of the battle: no target, no formation, no experience, no reward.
inline constexpr int32_t flg_excluded = 0x80000;
inline constexpr int32_t flg_never_counter = 0x100000;
inline constexpr int32_t flg_damage_one = 0x400000;  // damage taken is 1
inline constexpr int32_t flg_actor_double = 0x800000;
// Reserved beside flg_excluded; it stays 0, but tests for a combatant out of
// the fight take both bits (flg_out_of_fight).
inline constexpr int32_t flg_excluded_reserved = 0x1000000;
inline constexpr int32_t flg_out_of_fight = flg_excluded | flg_excluded_reserved;
inline constexpr int32_t flg_self_revive = 0x2000000;         // revives itself at 50 % when knocked out
inline constexpr int32_t flg_death_count = 0x4000000;         // a death countdown runs (status slot 17)
inline constexpr int32_t flg_counter_every_hit2 = 0x8000000;  // counterattacks every hit too
inline constexpr int32_t flg_item_used = 0x10000000;          // used an item in this action
inline constexpr int32_t flg_evaded = 0x20000000;
inline constexpr int32_t flg_invulnerable = 0x40000000;  // damage taken is 0
inline constexpr int32_t flg_kept_on_knock_back = 0x5BA0000;
inline constexpr int32_t flg_kept_at_turn = 0x7BA6000;
inline constexpr int32_t flg_kept_lost_turn = flg_kept_at_turn | flg_chosen;
inline constexpr int32_t flg_queue_marks =
    flg_counter_every_hit2 | flg_stat_new;  // cleared for the queue at turn end

// --------------------------------------------------------- btl_chr_flg2
inline constexpr int32_t flg2_revive_half = 0x1;  // a revival at 50 % is pending
inline constexpr int32_t flg2_float = 0x4;        // floating; mirrors stat_float
inline constexpr int32_t flg2_avoided = 0x8;
inline constexpr int32_t flg2_regeneration = 0x10;
inline constexpr int32_t flg2_half_charge = 0x20;  // the charge after its action is halved
inline constexpr int32_t flg2_revive_full = 0x40;  // a revival at 100 % is pending
inline constexpr int32_t flg2_phys_minimum =
    0x80;  // strengthened against physical attacks: damage taken is 1
inline constexpr int32_t flg2_berserk2 = 0x100;
// Cleared at the end of each turn; set by special skill code 146; an enemy
// that prepares.
inline constexpr int32_t flg2_turn_mark = 0x200;
inline constexpr int32_t flg2_mon_trait = 0x400;  // monster column 21 bit 0x4000
// One bit, four effects:
//  - double speed in the action-time queue (each tick takes its speed twice);
//  - the model shows a yellow tint;
//  - its magic costs half the SP;
//  - the boost of special code 232.
inline constexpr int32_t flg2_quick = 0x2000;
inline constexpr int32_t flg2_magic_turn_back = 0x4000;
inline constexpr int32_t flg2_magic_minimum = 0x8000;  // strengthened against magic: damage taken is 1
inline constexpr int32_t flg2_phys_turn_back = 0x10000;
inline constexpr int32_t flg2_skill_half = 0x20000;
inline constexpr int32_t flg2_two_actions = 0x40000;  // acts twice in its turn (column 21 bit 0x10)
inline constexpr int32_t flg2_combo_joined = 0x80000;
inline constexpr int32_t flg2_berserk4 = 0x100000;
inline constexpr int32_t flg2_down_at_action_end = 0x200000;
inline constexpr int32_t flg2_big = 0x400000;
inline constexpr int32_t flg2_keep_offset = 0x800000;  // keeps its 2D offset when a combo ends
inline constexpr int32_t flg2_small = 0x1000000;
inline constexpr int32_t flg2_shrunk = 0x2000000;  // no battle skills, no Trust Charge
inline constexpr int32_t flg2_variant = 0x4000000;
inline constexpr int32_t flg2_variant_marks = flg2_variant | flg2_small | flg2_big;
// Its normal attacks inflict a random ailment when they hit (column 21 bit 0x8).
inline constexpr int32_t flg2_hit_ailment = 0x8000000;
inline constexpr int32_t flg2_leader = 0x20000000;
inline constexpr int32_t flg2_single_command = 0x40000000;  // bars a combo join
// Struck by magic or a skill (status slot 16 clears it): breaks a monster's
// physical guard (mon_flg_phys_guard).
inline constexpr int32_t flg2_magic_struck = static_cast<int32_t>(0x80000000u);
// The traits an enemy is built with survive btl_chr_clear.
inline constexpr int32_t flg2_clear_keep = 0x25400400;
inline constexpr int32_t flg2_kept_on_flight = flg2_clear_keep | flg2_float;
inline constexpr int32_t flg2_acts_alone = flg2_berserk4 | flg2_berserk2 | 0x800;
inline constexpr int32_t flg2_sealed = flg2_single_command | flg2_acts_alone;

// --------------------------------------------------------- btl_chr_flg3
inline constexpr int32_t flg3_leaves = 0x1;  // also the wanted item of a steal
// Set on party members with jewel 356 while a formation holds: their queue
// speed goes from -30 % to +30 %.
inline constexpr int32_t flg3_formation_speed = 0x2;
inline constexpr int32_t flg3_revive_full = 0x80;
inline constexpr int32_t flg3_reflect_ends = 0x20000;

// --------------------------------------------------------- btl_chr_stat
inline constexpr int32_t stat_ups = 0x0F;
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
inline constexpr int32_t stat_curable =
    stat_poison | stat_paralysis | stat_sleep | stat_fever | stat_confusion;
inline constexpr int32_t stat_all_ailments = 0x13E00;
inline constexpr int32_t stat_woken_by_damage = stat_sleep | stat_confusion;
inline constexpr int32_t stat_rage_idle = stat_rage | stat_idle;

// ---------------------------------------------- monster file column 21
inline constexpr int32_t mon_flg_hp_x10 = 0x1;
// Its skills take no action time; its skill points go by speed (50).
inline constexpr int32_t mon_flg_no_skill_time = 0x2;
inline constexpr int32_t mon_flg_skill_points = 0x4;  // its skill points go by speed (70)
inline constexpr int32_t mon_flg_hit_ailment = 0x8;   // its hits carry random ailments
inline constexpr int32_t mon_flg_two_actions = 0x10;  // acts twice in a turn
inline constexpr int32_t mon_flg_reflect = 0x20;      // Reflect at battle start
inline constexpr int32_t mon_flg_no_skill_cost = 0x80;
inline constexpr int32_t mon_flg_treasure = 0x100;
inline constexpr int32_t mon_flg_entrance = 0x400;     // plays its second clip as it enters
inline constexpr int32_t mon_flg_rewards_x10 = 0x800;  // experience and gold times 10
inline constexpr int32_t mon_flg_float = 0x1000;       // floats for the whole battle
inline constexpr int32_t mon_flg_phys_guard = 0x4000;  // half physical damage until a magic hit

// Status counter slots the registration starts for the persisting statuses.
inline constexpr int kStatSlotPoison = 1;
inline constexpr int kStatSlotParalysis = 2;
inline constexpr int kStatSlotFloat = 21;

}  // namespace game
