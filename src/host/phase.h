// The game-phase switch and the screens the game step draws around it.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// One step of the current game phase.
void paint_sub(gameSystem& gs, GameLib& app);
// The end dialog over a black screen.
void draw_end_dialog(gameSystem& gs, GameLib& app);
// The game-pad set-up of the start and of every title.
void game_pad_setup(gameSystem& gs, GameLib& app);

}  // namespace game
