// The damage of one hit: the chain from the attacker's and the target's
// parameters through the skill's special codes, the corrections, rows,
// elements, critical and spread to the clamp; the normal attack's
// modifiers, the healing of healing skills, who cannot be knocked out by
// damage and how many combatants still stand.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// True when combatant `idx` does not fall at 0 HP and counts towards no
// over-kill: it wears jewel 336, or it is a party member while formation
// 12 stands.
bool non_death_chk(const GameLib& app, int32_t idx);
// Combatants whose HP as the rules see it is above 0: mode 0 the party,
// 1 the enemies, 2 the party without the paralysed and the sleeping.
int32_t living_chr_get(const GameLib& app, int32_t mode);

}  // namespace game
