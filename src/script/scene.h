// The field's scene runner: one interpreter step every field step.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The field's logic step.  For now it runs the interpreter only; the
// characters, menus, shops and the player step join it as the field grows.
void run_scr(gameSystem& gs, GameLib& app);

// One interpreter step.  The keys are not yet hidden from the scripts around
// a message window's first steps.
int32_t scr_go(gameSystem& gs, GameLib& app, int32_t mode);

}  // namespace game
