// The warps of the current map as the collision sees them: which warp a
// character at a point takes, how far inside it must stand, the warps that
// stand in the way of touch-to-walk, the older whole-box test of the
// character search, and whether the map a warp leads to is there at all.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/sys_file.h"
#include "data/tables/map_file_tables.h"
#include "field/characters/characters.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "field/map/map_files.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

using collision_slots::char_count;
using collision_slots::slot_ok;

constexpr int32_t kKindMonster = 1;
constexpr int32_t kSameMapParams = 3;
constexpr int32_t kFileWarp = 8;
constexpr int32_t kStopsTouchWalk = 4;  // worp_muki from here on: the facing is the value - 4
constexpr int32_t kCornerReach = 23;    // the corner tolerance of mode 1
constexpr int32_t kStepShare = 30;      // a box this far into a warp from above, on a kind-9 cell
constexpr int32_t kTouchedWarp = 1000;  // ply_next_talk_id of a warp chosen by touch
constexpr int32_t kGuardState = 2;      // gchr_spc of a character that guards a warp on a vehicle
// Per facing of a guard (0-3), the three travel directions that come at it.
constexpr int32_t kAgainstGuard[4][3] = {{2, 5, 6}, {3, 6, 7}, {0, 4, 7}, {1, 4, 5}};

int32_t warp_count(const GameLib& app) {
  const int32_t n = app.worp_chr_cnt;
  return std::clamp<int32_t>(n, 0, cap::kWarps);
}

bool warp_ok(int32_t i) {
  return in_range(i, cap::kWarps);
}

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

bool player(const GameLib& app, int32_t num) {
  return num == app.plyIdx;
}

bool monster(const GameLib& app, int32_t num) {
  return app.gchr_char_type[at(num)] == kKindMonster;
}

// A character that may not use warps hides the warp character.
void hide_warp_char(GameLib& app) {
  if (slot_ok(app.worp_chr_idx)) app.gchr_flg[at(app.worp_chr_idx)] = gchr::kWarpUsed;
}

bool point_in_warp(const GameLib& app, int32_t i, int32_t x, int32_t y) {
  const auto w = static_cast<size_t>(i);
  return app.worp_x[w] <= x && x < app.worp_x[w] + app.worp_atr_size_x[w] && app.worp_y[w] <= y &&
         y < app.worp_y[w] + app.worp_atr_size_y[w];
}

// On a vehicle a character in guard state may bar the warp under it to a
// player coming at it from the three directions against its facing.
bool barred_by_guard(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y) {
  if (app.scr_flg[save_flag::kTravel] == 0 || var(app, save_var::kWarpKeyState) < 1 || app.eveChrCnt < 3)
    return false;
  for (int32_t k = char_count(app) - 1; k >= 2; --k) {
    const auto s = at(k);
    if (app.gchr_spc[s] != kGuardState || !gchr_chk_life(gs, app, k) ||
        (app.gchr_flg[s] & gchr::kHidden) != 0)
      continue;
    const bool holds = app.gchr_x[s] <= x && x < app.gchr_x[s] + app.gchr_atr_size_x[s] &&
                       app.gchr_y[s] <= y && y < app.gchr_y[s] + app.gchr_atr_size_y[s];
    if (!holds) continue;
    const int32_t moving = app.gchr_move_muki[at(num)];
    for (const int32_t d : kAgainstGuard[app.gchr_muki[s] & 3])
      if (moving == d) return true;
    return false;
  }
  return false;
}

// The warp character takes the place, facing, heights and size of warp i,
// and the warp's destination becomes the parameters of its event.
void set_up_warp_char(GameLib& app, int32_t i) {
  const auto w = static_cast<size_t>(i);
  const int32_t c = app.worp_chr_idx;
  if (slot_ok(c)) {
    const auto s = at(c);
    app.gchr_flg[s] = 1;
    app.gchr_x[s] = app.gchr_object_x[s] = app.gchr_old_x[s] = app.gchr_make_x[s] = app.worp_x[w];
    app.gchr_y[s] = app.gchr_object_y[s] = app.gchr_old_y[s] = app.gchr_make_y[s] = app.worp_y[w];
    int32_t muki = app.worp_muki[w];
    if (muki >= kStopsTouchWalk) muki -= kStopsTouchWalk;
    app.gchr_muki[s] = static_cast<int8_t>(muki);
    if (c <= 1) {
      app.ply_fmov_x[s] = app.worp_x[w] * 65536;
      app.ply_fmov_y[s] = app.worp_y[w] * 65536;
      app.ply_fmov_muki[s] = static_cast<int8_t>(muki);
    }
    app.gchr_height[s].fill(app.worp_height[w]);
    app.gchr_atr_size_x[s] = app.worp_atr_size_x[w];
    app.gchr_atr_size_y[s] = app.worp_atr_size_y[w];
  }

  const int32_t cnt = std::clamp<int32_t>(app.worp_para_cnt[w], 0, 4);
  app.makParCnt = cnt;
  for (int32_t k = 0; k < cnt; ++k)
    app.makParDat[static_cast<size_t>(k)] = app.worp_para[w][static_cast<size_t>(k)];
  if (cnt >= 3) {
    if (app.makParDat[2] >= kStopsTouchWalk) app.makParDat[2] -= kStopsTouchWalk;
    // A file warp puts the party one cell on past its destination cell, in
    // the destination facing, so that it does not stand on the way back.
    if (app.worp_flg[w] == kFileWarp) {
      switch (app.makParDat[2]) {
        case 0:
          app.makParDat[0] += grid::kCell;
          break;
        case 1:
          app.makParDat[1] -= grid::kCell;
          break;
        case 2:
          app.makParDat[0] -= grid::kCell;
          break;
        case 3:
          app.makParDat[1] += grid::kCell;
          break;
        default:
          break;
      }
    }
  }
  app.worpPosAddX = app.worp_x_ofs[w];
  app.worpPosAddY = app.worp_y_ofs[w];
  if (app.worp_map_name[w] >= 1) app.worp_name_bk = static_cast<int8_t>(app.worp_map_name[w] - 1);
  if (app.worp_bit_num[w] >= 1) app.worp_bit_bk = app.worp_bit_num[w];
}

}  // namespace

int32_t worp_hani_chk(gameSystem&, GameLib& app, int32_t x, int32_t y, int32_t i) {
  if (!warp_ok(i)) return 0;
  const auto w = static_cast<size_t>(i);
  return std::abs(app.worp_x[w] - x) <= kCornerReach && std::abs(app.worp_y[w] - y) <= kCornerReach ? 1 : 0;
}

int32_t worp_area_in_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t i) {
  if (!slot_ok(num) || !warp_ok(i)) return 0;
  const auto s = at(num);
  const auto w = static_cast<size_t>(i);
  const int32_t r = app.gchr_x[s] + app.gchr_atr_size_x[s];
  const int32_t b = app.gchr_y[s] + app.gchr_atr_size_y[s];
  const int32_t wx = app.worp_x[w], wy = app.worp_y[w];
  const bool across = wx <= r - grid::kCell && r <= wx + app.worp_atr_size_x[w];
  if (!across) return 0;
  if (wy <= b - grid::kCell && b <= wy + app.worp_atr_size_y[w]) return 1;
  // Half a cell in from above is enough where the warp's edge is drawn on a
  // tile of kind 9.
  const int32_t first = app.atrWlk[9], count = app.atrWlkCnt[9];
  if (b - kStepShare != wy || count < 1) return 0;
  const int32_t px = r - grid::kCell, py = b - 1;
  if (px < 0 || py < 0) return 0;
  const int32_t hit = map_hit_get(gs, app, num, px / grid::kCell, py / grid::kCell);
  return hit >= first && hit <= first + count - 1 ? 1 : 0;
}

int32_t gctrl_worp_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t mode) {
  if (!slot_ok(num)) return -1;
  const bool is_player = player(app, num), is_monster = monster(app, num);
  if (!is_player && !is_monster) {
    hide_warp_char(app);
    return -1;
  }
  const bool carrying = (var(app, save_var::kFieldPlayerBits) & ply_state::kHoldsObject) != 0;
  bool looked = false;
  int32_t hit = -1;
  for (int32_t i = warp_count(app) - 1; i >= 0; --i) {
    const auto w = static_cast<size_t>(i);
    if (app.worp_flg[w] == 0) continue;
    looked = true;
    const bool inside = point_in_warp(app, i, x, y);
    bool taken = inside && (app.worp_para_cnt[w] == kSameMapParams || !carrying || is_monster);
    if (mode == 1 && worp_hani_chk(gs, app, x, y, i) == 1) taken = true;
    if (taken) {
      hit = i;
      break;
    }
    // A carried object may not leave the map: ask for the message once.
    if (inside && app.not_worp_dialog_flg == 0) app.not_worp_dialog_flg = 1;
  }
  if (hit < 0) {
    if (!looked && app.not_worp_dialog_flg >= 4) app.not_worp_dialog_flg = 0;
    return -1;
  }
  if (is_monster) return hit;
  if (worp_area_in_chk(gs, app, num, hit) == 0) return -1;
  if (is_player && barred_by_guard(gs, app, num, x, y)) return -1;
  app.worp_hit_idx = hit;
  app.worp_on_flg = 1;
  if (mode == 4) return app.worp_chr_idx;
  set_up_warp_char(app, hit);
  return slot_ok(app.worp_chr_idx) ? app.worp_chr_idx : -1;
}

int32_t gctrl_worp_idx_search(gameSystem&, GameLib& app, int32_t num, int32_t x, int32_t y) {
  if (!slot_ok(num)) return -1;
  const int32_t bw = app.gchr_atr_size_x[at(num)], bh = app.gchr_atr_size_y[at(num)];
  for (int32_t i = warp_count(app) - 1; i >= 0; --i) {
    const auto w = static_cast<size_t>(i);
    if (app.worp_flg[w] == 0) continue;
    // A box touching the warp from the left or from above counts.
    if (x + bw >= app.worp_x[w] && x < app.worp_x[w] + app.worp_atr_size_x[w] && y + bh >= app.worp_y[w] &&
        y < app.worp_y[w] + app.worp_atr_size_y[w])
      return i;
  }
  return -1;
}

int32_t gctrl_ex_worp_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y) {
  if (app.now_worp_hit != 0) return -1;
  const int32_t w = gctrl_worp_idx_search(gs, app, num, x, y);
  if (w < 0 || app.worp_muki[static_cast<size_t>(w)] < kStopsTouchWalk) return -1;
  if ((app.joy & DEF_KEY_MOVE) != 0) return -1;  // walking into it on purpose
  if (app.ply_next_talk_id == kTouchedWarp + w) return -1;
  return 0;
}

int32_t worp_hit_chk(gameSystem&, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t mode) {
  if (!slot_ok(num)) return -1;
  const bool is_player = player(app, num), is_monster = monster(app, num);
  if ((is_player && app.scr_flg[save_flag::kTravel] != 0) || (!is_player && !is_monster)) {
    hide_warp_char(app);
    return -1;
  }
  const int32_t bw = app.gchr_atr_size_x[at(num)], bh = app.gchr_atr_size_y[at(num)];
  for (int32_t i = 0; i < warp_count(app); ++i) {
    const auto w = static_cast<size_t>(i);
    if (app.worp_flg[w] == 0) continue;
    const bool whole = app.worp_x[w] <= x && x + bw <= app.worp_x[w] + app.worp_atr_size_x[w] &&
                       app.worp_y[w] <= y && y + bh <= app.worp_y[w] + app.worp_atr_size_y[w];
    const bool corner = mode == 1 && std::abs(app.worp_x[w] - x) <= kCornerReach &&
                        std::abs(app.worp_y[w] - y) <= kCornerReach;
    if (!whole && !corner) continue;
    if (is_monster) return i;
    app.worp_hit_idx = i;
    return app.worp_chr_idx;
  }
  return -1;
}

void worp_hit_para_set(gameSystem&, GameLib& app) {
  const int32_t i = app.worp_hit_idx;
  const int32_t c = app.worp_chr_idx;
  if (!warp_ok(i) || !slot_ok(c)) return;
  const auto w = static_cast<size_t>(i);
  const auto s = at(c);
  app.gchr_flg[s] = 1;
  app.gchr_x[s] = app.gchr_object_x[s] = app.gchr_old_x[s] = app.gchr_make_x[s] = app.worp_x[w];
  app.gchr_y[s] = app.gchr_object_y[s] = app.gchr_old_y[s] = app.gchr_make_y[s] = app.worp_y[w];
  app.gchr_muki[s] = app.worp_muki[w];
  app.gchr_atr_size_x[s] = app.worp_atr_size_x[w];
  app.gchr_atr_size_y[s] = app.worp_atr_size_y[w];
  app.worp_snd_flg = 1;
  const int32_t cnt = std::clamp<int32_t>(app.worp_para_cnt[w], 0, 4);
  app.makParCnt = cnt;
  for (int32_t k = 0; k < cnt; ++k)
    app.makParDat[static_cast<size_t>(k)] = app.worp_para[w][static_cast<size_t>(k)];
  if (app.worp_map_name[w] >= 1) {
    const int32_t name = app.worp_map_name[w] - 1;
    var(app, save_var::kMapNameIndex) = static_cast<int16_t>(name);
    if (name >= 1 && name <= 13) var(app, save_var::kMapNameKept) = static_cast<int16_t>(name);
  }
  if (app.worp_bit_num[w] >= 1) {
    const int32_t bit = app.worp_bit_num[w];
    var(app, save_var::kMapChangeValue) = static_cast<int16_t>(bit);
    if (sint_bit_get(app, app.scr_hensu, save_var::kWarpVisited, save_var::kWarpVisitedWords, bit) == 0)
      sint_bit_set(app, app.scr_hensu, save_var::kWarpVisited, save_var::kWarpVisitedWords, bit, 1);
  }
}

int32_t worp_map_chk(gameSystem& gs, GameLib& app, int32_t map_code) {
  const int32_t map = map_code >> 2, place = map_code & 3;
  bool there = false;
  if (map_code >= 0 && map < kMapCount) {
    const int32_t row = gctrl_map_idx_get(gs, app, map, place);
    if (row >= 0 && row < kMapFileRows) {
      const std::string_view name = map_ptn_file_tbl[static_cast<size_t>(row)][kMapFileCells];
      there = !name.empty() && gs.host.pf.resources.size(platform::ResKind::Data, resource_name_of(name)) > 0;
    }
  }
#ifndef NDEBUG
  if (!there)
    std::fprintf(stderr, "warp: map %d place %d is not in the resources; warp refused\n", map, place);
#endif
  return there ? 1 : 0;
}

}  // namespace game
