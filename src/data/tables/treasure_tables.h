// What a treasure enemy's box may hold: one weighted list per enemy number,
// walked in order until the running weight passes the draw.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct TreasurePair {
  int16_t item;    // item number; 434 is points
  int16_t weight;  // thousandths
};

inline constexpr int kTreasureTables = 12;  // enemies 150-155 and 162-167
inline constexpr int kTreasurePairs = 10;   // nine items and the closing (0, 0)

// Tables 0-5 for the boxes 150-155, 6-11 for the rocks 162-167; the
// weights of each add up to 1,000 and the list ends with (0, 0).
extern const std::array<std::array<TreasurePair, kTreasurePairs>, kTreasureTables> kibako_item_tbl;

// The table of enemy number `n`, -1 for an enemy that holds no drawn box.
int32_t kibako_item_tbl_idx(int32_t n);

}  // namespace game
