// The monsters the guild missions and the monster-count quest ask the player
// to defeat, how many, and where the game keeps count.
#pragma once

#include <array>
#include <cstdint>

#include "data/tables/mission_tables.h"

namespace game {

inline constexpr int kSubQuestMonRows = 1;

// Columns of a mission row.
inline constexpr int kMissionMonTarget = 0;   // monster number; negative: no target
inline constexpr int kMissionMonKills = 1;    // kills needed
inline constexpr int kMissionMonGateVar = 2;  // save variable that gates the offer
inline constexpr int kMissionMonGateMin = 3;  // offered while that variable is at least this

// Per mission 0-19: {target, kills, gate variable, gate minimum}.
extern const std::array<std::array<int32_t, 4>, kMissionRows> mission_mon_tbl;

// Columns of a monster-count quest row.
inline constexpr int kSubQuestNo = 0;        // quest number
inline constexpr int kSubQuestFlag = 1;      // save flag that is 1 while the quest runs
inline constexpr int kSubQuestKills = 2;     // kills needed
inline constexpr int kSubQuestCountVar = 3;  // 1: the counter is a save variable, 0: a save flag
inline constexpr int kSubQuestCounter = 4;   // number of that variable or flag
inline constexpr int kSubQuestTarget = 5;    // monster number

extern const std::array<std::array<int16_t, 6>, kSubQuestMonRows> sub_quest_mon_cnt;

}  // namespace game
