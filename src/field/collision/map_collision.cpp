// Map collision: what a cell means for a character, the step test of a
// character's box (edges, walk indexes, heights and stairs, the shaped walls
// inside cells, cobwebs, other characters and warp objects), the whole-box
// land test, and the neighbour-cell tests of the scripted mover.
#include <algorithm>
#include <array>
#include <cstddef>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/records.h"
#include "data/tables/field_tables.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "field/map/map_files.h"
#include "field/map/views.h"
#include "state/save_map.h"

namespace game {

namespace {

using collision_slots::slot_ok;

constexpr int32_t kNoCollision = 5;   // movement rule: walks through everything
constexpr int32_t kNoHeights = 11;    // movement rule: heights do not matter
constexpr int32_t kKeepsWebs = 9;     // movement rule: a monster that leaves webs alone
constexpr int32_t kFieldMonster = 1;  // character kind
constexpr int32_t kStairStopper = 4;  // character kind stopped short of any floor but walls
constexpr int32_t kOnFoot = 0, kAirship = 2;
constexpr int32_t kTravelFlag = 37;  // save flag: 0 on foot, 1 ship, 2 airship
constexpr int32_t kAltBit = 0x4000;
constexpr int32_t kMixedLevels = 63;  // a step whose corners end on two levels
constexpr size_t kKoteiFloors = 16;

int32_t map_w(const GameLib& app) {
  return std::clamp<int32_t>(app.map_size_x, 0, cap::kMapSide);
}
int32_t map_h(const GameLib& app) {
  return std::clamp<int32_t>(app.map_size_y, 0, cap::kMapSide);
}
bool in_tables(int32_t mx, int32_t my) {
  return in_range(mx, cap::kMapSide) && in_range(my, cap::kMapSide);
}
// The height level of a cell; 0 for a cell past the tables, which already
// reads as a wall.
int32_t level_of(const GameLib& app, int32_t mx, int32_t my) {
  return in_tables(mx, my) ? app.map_dat_height[at(mx)][at(my)] & 15 : 0;
}
bool stair(const GameLib& app, int32_t w) {
  return app.atrWlkStiStart <= w && w < app.atrWlk[23];
}

// The ship sails cells above the wall bound up to the last water index.
// The renumbering gives the water its indexes before the walls, so on a
// tile set with walls of its own this never holds; kept because a set
// without walls takes its wall bound from inside the water run.
void note_ship_water(GameLib& app, int32_t mx, int32_t my) {
  if (mx < 0 || my < 0 || mx >= map_w(app) || my >= map_h(app)) return;
  const int32_t v = app.map_data[at(mx)][at(my)] & kMapWalkMask;
  app.map_hit_umi = (app.atrWlkCnt[3] >= 1 && app.atrWlk[1] < v && v <= app.atrWlk[3]) ? 1 : 0;
}

struct Point {
  int32_t x, y;
};
// Corner c of a w x h box with top-left (x, y): bit 0 the right side, bit 1
// the bottom.
Point corner(int32_t c, int32_t x, int32_t y, int32_t w, int32_t h) {
  return {(c & 1) != 0 ? x + w - 1 : x, (c & 2) != 0 ? y + h - 1 : y};
}

// The bands a shaped wall blocks in, tested against a corner's sweep from
// its current to its new point.
struct Sweep {
  int32_t point, minX, maxX, minY, maxY, left, top;
  bool upper() const { return (maxY >= top && minY <= top + 15) || ((point & 2) != 0 && minY <= top + 75); }
  bool lower() const {
    return (minY <= top + 60 && maxY >= top + 30) || ((point & 2) == 0 && minY >= top - 30);
  }
  bool left_band() const {
    return (maxX >= left && minX <= left + 15) || ((point & 1) != 0 && minX <= left + 75);
  }
  bool right_band() const {
    return (minX <= left + 60 && maxX >= left + 30) || ((point & 1) == 0 && minX >= left - 30);
  }
};
Sweep sweep(int32_t point, int32_t souX, int32_t souY, int32_t disX, int32_t disY, int32_t mapX,
            int32_t mapY) {
  return {point,
          std::min(souX, disX),
          std::max(souX, disX),
          std::min(souY, disY),
          std::max(souY, disY),
          mapX * grid::kCell,
          mapY * grid::kCell};
}

bool kind_is(const GameLib& app, int32_t toti, int32_t k) {
  return toti <= app.atrWlk[at(k)] && app.atrWlkCnt[at(k)] >= 1;
}

// The shape test of a wall cell, chosen by its walk index alone.
int32_t shape_test(gameSystem& gs, GameLib& app, int32_t e, int32_t c, Point sou, Point dis, int32_t x,
                   int32_t y, int32_t w, int32_t h, int32_t mapX, int32_t mapY) {
  const auto& atr = app.atrWlk;
  if (e <= atr[11]) return hedge_hit_chk(gs, app, e, c, sou.x, sou.y, dis.x, dis.y, mapX, mapY);
  if (e <= atr[15]) return L_hit_chk(gs, app, e, c, sou.x, sou.y, dis.x, dis.y, mapX, mapY);
  if (e <= atr[19]) return blk_hit_chk(gs, app, e, c, x, y, w - 1, h - 1, mapX, mapY);
  return e;
}

}  // namespace

// ------------------------------------------------------------ map cells

int32_t move_ok_hit_get(gameSystem&, GameLib& app) {
  return app.atrWlk[1] < 1 ? 0 : app.atrWlk[1] - 1;
}

int32_t map_hit_get(gameSystem& gs, GameLib& app, int32_t num, int32_t mx, int32_t my) {
  note_ship_water(app, mx, my);
  int32_t r = map_data_get(gs, app, mx, my);
  if (num != app.plyIdx) return r;
  if (kotei_flo_chk(gs, app, mx, my) == 1) r = move_ok_hit_get(gs, app);
  const int32_t travel = app.scr_flg[kTravelFlag];
  if (travel == kOnFoot || app.ship_chk_cancel != 0) return r;
  if (travel == kAirship) return move_ok_hit_get(gs, app);
  // The ship: water opens, land and what lies past the walls are refused.
  const auto& atr = app.atrWlk;
  if (atr[21] <= r && r <= atr[3]) return move_ok_hit_get(gs, app);
  if (r <= atr[1]) return atr[1];
  return app.map_hit_umi == 1 ? r : atr[1];
}

int32_t kotei_flo_chk(gameSystem&, GameLib& app, int32_t mx, int32_t my) {
  int32_t seen = 0;
  for (size_t i = 0; i < kKoteiFloors && seen < app.kotei_flo_cnt; ++i) {
    if (app.kotei_flo_num[i] == -1) continue;
    ++seen;
    if (app.kotei_flo_x[i] <= mx && mx < app.kotei_flo_x[i] + app.kotei_flo_sx[i] &&
        app.kotei_flo_y[i] <= my && my < app.kotei_flo_y[i] + app.kotei_flo_sy[i])
      return 1;
  }
  return 0;
}

int32_t map_over_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t mx, int32_t my) {
  if (app.scr_hensu[save_var::kSplitViews] != 0) {
    const int32_t v = gctrl_v2_chr_view_idx_area_get(gs, app, num);
    if (v >= 0 && v < static_cast<int32_t>(app.v2_scr_min_x.size())) {
      const auto i = at(v);
      const bool inside = app.v2_scr_min_x[i] / grid::kCell <= mx && mx < app.v2_scr_max_x[i] / grid::kCell &&
                          app.v2_scr_min_y[i] / grid::kCell <= my && my < app.v2_scr_max_y[i] / grid::kCell;
      return inside ? 0 : 1;
    }
  }
  return (mx >= 0 && mx < app.map_size_x && my >= 0 && my < app.map_size_y) ? 0 : 1;
}

// ------------------------------------------------------------- step test

int32_t mov_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t vec,
                    int32_t mod) {
  const auto& atr = app.atrWlk;
  if (!slot_ok(num) || vec < 0 || vec >= static_cast<int32_t>(move_point_tbl.size())) return atr[1];
  const auto s = at(num);
  if (app.gchr_move_type[s] == kNoCollision) return 0;
  const int32_t w = app.gchr_atr_size_x[s], h = app.gchr_atr_size_y[s];
  const int32_t ox = app.gchr_object_x[s], oy = app.gchr_object_y[s];
  const auto probes = move_point_tbl[at(vec)];
  const int32_t n = static_cast<int32_t>(std::min<size_t>(probes.size(), 3));
  std::array<int32_t, 3> e{}, lv{};
  const bool monster = app.gchr_char_type[s] == kFieldMonster;

  int32_t result = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t c = probes[at(i)] & 3;
    const Point dis = corner(c, x, y, w, h), sou = corner(c, ox, oy, w, h);
    if (dis.x < 0 || dis.y < 0 || map_over_chk(gs, app, num, dis.x / grid::kCell, dis.y / grid::kCell) == 1) {
      result = atr[1];
      break;
    }
    const int32_t mapX = dis.x / grid::kCell, mapY = dis.y / grid::kCell;
    int32_t r = map_hit_get(gs, app, num, mapX, mapY);
    e[at(i)] = r;
    lv[at(i)] = app.gchr_height[s][at(c)];

    if (app.gchr_move_type[s] != kNoHeights) {
      const int32_t t = level_of(app, mapX, mapY);
      if (lv[at(i)] != t) {
        int32_t d = lv[at(i)] - t;
        if (d < 0) {  // climbing: the stair is the cell the corner leaves
          e[at(i)] = map_hit_get(gs, app, num, sou.x / grid::kCell, sou.y / grid::kCell);
          d = -d;
        }
        if (d == 1 && stair(app, e[at(i)]))
          lv[at(i)] = t;
        else
          r = atr[1];
      }
    }

    if (app.gchr_char_type[s] == kStairStopper && r < atr[23]) {
      result = r | kHitMark;
      break;
    }

    if (r > atr[22]) {
      int32_t hedge_end = atr[11];
      if (hedge_end == 0) hedge_end = atr[10];
      if (hedge_end == 0) hedge_end = atr[9];
      int32_t a = r;
      if (r <= hedge_end && app.atrCnt_hedge_hit >= 1)
        a = hedge_hit_chk(gs, app, r, c, sou.x, sou.y, dis.x, dis.y, mapX, mapY);
      else if (r <= atr[15] && app.atrCnt_L_hit >= 1)
        a = L_hit_chk(gs, app, r, c, sou.x, sou.y, dis.x, dis.y, mapX, mapY);
      else if (r <= atr[19] && app.atrCnt_blk_hit >= 1)
        a = blk_hit_chk(gs, app, r, c, x, y, w - 1, h - 1, mapX, mapY);
      if (a < 0) r = 0;  // the wall's shape misses the box
    }

    if (r >= atr[1]) {
      // Blocked.  A kind-0 character stopped at its leading corner still
      // reports a character or warp object at its second corner.
      result = r;
      if (vec <= 3 && i == 0 && n >= 2 && app.gchr_char_type[s] == 0) {
        const Point p = corner(probes[1] & 3, x, y, w, h);
        if (chr_hit_chk_sub(gs, app, num, p.x, p.y, 0, 0, -1) >= 1) {
          app.ply_hit_mst = 1;
          result = kHitMark;
        } else if (gctrl_ex_worp_hit_chk(gs, app, num, p.x, p.y) == 0) {
          result |= kHitMark;
        }
      }
      break;
    }

    if (monster && app.gchr_move_type[s] != kKeepsWebs && atr[3] >= 1 && atr[21] <= r && r <= atr[3]) {
      COBWEB_TCB* web = pos_cobweb_tcb_get(gs, app, mapX * grid::kCell, mapY * grid::kCell);
      if (web == nullptr || web->ptn_mem == -1) {
        result = atr[1];
        break;
      }
      if (web->ptn != -1) return atr[23];                 // walks over the web
      if (app.gchr_spc[s] == 0) web->ptn = web->ptn_mem;  // spins the cut web again
      result = atr[1];
      break;
    }

    const int32_t v = chr_hit_chk_sub(gs, app, num, dis.x, dis.y, 2, 0, -1);
    if (v >= 0) {
      if (num == app.plyIdx && slot_ok(v) && app.gchr_char_type[at(v)] == kFieldMonster) app.ply_hit_mst = 1;
      result = r | kHitMark;
      break;
    }
    if (gctrl_ex_worp_hit_chk(gs, app, num, dis.x, dis.y) == 0) {
      result = r | kHitMark;
      break;
    }
    result = r;
  }

  result &= ~kAltBit;
  if ((result & kHitMark) != 0 || result >= atr[1]) return result;
  for (int32_t j = 1; j < n; ++j)
    if (e[0] >= atr[23] && e[at(j)] >= atr[23] && lv[0] != lv[at(j)]) return kMixedLevels;
  if (mod == 0)
    for (int32_t i = 0; i < n; ++i)
      app.gchr_height[s][at(probes[at(i)] & 3)] = static_cast<int8_t>(lv[at(i)]);
  return result;
}

// ------------------------------------------------------------ wall shapes

int32_t hedge_hit_chk(gameSystem&, GameLib& app, int32_t toti, int32_t point, int32_t souX, int32_t souY,
                      int32_t disX, int32_t disY, int32_t mapX, int32_t mapY) {
  const Sweep sw = sweep(point, souX, souY, disX, disY, mapX, mapY);
  bool hit;
  if (kind_is(app, toti, 8))
    hit = sw.upper();
  else if (kind_is(app, toti, 9))
    hit = sw.lower();
  else if (kind_is(app, toti, 10))
    hit = sw.left_band();
  else if (kind_is(app, toti, 11))
    hit = sw.right_band();
  else
    return toti;  // no shape of its own: the whole cell blocks
  return hit ? toti : -1;
}

int32_t L_hit_chk(gameSystem&, GameLib& app, int32_t toti, int32_t point, int32_t souX, int32_t souY,
                  int32_t disX, int32_t disY, int32_t mapX, int32_t mapY) {
  const Sweep sw = sweep(point, souX, souY, disX, disY, mapX, mapY);
  const auto& atr = app.atrWlk;
  bool hit;
  if (kind_is(app, toti, 13))
    hit = toti <= atr[12] ? (sw.upper() || sw.left_band()) : (sw.upper() || sw.right_band());
  else if (kind_is(app, toti, 15))
    hit = toti <= atr[14] ? (sw.lower() || sw.left_band()) : (sw.lower() || sw.right_band());
  else
    return toti;
  return hit ? toti : -1;
}

int32_t blk_hit_chk(gameSystem&, GameLib& app, int32_t toti, int32_t, int32_t x, int32_t y, int32_t sizX,
                    int32_t sizY, int32_t mapX, int32_t mapY) {
  const int32_t left = mapX * grid::kCell, top = mapY * grid::kCell;
  // The block's columns and rows: left or right band, upper or lower band.
  bool right, bottom;
  if (kind_is(app, toti, 16))
    right = false, bottom = false;
  else if (kind_is(app, toti, 17))
    right = true, bottom = false;
  else if (kind_is(app, toti, 18))
    right = false, bottom = true;
  else if (kind_is(app, toti, 19))
    right = true, bottom = true;
  else
    return toti;
  const int32_t bx1 = right ? left + 30 : left, bx2 = right ? left + 60 : left + 15;
  const int32_t by1 = bottom ? top + 30 : top, by2 = bottom ? top + 60 : top + 15;
  const bool overlap = x <= bx2 && x + sizX >= bx1 && y <= by2 && y + sizY >= by1;
  return overlap ? toti : -1;
}

// ------------------------------------------------------- neighbour cells

namespace {

Point neighbour(int32_t cx, int32_t cy, int32_t muki, int32_t d) {
  switch (muki) {
    case 0:
    case 4:
      return {cx + d, cy};
    case 1:
    case 5:
      return {cx, cy - d};
    case 2:
    case 6:
      return {cx - d, cy};
    case 3:
    case 7:
      return {cx, cy + d};
    default:
      return {cx, cy};
  }
}

}  // namespace

int32_t hit_chk(gameSystem&, GameLib& app, int32_t x, int32_t y, int32_t muki, int32_t chrDis) {
  const Point p = neighbour(x / grid::kCell, y / grid::kCell, muki, chrDis / grid::kCell);
  app.hitX = static_cast<int16_t>(p.x * grid::kCell);
  app.hitY = static_cast<int16_t>(p.y * grid::kCell);
  // The scripted mover's characters may walk into the wrapped copy of the map.
  const bool out = p.x < 0 || p.y < 0 || p.x >= 2 * app.map_size_x || p.y >= 2 * app.map_size_y;
  return out ? 256 : 0;
}

int32_t hit_chk2(gameSystem&, GameLib& app, int32_t x, int32_t y, int32_t muki, int32_t chrDis) {
  const int32_t cel = app.map_cel_size > 0 ? app.map_cel_size : grid::kCell;  // unset before the first map
  const Point p = neighbour(x / cel, y / cel, muki, chrDis / cel);
  app.hitX = static_cast<int16_t>(p.x * cel);
  app.hitY = static_cast<int16_t>(p.y * cel);
  if (p.x < 0 || p.y < 0 || p.x >= map_w(app) || p.y >= map_h(app)) return 255;
  return app.map_data[at(p.x)][at(p.y)] & 0xFF;
}

int32_t get_muki_atr(gameSystem&, GameLib&, int32_t hit, int32_t muki) {
  switch (muki) {
    case 0:
      return ((hit >> 2) & 12) | (hit & 3);
    case 1:
      return (hit >> 4) & 15;
    case 2:
      return ((hit >> 4) & 12) | ((hit >> 2) & 3);
    case 3:
      return hit & 15;
    default:
      return 0;
  }
}

// ------------------------------------------------------- whole box, heights

int32_t land_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y) {
  if (!slot_ok(num)) return 0;
  const auto s = at(num);
  const auto& atr = app.atrWlk;
  const int32_t w = app.gchr_atr_size_x[s], h = app.gchr_atr_size_y[s];
  bool high_stair = false;
  for (int8_t c8 : move_point_tbl2[at(app.gchr_muki[s] & 3)]) {
    const int32_t c = c8 & 3;
    const Point dis = corner(c, x, y, w, h), sou = corner(c, app.gchr_x[s], app.gchr_y[s], w, h);
    if (dis.x < 0 || dis.y < 0) return 0;
    const int32_t mapX = dis.x / grid::kCell, mapY = dis.y / grid::kCell;
    if (map_over_chk(gs, app, num, mapX, mapY) == 1) return 0;
    int32_t e = map_hit_get(gs, app, num, mapX, mapY);
    const int32_t t = level_of(app, mapX, mapY);
    const int32_t from = map_hit_get(gs, app, num, sou.x / grid::kCell, sou.y / grid::kCell);
    if (e >= atr[23] && from >= atr[23] && app.gchr_height[s][at(c)] != t) return 0;
    if (t == 15) {
      if (stair(app, e)) high_stair = true;
    } else if (e > atr[22]) {
      if (shape_test(gs, app, e, c, sou, dis, x, y, w, h, mapX, mapY) < 0) e = 0;
    }
    if (e >= atr[1]) return 0;
  }
  return high_stair ? 0 : 1;
}

void chr_height_set(gameSystem&, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return;
  const auto s = at(num);
  if ((app.gchr_flg2[s] & gchr2::kHeightsFixed) != 0) return;
  const int32_t w = app.gchr_atr_size_x[s], h = app.gchr_atr_size_y[s];
  for (int32_t c = 0; c < 4; ++c) {
    const Point p = corner(c, app.gchr_object_x[s], app.gchr_object_y[s], w, h);
    if (p.x < 0 || p.y < 0) continue;
    const int32_t mx = p.x / grid::kCell, my = p.y / grid::kCell;
    if (mx >= map_w(app) || my >= map_h(app)) continue;
    app.gchr_height[s][at(c)] = static_cast<int8_t>(level_of(app, mx, my));
  }
}

}  // namespace game
