// The guild missions' rewards and rank letters.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

inline constexpr int kMissionRows = 20;
inline constexpr int16_t kMedalReward = -1;  // reward item -1: guild medals

// Per mission: the reward item (kMedalReward for medals) and its amount.
extern const std::array<std::array<int16_t, 2>, kMissionRows> mission_housyuu_tbl;

// The rank letter of every six missions, both languages.
extern const std::array<std::string_view, 4> mission_lv_tbl;

}  // namespace game
