// The map display tables: the shape of every tile set's animations, stated
// rows, the outside tiles of each map and the per-map constants.
#include "data/tables/map_display_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::map_ani_ofs_tbl;

// A span has no comparison of its own, so rows are copied into vectors, which compare by length
// and content and print when they differ.
std::vector<int16_t> v(std::span<const int16_t> s) {
  return {s.begin(), s.end()};
}

// Picks one row by tile set, layer and row. Nothing is range-checked, so a negative number would
// become a huge index in the cast.
std::vector<int16_t> ani(int set, int layer, int row) {
  return v(map_ani_ofs_tbl[static_cast<size_t>(set)][static_cast<size_t>(layer)][static_cast<size_t>(row)]);
}

TEST(MapDisplayTables, AnimationRowsPerTileSetAndLayer) {
  // Rows of each [set][layer]; 0 is the single row {-1}.
  const int rows[6][3] = {{19, 0, 0}, {5, 1, 0}, {13, 13, 0}, {12, 0, 3}, {6, 0, 3}, {18, 6, 0}};
  for (int s = 0; s < 6; ++s)
    for (int l = 0; l < 3; ++l) {
      const auto layer = map_ani_ofs_tbl[static_cast<size_t>(s)][static_cast<size_t>(l)];
      if (rows[s][l] == 0) {
        // The length is asserted before layer[0] is read.
        ASSERT_EQ(layer.size(), 1u) << s << "/" << l;
        EXPECT_EQ(v(layer[0]), std::vector<int16_t>{-1}) << s << "/" << l;
        // The placeholder row has a single number and would fail the minimum of three below.
        continue;
      }
      ASSERT_EQ(static_cast<int>(layer.size()), rows[s][l]) << s << "/" << l;
      for (const auto& r : layer) {
        // An animation row is the base tile, the steps for each frame, then the frames, so three
        // numbers is a row with one frame.
        ASSERT_GE(r.size(), 3u) << s << "/" << l;
        EXPECT_GE(r[1], 3) << s << "/" << l << " base " << r[0];
      }
    }
  // The world's sea: every row three frames of 16 steps, bases 63-70,
  // 107-114, 125-127, frames 128-184 in three runs.
  const int16_t bases[] = {63,  64,  65,  66,  67,  68,  69,  70,  107, 108,
                           109, 110, 111, 112, 113, 114, 125, 126, 127};
  // The three frames of a row lie 19 apart, the number of rows, so the runs meet without
  // overlapping. Row 18 has base 127 and frames 146, 165 and 184.
  for (int r = 0; r < 19; ++r)
    EXPECT_EQ(ani(0, 0, r),
              (std::vector<int16_t>{bases[r], 16, static_cast<int16_t>(128 + r),
                                    static_cast<int16_t>(147 + r), static_cast<int16_t>(166 + r)}));
}

TEST(MapDisplayTables, StatedAnimationRows) {
  EXPECT_EQ(ani(1, 0, 3), (std::vector<int16_t>{231, 14, 232, 233, 232}));
  EXPECT_EQ(ani(1, 1, 0), (std::vector<int16_t>{187, 14, 188, 189, 190}));
  // A frame is repeated to hold it longer: 85 stands six times in a row, which at 14 steps each is
  // 84 steps.
  EXPECT_EQ(ani(2, 0, 7),
            (std::vector<int16_t>{51, 14, 68, 85, 85, 85, 85, 85, 85, 68, 51, 51, 51, 51, 51, 51}));
  EXPECT_EQ(ani(2, 1, 12), (std::vector<int16_t>{202, 7, 201, 200}));
  EXPECT_EQ(ani(3, 0, 8),
            (std::vector<int16_t>{230, 8, 247, 264, 264, 264, 264, 264, 247, 220, 220, 220, 220, 220}));
  EXPECT_EQ(ani(4, 2, 2), (std::vector<int16_t>{53, 7, 50, 51}));
  // The lengths include the base and the step count, so 26, 25 and 24 numbers mean 24, 23 and 22
  // frames. Index 12 is therefore the eleventh frame.
  EXPECT_EQ(ani(5, 0, 6).size(), 26u);
  EXPECT_EQ(ani(5, 0, 6)[12], 171);
  EXPECT_EQ(ani(5, 0, 7).size(), 25u);
  EXPECT_EQ(ani(5, 0, 8).size(), 24u);
  EXPECT_EQ(ani(5, 1, 5), (std::vector<int16_t>{131, 10, 129, 130}));
}

TEST(MapDisplayTables, OutsideTilesByMap) {
  const std::vector<int16_t> none{-1}, town{0, 25};
  // Together the lists in this test name each map from 0 to 33 once, so a new map needs a place in
  // one of them.
  for (int m : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12}) EXPECT_EQ(v(game::map_over_ptn_tbl[m]), town) << m;
  for (int m : {15, 16, 17, 18, 19, 21, 22, 24, 25, 26, 27, 28, 29, 30})
    EXPECT_EQ(v(game::map_over_ptn_tbl[m]), none) << m;
  for (int m : {0, 33}) EXPECT_EQ(v(game::map_over_ptn_tbl[m]), (std::vector<int16_t>{0, 76})) << m;
  for (int m : {1, 4}) EXPECT_EQ(v(game::map_over_ptn_tbl[m]), (std::vector<int16_t>{0, 201})) << m;
  // Rows are read in pairs, and a map may have more than one: {0, 25, 3, 25} is 0 with 25 and 3
  // with 25.
  EXPECT_EQ(v(game::map_over_ptn_tbl[13]), (std::vector<int16_t>{0, 25, 3, 25}));
  EXPECT_EQ(v(game::map_over_ptn_tbl[14]), (std::vector<int16_t>{0, 25, 1, 25}));
  EXPECT_EQ(v(game::map_over_ptn_tbl[20]), (std::vector<int16_t>{1, 19, 2, 19}));
  EXPECT_EQ(v(game::map_over_ptn_tbl[23]), (std::vector<int16_t>{0, 26, 6, 19}));
  for (int m : {31, 32}) {
    const auto pairs = v(game::map_over_ptn_tbl[m]);
    // Ten pairs make 20 numbers; the length is asserted because the loop reads up to index 19.
    ASSERT_EQ(pairs.size(), 20u) << m;
    for (int a = 0; a < 10; ++a) {
      // The first of each pair counts up from 0 to 9 while the second stays at 17.
      EXPECT_EQ(pairs[2 * a], a) << m;
      EXPECT_EQ(pairs[2 * a + 1], 17) << m;
    }
  }
}

TEST(MapDisplayTables, PerMapConstantsShakeAndMarker) {
  for (int m = 0; m < game::kMapCount; ++m) {
    EXPECT_EQ(game::map_kabuse_start_tbl[m], 7) << m;
    EXPECT_EQ(game::map_null_parts_idx_tbl[m], 0) << m;
  }
  const int8_t shake[6][2] = {{2, 1}, {-1, -3}, {0, 2}, {1, -3}, {0, 1}, {1, -2}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(game::shake_pos_tbl[i][0], shake[i][0]) << i;
    EXPECT_EQ(game::shake_pos_tbl[i][1], shake[i][1]) << i;
  }
  // The values climb to 50 and come down to 10, so going from the last entry back to the first is
  // one more step of 10.
  EXPECT_EQ(game::mark_alpha_tbl, (std::array<int32_t, 10>{0, 10, 20, 30, 40, 50, 40, 30, 20, 10}));
}

TEST(MapDisplayTables, OverlayRowsAndMist) {
  // This table begins at map 1, unlike the outside tiles, which begin at map 0; passing 0 would
  // wrap round to a huge index.
  const auto area = [](int map) { return v(game::top_obj_make_area_tbl[static_cast<size_t>(map - 1)]); };
  for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}) EXPECT_EQ(area(m), (std::vector<int16_t>{0, 0})) << m;
  EXPECT_EQ(area(10), (std::vector<int16_t>{3, 0, 7}));
  for (int m : {15, 16, 18, 20, 22, 25, 26, 27, 29, 30, 32})
    EXPECT_EQ(area(m), (std::vector<int16_t>{2, 0, 2, 4, 5})) << m;
  for (int m : {14, 17, 19, 21, 23, 24, 28, 31}) EXPECT_EQ(area(m), std::vector<int16_t>{-1}) << m;

  const int32_t yspd[8] = {32767, 65535, 65535, 32767, 32767, 65535, 65535, 32767};
  // The 24 rows are three runs of eight. Position and speed repeat in each run, while the second
  // number changes after the first run: row 12 has 100 * 5 = 500, then 449, and a last speed of
  // 32767.
  for (int r = 0; r < 24; ++r) {
    const auto& row = game::top_obj_make_tbl[r];
    EXPECT_EQ(row[0], 100 * (r % 8 + 1)) << r;
    EXPECT_EQ(row[1], r < 8 ? 446 : 449) << r;
    EXPECT_EQ(row[2], -32767) << r;
    EXPECT_EQ(row[3], yspd[r % 8]) << r;
  }

  using Ch = std::array<int32_t, 3>;
  EXPECT_EQ(game::kumo2_ctrl_tbl[0][0], (Ch{40, 15, 250}));
  EXPECT_EQ(game::kumo2_ctrl_tbl[7][2], (Ch{220, 180, 650}));
  EXPECT_EQ(game::kumo2_ctrl_tbl[8][0], (Ch{100, 0, 250}));
  // The loop starts at 9 because set 8 has its own first channel, {100, 0, 250}. From there each
  // set is compared with the one eight before it, so set 15 must have the same third channel as
  // set 7, {220, 180, 650}.
  for (int s = 9; s < 16; ++s) {
    EXPECT_EQ(game::kumo2_ctrl_tbl[s][0][0], 100) << s;
    EXPECT_EQ(game::kumo2_ctrl_tbl[s][0][1], 100) << s;
    // Heights, widths and periods follow the light sets.
    EXPECT_EQ(game::kumo2_ctrl_tbl[s][0][2], game::kumo2_ctrl_tbl[s - 8][0][2]) << s;
    EXPECT_EQ(game::kumo2_ctrl_tbl[s][1], game::kumo2_ctrl_tbl[s - 8][1]) << s;
    EXPECT_EQ(game::kumo2_ctrl_tbl[s][2], game::kumo2_ctrl_tbl[s - 8][2]) << s;
  }

  const struct {
    int map, rgb;
  } tints[] = {{10, 0xEEFFEE}, {18, 0x417A9C}, {19, 0x548389}, {22, 0xAA88AA}, {25, 0x87419C},
               {26, 0x695489}, {27, 0x548389}, {30, 0x5599FF}, {31, 0x11FFE6}, {32, 0x442288}};
  int tinted = 0;
  for (int m = 1; m <= 32; ++m)
    if (game::kumo2_col_tbl[static_cast<size_t>(m - 1)] != 0xFFFFFF) ++tinted;
  // With ten maps tinted and the ten listed ones each matching a colour other than white, the
  // remaining 22 must be 0xFFFFFF.
  EXPECT_EQ(tinted, 10);
  for (const auto& t : tints) EXPECT_EQ(game::kumo2_col_tbl[static_cast<size_t>(t.map - 1)], t.rgb) << t.map;
}

}  // namespace
