// Revival and knock-back: a fallen combatant gets up again with a share of
// its HP and rejoins the action queue behind every standing one; a
// knocked-back combatant leaves the battle for good (flg_excluded), is
// never revived automatically and counts as gone.
//
// An index outside the battle's combatants changes nothing.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Revives combatant `idx` with `dat` percent of its max HP; 0 or less
// gives 12,000 HP, or the max HP when that is lower.  Its flags and
// statuses are cleared, its time starts at 20 standard times, a turned
// model turns back; a party member's HP goes to the save at once.
void revival_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dat);

// Knocks combatant `idx` out of the battle with "Deflected!": HP 0, out of
// the queue, walked off its side of the field; a break combo ends.
void jyogai_set(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
