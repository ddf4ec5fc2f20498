/*
 * Fixed lookup tables for the field maps, with one search that joins two of them. Several tables
 * are indexed straight by map number, while map_bgm_tbl and map_pos_tbl start at 1, so their
 * reader subtracts one first. map_png_name_idx_get takes a map's lower-layer sheet from
 * map_atr_file_table and looks for it in map_png_name_tbl, where the row that lists it is the
 * answer. A sheet name must therefore be spelled alike in both tables. The data is constant and
 * needs no set-up call.
 */
#include "data/tables/map_file_tables.h"

#include <cstddef>

namespace game {

namespace {

// The sets are separate arrays because their lengths differ. map_png_name_tbl holds spans that
// only point at them, so they have to live as long as the program, which namespace scope gives
// them.
constexpr std::string_view kSetW[] = {"w_map_png"};
constexpr std::string_view kSetM[] = {"m_map_png"};
constexpr std::string_view kSetS[] = {"s_map_png"};
// The one set with two sheets: maps 15, 16, 20 and 25 are drawn with the first and map 18 with the
// second, yet all five count as the same tile set.
constexpr std::string_view kSetD[] = {"d_map_png", "d_mapp1_png"};
constexpr std::string_view kSetJ[] = {"j_map_png"};
constexpr std::string_view kSetL[] = {"l_map_png"};

}  // namespace

// The numbers inside the names are not map numbers: m_map00 is map 1 and d_map01 is map 18, so a
// row's position alone ties it to its map. Rows 0 and 33 leave the warp column empty, rows 1-13
// the zone column, and rows 14-32 fill all six. An absent file needs its "" entry, since leaving
// it out would shift the later names of the row into the wrong columns.
const std::array<std::array<std::string_view, kMapFileKinds>, kMapCount> map_ptn_file_tbl{{
    {"w_map_mp", "w_map_1_mp", "w_map(HIGH)_st_mp", "", "w_map(MON)_ms_mp", "w_map(HIGH)_1_mp"},
    {"m_map00_mp", "m_map00_1_mp", "m_map00(HIGH)_st_mp", "m_map00(HIGH)_wp_mp", "", "m_map00(HIGH)_1_mp"},
    {"m_map01_mp", "m_map01_1_mp", "m_map01(HIGH)_st_mp", "m_map01(HIGH)_wp_mp", "", "m_map01(HIGH)_1_mp"},
    {"m_map02_mp", "m_map02_1_mp", "m_map02(HIGH)_st_mp", "m_map02(HIGH)_wp_mp", "", "m_map02(HIGH)_1_mp"},
    {"m_map03_mp", "m_map03_1_mp", "m_map03(HIGH)_st_mp", "m_map03(HIGH)_wp_mp", "", "m_map03(HIGH)_1_mp"},
    {"m_map04_mp", "m_map04_1_mp", "m_map04(HIGH)_st_mp", "m_map04(HIGH)_wp_mp", "", "m_map04(HIGH)_1_mp"},
    {"m_map05_mp", "m_map05_1_mp", "m_map05(HIGH)_st_mp", "m_map05(HIGH)_wp_mp", "", "m_map05(HIGH)_1_mp"},
    {"m_map06_mp", "m_map06_1_mp", "m_map06(HIGH)_st_mp", "m_map06(HIGH)_wp_mp", "", "m_map06(HIGH)_1_mp"},
    {"m_map07_mp", "m_map07_1_mp", "m_map07(HIGH)_st_mp", "m_map07(HIGH)_wp_mp", "", "m_map07(HIGH)_1_mp"},
    {"m_map08_mp", "m_map08_1_mp", "m_map08(HIGH)_st_mp", "m_map08(HIGH)_wp_mp", "", "m_map08(HIGH)_1_mp"},
    {"m_map09_mp", "m_map09_1_mp", "m_map09(HIGH)_st_mp", "m_map09(HIGH)_wp_mp", "", "m_map09(HIGH)_1_mp"},
    {"m_map10_mp", "m_map10_1_mp", "m_map10(HIGH)_st_mp", "m_map10(HIGH)_wp_mp", "", "m_map10(HIGH)_1_mp"},
    {"m_map11_mp", "m_map11_1_mp", "m_map11(HIGH)_st_mp", "m_map11(HIGH)_wp_mp", "", "m_map11(HIGH)_1_mp"},
    {"m_map12_mp", "m_map12_1_mp", "m_map12(HIGH)_st_mp", "m_map12(HIGH)_wp_mp", "", "m_map12(HIGH)_1_mp"},
    {"s_map00_mp", "s_map00_1_mp", "s_map00(HIGH)_st_mp", "s_map00(HIGH)_wp_mp", "s_map00(MON)_ms_mp",
     "s_map00(HIGH)_1_mp"},
    {"f_map00_mp", "f_map00_1_mp", "f_map00(HIGH)_st_mp", "f_map00(HIGH)_wp_mp", "f_map00(MON)_ms_mp",
     "f_map00(HIGH)_1_mp"},
    {"d_map00_mp", "d_map00_1_mp", "d_map00(HIGH)_st_mp", "d_map00(HIGH)_wp_mp", "d_map00(MON)_ms_mp",
     "d_map00(HIGH)_1_mp"},
    {"h_map00_mp", "h_map00_1_mp", "h_map00(HIGH)_st_mp", "h_map00(HIGH)_wp_mp", "h_map00(MON)_ms_mp",
     "h_map00(HIGH)_1_mp"},
    {"d_map01_mp", "d_map01_1_mp", "d_map01(HIGH)_st_mp", "d_map01(HIGH)_wp_mp", "d_map01(MON)_ms_mp",
     "d_map01(HIGH)_1_mp"},
    {"h_map01_mp", "h_map01_1_mp", "h_map01(HIGH)_st_mp", "h_map01(HIGH)_wp_mp", "h_map01(MON)_ms_mp",
     "h_map01(HIGH)_1_mp"},
    {"f_map01_mp", "f_map01_1_mp", "f_map01(HIGH)_st_mp", "f_map01(HIGH)_wp_mp", "f_map01(MON)_ms_mp",
     "f_map01(HIGH)_1_mp"},
    {"h_map02_mp", "h_map02_1_mp", "h_map02(HIGH)_st_mp", "h_map02(HIGH)_wp_mp", "h_map02(MON)_ms_mp",
     "h_map02(HIGH)_1_mp"},
    {"l_map00_mp", "l_map00_1_mp", "l_map00(HIGH)_st_mp", "l_map00(HIGH)_wp_mp", "l_map00(MON)_ms_mp",
     "l_map00(HIGH)_1_mp"},
    {"h_map03_mp", "h_map03_1_mp", "h_map03(HIGH)_st_mp", "h_map03(HIGH)_wp_mp", "h_map03(MON)_ms_mp",
     "h_map03(HIGH)_1_mp"},
    {"t_map00_mp", "t_map00_1_mp", "t_map00(HIGH)_st_mp", "t_map00(HIGH)_wp_mp", "t_map00(MON)_ms_mp",
     "t_map00(HIGH)_1_mp"},
    {"d_map02_mp", "d_map02_1_mp", "d_map02(HIGH)_st_mp", "d_map02(HIGH)_wp_mp", "d_map02(MON)_ms_mp",
     "d_map02(HIGH)_1_mp"},
    {"h_map04_mp", "h_map04_1_mp", "h_map04(HIGH)_st_mp", "h_map04(HIGH)_wp_mp", "h_map04(MON)_ms_mp",
     "h_map04(HIGH)_1_mp"},
    {"h_map05_mp", "h_map05_1_mp", "h_map05(HIGH)_st_mp", "h_map05(HIGH)_wp_mp", "h_map05(MON)_ms_mp",
     "h_map05(HIGH)_1_mp"},
    {"t_map01_mp", "t_map01_1_mp", "t_map01(HIGH)_st_mp", "t_map01(HIGH)_wp_mp", "t_map01(MON)_ms_mp",
     "t_map01(HIGH)_1_mp"},
    {"l_map01_mp", "l_map01_1_mp", "l_map01(HIGH)_st_mp", "l_map01(HIGH)_wp_mp", "l_map01(MON)_ms_mp",
     "l_map01(HIGH)_1_mp"},
    {"l_map02_mp", "l_map02_1_mp", "l_map02(HIGH)_st_mp", "l_map02(HIGH)_wp_mp", "l_map02(MON)_ms_mp",
     "l_map02(HIGH)_1_mp"},
    {"t_map02_mp", "t_map02_1_mp", "t_map02(HIGH)_st_mp", "t_map02(HIGH)_wp_mp", "t_map02(MON)_ms_mp",
     "t_map02(HIGH)_1_mp"},
    {"l_map03_mp", "l_map03_1_mp", "l_map03(HIGH)_st_mp", "l_map03(HIGH)_wp_mp", "l_map03(MON)_ms_mp",
     "l_map03(HIGH)_1_mp"},
    {"w_map01_mp", "w_map01_1_mp", "w_map01(HIGH)_st_mp", "", "w_map01(MON)_ms_mp", "w_map01(HIGH)_1_mp"},
}};

// The tile set does not follow from the map's own file names: of the h maps, 17, 23 and 27 use the
// j sheets but 19, 21 and 26 the s sheets, while the f maps use d sheets and the t maps s sheets.
// Map 18 has sheets of its own but shares the attribute file of the other d maps. Column 1 is the
// one map_png_name_idx_get searches for, so a new sheet there must also be added to a set above.
const std::array<std::array<std::string_view, 3>, kMapCount> map_atr_file_table{{
    {"w_map_cel_mp", "w_map_png", "w_map_k_png"},      // 0
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 1
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 2
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 3
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 4
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 5
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 6
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 7
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 8
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 9
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 10
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 11
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 12
    {"m_map_cel_mp", "m_map_png", "m_map_k_png"},      // 13
    {"s_map_cel_mp", "s_map_png", "s_map_k_png"},      // 14
    {"d_map_cel_mp", "d_map_png", "d_map_k_png"},      // 15
    {"d_map_cel_mp", "d_map_png", "d_map_k_png"},      // 16
    {"j_map_cel_mp", "j_map_png", "j_map_k_png"},      // 17
    {"d_map_cel_mp", "d_mapp1_png", "d_mapp1_k_png"},  // 18
    {"s_map_cel_mp", "s_map_png", "s_map_k_png"},      // 19
    {"d_map_cel_mp", "d_map_png", "d_map_k_png"},      // 20
    {"s_map_cel_mp", "s_map_png", "s_map_k_png"},      // 21
    {"l_map_cel_mp", "l_map_png", "l_map_k_png"},      // 22
    {"j_map_cel_mp", "j_map_png", "j_map_k_png"},      // 23
    {"s_map_cel_mp", "s_map_png", "s_map_k_png"},      // 24
    {"d_map_cel_mp", "d_map_png", "d_map_k_png"},      // 25
    {"s_map_cel_mp", "s_map_png", "s_map_k_png"},      // 26
    {"j_map_cel_mp", "j_map_png", "j_map_k_png"},      // 27
    {"s_map_cel_mp", "s_map_png", "s_map_k_png"},      // 28
    {"l_map_cel_mp", "l_map_png", "l_map_k_png"},      // 29
    {"l_map_cel_mp", "l_map_png", "l_map_k_png"},      // 30
    {"s_map_cel_mp", "s_map_png", "s_map_k_png"},      // 31
    {"l_map_cel_mp", "l_map_png", "l_map_k_png"},      // 32
    {"w_map_cel_mp", "w_map_png", "w_map_k_png"},      // 33
}};

// The order here defines the tile-set numbers that map_png_name_idx_get returns, w being 0 and l
// being 5. Moving a set renumbers it for every caller.
const std::array<std::span<const std::string_view>, kMapTileSetCount> map_png_name_tbl{kSetW, kSetM, kSetS,
                                                                                       kSetD, kSetJ, kSetL};

// The only row is the end marker. A real substitution goes before it, and the array size in the
// declaration grows with it, so that a scan for -1 still stops inside the table.
const std::array<std::array<int16_t, 2>, 1> map_file_chg_tbl{{{-1, -1}}};

// All 34 counts are written out because an entry left out of the initialiser would become 0,
// giving that map no file row at all.
const std::array<int8_t, kMapCount> map_pla_cnt_tbl{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Entry n is n because each map owns exactly one file row. If a map were given a second row, its
// count in map_pla_cnt_tbl would become 2 and the entries of all later maps would have to move up
// by one.
const std::array<int8_t, 38> map_dat_tbl{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                         13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                         26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};

// The position is the byte in the record and the value is the column it goes to, so entry 3
// holding 3 sends byte 3 to column 3. To reorder the columns, change the values and leave the
// positions alone.
const std::array<int16_t, 11> worp_data_get_tbl{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Map 22 reads entry 21 and gets 7. The music is not tied to the tile set: map 31 is drawn with
// the s sheet like maps 24 and 28, but plays 7 where they play 6.
const std::array<int16_t, kMapCount - 1> map_bgm_tbl{
    5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,  // 1-14 the towns and the castle
    6, 6, 6, 6, 6, 6, 6,                       // 15-21
    7,                                         // 22
    6, 6, 6, 6, 6, 6,                          // 23-28
    7, 7, 7, 7,                                // 29-32
    1,                                         // 33 the second world map
};

// Name 3 reads row 2, {158, 122}. Cells are not unique, as names 3 and 14 share that one and names
// 29 and 30 share {33, 128}, so a cell cannot be turned back into a single name. A reader has to
// test for -1 before using a row as a position.
const std::array<std::array<int16_t, 2>, 37> map_pos_tbl{{
    {34, 186},  {62, 172},  {158, 122}, {150, 177}, {117, 55}, {158, 140}, {126, 160}, {68, 124},  // 1-8
    {34, 150},  {81, 84},   {151, 88},  {163, 163}, {170, 50}, {158, 122}, {64, 184},  {28, 152},  // 9-16
    {190, 172}, {181, 189}, {188, 193}, {57, 66},   {26, 24},  {99, 104},  {93, 123},  {69, 166},  // 17-24
    {51, 144},  {139, 70},  {156, 119}, {90, 101},  {33, 128}, {33, 128},  {45, 30},   {31, 166},  // 25-32
    {-1, -1},   {-1, -1},   {-1, -1},   {-1, -1},   {-1, -1},                                      // 33-37
}};

// Rows are one value wide, just enough for the end marker. Giving any map a picture means widening
// the inner array for all maps and ending every row with -1 again, because values left out would
// be 0 and not -1.
const std::array<std::array<int16_t, 1>, kMapCount> map_mon_png_tbl{{
    {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1},
    {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1},
}};

// Map 18 has the sheet "d_mapp1_png", the second name of set 3, so the result is 3; map 17 has
// "j_map_png" and gives 4.
int32_t map_png_name_idx_get(int32_t map) {
  // The test has to come before the cast below, which would turn a negative number into a huge
  // index.
  if (map < 0 || map >= kMapCount) return -1;
  const std::string_view sheet = map_atr_file_table[static_cast<size_t>(map)][1];
  // Names are compared by their whole text, so "d_map_png" does not match "d_mapp1_png". The
  // search stops at the first hit; no sheet is in two sets at present, so the order of the sets
  // does not affect which one is found.
  for (size_t set = 0; set < map_png_name_tbl.size(); ++set)
    for (std::string_view name : map_png_name_tbl[set])
      if (name == sheet) return static_cast<int32_t>(set);
  // Reached only by a sheet that no set lists. Every sheet now in map_atr_file_table is listed, so
  // a valid map does not get here.
  return -1;
}

}  // namespace game
