/*
 * Spreads an effect-list number into single slot requests and settles where each of them shows.
 * effect_request hands list numbers to ani_link_req, which walks the list, skips entries already
 * in the one-draw record, moves the position through pos_mov_efe_chk and takes a slot with
 * efe_req. The record sits in gs.shared_data and so holds across requests: one made for a second
 * target skips what the first one recorded.
 */
#include "battle/rules/effect_links.h"

#include <array>
#include <cstddef>
#include <cstdlib>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/effect_slots.h"
#include "data/tables/battle_layout_tables.h"
#include "data/tables/effect_link_tables.h"

namespace game {

namespace {

constexpr int32_t kEndMark = -1;
constexpr int32_t kGridCells = 9;
constexpr int32_t kEnemyAreaFirst = 9;
constexpr int32_t kOneDrawPairs = 5;

// The position mode of effect `no`, -1 for an effect shown on its target.
int32_t pos_mode(int32_t no) {
  for (const auto& row : efe_pos_mov_tbl)
    if (row[0] == no) return row[1];
  return -1;
}

// Grid cell `cell` of one side, in world units x 100; false when it is no
// cell.
bool cell_pos(bool enemy_side, int32_t cell, int32_t (&p)[3]) {
  if (cell < 0 || cell >= kGridCells) return false;
  const auto& row = enemy_side ? btl_mon_pos_dat[at(cell)] : btl_chr_pos_dat_sub[at(cell)];
  for (size_t k = 0; k < 3; ++k) p[k] = static_cast<int32_t>(row[k] * 100.0f);
  return true;
}

void put(int32_t (&p)[3], int32_t x, int32_t y, int32_t z) {
  p[0] = x;
  p[1] = y;
  p[2] = z;
}

}  // namespace

int32_t ani_link_req(gameSystem& gs, GameLib& app, int32_t ani_no, int32_t x, int32_t y, int32_t z,
                     int32_t mode, int32_t wait, float size, float tag_x, float tag_y, float tag_z,
                     float tag2_x, float tag2_y, float tag2_z) {
  if (ani_no < kAniLinkFirst || ani_no >= kAniLinkFirst + kAniLinkCount) return -1;
  const auto& list = ani_link_dat_tbl[at(ani_no - kAniLinkFirst)];
  // The request's start wait in frames as a delay in hundredths of a second.
  const int32_t base = (wait * 100) / -30;
  int32_t result = -1;
  // A list is pairs of effect number and own delay, closed by -1. A negative number marks an
  // effect to show once; its absolute value is the effect.
  for (size_t k = 0; k + 1 < list.size() && list[k] != kEndMark; k += 2) {
    const int32_t e = list[k], w = list[k + 1];
    const int32_t n = std::abs(e);
    if (one_draw_efe_chk(gs, app, n, w) != 0) continue;
    if (e < 0) one_draw_efe_no_set(gs, app, n, w);
    // Each entry starts again from the request's place, so a move made for one effect does not
    // carry over to the next.
    int32_t pos[3] = {x, y, z};
    pos_mov_efe_chk(gs, app, n, mode, app.area_check, pos);
    // A negative wait makes the slot start at once with a particle delay: wait 10 gives base -33,
    // an own delay of 20 makes it -53, and efe_start_get turns that into 0.53 seconds.
    result = efe_req(gs, app, 0, n, pos[0], pos[1], pos[2], mode, base - w, 0, size, tag_x, tag_y, tag_z,
                     tag2_x, tag2_y, tag2_z);
  }
  return result;
}

int32_t one_draw_efe_chk(gameSystem& gs, GameLib& /*app*/, int32_t no, int32_t wait) {
  const auto& rec = gs.shared_data->one_draw_efe_idx;
  for (int32_t k = 0; k < kOneDrawPairs; ++k)
    if (rec[at(2 * k)] == no && rec[at(2 * k + 1)] == wait) return 1;
  return 0;
}

void one_draw_efe_no_set(gameSystem& gs, GameLib& /*app*/, int32_t no, int32_t wait) {
  auto& rec = gs.shared_data->one_draw_efe_idx;
  for (int32_t k = 0; k < kOneDrawPairs; ++k) {
    if (rec[at(2 * k)] != -1) continue;
    rec[at(2 * k)] = static_cast<int16_t>(no);
    rec[at(2 * k + 1)] = static_cast<int16_t>(wait);
    return;
  }
}

void pos_mov_efe_chk(gameSystem& /*gs*/, GameLib& app, int32_t efe_idx, int32_t tag, int32_t s_area,
                     int32_t (&efe_pos)[3]) {
  if (tag < 1 || !btl_chr_idx_ok(tag - 1)) return;
  const int32_t mode = pos_mode(efe_idx);
  if (mode < 0) return;
  const bool enemy = tag > app.btl_ply_max;
  const int32_t a = app.btl_chr_area[at(tag - 1)];
  // Areas 9-17 are the enemies' grid, 0-8 the party's.
  const int32_t side_a = enemy ? a - kEnemyAreaFirst : a;
  const int32_t side_s = enemy ? s_area - kEnemyAreaFirst : s_area;
  int32_t p[3] = {0, 0, 0};
  switch (mode) {
    case 0:
      // One fixed cell stands for the target's whole row: enemy area 13 is side cell 4 in row 1,
      // giving cell 4, while party area 4 gives cell 5. The test for below 0 is needed because -1
      // / 3 is 0 and would pass as the first row.
      if (side_a < 0 || !cell_pos(enemy, 3 * (side_a / 3) + (enemy ? 1 : 2), p)) return;
      break;
    case 1:
      // The target's column, taken in the first row: enemy area 16 is side cell 7, giving cell 1.
      if (side_a < 0 || !cell_pos(enemy, side_a % 3, p)) return;
      break;
    case 2:
      put(p, -520, 50, 0);
      break;
    case 3:
      // Modes 3 and 4 go by the chosen area, not by the target's own.
      if (!cell_pos(enemy, side_s, p)) return;
      if (enemy) {
        p[0] += 75;
        p[1] -= 70;
      } else {
        p[0] -= 50;
        p[1] -= 55;
      }
      break;
    case 4:
      if (!cell_pos(enemy, side_s, p)) return;
      break;
    default:
      if (enemy)
        put(p, -355, 75, 0);
      else
        put(p, -790, 30, 0);
      break;
  }
  for (size_t k = 0; k < 3; ++k) efe_pos[k] = p[k];
}

}  // namespace game
