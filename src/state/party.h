// The party: up to six of the eight characters in the order of save
// variables 269-274, filled from slot 0 with -1 after the last member.
#pragma once

#include <cstdint>

namespace game {

struct GameLib;

// How many of the six slots hold a character.
int32_t player_num_get(const GameLib& app);
// The character fighting in battle slot `i` (0-4), or -1.
int32_t btl_slot_chr(const GameLib& app, int32_t i);
// The first of the battle slots 0-4 that holds character `chr`; 0 (the
// leader's) when none does.
int32_t btl_narabi_idx_get(const GameLib& app, int32_t chr);

}  // namespace game
