// The end of a script message and what it leaves behind: the window and
// busts close, the partner turns back, the continue slot is written when the
// field's kept objects moved, and the jump or warp the text asked for is
// carried out.
//
// Map codes of jumps and warps (msg_jmp_map, msg_if_jmp_map, worpMap) are
// all map x 4 + place, the unit the scene end reads worpMap in; "the same
// map" is the same map and place, save variables 299 x 4 + 300.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The map code of the map and place the field is on: save variable 299 x 4
// + variable 300, the unit of every jump and warp target.
int32_t map_code_here(const GameLib& app);

// The first enclosure character (in kakoi_num order) whose box holds
// character `num`'s position, -1 when none, when the list is empty or when
// `num` is no field character.  Entries that are no field character are
// skipped.
int32_t kakoi_hit_chk(gameSystem& gs, GameLib& app, int32_t num);

// Leaves the page on screen: clears it and its once-a-page marks and, when
// the message's text has ended (scr_msg_idx -1), ends the message: the
// window and busts close, the partner turns back, the continue slot is
// written when floors or special characters moved (save variable 261 0) and
// the field takes the player back.  Then the pending warp and jump.
void next_msg_set(gameSystem& gs, GameLib& app);

// Takes a decided conditional jump of the text into the pending jump and
// performs the pending jump: on this map and place the message goes on at
// the label (or ends when it is missing) and the player may be moved; to
// another map the warp scene end is armed.
void msg_jmp_chk(gameSystem& gs, GameLib& app);
// Performs the warp a message asked for: on the spot on this map, or by the
// warp scene end to another map (or on this one when flag 63 asks for a
// reload).
void mes_worp_chk(gameSystem& gs, GameLib& app);
// Runs the character-creation list (offset in save variable 1) again after
// the text changed flags; with no list the request stays set.
void mes_chr_make_chk(gameSystem& gs, GameLib& app);
// 1 when a moving floor or a special character has left its saved record,
// else 0.  Entries whose slot is no field character never differ.
int32_t sp_chr_save_chk(gameSystem& gs, GameLib& app);
// What stands in front of character `idx` at (x, y) facing `muki`, by the
// field probe; for characters 0 and 1, a find (1 or more) outside mode 99
// keeps the probed position in chr_eve_pos_fall_x/_y.
int32_t talk_chk(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t muki, int32_t mode);

}  // namespace game
