// Sound numbers: the index of a clip in the sound table, 0-9 music and 10-28
// effects, as snd_req_sub, snd_req_set and bgm_req take them.  Named for what
// the game plays them for; one effect serves several moments.
#pragma once

#include <cstdint>

namespace game::se {

inline constexpr int32_t kVictory = 10;       // the battle is won (played on the last channel)
inline constexpr int32_t kTreasure = 12;      // a treasure box opens
inline constexpr int32_t kMade = 13;          // jewel synthesis makes a jewel
inline constexpr int32_t kHit = 14;           // a blow lands; a damage floor hurts the party
inline constexpr int32_t kHeal = 16;          // healing, and the hit points a drain takes back
inline constexpr int32_t kSkillRelease = 17;  // a skill is released
inline constexpr int32_t kBlast = 19;         // a blast or projectile of a field puzzle
inline constexpr int32_t kMove = 21;          // a cursor moves
inline constexpr int32_t kDecide = 22;        // a choice is confirmed; also close, skip, switch and push
inline constexpr int32_t kFieldAction = 26;   // the field player throws, jumps or flies
inline constexpr int32_t kEncounter = 28;     // a battle begins

inline constexpr int32_t kNone = 99;  // a table entry or script request without a sound

}  // namespace game::se

namespace game::bgm {

inline constexpr int32_t kMain = 0;        // the title and the world map
inline constexpr int32_t kBattle = 2;      // an ordinary battle; every map while its music is switched
inline constexpr int32_t kBoss = 3;        // a boss battle
inline constexpr int32_t kLastBattle = 4;  // the last battles
inline constexpr int32_t kDefeat = 8;      // the party has fallen

// Requests that are not music numbers.
inline constexpr int32_t kNone = -1;    // no request waiting
inline constexpr int32_t kResume = 98;  // a script: play the music kept by kStop again
inline constexpr int32_t kStop = 99;    // a script or save variable: stop the music

}  // namespace game::bgm
