// The field's scene runner: one interpreter step every field step.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The field's logic step: one interpreter step; then, unless the event
// layer holds the player, the menu, a running transition, a shop or the
// player step; then every field character's thinking, scripted step and
// walking frames.  Only the interpreter runs while no character is in use.
void run_scr(gameSystem& gs, GameLib& app);

// The field's drawing step: the views, a running facility's screen, the
// effects and the UI layers (the layers over the effects, or under them
// while a menu is open).  Nothing while no character is in use.
void paint_scr(gameSystem& gs, GameLib& app);

// Acts on the scene-end code (save variable 6): the title, a map load, a
// warp, the ending, or the field covered black.
void game_end_chk(gameSystem& gs, GameLib& app);

// One interpreter step.  Around a message window's first steps, and while
// no window is up, the keys are hidden from the scripts for that step only;
// the rest of the game step sees them.
int32_t scr_go(gameSystem& gs, GameLib& app, int32_t mode);

// 1 while the event layer holds the player this step (a character's event
// request, a scripted walk, a message, an event running), else 0.  Holding
// him marks bit 0x100 of the window bits, except while a choice is open.
int32_t Scr_lock_chk(gameSystem& gs, GameLib& app);
// The same question without touching the window bits.
bool scr_lock_held(const GameLib& app);

}  // namespace game
