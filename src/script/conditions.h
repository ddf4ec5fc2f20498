// Condition lists: the tables in the scripts that say which field characters
// and warps exist now, what kind of event a trigger starts and which message
// a command starts, and the value comparisons the interpreter and the text
// conditions share.
//
// A list is a run of entries ended by 254.  An entry is a header (its first
// byte the entry's kind) followed by codes 231-253 with their operands, and
// ends at the next 230, 254 or 255 in code position; 230 and 255 are at the
// same time the kind byte of the next entry.  Lists are outside bytes: a
// byte below 230 where a code belongs, or a walk that runs past the loaded
// scripts, ends the list there as its 254 would (and is told once as a script
// fault); every number taken from a list is checked before it indexes
// anything.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Header size and mode of the three lists: the character-creation list
// (16, mode 1), the event-kind list (2, mode 2) and the message list (4,
// mode 0).
inline constexpr std::array<int32_t, 3> tbl_make_base{16, 2, 4};
inline constexpr std::array<int32_t, 3> tbl_make_makFlg{1, 2, 0};

// Walks the list at `start_idx` (low 16 bits) with headers of `base_size`
// bytes.  Mode 1 records every character entry in makFlgIdx and every warp
// entry in makWorpIdx (the entry's offset when it holds, else 0) and returns
// 0.  Modes 0 and 2 return the offset of the first entry that holds, -1 for
// none; mode 2 starts at save variable 2 instead, clears save variable 3,
// lets an entry hold only for the player (save variable 11 plyIdx or 200)
// unless it names the requester or shows a character, and leaves save
// variable 2 at the end of the entry that held.  With `chk_mode` non-zero
// the entries are only tested: no action runs and no make parameter is kept.
int32_t scr_action_chk_sub(gameSystem& gs, GameLib& app, int32_t start_idx, int32_t base_size, int32_t makFlg,
                           int32_t chk_mode);

// hensu_chk_data_get(hensu_no, num) compared with `num` by `mode`: 246 not
// equal, 247 equal, 248 less, 249 greater, 250 less or equal, 251 greater or
// equal; 0 for any other mode and for a variable outside 0-1999.
int32_t chk_hensu(gameSystem& gs, GameLib& app, int32_t hensu_no, int32_t num, int32_t mode);

// Save flag `flg_no` (a signed byte; flag 118 is whether the current map is
// in the second world) compared with `num` by `mode` 240-245 in the order of
// chk_hensu's 246-251; 0 for any other mode and for a flag outside 0-1999.
int32_t chk_flg(gameSystem& gs, GameLib& app, int32_t flg_no, int32_t num, int32_t mode);

// 1 when "at least `cnt` of item `chk_code` are held" is `param` (1 or 0).
int32_t chk_data(gameSystem& gs, GameLib& app, int32_t chk_code, int32_t param, int32_t cnt);

// Save variable `hensu_no` (0 for one outside 0-1999), except three numbers:
// '+' the character among 0, 2, 1, 3 with the highest save variable 39 + c
// (99 when that is below 100 with flag 187 set, below 85 without); '\' the
// player character's facing; '[' `num` when character `num` is in the party,
// else -1.
int32_t hensu_chk_data_get(gameSystem& gs, GameLib& app, int32_t hensu_no, int32_t num);

}  // namespace game
