// The party's flight from a battle: the escape phase (battle phase 12).
//
// The first step rolls the escape by the levels of both sides; a flight
// drops the rewards gathered so far, turns the party round and walks it
// off while it fades, then leaves through the exit phase (16) without
// results; a failure only costs the actor its turn (back to phase 5).
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// One step of the escape phase; leaves btl_pha at 12, 16 or 5.  Nothing
// when the queue's head is no combatant.
void btl_escape_set(gameSystem& gs, GameLib& app);

}  // namespace game
