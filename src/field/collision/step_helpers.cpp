// Small questions and chores of the player step: whether a character may
// act, where a person turns when talked to, what the player touches, the
// end of a looping scripted move, the members' special-state countdown, the
// floor under a box and the reset of the player's action work.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "data/tables/field_tables.h"
#include "field/characters/char_draw.h"
#include "field/characters/characters.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "script/scene.h"
#include "script/walks.h"
#include "state/save_map.h"

namespace game {

namespace {

using collision_slots::char_count;
using collision_slots::slot_ok;

constexpr int32_t kLastTalkImage = 35;  // images above it are things, not people
constexpr int32_t kTouchSlack = 16;     // a touch reaches this much less than the box width

constexpr int32_t kStates = 9;          // special states of the field members
constexpr int32_t kStateTimers = 1614;  // + 2 x state + party slot: frames left
constexpr int32_t kFieldHp = 1412;      // + character: its stored field HP
constexpr int32_t kPartyKind = 0;       // the character kind of the field members

// The walk index of the cell under a corner; -1 off the map, which is no
// floor of any kind.
int32_t floor_walk(const GameLib& app, int32_t px, int32_t py) {
  const int32_t mx = px / grid::kCell, my = py / grid::kCell;
  if (mx < 0 || my < 0 || mx >= app.map_size_x || my >= app.map_size_y ||
      mx >= static_cast<int32_t>(app.map_data.size()) || my >= static_cast<int32_t>(app.map_data[0].size()))
    return -1;
  return app.map_data[at(mx)][at(my)] & 0xFFF;
}

}  // namespace

int32_t tnk_act_chk(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return 0;
  const auto n = at(num);
  if (app.gchr_act_cnt[n] != 0) app.gchr_act_cnt[n] = static_cast<int8_t>(app.gchr_act_cnt[n] - 1);
  if ((app.gchr_flg[n] & gchr::kActsWithHp) != 0 && app.gchr_hp[n] == 0) return 0;
  if ((app.gchr_flg[n] & gchr::kAlwaysActs) != 0) return 1;
  return app.gchr_act_cnt[n] == 0 && Scr_lock_chk(gs, app) == 0 ? 1 : 0;
}

int32_t talk_dir_chk(gameSystem&, GameLib& app, int32_t chr_id, int32_t ply_id) {
  if (!slot_ok(chr_id) || !slot_ok(ply_id)) return -1;
  const auto c = at(chr_id);
  if ((app.gchr_flg[c] & gchr::kKeepFacing) != 0) return -1;
  if (app.gchr_image_num[c] < 0 || app.gchr_image_num[c] > kLastTalkImage) return -1;
  // Big figures keep the pose they stand in.
  if (app.gchr_atr_size_x[c] != grid::kCell || app.gchr_atr_size_y[c] != grid::kCell) return app.gchr_muki[c];
  int32_t dx = app.gchr_x[c] - app.gchr_x[at(ply_id)];
  int32_t dy = app.gchr_y[c] - app.gchr_y[at(ply_id)];
  if (std::abs(dx) > std::abs(dy)) {
    dy = 0;
  } else {
    dx = 0;
  }
  if (dy > 0) return 1;
  if (dy < 0) return 3;
  if (dx > 0) return 2;
  if (dx < 0) return 0;
  return -1;
}

int32_t chr_touch_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y) {
  if (!slot_ok(num)) return -1;
  const int32_t reach = app.gchr_atr_size_x[at(num)] - kTouchSlack;
  for (int32_t k = char_count(app) - 1; k >= 0; --k) {
    if (k == num) continue;
    const auto s = at(k);
    if (!chk_scr_area(gs, app, k, app.gchr_x[s], app.gchr_y[s], 0, 0) || !gchr_chk_life(gs, app, k)) continue;
    if ((app.gchr_flg[s] & gchr::kHidden) != 0) continue;
    if ((std::abs(app.gchr_x[s] - x) + std::abs(app.gchr_y[s] - y)) / 2 < reach) return k;
  }
  return -1;
}

void move_lop_end_set(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return;
  const int32_t s = move_chr_chk(gs, app, num);
  if (s < 0 || s >= static_cast<int32_t>(app.move_pos_idx.size())) return;
  const auto n = at(num);
  app.move_pos_idx[at(s)] = app.move_pos_cnt[at(s)];
  app.gchr_object_x[n] = app.gchr_x[n];
  app.gchr_object_y[n] = app.gchr_y[n];
  app.move_lop_flg[at(s)] = 0;
  app.move_lop_chr = -1;
  if (num == 0 || num == 1) {
    app.ply_fmov_x[n] = app.gchr_x[n] * 65536;
    app.ply_fmov_y[n] = app.gchr_y[n] * 65536;
  }
}

void chk_ply_spc_ctrl(gameSystem&, GameLib& app) {
  const auto vars = static_cast<int32_t>(app.scr_hensu.size());
  // The field HP of the member in party slot s: his own while he walks this
  // map (field slot s holds him), else as the switch or the separation kept
  // it.  The kept value is written only by those two, so reading it for a
  // member on the field would end every state of a party that never split.
  const auto field_hp = [&app](int32_t s, int32_t c) -> int32_t {
    const auto f = at(s);
    const int32_t flags = app.gchr_flg[f];
    if ((flags & 1) != 0 && (flags & gchr::kRemoved) == 0 && app.gchr_char_type[f] == kPartyKind)
      return app.gchr_hp[f];
    return app.scr_hensu[at(kFieldHp + c)];
  };
  for (int32_t z = 0; z < kStates; ++z) {
    for (int32_t s = 0; s < 2; ++s) {
      const int32_t c = app.scr_hensu[at(save_var::kPartyOrder + s)];
      // A member number past the save's variables has no stored HP to read.
      if (c < 0 || kFieldHp + c >= vars) continue;
      int16_t& v = app.scr_hensu[at(kStateTimers + 2 * z + s)];
      if (field_hp(s, c) < 1) {
        v = 0;
      } else if (v >= 1) {
        --v;
      }
    }
  }
}

int32_t map_floor_chk(gameSystem&, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t vec,
                      int32_t flg) {
  if (!slot_ok(num)) return 0;
  const int32_t w = app.gchr_atr_size_x[at(num)], h = app.gchr_atr_size_y[at(num)];
  const int32_t hole = app.atrWlk[21], water = app.atrWlk[3], slip = app.atrWlk[5], trig = app.atrWlk[7];
  const int32_t top = trig == 0 ? water : trig;
  int32_t slippery = 0;
  for (const int8_t c : move_point_tbl2[at(vec & 3)]) {
    const int32_t px = (c & 1) != 0 ? x + w - 1 : x;
    const int32_t py = (c & 2) != 0 ? y + h - 1 : y;
    const int32_t v = floor_walk(app, px, py);
    if (v < 0 || v < hole || v > top || v <= water) continue;
    if (v <= slip) {
      ++slippery;
      if (flg == 1 && slippery >= 4) return 1;
    } else if (flg == 2 && trig != -1 && v <= trig) {
      return 1;
    }
  }
  return 0;
}

void ply_status_init(gameSystem&, GameLib& app) {
  app.oldMapX[0] = app.oldMapX[1] = 0;
  app.oldMapY[0] = app.oldMapY[1] = 0;
  app.ply_act_mov_sub.fill(0);
}

int32_t chr_dis_get(gameSystem&, GameLib& app, int32_t num1, int32_t num2, int32_t mod) {
  if (!slot_ok(num1) || !slot_ok(num2)) return 0;
  const auto centre = [&](int32_t n, bool x_axis) -> int64_t {
    const auto s = at(n);
    return x_axis ? app.gchr_object_x[s] + app.gchr_atr_size_x[s] / 2
                  : app.gchr_object_y[s] + app.gchr_atr_size_y[s] / 2;
  };
  const int64_t dx = centre(num1, true) - centre(num2, true);
  const int64_t dy = centre(num1, false) - centre(num2, false);
  if (mod != 0) return static_cast<int32_t>(((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy)) / 2);
  return static_cast<int32_t>(collision_slots::isqrt(static_cast<uint64_t>(dx * dx + dy * dy)));
}

}  // namespace game
