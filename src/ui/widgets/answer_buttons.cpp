/*
 * Draws a two-button question and reads its answer one step at a time. The drawing takes the
 * highlighted answer as an argument while the step keeps it in app.selAsk, so the two agree when
 * selAsk is passed as sel.
 */
#include "ui/widgets/answer_buttons.h"

#include "base/codes/key_masks.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "data/texts/option_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/windows.h"
#include "input/vkeys.h"

namespace game {

void draw_answer_buttons(gameSystem& gs, GameLib& app, int32_t y, int32_t text_x, int32_t text_dy,
                         int32_t sel, bool lit, int32_t first_key) {
  for (int32_t i = 0; i < 2; ++i) {
    int32_t mode = 0x100, type = 1;
    __setColor(gs, app, 0xFFFFFF);
    if (lit && i == sel) {
      __setColor(gs, app, 0xFFFF00);
      mode = 0x8100;
      type = 5;
    }
    draw_win_cur_area(gs, app, 258 + 261 * i, y, 183, 51, mode, first_key + i);
    drawString_sub(gs, app, text_of(gs.japan, ask_str, e_ask_str, i), text_x + 261 * i, y + text_dy, type);
  }
}

int32_t answer_buttons_step(gameSystem& gs, GameLib& app) {
  constexpr int64_t kYes = _KEY_DIR_0, kNo = _KEY_DIR_0 << 1;
  if ((app.joyCnt & keys::kHeld) == 0 && (app.joyTrg & (kYes | kNo)) != 0) {
    // If both buttons trigger in one step, Yes wins; selAsk is set as well, so it matches the
    // returned answer.
    app.selAsk = (app.joyTrg & kYes) != 0 ? 0 : 1;
    return app.selAsk;
  }
  // Tested before the arrows, so select together with an arrow returns the answer unswapped.
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0) return app.selAsk;
  if ((app.joyTrg & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) != 0) {
    app.selAsk = app.selAsk == 0 ? 1 : 0;
    snd_req_sub(gs, app, se::kMove, 1);
  }
  return -1;
}

}  // namespace game
