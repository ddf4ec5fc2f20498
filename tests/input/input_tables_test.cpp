// The input tables: stated rows and counts.
#include "data/tables/input_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/tables/pad_tables.h"

namespace {

using namespace game;

TEST(InputTables, ScreenButtonsAndSlotMasks) {
  ASSERT_EQ(sc_key_tbl.size(), 32u);
  EXPECT_EQ(sc_key_tbl[0], 0x1000);
  EXPECT_EQ(sc_key_tbl[31], int64_t{1} << 43);
  for (size_t n = 0; n < sc_key_tbl.size(); ++n) {
    // Slot 12 + n holds bit 12 + n, from 0x1000 up to bit 43. The masks therefore need 64 bits.
    EXPECT_EQ(key_idx_flg_tbl[12 + n], sc_key_tbl[n]) << "slot " << 12 + n << " is screen button " << n;
  }

  ASSERT_EQ(key_idx_flg_tbl.size(), 59u);
  // Four single bits, 0x1, 0x8, 0x40 and 0x80, and their diagonal pairs, such as 0x41 = 0x1 |
  // 0x40. These eight slots are the exception to the rule that slot k holds bit k.
  const int64_t directions[] = {0x1, 0x41, 0x81, 0x8, 0x48, 0x88, 0x40, 0x80};
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(key_idx_flg_tbl[k], directions[k]) << k;
  for (size_t k = 8; k <= 54; ++k) EXPECT_EQ(key_idx_flg_tbl[k], int64_t{1} << k) << k;
  for (size_t k = 55; k <= 58; ++k) EXPECT_EQ(key_idx_flg_tbl[k], 0) << k;
}

TEST(InputTables, PadKeyEventRows) {
  ASSERT_EQ(icade_key_code_tbl.size(), 45u);
  using Row = std::array<int16_t, 5>;
  // The second field is 0 for a press and 1 for a release, the third is the button, and the fourth
  // is 1 when the row answers to key-up.
  const struct {
    size_t row;
    Row want;
  } stated[] = {
      {0, {0, 0, 0, 0, 0}},               // w presses button 0
      {12, {12, 1, 0, 0, 0}},             // e releases it, on key-down too
      {23, {23, 1, 11, 0, 0}},            // v releases button 11
      {24, {24, 0, 0, 0, 1}},             // up arrow down: press up
      {31, {27, 1, 3, 1, 1}},             // left arrow up: release left
      {32, {28, 0, 0x1000 + 102, 0, 1}},  // joystick button 0: the decide button
      {33, {28, 1, 0x1000 + 102, 1, 1}},
      {39, {31, 1, 0x1000 + 103, 1, 1}},
      {42, {33, 0, 0x1000 + 107, 0, 1}},  // right shift
      {44, {-1, 0, 0, 0, 0}},
  };
  for (const auto& s : stated) EXPECT_EQ(icade_key_code_tbl[s.row], s.want) << "row " << s.row;
  // Row 44 is the only one with -1 in front, so no earlier row can pass for it.
  EXPECT_EQ(std::count_if(icade_key_code_tbl.begin(), icade_key_code_tbl.end(),
                          [](const Row& r) { return r[0] == -1; }),
            1);
}

TEST(InputTables, DirectionSectorsAndBufferSizes) {
  // Four straight and four diagonal sectors together fill a circle of 4096 units, with no gap or
  // overlap.
  EXPECT_EQ(4 * (E_DIR_4DIR + E_DIR_8DIR), 4096);
  EXPECT_EQ(4 * (J_DIR_4DIR + J_DIR_8DIR), 4096);
  EXPECT_EQ(SYS_TOUCH_MAX, 150);
  EXPECT_EQ(TOUCH_CTRL_MAX, 3);
}

}  // namespace
