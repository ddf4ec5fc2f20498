// The arena's courses: the cup and level names, the recommended level and
// fee of each course, its prize (and the prize while the Guild Coin Orb is
// held), the prize icon and the special rule.  A course row is
// cup x 3 + level.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

inline constexpr int kArenaCups = 4;
inline constexpr int kArenaLevels = 3;
inline constexpr int kArenaCourses = kArenaCups * kArenaLevels;
inline constexpr int kArenaFights = 4;  // per course; the last is the final

// Columns of tougijyou_info_tbl.
inline constexpr int kArenaInfoLevel = 0;  // the recommended party level
inline constexpr int kArenaInfoFee = 1;    // the entry fee in gold
// Columns of the prize lists: the prize, and the prize shown instead while
// item 429 is held (empty where it does not change).
inline constexpr int kArenaPrize = 0, kArenaOrbPrize = 1;
inline constexpr int32_t kArenaCoinOrb = 429;

extern const std::array<std::string_view, kArenaCups> tougijyou_cup_tbl;
extern const std::array<std::string_view, kArenaCups> e_tougijyou_cup_tbl;
extern const std::array<std::string_view, kArenaLevels> tougijyou_level_tbl;
extern const std::array<std::string_view, kArenaLevels> e_tougijyou_level_tbl;
extern const std::array<std::array<int32_t, 2>, kArenaCourses> tougijyou_info_tbl;
extern const std::array<std::array<std::string_view, 2>, kArenaCourses> tougijyou_syouhin_list;
extern const std::array<std::array<std::string_view, 2>, kArenaCourses> e_tougijyou_syouhin_list;
extern const std::array<int32_t, kArenaCourses> tougijyou_syouhin_icon_tbl;
extern const std::array<std::string_view, kArenaCourses> tougijyou_jyouken_list;
extern const std::array<std::string_view, kArenaCourses> e_tougijyou_jyouken_list;

// The prize text of course `row` (0-11): the orb's alternative when the
// orb is held and the row has one; empty outside the courses.
std::string_view arena_prize_text(int32_t row, bool orb_held, bool japan);

}  // namespace game
