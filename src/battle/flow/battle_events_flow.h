// The battle's events before every turn: a scripted battle event of the
// event scripts (the battle hands over to its message), or an event rule of
// an enemy's thinking pattern (a speech, a flight, a forced skill).
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;
struct MonThinkRule;

// One step of battle phase 29, the event check before a turn: the
// changed-monster and treasure-foe charts the first time their foes
// appear, then the scripted battle events (game phase 55 when one fires),
// then the enemies' event rules in enemy order, the first one that fires
// running at once.  When none fires the turn starts (phase 26), or the
// aftermath sees a wiped-out party (phase 5).
void btl_event_chk_step(gameSystem& gs, GameLib& app);

// One step of battle phase 30, the enemy event rule keep_ev_no of enemy
// slot keep_ev_chr: a forced skill goes to that enemy at once and the turn
// starts; a flight is noted for the next enemy that decides; a speech holds
// the battle while its message stands.  Afterwards the rule is marked
// fired (a speech for every enemy of the same monster) and the event check
// runs again.
void btl_emy_event_step(gameSystem& gs, GameLib& app);

// Whether event rule `r` of enemy combatant `c` holds at the start of a
// turn.  Conditions 1, 6, 7 and 8 hold at anyone's turn, the others only
// when `c` is the one whose turn starts; 0, 3-5, 14, 15 and codes above 16
// never start an event.
bool btl_mon_ev_rule_holds(const GameLib& app, int32_t c, const MonThinkRule& r);
// The area enemy combatant `c` aims forced skill `skill` at: its own for a
// skill on the user alone and for recovery and support, except that a
// revival goes to the first fallen enemy when there is one; else a standing
// party member drawn at random (the first member's when none stands).
int32_t btl_mon_ev_skill_area(GameLib& app, int32_t c, int32_t skill);

}  // namespace game
