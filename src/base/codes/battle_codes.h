// The three codes that say what a battle action is.  They are different
// number sets: the entry of the command bar the player chose, the kind of
// the action being decided or played, and the animation the action plays.
#pragma once

#include <cstdint>

namespace game {

// Command bar entries, as held by selBtl and selBtlBk (and remembered for
// the repeat key in the semi-auto save variables).
namespace btl_cmd {
inline constexpr int32_t kAttack = 0;
inline constexpr int32_t kSkills = 1;
inline constexpr int32_t kMagic = 2;
inline constexpr int32_t kGuard = 3;
inline constexpr int32_t kItems = 4;
inline constexpr int32_t kRepeat = 5;  // the bar's repeat key
inline constexpr int32_t kEscape = 6;
inline constexpr int32_t kTrust = 7;  // Trust Charge
}  // namespace btl_cmd

// Kind of the action being decided or played, as held by btl_com_dat.
namespace btl_act {
inline constexpr int32_t kNone = 0;    // at the opening of a battle
inline constexpr int32_t kAttack = 1;  // a normal attack or a counter
inline constexpr int32_t kMagic = 2;   // a magic-type skill: spells, enemy skills, a weapon's extra spell
inline constexpr int32_t kItem = 3;
inline constexpr int32_t kEscape = 6;
inline constexpr int32_t kDeciding = 8;  // while a command is being chosen
// A weapon-type skill (the battle skills), set at the skill's release; every
// targeting and confusion rule treats it like kMagic.
inline constexpr int32_t kBattleSkill = 9;
}  // namespace btl_act

// The animation the action phase plays, as held by btl_effect.
namespace btl_anim {
inline constexpr int32_t kEnded = -1;  // set when an action is over
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kPartyAttack = 13;  // a party member's normal attack or counter
inline constexpr int32_t kItem = 14;
inline constexpr int32_t kSkill = 15;
inline constexpr int32_t kEnemyAttack = 20;  // an enemy's normal attack or counter
inline constexpr int32_t kFlee = 21;         // the enemies flee
inline constexpr int32_t kWait = 24;         // an enemy's preparation wait
}  // namespace btl_anim

}  // namespace game
