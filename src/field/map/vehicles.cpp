// The ship and the airship on the world maps: may the party step off the
// ship ahead, may the airship come down here, and which button the HUD
// shows for it.
#include "field/map/vehicles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "field/map/map_files.h"
#include "script/message_end.h"
#include "state/save_map.h"

namespace game {

namespace {

using collision_slots::slot_ok;

constexpr int32_t kOnFoot = 0, kAirship = 2;
constexpr int32_t kShipSlot = 1, kAirshipSlot = 2;  // the vehicles' field characters on a world map
constexpr int32_t kStepOffKind = 11;                // a character the ship may be left onto
constexpr int32_t kButtonTest = 2;                  // airship_oriru_chk: the HUD's question

// Tiles (low byte of the cell's tile number) the airship comes down on.
struct TileRun {
  int32_t first, last;
};
constexpr TileRun kLandingTiles[] = {{44, 62}, {71, 76}};

// One cell ahead by the low two bits of a facing: right, up, left, down.
constexpr int32_t kAheadX[4] = {grid::kCell, 0, -grid::kCell, 0};
constexpr int32_t kAheadY[4] = {0, -grid::kCell, 0, grid::kCell};

int8_t& travel(GameLib& app) {
  return app.scr_flg[at(save_flag::kTravel)];
}

bool on_world_map(const GameLib& app) {
  const int32_t m = app.scr_hensu[at(save_var::kMapNumber)];
  return m == 0 || m == 33;
}

// The top-left of the cell under the centre of a w x h box at (x, y).
int32_t snap_to_cell(int32_t pos, int32_t size) {
  const int64_t c = (static_cast<int64_t>(pos) + size / 2) / grid::kCell * grid::kCell;
  return static_cast<int32_t>(std::clamp<int64_t>(c, INT16_MIN, INT16_MAX));
}

// The cell at (x, y) carries a landing tile and no upper-layer part.  A
// point off the map or off the tables is no landing place.
bool landing_cell(const GameLib& app, int32_t x, int32_t y) {
  if (x < 0 || y < 0) return false;
  const int32_t mx = x / grid::kCell, my = y / grid::kCell;
  if (mx >= std::min<int32_t>(app.map_size_x, cap::kMapSide) ||
      my >= std::min<int32_t>(app.map_size_y, cap::kMapSide))
    return false;
  if (app.map_ex_data[at(mx)][at(my)] != -1) return false;
  const int32_t tile = app.map_data_put[at(mx)][at(my)] & 0xFF;
  return std::any_of(std::begin(kLandingTiles), std::end(kLandingTiles),
                     [tile](const TileRun& r) { return r.first <= tile && tile <= r.last; });
}

// A corner of the w x h box at (x, y) over a hole or the water, as a walker
// reads the cells.  Where a tile set numbers its water below the walls the
// whole-box test takes the sea for open ground; stepping off there would
// drop the party into it.
bool over_water(gameSystem& gs, GameLib& app, int32_t p, int32_t x, int32_t y) {
  const auto& atr = app.atrWlk;
  if (app.atrWlkCnt[3] < 1 && app.atrWlkCnt[21] < 1) return false;
  const auto s = at(p);
  const int32_t w = app.gchr_atr_size_x[s], h = app.gchr_atr_size_y[s];
  for (int32_t c = 0; c < 4; ++c) {
    const int32_t cx = (c & 1) != 0 ? x + w - 1 : x, cy = (c & 2) != 0 ? y + h - 1 : y;
    if (cx < 0 || cy < 0) return true;
    const int32_t e = map_hit_get(gs, app, p, cx / grid::kCell, cy / grid::kCell);
    if (atr[21] <= e && e <= atr[3]) return true;
  }
  return false;
}

}  // namespace

int32_t airship_typ_get(gameSystem&, GameLib&) {
  return kAirship;
}

void ship_btn_ctrl_init(gameSystem&, GameLib& app) {
  app.ship_btn_ctrl_typ = kShipBtnNone;
}

void ship_btn_ctrl(gameSystem& gs, GameLib& app, int32_t tid) {
  app.ship_btn_ctrl_typ = kShipBtnNone;
  if (!on_world_map(app)) return;
  const int32_t v = travel(app);
  if (v == kAirship) {
    if (airship_oriru_chk(gs, app, kButtonTest) == 1) app.ship_btn_ctrl_typ = kShipBtnLand;
  } else if (v != kOnFoot) {
    // Any other value sails, as the cell test reads it.
    if (ship_oriru_chk(gs, app) == 1) app.ship_btn_ctrl_typ = kShipBtnLand;
  } else if (tid == kShipSlot) {
    app.ship_btn_ctrl_typ = kShipBtnBoardShip;
  } else if (tid == kAirshipSlot) {
    app.ship_btn_ctrl_typ = kShipBtnBoardAirship;
  }
}

int32_t ship_oriru_chk(gameSystem& gs, GameLib& app) {
  const int32_t p = app.plyIdx;
  if (!slot_ok(p)) return 0;
  const auto s = at(p);
  // Straight ahead one cell; a diagonal facing counts as its side.
  const auto f = static_cast<size_t>(app.gchr_muki[s] & 3);
  const int32_t tx = app.gchr_x[s] + kAheadX[f], ty = app.gchr_y[s] + kAheadY[f];

  app.ship_chk_cancel = 1;  // the cells are read as for a walker
  int32_t ok = 0;
  if (land_hit_chk(gs, app, p, tx, ty) == 1 && !over_water(gs, app, p, tx, ty)) {
    const int32_t k = chr_idx_search(gs, app, p, tx, ty, 1);
    ok = (k == -1 || (slot_ok(k) && app.gchr_char_type[at(k)] == kStepOffKind)) ? 1 : 0;
  }
  app.ship_chk_cancel = 0;
  return ok;
}

int32_t airship_oriru_chk(gameSystem& gs, GameLib& app, int32_t mode) {
  if (mode == kButtonTest && app.move_btn_hide_cnt != 0) return 0;
  const int32_t p = app.plyIdx;
  if (!slot_ok(p)) return 0;
  const auto s = at(p);

  // The button asks about the cell under the box's centre; the player is
  // put there for the tests and back afterwards.
  const int16_t keep_x = app.gchr_x[s], keep_y = app.gchr_y[s];
  if (mode == kButtonTest) {
    app.gchr_x[s] = static_cast<int16_t>(snap_to_cell(keep_x, app.gchr_atr_size_x[s]));
    app.gchr_y[s] = static_cast<int16_t>(snap_to_cell(keep_y, app.gchr_atr_size_y[s]));
  }
  const int32_t x = app.gchr_x[s], y = app.gchr_y[s];

  // The ground is tested as under a walker.
  const int8_t keep_travel = travel(app);
  travel(app) = kOnFoot;
  const bool ground = land_hit_chk(gs, app, p, x, y) == 1 && !over_water(gs, app, p, x, y);
  travel(app) = keep_travel;

  const bool ok = ground && chr_hit_chk2(gs, app, p, x, y) == -1 &&
                  talk_chk(gs, app, p, x, y, app.gchr_move_muki[s], 0) == -1 && landing_cell(app, x, y);
  app.gchr_x[s] = keep_x;
  app.gchr_y[s] = keep_y;
  return ok ? 1 : 0;
}

void airship_ori_pos_hosei(gameSystem&, GameLib& app) {
  const int32_t p = app.plyIdx;
  if (!slot_ok(p)) return;
  const auto s = at(p);
  app.air_ship_obj_x = static_cast<int16_t>(snap_to_cell(app.gchr_x[s], app.gchr_atr_size_x[s]));
  app.air_ship_obj_y = static_cast<int16_t>(snap_to_cell(app.gchr_y[s], app.gchr_atr_size_y[s]));
}

}  // namespace game
