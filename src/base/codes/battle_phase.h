// The battle phases: the values of GameLib.btl_pha (and of kepp_btl_pha and
// the return stack ret_btl_pha, which hold a phase to resume), one name each.
#pragma once

#include <cstdint>

namespace game::bpha {

inline constexpr int32_t kOpening = 0;       // the opening camera
inline constexpr int32_t kTurnWait = 1;      // waiting for a combatant's action time
inline constexpr int32_t kDecide = 2;        // the actor's action is decided
inline constexpr int32_t kAction = 4;        // the action plays (the drawing step runs it)
inline constexpr int32_t kAftermath = 5;     // after an action
inline constexpr int32_t kChooseAlly = 6;    // an ally target is chosen
inline constexpr int32_t kChooseEnemy = 7;   // an enemy target is chosen
inline constexpr int32_t kItems = 8;         // the item screen
inline constexpr int32_t kSkills = 9;        // the skill screen
inline constexpr int32_t kEscape = 12;       // an escape is tried
inline constexpr int32_t kExit = 16;         // the battle is left
inline constexpr int32_t kExitFade = 17;     // the closing transition of the exit
inline constexpr int32_t kResultSetup = 18;  // the result screen is set up
inline constexpr int32_t kResult = 19;       // the result screen
inline constexpr int32_t kStunChoice = 22;   // a target of a stun chain is chosen
inline constexpr int32_t kTurnStart = 26;    // the status work of a turn's start
inline constexpr int32_t kVictory = 27;      // the victory message
inline constexpr int32_t kDefeat = 28;       // the defeat message
inline constexpr int32_t kEventCheck = 29;   // battle events before a turn
inline constexpr int32_t kEnemyEvent = 30;   // an enemy's event rule
inline constexpr int32_t kActEnd = 32;       // the end of an action
inline constexpr int32_t kStatusShow = 33;   // status changes shown (the drawing step only)
inline constexpr int32_t kChart = 49;        // a tutorial chart is up (the drawing step only)

// The highest phase the battle step dispatches on; above it the step only
// does its frame work.
inline constexpr int32_t kLastStepped = kActEnd;

}  // namespace game::bpha
