// The loaded event scripts: the common file and the current map's file side
// by side in one buffer, the label table over them, the two-byte operand
// words of the commands, the script slots that live inside the data, and the
// small text parsers the script code shares.
//
// Script bytes come from outside: every read is bounds-checked.  A byte read
// outside the buffer is 0, a slot that cannot exist reads 0 and takes no
// writes, and a label number of 200 or more is no label.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/codes/capacities.h"

namespace game {

struct gameSystem;
struct GameLib;

// The signed forms of the script capacities, for the signed offsets scripts hold.
inline constexpr int32_t kScrLabelMax = static_cast<int32_t>(cap::kScriptLabels);  // labels 0-199
// The buffer of the common file and the map's file.
inline constexpr int32_t kScrDataSize = static_cast<int32_t>(cap::kScriptBytes);

// Map-load steps 8 and 9: the common file "mstr_000" ("emstr_000" in
// English) into the front of the buffer, the current map's file right
// behind it, then `scr_init` over both and save variable 0 = 3 (the map
// entry).  A map file that does not fit behind the common file is left out
// whole: the map then runs on the common file alone.
void scr_data_read(gameSystem& gs, GameLib& app);

// The resource name of script file `num` (0 the common file, map + 1 a
// map's) in the current language.
std::string scr_file_name(const gameSystem& gs, int32_t num);

// Sets up the interpreter for freshly loaded scripts of `scr_size` bytes:
// the message, command and window state is reset, the label table is built
// and the program counter is put on the first label marker.
void scr_init(gameSystem& gs, GameLib& app, int32_t datIdx, int32_t scr_size);

// True when `idx` lies inside the loaded scripts.
bool scr_in_data(const GameLib& app, int32_t idx);

// The raw byte at `idx`, 0-255; 0 outside the buffer.
int32_t get_byte_code(const GameLib& app, int32_t idx);

// The operand word at `idx`.  Mode 0: its byte value, 1: its value, 2: its
// address (a slot's offset, -1 for a literal or a slot that cannot exist).
// Keeps get_w, get_w2 and, for a slot reference, get_lidx.
int32_t get_scr_code(GameLib& app, int32_t idx, int32_t mode);

// Writes the low 16 bits of `num` at `idx`, low byte first; nothing when the
// two bytes are not inside the buffer.
void set_scr_work(GameLib& app, int32_t idx, int32_t num);

// The offset of the first byte from `start_idx` on whose byte value equals
// the low byte of `chk_dat`; -1 when a label marker or the end of the data
// comes first.
int32_t chk_scr_dat(GameLib& app, int32_t start_idx, int32_t chk_dat);

// One "key=value" item of a parameter list "(key=value,...)" in `str` from
// `idx` on: the key into get_cmd, the value into get_dat, and str_num_idx
// where the next call goes on.  1 at the list's end (a backslash, or the end
// of the data), 0 when more follows.
int32_t cmd_dat_get(gameSystem& gs, GameLib& app, std::span<const int8_t> str, int32_t idx);

// The number in `str` from `idx` on, ended by one of the characters of
// `end`: decimal, or hexadecimal after "'" or "0x", with an optional
// fraction after '.' (str_num_dec, str_num_car).  str_end_cod and
// str_num_idx tell where it ended; 0 with str_num_idx unchanged when no end
// character comes.
int32_t str_num_get(GameLib& app, std::string_view str, int32_t idx, std::string_view end);

// The on-demand random number of the text conditions: reading variable 289
// while variable 257 holds a range draws 0 .. range - 1 into 289 once.
void hen_calc_chk(GameLib& app, int32_t idx);

}  // namespace game
