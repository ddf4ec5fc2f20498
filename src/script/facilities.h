// Facility requests: a message hands the game over to a battle, a shop or
// another screen and waits for it.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// Reads the request list of a "\G" code, scr_msg_idx on the letter.  No
// facility runs yet: it steps past the letter and marks the request finished
// (save variable 276 = 1), so the message goes on at the next step.
void msg_game_set(gameSystem& gs, GameLib& app);

}  // namespace game
