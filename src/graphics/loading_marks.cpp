/*
 * Draws the two marks with fixed positions straight into the current layer, keeping no state
 * between calls.
 */
#include "graphics/loading_marks.h"

#include <algorithm>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"

namespace game {

void draw_spinner(gameSystem& gs, GameLib& app, int32_t clock) {
  draw_ptn_sub2(gs, app, 357, 750, 594, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  // The step wraps after eight: clock 11 gives 3, a turn of 135 degrees.
  draw_ptn_sub2(gs, app, 356, 712, 595, 100, 100, 0, 100, 100, 0, 0, 0, 0, (clock % 8) * 45, 0);
}

void draw_gage(gameSystem& gs, GameLib& app, int len) {
  if (app.dialogFlg == 0) {
    screen_fill(gs, app, 0);
    __setColor(gs, app, 0xFFFFFF);
    drawStringCenter(gs, "Please wait...", 480, 320);
  }
  __setColor(gs, app, 0xFFFFFF);
  _fillRect(gs, app, 296, 280, 366, 14);
  __setColor(gs, app, 0);
  _fillRect(gs, app, 298, 282, 362, 10);
  __setColor(gs, app, 0x0000FF);
  // Capped at 360, so a full bar ends at 660, the black track's right edge.
  _fillRect(gs, app, 300, 284, std::min(len, 360), 8);
}

}  // namespace game
