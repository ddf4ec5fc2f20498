// The game step and the start-up chain that runs once before it.
#pragma once

namespace game {

struct Host;

// Start-up chain, run once when the game object has been made.
void game_sys_init(Host& h);
// One game step of the running game (host mode 2).
void game_exec(Host& h);

}  // namespace game
