// The events that scripts hang on battles.  A scripted battle's request
// list sets up to four wait conditions, each group of them ending in the
// label of a message; the battle flow asks at its turns whether a group
// holds, and when one does the battle hands over to that message, whose
// scripted moves step the combatants, until the message asks to go back.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Whether a group of wait conditions holds at trigger `t` (the battle flow
// asks with 1 at every turn): the conditions are read in order, a group
// ending at each condition with a label above 0; the first group whose
// conditions all hold fires, and so does a last group without a label.  On
// firing the label goes to btl_eve_jmp_label, btl_dth_chr names the actor
// that a knock-out condition keeps alive at 1 HP (-1 none), every
// condition is cleared, and the answer is 1; otherwise 0 and the conditions
// stay.  A kind outside 1-16, or a combatant the battle does not have,
// leaves its group's result as it is.
int32_t btl_wait_jyoken_chk(gameSystem& gs, GameLib& app, int32_t t);

// Clears the wait conditions (none: scr_btl_wait_idx -1) and the settings
// a scripted battle's list makes: forced commands and skills, the
// combatants that may not fall or fall at once, the event target and the
// choosable targets.
void btl_wait_jyoken_reset(gameSystem& gs, GameLib& app);
// Clears the battle events' work at a map load and when a battle is left:
// the scripted locks, the blinking of the party panels and the queue places
// a script gave.
void btl_eve_work_init(gameSystem& gs, GameLib& app);

// One step of the combatants' scripted moves while a battle event runs:
// the pending screen moves go on, then each combatant with a scripted-move
// slot and no move pending waits out its point's wait or sets out for its
// next point.  A slot whose mover is no combatant of this battle is let go,
// so that a message waiting on the moves goes on.
void btl_eve_ctrl(gameSystem& gs, GameLib& app);
// After a battle event every combatant's scripted offsets go back to 0 and
// its pattern change to none (-1).
void btl_eve_reset(gameSystem& gs, GameLib& app);

}  // namespace game
