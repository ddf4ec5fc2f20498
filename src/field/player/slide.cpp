// The forced keys of slippery floors: on a slippery cell the player goes on
// sliding the way he was going, longer the longer he keeps going, and a
// new direction takes hold only after it has been asked for a while; the
// slide's last step ends on a cell.
#include "field/player/slide.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/key_masks.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/sound.h"
#include "data/tables/field_tables.h"
#include "field/characters/later_actions.h"
#include "field/collision/collision.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kRing = 8;

// The fields of a queue entry.
constexpr size_t kKey = 0, kFrames = 1, kSame = 2, kLast = 3;

constexpr int32_t kStartFrames = 8, kMaxFrames = 24, kFullSpeedFrames = 22, kGrowFrames = 4;
constexpr int32_t kTurnRequests = 10;  // requests in a row before a new direction takes over
constexpr int32_t kTurnSpeed = 7;

// The key of each direction of travel.
constexpr int64_t kTravelKey[8] = {_KEY_DIR_RIGHT,
                                   _KEY_DIR_UP,
                                   _KEY_DIR_LEFT,
                                   _KEY_DIR_DOWN,
                                   _KEY_DIR_RIGHT | _KEY_DIR_UP,
                                   _KEY_DIR_LEFT | _KEY_DIR_UP,
                                   _KEY_DIR_LEFT | _KEY_DIR_DOWN,
                                   _KEY_DIR_RIGHT | _KEY_DIR_DOWN};

int32_t player_bits(const GameLib& app) {
  return app.scr_hensu[save_var::kFieldPlayerBits];
}

bool together_copying(const GameLib& app) {
  return (player_bits(app) & (ply_state::kApart | ply_state::kLinked)) ==
         (ply_state::kApart | ply_state::kLinked);
}

// Only the two field members have slide outputs.
bool member(int32_t k) {
  return k == 0 || k == 1;
}

// The read position, kept on the ring whatever was stored in it.
size_t read_pos(const GameLib& app) {
  return static_cast<size_t>(app.spc_key_st & (kRing - 1));
}
bool queue_empty(const GameLib& app) {
  return (app.spc_key_st & (kRing - 1)) == (app.spc_key_ed & (kRing - 1));
}

void start_anew(GameLib& app, int64_t key, int32_t cnt) {
  app.chr_ptn_lock_wait.fill(-1);
  app.ply_spd_chg.fill(0);
  app.spc_key_st = 0;
  auto& e = app.spc_key_buff[0];
  e.fill(0);
  e[kKey] = key;
  e[kFrames] = cnt;
  e[kSame] = 0;
  e[kLast] = key;
  app.spc_key_ed = 1;
}

void clear_slide(GameLib& app) {
  app.chr_ptn_lock.fill(0);
  app.ply_spd_chg.fill(0);
  app.suberi_key.fill(0);
  app.spc_key_st = app.spc_key_ed = 0;
}

}  // namespace

void spc_key_init(gameSystem&, GameLib& app) {
  clear_slide(app);
}

// The keys read here are the player step's, taken once a frame by
// slide_keys at the start of gctrl_player_main (field/player/step.cpp),
// before anything of the frame can call this: joy_chk the keys held this
// frame, joySripKey the direction keys pressed since the slide began,
// joy_memo the direction the running slide remembers (-1 while a script or
// a message holds the field).  The forced key queued here is read by the
// same step's forced_key, in place of the direction keys, before the
// command keys and the move; the move then slides the player on
// (ply_move_ctrl, field/player/move.cpp).
void srip_spc_key_set(gameSystem& gs, GameLib& app) {
  app.not_srip_cnt = 0;
  if (app.worpWalkOld > 0) return;
  const int32_t p = app.plyIdx;
  const int32_t d = p >= 0 && at(p) < app.gchr_move_muki.size() ? app.gchr_move_muki[at(p)] : -1;
  const int64_t m = d >= 0 && d < 8 ? kTravelKey[d] : 0;
  if (app.joy_memo == -1) return;
  if ((app.joy_memo & keys::kDirs) != 0) {
    spc_key_set(gs, app, app.joy_memo & keys::kDirs, kStartFrames, 1);
    app.joySripKey = 0;
    return;
  }
  if ((app.joy_chk & keys::kDirs) != 0) {
    spc_key_set(gs, app, app.joy_chk & keys::kDirs, kStartFrames, 1);
    app.joySripKey = 0;
    app.joy = app.joy_chk;
    return;
  }
  if ((app.joySripKey & keys::kDirs) != 0) {
    spc_key_set(gs, app, m, kStartFrames, 1);
    app.joy = m;
    app.joySripKey = 0;
  }
}

void spc_key_set(gameSystem& gs, GameLib& app, int64_t key, int32_t cnt, int32_t mode) {
  const int32_t p = app.plyIdx, sub = app.ply_sub_num;
  if (mode == 2 || (app.chr_mov_flg != 0 && app.chr_mov_num == p)) {
    clear_slide(app);
    return;
  }
  if (mode == 4) {
    if (queue_empty(app)) return;
    auto& f = app.spc_key_buff[read_pos(app)][kFrames];
    f = std::max<int64_t>(std::min<int64_t>(f, 2) - 1, 1);
  } else if (mode == 0 || queue_empty(app)) {
    start_anew(app, key, cnt);
    return;
  }

  auto& e = app.spc_key_buff[read_pos(app)];
  const int32_t full = app.scr_hensu[save_var::kWarpKeyState] >= 1 ? 30 : 15;
  const auto speed = static_cast<int16_t>(e[kFrames] < kFullSpeedFrames ? full / 2 : full);
  if (member(p)) app.ply_spd_chg[at(p)] = speed;
  if (together_copying(app) && member(sub)) app.ply_spd_chg[at(sub)] = speed;

  const int64_t a = key & keys::kDirs;
  if (a == 0) return;

  if (a != (e[kKey] & keys::kDirs)) {
    // Another way: the player slows down and shows it, but keeps sliding.
    app.chr_ptn_lock_wait.fill(-1);
    if (member(p)) {
      app.ply_spd_chg[at(p)] = kTurnSpeed;
      app.chr_ptn_lock[at(p)] = a;
    }
    if ((player_bits(app) & ply_state::kHoldsPartner) != 0 && member(sub)) app.suberi_key[at(sub)] = a;
    if (together_copying(app)) {
      if (member(sub)) {
        app.ply_spd_chg[at(sub)] = kTurnSpeed;
        app.gchr_spd[at(sub)] = kTurnSpeed;
      }
      app.chr_ptn_lock.fill(a);
      e[kFrames] = std::max<int64_t>(e[kFrames] - 2, 1);
    }
    if (a == e[kLast]) {
      ++e[kSame];
    } else {
      e[kSame] = 0;
      e[kLast] = a;
    }
    if (e[kSame] >= kTurnRequests) {
      start_anew(app, a, cnt / 2);
    } else if (e[kFrames] <= 0) {
      start_anew(app, a, cnt);
    }
    return;
  }

  // The same way: the slide grows, up to its longest.
  app.chr_ptn_lock.fill(0);
  e[kFrames] += kGrowFrames;
  if (e[kFrames] > kMaxFrames) {
    if (app.first_suberi_flg == 0) snd_req_sub(gs, app, se::kDecide, 1);
    app.first_suberi_flg = 4;
    e[kFrames] = kMaxFrames;
  }
  e[kSame] = 0;
  e[kLast] = a;
  if (member(p)) app.suberi_key[at(p)] = a;
  if ((player_bits(app) & ply_state::kApart) == 0 && member(sub)) app.suberi_key[at(sub)] = a;
}

int64_t spc_key_chk(gameSystem&, GameLib& app) {
  if (queue_empty(app)) return -1;
  auto& e = app.spc_key_buff[read_pos(app)];
  if (e[kFrames] <= 0) return -1;
  const int64_t key = e[kKey];
  if (--e[kFrames] > 0) return key;
  e[kFrames] = 0;
  app.spc_key_st = (app.spc_key_st + 1) & (kRing - 1);
  app.spc_key_ed &= kRing - 1;
  return queue_empty(app) ? -2 : key;
}

int64_t spc_key_now(const GameLib& app) {
  if (queue_empty(app)) return 0;
  const auto& e = app.spc_key_buff[read_pos(app)];
  return e[kFrames] > 0 ? e[kKey] & keys::kDirs : 0;
}

int32_t spc_key_info(gameSystem&, GameLib& app) {
  if (queue_empty(app)) return 0;
  return app.spc_key_buff[read_pos(app)][kFrames] > 0 ? 1 : 0;
}

int32_t mov_srp_chk(gameSystem&, GameLib& app, int32_t num, int32_t spd, int32_t /*mod*/) {
  if (num < 0 || at(num) >= app.gchr_muki.size()) return spd;
  const auto n = at(num);
  const int32_t a = app.gchr_muki[n];
  if (a < 0 || a > 7) return spd;
  const int32_t w = app.gchr_atr_size_x[n], h = app.gchr_atr_size_y[n];
  int32_t x = app.gchr_x[n] + spd * dir_unit_tbl[at(a)][0];
  int32_t y = app.gchr_y[n] + spd * dir_unit_tbl[at(a)][1];
  const bool odd = (a & 1) != 0;
  if (odd) {
    x += w / 2;
  } else {
    y += h / 2;
  }
  if (a == 3) y += h - 1;
  if (a == 0) x += w - 1;

  // The cell ahead; off the map (or the map arrays) it is a wall, which is
  // the mover's to refuse.
  const int32_t mx = x / grid::kCell, my = y / grid::kCell;
  const int32_t sx = std::min<int32_t>(app.map_size_x, static_cast<int32_t>(app.map_data.size()));
  const int32_t sy = std::min<int32_t>(app.map_size_y, static_cast<int32_t>(app.map_data[0].size()));
  const bool inside = x >= 0 && y >= 0 && mx < sx && my < sy;
  // Plain floor or a hole ahead (up to the holes' bound) takes the whole
  // step; anything past it (a slippery or trigger floor, a taken cell)
  // only as far as the cell boundary.
  if (!inside || (app.map_data[at(mx)][at(my)] & 0x20FF) <= app.atrWlk[3]) return spd;

  const int32_t r = (odd ? app.gchr_y[n] : app.gchr_x[n]) % grid::kCell;
  if (a == 0 || a == 3) return r == 0 ? 0 : grid::kCell - r;
  return r;
}

}  // namespace game
