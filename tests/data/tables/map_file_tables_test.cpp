// The map file tables as the game names its files: every name is its row's
// stem with the column's suffix, the kinds of map miss the right files, and
// each map draws with the tile set it should.
#include "data/tables/map_file_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace {

using game::map_atr_file_table;
using game::map_ptn_file_tbl;

TEST(MapFileTables, RowsNameTheStemWithEachColumnsSuffix) {
  // The order follows the table's columns, so a new column needs its suffix at the same place.
  const std::array<std::string_view, 6> suffix{"_mp",          "_1_mp",       "(HIGH)_st_mp",
                                               "(HIGH)_wp_mp", "(MON)_ms_mp", "(HIGH)_1_mp"};
  for (size_t row = 0; row < map_ptn_file_tbl.size(); ++row) {
    const std::string_view cells = map_ptn_file_tbl[row][0];
    // Cuts the three characters of "_mp" off the first column: "w_map_mp" leaves "w_map". The cut
    // goes by length alone, so a cell shorter than three characters would wrap the count.
    const std::string stem(cells.substr(0, cells.size() - 3));
    const bool world = row == 0 || row == 33, town = row >= 1 && row <= 13;
    for (size_t k = 0; k < suffix.size(); ++k) {
      // World rows 0 and 33 have an empty fourth column, and town rows 1 to 13 an empty fifth one.
      const bool none = (k == 3 && world) || (k == 4 && town);
      EXPECT_EQ(map_ptn_file_tbl[row][k], none ? std::string() : stem + std::string(suffix[k]))
          << "row " << row << " column " << k;
    }
  }
  // The loop takes its stem from the table itself and would accept a wrong one used all through a
  // row. These names pin the stems of chosen rows.
  EXPECT_EQ(map_ptn_file_tbl[0][0], "w_map_mp");
  EXPECT_EQ(map_ptn_file_tbl[1][0], "m_map00_mp");
  EXPECT_EQ(map_ptn_file_tbl[13][0], "m_map12_mp");
  EXPECT_EQ(map_ptn_file_tbl[18][0], "d_map01_mp");
  EXPECT_EQ(map_ptn_file_tbl[24][0], "t_map00_mp");
  EXPECT_EQ(map_ptn_file_tbl[32][0], "l_map03_mp");
  EXPECT_EQ(map_ptn_file_tbl[33][0], "w_map01_mp");
}

TEST(MapFileTables, EachMapDrawsWithItsTileSet) {
  // w, m, s, d, j, l by map number.
  const std::string_view sets = "wmmmmmmmmmmmmmsddjdsdsljsdsjsllslw";
  // The loop below indexes this string by map number, so one letter too few or too many would
  // shift the maps after it.
  ASSERT_EQ(sets.size(), 34u);
  for (int map = 0; map < 34; ++map) {
    const std::string s(1, sets[static_cast<size_t>(map)]);
    // Map 18 is the exception: it draws from its own sheet but keeps the d cel file and the d
    // index.
    const std::string sheet = map == 18 ? "d_mapp1" : s + "_map";
    const auto& row = map_atr_file_table[static_cast<size_t>(map)];
    EXPECT_EQ(row[0], s + "_map_cel_mp") << map;
    EXPECT_EQ(row[1], sheet + "_png") << map;
    EXPECT_EQ(row[2], sheet + "_k_png") << map;
    // The index is the letter's place in "wmsdjl", which differs from the order of first use by
    // map. Map 18, a d map, gives 3.
    EXPECT_EQ(game::map_png_name_idx_get(map), static_cast<int>(std::string_view("wmsdjl").find(s[0])))
        << map;
  }
  // One below the first map and one above the last both give -1.
  EXPECT_EQ(game::map_png_name_idx_get(-1), -1);
  EXPECT_EQ(game::map_png_name_idx_get(34), -1);
}

TEST(MapFileTables, MusicRowsAndPlaceSpots) {
  for (int map = 1; map <= 33; ++map) {
    // The order of the tests matters: 1 to 14 give 5, then 22 and 29 to 32 give 7, 33 gives 1, and
    // what is left, 15 to 28 without 22, gives 6.
    const int want = map <= 14 ? 5 : map == 22 || (map >= 29 && map <= 32) ? 7 : map == 33 ? 1 : 6;
    EXPECT_EQ(game::map_bgm_tbl[static_cast<size_t>(map - 1)], want) << map;
  }
  // Each entry equals its own index, so inserting one in the middle fails from there on.
  for (size_t i = 0; i < game::map_dat_tbl.size(); ++i) EXPECT_EQ(game::map_dat_tbl[i], static_cast<int>(i));
  for (size_t j = 0; j < game::worp_data_get_tbl.size(); ++j)
    EXPECT_EQ(game::worp_data_get_tbl[j], static_cast<int>(j));
  for (auto n : game::map_pla_cnt_tbl) EXPECT_EQ(n, 1);
  EXPECT_EQ(game::map_file_chg_tbl[0][0], -1);
  const std::array<int16_t, 2> first{34, 186}, fourteenth{158, 122}, last{31, 166}, none{-1, -1};
  EXPECT_EQ(game::map_pos_tbl[0], first);
  EXPECT_EQ(game::map_pos_tbl[13], fourteenth);
  EXPECT_EQ(game::map_pos_tbl[31], last);
  // Rows 32 to 36 have no spot, marked by -1 in both numbers.
  for (size_t i = 32; i < 37; ++i) EXPECT_EQ(game::map_pos_tbl[i], none) << i;
  for (const auto& row : game::map_mon_png_tbl) EXPECT_EQ(row[0], -1);
}

}  // namespace
