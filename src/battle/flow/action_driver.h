// The running action, frame by frame, inside the combatant pass: the
// resolver calls of a normal attack, item or enemy attack for every target
// (with the counter sweeps of the line, side and column weapons), the
// enemies' flight, the plain wait, a skill's resolver calls and the wait for
// its main effect, and the status-change display.  The action ends when a
// resolver or this driver leaves battle phase 4 (32 the action end; 5 or 1
// after a flight; 2 or 5 after a wait).
//
// A target list entry of -1, or one outside the 11 combatants, is skipped;
// a list whose entries are all skipped ends the action at once.  A queue
// head that names no combatant flees nobody and wields nothing.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// One frame of battle phase 4 or 33.
void btl_act_ani_ctrl(gameSystem& gs, GameLib& app);

}  // namespace game
