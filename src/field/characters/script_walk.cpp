// The scripted walk step: the scene runner moves a character one step of a
// walk list.  Scripts send people through walls; only the map's edge, and
// for the controlled character on the ship or the airship the vehicle's
// rules, stop a step.
#include <algorithm>
#include <array>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "data/tables/field_tables.h"
#include "field/characters/characters.h"
#include "field/characters/mover.h"
#include "field/collision/collision.h"
#include "field/events/encounter.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kTurnFirst = 0x10;  // codes 0x10-0x13 turn in place
constexpr int32_t kRepeatStill = -2;
constexpr int32_t kStepCountMax = 80;
constexpr int8_t kOnFoot = 0, kShip = 1, kAirship = 2;
constexpr int32_t kOutside = 256;
// Cell bytes a ship may sail on, and the one an airship may not fly over.
constexpr int32_t kSeaFirst = 47, kSeaLast = 50;
constexpr int32_t kNoFlying = 60;

// The target cell lies on the map.  The cell test alone would let a step
// run up to a whole map's width past the edge, and a step just left of or
// above the map would round onto its first cell.
bool on_map(gameSystem& gs, GameLib& app, int32_t tx, int32_t ty) {
  if (tx < 0 || ty < 0) return false;
  if (hit_chk(gs, app, tx, ty, 0, 0) == kOutside) return false;
  return tx / grid::kCell < app.map_size_x && ty / grid::kCell < app.map_size_y;
}

// The vehicle the controlled character travels by refuses the target.
bool vehicle_refuses(gameSystem& gs, GameLib& app, int32_t tx, int32_t ty, int8_t travel) {
  if (travel == kShip) {
    const int32_t c = chr_idx_search(gs, app, app.plyIdx, tx, ty, 0);
    if (in_range(c, cap::kFieldChars)) {
      const int8_t kind = app.gchr_char_type[static_cast<size_t>(c)];
      if (kind != 2 && kind != 11 && kind != 12) return true;
    }
    const int32_t b = hit_chk2(gs, app, tx, ty, 0, 0);
    return b < kSeaFirst || b > kSeaLast;
  }
  if (travel == kAirship) return hit_chk2(gs, app, tx, ty, 0, 0) == kNoFlying;
  return false;
}

}  // namespace

void gchr_move(gameSystem& gs, GameLib& app, int32_t num, int32_t code, int32_t movesize, int32_t /*flg*/,
               int32_t speed, int32_t /*chrSiz*/) {
  if (!in_range(num, cap::kFieldChars)) return;
  const auto s = static_cast<size_t>(num);
  if (code < 0) {
    if (code == kRepeatStill) movesize = speed = 0;
    code = app.gchr_old_move[s];
  }
  app.gchr_spd[s] = static_cast<int16_t>(speed);

  // A turn, or a step in a direction; a byte that is neither leaves the
  // character as it is.
  const bool turn = (code & kTurnFirst) != 0;
  int32_t v = 0, tx = app.gchr_x[s], ty = app.gchr_y[s];
  if (turn) {
    v = code & 3;
  } else if (code >= 0 && code < static_cast<int32_t>(dir_unit_tbl.size())) {
    const auto& d = dir_unit_tbl[static_cast<size_t>(code)];
    v = side_facing(code);
    tx += d[0] * movesize;
    ty += d[1] * movesize;
  } else {
    return;
  }
  app.gchr_move_muki[s] = static_cast<int8_t>(v);
  if ((app.gchr_flg[s] & gchr::kKeepFacing) == 0) app.gchr_muki[s] = static_cast<int8_t>(v);
  if (speed == 0 || turn) return;

  const bool controlled = num == app.plyIdx;
  if (!on_map(gs, app, tx, ty)) return;
  const int8_t travel = controlled ? app.scr_flg[save_flag::kTravel] : kOnFoot;
  if (travel != kOnFoot && vehicle_refuses(gs, app, tx, ty, travel) &&
      (app.gchr_flg[s] & gchr::kPassBlocks) == 0) {
    app.gchr_stp_cnt[s] = static_cast<int8_t>(std::min<int32_t>(app.gchr_stp_cnt[s] + 1, kStepCountMax));
    app.movKey = 0;
    if (app.worpWalk != 0) {
      app.worpWalk = 1;
      app.player_walk_end_flg |= walk_end::kStepEnded;
    }
    return;
  }

  if (controlled) app.player_walk_end_flg |= walk_end::kStepStarted;
  app.gchr_old_move[s] = static_cast<int8_t>(v);
  app.gchr_object_x[s] = static_cast<int16_t>(tx);
  app.gchr_object_y[s] = static_cast<int16_t>(ty);
  gchr_move_add(gs, app, num);
  if (controlled && app.gchr_x[s] == tx && app.gchr_y[s] == ty && mov_yuka_chk(gs, app, app.plyIdx) == 0)
    encounter_chk(gs, app);
}

}  // namespace game
