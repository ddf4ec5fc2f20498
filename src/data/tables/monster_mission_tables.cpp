#include "data/tables/monster_mission_tables.h"

namespace game {

// A mission is offered once its gate variable reaches the minimum and the
// mission rank allows it; the names are the monsters' English names.
const std::array<std::array<int32_t, 4>, kMissionRows> mission_mon_tbl{{
    {120, 10, 21, 15},   // 0 Swallowtail
    {133, 10, 21, 95},   // 1 Iron Form
    {84, 10, 21, 120},   // 2 Fairy
    {90, 2, 21, 120},    // 3 Alraune
    {134, 6, 21, 180},   // 4 Blood Centipede
    {309, 10, 21, 180},  // 5 Sky Wyvern
    {124, 10, 23, 80},   // 6 Glow Moth
    {100, 8, 23, 160},   // 7 Chaos Sorcerer
    {101, 10, 23, 180},  // 8 Apocalypse
    {117, 10, 24, 10},   // 9 Guard Seal
    {214, 10, 24, 10},   // 10 Hyper Gaon
    {303, 10, 24, 65},   // 11 King Wyvern
    {148, 2, 24, 5},     // 12 Chaos Drake
    {113, 10, 24, 65},   // 13 Black Knight
    {250, 10, 24, 5},    // 14 Shroom Log
    {284, 10, 24, 5},    // 15 Chaos Lich
    {241, 10, 24, 40},   // 16 Gold Lobster
    {308, 5, 24, 5},     // 17 Metal Behemoth
    {149, 2, 24, 5},     // 18 Midgardsormr
    {276, 10, 24, 5},    // 19 Pixie Duster
}};

// Quest 62: eight Gobblers, counted in save variable 33 while flag 462 is 1.
const std::array<std::array<int16_t, 6>, kSubQuestMonRows> sub_quest_mon_cnt{{
    {62, 462, 8, 1, 33, 115},
}};

}  // namespace game
