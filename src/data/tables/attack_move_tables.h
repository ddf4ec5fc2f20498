// The attack motion tables: the run-in and swings of a party member who
// strikes with the screen moves of the battle picture, a move and a pose
// per entry.
#pragma once

#include <array>
#include <cstdint>

namespace game {

// One step of an attack motion: the target offset (x, y) from the point
// the mode names (-1: the mode given with the table request), the number
// of steps, and the pose as -p, entry p (1-5) of the attacker's row of
// atk_btl_ptn_tbl.
struct AtkMovEntry {
  int16_t x, y;
  int8_t mode;
  int8_t steps;
  int8_t pose;
};

inline constexpr int kAtkMovTables = 2;

// Table 0 runs onto the target and plays every pose there; table 1 plays
// only the last three, where the attacker already stands.
extern const std::array<AtkMovEntry, 5> atk_mov_tbl0;
extern const std::array<AtkMovEntry, 3> atk_mov_tbl1;

}  // namespace game
