// The skill table: one row of fourteen values for every skill of the game,
// the party's magic and battle skills as well as the enemies' skills, and the
// names of the range codes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// Skill rows by skill number 0-303 (0-19 light, 20-39 shadow, 40-59 void,
// 60-83 combined magic, 84-148 battle skills, 13 per weapon type, 149-153
// trust charges, 154-303 enemy skills).  Columns: 0 cost (SP for magic, gauge
// bars for battle skills, 101 for trust charges, 10 for enemies); 1 element
// bits (1 light, 2 shadow, 4 void); 2 kind (0 magic attack, 1 multi-hit,
// 3 weapon attack, 5 effects only, 6 recovery, 7 support); 3 range code;
// 4 charge time and 5 recovery time in tenths of an action period (10 none);
// 6 level learned; 7 power; 8 first and 9 second effect code (-1 none);
// 10 effect number (-1 none, other negatives shown once); 11-13 parameters.
extern const std::array<std::array<int16_t, 14>, 304> skill_data_tbl;

// Names of the range codes 0-18, in Japanese and in English.
extern const std::array<std::string_view, 19> tag_hani_moji;
extern const std::array<std::string_view, 19> e_tag_hani_moji;

}  // namespace game
