/*
 * Defines the jewel-board tables as constant data, part written out and part computed at compile
 * time. The private board sizes feed both the published size table and the function that derives
 * the cell masks, so the two agree. Shapes and effects vary in length, so each is a private array
 * and the published tables hold spans onto them: a lookup goes from index to span, then reads the
 * leading values to interpret the rest. Nothing here changes at run time, and no call has to come
 * first.
 */
#include "data/tables/jewel_tables.h"

#include <cstddef>

namespace game {

// Blocks of 25 variables, one per board cell: character 2 owns 1704 to 1728 and character 3 starts
// at 1729. A step smaller than 25 would let two characters' boards overlap. The extern declaration
// in the included header is what gives these const arrays external linkage.
const std::array<int32_t, kJewelBoards> tides_idx_tbl{1654, 1679, 1704, 1729, 1754};

// Continues right after the last board block, since 1754 + 25 = 1779. The step is 12 entries, so
// character 4 uses 1827 to 1838. Enlarging either kind of block means moving the starts that
// follow it.
const std::array<int32_t, kJewelBoards> jewel_equ_idx_tbl{1779, 1791, 1803, 1815, 1827};

namespace {

// Pairs are {width, height}, in order of growing area: 9, 12, 15, 16, 20 and 25 cells. This array
// is constexpr because the mask function reads it during constant evaluation, which the published
// const std::array would not allow.
constexpr std::array<std::array<int16_t, 2>, kJewelBoardTypes> board_sizes{{
    {3, 3},
    {4, 3},
    {5, 3},
    {4, 4},
    {5, 4},
    {5, 5},
}};

// Each board type's mask opens a rectangle of its size at the top left.
constexpr std::array<std::array<int16_t, kJewelBoardSide * kJewelBoardSide>, 5> make_tides_type_tbl() {
  // The array has five masks although there are six board types; type 5 is the full 5 x 5 square.
  std::array<std::array<int16_t, kJewelBoardSide * kJewelBoardSide>, 5> t{};
  // The bound comes from the mask array and not from board_sizes, whose sixth entry would index
  // past the last mask.
  for (std::size_t b = 0; b < t.size(); ++b) {
    for (int y = 0; y < kJewelBoardSide; ++y) {
      for (int x = 0; x < kJewelBoardSide; ++x) {
        // Both limits are exclusive. For type 1, {4, 3}, the cell x = 3, y = 2 is open, while x =
        // 4 or y = 3 is blocked.
        const bool open = x < board_sizes[b][0] && y < board_sizes[b][1];
        // The row stride is the full side of 5 even for narrower boards, so a cell keeps its
        // number on every board type. On type 1, x = 3, y = 1 is cell 8 and is open; cell 9, at x
        // = 4, is blocked.
        t[b][static_cast<std::size_t>(kJewelBoardSide * y + x)] = open ? kBoardCellOpen : kBoardCellBlocked;
      }
    }
  }
  return t;
}

// Jewel shapes: {w, h, base column, cells}, the cell rows in the comment.
constexpr int16_t jewel_type_row0[] = {2, 1, 0, 1, 1};                                 // 11
// In every row the cell (x, y) sits at position 3 + w * y + x. Here (1, 1) is at 3 + 2 + 1 = 6,
// the last value. Unlike the board masks, the stride is the shape's own width.
constexpr int16_t jewel_type_row1[] = {2, 2, 0, 1, 0, 0, 1};                           // 10 / 01
// Shapes are ordered by number of filled cells: 0 and 1 fill two, and this one to shape 6 fill
// three.
constexpr int16_t jewel_type_row2[] = {3, 1, 0, 1, 1, 1};                              // 111
constexpr int16_t jewel_type_row3[] = {2, 2, 0, 1, 1, 1, 0};                           // 11 / 10
// The top row is 011, so its first filled cell is in column 1 and the base column is 1. Change the
// top row and this value must follow, so that the cell (base column, 0) stays a filled one.
constexpr int16_t jewel_type_row4[] = {3, 2, 1, 0, 1, 1, 1, 0, 0};                     // 011 / 100
constexpr int16_t jewel_type_row5[] = {3, 2, 0, 1, 0, 1, 0, 1, 0};                     // 101 / 010
constexpr int16_t jewel_type_row6[] = {3, 2, 1, 0, 1, 0, 1, 0, 1};                     // 010 / 101
// Shapes 7 to 16 fill four cells.
constexpr int16_t jewel_type_row7[] = {3, 2, 0, 1, 1, 1, 1, 0, 0};                     // 111 / 100
constexpr int16_t jewel_type_row8[] = {3, 2, 0, 1, 1, 1, 0, 0, 1};                     // 111 / 001
constexpr int16_t jewel_type_row9[] = {2, 2, 0, 1, 1, 1, 1};                           // 11 / 11
constexpr int16_t jewel_type_row10[] = {4, 1, 0, 1, 1, 1, 1};                          // 1111
constexpr int16_t jewel_type_row11[] = {4, 2, 0, 1, 0, 0, 0, 0, 1, 1, 1};              // 1000 / 0111
constexpr int16_t jewel_type_row12[] = {4, 2, 1, 0, 1, 1, 1, 1, 0, 0, 0};              // 0111 / 1000
constexpr int16_t jewel_type_row13[] = {4, 2, 0, 1, 0, 1, 0, 0, 1, 0, 1};              // 1010 / 0101
constexpr int16_t jewel_type_row14[] = {4, 2, 1, 0, 1, 0, 1, 1, 0, 1, 0};              // 0101 / 1010
constexpr int16_t jewel_type_row15[] = {3, 2, 0, 1, 1, 0, 1, 0, 1};                    // 110 / 101
constexpr int16_t jewel_type_row16[] = {3, 2, 1, 0, 1, 1, 1, 0, 1};                    // 011 / 101
// Shapes 17 to 30 fill five cells.
constexpr int16_t jewel_type_row17[] = {3, 2, 0, 1, 1, 1, 1, 1, 0};                    // 111 / 110
constexpr int16_t jewel_type_row18[] = {3, 2, 0, 1, 1, 0, 1, 1, 1};                    // 110 / 111
constexpr int16_t jewel_type_row19[] = {3, 3, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0};           // 110 / 001 / 110
constexpr int16_t jewel_type_row20[] = {4, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0};              // 1111 / 1000
constexpr int16_t jewel_type_row21[] = {4, 2, 0, 1, 1, 1, 1, 0, 0, 0, 1};              // 1111 / 0001
constexpr int16_t jewel_type_row22[] = {3, 3, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0};           // 010 / 111 / 010
constexpr int16_t jewel_type_row23[] = {3, 3, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};           // 101 / 010 / 101
// Five cells wide as stored, so in this orientation it only fits board types 2, 4 and 5, whose
// width is 5.
constexpr int16_t jewel_type_row24[] = {5, 1, 0, 1, 1, 1, 1, 1};                       // 11111
constexpr int16_t jewel_type_row25[] = {3, 2, 0, 1, 1, 1, 1, 0, 1};                    // 111 / 101
constexpr int16_t jewel_type_row26[] = {3, 2, 0, 1, 0, 1, 1, 1, 1};                    // 101 / 111
constexpr int16_t jewel_type_row27[] = {3, 3, 0, 1, 1, 1, 1, 0, 0, 1, 0, 0};           // 111 / 100 / 100
constexpr int16_t jewel_type_row28[] = {4, 2, 0, 1, 1, 1, 0, 0, 0, 1, 1};              // 1110 / 0011
constexpr int16_t jewel_type_row29[] = {3, 3, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1};           // 110 / 011 / 001
constexpr int16_t jewel_type_row30[] = {3, 3, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1};           // 100 / 110 / 011
// Shapes 31 to 43 fill six cells.
constexpr int16_t jewel_type_row31[] = {3, 2, 0, 1, 1, 1, 1, 1, 1};                    // 111 / 111
constexpr int16_t jewel_type_row32[] = {4, 2, 0, 1, 1, 1, 1, 1, 1, 0, 0};              // 1111 / 1100
constexpr int16_t jewel_type_row33[] = {5, 2, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};        // 11111 / 10000
constexpr int16_t jewel_type_row34[] = {5, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1};        // 11111 / 00001
constexpr int16_t jewel_type_row35[] = {4, 2, 0, 1, 1, 1, 1, 0, 0, 1, 1};              // 1111 / 0011
constexpr int16_t jewel_type_row36[] = {3, 3, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1};           // 100 / 101 / 111
constexpr int16_t jewel_type_row37[] = {4, 2, 0, 1, 1, 1, 1, 0, 1, 1, 0};              // 1111 / 0110
constexpr int16_t jewel_type_row38[] = {5, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0};        // 11111 / 00010
constexpr int16_t jewel_type_row39[] = {5, 2, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0};        // 11111 / 00100
// The two extra zeros make this array 15 values long where 3 + 5 * 2 is 13. Take the cell count
// from w * h, not from the span's size.
constexpr int16_t jewel_type_row40[] = {5, 2, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0};  // 10001 / 11110
constexpr int16_t jewel_type_row41[] = {3, 3, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0};           // 111 / 110 / 100
constexpr int16_t jewel_type_row42[] = {4, 3, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0};  // 0111 / 1100 / 1000
constexpr int16_t jewel_type_row43[] = {3, 3, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1};           // 110 / 111 / 001
// Shapes 44 to 53 fill seven cells.
constexpr int16_t jewel_type_row44[] = {5, 2, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};        // 11111 / 11000
constexpr int16_t jewel_type_row45[] = {3, 3, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0};           // 111 / 101 / 110
constexpr int16_t jewel_type_row46[] = {4, 2, 0, 1, 1, 1, 1, 1, 1, 1, 0};              // 1111 / 1110
constexpr int16_t jewel_type_row47[] = {3, 3, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0};           // 111 / 111 / 010
constexpr int16_t jewel_type_row48[] = {3, 3, 0, 1, 1, 1, 1, 0, 1, 1, 0, 1};           // 111 / 101 / 101
constexpr int16_t jewel_type_row49[] = {3, 3, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1};           // 111 / 010 / 111
constexpr int16_t jewel_type_row50[] = {5, 3, 0, 1, 1, 1, 1, 1, 1,
                                        0, 0, 0, 0, 1, 0, 0, 0, 0};              // 11111 / 10000 / 10000
constexpr int16_t jewel_type_row51[] = {5, 2, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1};  // 01110 / 11011
constexpr int16_t jewel_type_row52[] = {4, 2, 0, 1, 1, 0, 1, 1, 1, 1, 1};        // 1101 / 1111
constexpr int16_t jewel_type_row53[] = {3, 3, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1};     // 111 / 111 / 001
// From here the counts climb faster: 8 filled cells for shapes 54 and 55, 9 for shape 56, 10 for
// 57, 11 for 58 and 59, 13 for 60 and 14 for 61.
constexpr int16_t jewel_type_row54[] = {4, 2, 0, 1, 1, 1, 1, 1, 1, 1, 1};        // 1111 / 1111
constexpr int16_t jewel_type_row55[] = {5, 2, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1};  // 11111 / 10101
constexpr int16_t jewel_type_row56[] = {3, 3, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};     // 111 / 111 / 111
// Four cells high, as is the next shape, so as stored these two need board type 3, 4 or 5.
constexpr int16_t jewel_type_row57[] = {4, 4, 0, 1, 1, 1, 1, 1, 1, 1,
                                        0, 1, 1, 0, 0, 1, 0, 0, 0};  // 1111 / 1110 / 1100 / 1000
constexpr int16_t jewel_type_row58[] = {4, 4, 0, 1, 1, 1, 1, 1, 1, 1,
                                        1, 1, 1, 0, 0, 1, 0, 0, 0};  // 1111 / 1111 / 1100 / 1000
constexpr int16_t jewel_type_row59[] = {5, 3, 0, 1, 1, 1, 1, 1, 1,
                                        1, 1, 1, 0, 1, 1, 0, 0, 0};  // 11111 / 11110 / 11000
constexpr int16_t jewel_type_row60[] = {5, 3, 0, 1, 1, 1, 1, 1, 1,
                                        1, 1, 1, 0, 1, 1, 1, 1, 0};  // 11111 / 11110 / 11110
constexpr int16_t jewel_type_row61[] = {5, 3, 0, 1, 1, 1, 1, 1, 1,
                                        1, 1, 1, 1, 1, 1, 0, 1, 1};  // 11111 / 11111 / 11011

// Jewel board effects; every jewel not listed acts elsewhere.
constexpr int16_t jewel_efe_elsewhere[] = {kJewelEfeElsewhere};
// The number in a row's name is the item number minus 264: item 276 gives 12. Rows 12 to 17 cover
// elements 0 to 2 in pairs, first with a cap of 50, then 99.
constexpr int16_t jewel_efe_row12[] = {0, 0, 50};                        // 276 Light Jewel #1
constexpr int16_t jewel_efe_row13[] = {0, 0, 99};                        // 277 Light Jewel #2
constexpr int16_t jewel_efe_row14[] = {0, 1, 50};                        // 278 Shadow Jewel #1
constexpr int16_t jewel_efe_row15[] = {0, 1, 99};                        // 279 Shadow Jewel #2
constexpr int16_t jewel_efe_row16[] = {0, 2, 50};                        // 280 Void Jewel #1
constexpr int16_t jewel_efe_row17[] = {0, 2, 99};                        // 281 Void Jewel #2
// Rows 18 to 47 are six groups of five, with the percentage doubling from 2 to 32 in each. The
// groups run STR, VIT, INT, SPD, HP, MP, so the parameter codes go 2, 3, 4, 5, 0, 1 and cannot be
// derived from the row number by counting up from 0.
constexpr int16_t jewel_efe_row18[] = {3, 2, 2};                         // 282 STR+2 Jewel
constexpr int16_t jewel_efe_row19[] = {3, 2, 4};                         // 283 STR+4 Jewel
constexpr int16_t jewel_efe_row20[] = {3, 2, 8};                         // 284 STR+8 Jewel
constexpr int16_t jewel_efe_row21[] = {3, 2, 16};                        // 285 STR+16 Jewel
constexpr int16_t jewel_efe_row22[] = {3, 2, 32};                        // 286 STR+32 Jewel
constexpr int16_t jewel_efe_row23[] = {3, 3, 2};                         // 287 VIT+2 Jewel
constexpr int16_t jewel_efe_row24[] = {3, 3, 4};                         // 288 VIT+4 Jewel
constexpr int16_t jewel_efe_row25[] = {3, 3, 8};                         // 289 VIT+8 Jewel
constexpr int16_t jewel_efe_row26[] = {3, 3, 16};                        // 290 VIT+16 Jewel
constexpr int16_t jewel_efe_row27[] = {3, 3, 32};                        // 291 VIT+32 Jewel
constexpr int16_t jewel_efe_row28[] = {3, 4, 2};                         // 292 INT+2 Jewel
constexpr int16_t jewel_efe_row29[] = {3, 4, 4};                         // 293 INT+4 Jewel
constexpr int16_t jewel_efe_row30[] = {3, 4, 8};                         // 294 INT+8 Jewel
constexpr int16_t jewel_efe_row31[] = {3, 4, 16};                        // 295 INT+16 Jewel
constexpr int16_t jewel_efe_row32[] = {3, 4, 32};                        // 296 INT+32 Jewel
constexpr int16_t jewel_efe_row33[] = {3, 5, 2};                         // 297 SPD+2 Jewel
constexpr int16_t jewel_efe_row34[] = {3, 5, 4};                         // 298 SPD+4 Jewel
constexpr int16_t jewel_efe_row35[] = {3, 5, 8};                         // 299 SPD+8 Jewel
constexpr int16_t jewel_efe_row36[] = {3, 5, 16};                        // 300 SPD+16 Jewel
constexpr int16_t jewel_efe_row37[] = {3, 5, 32};                        // 301 SPD+32 Jewel
constexpr int16_t jewel_efe_row38[] = {3, 0, 2};                         // 302 HP+2 Jewel
constexpr int16_t jewel_efe_row39[] = {3, 0, 4};                         // 303 HP+4 Jewel
constexpr int16_t jewel_efe_row40[] = {3, 0, 8};                         // 304 HP+8 Jewel
constexpr int16_t jewel_efe_row41[] = {3, 0, 16};                        // 305 HP+16 Jewel
constexpr int16_t jewel_efe_row42[] = {3, 0, 32};                        // 306 HP+32 Jewel
constexpr int16_t jewel_efe_row43[] = {3, 1, 2};                         // 307 MP+2 Jewel
constexpr int16_t jewel_efe_row44[] = {3, 1, 4};                         // 308 MP+4 Jewel
constexpr int16_t jewel_efe_row45[] = {3, 1, 8};                         // 309 MP+8 Jewel
constexpr int16_t jewel_efe_row46[] = {3, 1, 16};                        // 310 MP+16 Jewel
constexpr int16_t jewel_efe_row47[] = {3, 1, 32};                        // 311 MP+32 Jewel
// After the leading 3 the values are read in pairs: (2, 4) is STR by 4 percent and (4, 4) is INT
// by 4 percent. The number of pairs is (length - 1) / 2, here 2.
constexpr int16_t jewel_efe_row48[] = {3, 2, 4, 4, 4};                   // 312 Red Jewel
constexpr int16_t jewel_efe_row49[] = {3, 3, 4, 5, 4};                   // 313 Yellow Jewel
constexpr int16_t jewel_efe_row50[] = {3, 3, 4, 4, 4};                   // 314 Blue Jewel
constexpr int16_t jewel_efe_row51[] = {3, 4, 4, 5, 4};                   // 315 Green Jewel
constexpr int16_t jewel_efe_row52[] = {3, 2, 10, 3, 10};                 // 316 Mighty Jewel
constexpr int16_t jewel_efe_row53[] = {3, 0, 10, 1, 10};                 // 317 HP & MP Jewel
// Pairs need not be in parameter order: INT comes before VIT here.
constexpr int16_t jewel_efe_row59[] = {3, 4, 10, 3, 10};                 // 323 Intelligence Jewel
constexpr int16_t jewel_efe_row61[] = {3, 3, 10, 5, 10};                 // 325 Hi-Speed Jewel
constexpr int16_t jewel_efe_row63[] = {3, 2, 10, 3, 10, 4, 10, 5, 10};   // 327 All-in-One Jewel
// Three pairs: STR and SPD by 30 percent each, then -30 on parameter 7, which is the code for
// none.
constexpr int16_t jewel_efe_row74[] = {3, 2, 30, 5, 30, 7, -30};         // 338 Berserk Jewel
// This row and the next split the four parameters 2 to 5 between them, STR and INT here, VIT and
// SPD there, at 40 percent each.
constexpr int16_t jewel_efe_row81[] = {3, 2, 40, 4, 40};                 // 345 Parameter Jewel #1
constexpr int16_t jewel_efe_row82[] = {3, 3, 40, 5, 40};                 // 346 Parameter Jewel #2
constexpr int16_t jewel_efe_row84[] = {3, 5, 20};                        // 348 Tomb Jewel
constexpr int16_t jewel_efe_row88[] = {3, 4, 52};                        // 352 Mind Jewel
// Percentages are signed: this one lowers VIT by 30 percent.
constexpr int16_t jewel_efe_row90[] = {3, 3, -30};                       // 354 Wait Free Jewel
constexpr int16_t jewel_efe_row103[] = {3, 2, 50, 3, 50, 4, 50, 5, 50};  // 367 Lunatic Jewel
constexpr int16_t jewel_efe_row104[] = {3, 3, 30};                       // 368 Titan Jewel
// The amounts differ within one row: SPD gets 10 percent and the other three 25.
constexpr int16_t jewel_efe_row109[] = {3, 2, 25, 3, 25, 5, 10, 4, 25};  // 373 Guilty Jewel

// Builds the 115 spans at compile time. Only spans are copied, so the row arrays must have static
// storage; a span onto a local array would dangle and could not be part of a constant.
constexpr std::array<std::span<const int16_t>, kJewelCount> make_jewel_efe_tbl() {
  std::array<std::span<const int16_t>, kJewelCount> t{};
  // The default goes in first and the listed rows then overwrite it; in the opposite order every
  // effect would be lost. Unlisted jewels share this one-value row, so reading the first value of
  // any entry is valid, whereas a default-constructed span would be empty.
  for (auto& row : t) row = jewel_efe_elsewhere;
  // Each index is written out and must equal the number in the row's name; a mismatch still
  // compiles and gives one jewel another's effect.
  t[12] = jewel_efe_row12;
  t[13] = jewel_efe_row13;
  t[14] = jewel_efe_row14;
  t[15] = jewel_efe_row15;
  t[16] = jewel_efe_row16;
  t[17] = jewel_efe_row17;
  t[18] = jewel_efe_row18;
  t[19] = jewel_efe_row19;
  t[20] = jewel_efe_row20;
  t[21] = jewel_efe_row21;
  t[22] = jewel_efe_row22;
  t[23] = jewel_efe_row23;
  t[24] = jewel_efe_row24;
  t[25] = jewel_efe_row25;
  t[26] = jewel_efe_row26;
  t[27] = jewel_efe_row27;
  t[28] = jewel_efe_row28;
  t[29] = jewel_efe_row29;
  t[30] = jewel_efe_row30;
  t[31] = jewel_efe_row31;
  t[32] = jewel_efe_row32;
  t[33] = jewel_efe_row33;
  t[34] = jewel_efe_row34;
  t[35] = jewel_efe_row35;
  t[36] = jewel_efe_row36;
  t[37] = jewel_efe_row37;
  t[38] = jewel_efe_row38;
  t[39] = jewel_efe_row39;
  t[40] = jewel_efe_row40;
  t[41] = jewel_efe_row41;
  t[42] = jewel_efe_row42;
  t[43] = jewel_efe_row43;
  t[44] = jewel_efe_row44;
  t[45] = jewel_efe_row45;
  t[46] = jewel_efe_row46;
  t[47] = jewel_efe_row47;
  t[48] = jewel_efe_row48;
  t[49] = jewel_efe_row49;
  t[50] = jewel_efe_row50;
  t[51] = jewel_efe_row51;
  t[52] = jewel_efe_row52;
  t[53] = jewel_efe_row53;
  // The indices skip from here on: 54 to 58, for example, keep the default row.
  t[59] = jewel_efe_row59;
  t[61] = jewel_efe_row61;
  t[63] = jewel_efe_row63;
  t[74] = jewel_efe_row74;
  t[81] = jewel_efe_row81;
  t[82] = jewel_efe_row82;
  t[84] = jewel_efe_row84;
  t[88] = jewel_efe_row88;
  t[90] = jewel_efe_row90;
  t[103] = jewel_efe_row103;
  t[104] = jewel_efe_row104;
  t[109] = jewel_efe_row109;
  return t;
}

}  // namespace

// A plain copy of the private sizes, so a change there reaches this table and the masks together.
const std::array<std::array<int16_t, 2>, kJewelBoardTypes> tides_type_size_tbl = board_sizes;

// constinit makes the build fail unless the table is computed at compile time, so initialisers in
// other source files can read it without depending on start-up order.
constinit const std::array<std::array<int16_t, kJewelBoardSide * kJewelBoardSide>, 5> tides_type_tbl =
    make_tides_type_tbl();

// The position in this list is the shape index, so a row inserted in the middle renumbers all
// later shapes. With too few entries the array would still compile and leave empty spans at the
// end; too many is an error.
constinit const std::array<std::span<const int16_t>, kJewelShapes> jewel_type_tbl{
    jewel_type_row0,  jewel_type_row1,  jewel_type_row2,  jewel_type_row3,  jewel_type_row4,
    jewel_type_row5,  jewel_type_row6,  jewel_type_row7,  jewel_type_row8,  jewel_type_row9,
    jewel_type_row10, jewel_type_row11, jewel_type_row12, jewel_type_row13, jewel_type_row14,
    jewel_type_row15, jewel_type_row16, jewel_type_row17, jewel_type_row18, jewel_type_row19,
    jewel_type_row20, jewel_type_row21, jewel_type_row22, jewel_type_row23, jewel_type_row24,
    jewel_type_row25, jewel_type_row26, jewel_type_row27, jewel_type_row28, jewel_type_row29,
    jewel_type_row30, jewel_type_row31, jewel_type_row32, jewel_type_row33, jewel_type_row34,
    jewel_type_row35, jewel_type_row36, jewel_type_row37, jewel_type_row38, jewel_type_row39,
    jewel_type_row40, jewel_type_row41, jewel_type_row42, jewel_type_row43, jewel_type_row44,
    jewel_type_row45, jewel_type_row46, jewel_type_row47, jewel_type_row48, jewel_type_row49,
    jewel_type_row50, jewel_type_row51, jewel_type_row52, jewel_type_row53, jewel_type_row54,
    jewel_type_row55, jewel_type_row56, jewel_type_row57, jewel_type_row58, jewel_type_row59,
    jewel_type_row60, jewel_type_row61};

// Indexed by item number minus 264, not by item number: item 338 is entry 74. Check the first
// value before the others, as the default row holds nothing after it.
constinit const std::array<std::span<const int16_t>, kJewelCount> jewel_efe_tbl = make_jewel_efe_tbl();

}  // namespace game
