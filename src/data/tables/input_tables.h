// The input layer's constant tables: the screen-button masks, the list row
// masks, the key mask of each virtual key slot, the analog direction sectors
// and the touch buffer sizes.
#pragma once

#include <array>
#include <cstdint>

#include "base/codes/key_masks.h"

namespace game {

// Screen button n is the key mask 1 << (12 + n).
extern const std::array<int64_t, 32> sc_key_tbl;

// The masks of screen buttons 0-17, the ones a list registers its visible
// rows on.
extern const std::array<int64_t, 18> key_def_tbl;

// The key mask of virtual key slots 0-58; slots 55-58 carry no key bit.
extern const std::array<int64_t, 59> key_idx_flg_tbl;

// The game-pad key event table, icade_key_code_tbl, is with the pad tables
// (data/tables/pad_tables.h).

// The on-screen pad's link lists, rendou_tbl_L and rendou_tbl_R, are with
// the constructor's tables (data/tables/host_tables.h).

// Analog direction sectors in 4096ths of a turn: a straight direction's
// width and a diagonal's (4 x (607 + 417) = 4096).  The J_ pair is unused.
inline constexpr int32_t E_DIR_4DIR = 607;
inline constexpr int32_t E_DIR_8DIR = 417;
inline constexpr int32_t J_DIR_4DIR = 566;
inline constexpr int32_t J_DIR_8DIR = 458;

}  // namespace game
