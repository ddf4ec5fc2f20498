// Status ailments and buffs in battle: the infliction roll with its
// chances, resistances and immunities, the common infliction entry of
// attacks, skills and items, the multi-ailment and random-ailment rolls,
// the Rage roll of enemies, Rage and Idle cancelling each other, the cures,
// and the duration check that ends a timed state at a turn start.
//
// A status number is the bit position of its status bit in btl_chr_stat:
// 8 Idle, 9 Poison, 10 Paralysis, 11 Sleep, 12 Fever, 13 Confusion,
// 14 Float, 15 Rage, 16 Fatigue.  Nothing here reaches outside the 11
// combatants; an enemy's jewels are none.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int32_t kStatNoIdle = 8;
inline constexpr int32_t kStatNoPoison = 9;
inline constexpr int32_t kStatNoParalysis = 10;
inline constexpr int32_t kStatNoSleep = 11;
inline constexpr int32_t kStatNoFever = 12;
inline constexpr int32_t kStatNoConfusion = 13;
inline constexpr int32_t kStatNoFloat = 14;
inline constexpr int32_t kStatNoRage = 15;
inline constexpr int32_t kStatNoFatigue = 16;

// Status counter slots of the ailments, Rage and Idle.
inline constexpr int32_t kStatSlotRage = 0;
inline constexpr int32_t kStatSlotIdle = 3;
inline constexpr int32_t kStatSlotSleep = 4;
inline constexpr int32_t kStatSlotFever = 5;
inline constexpr int32_t kStatSlotConfusion = 6;
inline constexpr int32_t kStatSlotFatigue = 7;

// Every ailment a cure takes away and what damage wakes from are named with
// the status bits (stat_all_ailments, stat_woken_by_damage, stat_rage_idle).

// Mode 0 ORs `bits` into combatant `idx`'s status word (an enemy's status
// icon shows again for 40 frames); any other mode clears them.  Nothing
// else: no counters.
void btl_stat_flg_set(GameLib& app, int32_t idx, int32_t bits, int32_t mode);

// The infliction roll of status number `stat_no` (8-16) with `chance`
// percent, 200 forced: formation 6, resist jewels, jewels 328 and 376 and
// leader effect 9 first, then an enemy's non-escapable 10 % and the
// immunity of monster 314 and of treasure; regeneration halves it.  One
// random number in every case.  On success the bit is set and
// attack_hit_flg too.  Another status number does nothing and draws none.
void btl_status_set(GameLib& app, int32_t idx, int32_t stat_no, int32_t chance);

// The common infliction entry of attacks, skills and items.  `flg` 4-7 is
// a decrease of speed, attack, defence or mind by `num` (a negative
// percent), no roll; 8-16 a status with chance `rnd` whose counter starts
// when it takes (14, Float, does nothing).  With `miss_flg` a status that
// did not take shows the no-effect mark after `wait` frames.  Clears
// attack_hit_flg first and leaves it set when the status or change took.
// Another `flg` does nothing.
void kyoutuu_stat_set(gameSystem& gs, GameLib& app, int32_t tag, int32_t flg, int32_t num, int32_t rnd,
                      int32_t wait, int32_t miss_flg);

// Up to seven ailments in a row, each with `chance`: Poison, Sleep (not in
// modes 2 and 3), Confusion (not in mode 3), then Rage and Idle cleared and
// Idle (modes 0, 2, 3) or Rage rolled, Fever, Fatigue, Paralysis.  A forced
// chance gives Sleep, Confusion, Fever, Fatigue and Paralysis their full
// length on enemies too.  attack_hit_flg ends set when one took.
void all_stat_set(GameLib& app, int32_t idx, int32_t mode, int32_t chance);

// One random outcome for each standing combatant of the range, never the
// same twice in one call: Poison, Paralysis, Sleep, Confusion or nothing
// (two of the six).  `tag` 0 or more that combatant, -2 every enemy, any
// other negative every party member.
void rand_ijyou_set(gameSystem& gs, GameLib& app, int32_t tag);

// With `chance` percent an enemy that is not Idle flies into a Rage, shown
// by effect 273 (its slot in battle_efe_idx).  Nothing for party members.
void ikari_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t chance);

// Clears status bits `mask` of combatant `idx`, restarts the counters of the
// six ailments among them empty and sets the buff of every parameter pair
// they touch to 0.  Idle, Rage and Float keep their counters.
void btl_statu_reset(gameSystem& gs, GameLib& app, int32_t idx, int32_t mask);

// Takes away every parameter decrease of combatant `idx`; raises stay.
void bad_stat_del(GameLib& app, int32_t idx);

// The twin of btl_chr_flg_set for btl_chr_flg2: ORs `bits`, reports that the
// rule took and ends the action at once when no damage text waits.
void btl_chr_flg_set2(GameLib& app, int32_t idx, int32_t bits);

// One duration check of status counter `slot` of combatant `idx` at its turn
// start.  When the state ends, `bits` are cleared (mode 0 the status word
// through btl_statu_reset, 1 btl_chr_flg, 2 btl_chr_flg2, 3 btl_chr_flg3,
// another mode nothing), the slot goes idle and 1 is answered; else 0.
int32_t stat_counter_reset(gameSystem& gs, GameLib& app, int32_t idx, int32_t slot, int32_t bits,
                           int32_t mode);

}  // namespace game
