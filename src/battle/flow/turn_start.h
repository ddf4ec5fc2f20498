// The start of a combatant's turn (battle phase 26), before it chooses what
// to do: a death countdown or an instant knock-out may fell it; it
// regenerates and takes its other per-turn recoveries, then loses HP and SP
// to poison, fever and the draining jewel, each shown and applied before
// the next; every timed status and flag gets its duration check; sleep,
// paralysis, confusion, fatigue, a model still facing away and a few
// equipment and leader effects may cost the turn.  Then the actor chooses
// (phase 2, in the same step), or its turn is over (phase 5), or the action
// end knocks it out (phase 32).
//
// One turn may take several steps: the progress between them is kept in
// other_flg (0x1000 recoveries shown, 0x40 ailment damage shown), which the
// set-up of each action clears.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// One step of the turn start of the actor at the head of the queue.
void btl_turn_start_step(gameSystem& gs, GameLib& app);

}  // namespace game
