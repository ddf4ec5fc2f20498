#include "host/phase.h"

#include "host/game_system.h"

namespace game {

// No phase draws anything yet: after the splash the screen stays black.
void paint_sub(gameSystem&, GameLib&) {}
void draw_end_dialog(gameSystem&, GameLib&) {}
void draw_gage(gameSystem&, GameLib&, int) {}

}  // namespace game
