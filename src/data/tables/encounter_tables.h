// The tables of the random encounters: which battles each encounter zone
// brings, the monster level of each zone, and how many steps a map's
// encounter periods last.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace game {

inline constexpr int kEncounterZones = 78;    // zone rows 0-77
inline constexpr int kEncounterMapRows = 38;  // rows of the step table, by map number

// The vehicles' rows among the zone rows.
inline constexpr int kShipSouthRow = 71;
inline constexpr int kShipNorthRow = 72;
inline constexpr int kShipStraitRow = 73;
inline constexpr int kAirshipRow = 74;
inline constexpr int kAirshipLaterRow = 75;

// Zone row to its battle numbers; a battle is an entry drawn uniformly, so
// an entry written several times comes more often.
extern const std::array<std::span<const int16_t>, kEncounterZones> map_monster_group_tbl;

// Zone row to the level of its monsters; a party whose average level is
// below it still meets the zone as a threat.  999: always a threat.
extern const std::array<int16_t, kEncounterZones> map_monster_lv_tbl;

// Map number to {base steps, least steps} of an encounter period, in cells.
// The world maps 0 and 33 draw their periods by their own rules.
extern const std::array<std::array<int8_t, 2>, kEncounterMapRows> encount_hosuu_tbl;

}  // namespace game
