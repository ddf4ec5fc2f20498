// The jewel-board tables: where each character's board cells and placed
// jewels lie in the save variables, which cells each board type opens, the
// board sizes, the jewel shapes and the board effect of every jewel.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace game {

inline constexpr int kJewelBoards = 5;      // characters 0-4
inline constexpr int kJewelBoardSide = 5;   // a board is 5 x 5 cells, cell 5y + x
inline constexpr int kJewelBoardTypes = 6;  // board types 0-5
inline constexpr int kJewelShapes = 62;
inline constexpr int kJewelCount = 115;  // jewel index j is item 264 + j
inline constexpr int16_t kBoardCellOpen = 0;
inline constexpr int16_t kBoardCellBlocked = -2;

// Character 0-4 to the first save variable of its 25 board cells.
extern const std::array<int32_t, kJewelBoards> tides_idx_tbl;

// Character 0-4 to the first save variable of its 12 placed-jewel entries.
extern const std::array<int32_t, kJewelBoards> jewel_equ_idx_tbl;

// Board type 0-4 to its cell mask, cell 5y + x: 0 open, -2 blocked (type 5
// has no row: it opens every cell).
extern const std::array<std::array<int16_t, kJewelBoardSide * kJewelBoardSide>, 5> tides_type_tbl;

// Board type 0-5 to {width, height}.
extern const std::array<std::array<int16_t, 2>, kJewelBoardTypes> tides_type_size_tbl;

// Shape index 0-61 to {width w, height h, base column, w * h cells row by row
// (1 filled)}; the base column is that of the top row's first filled cell.
// Row 40 has two unread zeros after its cells.
extern const std::array<std::span<const int16_t>, kJewelShapes> jewel_type_tbl;

// Jewel index 0-114 to its board effect: {0, element, magic level cap} opens
// an element; {3, parameter, percent, ...} adds percentages (parameter 0 HP,
// 1 MP, 2 STR, 3 VIT, 4 INT, 5 SPD, 7 none); {2} acts elsewhere.
inline constexpr int16_t kJewelEfeElement = 0;
inline constexpr int16_t kJewelEfeElsewhere = 2;
inline constexpr int16_t kJewelEfePercent = 3;
extern const std::array<std::span<const int16_t>, kJewelCount> jewel_efe_tbl;

}  // namespace game
