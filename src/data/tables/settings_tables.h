// Constant tables of the menus and settings: the option screen's rows and
// the system record bytes they own, the party panel layout and the
// on-screen control pictures.
#pragma once

#include <array>
#include <cstdint>

#include "data/texts/option_texts.h"

namespace game {

// Options by option id 0-13 (labels opt_idx_str, value texts opt_dat_str).
// The system record byte each option keeps its value in; -1 for the three
// actions (2 reset volume, 4 pad position, 11 reset all), which keep none.
inline constexpr std::array<int16_t, kOptionCount> sys_sav_tbl{2,  26, -1, 28, -1, 29, 22,
                                                               41, 3,  44, 45, -1, 46, 25};
// Number of values: the byte runs 0 .. count - 1.  The volumes 0-100; an
// action has its one caption.
inline constexpr std::array<int8_t, kOptionCount> opt_idx_cnt{101, 101, 1, 3, 1, 2, 2, 2, 2, 2, 2, 1, 2, 4};
// The x of each label; its value stands at this x + 541 on the same line.
inline constexpr std::array<int16_t, kOptionCount> opt_pos_x{117, 117, 117, 117, 117, 117, 117,
                                                             117, 117, 117, 117, 117, 117, 117};

// Option screen row -> option id.  The language (id 12) follows the device
// and has no row; the last row is the difficulty.
inline constexpr int kOptionRows = 13;
inline constexpr std::array<int8_t, kOptionRows> opt_dat_idx{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};

// What "reset all" writes into each option's byte; kOptionKeptOnReset where
// it writes nothing (the actions, the language and the difficulty).
inline constexpr int8_t kOptionKeptOnReset = -1;
inline constexpr std::array<int8_t, kOptionCount> opt_reset_val{50, 50, -1, 0, -1, 0,  1,
                                                                0,  1,  1,  0, -1, -1, -1};
// The bytes outside the option rows that "reset all" also sets: pointer
// numbering, byte 30, the large pad flag and the pad opacity; bytes
// kResetAllClearFrom to kResetAllClearLast are cleared (the saved pad offset
// among them), while the pad buttons (102-124) and the point record mark
// (250) stay.
struct SysByteValue {
  int16_t byte;
  int8_t value;
};
inline constexpr std::array<SysByteValue, 4> reset_all_sys_bytes{{{18, 0}, {30, 0}, {43, 0}, {42, 100}}};
inline constexpr int kResetAllClearFrom = 200;
inline constexpr int kResetAllClearLast = 243;

// Party panels by screen type: {x of the first panel, step, width}.
inline constexpr std::array<std::array<int32_t, 3>, 3> scr_size_win_ofs_tbl{{
    {1, 192, 190},
    {0, 214, 211},
    {2, 227, 224},
}};

// The on-screen control pictures, (width, height) pairs: 0 the select
// button, 2 the direction pad; the others are not read.
inline constexpr std::array<int32_t, 14> image_file_size{114, 114, 114, 114, 256, 256, 256,
                                                         256, 256, 256, 256, 256, 256, 256};

}  // namespace game
