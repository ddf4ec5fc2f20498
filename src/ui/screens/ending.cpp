/*
 * Draws the closing lines in each step and, after a wait timed from time_f, takes the key that
 * leads to the save screen. That key marks the game as cleared in the system record and prepares
 * the clear save.
 */
#include "ui/screens/ending.h"

#include "base/codes/game_phase.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/vkeys.h"
#include "state/new_game.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int32_t kMarker = 249;
constexpr int32_t kOrange = 0xFF7700;
constexpr int64_t kGoOn = _KEY_DIR_SELECT | 0x1000;  // select or screen button 0

// The game's clock in seconds, as the engine counts it from start-up.
float clock_seconds(gameSystem& gs) {
  return static_cast<float>(currentTimeMillis(gs.host)) / 1000.0f;
}

}  // namespace

void ending_step(gameSystem& gs, GameLib& app) {
  // A negative time_f means the clock has not started, so it must be negative on entry; any other
  // value counts as a start time.
  if (app.time_f < 0) app.time_f = clock_seconds(gs);
  window_draw(gs, app, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 32);
  const auto& lines = gs.japan ? clear_msg_str : e_clear_msg_str;
  for (int32_t k = 0; k < kClearMsgLines; ++k) {
    __setColor(gs, app, k == 0 || k == 10 ? kOrange : 0xFFFFFF);
    drawStringCenter(gs, lines[static_cast<size_t>(k)], 480, 36 + 30 * k);
  }
  if (clock_seconds(gs) - app.time_f < kEndingWaitSeconds) return;
  sys_key_req(gs, 12, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 1, 2);
  // The offset is (sysTim / 4) % 5: it grows by 1 every four steps, from 0 to 4, and starts again
  // at step 20.
  draw_ptn(gs, app, kMarker, 930, 570 + app.sysTim / 4 - 5 * (app.sysTim / 20));
  if ((app.joyTrg & kGoOn) == 0) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  app.title_jump = 1;
  app.clr_save_flg = 1;
  set_phase(app.gamPha, pha::kSaveSetup);
  clear_save_make(app);
  // The byte is set before the write so that the saved record includes it.
  app.sys_save[sys_byte::kCleared] = 1;
  sys_save_write(gs, app);
  app.sftKeyChg = soft::kTitle;
}

}  // namespace game
