// The title: its set-up phases, the title menu, the difficulty choice of a
// new game, and the title picture that the title's sub-screens draw behind
// them.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// Phase 5: the title's images and a fresh game state (falls into 6).
void title_setup(gameSystem& gs, GameLib& app);
// Phase 6: the menu cursor (falls into 7).
void title_menu_setup(gameSystem& gs, GameLib& app);
// Phase 7: the title menu, one step.
void title_menu(gameSystem& gs, GameLib& app);
// Phase 57: the difficulty of a new game, one step.
void title_difficulty(gameSystem& gs, GameLib& app);

// Places the first three clouds without touching the game's random sequence.
void draw_title_init(gameSystem& gs, GameLib& app);
// The title picture with its clouds and logo; advances the title clock.
void draw_title(gameSystem& gs, GameLib& app);
// The dimmed backdrop of a sub-screen opened from the title.
void title_menu_back(gameSystem& gs, GameLib& app);
// The sub-screen's header plate (and the options screen's page number).
void title_menu_back_end(gameSystem& gs, GameLib& app);
// The field resets a new title makes.
void gctrl_game_init(gameSystem& gs, GameLib& app);

}  // namespace game
