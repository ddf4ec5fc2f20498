/*
 * Turns a tap on the field into a stored target cell and then, call by call, into the direction
 * keys that lead there, so a tapped walk comes out as the same key mask as a pressed one.
 * touch_pos_chg_key sets, follows and drops the target, while ply_next_pos_key_get only reads it.
 * The target is kept in GameLib per axis, with -1 for an axis that is done; the talk id and
 * display position last until both axes are.
 */
#include "field/player/touch_walk.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/collision/collision.h"
#include "input/onscreen_pad.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int16_t kPassable = -1, kCannotEnter = 9999, kWarpTapped = 1000;
constexpr int32_t kWorldMap = 0, kSecondWorldMap = 33;
constexpr int32_t kShipSlot = 1;  // on a world map the ship stands in slot 1

bool slot_ok(const GameLib& app, int32_t n) {
  return n >= 0 && static_cast<size_t>(n) < app.gchr_x.size();
}

// The keys toward the target on each axis `tol` or more away; with `reach`
// an axis nearer than that is reached and its target forgotten.
int32_t keys_toward(GameLib& app, int32_t x, int32_t y, int32_t tol, bool reach) {
  // With x 100, target 160 and `tol` 4, dx is 60 and the right key is set; at x 157 dx is 3, so no
  // key is set and `reach` turns the target x into -1. The axes are judged apart, so a diagonal
  // walk goes straight once one is done.
  int32_t keys = 0;
  if (app.ply_next_pos_x >= 0) {
    const int32_t dx = app.ply_next_pos_x - x;
    if (dx <= -tol)
      keys |= _KEY_DIR_LEFT;
    else if (dx >= tol)
      keys |= _KEY_DIR_RIGHT;
    else if (reach)
      app.ply_next_pos_x = -1;
  }
  if (app.ply_next_pos_y >= 0) {
    const int32_t dy = app.ply_next_pos_y - y;
    if (dy <= -tol)
      keys |= _KEY_DIR_UP;
    else if (dy >= tol)
      keys |= _KEY_DIR_DOWN;
    else if (reach)
      app.ply_next_pos_y = -1;
  }
  return keys;
}

// What the tapped cell (cx, cy) holds for the player.
int16_t tapped_kind(gameSystem& gs, GameLib& app, int32_t p, int32_t mx, int32_t my) {
  const int32_t a = map_hit_get(gs, app, p, mx, my);
  const bool open = a < app.atrWlk[1];
  const int32_t cx = mx * grid::kCell, cy = my * grid::kCell;
  if (app.scr_flg[save_flag::kTravel] != 0) return open ? kPassable : kCannotEnter;
  // A character is looked for before `open` counts, so one on a closed cell is still returned by
  // slot; a warp is found only on an open cell.
  const int32_t e = chr_hit_chk_sub(gs, app, p, cx, cy, 0, 0, -1);
  if (e < 0) {
    if (!open) return kCannotEnter;
    const int32_t w = gctrl_worp_idx_search(gs, app, p, cx, cy);
    return static_cast<int16_t>(w >= 0 ? kWarpTapped + w : e);
  }
  const int32_t map = app.scr_hensu[save_var::kMapNumber];
  if (e == kShipSlot && (map == kWorldMap || map == kSecondWorldMap)) return open ? kPassable : kCannotEnter;
  return static_cast<int16_t>(e);
}

}  // namespace

int64_t ply_next_pos_key_get(gameSystem&, GameLib& app) {
  if (!slot_ok(app, app.plyIdx)) return 0;
  const auto p = static_cast<size_t>(app.plyIdx);
  return keys_toward(app, app.gchr_x[p], app.gchr_y[p], app.gchr_spd[p], false);
}

void ply_next_pos_clr(GameLib& app) {
  app.ply_next_pos_key = 0;
  app.ply_next_talk_id = -1;
  app.ply_next_pos_x = app.ply_next_pos_y = -1;
  app.ply_next_pos_disp_x = app.ply_next_pos_disp_y = -1;
}

void touch_pos_chg_key(gameSystem& gs, GameLib& app, int32_t& mjoy, int32_t spd) {
  // Cleared before the slot check, so an early return leaves no keys from the last call.
  app.ply_next_pos_key = 0;
  if (!slot_ok(app, app.plyIdx)) return;
  const int32_t p = app.plyIdx;
  const auto s = static_cast<size_t>(p);
  // A flick that has just ended counts as a tap where it was let go.
  if (gs.flick_end_flg != 0 && gs.touch_pos_x[0] == -1 && gs.last_touch_pos_x[0] != -1) {
    gs.touch_pos_x[0] = gs.last_touch_pos_x[0];
    gs.touch_pos_y[0] = gs.last_touch_pos_y[0];
  }
  // A finger on the lift button presses the button; it is no walk target.
  if (gs.touch_pos_x[0] != -1 && field_act_btn_at(gs, gs.touch_pos_x[0], gs.touch_pos_y[0]))
    gs.touch_pos_x[0] = gs.touch_pos_y[0] = -1;
  if (gs.touch_pos_x[0] != -1 && gs.flick_start_x[0] == -1) {
    const int32_t mx = (gs.touch_pos_x[0] + app.scr_x) / grid::kCell;
    const int32_t my = (gs.touch_pos_y[0] + app.scr_y) / grid::kCell;
    // While the wait runs the tap is swallowed and an earlier target stays as it was.
    if (app.ply_next_pos_wait != 0) {
      gs.touch_pos_x[0] = gs.touch_pos_y[0] = -1;
    } else {
      app.ply_next_talk_id = tapped_kind(gs, app, p, mx, my);
      // The display copy outlives the target on an axis reached first; it is reset only when both
      // are done.
      app.ply_next_pos_x = app.ply_next_pos_disp_x = static_cast<int16_t>(mx * grid::kCell);
      app.ply_next_pos_y = app.ply_next_pos_disp_y = static_cast<int16_t>(my * grid::kCell);
    }
  }
  if (mjoy == 0) {
    mjoy |= keys_toward(app, app.gchr_x[s], app.gchr_y[s], spd, true);
  } else if (app.ply_next_pos_x != -1 || app.ply_next_pos_y != -1) {
    ply_next_pos_clr(app);
  }
  if (app.ply_next_pos_x == -1 && app.ply_next_pos_y == -1) {
    app.ply_next_talk_id = -1;
    app.ply_next_pos_disp_x = app.ply_next_pos_disp_y = -1;
  } else {
    // `mjoy` holds only keys toward the target here, since a key pressed on entry has already
    // dropped it.
    app.ply_next_pos_key = mjoy;
  }
}

void ply_pos_correct(gameSystem&, GameLib& app, int32_t num, int32_t spd) {
  if (!slot_ok(app, num) || spd <= 0) return;
  const auto s = static_cast<size_t>(num);
  // With `spd` 4, x 103 leaves a remainder of 3 and steps back to 100; with `spd` 20 the step is
  // capped at 15 and the remainder is 13. The check for `spd` above 0 keeps the remainder from
  // dividing by zero.
  const int32_t q = std::min(spd, grid::kSub);
  const int32_t rx = app.gchr_x[s] % q;
  if (rx != 0) {
    app.gchr_object_x[s] = static_cast<int16_t>(app.gchr_object_x[s] - rx);
    app.gchr_x[s] = app.gchr_object_x[s];
    // The 16.16 position must follow the whole one: switch_on_chr_chk ignores the member while
    // they differ.
    if (s < app.ply_fmov_x.size()) app.ply_fmov_x[s] = app.gchr_x[s] * 65536;
  }
  const int32_t ry = app.gchr_y[s] % q;
  if (ry != 0) {
    app.gchr_object_y[s] = static_cast<int16_t>(app.gchr_object_y[s] - ry);
    app.gchr_y[s] = app.gchr_object_y[s];
    if (s < app.ply_fmov_y.size()) app.ply_fmov_y[s] = app.gchr_y[s] * 65536;
  }
}

}  // namespace game
