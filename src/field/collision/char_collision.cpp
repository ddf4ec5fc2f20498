// Which field character stands at a point or in a box, how a refused step
// slides round the corner of an obstacle, and the reach and level tests of
// two characters.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "data/tables/field_tables.h"
#include "field/characters/char_draw.h"
#include "field/characters/characters.h"
#include "field/characters/key_lookups.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "state/save_map.h"

namespace game {

namespace {

using collision_slots::char_count;
using collision_slots::slot_ok;

// Character kinds and movement rules the searches tell apart.
constexpr int32_t kKindPlain = 0, kKindMonster = 1, kKindPerson = 2, kKindSolid = 3, kKindPusher = 4,
                  kKindPerson2 = 9;
constexpr int32_t kRuleGhost = 5, kRuleBig = 9, kRuleMembers = 11;

// gchr_flg
constexpr int32_t kNoSlide2 = 0x40000;

constexpr int32_t kNearView = 120;  // margin of the view test of the point search
constexpr int32_t kSlowSpeed = 16;  // below it a mover makes no straight try
constexpr int32_t kReach = 8;       // units of the same-level reach test
// Bits added to the `mode` of the slot search: the first leaves out its warp test, the second
// tests the bare point instead of the mover's box. Both are masked off before the rest of `mode`
// picks the scan order.
constexpr int32_t kFarWarp = 0x100, kPointProbe = 0x80;

bool person(const GameLib& app, int32_t k) {
  const int32_t t = app.gchr_char_type[at(k)];
  return t == kKindPerson || t == kKindPerson2;
}

// The box of k holds the point (px, py); right and bottom edges outside.
bool holds(const GameLib& app, int32_t k, int32_t px, int32_t py) {
  const int32_t l = app.gchr_x[at(k)], t = app.gchr_y[at(k)];
  return l <= px && px < l + app.gchr_atr_size_x[at(k)] && t <= py && py < t + app.gchr_atr_size_y[at(k)];
}

// One equal pair among the corner heights is enough, so on uneven ground two characters meet as
// soon as they share a single level.
bool heights_meet(const GameLib& app, int32_t a, int32_t b) {
  for (const int8_t ha : app.gchr_height[at(a)])
    for (const int8_t hb : app.gchr_height[at(b)])
      if (ha == hb) return true;
  return false;
}

// Both tests are needed to let a step through; the look-ahead of the walking step refuses by the
// same two.
bool walk_ok(const GameLib& app, int32_t r) {
  return (r & kHitMark) == 0 && r < app.atrWlk[1];
}

// The candidate of the slide moved on a further 15 units the way the
// character is walking, so that the slide leaves room ahead.
void slide_probe(const GameLib& app, int32_t num, int32_t& px, int32_t& py) {
  // The walking direction picks the axis, not the slide's: 0 right, 1 up, 2 left, 3 down, with y
  // growing downward. Walking right, a candidate x of 105 is probed at 120.
  switch (app.gchr_move_muki[at(num)]) {
    case 0:
      px += grid::kSub;
      break;
    case 1:
      py -= grid::kSub;
      break;
    case 2:
      px -= grid::kSub;
      break;
    case 3:
      py += grid::kSub;
      break;
    default:
      break;
  }
}

}  // namespace

// Gives the second point a big mover has to test: one cell back on the axis across its walk, x for
// `cod` 0 and y for `cod` 1. There is one only when `pos` lies beyond the character's own left or
// top edge; 0 stands for none.
int32_t bos_correc_pos(gameSystem&, GameLib& app, int32_t num, int32_t cod, int32_t pos) {
  if (!slot_ok(num)) return 0;
  const bool vertical = (app.gchr_move_muki[at(num)] & 1) != 0;
  if (cod == 0) return vertical && pos > app.gchr_x[at(num)] ? pos - grid::kCell : 0;
  if (cod == 1) return !vertical && pos > app.gchr_y[at(num)] ? pos - grid::kCell : 0;
  return 0;
}

// Answers 0 only for a cell whose low 12 bits lie from atrWlk[21] to atrWlk[3], both included, and
// 1 for other floor.
int32_t nul_floor_chk(gameSystem&, GameLib& app, int32_t x, int32_t y) {
  // The column is checked against map_data.size() before map_data[0] is measured, so an empty map
  // ends in the early return.
  const int32_t mx = x / grid::kCell, my = y / grid::kCell;
  // Off the map there is no hole or water to stand on.
  if (mx < 0 || my < 0 || mx >= app.map_size_x || my >= app.map_size_y ||
      mx >= static_cast<int32_t>(app.map_data.size()) || my >= static_cast<int32_t>(app.map_data[0].size()))
    return 1;
  const int32_t w = app.map_data[at(mx)][at(my)] & 0xFFF;
  return w >= app.atrWlk[21] && w <= app.atrWlk[3] ? 0 : 1;
}

// Gives the slot of the character that the point (x, y) runs into, or -1. A candidate passes the
// skip rules before its box is tested, and the first hit in scan order wins, so `chk_mode` decides
// who answers where boxes overlap. Boxes are taken where characters stand now, not at their
// targets.
int32_t chr_hit_chk_sub(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t mod,
                        int32_t chk_mode, int32_t not_chk) {
  if (!slot_ok(num)) return -1;
  const auto n = at(num);
  if (app.air_ship_ofy >= 1 && num == app.plyIdx) return -1;  // flying over everyone
  if ((app.gchr_flg2[n] & gchr2::kPassAll) != 0) return -1;

  const int32_t count = char_count(app);
  const bool members_only = app.gchr_move_type[n] == kRuleMembers;
  std::array<int32_t, cap::kFieldChars> order{};
  int32_t scan = 0;
  if (members_only) {
    order[0] = 1;
    order[1] = 0;
    scan = 2;
  } else if (chk_mode == 1) {
    for (int32_t k = count - 1; k >= 0; --k) order[at(scan++)] = k;
  } else {
    for (int32_t k = 0; k < count; ++k) order[at(scan++)] = k;
  }
  // With only the two members on the field they are tested whatever shows.
  const bool members_field = members_only || count == 2;
  // The partner is left out of the search unless the mover has the ghost rule or is a pusher, or
  // the party is split and `mod` is neither 0 nor 2.
  const bool sub_may_hit =
      app.gchr_move_type[n] == kRuleGhost || app.gchr_char_type[n] == kKindPusher ||
      (mod != 0 && mod != 2 && (app.scr_hensu[save_var::kFieldPlayerBits] & ply_state::kApart) != 0);
  const bool companion = ply_npc_chk(app) != 0;
  const int32_t companion_slot = companion ? ply_npc_get(app) : -1;

  // Both stay 0 under other rules, which switches off the second-cell tests in the loop. For a big
  // mover at most one is set, as one needs a vertical walk and the other a horizontal one.
  int32_t big_x = 0, big_y = 0;
  if (app.gchr_move_type[n] == kRuleBig) {
    big_x = bos_correc_pos(gs, app, num, 0, x);
    big_y = bos_correc_pos(gs, app, num, 1, y);
  }

  for (int32_t i = 0; i < scan; ++i) {
    const int32_t k = order[at(i)];
    const auto s = at(k);
    if (k == not_chk || k == num || k == app.ply_act_num) continue;
    if (chk_mode != 0 && app.gchr_move_type[s] == kRuleBig) continue;
    // The partner passes through the controlled character, who in turn passes through a companion;
    // otherwise party figures standing on one place would block each other.
    if (num == app.ply_sub_num && k == app.plyIdx) continue;
    if (companion && k == companion_slot && num == app.plyIdx) continue;
    if (k == app.ply_sub_num && !sub_may_hit) continue;
    if ((app.gchr_flg[n] & gchr::kSkipCarrier) != 0 && k == app.gchr_bur_chr[n]) continue;
    if (!members_field) {
      if (!chk_scr_area(gs, app, k, app.gchr_x[s], app.gchr_y[s], kNearView, 0)) continue;
      if (!gchr_chk_life(gs, app, k)) continue;
      if ((app.gchr_flg[s] & gchr::kHidden) != 0 || (app.gchr_flg2[s] & gchr2::kPassAll) != 0) continue;
    }
    // A big mover is two cells wide across its walk: its second cell first.
    if (big_x != 0 && holds(app, k, big_x, y)) return k;
    // A hit on the second cell returns at once, ahead of the person, height and image tests below.
    if (big_y != 0 && holds(app, k, x, big_y)) return k;

    if (person(app, k)) {
      // People step aside for the party; only a field monster's own step meets them.
      if (mod == 2 && app.gchr_char_type[n] == kKindMonster && holds(app, k, x, y)) return k;
      continue;
    }
    if (!holds(app, k, x, y)) continue;
    // The flag on either of the two is enough to demand a shared height.
    if (((app.gchr_flg2[n] | app.gchr_flg2[s]) & gchr2::kHeightMatch) != 0 && !heights_meet(app, num, k))
      continue;
    // A character without an image still blocks, unless it is not of the solid kind and its cell
    // is one for which nul_floor_chk answers 0.
    if (app.gchr_image_num[s] != 0 || app.gchr_char_type[s] == kKindSolid ||
        nul_floor_chk(gs, app, app.gchr_x[s], app.gchr_y[s]) == 1)
      return k;
  }
  return -1;
}

// Places the whole box of `num` at (x, y) and gives the highest slot it overlaps, people left out.
// Touching edges do not count: a box 60 wide at x 0 misses a neighbour starting at 60 but meets
// one at 59.
int32_t chr_hit_chk2(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y) {
  if (!slot_ok(num)) return -1;
  const int32_t w = app.gchr_atr_size_x[at(num)], h = app.gchr_atr_size_y[at(num)];
  for (int32_t k = char_count(app) - 1; k >= 0; --k) {
    const auto s = at(k);
    if (k == num || k == app.ply_act_num || k == app.ply_sub_num) continue;
    if (!gchr_chk_life(gs, app, k) || (app.gchr_flg[s] & gchr::kHidden) != 0 || person(app, k)) continue;
    if (app.gchr_x[s] + app.gchr_atr_size_x[s] > x && app.gchr_y[s] + app.gchr_atr_size_y[s] > y &&
        x + w > app.gchr_x[s] && y + h > app.gchr_y[s])
      return k;
  }
  return -1;
}

// Like chr_hit_chk2, but limited to the view and a little more forgiving. `mod` 0 leaves out
// people; `mod` 2 goes through all slots, counts the hits in squ_hit_cnt and gives the first one
// found. Under other modes the first hit returns at once and the count stays 0.
int32_t squ_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t mod) {
  app.squ_hit_cnt = 0;
  if (!slot_ok(num)) return -1;
  const int32_t w = app.gchr_atr_size_x[at(num)], h = app.gchr_atr_size_y[at(num)];
  int32_t first = -1;
  for (int32_t k = char_count(app) - 1; k >= 0; --k) {
    const auto s = at(k);
    if (k == num || k == app.ply_act_num || k == app.ply_sub_num) continue;
    if (!chk_scr_area(gs, app, k, app.gchr_x[s], app.gchr_y[s], 0, 0)) continue;
    if (!gchr_chk_life(gs, app, k) || (app.gchr_flg[s] & gchr::kHidden) != 0) continue;
    const bool p = person(app, k);
    if (mod == 0 && p) continue;
    const int32_t l = app.gchr_x[s], t = app.gchr_y[s];
    // People measure a full cell here whatever their own size says.
    const int32_t r = l + (p ? grid::kCell : app.gchr_atr_size_x[s]) - 1;
    const int32_t b = t + (p ? grid::kCell : app.gchr_atr_size_y[s]) - 1;
    // The mover's box is drawn in by one unit on each side. At x 0 with width 60 it spans 1 to 58,
    // so an obstacle starting at 59 is passed and one at 58 is hit.
    if (x + w - 2 < l || x + 1 > r || y + h - 2 < t || y + 1 > b) continue;
    if (mod != 2) return k;
    ++app.squ_hit_cnt;
    if (first < 0) first = k;
  }
  return first;
}

// Stretches the box of `num` by `siz` toward `vec` (0-3 straight, 4-7 diagonal, otherwise all
// sides) and answers 1 if it then overlaps the box of `trg`.
int32_t chr_wid_range_chk(gameSystem&, GameLib& app, int32_t num, int32_t trg, int32_t vec, int32_t siz) {
  if (!slot_ok(num) || !slot_ok(trg)) return 0;
  int32_t l = app.gchr_x[at(num)], t = app.gchr_y[at(num)];
  int32_t r = l + app.gchr_atr_size_x[at(num)] - 1, b = t + app.gchr_atr_size_y[at(num)] - 1;
  switch (vec) {
    case 0:
      r += siz;
      break;
    case 1:
      t -= siz;
      break;
    case 2:
      l -= siz;
      break;
    case 3:
      b += siz;
      break;
    case 4:
      t -= siz, r += siz;
      break;
    case 5:
      t -= siz, l -= siz;
      break;
    case 6:
      b += siz, l -= siz;
      break;
    case 7:
      b += siz, r += siz;
      break;
    default:
      l -= siz, t -= siz, r += siz, b += siz;
      break;
  }
  const int32_t tl = app.gchr_x[at(trg)], tt = app.gchr_y[at(trg)];
  const int32_t tr = tl + app.gchr_atr_size_x[at(trg)] - 1, tb = tt + app.gchr_atr_size_y[at(trg)] - 1;
  // The edges are inclusive but compared strictly, so sharing a single unit is not enough. With x
  // 0, width 60 and a reach of 8 to the right, r is 67: a target starting at 66 is in reach, one
  // at 67 is not.
  return b > tt && r > tl && l < tr && t < tb ? 1 : 0;
}

// Answers 1 when `chk` is on the level of `num` and within reach toward `muki`. A running
// gchr_mtk_cnt of `chk` or gchr_act_cnt of `num` refuses before anything is measured.
int32_t char_atr_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t muki, int32_t chk) {
  if (!slot_ok(num) || !slot_ok(chk)) return 0;
  if (app.gchr_mtk_cnt[at(chk)] != 0 || app.gchr_act_cnt[at(num)] != 0) return 0;
  // Each character's level is the corner on the side it faces.
  const int8_t hn = app.gchr_height[at(num)][at(app.gchr_muki[at(num)] & 3)];
  const int8_t hc = app.gchr_height[at(chk)][at(app.gchr_muki[at(chk)] & 3)];
  if (hn != hc) return 0;
  // 9999 asks for the level alone, at whatever distance.
  if (muki == 9999) return 1;
  return chr_wid_range_chk(gs, app, num, chk, muki, kReach);
}

// Looks for a way round an obstacle: 1 leaves the new place and direction in nuru_xw, nuru_yw and
// nuru_vec, 2 reports a monster within reach, 0 finds nothing. After a 0 those fields may hold a
// rejected candidate, so they count only with a non-zero answer.
int32_t chr_nuru_move_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t vec, int32_t speed) {
  if (!slot_ok(num) || vec < 0 || vec >= static_cast<int32_t>(nuru_chk_tbl.size())) return 0;
  const auto n = at(num);
  if (app.gchr_char_type[n] != kKindPlain || (app.gchr_flg[n] & (gchr::kOnBelt | kNoSlide2)) != 0 ||
      app.worpWalkOld > 0 || (app.scr_hensu[save_var::kFieldPlayerBits] & ply_state::kLinked) != 0)
    return 0;
  app.nuru_vec = 0;
  const std::span<const NuruRow> rows = nuru_chk_tbl[at(vec)];
  const size_t size = rows.size();
  // Slow movers start behind the first two rows, the straight try and its separator.
  for (size_t i = speed >= kSlowSpeed ? 0 : 2; i < size; ++i) {
    const NuruRow& row = rows[i];
    if (row.dx == kNuruSeparator) {
      if (row.dy == kNuruEndList) return 0;
      continue;  // the straight try or a group found nothing
    }
    // Candidates are cut down to the sub-grid: a sum of 115 becomes 105.
    app.nuru_xw = static_cast<int16_t>((app.gchr_x[n] + row.dx) / grid::kSub * grid::kSub);
    app.nuru_yw = static_cast<int16_t>((app.gchr_y[n] + row.dy) / grid::kSub * grid::kSub);
    app.nuru_vec = row.d;
    // A row is the straight try only if the separator right after it says so; the size test keeps
    // the last row from reading past the list.
    const bool straight =
        i + 1 < size && rows[i + 1].dx == kNuruSeparator && rows[i + 1].dy == kNuruEndStraight;
    if (straight) {
      // A diagonal step tries its grid position with the straight code.
      if (walk_ok(app, mov_hit_chk(gs, app, num, app.nuru_xw, app.nuru_yw, vec & 3, 0))) return 1;
      continue;
    }
    int32_t px = app.nuru_xw, py = app.nuru_yw;
    slide_probe(app, num, px, py);
    // Ground that refuses the probe only drops this row, while the obstacles below can end the
    // whole search.
    if (land_hit_chk(gs, app, num, px, py) == 0) continue;
    const int32_t k = squ_hit_chk(gs, app, num, px, py, 0);
    if (k < 0) {
      if (gctrl_ex_worp_hit_chk(gs, app, num, px, py) == 0) return 0;  // a warp object in the way
      return 1;
    }
    if (app.gchr_char_type[at(k)] == kKindPusher || app.scr_flg[save_flag::kMapFloorDisplay] != 0) return 0;
    // Image 1 ends the search either way; another image lets the next row try. The reach is
    // measured from the controlled character, not from `num`.
    if (app.gchr_image_num[at(k)] == 1) {
      return app.gchr_char_type[at(k)] == kKindMonster &&
                     char_atr_chk(gs, app, app.plyIdx, app.nuru_vec, k) == 1
                 ? 2
                 : 0;
    }
  }
  return 0;
}

// Gives the slot `num` meets at (x, y), or -1. Only the warp and box tests use that point; ghosts
// and people are measured from where `num` stands now.
int32_t gctrl_chr_idx_search_sub(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y,
                                 int32_t mode, int32_t sub) {
  if (!slot_ok(num)) return -1;
  const auto n = at(num);
  if ((mode & kFarWarp) == 0 && sub == 0) {
    const int32_t w = gctrl_worp_hit_chk(gs, app, num, x, y, 0);
    if (w >= 0) {
      app.worp_ret = 1;
      // A monster gets 256 in place of the warp's number; worp_ret is set in both cases.
      return app.gchr_char_type[n] == kKindMonster ? 256 : w;
    }
  }
  const int32_t m = mode & ~(kPointProbe | kFarWarp);
  const bool point = (mode & kPointProbe) != 0;
  const int32_t w = app.gchr_atr_size_x[n], h = app.gchr_atr_size_y[n];
  const int32_t cx = app.gchr_x[n] + w / 2, cy = app.gchr_y[n] + h / 2;
  // The reference point for people lies 30 units inside the mover's corner; the bits of `sub`
  // shift it by one unit right, left, down or up.
  int32_t l = app.gchr_x[n] + 30, o = app.gchr_y[n] + 30;
  if ((sub & 0x01) != 0) ++l;
  if ((sub & 0x02) != 0) --l;
  if ((sub & 0x04) != 0) ++o;
  if ((sub & 0x08) != 0) --o;

  const int32_t count = char_count(app);
  for (int32_t i = 0; i < count; ++i) {
    const int32_t k = m == 1 ? i : count - 1 - i;
    const auto s = at(k);
    if (k == num || k == app.ply_act_num || k == app.worp_chr_idx) continue;
    if (!gchr_chk_life(gs, app, k) || (app.gchr_flg[s] & gchr::kHidden) != 0) continue;
    if (app.gchr_move_type[s] == kRuleGhost) {
      if (sub == 0 && holds(app, k, cx, cy)) return k;
      continue;
    }
    if (person(app, k)) {
      // Slots from 2 up use the plain box test, without the second look at the edges.
      if (num >= 2) {
        if (sub == 0 && holds(app, k, l, o)) return k;
        continue;
      }
      // The members meet a person by its centre; on its very edge they look
      // one unit further out, so that a neighbour standing there answers.
      const int32_t hw = app.gchr_atr_size_x[s] / 2, hh = app.gchr_atr_size_y[s] / 2;
      const int32_t dx = l - (app.gchr_x[s] + hw), dy = o - (app.gchr_y[s] + hh);
      const int32_t ax = std::abs(dx), ay = std::abs(dy);
      if (ax < hw && ay < hh) return k;
      // With people 60 wide, dx 30 lies on the edge. One unit further right, a neighbour 60 units
      // along goes from -30 to -29 and now counts as met.
      if (sub == 0 && ax <= hw && ay <= hh) {
        int32_t again = 0;
        if (ax == hw) again |= dx >= 0 ? 0x01 : 0x02;
        if (ay == hh) again |= dy >= 0 ? 0x04 : 0x08;
        // sub is non-zero below, so the search goes no deeper than this.
        const int32_t r = gctrl_chr_idx_search_sub(gs, app, num, x, y, mode, again);
        if (r != -1 && r != k) return r;
      }
      continue;
    }
    // The shifted second look is for people only; other boxes were already tested at the unshifted
    // place or still will be.
    if (sub != 0) continue;
    const int32_t kl = app.gchr_x[s], kt = app.gchr_y[s];
    const int32_t kr = kl + app.gchr_atr_size_x[s] - 1, kb = kt + app.gchr_atr_size_y[s] - 1;
    // Inclusive edges on both sides: here one shared unit is a hit, unlike in squ_hit_chk.
    if (point) {
      if (kl <= x && x <= kr && kt <= y && y <= kb) return k;
    } else if (x <= kr && x + w - 1 >= kl && y <= kb && y + h - 1 >= kt) {
      return k;
    }
  }
  return -1;
}

}  // namespace game
