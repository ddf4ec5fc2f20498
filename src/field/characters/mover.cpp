// The start of one move of a field character, and what a blocked move does
// instead; the plain per-step advance of event characters; the player's
// 16.16 mirror of the two leader slots; the busy test of the floor riders.
#include "field/characters/mover.h"

#include <algorithm>
#include <array>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "base/sound.h"
#include "data/tables/field_tables.h"
#include "field/characters/characters.h"
#include "field/collision/collision.h"
#include "field/map/floors.h"
#include "script/message_end.h"
#include "script/triggers.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kMaxStopCount = 80;
constexpr int32_t kHitVictim = save_var::kConditionValue + 1;  // the character a mover hit

// Character flag bits.
constexpr int32_t kFlgSnap = gchr::kOnBelt | gchr::kCarrying;
constexpr int32_t kFlgStateBits =
    gchr::kFixedPose | gchr::kPlayerEffect | gchr::kMoveState | gchr::kStateKeepOut;

constexpr int32_t kJumpAction = 10;

// Rounds up to the sub-cell grid for values of 0 or more: 16 gives 30, while 15 stays 15.
int32_t ceil15(int32_t v) {
  return (v + 14) / grid::kSub * grid::kSub;
}
// Rounds toward zero: 29 gives 15.
int32_t trunc15(int32_t v) {
  return v - v % grid::kSub;
}
bool valid_slot(int32_t n) {
  return in_range(n, cap::kFieldChars);
}

// A probe result carries either the hit mark, which callers treat as a character in the way, or a
// plain terrain value that blocks from atrWlk[1] up.
bool blocked(const GameLib& app, int32_t d) {
  return (d & kHitMark) != 0 || d >= app.atrWlk[1];
}

// The cap keeps the count inside its int8_t. A non-zero count also tells bump_player that this
// character is itself stuck and may be turned aside.
void bump_stop_count(GameLib& app, int32_t num) {
  auto& c = app.gchr_stp_cnt[at(num)];
  if (c < kMaxStopCount) c = static_cast<int8_t>(c + 1);
}

// A blocked move ends state 0x1000000.
void end_state(GameLib& app, int32_t num) {
  const auto n = at(num);
  // This test has to come before the flags are cleared, because kStateKeepOut is among the cleared
  // bits. A slot that already has it keeps its running count.
  if (app.gchr_move_type[n] != 9 && (app.gchr_flg[n] & gchr::kStateKeepOut) == 0) app.gchr_out_cnt[n] = 16;
  app.gchr_flg[n] &= ~kFlgStateBits;
  app.mst_mov_typ[n] = 0;
}

// A self-propelled mover stops for good.
void make_inert(GameLib& app, int32_t num) {
  // Type 1 takes the mover out of the special cases for types 10 to 13, and 0 HP makes
  // gctrl_gchr_move return early when a character blocks it.
  const auto n = at(num);
  app.gchr_move_type[n] = 1;
  app.gchr_hp[n] = 0;
  app.gchr_flg[n] &= ~(gchr::kKeepFacing | gchr::kSelfMover);
}

// Both values go to -1 together: pshChr then names no object, and a negative pshCnt lets the next
// push set a new count.
void cancel_push(GameLib& app) {
  app.pshChr = -1;
  app.pshCnt = -1;
}

// The player (slot 0) pushes object `c` one cell along the straight
// direction `v` at speed `S`.  Slot 1 never pushes: the push moves slot 0.
void push_object(gameSystem& gs, GameLib& app, int32_t num, int32_t c, int32_t v, int32_t S) {
  if (num != 0) return;
  if (app.ply_efe_num >= 0) return;
  if ((hensu_get(app, save_var::kFieldPlayerBits) & (ply_state::kHoldsPartner | ply_state::kHoldsObject)) !=
      0)
    return;
  // Only the straight codes 0 to 3 push; a diagonal move never does.
  if (app.gchr_move_muki[0] > 3 || app.gchr_move_muki[0] < 0) return;
  const auto o = at(c);
  if (app.gchr_char_type[o] != 4 || app.gchr_muki[o] == 0) return;
  // Bumping a second object while another is still registered only drops the old push. The new one
  // can start at the next bump.
  if (app.pshChr != -1 && app.pshChr != c) {
    cancel_push(app);
    return;
  }
  // The first step is at most one sub-cell. S is above 0 here, since gctrl_gchr_move returns
  // earlier for 0, so the division for pshCnt below is sound.
  const int32_t p = std::min(S, grid::kSub);
  const int32_t dx = dir_unit_tbl[at(v)][0], dy = dir_unit_tbl[at(v)][1];
  const int32_t fx = app.gchr_x[o] + p * dx, fy = app.gchr_y[o] + p * dy;
  // The object's own first step is probed before anything is written, so a refused push leaves
  // both positions as they were.
  if (blocked(app, mov_hit_chk(gs, app, c, fx, fy, v, 0))) {
    cancel_push(app);
    return;
  }
  // For a push to the right the player takes the object's y and gets a target one cell further in
  // x; for a push down he takes its x instead.
  const bool across = dx != 0;  // the pusher lines up with the object on the other axis
  const int32_t otx = app.gchr_x[o] + grid::kCell * dx, oty = app.gchr_y[o] + grid::kCell * dy;
  const int32_t ptx = across ? app.gchr_x[0] + grid::kCell * dx : app.gchr_x[o];
  const int32_t pty = across ? app.gchr_y[o] : app.gchr_y[0] + grid::kCell * dy;
  const int32_t pnx = across ? app.gchr_x[0] + p * dx : app.gchr_x[o];
  const int32_t pny = across ? app.gchr_y[o] : app.gchr_y[0] + p * dy;

  // The sound plays only at the start of a push, so this test must stay ahead of the assignment to
  // pshChr below.
  if (app.pshChr == -1) snd_req_sub(gs, app, se::kDecide, AudioTable::CH_SE_MAX);
  app.player_walk_end_flg |= 2;
  app.gchr_old_move[0] = static_cast<int8_t>(v);
  app.gchr_object_x[0] = static_cast<int16_t>(ptx);
  app.gchr_object_y[0] = static_cast<int16_t>(pty);
  app.gchr_x[0] = static_cast<int16_t>(pnx);
  app.gchr_y[0] = static_cast<int16_t>(pny);
  app.ply_fmov_x[0] = app.gchr_x[0] * 65536;
  app.ply_fmov_y[0] = app.gchr_y[0] * 65536;
  app.gchr_think_cnt[0] = 1;
  app.gchr_spd[0] = static_cast<int16_t>(p);
  app.pshChr = c;
  app.gchr_old_move[o] = static_cast<int8_t>(v);
  app.gchr_x[o] = static_cast<int16_t>(fx);
  app.gchr_y[o] = static_cast<int16_t>(fy);
  app.gchr_object_x[o] = static_cast<int16_t>(otx);
  app.gchr_object_y[o] = static_cast<int16_t>(oty);
  // The object has already been moved by p here. The count of 1 makes gchr_move_add hold it for
  // one step, so that it does not advance twice.
  app.gchr_think_cnt[o] = 1;
  app.gchr_spd[o] = static_cast<int16_t>(p);
  chr_height_set(gs, app, 0);
  chr_height_set(gs, app, c);
  // The number of steps for one cell: a p of half a cell gives 2. A push that is already counting
  // keeps its count.
  if (app.pshCnt < 0) app.pshCnt = grid::kCell / p;
}

// The controlled character bumped into someone: a kind-1 character may step
// aside, an object may be pushed.
void bump_player(gameSystem& gs, GameLib& app, int32_t num, int32_t slide, int32_t v, int32_t S) {
  app.movKey = 0;
  if (app.worpWalk >= 1) {
    app.worpWalkOld = 0;
    app.worpWalk = 0;
  }
  const int32_t p = app.plyIdx;
  // When the slide check answered 2, the obstacle lies along the slide, so the search looks in
  // that direction instead of the one walked.
  const int32_t w = slide == 2 ? app.nuru_vec : app.gchr_move_muki[at(num)];
  const int32_t c = talk_chk(gs, app, p, app.gchr_x[at(p)], app.gchr_y[at(p)], w, 1);
  if (!valid_slot(c)) return;
  if ((app.gchr_flg[at(p)] & (gchr::kFixedPose | gchr::kKeepFacing)) != 0) return;
  const auto k = at(c);
  if (app.gchr_char_type[k] == 1 && app.gchr_hp[k] >= 1) {
    if (num != 0) return;
    const bool holding = (hensu_get(app, save_var::kFieldPlayerBits) &
                          (ply_state::kHoldsPartner | ply_state::kHoldsObject)) != 0;
    // With empty hands a non-zero answer leaves the character where it is; while something is held
    // the check is skipped.
    if (!holding && char_atr_chk(gs, app, 0, w, c) != 0) return;
    // Only a character that has itself been blocked, has no keep-out count running and is not of
    // move type 9 gives way.
    if (app.gchr_stp_cnt[k] == 0 || app.gchr_out_cnt[k] != 0 || app.gchr_move_type[k] == 9) return;
    // Adding 1 or 3 modulo 4 is a quarter turn to one side or the other: with the player facing 1
    // the character faces 2 or 0.
    const int32_t turn = (srnd(app) & 1) != 0 ? 1 : 3;
    app.gchr_muki[k] = static_cast<int8_t>((app.gchr_muki[at(p)] + turn) & 3);
    // kOnBelt is one of the snap bits, so this character's next move gets a target rounded to the
    // sub-cell grid.
    app.gchr_flg[k] |= gchr::kOnBelt;
    app.gchr_stp_cnt[k] = 0;
    return;
  }
  push_object(gs, app, num, c, v, S);
}

// A self-propelled mover (move types 10-13) ran into a character.
void mover_hits_character(gameSystem& gs, GameLib& app, int32_t num, int32_t tx, int32_t ty) {
  // The type is copied first because make_inert overwrites it with 1, and the test for 13 at the
  // end still needs the old value.
  const int32_t type = app.gchr_move_type[at(num)];
  app.worp_on_flg = 1;
  app.genCnt = gctrl_chr_idx_search_sub(gs, app, num, tx, ty, 1, 0);
  if (valid_slot(app.genCnt)) {
    const auto g = at(app.genCnt);
    if (app.gchr_char_type[g] == 4) make_inert(app, num);
    if (app.gchr_hp[g] >= 1) {
      // The victim's slot is stored before the event check runs, so that the variable already
      // holds it by then.
      hensu_set(app, kHitVictim, app.genCnt);
      Scr_event_go_chk_sub(gs, app, num, 0);
    }
  }
  if (type == 13) make_inert(app, num);
}

// A move-type-10 mover goes back, cell by cell against its direction, to the
// last cell inside the map.
void walk_back(gameSystem& gs, GameLib& app, int32_t num) {
  const auto n = at(num);
  // Adding 2 modulo 4 reverses a straight direction: 0 (right) becomes 2 (left).
  const int32_t dir = (app.gchr_move_muki[n] + 2) & 3;
  const int32_t dx = dir_unit_tbl[at(dir)][0], dy = dir_unit_tbl[at(dir)][1];
  int32_t bx = app.gchr_object_x[n], by = app.gchr_object_y[n];
  // Never further than the map arrays reach, whatever size the map claims.
  const int32_t wide = std::clamp<int32_t>(app.map_size_x, 0, cap::kMapSide);
  const int32_t high = std::clamp<int32_t>(app.map_size_y, 0, cap::kMapSide);
  for (int32_t i = 0; i < static_cast<int32_t>(cap::kMapSide); ++i) {
    const int32_t r = hit_chk(gs, app, bx, by, dir, grid::kCell);
    if (r != 0 || r >= app.atrWlk[2]) break;
    const int32_t nx = bx / grid::kCell + dx, ny = by / grid::kCell + dy;
    // The position is tested for negatives as well as the cell, because integer division truncates
    // toward zero and would turn a slightly negative position into cell 0.
    if (bx < 0 || by < 0 || nx < 0 || ny < 0 || nx >= wide || ny >= high) break;
    bx += grid::kCell * dx;
    by += grid::kCell * dy;
  }
  // Position and target are set together, so the mover is there at once and has no distance left
  // to walk.
  app.gchr_x[n] = app.gchr_object_x[n] = static_cast<int16_t>(bx);
  app.gchr_y[n] = app.gchr_object_y[n] = static_cast<int16_t>(by);
  app.genCnt = gctrl_chr_idx_search_sub(gs, app, num, bx, by, 1, 0);
}

// The controlled character tries a jump on every third terrain-blocked
// attempt.
void try_jump(gameSystem& gs, GameLib& app, int32_t num, int32_t tx, int32_t ty) {
  const int32_t bits = hensu_get(app, save_var::kFieldPlayerBits);
  if ((bits & ply_state::kJumping) != 0) return;
  if (app.ply_jmp_cnt < 2) {
    ++app.ply_jmp_cnt;
    return;
  }
  // The count restarts before the jump is tested, so a refused jump also costs two more blocked
  // attempts before the next test.
  app.ply_jmp_cnt = 0;
  const auto n = at(num);
  const int32_t g = app.gchr_muki[n] & 3;
  if (ply_jump_chk(gs, app, tx, ty, g) < 1) return;
  app.gchr_muki[n] = static_cast<int8_t>(g);
  // The jumping bit makes further calls return at the top until it is cleared.
  hensu_set(app, save_var::kFieldPlayerBits, bits | ply_state::kJumping);
  app.gchr_flg[n] |= gchr::kFixedPose;
  // A held partner is turned the same way as the jumper, in both facing and move direction.
  if ((bits & ply_state::kHoldsPartner) != 0 && valid_slot(app.ply_act_num)) {
    app.gchr_muki[at(app.ply_act_num)] = static_cast<int8_t>(g);
    app.gchr_move_muki[at(app.ply_act_num)] = static_cast<int8_t>(g);
  }
  app.ply_sub_jmp_vec = static_cast<int8_t>(g);
  ply_status_init(gs, app);
  ply_act_init(gs, app, app.plyIdx, kJumpAction);
}

// Move types 10 to 13 react in their own way and return without a stop count: 10 goes back, 11
// reverses, 12 is removed and 13 goes inert. The other types count the stop; then the controlled
// character may jump, and a slot in a move state leaves it.
void blocked_by_terrain(gameSystem& gs, GameLib& app, int32_t num, int32_t tx, int32_t ty) {
  const auto n = at(num);
  switch (app.gchr_move_type[n]) {
    case 10:
      walk_back(gs, app, num);
      return;
    case 11:
      app.gchr_move_muki[n] = static_cast<int8_t>((app.gchr_move_muki[n] + 2) & 3);
      return;
    case 12:
      app.gchr_flg[n] |= gchr::kRemoved;
      app.map_rewrite_flg = 1;
      return;
    case 13:
      app.gchr_atr_type[n] = 2;
      make_inert(app, num);
      return;
    default:
      break;
  }
  bump_stop_count(app, num);
  if (num == app.plyIdx) {
    app.movKey = 0;
    // A walk through a warp that meets terrain counts as finished: it sets the same bit 4 that
    // gchr_move_add sets on arrival, and no jump is tried.
    if (app.worpWalk != 0) {
      app.worpWalkOld = 1;
      app.worpWalk = 1;
      app.player_walk_end_flg |= 4;
      return;
    }
    try_jump(gs, app, num, tx, ty);
  } else if ((app.gchr_flg[n] & gchr::kMoveState) != 0) {
    end_state(app, num);
    app.gchr_dam_acm[n] = 0;
  }
}

}  // namespace

// Starts one move in direction `code`. It works out distance and target, turns the character,
// probes the target and, if that is blocked, tries a corner slide. The result goes one of three
// ways: blocked by a character, move taken, or blocked by terrain. Only a taken move stores the
// target here, but direction and speed are stored in any case, and the facing too unless
// kKeepFacing is set. An invalid slot or code changes nothing.
void gctrl_gchr_move(gameSystem& gs, GameLib& app, int32_t num, int32_t code, int32_t movesize, int32_t flg,
                     int32_t speed, int32_t /*chrSiz*/) {
  if (!valid_slot(num) || code < 0 || code > 7) return;
  const auto n = at(num);
  const bool leader = num == 0 || num == 1;

  if (num == 0) gs.move_time_cnter_w = gs.move_time_cnter;
  if (leader) {
    gs.player_move_flg = 1;
    if (app.chr_ptn_lock_wait[n] == -1) app.chr_ptn_lock_wait[n] = 6;
  }

  app.gchr_spd[n] = static_cast<int16_t>(speed);
  app.gchr_move_muki[n] = static_cast<int8_t>(code);
  const int32_t x = app.gchr_x[n], y = app.gchr_y[n];
  const int32_t m = map_hit_get(gs, app, num, (x + 30) / grid::kCell, (y + 30) / grid::kCell);
  app.now_worp_hit = 0;
  if (num == app.plyIdx && gctrl_ex_worp_hit_chk(gs, app, num, x, y) == 0) app.now_worp_hit = 1;
  // The slide target is cleared so that no result of an earlier move is left in it.
  app.nuru_xw = -1;
  app.nuru_yw = -1;

  // Distance and speed: the controlled characters cover whole sub-steps.  A
  // negative speed moves nothing, like 0.
  int32_t D = movesize, S = speed;
  if (speed <= 0 || movesize == 0) {
    // With no distance the call still goes on to the facing below, so a speed of 0 turns a
    // character on the spot.
    D = S = 0;
  } else if (flg != 4) {
    if (speed == movesize) D = S = ceil15(speed);
    if (app.move_masu_flg == 0) {
      if (S % grid::kSub == 0) {
        D = S;
      } else {
        const int32_t M = ceil15(S);
        D = M;
        // The divisor is M / S rounded up, the number of steps. Speed 20 gives M = 30 and 49 / 20
        // = 2 steps, so D = 30 and S = 15. S stays local: gchr_spd keeps the speed that was passed
        // in.
        S = M / ((S + M - 1) / S);
      }
    }
  }

  const int32_t bits = hensu_get(app, save_var::kFieldPlayerBits);
  if (leader) {
    app.ply_fmov_muki[n] = static_cast<int8_t>(code);
    // The partner slot, when apart and linked, takes its replacement speed as both distance and
    // step, unrounded.
    if (num == app.ply_sub_num && app.ply_spd_chg[n] != 0 &&
        (bits & (ply_state::kApart | ply_state::kLinked)) == (ply_state::kApart | ply_state::kLinked))
      D = S = app.ply_spd_chg[n];
  }

  // Target, and the facing v: diagonals face right or left.
  const bool snap = (app.gchr_flg[n] & kFlgSnap) != 0 || (leader && app.move_masu_flg == 2);
  const int32_t ux = dir_unit_tbl[at(code)][0], uy = dir_unit_tbl[at(code)][1];
  int32_t tx = x + D * ux, ty = y + D * uy;
  // The rounding goes with the motion: from x = 20 with D = 15, right gives 35 and then 45, left
  // gives 5 and then 0. An axis without motion is rounded down.
  if (snap) {
    tx = ux > 0 ? ceil15(tx) : trunc15(tx);
    ty = uy > 0 ? ceil15(ty) : trunc15(ty);
  }
  const int32_t v = side_facing(code);
  if (leader && S % grid::kSub != 0 && app.ply_spd_chg[n] != 0) {
    tx = ceil15(tx);
    ty = ceil15(ty);
  }
  if ((app.gchr_flg[n] & gchr::kKeepFacing) == 0) app.gchr_muki[n] = static_cast<int8_t>(v);
  // Everything below needs a real step; push_object, for one, divides by a value taken from S.
  if (S == 0) return;

  // Probe.  An off-grid target is not probed.
  int32_t d = 0;
  bool slid_free = false;
  if (tx % grid::kSub == 0 && ty % grid::kSub == 0) {
    d = mov_hit_chk(gs, app, num, tx, ty, code, 0);
    // A step of 16 or more passes over the first sub-cell, so a free target alone does not show
    // that the way there is free. If that sub-cell is blocked, the whole move counts as hit.
    if (S >= 16 && m > app.atrWlk[22] && !blocked(app, d)) {
      // A fast mover on a shaped-wall cell also tries the first sub-step.
      const int32_t px = trunc15(x + grid::kSub * ux), py = trunc15(y + grid::kSub * uy);
      if (blocked(app, mov_hit_chk(gs, app, num, px, py, code, 0))) d = kHitMark;
    }
  }

  // Corner slide.
  int32_t step_mode = 0, e = 0;
  if (blocked(app, d)) {
    // A non-zero ply_hit_mst uses up one slide: it is cleared and this blocked move stays blocked.
    if (num == app.plyIdx && app.ply_hit_mst != 0) {
      app.ply_hit_mst = 0;
    } else {
      e = chr_nuru_move_chk(gs, app, num, code, S);
      if (e != 0) {
        if (m > app.atrWlk[3] && m <= app.atrWlk[5]) {
          d = kHitMark;  // no slide from a slippery cell
        } else {
          // The slide replaces the target even when it turns out to be blocked, so
          // mover_hits_character below searches at the slide's target.
          tx = app.nuru_xw;
          ty = app.nuru_yw;
          step_mode = leader && S >= 16 ? 2 : 0;
          app.move_add_muki = static_cast<int8_t>(app.nuru_vec);
          if ((app.gchr_flg[n] & 0x488) == 0) app.gchr_muki[n] = static_cast<int8_t>(app.nuru_vec & 3);
          if (e == 2) {
            d = kHitMark;
          } else {
            d = 3;
            slid_free = true;  // the slide's own target is free whatever atrWlk[1] is
          }
        }
      }
    }
  }

  // Kind-1 characters keep out of warps and of floor-kind characters.
  if (app.gchr_char_type[n] == 1 && (d & kHitMark) == 0 && app.gchr_move_type[n] != 14) {
    const int32_t r = gctrl_chr_idx_search_sub(gs, app, num, tx, ty, 0, 0);
    if (r == 256 || (valid_slot(r) && (app.gchr_char_type[at(r)] == 2 || app.gchr_char_type[at(r)] == 9))) {
      // atrWlk[1] is the lowest value that blocks, so the move is handled as stopped by terrain.
      // slid_free has to be cleared too, or the slide would still be taken.
      d = app.atrWlk[1];
      slid_free = false;
    }
  }

  const int32_t kind = app.gchr_char_type[n];
  // Kinds 2 and 9 are not stopped in this branch; they go on to the tests below even with the hit
  // mark.
  if ((d & kHitMark) != 0 && kind != 2 && kind != 9) {
    // Blocked by a character.
    if (app.gchr_hp[n] < 1) return;
    bump_stop_count(app, num);
    if (num == app.plyIdx) {
      bump_player(gs, app, num, e, v, S);
    } else if ((app.gchr_flg[n] & gchr::kMoveState) != 0) {
      end_state(app, num);
    } else if (app.gchr_move_type[n] >= 10 && app.gchr_move_type[n] <= 13) {
      mover_hits_character(gs, app, num, tx, ty);
    }
    return;
  }
  // Flag value 3 and kPassBlocks override terrain, but not a character in the way, because that
  // case has already returned for kinds other than 2 and 9.
  if (slid_free || d < app.atrWlk[1] || flg == 3 || (app.gchr_flg[n] & gchr::kPassBlocks) != 0) {
    // Taking the move.
    if (num == app.plyIdx && app.gchr_move_type[n] == 0) {
      // Start and target of the controlled character's latest move, kept only while his move type
      // is 0.
      app.ply_old_x = static_cast<int16_t>(x);
      app.ply_old_y = static_cast<int16_t>(y);
      app.ply_now_x = static_cast<int16_t>(tx);
      app.ply_now_y = static_cast<int16_t>(ty);
    }
    const bool moving_floor = app.gchr_move_type[n] == 5;
    // A moving floor is checked at its old position before the target is stored, and
    // mov_flor_think gets the new target only after the move has been started.
    if (moving_floor) mov_flor_hit_chk(gs, app, num, x, y, 0);
    app.gchr_old_move[n] = static_cast<int8_t>(v);
    app.gchr_object_x[n] = static_cast<int16_t>(tx);
    app.gchr_object_y[n] = static_cast<int16_t>(ty);
    chr_height_set(gs, app, num);
    gctrl_gchr_move_add(gs, app, num, step_mode, -1);
    if (moving_floor) mov_flor_think(gs, app, num, tx, ty);
    return;
  }
  blocked_by_terrain(gs, app, num, tx, ty);
}

// Brings a slot one step closer to its target. Returns 255 while it is on its way, 2 when it has
// arrived or the slot is invalid.
int32_t gchr_move_add(gameSystem& gs, GameLib& app, int32_t num) {
  if (!valid_slot(num)) return 2;
  const auto n = at(num);
  if (num == app.pshChr && app.gchr_think_cnt[n] != 0) {
    --app.gchr_think_cnt[n];
    return 255;  // the pushed object holds for one step
  }
  // std::clamp needs its lower bound to be no greater than its upper, so a negative speed becomes
  // 0 and the slot stays put.
  const int32_t s = std::max<int32_t>(app.gchr_spd[n], 0);
  // Each axis closes in by at most s and never overshoots: from 100 to 110 at speed 8 it goes to
  // 108, then 110.
  app.gchr_x[n] =
      static_cast<int16_t>(app.gchr_x[n] + std::clamp(app.gchr_object_x[n] - app.gchr_x[n], -s, s));
  app.gchr_y[n] =
      static_cast<int16_t>(app.gchr_y[n] + std::clamp(app.gchr_object_y[n] - app.gchr_y[n], -s, s));
  // This follows the position update, so the leaders' mirror and corner heights belong to the new
  // place.
  gctrl_play_pos_set(gs, app, num);
  if (app.gchr_x[n] != app.gchr_object_x[n] || app.gchr_y[n] != app.gchr_object_y[n]) return 255;
  if (num == app.plyIdx) app.player_walk_end_flg |= 4;
  return 2;
}

void gctrl_play_pos_set(gameSystem& gs, GameLib& app, int32_t num) {
  if (num != 0 && num != 1) return;
  const auto n = at(num);
  // The factor 65536 moves the whole units into the upper half of the 16.16 value.
  app.ply_fmov_x[n] = app.gchr_x[n] * 65536;
  app.ply_fmov_y[n] = app.gchr_y[n] * 65536;
  gchr_hig_get(gs, app, num, app.gchr_x[n], app.gchr_y[n]);
}

void gctrl_play_muki_set(gameSystem&, GameLib& app, int32_t num) {
  if (num != 0 && num != 1) return;
  app.ply_fmov_muki[at(num)] = app.gchr_muki[at(num)];
}

// Answers 1 while the character is on a conveyor or ice tile, has floor movement pending or has
// not reached its target, otherwise 0. The player uses entry 0 of the pending offsets; other slots
// need an entry of 0 or 1 from mov_yuka_ctrl_idx_get.
int32_t mov_yuka_chk(gameSystem& gs, GameLib& app, int32_t cidx) {
  if (!valid_slot(cidx)) return 0;
  const bool player = cidx == app.plyIdx;
  const int32_t r = player ? 0 : mov_yuka_ctrl_idx_get(gs, app, cidx);
  if (r < 0 || r > 1) return 0;
  const int32_t map = hensu_get(app, save_var::kMapNumber);
  if (map == 0 || map == 33) return 0;
  if (player &&
      (hensu_get(app, save_var::kMovingFloorState) != 0 || hensu_get(app, save_var::kMovingFloorState2) != 0))
    return 0;

  const auto n = at(cidx);
  const int32_t x = app.gchr_x[n], y = app.gchr_y[n];
  const int32_t t = gctrl_map_png_idx_get(gs, app);
  const bool sheet = t >= 0 && t < kTileSetRows;  // an unknown sheet has no conveyor or ice
  const int32_t mx = x / grid::kCell, my = y / grid::kCell;
  // The signs are tested apart from the cell range because a small negative position divides to
  // cell 0. Off the map c is -1, which skips the tile tests.
  const int32_t c = x >= 0 && y >= 0 && in_range(mx, cap::kMapSide) && in_range(my, cap::kMapSide)
                        ? app.map_data_put[at(mx)][at(my)] & 0xFF
                        : -1;
  const bool pending = app.mov_yuka_x[at(r)] != 0 || app.mov_yuka_y[at(r)] != 0;
  const bool on_grid = x % grid::kCell == 0 && y % grid::kCell == 0;

  if (sheet && c >= 0 && on_grid) {
    const int32_t first = MyukaTbl[at(t)][0], last = MyukaTbl[at(t)][1];
    const bool conveyor = first != -1 && c >= first && c <= last;
    // Only the first four tiles of the range count: with first 40 and last 45, tile 43 answers 1,
    // while tile 44 falls through to the tests below.
    if ((conveyor || pending) && first != -1 && c - first >= 0 && c - first <= 3) return 1;
    if ((KyukaTbl[at(t)] != -1 || pending) && c == KyukaTbl[at(t)]) return 1;
  }
  if (pending) return 1;
  // Off the special tiles and with nothing pending, an unfinished step still counts as busy.
  return x != app.gchr_object_x[n] || y != app.gchr_object_y[n] ? 1 : 0;
}

}  // namespace game
