// The game step and the start-up chain that runs once before it.
#pragma once

namespace game {

struct Host;
struct gameSystem;
struct GameLib;

// The start-up chain, run once when the game object has been made.
void game_sys_init(Host& h);
// The canvas set-up: the work record, settings defaults, random seeds,
// storage paths and the 2D layers.
void veltariaTCanvas(gameSystem& gs, GameLib& app);
void app_mem_init(gameSystem& gs, GameLib& app);
void gctrl_mem_init(gameSystem& gs, GameLib& app);
// One game step of the running game (host mode 2).
void game_exec(Host& h);
// The drawing entry of the step.
void paint(gameSystem& gs, GameLib& app);
// After every game step: asks the frame host for one more unpresented step
// while a request of the game is counting down.
void not_flip_cnt_ctrl(gameSystem& gs);

}  // namespace game
