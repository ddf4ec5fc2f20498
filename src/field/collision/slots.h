// The character slots as the collision sees them: which slot numbers
// exist, and how many slots are in use, held to the arrays whatever the
// count says.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/codes/capacities.h"
#include "base/game_lib.h"
#include "base/index.h"

namespace game::collision_slots {

inline bool slot_ok(int32_t k) {
  return in_range(k, cap::kFieldChars);
}
// Slots in use: eveChrCnt, held to the arrays.
inline int32_t char_count(const GameLib& app) {
  const int32_t n = app.eveChrCnt;
  return std::clamp<int32_t>(n, 0, cap::kFieldChars);
}

// Integer square root rounded down; 32 rounds bound the loop.
inline int64_t isqrt(uint64_t v) {
  uint64_t root = 0;
  for (int bit = 31; bit >= 0; --bit) {
    const uint64_t t = root | (uint64_t{1} << bit);
    if (t * t <= v) root = t;
  }
  return static_cast<int64_t>(root);
}

}  // namespace game::collision_slots
