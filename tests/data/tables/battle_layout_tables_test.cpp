// The battle's layout tables: background sheets and their layouts, the
// places of enemy and party models, pattern bases and command phases.
#include "data/tables/battle_layout_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using game::kBtbgPtnFirst;

// Copies a span into a vector, because spans have no equality operator and the tests compare whole
// lists.
std::vector<int16_t> list(std::span<const int16_t> s) {
  return {s.begin(), s.end()};
}

TEST(BattleBackgrounds, SheetsHaveTheirPatternCountsAndStayOnA512WideSheet) {
  // One count for each background, in order; the tests on layouts below rely on these sizes when
  // they bound a piece's patterns.
  const std::array<size_t, game::kBtbgCount> counts{16, 7, 4, 16, 6, 5, 5, 9, 16, 9, 21, 14, 7, 13, 9, 10, 8};
  for (int bg = 0; bg < game::kBtbgCount; ++bg) {
    const auto ptn = game::btbg_ptn_get(bg);
    ASSERT_EQ(ptn.size(), counts[static_cast<size_t>(bg)]) << bg;
    for (const auto& r : ptn) {
      EXPECT_GE(r[0], 0) << bg;
      EXPECT_GE(r[1], 0) << bg;
      EXPECT_GT(r[2], 0) << bg;
      EXPECT_GT(r[3], 0) << bg;
      // Only the right edge has a fixed limit, which a full-width rectangle such as 0 + 512 just
      // meets. The height differs from sheet to sheet and is not bounded here.
      EXPECT_LE(r[0] + r[2], game::kBtbgSheetWidth) << bg;
    }
  }
  const std::array<std::array<int16_t, 4>, 4> bg2{
      {{0, 0, 512, 640}, {0, 641, 512, 141}, {0, 784, 172, 67}, {0, 852, 279, 108}}};
  EXPECT_EQ(game::btbg02_ptn, bg2);
  // Numbers outside the backgrounds, 17 being one past the last, give an empty list.
  for (const int bad : {-1, 17, 1000}) EXPECT_TRUE(game::btbg_ptn_get(bad).empty()) << bad;
}

TEST(BattleBackgrounds, MapsTheirBackgroundsAndNoOverrides) {
  // Entry 0 belongs to map 1, so the entry for a map is its number less one: map 15 reads entry
  // 14, background 3, and map 18 reads entry 17, background 16.
  const std::array<int8_t, 32> want{0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7,  3, 5,
                                    6, 16, 8, 3, 8, 9, 6, 8, 5, 8, 6, 8, 9, 10, 8, 10};
  EXPECT_EQ(game::btl_btbg_tbl, want);
  // Comparing the row as a vector checks its length as well: each row holds a single -1 and
  // nothing else.
  for (const auto& row : game::btl_btbg_chg_tbl)
    EXPECT_EQ(std::vector<int8_t>(row.begin(), row.end()), std::vector<int8_t>{-1});
}

TEST(BattleBackgrounds, MapNumberLookUps) {
  const struct {
    int32_t map;
    int32_t bg;
    std::vector<int16_t> layouts;
  } cases[] = {
      {15, 3, {9, 10, 11}},  // the dungeon of map 15
      {18, 16, {38, 39, 40, 41}},
      {1, 0, {0}},
      {3, 0, {0, 1, 2}},
      {14, 7, {21, 22}},
      {32, 10, {29, 30, 31}},
      // The world maps (0 and 33) and whatever a script left there.
      {0, -1, {}},
      {33, -1, {}},
      {-1, -1, {}},
      {32767, -1, {}},
  };
  // The two look-ups must agree on what is a battle map: where the background is -1, the list of
  // layouts is empty.
  for (const auto& c : cases) {
    EXPECT_EQ(game::btl_btbg_map_get(c.map), c.bg) << c.map;
    EXPECT_EQ(list(game::bt_map_kousei_map_list(c.map)), c.layouts) << c.map;
  }
  // The same layouts can be reached by background number. Background 16 gives 38 to 41, the list
  // map 18 has above, while background 15 belongs to no map of the table and still has layouts 42
  // and 43.
  EXPECT_EQ(list(game::bt_map_kousei_bg_list(15)), (std::vector<int16_t>{42, 43}));
  EXPECT_EQ(list(game::bt_map_kousei_bg_list(6)), (std::vector<int16_t>{19, 20}));
  EXPECT_EQ(list(game::bt_map_kousei_bg_list(16)), (std::vector<int16_t>{38, 39, 40, 41}));
  for (const int bad : {-1, 17}) EXPECT_TRUE(game::bt_map_kousei_bg_list(bad).empty()) << bad;
}

TEST(BattleBackgrounds, LayoutsHoldTheirPiecesWithinTheirBackgroundsSheets) {
  // Every layout a background or a map may draw takes only that sheet's
  // patterns, animates over at least one frame and moves over a period.
  auto check = [](int layout, int bg) {
    // The ASSERT lines leave only this lambda, so a layout with a bad count or length is given up
    // before its pieces are read, and the loops below go on to the next one.
    const int n = game::bt_map_kousei_count(layout);
    ASSERT_GE(n, 1) << layout;
    ASSERT_LE(n, game::kBtbgPiecesMax) << layout;
    // A layout is one flat list, the count followed by the values of each piece. With nine values
    // to a piece, the three pieces of layout 12 make 1 + 3 * 9 = 28 numbers.
    ASSERT_EQ(game::bt_map_kousei_dat[static_cast<size_t>(layout)].size(),
              static_cast<size_t>(1 + n * game::kBtbgPieceValues))
        << layout;
    const auto patterns = static_cast<int>(game::btbg_ptn_get(bg).size());
    for (int k = 0; k < n; ++k) {
      const auto p = game::bt_map_kousei_piece(layout, k);
      // Pieces store pattern numbers shared by the whole battle; taking off the first background
      // pattern gives the index in the sheet's own rectangle list.
      const int first = p[game::kBtbgPattern] - kBtbgPtnFirst;
      EXPECT_GE(first, 0) << layout << " piece " << k;
      EXPECT_GE(p[game::kBtbgFrames], 1) << layout << " piece " << k;
      // A piece plays a run of neighbouring patterns, so its last frame must be on the sheet too:
      // starting at index 14 with 2 frames it uses 14 and 15, which just fits a sheet of 16.
      EXPECT_LE(first + p[game::kBtbgFrames], patterns) << layout << " piece " << k << " on " << bg;
      EXPECT_GE(p[game::kBtbgStep], 0) << layout << " piece " << k;
      EXPECT_GE(p[game::kBtbgRepeat], 1) << layout << " piece " << k;
      EXPECT_NE(p[game::kBtbgPeriod], 0) << layout << " piece " << k;
      // A period below 0 is a special case and not a length of time, so it is allowed only for two
      // patterns in layouts 20 to 26. A period of 0 is refused above.
      if (p[game::kBtbgPeriod] < 0) {
        // The near ground strips in front of the combatants.
        EXPECT_TRUE(layout >= 20 && layout <= 26) << layout;
        const int pat = p[game::kBtbgPattern];
        EXPECT_TRUE(pat == 1148 || pat == 1162) << layout;
      }
    }
  };
  // Marks the layouts that some list names, so that the last loop can show that none has escaped
  // the check.
  std::array<bool, game::kBtbgLayouts> used{};
  for (int bg = 0; bg < game::kBtbgCount; ++bg) {
    for (const int16_t l : game::bt_map_kousei_bg_list(bg)) {
      check(l, bg);
      used[static_cast<size_t>(l)] = true;
    }
  }
  // Maps count from 1, because 0 is a world map without layouts. A layout named by a map is
  // checked against the sheet of that map's own background.
  for (int map = 1; map <= game::kBtbgMaps; ++map) {
    for (const int16_t l : game::bt_map_kousei_map_list(map)) {
      check(l, game::btl_btbg_map_get(map));
      used[static_cast<size_t>(l)] = true;
    }
  }
  for (int l = 0; l < game::kBtbgLayouts; ++l) EXPECT_TRUE(used[static_cast<size_t>(l)]) << l;
}

TEST(BattleBackgrounds, StatedLayoutsAndPieces) {
  // The leading 3 is the piece count; the pieces then follow nine values at a time, with patterns
  // 1147, 1148 and 1149.
  EXPECT_EQ(list(game::bt_map_kousei_dat[12]),
            (std::vector<int16_t>{3,    1,  1147, -200, 0, -200, 0,    3,    1,  0,    1,  1148, -200, 45,
                                  -200, 45, 3,    1,    0, 1,    1149, -200, 61, -200, 61, 3,    1,    0}));
  ASSERT_EQ(game::bt_map_kousei_count(0), 15);
  EXPECT_EQ(list(game::bt_map_kousei_piece(0, 7)), (std::vector<int16_t>{16, 1161, 362, 5, 362, 5, 1, 2, 8}));
  // Piece 14 is the last of the fifteen, so this also pins the end of the list.
  EXPECT_EQ(list(game::bt_map_kousei_piece(0, 14)),
            (std::vector<int16_t>{1, 1149, -200, 157, -200, 157, 3, 1, 0}));
  // One piece of each of these layouts, as the battle shows them.
  const struct {
    int layout;
    std::vector<int16_t> piece;
  } telling[] = {
      {13, {7200, 1151, -100, 70, 1200, 70, 1, 2, 8}},  // crossing the sky
      {28, {900, 1147, -512, 0, 0, 0, 4, 1, 0}},        // the scrolling picture
      {21, {-1, 1148, -200, 620, -200, 571, 6, 1, 0}},  // the near strip
  };
  // The piece may stand anywhere in its layout, so a change of order alone does not fail here.
  for (const auto& t : telling) {
    bool found = false;
    for (int k = 0; k < game::bt_map_kousei_count(t.layout); ++k)
      found = found || list(game::bt_map_kousei_piece(t.layout, k)) == t.piece;
    EXPECT_TRUE(found) << t.layout;
  }
  // Each pair is just outside the data: layouts 0 to 43 exist, layout 12 has pieces 0 to 2 and
  // layout 0 has pieces 0 to 14. The first entry names the pair type for the others.
  for (const auto& [layout, piece] : {std::pair{-1, 0}, {44, 0}, {12, 3}, {12, -1}, {0, 15}})
    EXPECT_TRUE(game::bt_map_kousei_piece(layout, piece).empty()) << layout << " " << piece;
  EXPECT_EQ(game::bt_map_kousei_count(-1), 0);
  EXPECT_EQ(game::bt_map_kousei_count(44), 0);
}

TEST(BattlePlaces, EnemyModelRowsBySizeClass) {
  const struct {
    int row;
    float x, y, z;
  } cases[] = {
      {0, -5.2f, 1, 0.7f},      {4, -3.4f, -0.5f, 0.85f},  {8, -1.9f, -0.5f, 0},      // no size class
      {9, -5.2f, 0.8f, 0.7f},   {13, -3.3f, -1.1f, 0.85f}, {15, -1.9f, 0.8f, 0},      // size class 1
      {18, -4.37f, 0.8f, 0.7f}, {24, -2.72f, 0.8f, 0},     {26, -2.12f, -1.1f, 0},    // size class 4
      {36, -5.2f, 0.8f, 0},     {39, -1.5f, -1.9f, 0.2f},  {44, -3.3f, -1.1f, 0.5f},  // size class 7
  };
  for (const auto& c : cases) {
    const auto& r = game::btl_mon_pos_dat[static_cast<size_t>(c.row)];
    EXPECT_FLOAT_EQ(r[0], c.x) << c.row;
    EXPECT_FLOAT_EQ(r[1], c.y) << c.row;
    EXPECT_FLOAT_EQ(r[2], c.z) << c.row;
  }
  // Rows come in blocks of nine, and the nine of this block share one place, unlike the cases
  // above, which vary within their block.
  for (int row = 27; row < 36; ++row) {
    const std::array<float, 6> whole{-3.5f, -1.3f, 0, 0, 0, 0};
    EXPECT_EQ(game::btl_mon_pos_dat[static_cast<size_t>(row)], whole) << row;
  }
  // The last three of the six values are 0 in each row, so only the first three place a model.
  for (const auto& r : game::btl_mon_pos_dat)
    EXPECT_EQ((std::array<float, 3>{r[3], r[4], r[5]}), (std::array<float, 3>{}));
}

TEST(BattlePlaces, MonsterImageShifts) {
  const struct {
    int img;
    float dx, dy;
  } cases[] = {{28, -0.6f, 0.5f},  {29, 0, -0.2f}, {30, -0.4f, -0.2f}, {31, 0, -0.2f},
               {32, -0.4f, -0.2f}, {27, 0, 0},     {33, 0, 0},         {-1, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(game::btl_mon_pos_img_shift(c.img, 0), c.dx) << c.img;
    EXPECT_FLOAT_EQ(game::btl_mon_pos_img_shift(c.img, 1), c.dy) << c.img;
    // Only coordinates 0 and 1 are ever shifted; another index, even a negative one, gives 0.
    // Images 27 and 33 above lie just outside the shifted run of 28 to 32.
    for (const int coord : {2, 3, 5, -1}) EXPECT_EQ(game::btl_mon_pos_img_shift(c.img, coord), 0) << c.img;
  }
}

TEST(BattlePlaces, PartyRowsPatternBasesAndCommandPhases) {
  // Rows 0, 4 and 8 step evenly: x falls by 1.2 and y by 1.1 each time, while z rises by 0.1.
  EXPECT_EQ(game::btl_chr_pos_dat_sub[0], (std::array<float, 6>{-6.7f, 1.4f, 0.1f, 0, 0, 0}));
  EXPECT_EQ(game::btl_chr_pos_dat_sub[4], (std::array<float, 6>{-7.9f, 0.3f, 0.2f, 0, 0, 0}));
  EXPECT_EQ(game::btl_chr_pos_dat_sub[8], (std::array<float, 6>{-9.1f, -0.8f, 0.3f, 0, 0, 0}));
  // Each rank stands further back than the one before it.
  for (size_t a = 0; a < 6; ++a)
    EXPECT_GT(game::btl_chr_pos_dat_sub[a][0], game::btl_chr_pos_dat_sub[a + 3][0]) << a;
  // The last three entries share the base 728, so the bases are not all different.
  EXPECT_EQ(game::btl_ptn_start, (std::array<int16_t, 8>{665, 678, 704, 691, 717, 728, 728, 728}));
  EXPECT_EQ(game::btl_pha_tbl, (std::array<int16_t, 8>{7, 9, 9, 5, 8, 9, 12, 9}));
  EXPECT_EQ(game::btl_chr_cen_pos_tbl[0], (std::array<int16_t, 2>{166, 50}));
  EXPECT_EQ(game::btl_chr_cen_pos_tbl[44], (std::array<int16_t, 2>{51, 131}));
}

}  // namespace
