// The decisions behind lifting and throwing: what the action key means,
// where a thrown object lands, when it has reached a character, the end of
// an action, the spent bomb, the kept places of the liftable objects and
// the flags their falls set.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "data/tables/field_tables.h"
#include "field/characters/characters.h"
#include "field/characters/later_actions.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "field/map/map_files.h"
#include "field/player/actions.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

using collision_slots::slot_ok;

constexpr int32_t kHoldBits = ply_state::kHoldsPartner | ply_state::kHoldsObject | ply_state::kHoldsMore;
constexpr int32_t kLow = 999, kClimb = 99, kUpMark = 888;
constexpr int32_t kMaxSearchRounds = 128;  // the landing search never runs longer

struct Point {
  int32_t x, y;
};
// Corners count 0 top left, 1 top right, 2 bottom left, 3 bottom right. The far edges are
// inclusive: x 120 with w 60 gives 179.
Point corner(int32_t c, int32_t x, int32_t y, int32_t w, int32_t h) {
  return {(c & 1) != 0 ? x + w - 1 : x, (c & 2) != 0 ? y + h - 1 : y};
}
int32_t bits(const GameLib& app) {
  return hensu_get(app, save_var::kFieldPlayerBits);
}
void set_bits(GameLib& app, int32_t b) {
  hensu_set(app, save_var::kFieldPlayerBits, b);
}
bool in_tables(int32_t mx, int32_t my) {
  return in_range(mx, cap::kMapSide) && in_range(my, cap::kMapSide);
}
// No bounds test here or in level_at: in_tables must have accepted the cell.
int32_t walk_at(const GameLib& app, int32_t mx, int32_t my) {
  return app.map_data[at(mx)][at(my)] & kMapWalkMask;
}
int32_t level_at(const GameLib& app, int32_t mx, int32_t my) {
  return app.map_dat_height[at(mx)][at(my)] & 15;
}
// Nearest multiple of 30, halves going up: 44 gives 30, 45 gives 60. Adding 30 before the second
// remainder keeps r in 0-29 for a negative v, so -10 gives 0.
int32_t round30(int32_t v) {
  const int32_t r = ((v % 30) + 30) % 30;
  return r >= 15 ? v - r + 30 : v - r;
}
// The lift class of a weight: its last digit; a negative weight lifts as 0.
int32_t lift_class(int32_t w) {
  return w < 0 ? 0 : w % 10;
}
// The shape walls let a corner through: -1 from the shape test.
bool shape_misses(gameSystem& gs, GameLib& app, int32_t w, int32_t q, Point sou, Point dis, int32_t x,
                  int32_t y, int32_t bw, int32_t bh, int32_t mx, int32_t my) {
  const auto& atr = app.atrWlk;
  if (w <= atr[22] || w > atr[19]) return false;
  if (w <= atr[11]) return hedge_hit_chk(gs, app, w, q, sou.x, sou.y, dis.x, dis.y, mx, my) == -1;
  if (w <= atr[15]) return L_hit_chk(gs, app, w, q, sou.x, sou.y, dis.x, dis.y, mx, my) == -1;
  return blk_hit_chk(gs, app, w, q, x, y, bw - 1, bh - 1, mx, my) == -1;
}

}  // namespace

// With something held, the answer is 5 for a throw that found a landing or 100 for none. Otherwise
// only slot 0 may act: 2 for slot 1 close by, 3 for another slot whose type is not 0, 4 in place
// of either when he faces up, -1 for nothing.
int32_t ply_act_chk(gameSystem& gs, GameLib& app, int32_t num) {
  const int32_t b = bits(app);
  if ((b & (ply_state::kHoldsPartner | ply_state::kHoldsObject)) != 0) {
    ply_status_init(gs, app);
    const int32_t a = app.ply_act_num;
    if (!slot_ok(a)) return 100;
    const int32_t k = ply_act_kyori_tbl[at(lift_class(app.gchr_weight[at(a)]))];
    const auto thrown = [&] {
      set_bits(app, bits(app) & ~kHoldBits);
      return 5;
    };
    // Full distance first, then, for slots from 2 up, the start moved by -15 in y. The partner or
    // the bomb gets a last try at distance 0.
    if (chr_throw_chk(gs, app, a, k, 0) >= 1) return thrown();
    if (a >= 2 && chr_throw_chk(gs, app, a, k, -15) >= 1) return thrown();
    if (a == app.ply_sub_num || (app.bomb_chr_idx != -1 && app.bomb_chr_idx == a)) {
      if (chr_throw_chk(gs, app, a, 0, 0) >= 1) return thrown();
    }
    return 100;
  }
  if (app.plyIdx != 0) return -1;
  int32_t code = -1;
  if (num == 1) {
    const int32_t deg = sub_deg_get(gs, app, app.gchr_x[0], app.gchr_y[0], app.gchr_x[1], app.gchr_y[1]);
    if (chr_dis_get(gs, app, 0, 1, 1) <= 68 && std::abs(app.gchr_x[0] - app.gchr_x[1]) <= 59) {
      set_bits(app, bits(app) & ~0x2);
      // Quarters centred on the axes: 45 to 134 degrees give 1, as 100 / 45 = 2 and (2 + 1) / 2 =
      // 1. The mask folds 315 and up back to 0.
      const auto f = static_cast<int8_t>(((deg / 45 + 1) / 2) & 3);
      app.ply_fmov_muki[0] = app.gchr_move_muki[0] = app.gchr_muki[0] = f;
      code = 2;
    }
  } else if (slot_ok(num)) {
    code = app.gchr_char_type[at(num)] != 0 ? 3 : -1;
  }
  // Tested after the turn above, which may itself have made him face up.
  if (app.gchr_muki[0] == 1 && (code == 2 || code == 3)) return 4;
  return code;
}

// Runs the search with the controlled character as thrower and stores the landing on success
// alone. Slots 0 and 1 have target pairs of their own; the others share the pair at 0.
int32_t chr_throw_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t masu, int32_t ofsy) {
  if (!slot_ok(num)) return -1;
  const int32_t r = chr_throw_chk_sub(gs, app, num, masu, ofsy, app.plyIdx);
  if (r == 1) {
    const size_t k = num < 2 ? static_cast<size_t>(2 + 2 * num) : 0;
    app.ply_act_mov_pos[k] = app.throw_chk_pos[0];
    app.ply_act_mov_pos[k + 1] = app.throw_chk_pos[1];
  }
  return r;
}

// Moves the box from the thrower along his facing in kSub steps and tests its two leading corners
// each round. v, u is the spot being tried and a, b the last one accepted, to which a blocked
// search falls back. Returns 1 with throw_chk_pos set, or a negative number with it untouched.
int32_t chr_throw_chk_sub(gameSystem& gs, GameLib& app, int32_t num, int32_t masu, int32_t ofsy,
                          int32_t oya) {
  if (!slot_ok(num) || !slot_ok(oya)) return -1;
  masu = std::clamp(masu, 0, 4);
  const auto& atr = app.atrWlk;
  const auto os = at(oya), ns = at(num);
  const int32_t e = app.gchr_muki[os] & 3;
  // ofsy counts before the rounding: y 140 starts at 150, but with -15 it is 125 and starts at
  // 120.
  const int32_t l = round30(app.gchr_object_x[os]), o = round30(app.gchr_object_y[os] + ofsy);
  int32_t count = 2;
  if (masu >= 1) {
    count = 6 * masu + 2;
  } else if (num < 2 || num == app.bomb_chr_idx) {
    // At distance 0, slots 0 and 1 and the bomb go to the thrower's own position with no map or
    // character test.
    app.throw_chk_pos[0] = app.gchr_x[os];
    app.throw_chk_pos[1] = app.gchr_y[os];
    return 1;
  }
  const int32_t W = app.gchr_atr_size_x[ns], H = app.gchr_atr_size_y[ns];
  const int32_t sign = (e == 1 || e == 2) ? -1 : 1;
  const auto probes = move_point_tbl[at(e)];
  int32_t a = l, b = o, d = 0, c = 0, j = 0;
  int32_t v = l, u = o;
  std::array<int32_t, 2> lower{0, 0};
  int32_t i = 0;
  for (int32_t round = 0; i < count && round < kMaxSearchRounds; ++round) {
    const int32_t s = sign * std::min(grid::kSub * (d + i), grid::kCell * masu);
    v = (e == 0 || e == 2) ? l + s : l;
    u = (e == 0 || e == 2) ? o : o + s;
    int32_t D = 0;
    std::array<int32_t, 2> r{0, 0}, w{0, 0}, t{0, 0};
    for (size_t k = 0; k < 2; ++k) {
      const int32_t q = probes[k] & 3;
      const Point dis = corner(q, v, u, W, H), sou = corner(q, a, b, W, H);
      if (dis.x < 0 || dis.y < 0 ||
          map_over_chk(gs, app, num, dis.x / grid::kCell, dis.y / grid::kCell) != 0 ||
          !in_tables(dis.x / grid::kCell, dis.y / grid::kCell)) {
        // Leaving the map refuses the whole throw, unless a low wall has been crossed; then the
        // search just ends here.
        if (d == 0) return -1;
        // Setting count to i makes this the last round and also records the reach for the length
        // test at the end.
        count = i;
        D = -1;
        continue;
      }
      const int32_t mx = dis.x / grid::kCell, my = dis.y / grid::kCell;
      w[k] = walk_at(app, mx, my);
      if (w[k] > atr[20]) {
        r[k] = -2;
        if (shape_misses(gs, app, w[k], q, sou, dis, v, u, W, H, mx, my)) r[k] = 0;
      }
      if (r[k] < 0) {
        count = i;
        D = -1;
      }
      // Skipped while i is 0, at the start of the throw. Slots 0 and 1 are stopped by whoever is
      // hit; other slots pass the thrower, the partner and characters of type 1.
      if (i >= 1) {
        const int32_t h = chr_hit_chk_sub(gs, app, num, dis.x, dis.y, 1, 1, -1);
        const bool in_way =
            num < 2 ? h >= 0
                    : (slot_ok(h) && h != oya && h != app.ply_sub_num && app.gchr_char_type[at(h)] != 1);
        if (in_way) {
          count = i;
          D = -2;
        }
      }
      t[k] = level_at(app, mx, my);
      const int32_t mine = app.gchr_height[os][at(q)];
      if (c == kUpMark || t[k] == mine || D < 0 || r[k] < 0) continue;
      const int32_t dh = t[k] - mine;
      c = dh;
      if (dh < 1) {
        if (mx != app.oldMapX[k] || my != app.oldMapY[k]) {
          // A drop to a new level needs at least six rounds left: with masu 2, count is 14, so a
          // drop at i 8 passes and one at i 9 ends the search.
          if (count - i < 6 && t[k] != lower[k]) {
            count = i;
            D = -5;
          }
          app.oldMapX[k] = mx;
          app.oldMapY[k] = my;
          lower[k] = t[k];
          j = 0;
        }
        r[k] = kLow;
      } else if (w[k] < atr[1] || w[k] > atr[20]) {
        if (i <= 1 && dh == 1) {
          // A step up right in front: marked, and refused below.
          r[k] = kUpMark;
          c = 1;
        } else {
          D = -4;
          count = i;
        }
      } else if (e == 0 || e == 2 || count - i < 6) {
        D = -3;
        count = i;
      } else {
        r[k] = kClimb;
      }
    }
    const int32_t E = atr[23];
    int32_t F = E;
    if (D >= 0) {
      if (w[0] < E || w[1] < E) F = E - 1;
      if (r[0] == kUpMark || r[1] == kUpMark) c = kUpMark;
    }
    if (r[0] == kLow || r[1] == kLow) ++j;
    const bool same = t[0] == t[1];
    const bool up = c == kUpMark;
    if (same || (count - i > 5 && (w[0] >= E || w[1] >= E))) {
      if (D < 0) {
        if (up) return -4;
        v = a;
        u = b;
      } else if (same && r[0] != kClimb) {
        // j counts rounds since a new lower cell was entered. During rounds 1 to 5 the spot is not
        // accepted, so a block there falls back to a place accepted earlier.
        if (!(r[1] == kClimb || (j >= 1 && j <= 5))) {
          a = v;
          b = u;
        }
      }
    } else if (up || F == E) {
      if (up) return -4;
      v = a;
      u = b;
      break;
    }
    if (r[0] == kClimb || r[1] == kClimb) {
      // Over a low wall thrown up or down: the same step 15 units further.
      ++d;
      // i stays while count shrinks, so the rounds left still fall by one; a wall too thick brings
      // them below six and ends the search as blocked.
      --count;
      continue;
    }
    // A step up that nothing refused shortens the throw to seven rounds; c keeps the mark, so the
    // level tests are skipped from here on.
    if (up) count = 7;
    ++i;
  }
  if (grid::kSub * count < grid::kCell || (v == app.gchr_object_x[os] && u == app.gchr_object_y[os]))
    return -5;
  app.throw_chk_pos[0] = static_cast<int16_t>(v);
  app.throw_chk_pos[1] = static_cast<int16_t>(u);
  return 1;
}

// A mod other than 0 asks whether the boxes overlap, and needs idx alive and not hidden; mod 0
// asks whether the centres are close, with neither condition.
int32_t chr_succes_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t idx, int32_t mod) {
  if (!slot_ok(num) || !slot_ok(idx)) return 0;
  const auto a = at(num), b = at(idx);
  if (mod != 0) {
    if (!gchr_chk_life(gs, app, idx) || (app.gchr_flg[b] & gchr::kHidden) != 0) return 0;
    const int32_t ax = app.gchr_x[a], ay = app.gchr_y[a], bx = app.gchr_x[b], by = app.gchr_y[b];
    const bool overlap = ax <= bx + app.gchr_atr_size_x[b] - 1 && bx <= ax + app.gchr_atr_size_x[a] - 1 &&
                         ay <= by + app.gchr_atr_size_y[b] - 1 && by <= ay + app.gchr_atr_size_y[a] - 1;
    return overlap ? 1 : 0;
  }
  const auto half = [](int32_t size) { return size < 1 ? 30 : (size - 1) / 2; };
  const int64_t dx =
      (app.gchr_x[a] + half(app.gchr_atr_size_x[a])) - (app.gchr_x[b] + half(app.gchr_atr_size_x[b]));
  const int64_t dy =
      (app.gchr_y[a] + half(app.gchr_atr_size_y[a])) - (app.gchr_y[b] + half(app.gchr_atr_size_y[b]));
  // Offsets of 15 and 8 give exactly 17, which is still too far.
  return collision_slots::isqrt(static_cast<uint64_t>(dx * dx + dy * dy)) < 17 ? 1 : 0;
}

// For the controlled character the jump and fall bits go; for another slot the hold bits and
// ply_act_num go, so nothing counts as held.
void ply_act_end(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return;
  gs.shared_data->syswindow_key_on_wait += 2;
  int32_t b = bits(app);
  if (num == app.plyIdx) {
    if ((b & ply_state::kJumping) != 0) app.joy_wait = 3;
    b &= ~(ply_state::kJumping | ply_state::kFalling);
  } else {
    b &= ~kHoldBits;
    if (num > 2) b &= ~ply_state::kFalling;
    app.ply_act_num = -1;
  }
  set_bits(app, b);
  const auto s = at(num);
  app.gchr_spd_x[s] = app.gchr_spd_y[s] = 0;
  chr_height_set(gs, app, num);
  app.worpWalk = 0;
  app.worpWalkOld = 0;
  app.gchr_flg[s] &= ~gchr::kFixedPose;
  app.ply_act_flg = -1;
}

void bomb_mag_reset(gameSystem&, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return;
  app.gchr_flg[at(num)] = (app.gchr_flg[at(num)] & ~gchr::kLitBomb) | gchr::kRemoved;
  // Otherwise the throw search would go on treating this slot as the bomb, which it sets down at
  // distance 0 without a test.
  if (app.bomb_chr_idx == num) app.bomb_chr_idx = -1;
}

// Mode 0 writes the rows of all kept characters, another mode only those of num. The count comes
// from the saved variables and is clamped before it drives the loop.
void chr_lift_save(gameSystem&, GameLib& app, int32_t, int32_t, int32_t num, int32_t mode) {
  const int32_t n = std::clamp(hensu_get(app, save_var::kSpecialCharsKept), 0, save_var::kSpecialCharMax);
  for (int32_t k = 0; k < n; ++k) {
    const int32_t s = hensu_get(app, save_var::kSpecialCharCharacter + k);
    if (!slot_ok(s) || s == 0 || (mode != 0 && s != num)) continue;
    hensu_set(app, save_var::kSpecialCharX + k, app.gchr_x[at(s)]);
    hensu_set(app, save_var::kSpecialCharY + k, app.gchr_y[at(s)]);
    hensu_set(app, save_var::kSpecialCharImage + k, app.gchr_image_num[at(s)]);
    hensu_set(app, save_var::kSpecialCharFacing + k, app.gchr_muki[at(s)]);
  }
}

void lift_chr_flg_set(gameSystem&, GameLib& app, int32_t num) {
  if (num < 0) return;  // -1 marks a row with no character
  // Only the first row for num counts; a flag number outside scr_flg sets nothing.
  for (size_t i = 0; i < app.lift_chr_num.size(); ++i) {
    if (app.lift_chr_num[i] != num) continue;
    const int32_t f = app.lift_chr_flg[i];
    if (f >= 0 && static_cast<size_t>(f) < app.scr_flg.size()) app.scr_flg[static_cast<size_t>(f)] = 1;
    return;
  }
}

}  // namespace game
