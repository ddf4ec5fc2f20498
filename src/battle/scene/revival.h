// Revival and knock-back: a fallen combatant gets up again with a share of
// its HP and rejoins the action queue behind every standing one; a
// knocked-back combatant leaves the battle for good (flg_excluded), is
// never revived automatically and counts as gone.
//
// An index outside the battle's combatants changes nothing.
#pragma once

// Declared with the other requests the battle's rules make of the scene.
#include "battle/rules/scene_requests.h"
