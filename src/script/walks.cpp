#include "script/walks.h"

#include <cstddef>

#include "data/game_lib.h"
#include "field/mover.h"
#include "host/game_system.h"
#include "script/script_data.h"
#include "script/triggers.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int32_t kSlots = 115;
constexpr int32_t kCell = 60;
constexpr int8_t kIdle = 0, kStepping = 1, kReading = 2;
constexpr int32_t kPassTerrain = 0x40000;
constexpr int32_t kFixedPose = 0xC0;
constexpr int32_t kPlayerWalkEndBlocked = 7;
constexpr int32_t kViewLockFlag = 13;
constexpr int32_t kShipSlot = 1, kAirshipSlot = 2;
constexpr int32_t kShipBoardFlag = 39, kAirshipBoardFlag = 40;
constexpr int32_t kBoardShipEvent = 27, kLeaveShipEvent = 41, kBoardAirshipEvent = 29;
constexpr int32_t kFastWalkByte = 24;  // system record byte whose low bits make the walk to the ship quick

// The bytes of a walk list.
constexpr int32_t kEnd = 0x80, kSelect = 0x81, kPoseOn = 0x82, kPoseOff = 0x83, kOffScreen = 0x84,
                  kToShip = 0x85, kToAirship = 0x86;

bool slot_ok(int32_t n) {
  return n >= 0 && n < kSlots;
}

int32_t& flags_of(GameLib& app, int32_t n) {
  return app.gchr_flg[static_cast<size_t>(slot_ok(n) ? n : 0)];
}

// The next step goes in direction `d`; the scene runner carries it out.
int32_t step(GameLib& app, int32_t d) {
  app.chr_mov_cod = static_cast<int8_t>(d);
  app.map_rewrite_flg = 1;
  if (app.chr_mov_num == app.plyIdx) app.chr_mov_ply = 1;
  app.chr_mov_flg = kStepping;
  ++app.chr_mov_idx;
  return 0;
}

// The walk to the ship (slot 1) or the airship (slot 2): the moved
// character heads for the vehicle, or for the player when he leaves it.
int32_t to_vehicle(gameSystem& /*gs*/, GameLib& app, int32_t vehicle) {
  const int32_t n = app.chr_mov_num;
  if (!slot_ok(n) || !slot_ok(app.plyIdx)) return step(app, 0);
  const auto s = static_cast<size_t>(n);
  const auto v = static_cast<size_t>(vehicle);
  const auto p = static_cast<size_t>(app.plyIdx);
  const int32_t kind = app.scr_hensu[save_var::kEventTrigger];
  const bool ship = vehicle == kShipSlot;
  if (kind == (ship ? kBoardShipEvent : kBoardAirshipEvent)) {
    app.scr_flg[static_cast<size_t>(ship ? kShipBoardFlag : kAirshipBoardFlag)] = 1;
    app.gchr_muki[v] = app.gchr_muki[s];
  } else if (ship && kind == kLeaveShipEvent) {
    app.gchr_muki[s] = 2;
    if ((app.sys_save[kFastWalkByte] & 0xF) != 0) app.chr_mov_spd = 30;
    app.chr_mov_x = app.gchr_x[p];
    app.chr_mov_y = app.gchr_y[p];
  } else {
    if (app.gchr_move_muki[s] != app.gchr_muki[s])
      app.gchr_muki[s] =
          static_cast<int8_t>(move_muki_get(app.gchr_x[p], app.gchr_y[p], app.gchr_x[v], app.gchr_y[v]));
    app.chr_mov_x = app.gchr_object_x[v];
    app.chr_mov_y = app.gchr_object_y[v];
  }
  app.chr_mov_dis = kCell;
  app.chr_mov_ply = 1;
  return step(app, app.gchr_muki[s]);
}

}  // namespace

int32_t chr_mov_ctrl(gameSystem& gs, GameLib& app, int32_t idx) {
  if (app.chr_mov_flg == kIdle) {
    app.chr_mov_ply = 0;
    app.chr_mov_spd = 15;
    app.chr_mov_idx = 0;
    app.chr_mov_flg = kReading;
    app.chr_mov_dis = kCell;
    app.chr_mov_num = static_cast<int8_t>(app.plyIdx);
    app.chr_mov_x = app.chr_mov_y = -1;
    flags_of(app, app.plyIdx) |= kPassTerrain;
  }
  if (app.chr_mov_flg != kReading) return 0;

  // Each byte is read once; a list that runs off the scripts ends there.
  for (;;) {
    const int32_t at = idx + app.chr_mov_idx;
    if (idx < 0 || at < 0 || at >= kScrDataSize) {
      flags_of(app, app.chr_mov_num) &= ~(kPassTerrain | kFixedPose);
      app.chr_mov_flg = kIdle;
      return 1;
    }
    const int32_t b = get_byte_code(app, at);
    const int32_t n = app.chr_mov_num;
    switch (b) {
      case kSelect: {
        flags_of(app, n) &= ~(kPassTerrain | kFixedPose);
        const int32_t next = get_byte_code(app, at + 1);
        app.chr_mov_num = static_cast<int8_t>(slot_ok(next) ? next : app.plyIdx);
        flags_of(app, app.chr_mov_num) |= kPassTerrain;
        app.chr_mov_idx += 2;
        continue;
      }
      case kPoseOn:
        flags_of(app, n) |= kFixedPose;
        ++app.chr_mov_idx;
        continue;
      case kPoseOff:
        flags_of(app, n) &= ~kFixedPose;
        ++app.chr_mov_idx;
        continue;
      case kEnd: {
        if (!slot_ok(n)) return 1;
        const auto s = static_cast<size_t>(n);
        if (app.gchr_x[s] != app.gchr_object_x[s] || app.gchr_y[s] != app.gchr_object_y[s]) {
          app.map_rewrite_flg = 1;
          return 0;
        }
        if (app.chr_mov_ply != 0) app.player_walk_end_flg = kPlayerWalkEndBlocked;
        app.chr_mov_flg = kIdle;
        flags_of(app, n) &= ~(kPassTerrain | kFixedPose);
        return 1;
      }
      case kOffScreen: {
        app.scr_flg[kViewLockFlag] = 1;
        app.chr_mov_spd = 30;
        app.view_x = app.view_object_x = app.scr_x;
        app.view_y = app.view_object_y = app.scr_y;
        if (slot_ok(n)) {
          const auto s = static_cast<size_t>(n);
          const int32_t w = (gs.screen_width + kCell - 1) / kCell * kCell;
          const int32_t h = (gs.screen_height + kCell - 1) / kCell * kCell;
          switch (app.chr_mov_cod) {
            case 0:
              app.chr_mov_dis = static_cast<int16_t>(app.scr_x + w - app.gchr_x[s]);
              break;
            case 1:
              app.chr_mov_dis = static_cast<int16_t>(app.gchr_y[s] - app.scr_y + kCell);
              break;
            case 2:
              app.chr_mov_dis = static_cast<int16_t>(app.gchr_x[s] - app.scr_x + kCell);
              break;
            case 3:
              app.chr_mov_dis = static_cast<int16_t>(app.scr_y + h - app.gchr_y[s]);
              break;
            default:
              break;
          }
        }
        return step(app, app.chr_mov_cod);
      }
      case kToShip:
        return to_vehicle(gs, app, kShipSlot);
      case kToAirship:
        return to_vehicle(gs, app, kAirshipSlot);
      default:
        // A direction; a byte from 0x87 on reads as a negative code, which
        // repeats the last move.
        return step(app, static_cast<int8_t>(b));
    }
  }
}

void view_scrl_ctrl(gameSystem&, GameLib&) {}

int32_t move_play_chk(gameSystem&, GameLib&, int32_t) {
  return 0;
}

int32_t move_char_chk(gameSystem&, GameLib&, int32_t) {
  return 0;
}

int32_t chr_mov_code_get(gameSystem&, GameLib& app, int32_t num) {
  if (app.chr_mov_flg != kStepping || num != app.chr_mov_num || !slot_ok(num)) return 0;
  const auto s = static_cast<size_t>(num);
  if (app.chr_mov_x == -1 || app.chr_mov_y == -1 ||
      (app.gchr_x[s] == app.chr_mov_x && app.gchr_y[s] == app.chr_mov_y))
    app.chr_mov_flg = kReading;
  return 1;
}

int32_t move_chr_chk(gameSystem&, GameLib&, int32_t) {
  return -1;
}

void move_chr_kill(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
