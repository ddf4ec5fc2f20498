// The damage of one hit: the chain from the attacker's and the target's
// parameters through the skill's special codes, the corrections, rows,
// elements, critical and spread to the clamp; the normal attack's
// modifiers, the healing of healing skills, who cannot be knocked out by
// damage and how many combatants still stand.
#pragma once

#include <cstdint>

#include "battle/rules/damage_corrections.h"

namespace game {

struct gameSystem;
struct GameLib;

// The damage of one hit of combatant `use_idx` on `target_idx`: `mode` 0
// physical, 1 magic (skills 149 and above choose their own).  Normally 1
// to 999,999; 0 or 1 from a hard target, 0 from the codes that spare the
// enemies of battles that cannot be fled; drains answer at most the
// target's HP or SP.  Changes no HP; draws srnd only where a rule rolls (a
// defence break, a hard target, the codes that roll and the spread), and
// asks for the critical label over the target.  Combatants outside the 11
// slots take and deal 0.  The row form computes for skill row `r` in place
// of the current skill's row.
int32_t btl_damage_get(gameSystem& gs, GameLib& app, int32_t use_idx, int32_t target_idx, int32_t mode);
int32_t btl_damage_get(gameSystem& gs, GameLib& app, const SkillRow& r, int32_t use_idx, int32_t target_idx,
                       int32_t mode);
// A normal attack's (or counter's or combo join's) `damage` after the
// weapon and jewel rules of attacker `idx` against `tag`: 1 to 999,999.
int32_t nor_atk_dam_chk_chk(gameSystem& gs, GameLib& app, int32_t idx, int32_t tag, int32_t damage);
// The HP the healing skill `skl_no` restores for a user of mind total
// `use_chr_mnd`: its power percent of the mind, within the row's floor and
// ceiling, halved during a break combo.  0 for a number that is no skill.
int32_t heel_hp_damage_get(const GameLib& app, int32_t use_chr_mnd, int32_t skl_no);
// The same for skill row `s`.
int32_t heel_hp_damage_get(const GameLib& app, int32_t use_chr_mnd, const SkillRow& s);
// Whether enemy `idx` is exempt from the rule the battle flow guards with
// it: never.
bool non_jaaku_mon_chk(const GameLib& app, int32_t idx);

// True when combatant `idx` does not fall at 0 HP and counts towards no
// over-kill: it wears jewel 336, or it is a party member while formation
// 12 stands.
bool non_death_chk(const GameLib& app, int32_t idx);
// Combatants whose HP as the rules see it is above 0: mode 0 the party,
// 1 the enemies, 2 the party without the paralysed and the sleeping.
int32_t living_chr_get(const GameLib& app, int32_t mode);

}  // namespace game
