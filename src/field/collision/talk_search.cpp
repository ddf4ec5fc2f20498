// What lies in front of or under a field character: the person to talk to,
// the character the next step meets, and the hole, slip or trigger floor
// under the box.  A few corners of the box are probed and the candidate
// nearest the character's centre wins.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "data/tables/field_tables.h"
#include "field/characters/char_draw.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "field/player/player.h"

namespace game {

namespace {

// Search modes; bit 0x100 on the talk mode skips the warp-object test.
constexpr int32_t kTalk = 0, kNextStep = 1, kFloorUnder = 3, kFloorAt = 99;
constexpr int32_t kNoWarpTest = 0x100, kPointProbe = 0x80;

constexpr int32_t kKindMonster = 1, kKindPerson = 2, kKindPerson2 = 9;
constexpr int32_t kRuleMovingFloor = 5;
constexpr int32_t kNoSnap = 127;

// Within this of a trigger cell's centre the box stands on it.
constexpr int32_t kTriggerReach = 16;
// A box this far past the other's size is out of reach of a plain search.
constexpr int32_t kReachSlack = 7;

enum class Tag { kFloor, kChar, kWarpChar };

struct Candidate {
  int32_t value = -1;
  int32_t x = 0, y = 0;  // the probe point, or the cell
  Tag tag = Tag::kFloor;
};

bool slot_ok(int32_t k) {
  return in_range(k, cap::kFieldChars);
}

int64_t iabs(int64_t v) {
  return v < 0 ? -v : v;
}

int64_t hypot_floor(int64_t a, int64_t b) {
  return collision_slots::isqrt(static_cast<uint64_t>(a * a) + static_cast<uint64_t>(b * b));
}

struct Point {
  int32_t x, y;
};

Point corner(int32_t c, int32_t x, int32_t y, int32_t w, int32_t h) {
  return {(c & 1) != 0 ? x + w - 1 : x, (c & 2) != 0 ? y + h - 1 : y};
}

bool person(const GameLib& app, int32_t k) {
  const int32_t t = app.gchr_char_type[at(k)];
  return t == kKindPerson || t == kKindPerson2;
}

}  // namespace

int32_t talk_chk_sub(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t vec,
                     int32_t mode, int32_t not_chk, int32_t dist) {
  if (!slot_ok(num)) return -1;
  const auto n = at(num);
  const int32_t c = mode & ~kNoWarpTest;
  const bool floor = c == kFloorUnder || c == kFloorAt;
  if (!floor && c != kTalk && c != kNextStep) return -1;
  const bool vec_ok = vec >= 0 && vec < static_cast<int32_t>(move_point_tbl.size());
  const int32_t W = app.gchr_atr_size_x[n], H = app.gchr_atr_size_y[n];

  int32_t px = x, py = y;
  if (c == kNextStep && vec_ok) {
    px += dir_unit_tbl[at(vec)][0] * app.gchr_spd[n];
    py += dir_unit_tbl[at(vec)][1] * app.gchr_spd[n];
  }

  // The whole box is probed for the floors, on a moving floor and during
  // the player's field effect; otherwise the leading corners of the step.
  const bool whole = floor || (app.gchr_flg[n] & gchr::kRidingFloor) != 0 ||
                     (num == 0 && app.ply_efe_num == 1 && app.ply_efe_cnt >= 1);
  std::array<int8_t, 4> probes{};
  size_t probe_count = 0;
  int32_t ride = -1;
  if (whole) {
    probes = move_point_tbl2[at(app.gchr_muki[n] & 3)];
    probe_count = 4;
    ride = mov_flo_dis_chk(gs, app, num, 0, 0);
  } else {
    if (!vec_ok) return -1;
    const std::span<const int8_t> row = move_point_tbl[at(vec)];
    probe_count = std::min<size_t>(c == kNextStep ? row.size() : 2, std::min<size_t>(row.size(), 4));
    for (size_t i = 0; i < probe_count; ++i) probes[i] = row[i];
  }

  const auto& atr = app.atrWlk;
  // The floors run up to the trigger floors' bound; a set without trigger
  // tiles ends with the slip floors, one without either with the holes.
  const int32_t floor_top = atr[7] != 0 ? atr[7] : (atr[5] != 0 ? atr[5] : atr[3]);
  std::array<Candidate, 4> cand{};
  size_t cand_count = 0;
  std::array<int32_t, 4> hole_corners{};
  size_t hole_corner_count = 0;
  int32_t holes = 0, slips = 0;
  bool slip_stored = false;

  for (size_t i = 0; i < probe_count; ++i) {
    const int32_t k = probes[i] & 3;
    const Point p = corner(k, px, py, W, H);
    // Off the map a probe sees nothing; -59 to -1 still lie in cell 0.
    if (p.x < -59 || p.y < -59 || p.x / grid::kCell >= app.map_size_x || p.y / grid::kCell >= app.map_size_y)
      continue;
    const int32_t mx = p.x / grid::kCell, my = p.y / grid::kCell;

    if (!floor) {
      app.worp_ret = -1;
      int32_t s = -1;
      if (c == kNextStep) {
        s = chr_hit_chk_sub(gs, app, num, p.x, p.y, 0, 0, not_chk);
        if (s < 1 || !slot_ok(s)) continue;  // the player is never what a step meets
      } else {
        s = gctrl_chr_idx_search_sub(gs, app, num, p.x, p.y, mode | kPointProbe, 0);
        if (!slot_ok(s) || !person(app, s)) continue;
        if (!chk_scr_area(gs, app, s, app.gchr_x[at(s)], app.gchr_y[at(s)], 0, 0)) continue;
      }
      const Tag tag = app.worp_ret != -1 && s == app.worp_chr_idx ? Tag::kWarpChar : Tag::kChar;
      cand[cand_count++] = {s, p.x, p.y, tag};
      continue;
    }

    const int32_t w = map_hit_get(gs, app, num, mx, my);
    if (w < 1 || w < atr[21] || w > floor_top) continue;
    const int32_t rx = c == kFloorAt ? px : app.gchr_x[n];
    const int32_t ry = c == kFloorAt ? py : app.gchr_y[n];
    const int32_t dx = static_cast<int32_t>(iabs(int64_t{rx} + W / 2 - (mx * grid::kCell + 30)));
    const int32_t dy =
        static_cast<int32_t>(iabs(int64_t{my} * grid::kCell + 30 - (int64_t{ry} + H / 2 + H / 4)));

    if (w <= atr[3]) {
      app.worp_on_flg = 1;
      // A slip floor at the first corner gives way to a hole at the second.
      if (i == 1 && slip_stored && cand_count > 0 && cand[0].value <= atr[5] && cand[0].value > atr[3]) {
        cand_count = 0;
        slip_stored = false;
      }
      if (ride >= 1) break;  // the floor carries the character over it
      const int32_t lim = (num == 0 || num == 1) && app.now_mov_flg >= 1 ? 15 : 30;
      if (holes == 0 && (dx > lim || dy > lim)) continue;
      cand[cand_count++] = {w, mx, my, Tag::kFloor};
      hole_corners[hole_corner_count++] = k;
      if (num == app.plyIdx && i != 0 && holes == 0) ++holes;
      ++holes;
    } else if (w <= atr[5]) {
      if (i != 0 && !slip_stored) continue;
      cand[cand_count++] = {w, mx, my, Tag::kFloor};
      slip_stored = true;
      ++slips;
    } else {
      if (dx > kTriggerReach || dy > kTriggerReach) continue;
      cand[cand_count++] = {w, mx, my, Tag::kFloor};
      break;
    }
  }
  if (cand_count == 0) return -1;

  // The nearest candidate to the character's own centre.  A radius of 0 or
  // less would refuse every candidate, so it is taken from the sizes too.
  const int64_t qx = int64_t{app.gchr_x[n]} + W / 2, qy = int64_t{app.gchr_y[n]} + H / 2;
  int64_t reach = dist;
  int32_t chosen = -1;
  for (size_t i = 0; i < cand_count; ++i) {
    const Candidate& e = cand[i];
    int64_t bx = 0, by = 0, bw = grid::kCell, bh = grid::kCell;
    if (e.tag == Tag::kFloor) {
      bx = int64_t{e.x} * grid::kCell;
      by = int64_t{e.y} * grid::kCell;
    } else {
      const auto s = at(e.value);
      bx = app.gchr_object_x[s];
      by = app.gchr_object_y[s];
      bw = app.gchr_atr_size_x[s];
      bh = app.gchr_atr_size_y[s];
    }
    if (i == 0 && reach <= 0) reach = hypot_floor(bw / 2 + W / 2, bh / 2 + H / 2);
    const int64_t d = hypot_floor(qx - (bx + bw / 2), qy - (by + bh / 2));
    if (d < reach) {
      chosen = static_cast<int32_t>(i);
      reach = d;
      if (c == kFloorUnder) {
        app.chr_eve_pos_x = static_cast<int16_t>(bx);
        app.chr_eve_pos_y = static_cast<int16_t>(by);
      }
    }
  }
  if (chosen < 0) return -1;
  const Candidate& got = cand[at(chosen)];

  if (!floor) {
    const int32_t r = got.value;
    const auto s = at(r);
    if (person(app, r)) {
      if (app.gchr_move_type[s] == kRuleMovingFloor) {
        if (num == app.plyIdx) app.gchr_flg[n] |= gchr::kRidingFloor;
        return r;
      }
      if (got.tag == Tag::kWarpChar) {
        const int64_t hw = app.gchr_atr_size_x[s] / 2, hh = app.gchr_atr_size_y[s] / 2;
        const bool over = iabs(qx - (app.gchr_x[s] + hw)) <= hw && iabs(qy - (app.gchr_y[s] + hh)) <= hh;
        return over ? r : -1;
      }
      return r;
    }
    if (app.gchr_char_type[s] != kKindMonster) {
      // Out of reach, only what can be lifted still answers.
      if (reach > int64_t{app.gchr_atr_size_x[s]} + kReachSlack &&
          reach > int64_t{app.gchr_atr_size_y[s]} + kReachSlack)
        return app.gchr_weight[s] % 10 != 0 ? r : -1;
    }
    return r;
  }

  const int32_t w = got.value;
  if (w <= atr[3]) {
    const int32_t web = cobweb_pos_chk(gs, app, got.x * grid::kCell, got.y * grid::kCell);
    if (c == kFloorAt || web != -1) return web == -1 ? w : -1;
    if (holes > 3) {
      app.chr_eve_pos_x = app.gchr_x[n];
      app.chr_eve_pos_y = app.gchr_y[n];
    } else if (holes >= 2 && hole_corner_count >= 2) {
      // Two corners over the hole: fall from the edge they share.
      const int32_t gx = app.gchr_x[n], gy = app.gchr_y[n];
      int32_t fx = gx, fy = gy;
      switch (chr_ver_chk_tbl[at(hole_corners[0])][at(hole_corners[1])]) {
        case 0:
          fx = (gx + W - 1) / grid::kCell * grid::kCell;
          break;
        case 1:
          fy = gy / grid::kCell * grid::kCell;
          break;
        case 2:
          fx = gx / grid::kCell * grid::kCell;
          break;
        case 3:
          fy = (gy + H - 1) / grid::kCell * grid::kCell;
          break;
        case kNoSnap:
        default:
          break;
      }
      app.chr_eve_pos_x = static_cast<int16_t>(fx);
      app.chr_eve_pos_y = static_cast<int16_t>(fy);
    }
    return w;
  }
  if (w <= atr[5]) {
    const bool across = (app.gchr_muki[n] & 1) == 0;
    return slips >= (across ? 4 : 2) ? w : -1;
  }
  return w;
}

}  // namespace game
