/*
 * Constant reward and rank tables for the guild missions, indexed by mission number and by rank.
 */
#include "data/tables/mission_tables.h"

namespace game {

// Every mission pays medals, more the higher its rank.
const std::array<std::array<int16_t, 2>, kMissionRows> mission_housyuu_tbl{{
    {kMedalReward, 2},   {kMedalReward, 10},  {kMedalReward, 16},  {kMedalReward, 22},  {kMedalReward, 30},
    {kMedalReward, 40},  {kMedalReward, 50},  {kMedalReward, 60},  {kMedalReward, 70},  {kMedalReward, 80},
    {kMedalReward, 90},  {kMedalReward, 100}, {kMedalReward, 110}, {kMedalReward, 120}, {kMedalReward, 140},
    {kMedalReward, 170}, {kMedalReward, 200}, {kMedalReward, 400}, {kMedalReward, 700}, {kMedalReward, 1000},
}};

// Six missions share a letter: mission 13 gives 13 / 6 = 2, "A", and "S" covers only 18 and 19.
const std::array<std::string_view, 4> mission_lv_tbl{"C", "B", "A", "S"};

}  // namespace game
