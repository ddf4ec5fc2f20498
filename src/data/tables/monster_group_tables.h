// The enemy groups of the battles: which monsters each battle number brings,
// the treasure barrels and rocks an encounter zone may add to a group, and
// which battles play the boss music.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "data/tables/encounter_tables.h"

namespace game {

inline constexpr int kMonsterGroups = 193;  // battle numbers 0-192
inline constexpr int kRandomGroups = 120;   // 0-119 drawn, 120-192 fixed
inline constexpr int kGroupSlots = 6;       // enemies of one group at most

// Columns of a random group's row (battle numbers 0-119).
namespace monster_group {
inline constexpr int kCandidates = 4;  // columns 0-3, drawn 40, 26, 24 and 10 %; -1 none
inline constexpr int kFewest = 4;
inline constexpr int kMost = 5;
inline constexpr int kLimited = 6;  // the monster whose copies are limited, -1 none
inline constexpr int kLimit = 7;    // the most copies of it, -1 no limit
}  // namespace monster_group

// Battle number to its group.  A random group's row is its eight columns
// above; a fixed group's row (one to six values) is the monster of each
// group slot in order, -1 empty, and the slots past the row's end are empty.
extern const std::array<std::span<const int16_t>, kMonsterGroups> monster_group_tbl;

// The row of a battle number; an empty row for a number outside 0-192, so
// that a bad number makes an empty group.
std::span<const int16_t> monster_group_row(int32_t battle);

// The battles that play the boss music: all the fixed groups.
inline constexpr int kBossBattles = 73;
extern const std::array<int16_t, kBossBattles> btl_bgm_bos_tbl;

// The music a battle plays: 4 for battles 150 and 160, 3 for a boss
// battle, 2 for any other.
int32_t btl_bgm_no_get(int32_t battle);

// Zone row to {highest tier, attempts} of the treasure barrels and of the
// rocks a battle there may add; tier -1: none.  Rows 71-75 are the ship's
// seas and the airship's skies, as for the battles.
inline constexpr int kTierColumn = 0, kAttemptsColumn = 1;
extern const std::array<std::array<int8_t, 2>, kEncounterZones> haichi_kibako_tbl;
extern const std::array<std::array<int8_t, 2>, kEncounterZones> haichi_iwa_tbl;

// The row of a zone in either table; {-1, 0} (no tier, no attempts) for a
// place that is not a zone row 0-77.
inline constexpr std::array<int8_t, 2> kNoHaichi{-1, 0};
std::array<int8_t, 2> haichi_row_get(const std::array<std::array<int8_t, 2>, kEncounterZones>& tbl,
                                     int32_t zone);

// Monster numbers of the additions: barrels 150-155 by tier 0-5, barrels
// without a drawn content 156-161, rocks 162-167.
inline constexpr int kKibakoMonster = 150;
inline constexpr int kKibakoEmptyMonster = 156;
inline constexpr int kIwaMonster = 162;
inline constexpr int kTopTier = 5;

}  // namespace game
