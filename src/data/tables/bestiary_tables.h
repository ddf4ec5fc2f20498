// The order and headings of the bestiary list, the cameras of the bestiary's
// and the mission board's monster views.
#pragma once

#include <array>
#include <cstdint>

#include "data/tables/mission_tables.h"

namespace game {

// The bestiary list from top to bottom, one table per language: an entry of
// 0 or more is a monster number, -2 or below a heading, naming entry -2 - h
// of zukan_kasira_str / e_zukan_kasira_str.  The last group (the Trial
// Tower) is listed only with item 433.
inline constexpr int kZukanRows = 325;
inline constexpr int kEZukanRows = 342;
extern const std::array<int16_t, kZukanRows> mon_zukan_narabi_tbl;
extern const std::array<int16_t, kEZukanRows> e_mon_zukan_narabi_tbl;

// The place of each group's heading in the list above.
inline constexpr int kZukanGroups = 11;
inline constexpr int kEZukanGroups = 25;
extern const std::array<int16_t, kZukanGroups> mon_zukan_atama_tbl;
extern const std::array<int16_t, kEZukanGroups> e_mon_zukan_atama_tbl;

// The heading codes of the Trial Tower, where the list stops without item 433.
inline constexpr int16_t kZukanLastHead = -13;
inline constexpr int16_t kEZukanLastHead = -26;

// The camera of the model views, row 0 the bestiary, row 1 the mission board:
// position x, y, z, rotation x, y, z (degrees), field of view.
inline constexpr int kZukanCamRows = 2;
extern const std::array<std::array<float, 7>, kZukanCamRows> zukan_cam_tbl;

// The bestiary camera's x and y per monster model 0-37.
inline constexpr int kZukanMonCamRows = 38;
extern const std::array<std::array<float, 2>, kZukanMonCamRows> zukan_mon_cam_tbl;

// The mission board's preview camera x and y per mission.
extern const std::array<std::array<float, 2>, kMissionRows> mission_cam_tbl;

}  // namespace game
