/*
 * Finds the item that two jewels combine into, or -1: a first jewel of grade 1 steps up its chain,
 * one of grade 2 or 3 goes through a table indexed by both.
 */
#include "ui/town/jewel_gousei.h"

#include <cstddef>

#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"

namespace game {

namespace {

constexpr int32_t kFirstJewel = 264;
constexpr int32_t kLastJewel = 378;
// The grade-1 jewels form chains of five, 282-286 ... 307-311.
constexpr int32_t kFirstChain = 282, kLastChain = 311, kChainLen = 5;

int32_t grade_of(int32_t item) {
  if (item < kFirstJewel || item > kLastJewel) return -1;
  const auto row = item_dat_tbl[static_cast<size_t>(item)];
  return row.size() > 1 ? row[1] : -1;
}

bool chain_top(int32_t item) {
  // 286 is a top, since (286 - 282) % 5 = 4; 287 starts the next chain.
  return item >= kFirstChain && item <= kLastChain && (item - kFirstChain) % kChainLen == kChainLen - 1;
}

}  // namespace

int32_t get_jewel_gousei_tbl_idx(int32_t item) {
  for (size_t i = 0; i < jewel_gousei_idx_tbl.size(); ++i)
    if (jewel_gousei_idx_tbl[i] == item) return static_cast<int32_t>(i);
  return -1;
}

int32_t jewel_gousei_item(int32_t a, int32_t b) {
  const int32_t ga = grade_of(a);
  if (ga < 1 || ga > 3) return -1;
  // Two equal jewels give the next number, 282 twice making 283; a top has no successor in its
  // chain.
  if (ga == 1) return b == a && !chain_top(a) ? a + 1 : -1;
  if (grade_of(b) < 2) return -1;
  const int32_t row = get_jewel_gousei_tbl_idx(a), col = get_jewel_gousei_tbl_idx(b);
  if (row < 0 || col < 0) return -1;
  return jewel_gousei_tbl[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

}  // namespace game
