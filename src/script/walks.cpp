/*
 * Runs scripted movement on the field: byte-coded walk lists, scrolling of the view along stored
 * points, and fades. A walk list is a state machine: chr_mov_ctrl reads bytes until one sets a
 * step going, chr_mov_code_get puts the state back to reading when the step may end, and the next
 * chr_mov_ctrl call reads on. Movers are kept apart from that: MoveChr gives the number that owns
 * a slot, and the move_ arrays share the slot index. move_chr_make_idx_get reserves a slot,
 * view_scrl_ctrl and move_char_exec advance it, and move_chr_kill frees it.
 */
#include "script/walks.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "field/characters/mover.h"
#include "script/script_data.h"
#include "script/triggers.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

// States of chr_mov_flg: idle means no list is running, stepping means a move is under way and no
// byte may be read, reading means the next byte is due.
constexpr int8_t kIdle = 0, kStepping = 1, kReading = 2;
constexpr int32_t kPoseHeld = gchr::kFixedPose | gchr::kKeepFacing;
constexpr int32_t kViewLockFlag = 13;
constexpr int32_t kShipSlot = 1, kAirshipSlot = 2;
constexpr int32_t kShipBoardFlag = 39, kAirshipBoardFlag = 40;
constexpr int32_t kBoardShipEvent = 27, kLeaveShipEvent = 41, kBoardAirshipEvent = 29;
constexpr int32_t kViewCorner = 200, kViewCentre = 201;  // the view's pseudo-characters
constexpr int32_t kFadeOne = 4096;                       // fades count in 1/4096
constexpr int32_t kFastWalkByte = 24;  // system record byte whose low bits make the walk to the ship quick

// The bytes of a walk list.
constexpr int32_t kEnd = 0x80, kSelect = 0x81, kPoseOn = 0x82, kPoseOff = 0x83, kOffScreen = 0x84,
                  kToShip = 0x85, kToAirship = 0x86;

bool slot_ok(int32_t n) {
  return in_range(n, cap::kFieldChars);
}

bool move_slot_ok(int32_t s) {
  return in_range(s, cap::kMovers);
}

// The slots still holding a mover.
int32_t held_slots(const GameLib& app) {
  int32_t c = 0;
  for (const int32_t m : app.MoveChr) c += m != -1 ? 1 : 0;
  return c;
}

// One frame of a fade: `now` moves by `spd` and stops on `obj`, which ends
// the fade.
void fade_step(int32_t& now, int32_t& spd, int32_t obj) {
  // The sign of the speed tells which side of the goal counts as past it. With now 4000, spd 200
  // and obj 4096 the sum 4200 overshoots, so now becomes 4096 and spd 0; the zero speed is what
  // marks the fade as over.
  now += spd;
  if ((spd > 0 && now >= obj) || (spd < 0 && now <= obj)) {
    now = obj;
    spd = 0;
  }
}

// A number outside the field falls back to slot 0, so the reference returned is valid for whatever
// number a list or the player index holds.
int32_t& flags_of(GameLib& app, int32_t n) {
  return app.gchr_flg[static_cast<size_t>(slot_ok(n) ? n : 0)];
}

// The next step goes in direction `d`; the scene runner carries it out.
int32_t step(GameLib& app, int32_t d) {
  // The index moves past the byte here, before the move is done; the stepping state keeps the next
  // byte from being read too early. The 0 returned is passed on by chr_mov_ctrl as "list not
  // finished".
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
  // Without a valid walker and player there is nothing to aim at; a plain step in direction 0
  // still consumes the byte, so the list goes on.
  if (!slot_ok(n) || !slot_ok(app.plyIdx)) return step(app, 0);
  const auto s = static_cast<size_t>(n);
  const auto v = static_cast<size_t>(vehicle);
  const auto p = static_cast<size_t>(app.plyIdx);
  const int32_t kind = app.scr_hensu[save_var::kEventTrigger];
  const bool ship = vehicle == kShipSlot;
  // When boarding, the vehicle takes over the walker's facing and no target point is set here, so
  // the one already in chr_mov_x and chr_mov_y stays.
  if (kind == (ship ? kBoardShipEvent : kBoardAirshipEvent)) {
    app.scr_flg[static_cast<size_t>(ship ? kShipBoardFlag : kAirshipBoardFlag)] = 1;
    app.gchr_muki[v] = app.gchr_muki[s];
  } else if (ship && kind == kLeaveShipEvent) {
    app.gchr_muki[s] = 2;
    if ((app.sys_save[kFastWalkByte] & 0xF) != 0) app.chr_mov_spd = 30;
    app.chr_mov_x = app.gchr_x[p];
    app.chr_mov_y = app.gchr_y[p];
  } else {
    // The facing is recomputed only when it differs from the facing of the last move, and it is
    // measured from the player to the vehicle, not from the moved character.
    if (app.gchr_move_muki[s] != app.gchr_muki[s])
      app.gchr_muki[s] =
          static_cast<int8_t>(move_muki_get(app.gchr_x[p], app.gchr_y[p], app.gchr_x[v], app.gchr_y[v]));
    app.chr_mov_x = app.gchr_object_x[v];
    app.chr_mov_y = app.gchr_object_y[v];
  }
  app.chr_mov_dis = grid::kCell;
  // Set even when the walker is not the player, so the end of the list reports the walk through
  // player_walk_end_flg.
  app.chr_mov_ply = 1;
  return step(app, app.gchr_muki[s]);
}

}  // namespace

int32_t chr_mov_ctrl(gameSystem& gs, GameLib& app, int32_t idx) {
  // The first call of a list sets its defaults: the player is the one moved, by one cell a step,
  // and -1 as target means a step ends without a position to reach. The player's pass flag is
  // raised here and dropped again where the list ends.
  if (app.chr_mov_flg == kIdle) {
    app.chr_mov_ply = 0;
    app.chr_mov_spd = 15;
    app.chr_mov_idx = 0;
    app.chr_mov_flg = kReading;
    app.chr_mov_dis = grid::kCell;
    app.chr_mov_num = static_cast<int8_t>(app.plyIdx);
    app.chr_mov_x = app.chr_mov_y = -1;
    flags_of(app, app.plyIdx) |= gchr::kPassBlocks;
  }
  // While a step is under way the call only reports 0; chr_mov_code_get has to restore the reading
  // state first.
  if (app.chr_mov_flg != kReading) return 0;

  // Each byte is read once; a list that runs off the scripts ends there.
  for (;;) {
    // The position is worked out afresh on each turn because the cases below move chr_mov_idx.
    // Codes that only change state continue with the next byte in the same call, while a step
    // returns.
    const int32_t at = idx + app.chr_mov_idx;
    if (idx < 0 || at < 0 || at >= kScrDataSize) {
      flags_of(app, app.chr_mov_num) &= ~(gchr::kPassBlocks | kPoseHeld);
      app.chr_mov_flg = kIdle;
      return 1;
    }
    const int32_t b = get_byte_code(app, at);
    const int32_t n = app.chr_mov_num;
    switch (b) {
      case kSelect: {
        // The old character gives up its flags before the new one takes the pass flag, so one
        // character at a time holds it for the list. The code takes two bytes: 0x81 followed by 3
        // selects slot 3, and a number outside the field selects the player.
        flags_of(app, n) &= ~(gchr::kPassBlocks | kPoseHeld);
        const int32_t next = get_byte_code(app, at + 1);
        app.chr_mov_num = static_cast<int8_t>(slot_ok(next) ? next : app.plyIdx);
        flags_of(app, app.chr_mov_num) |= gchr::kPassBlocks;
        app.chr_mov_idx += 2;
        continue;
      }
      case kPoseOn:
        flags_of(app, n) |= kPoseHeld;
        ++app.chr_mov_idx;
        continue;
      case kPoseOff:
        flags_of(app, n) &= ~kPoseHeld;
        ++app.chr_mov_idx;
        continue;
      case kEnd: {
        if (!slot_ok(n)) return 1;
        const auto s = static_cast<size_t>(n);
        // The end waits for the character to arrive. The index is not advanced, so the same end
        // byte is read again on the next call until the position matches its goal on both axes.
        if (app.gchr_x[s] != app.gchr_object_x[s] || app.gchr_y[s] != app.gchr_object_y[s]) {
          app.map_rewrite_flg = 1;
          return 0;
        }
        if (app.chr_mov_ply != 0) app.player_walk_end_flg = walk_end::kBlocked;
        app.chr_mov_flg = kIdle;
        flags_of(app, n) &= ~(gchr::kPassBlocks | kPoseHeld);
        return 1;
      }
      case kOffScreen: {
        app.scr_flg[kViewLockFlag] = 1;
        app.chr_mov_spd = 30;
        // Position and goal of the view are both set to the present scroll position, so no
        // scrolling is left over to follow the character out.
        app.view_x = app.view_object_x = app.scr_x;
        app.view_y = app.view_object_y = app.scr_y;
        if (slot_ok(n)) {
          const auto s = static_cast<size_t>(n);
          // The screen size is rounded up to whole cells: if a cell were 32 wide, a width of 330
          // would give 352. A walk to the right or down thus covers at least the full screen.
          const int32_t w = (gs.screen_width + grid::kCell - 1) / grid::kCell * grid::kCell;
          const int32_t h = (gs.screen_height + grid::kCell - 1) / grid::kCell * grid::kCell;
          // The last direction is carried on. Left and up add one cell so that the character ends
          // a whole cell beyond the edge; a code outside 0 to 3 keeps the distance as it was.
          switch (app.chr_mov_cod) {
            case 0:
              app.chr_mov_dis = static_cast<int16_t>(app.scr_x + w - app.gchr_x[s]);
              break;
            case 1:
              app.chr_mov_dis = static_cast<int16_t>(app.gchr_y[s] - app.scr_y + grid::kCell);
              break;
            case 2:
              app.chr_mov_dis = static_cast<int16_t>(app.gchr_x[s] - app.scr_x + grid::kCell);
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

// Advances the view's mover by one frame: it either scrolls towards the current goal or, once
// there, waits and then takes the next point. A mover for centring (201) takes precedence over one
// for the corner (200).
void view_scrl_ctrl(gameSystem& gs, GameLib& app) {
  if (app.scr_msg_wait != 3 && !app.mov_next_flg) return;
  const bool centred = move_chr_chk(gs, app, kViewCentre) >= 0;
  const int32_t s = move_chr_chk(gs, app, centred ? kViewCentre : kViewCorner);
  if (s < 0) return;
  const auto k = static_cast<size_t>(s);
  if (app.view_x == app.view_object_x && app.view_y == app.view_object_y) {
    // The wait counts only after the view has arrived. A scroll state of 2 cuts the rest of it, so
    // the next call goes straight to the next point.
    if (app.move_wait_time[k] >= 1) {
      --app.move_wait_time[k];
      if (app.scr_flg[save_flag::kViewScrollState] == 2) app.move_wait_time[k] = 0;
      return;
    }
    const int32_t i = app.move_pos_idx[k];
    // Past the last point a looping mover starts again at point 0, and one that does not loop
    // gives up its slot. Either way the view stays put for this frame.
    if (i < 0 || i >= move_pos_end(app, s)) {
      if (app.move_lop_flg[k] == 0)
        move_chr_kill(gs, app, app.MoveChr[k]);
      else
        app.move_pos_idx[k] = 0;
      return;
    }
    const auto p = static_cast<size_t>(i);
    int32_t x = app.move_pos_x[k][p];
    int32_t y = app.move_pos_y[k][p];
    if (centred) {
      // The point is the cell to centre on; the view's corner stays inside
      // the map's scroll limits.
      x -= (app.scr_put_dot_size_x - grid::kCell) / 2;
      // The upper limit is tested first and wins when the map is smaller than the view. std::clamp
      // would not do here, since its result is undefined when the limits cross.
      x = x > app.scr_max_x - app.scr_put_dot_size_x ? app.scr_max_x - app.scr_put_dot_size_x
                                                     : std::max(x, app.scr_min_x);
      y -= (app.scr_put_dot_size_y - grid::kCell) / 2;
      y = y > app.scr_max_y - app.scr_put_dot_size_y ? app.scr_max_y - app.scr_put_dot_size_y
                                                     : std::max(y, app.scr_min_y);
    }
    app.view_object_x = x;
    app.view_object_y = y;
    app.view_spd = app.move_spd[k][p];
    // A point the view could never reach (no speed) is jumped to, so that the
    // message waiting on the view goes on.
    if (app.move_jmp[k][p] != 0 || app.view_spd < 1) {
      app.view_x = x;
      app.view_y = y;
    }
    app.move_wait_time[k] = app.move_wait[k][p];
    ++app.move_pos_idx[k];
    // A last point that was jumped to and has no wait frees the mover at once instead of one call
    // later.
    if (app.move_lop_flg[k] == 0 && app.move_wait_time[k] == 0 &&
        app.move_pos_idx[k] >= move_pos_end(app, s) && app.view_x == app.view_object_x &&
        app.view_y == app.view_object_y)
      move_chr_kill(gs, app, app.MoveChr[k]);
    return;
  }
  // Each axis moves on its own by at most the speed: a distance of 20 at speed 8 is covered in 8,
  // 8 and 4. A negative speed counts as 0, which also keeps the bounds given to std::clamp in
  // order.
  const int32_t lim = std::max(app.view_spd, 0);
  app.view_x += std::clamp<int32_t>(static_cast<int16_t>(app.view_object_x - app.view_x), -lim, lim);
  app.view_y += std::clamp<int32_t>(static_cast<int16_t>(app.view_object_y - app.view_y), -lim, lim);
}

int32_t move_play_chk(gameSystem& gs, GameLib& app, int32_t num) {
  if (app.scr_msg_wait != 3 && !app.mov_next_flg) return 0;
  if (app.move_act_flg == 0) return 1;
  // While move_act_flg is set, only the player can get a 1, and only if he owns a mover slot.
  return num == app.plyIdx && move_chr_chk(gs, app, app.plyIdx) >= 0 ? 1 : 0;
}

int32_t move_char_chk(gameSystem& gs, GameLib& app, int32_t num) {
  if (app.scr_msg_wait != 3 && !app.mov_next_flg) return 0;
  return app.move_act_flg != 0 || move_chr_chk(gs, app, num) >= 0 ? 1 : 0;
}

int32_t chr_mov_code_get(gameSystem&, GameLib& app, int32_t num) {
  if (app.chr_mov_flg != kStepping || num != app.chr_mov_num || !slot_ok(num)) return 0;
  const auto s = static_cast<size_t>(num);
  // A -1 in either coordinate means there is no target, so the step is released at once; otherwise
  // it is held until both coordinates match. The result is 1 even on the call that releases it.
  if (app.chr_mov_x == -1 || app.chr_mov_y == -1 ||
      (app.gchr_x[s] == app.chr_mov_x && app.gchr_y[s] == app.chr_mov_y))
    app.chr_mov_flg = kReading;
  return 1;
}

// Limits the stored count to the room in the point arrays, so an index below the result can be
// used on them. A bad slot gives 0, an empty path.
int32_t move_pos_end(const GameLib& app, int32_t s) {
  if (!move_slot_ok(s)) return 0;
  return std::clamp<int32_t>(app.move_pos_cnt[static_cast<size_t>(s)], 0,
                             static_cast<int32_t>(app.move_pos_x[0].size()));
}

// Reserves the first free slot for a number that has none yet; a second request for the same
// number is refused with -1. The in-use test covers field characters only, so the view's numbers
// 200 and 201 skip it.
int32_t move_chr_make_idx_get(gameSystem& gs, GameLib& app, int32_t num) {
  // -1 marks a free slot, so it names no mover.
  if (num < 0 || move_chr_chk(gs, app, num) >= 0) return -1;
  if (in_range(num, cap::kFieldChars) && (app.gchr_flg[static_cast<size_t>(num)] & gchr::kInUse) == 0)
    return -1;
  for (size_t s = 0; s < app.MoveChr.size(); ++s) {
    if (app.MoveChr[s] != -1) continue;
    app.MoveChr[s] = num;
    app.move_chr_cnt = held_slots(app);
    return static_cast<int32_t>(s);
  }
  return -1;
}

int32_t move_chr_chk(gameSystem&, GameLib& app, int32_t num) {
  // Free slots hold -1, so a negative number would otherwise match one of them.
  if (num < 0) return -1;
  for (size_t s = 0; s < app.MoveChr.size(); ++s)
    if (app.MoveChr[s] == num) return static_cast<int32_t>(s);
  return -1;
}

// The number comes in by value, which matters because callers pass MoveChr[k] itself: clearing
// that entry must not change the number still being compared. The loop runs on after a match and
// so frees every slot holding it.
void move_chr_kill(gameSystem&, GameLib& app, int32_t num) {
  if (num < 0) return;
  for (size_t s = 0; s < app.MoveChr.size(); ++s) {
    if (app.MoveChr[s] != num) continue;
    if (in_range(num, cap::kFieldChars)) {
      const auto n = static_cast<size_t>(num);
      if (num == app.plyIdx && app.worpWalk != 0) app.worpWalk = 0;
      // An event that was waiting for this walk to end is requested now, and the wait is cleared
      // so that it is asked for once.
      if (app.move_aft_eve == num) {
        app.npc_eve_req = num;
        app.move_aft_eve = -1;
      }
      // The speed remembered for the slot goes back to the character, so the walk's own speed does
      // not outlast it.
      app.gchr_spd[n] = app.move_chr_spd_mem[s];
      app.gchr_move_muki[n] = app.gchr_muki[n];
    }
    app.MoveChr[s] = -1;
    app.move_pos_cnt[s] = app.move_pos_idx[s] = 0;
    app.move_alpha_spd[s] = 0;
  }
  app.move_chr_cnt = held_slots(app);
  // The action flag and the loop character belong to all movers together, so they are reset only
  // when the last slot is free.
  if (app.move_chr_cnt == 0) {
    app.move_act_flg = 0;
    app.move_lop_chr = -1;
  }
}

int32_t move_char_exec_chk(gameSystem&, GameLib& app, int32_t s, int32_t) {
  if (!move_slot_ok(s)) return 0;
  const auto k = static_cast<size_t>(s);
  return app.move_alpha_spd[k] != 0 || app.move_blend_add_spd[k] != 0 ? 1 : 0;
}

void move_char_exec(gameSystem&, GameLib& app, int32_t s, int32_t num) {
  if (!move_slot_ok(s)) return;
  const auto k = static_cast<size_t>(s);
  // Only field characters have an opacity and a blend level here; the fades
  // of the view and of combatants simply run out.
  const bool field = slot_ok(num);
  // The opacity fade goes first and the blend fade stands still meanwhile, starting on the call
  // after the opacity speed has dropped to 0. Levels are kept in fixed point: 61440 / 4096 gives
  // an opacity of 15.
  if (app.move_alpha_spd[k] != 0) {
    fade_step(app.move_alpha_now[k], app.move_alpha_spd[k], app.move_alpha_obj[k]);
    if (field)
      app.gchr_alpha[static_cast<size_t>(num)] = static_cast<int8_t>(app.move_alpha_now[k] / kFadeOne);
  } else if (app.move_blend_add_spd[k] != 0) {
    fade_step(app.move_blend_add_cnt_now[k], app.move_blend_add_spd[k], app.move_blend_add_cnt_max[k]);
    if (field) {
      const auto n = static_cast<size_t>(num);
      app.gchr_blend_add_cnt[n] = static_cast<int8_t>(app.move_blend_add_cnt_now[k] / kFadeOne);
      app.gchr_blend_add_num[n] = app.move_blend_add_base[k];
    }
  }
}

}  // namespace game
