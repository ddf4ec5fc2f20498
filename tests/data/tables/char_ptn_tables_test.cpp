// The field character pattern tables: the cut of the sheets, the pattern
// sets by facing and frame, each character image's set and sheet, and the
// hop speeds.
#include "data/tables/char_ptn_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

namespace {

using game::chr_ptn;
using game::chr_ptn_idx_tbl;
using game::chr_ptn_tbl;

std::array<int16_t, 6> ptn(int p) {
  std::array<int16_t, 6> r{};
  for (size_t e = 0; e < 6; ++e) r[e] = chr_ptn[static_cast<size_t>(p) * 6 + e];
  return r;
}

// Entry facing * 4 + counter / 6 of a set, as the field picks it.
int16_t pick(int set, int facing, int counter) {
  return chr_ptn_tbl[static_cast<size_t>(set)][static_cast<size_t>(facing * 4 + counter / 6)];
}

int16_t fixed(int p) {
  return static_cast<int16_t>(0x8000 | p);
}

TEST(ChrPtnTables, GridPatternsAndListedRows) {
  for (int i : {0, 1, 15, 16, 100, 191}) {
    const std::array<int16_t, 6> want = {
        static_cast<int16_t>(1 + 62 * (i % 16)), static_cast<int16_t>(1 + 82 * (i / 16)), 60, 80, 0, 30};
    EXPECT_EQ(ptn(i), want) << "grid pattern " << i;
  }
  for (int i = 192; i <= 195; ++i) EXPECT_EQ(ptn(i), (std::array<int16_t, 6>{})) << i;
  const struct {
    int p;
    std::array<int16_t, 6> want;
  } rows[] = {
      {196, {250, 428, 60, 60, 0, 0}}, {200, {192, 182, 120, 60, 30, -10}}, {202, {1, 283, 60, 100, 0, 40}},
      {220, {366, 1, 142, 76, 0, 0}},  {229, {1, 1, 120, 180, 30, 120}},    {232, {322, 320, 18, 15, 0, 0}},
      {237, {305, 1, 60, 120, 0, 60}}, {255, {366, 62, 60, 60, 0, 0}},      {256, {427, 62, 60, 60, 0, 0}},
  };
  for (const auto& r : rows) EXPECT_EQ(ptn(r.p), r.want) << "pattern " << r.p;
}

TEST(ChrPtnTables, SetsPickByFacingAndFrame) {
  const struct {
    int set, facing, counter, want;
  } cases[] = {
      // Image 12's row facing up alternates 6 x 4 + 4 and 6 x 4 + 5.
      {4, 1, 0, 28},    {4, 1, 7, 29},   {4, 1, 13, 28},   {4, 1, 19, 29},
      {4, 0, 0, 26},    {4, 2, 6, 27},   {4, 3, 18, 25},  // left repeats right
      {31, 3, 6, 187},                                    // the last walking row
      {35, 0, 6, -1},                                     // a one-frame set has no frame 1
      {34, 3, 0, 175},  {37, 1, 6, 246}, {39, 3, 0, 249},  {42, 0, 12, -1},
      {41, 2, 12, 258}, {43, 1, 6, 257},                    // the dimming markers
      {50, 0, 6, 8},    {50, 3, 12, 1},  {59, 1, 18, 118},  // party walking sets
      {60, 0, 0, 8},    {60, 3, 6, 7},   {69, 1, 18, 119},  // and their resting sets
  };
  for (const auto& c : cases)
    EXPECT_EQ(pick(c.set, c.facing, c.counter), c.want)
        << "set " << c.set << " facing " << c.facing << " counter " << c.counter;
}

TEST(ChrPtnTables, ImagesNameTheirSetAndSheet) {
  const struct {
    int img;
    std::array<int16_t, 2> want;
  } rows[] = {
      {0, {0, 0}},
      {1, {50, 0}},
      {9, {57, 0}},
      {10, {50, 12}},
      {12, {4, 12}},
      {33, {25, 12}},
      {35, {42, 11}},
      {43, {fixed(173), 12}},
      {53, {13, 11}},
      {54, {fixed(192), 0}},
      {61, {fixed(199), 11}},
      {62, {41, 11}},
      {76, {fixed(214), 11}},
      {80, {45, 11}},
      {83, {fixed(231), 11}},
      {92, {fixed(242), 11}},
      {93, {37, 11}},
      {94, {38, 11}},
  };
  for (const auto& r : rows)
    EXPECT_EQ(chr_ptn_idx_tbl[static_cast<size_t>(r.img)], r.want) << "image " << r.img;
  for (int n = 12; n <= 33; ++n) {
    EXPECT_EQ(chr_ptn_idx_tbl[static_cast<size_t>(n)][0], n - 8) << n;
    EXPECT_EQ(chr_ptn_idx_tbl[static_cast<size_t>(n)][1], 12) << n;
  }
  // A fixed pattern is negative: it reads as "no set" to the animation.
  EXPECT_LT(chr_ptn_idx_tbl[43][0], 0);
  EXPECT_EQ(chr_ptn_idx_tbl[43][0] & 0x7FFF, 173);
}

TEST(ChrPtnTables, HopSpeeds) {
  EXPECT_EQ(game::pyon_spd_tbl[0], (std::array<int32_t, 2>{36864, 16384}));
  EXPECT_EQ(game::pyon_spd_tbl[2], (std::array<int32_t, 2>{112640, 51200}));
  EXPECT_EQ(game::pyon_spd_tbl[4], (std::array<int32_t, 2>{260096, 114688}));
}

}  // namespace
