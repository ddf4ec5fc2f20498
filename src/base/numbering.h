// How many items, skills and monsters the game numbers: every table indexed
// by one of these numbers has this many rows.
#pragma once

namespace game {

inline constexpr int kItemCount = 435;      // items 0-434
inline constexpr int kSkillCount = 304;     // skills 0-303
inline constexpr int kMonsterCount = 318;   // monsters 0-317
inline constexpr int kMapCount = 34;        // maps 0-33: two world maps, towns, dungeons
inline constexpr int kLevelIndexMax = 998;  // a character's level index, shown as level 999

}  // namespace game
