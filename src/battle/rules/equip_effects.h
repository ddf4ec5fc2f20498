// Equipment effect numbers: the battle rules never read an item's data for
// its special effect; they ask whether a combatant has one exact weapon,
// armour or jewel equipped, by item number.  The same holds for the enemy
// group's leader effect (leader_kouka) and the party's formation
// (btl_jinkei_type).  Here are those numbers, the equipment tests, the
// checked reads of a character's weapon and armour, and the start-of-battle
// effects of equipment and monster flags (jskill_chk).
//
// A weapon slot (save variable 530 + c) holding anything but a weapon
// number 90-197, or an armour slot (538 + c) anything but 198-256, counts as
// empty everywhere here: scripts can write those variables after the load
// check.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/codes/combatant_flags.h"

namespace game {

struct GameLib;

// ------------------------------------------------------------ weapon numbers
inline constexpr int32_t wep_first = 90;
inline constexpr int32_t wep_last = 197;
inline constexpr int32_t wep_brave_saber = 104;       // normal attack: Fatigue, then Idle
inline constexpr int32_t wep_blood_sword = 105;       // drains half the damage dealt
inline constexpr int32_t wep_flash_bringer = 106;     // damage scaled by the wielder's HP
inline constexpr int32_t wep_shadow_slayer = 107;     // Paralysis, then Sleep, on element kind 1
inline constexpr int32_t wep_metal_blade = 108;       // goes through to hard targets
inline constexpr int32_t wep_durandal = 109;          // instant knock-out
inline constexpr int32_t wep_maidnic_blade = 110;     // double damage without a formation
inline constexpr int32_t wep_oblivion_whip = 124;     // critical chance 50 %
inline constexpr int32_t wep_sleipnir = 125;          // knock-out of a sleeping target
inline constexpr int32_t wep_scorpion_tail = 126;     // lowers one parameter
inline constexpr int32_t wep_queen_bee = 127;         // Confusion
inline constexpr int32_t wep_flame_slaughter = 128;   // Fever
inline constexpr int32_t wep_cosmic_whip = 129;       // spell on the target's line
inline constexpr int32_t wep_dream_whip = 130;        // strikes the target's line
inline constexpr int32_t wep_call_me_queen = 131;     // strikes every enemy; Confusion
inline constexpr int32_t wep_maidnic_whip = 132;      // spell on the enemy side
inline constexpr int32_t wep_double_winder = 147;     // lowers AGL
inline constexpr int32_t wep_jagged_tail = 148;       // double damage
inline constexpr int32_t wep_tempting_tail = 149;     // Fatigue, then Confusion
inline constexpr int32_t wep_twin_tail = 150;         // halves the target's defence
inline constexpr int32_t wep_double_stinger = 151;    // instant knock-out
inline constexpr int32_t wep_spiral_tail = 152;       // strikes the target's column
inline constexpr int32_t wep_fluffy_tail = 154;       // heals the party a tenth of the damage
inline constexpr int32_t wep_holy_parasol = 166;      // +40 % on element kind 2
inline constexpr int32_t wep_interceptor = 168;       // +50 % on a floating target
inline constexpr int32_t wep_sunshine_parasol = 169;  // Fever
inline constexpr int32_t wep_lunatic_parasol = 171;   // the wielder acts on its own
inline constexpr int32_t wep_cursed_bride = 172;      // x6 on element kind 1
inline constexpr int32_t wep_black_lotus = 174;       // spell on the enemy side
inline constexpr int32_t wep_service_parasol = 175;   // raises the combo count
inline constexpr int32_t wep_brisk_fan = 189;         // lowers AGL and DEF
inline constexpr int32_t wep_gaias_breath = 190;      // strikes the target's column
inline constexpr int32_t wep_half_made_fan = 191;     // x4 damage
inline constexpr int32_t wep_ultimate_fan = 193;      // spell on the enemy side
inline constexpr int32_t wep_ender_fan = 194;         // Fatigue, then four ailments

// ------------------------------------------------------------ armour numbers
inline constexpr int32_t amr_first = 198;
inline constexpr int32_t amr_last = 256;
inline constexpr int32_t amr_colorful_poncho = 209;    // turns normal-attack damage back
inline constexpr int32_t amr_white_apron = 213;        // battle-skill gauge +50 %
inline constexpr int32_t amr_shameless_costume = 217;  // break chance +10
inline constexpr int32_t amr_lead_breastplate = 233;   // skill damage taken halved
inline constexpr int32_t amr_oblivion_coat = 243;      // normal attacks miss 22 %
inline constexpr int32_t amr_aurora_shawl = 248;       // Reflect at battle start
inline constexpr int32_t amr_golden_headband = 249;    // 25 %: damage taken becomes 0
inline constexpr int32_t amr_eco_armor = 250;          // agility when knocked out
inline constexpr int32_t amr_slitted_dress = 252;      // raises a parameter when struck
inline constexpr int32_t amr_optimus_vest = 253;       // as 249
inline constexpr int32_t amr_optimus_armor = 254;      // as 249
inline constexpr int32_t amr_cinched_bustier = 255;    // as 249

// ------------------------------------------------------------- jewel numbers
inline constexpr int32_t jwl_poison_striker = 264;  // strikers 264-269: ailment on a hit, 20 % a copy
inline constexpr int32_t jwl_sleep_striker = 265;
inline constexpr int32_t jwl_paralysis_striker = 266;
inline constexpr int32_t jwl_confusion_striker = 267;
inline constexpr int32_t jwl_fever_striker = 268;
inline constexpr int32_t jwl_fatigue_striker = 269;
inline constexpr int32_t jwl_poison_guard = 270;  // guards 270-275: -15 % a copy on the wearer
inline constexpr int32_t jwl_sleep_guard = 271;
inline constexpr int32_t jwl_paralysis_guard = 272;
inline constexpr int32_t jwl_confusion_guard = 273;
inline constexpr int32_t jwl_fever_guard = 274;
inline constexpr int32_t jwl_fatigue_guard = 275;
inline constexpr int32_t jwl_skill = 322;         // battle-skill gauge +25 % a copy
inline constexpr int32_t jwl_escape = 326;        // normal attacks on the wearer miss
inline constexpr int32_t jwl_angel = 328;         // ailment chances a quarter lower
inline constexpr int32_t jwl_follow = 334;        // combo joins
inline constexpr int32_t jwl_next = 335;          // attacks again after felling its target
inline constexpr int32_t jwl_dead_end = 336;      // does not fall from damage
inline constexpr int32_t jwl_quadrupler = 337;    // four quarter hits
inline constexpr int32_t jwl_berserk = 338;       // acts on its own
inline constexpr int32_t jwl_trust = 341;         // trust gauge x (copies + 1)
inline constexpr int32_t jwl_tri_break = 342;     // break combos three skills long
inline constexpr int32_t jwl_hitman = 344;        // each hit counts 3 in the combo
inline constexpr int32_t jwl_parameter1 = 345;    // death countdown of 2-4 turns
inline constexpr int32_t jwl_parameter2 = 346;    // as 345
inline constexpr int32_t jwl_hi_skill = 350;      // battle-skill gauge +50 % a copy
inline constexpr int32_t jwl_drop = 351;          // rare drops +1 point a copy
inline constexpr int32_t jwl_twenty = 353;        // normal-attack damage always 20
inline constexpr int32_t jwl_double_edged = 355;  // damage dealt and taken doubled
inline constexpr int32_t jwl_formation = 356;     // VIT and DEF with or without a formation
inline constexpr int32_t jwl_flash = 357;         // +50 % on element kind 1
inline constexpr int32_t jwl_break = 358;         // break chance +10
inline constexpr int32_t jwl_variant = 359;       // x (enemies at the start + 1)
inline constexpr int32_t jwl_flying = 361;        // floats from battle start
inline constexpr int32_t jwl_sky_high = 362;      // +50 % floating, -50 % not
inline constexpr int32_t jwl_grand = 363;         // damage from floating attackers halved
inline constexpr int32_t jwl_lunatic = 367;       // acts on its own
inline constexpr int32_t jwl_pain = 375;          // raises its additions when struck
inline constexpr int32_t jwl_maid_brand = 376;    // immune to ailments and decreases
inline constexpr int32_t jwl_non_prismic = 378;   // magic of element bit 2 x3

// The index: every item number that a battle rule or the battle picture
// tests, by kind, in item order.
inline constexpr std::array<int32_t, 35> btl_wep_kouka_items{
    wep_brave_saber,      wep_blood_sword,     wep_flash_bringer, wep_shadow_slayer, wep_metal_blade,
    wep_durandal,         wep_maidnic_blade,   wep_oblivion_whip, wep_sleipnir,      wep_scorpion_tail,
    wep_queen_bee,        wep_flame_slaughter, wep_cosmic_whip,   wep_dream_whip,    wep_call_me_queen,
    wep_maidnic_whip,     wep_double_winder,   wep_jagged_tail,   wep_tempting_tail, wep_twin_tail,
    wep_double_stinger,   wep_spiral_tail,     wep_fluffy_tail,   wep_holy_parasol,  wep_interceptor,
    wep_sunshine_parasol, wep_lunatic_parasol, wep_cursed_bride,  wep_black_lotus,   wep_service_parasol,
    wep_brisk_fan,        wep_gaias_breath,    wep_half_made_fan, wep_ultimate_fan,  wep_ender_fan,
};
inline constexpr std::array<int32_t, 12> btl_amr_kouka_items{
    amr_colorful_poncho, amr_white_apron,  amr_shameless_costume, amr_lead_breastplate,
    amr_oblivion_coat,   amr_aurora_shawl, amr_golden_headband,   amr_eco_armor,
    amr_slitted_dress,   amr_optimus_vest, amr_optimus_armor,     amr_cinched_bustier,
};
inline constexpr std::array<int32_t, 39> btl_jwl_kouka_items{
    jwl_poison_striker,
    jwl_sleep_striker,
    jwl_paralysis_striker,
    jwl_confusion_striker,
    jwl_fever_striker,
    jwl_fatigue_striker,
    jwl_poison_guard,
    jwl_sleep_guard,
    jwl_paralysis_guard,
    jwl_confusion_guard,
    jwl_fever_guard,
    jwl_fatigue_guard,
    jwl_skill,
    jwl_escape,
    jwl_angel,
    jwl_follow,
    jwl_dead_end,
    jwl_quadrupler,
    jwl_berserk,
    jwl_trust,
    jwl_tri_break,
    jwl_hitman,
    jwl_parameter1,
    jwl_parameter2,
    jwl_hi_skill,
    jwl_drop,
    jwl_twenty,
    jwl_double_edged,
    jwl_formation,
    jwl_flash,
    jwl_break,
    jwl_variant,
    jwl_flying,
    jwl_sky_high,
    jwl_grand,
    jwl_lunatic,
    jwl_pain,
    jwl_maid_brand,
    jwl_non_prismic,
};

// ------------------------------------------------------- leader effects 0-18
// Rules on "an enemy" mean a combatant at or above btl_ply_max.
inline constexpr int32_t leader_none = -1;
inline constexpr int32_t leader_phys_atk_up = 0;    // physical damage dealt by enemies +25 %
inline constexpr int32_t leader_phys_dmg_down = 1;  // physical damage taken by enemies -25 %
inline constexpr int32_t leader_mag_atk_up = 2;     // magic damage dealt +25 %
inline constexpr int32_t leader_mag_dmg_down = 3;   // magic damage taken -25 %
inline constexpr int32_t leader_all_atk_up = 4;     // all damage dealt +25 %
inline constexpr int32_t leader_all_dmg_down = 5;   // all damage taken -25 %
inline constexpr int32_t leader_phys_dmg_zero = 6;  // no damage from weapons
inline constexpr int32_t leader_mag_dmg_zero = 7;   // no damage from magic
inline constexpr int32_t leader_spd_up = 8;         // enemies act sooner
inline constexpr int32_t leader_no_ailment = 9;     // enemies immune to ailments
inline constexpr int32_t leader_evasion_up = 10;    // normal attacks miss 50 points more
inline constexpr int32_t leader_critical_up = 11;   // critical chance +50 points
inline constexpr int32_t leader_auto_restore = 12;  // HP back at each turn start
inline constexpr int32_t leader_hooky = 13;         // party members sometimes lose a turn
inline constexpr int32_t leader_sleepy = 14;
inline constexpr int32_t leader_weakens = 15;
inline constexpr int32_t leader_enrages = 16;
inline constexpr int32_t leader_flee_up = 17;
inline constexpr int32_t leader_morale = 18;  // all parameters up once the leader is gone
inline constexpr int32_t leader_last = 18;

// --------------------------------------------------------- formations 0-13
inline constexpr int32_t jinkei_free = 0;  // no formation stands
inline constexpr int32_t jinkei_cross_boost = 1;
inline constexpr int32_t jinkei_lets_do_this = 2;
inline constexpr int32_t jinkei_pumped_up = 3;
inline constexpr int32_t jinkei_shadow_menace = 4;
inline constexpr int32_t jinkei_assail = 5;         // physical damage +20 % to and from the party
inline constexpr int32_t jinkei_fighter_boost = 6;  // front row +20 %; ailments +10 points
inline constexpr int32_t jinkei_defense_force = 7;  // magic damage on the party +20 %
inline constexpr int32_t jinkei_violence_gear = 8;  // damage on the party +20 %; counters x1.5
inline constexpr int32_t jinkei_blood_pool = 9;
inline constexpr int32_t jinkei_silencer = 10;
inline constexpr int32_t jinkei_beat_strategy = 11;  // battle-skill gauge +25 %
inline constexpr int32_t jinkei_absolute = 12;       // the party does not fall from damage
inline constexpr int32_t jinkei_maidenator13 = 13;
inline constexpr int32_t jinkei_last = 13;

// ----------------------------------------- monster flags (column 21) at start
// Their bits are in base/codes/combatant_flags.h.
inline constexpr size_t kMonFlagColumn = 21;

// ------------------------------------------------------------ checked reads

// Character `chr`'s weapon, 90-197, or -1 for none (also for a slot holding
// any other number and a character outside 0-7).
int32_t chr_wep_no_get(const GameLib& app, int32_t chr);
// Its armour, 198-256, or -1.
int32_t chr_amr_no_get(const GameLib& app, int32_t chr);
// The attack value of its weapon (wep_str_tbl), 0 for none.
int32_t chr_wep_str_get(const GameLib& app, int32_t chr);
// The defence value of its armour (amr_def_tbl), 0 for none.
int32_t chr_amr_def_get(const GameLib& app, int32_t chr);

// --------------------------------------------------------- equipment tests

// Whether combatant `idx` is a party member (below btl_ply_max) whose
// weapon is `wep_no`.  An enemy never wields one, in battle or out.
bool chr_wep_chk(const GameLib& app, int32_t idx, int32_t wep_no);
// Whether the character in party slot `idx` wears armour `amr_no`.  While
// the game phase is the battle loop, an index at or above btl_ply_max (an
// enemy) answers false.
bool chr_amr_chk(const GameLib& app, int32_t idx, int32_t amr_no);
// How many of party slots 0 to the party size - 1 wield, or wear, the item.
int32_t all_chr_wep_chk(const GameLib& app, int32_t item_no);
int32_t all_amr_soubi_chk(const GameLib& app, int32_t item_no);

// The start-of-battle effects of combatant `idx`: floating, a death
// countdown and Reflect by a party member's equipment; two actions, Float,
// Reflect, ailing hits and the physical guard by an enemy's monster flags.
// Called for every combatant when the battle is built, for an enemy brought
// in or changed mid-battle and for a revived combatant.  A draw of srnd is
// made only for a countdown of jewels 345 and 346.
void jskill_chk(GameLib& app, int32_t idx);

// ------------------------------------------------------------------ names

// The formation in force, 1-13, or 0 when none stands (also for a number
// that is no formation).
int32_t btl_jinkei_no_get(const GameLib& app);
// The leader effect of the enemy group, 0-18, or -1 for none.
int32_t btl_leader_kouka_get(const GameLib& app);
// The name of formation `no` and of leader effect `no` in the language
// asked; empty for a number outside the tables.
std::string_view jinkei_name_get(int32_t no, bool japan);
std::string_view leader_kouka_name_get(int32_t no, bool japan);

}  // namespace game
