// The party: up to six of the eight characters in the order of save
// variables 269-274, filled from slot 0 with -1 after the last member.
#pragma once

#include <cstdint>

namespace game {

struct GameLib;

// How many of the six slots hold a character.
int32_t player_num_get(const GameLib& app);
// The character (0-7) in party slot `i` (save variable 269 + i), -1 for an
// empty slot, a slot outside 0-5 or a value that is no character.
int32_t btl_ply_chr_no(const GameLib& app, int32_t i);
// The character fighting in battle slot `i` (0-4), or -1.
int32_t btl_slot_chr(const GameLib& app, int32_t i);
// The first of the battle slots 0-4 that holds character `chr`; 0 (the
// leader's) when none does.
int32_t btl_narabi_idx_get(const GameLib& app, int32_t chr);

// Frees place 8 of the battle grid for a joining member: starting at 8, each
// member moves one link along the places 8, 5, 2, 7, 4, 1, 6, 3, 0 until the
// first free place is filled.  Nothing moves while 8 is free.
void party_narabi_slide(GameLib& app);
// The first formation (1-13) whose places hold every member of party slots
// 0-4; 0 when none does.  An empty slot asks for no place.
int32_t now_pos_jinkei_chg(const GameLib& app);

}  // namespace game
