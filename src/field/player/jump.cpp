// Whether the controlled character, pushing against something, jumps: down
// a ledge a level lower, or up or down over a one-cell low wall onto lower
// ground beyond.  The landing becomes the jump's target.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "data/tables/field_tables.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "field/map/map_files.h"

namespace game {

namespace {

using collision_slots::slot_ok;

constexpr int32_t kNoJumpSet = 599;  // a tile set whose wall bound says it has no low walls

bool on_map(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y) {
  // Negative points go before the division, which truncates toward zero and would put -1 in cell
  // 0.
  if (x < 0 || y < 0) return false;
  const int32_t mx = x / grid::kCell, my = y / grid::kCell;
  return in_range(mx, cap::kMapSide) && in_range(my, cap::kMapSide) &&
         map_over_chk(gs, app, num, mx, my) == 0;
}
// Indexes the map directly, as level_at does, so on_map must have accepted the point first.
int32_t walk_at(const GameLib& app, int32_t x, int32_t y) {
  return app.map_data[at(x / grid::kCell)][at(y / grid::kCell)] & kMapWalkMask;
}
int32_t level_at(const GameLib& app, int32_t x, int32_t y) {
  return app.map_dat_height[at(x / grid::kCell)][at(y / grid::kCell)] & 15;
}

}  // namespace

// Tests the two leading corners of the box against the map. Returns 2 for a drop off a ledge, 1
// for a leap over a low wall, and 0 or a negative number for no jump; only 1 and 2 write the
// target.
int32_t ply_jump_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t vec) {
  const int32_t p = app.plyIdx;
  if (!slot_ok(p) || vec < 0 || vec > 3) return -1;
  if (p == 0 && app.ply_efe_num >= 0) return -1;
  const auto& atr = app.atrWlk;
  const auto s = at(p);
  const int32_t w = app.gchr_atr_size_x[s], h = app.gchr_atr_size_y[s];
  const int32_t dx = dir_unit_tbl[at(vec)][0], dy = dir_unit_tbl[at(vec)][1];
  const bool across = vec == 0 || vec == 2;
  const auto probes = move_point_tbl[at(vec)];
  // counter keeps two tallies in one number: tens for corners at a ledge, ones for corners at a
  // wall. Two ledges give 20 and result 2, two walls give 2 and result 1, one of each gives 11 and
  // result 0.
  int32_t counter = 0, result = -1, n = 1;
  std::array<int32_t, 2> hp{0, 0};
  for (size_t i = 0; i < 2; ++i) {
    const int32_t q = probes[i] & 3;
    const int32_t px = (q & 1) != 0 ? x + w - 1 : x, py = (q & 2) != 0 ? y + h - 1 : y;
    if (!on_map(gs, app, p, px, py)) break;
    const int32_t g = walk_at(app, px, py);
    // Sideways, an index from atr[1] up refuses the jump, so low walls are leapt only going up or
    // down.
    if (atr[20] == kNoJumpSet || g > atr[20] || (across && g >= atr[1])) return -2;
    hp[i] = app.gchr_height[s][at(q)];
    const int32_t hc = level_at(app, px, py);
    int32_t ahead = 0;  // how much further the character test starts
    if (hp[i] > hc) {
      if (counter >= 10 && counter <= 19) result = 2;
      counter += 10;
    } else if (hp[i] < hc) {
      if (across || g < atr[1]) return -1;
      int32_t sx = app.gchr_object_x[s], sy = app.gchr_object_y[s];
      if (i == 1) {
        sx += jmp_chk_hosei_tbl[at(vec)][0];
        sy += jmp_chk_hosei_tbl[at(vec)][1];
      }
      int32_t found = 0, land_level = 0;
      for (int32_t m = 1; m <= 2 && found == 0; ++m) {
        const int32_t lx = sx + grid::kCell * m * dx, ly = sy + grid::kCell * m * dy;
        if (!on_map(gs, app, p, lx, ly)) return -2;
        const int32_t lw = walk_at(app, lx, ly);
        if (lw < atr[1]) {
          found = m;
          land_level = level_at(app, lx, ly);
        } else if (lw > atr[20] || m == 2) {
          return -2;  // a high wall, or a wall two cells thick
        }
      }
      // The ground beyond must lie at least one level below the start: from level 2, level 1 is
      // accepted and level 2 refused.
      if (hp[i] - land_level < 1) return -1;
      ++counter;
      result = counter % 10 == 2 ? 1 : 0;
      n = found;
      ahead = grid::kCell * (n - 1);
    }
    // Four points, 0 to 45 units ahead of the corner; after a wall they start one cell further on,
    // past it.
    for (int32_t o = 0; o < 60; o += 15) {
      const int32_t cx = px + (ahead + o) * dx, cy = py + (ahead + o) * dy;
      if (chr_hit_chk_sub(gs, app, p, cx, cy, 0, 0, -1) >= 0) return -3;
    }
  }
  if (result == 2 && hp[0] != hp[1]) return -1;
  if (result < 1) return result;
  // Slots 0 and 1 have their own target pairs, at 2 and 4, the same layout chr_throw_chk uses.
  const size_t k = static_cast<size_t>(2 + 2 * p);
  app.ply_act_mov_pos[k] = static_cast<int16_t>(app.gchr_object_x[s] + grid::kCell * n * dx);
  app.ply_act_mov_pos[k + 1] = static_cast<int16_t>(app.gchr_object_y[s] + grid::kCell * n * dy);
  return result;
}

}  // namespace game
