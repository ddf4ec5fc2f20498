#include "script/scene.h"

#include "data/game_lib.h"
#include "data/shared_data.h"
#include "host/game_system.h"
#include "field/balloons.h"
#include "field/char_draw.h"
#include "field/views.h"
#include "script/interpreter.h"
#include "state/save_map.h"

namespace game {

void run_scr(gameSystem& gs, GameLib& app) {
  scr_go(gs, app, 0);
  if (app.eveChrCnt == 0) return;
  fukidasi_ctrl(gs, app, 100);
  // Every character that is neither removed nor hidden walks its frames on;
  // the thinking and the moves join this loop as the field grows.
  constexpr int32_t kRemovedOrHidden = 0x10 | 0x20;
  for (int32_t n = 0; n < app.eveChrCnt && n < static_cast<int32_t>(app.gchr_flg.size()); ++n) {
    const auto s = static_cast<size_t>(n);
    if (app.gchr_flg[s] == 0) continue;
    if ((app.gchr_flg[s] & kRemovedOrHidden) == 0) gchr_cnt_ctrl(gs, app, n);
    app.gchr_old_x[s] = app.gchr_object_x[s];
    app.gchr_old_y[s] = app.gchr_object_y[s];
  }
}

// Drawn even while no field character is in use, since none is made yet.
void paint_scr(gameSystem& gs, GameLib& app) { gctrl_v2_ctrl_draw(gs, app); }

// Stand-in until the scene end lands.
void game_end_chk(gameSystem&, GameLib&) {}

int32_t scr_go(gameSystem& gs, GameLib& app, int32_t mode) { return scr_go_sub(gs, app, mode); }

int32_t Scr_lock_chk(gameSystem& gs, GameLib& app) {
  constexpr int32_t kPlayerWalkEndBlocked = 7;  // the player step refuses events and the lock
  constexpr int32_t kWaitMoves = 3, kWaitChoice = 2;
  constexpr int32_t kHeldBit = 0x100;
  int32_t& window = gs.shared_data->sys_window_flg;
  if (app.npc_eve_req != -1 && app.player_walk_end_flg != kPlayerWalkEndBlocked) {
    window |= kHeldBit;
    return 1;
  }
  if (app.scr_msg_wait == kWaitMoves && !app.mov_next_chk) return 0;
  const bool held = app.scr_flg[save_flag::kEventLock] != 0 || app.scr_hensu[save_var::kEventTrigger] != 0 ||
                    app.chr_mov_flg != 0 || app.scr_msg_idx != -1 || app.scr_msg_wait != 0;
  if (!held) return 0;
  window |= kHeldBit;
  if (app.scr_msg_wait == kWaitChoice) window &= ~kHeldBit;
  return 1;
}

}  // namespace game
