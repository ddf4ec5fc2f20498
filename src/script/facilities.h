// Facility requests: a message hands the game over to a battle, a shop or
// another screen and waits for it.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Reads the request list of a "\G" code, scr_msg_idx on the letter: the
// kind (G), its parameter (P), the battle field (F) and the battle's wait
// conditions (W opens one, D, C and L fill it), then marks the request asked
// for (save variable 276 = 2).  A "\E" after the list ends the message, a
// "\K" is stepped over.  Keys it does not know change nothing.
void msg_game_set(gameSystem& gs, GameLib& app);

// The combatant index of a script's combatant number: 210 + character number
// is the party slot holding that character (0 when none holds it), 220 + k
// the k-th enemy behind the party; any other number gives 0.
int32_t btl_chr_idx_get(const GameLib& app, int32_t num);

}  // namespace game
