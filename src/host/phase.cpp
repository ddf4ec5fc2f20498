#include "host/phase.h"

#include "host/game_system.h"

namespace game {

// No phase draws anything yet: after the splash the screen stays black,
// unless a test has put a screen of its own in.
void paint_sub(gameSystem& gs, GameLib& app) {
  if (gs.test_screen) gs.test_screen(gs, app);
}
void draw_end_dialog(gameSystem&, GameLib&) {}
void draw_gage(gameSystem&, GameLib&, int) {}

}  // namespace game
