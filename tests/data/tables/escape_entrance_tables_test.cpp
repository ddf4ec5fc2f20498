// The entrance-dependent ways out, checked against a few stated rows.
#include "data/tables/escape_entrance_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(EscapeEntranceTables, StatedRows) {
  EXPECT_EQ(game::map_escape_ex_idx_tbl[0], 15);
  EXPECT_EQ(game::map_escape_ex_idx_tbl[6], 29);
  EXPECT_EQ(game::map_escape_ex_idx_tbl[9], 27);
  using Row = std::array<int16_t, 4>;
  EXPECT_EQ(game::map_escape_ex_tbl[1], (Row{15, 95, 21, -1}));
  EXPECT_EQ(game::map_escape_ex_tbl[5], (Row{25, 119, 8, -1}));
  EXPECT_EQ(game::map_escape_ex_tbl[9], (Row{23, 20, 97, -1}));
}

}  // namespace
