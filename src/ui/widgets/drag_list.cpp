/*
 * Turns touch input into a list's cursor and first visible entry, kept in app.itemIdx and
 * app.itemIdxSta. The scroll bar step writes both itself, while item_list_ctrl returns the new
 * cursor for its caller to store. A decision is passed on as the select bit added to joyTrg, so
 * select has to be tested after item_list_ctrl, not before.
 */
#include "ui/widgets/drag_list.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/key_masks.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "data/tables/input_tables.h"
#include "input/drag.h"
#include "input/vkeys.h"

namespace game {

namespace {

// Directions and select repeating in joyCnt: the extra buttons rest.
constexpr int64_t kBarScale = 65535;
// The scroll bar's key (52) is analog key 2.
constexpr int32_t kScrollBarKey = 2;

}  // namespace

int32_t item_list_ctrl(gameSystem& gs, GameLib& app, int32_t now_sel, int32_t sel_sta, int32_t chk_key_str,
                       int32_t chk_key_max, int32_t sel_mode) {
  const int32_t tapped = drag_button_ctrl(gs, 0, app.itemIdxSta, app.itemIdx, 0);
  if (tapped >= 0) {
    const int32_t sel = sel_sta + tapped;
    // With sel_mode 0, sel_sta 4 and now_sel 5, tapped 1 gives entry 5 and decides it; tapped 2
    // gives entry 6 and just moves there with the sound.
    if (sel_mode != 0 || sel == now_sel) {
      app.joyTrg |= _KEY_DIR_SELECT;
    } else {
      snd_req_sub(gs, app, se::kMove, 1);
    }
    return sel;
  }
  // Read after drag_button_ctrl has run, so a cursor changed during that call is the one compared
  // and returned.
  const int32_t cand = app.itemIdx;
  if (chk_key_max < 1 || (app.joyCnt & keys::kHeld) != 0) return cand;
  // The clamps keep n inside key_def_tbl; the cell is still counted from the unclamped
  // chk_key_str, so each button keeps its own cell.
  const int32_t first = std::max(chk_key_str, 0);
  const int32_t last = std::min<int32_t>(chk_key_str + chk_key_max, static_cast<int32_t>(key_def_tbl.size()));
  for (int32_t n = first; n < last; ++n) {
    if ((app.joyTrg & key_def_tbl[static_cast<size_t>(n)]) == 0) continue;
    const int32_t sel = sel_sta + (n - chk_key_str);
    if (sel == cand) {
      app.joyTrg |= _KEY_DIR_SELECT;
    } else {
      snd_req_sub(gs, app, se::kMove, 1);
    }
    return sel;
  }
  return cand;
}

int32_t get_analog_item_bar_cur_pos(gameSystem& gs, GameLib&, int32_t start, int32_t dist, int32_t mode,
                                    int32_t ana_key_idx) {
  const auto& sd = *gs.shared_data;
  if (ana_key_idx < 0 || ana_key_idx >= static_cast<int32_t>(sd.analog_gage_x_w.size())) return 0;
  const auto k = static_cast<size_t>(ana_key_idx);
  const int32_t p = mode == 1 ? sd.analog_gage_x_w[k] - start - gs.screen_ofx : sd.analog_gage_y_w[k] - start;
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  return std::clamp(p, 0, std::max(dist, 0));
}

void analog_item_start_idx_move(gameSystem& gs, GameLib& app, int32_t ana_key_idx, int32_t start,
                                int32_t dist, int32_t next_dist, int32_t mode, int32_t list_max,
                                int32_t disp_max, int32_t retu, int32_t& idx_start) {
  // All three are divisors below; if one is not positive, idx_start stays as it was.
  if (dist < 1 || next_dist < 1 || retu < 1) return;
  const int64_t p = get_analog_item_bar_cur_pos(gs, app, start, dist, mode, ana_key_idx);
  const int64_t f = p * kBarScale / dist;
  // Rows the page can move down, rounded up for a part-filled last row: 25 entries, 12 shown, 2 a
  // row give 15 / 2 = 7. With dist 200 and next_dist 40, p 100 gives c = 3 and idx_start 6. At p
  // 200, c is 7 and 14 + 12 passes 25, so the other branch gives 26 - 12 = 14.
  const int64_t rows = std::max<int64_t>(int64_t{list_max} + retu - disp_max, 0) / retu;
  // The long lists (the bestiary) take f x pitch x rows past 32 bits.
  const int64_t c = f * next_dist * rows / kBarScale / next_dist;
  if (c * retu + disp_max <= list_max) {
    idx_start = static_cast<int32_t>(c * retu);
  } else {
    const int64_t whole = int64_t{list_max} + retu - 1;
    // A list shorter than its window (no bar is shown then) stays at the top.
    idx_start = static_cast<int32_t>(std::max<int64_t>(whole - whole % retu - disp_max, 0));
  }
}

bool list_bar_step(gameSystem& gs, GameLib& app, int32_t list_max, int32_t start, int32_t dist,
                   int32_t next_dist, int32_t disp_max, int32_t retu) {
  if ((app.joy & _KEY_DIR_ANA_ALL3) == 0 || drag_button_stat_chk(gs, 0) != 0) return false;
  const int32_t old_sta = app.itemIdxSta;
  analog_item_start_idx_move(gs, app, kScrollBarKey, start, dist, next_dist, 0, list_max, disp_max, retu,
                             app.itemIdxSta);
  // Needs the old first entry, as the move has overwritten itemIdxSta: first 6 and cursor 9 become
  // 14 and 17. The outer max gives 0 for an empty list.
  app.itemIdx = std::max(std::min(app.itemIdxSta + app.itemIdx - old_sta, list_max - 1), 0);
  drag_button_idx_chk(gs, 0, app.itemIdxSta);
  return true;
}

}  // namespace game
