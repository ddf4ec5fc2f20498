// The field's scene runner: one interpreter step every field step.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The field's logic step.  For now it runs the interpreter, the balloon
// timers and the characters' walking frames; the thinking, menus, shops and
// the player step join it as the field grows.
void run_scr(gameSystem& gs, GameLib& app);

// The field's drawing step.  For now it draws the map's views; the facility
// screens, effects and UI layers join it as the field grows.
void paint_scr(gameSystem& gs, GameLib& app);

// Acts on the scene-end code (save variable 6): the title, a map load, a
// warp, the ending, or the field covered black.
void game_end_chk(gameSystem& gs, GameLib& app);

// One interpreter step.  The keys are not yet hidden from the scripts around
// a message window's first steps.
int32_t scr_go(gameSystem& gs, GameLib& app, int32_t mode);

// 1 while the event layer holds the player this step (a character's event
// request, a scripted walk, a message, an event running), else 0.  Holding
// him marks bit 0x100 of the window bits, except while a choice is open.
int32_t Scr_lock_chk(gameSystem& gs, GameLib& app);

}  // namespace game
