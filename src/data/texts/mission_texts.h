// The guild missions' names and board texts, in both languages.
#pragma once

#include <array>
#include <string_view>

#include "data/tables/mission_tables.h"

namespace game {

// Lines of a mission's board text: 0 the target's home, 1-2 the
// description, 3 the reward, 4 the reward while the Guild Coin Orb is held.
inline constexpr int kMissionLines = 5;
inline constexpr int kMissionPlaceLine = 0;
inline constexpr int kMissionRewardLine = 3;
inline constexpr int kMissionOrbRewardLine = 4;

extern const std::array<std::string_view, kMissionRows> mission_name_tbl;
extern const std::array<std::string_view, kMissionRows> e_mission_name_tbl;
extern const std::array<std::array<std::string_view, kMissionLines>, kMissionRows> mission_setumei_tbl;
extern const std::array<std::array<std::string_view, kMissionLines>, kMissionRows> e_mission_setumei_tbl;

}  // namespace game
