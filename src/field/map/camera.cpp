#include "field/map/camera.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/events/warp.h"
#include "field/map/overlays.h"
#include "field/player/player.h"
#include "script/scene.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int32_t kJumpDistance = 300;  // farther than this the camera jumps
constexpr int32_t kWrapMargin = 600;    // the ten cells at each edge of a world map
constexpr int32_t kJumpMark = -9999;    // scr_x after a warp: jump at the next step
constexpr int32_t kSpeedSlow = 15, kSpeedFast = 30, kSpeedLock = 600;

bool flag_set(const GameLib& app, int32_t n) {
  return app.scr_flg[static_cast<size_t>(n)] != 0;
}

bool slot_ok(const GameLib& app, int32_t n) {
  return n >= 0 && static_cast<size_t>(n) < app.gchr_x.size();
}

// One axis toward the view-lock position, never past the limits.
void lock_axis(int32_t& now, int32_t view, int32_t lo, int32_t hi_corner) {
  const int32_t d = view - now;
  if (d >= 1) {
    now = std::min(view, hi_corner);
  } else if (d <= -1) {
    now = std::max(view, lo);
  }
}

void clamp_axis(int32_t& now, int32_t lo, int32_t hi, int32_t dot) {
  if (now < lo) {
    now = lo;
  } else if (now + dot >= hi) {
    now = hi - dot;
  }
}

// The other side of the map for a position in the outer margin of a world
// map; `wraps` says whether it was in one.  A map too small to have two
// margins never wraps, or its player would be thrown back and forth.
int32_t wrapped(int32_t p, int32_t lo, int32_t hi, bool& wraps) {
  const int32_t w = hi - lo - 2 * kWrapMargin;
  wraps = false;
  if (w <= 0) return p;
  if (p < lo + kWrapMargin) {
    wraps = true;
    return p + w;
  }
  if (p > hi - kWrapMargin) {
    wraps = true;
    return p - w;
  }
  return p;
}

// On a world map the player, whichever character the view follows, is put
// at the same place on the far side once he walks into the outer margin;
// the warp makes the camera jump with him.
void world_wrap(gameSystem& gs, GameLib& app) {
  const int32_t ply = app.plyIdx;
  if (!slot_ok(app, ply)) return;
  const auto s = static_cast<size_t>(ply);
  const int32_t px = app.gchr_x[s], py = app.gchr_y[s];
  bool wx = false, wy = false;
  const int32_t nx = wrapped(px, app.scr_min_x, app.scr_max_x, wx);
  const int32_t ny = wrapped(py, app.scr_min_y, app.scr_max_y, wy);
  if (!wx && !wy) return;
  const int32_t ofx = nx - px, ofy = ny - py;
  map_top_obj_ofs_add(gs, app, ofx, ofy);
  if (app.ply_next_pos_x != -1 || app.ply_next_pos_y != -1) {
    app.ply_next_pos_x = static_cast<int16_t>(app.ply_next_pos_x + ofx);
    app.ply_next_pos_y = static_cast<int16_t>(app.ply_next_pos_y + ofy);
    app.ply_next_pos_disp_x = static_cast<int16_t>(app.ply_next_pos_disp_x + ofx);
    app.ply_next_pos_disp_y = static_cast<int16_t>(app.ply_next_pos_disp_y + ofy);
  }
  gctrl_chara_worp(gs, app, ply, nx, ny, app.gchr_muki[s]);
}

int32_t scroll_speed(gameSystem& gs, GameLib& app) {
  if (flag_set(app, save_flag::kViewScroll)) return kSpeedLock;
  if (app.worpWalk != 0) return kSpeedSlow;
  if (Scr_lock_chk(gs, app) == 1 || app.pshChr != -1) return kSpeedSlow;
  if (speed_max_chk(gs, app) == 1) return kSpeedFast;
  if (flag_set(app, save_flag::kTravel)) return kSpeedFast;
  if (slot_ok(app, app.plyIdx) && (app.gchr_flg[static_cast<size_t>(app.plyIdx)] & gchr::kOnBelt) != 0)
    return kSpeedFast;
  return kSpeedSlow;
}

void step_axis(int32_t& pos, int32_t target, int32_t s) {
  const int32_t d = target - pos;
  if (std::abs(d) > s) {
    pos += d > 0 ? s : -s;
  } else {
    pos = target;
  }
}

// The target's dead zone: a position within half a cell of the view's centre
// line leaves the axis alone; farther, the target follows it up to the limit
// it moves toward.
void anchor_axis(int32_t& now, int32_t p, int32_t dot, int32_t lo, int32_t hi) {
  const int32_t d = p - now - dot / 2;
  if (d > grid::kHalfCell) {
    now = std::min(hi - dot, now + d - grid::kHalfCell);
  } else if (d < -grid::kHalfCell) {
    now = std::max(lo, now + d + grid::kHalfCell);
  }
}

// The drawn position's dead zone: moving back it is held inside the limits
// on both sides, moving on only against the far one.
void base_axis(int32_t& pos, int32_t p, int32_t dot, int32_t lo, int32_t hi) {
  const int32_t d = p - pos - dot / 2;
  if (d > grid::kHalfCell) {
    pos = std::min(hi - dot, pos + d - grid::kHalfCell);
  } else if (d < -grid::kHalfCell) {
    pos += d + grid::kHalfCell;
    if (pos < lo) {
      pos = lo;
    } else if (pos > hi - dot) {
      pos = hi - dot;
    }
  }
}

}  // namespace

void gctrl_scroll_map(gameSystem& gs, GameLib& app, int32_t xpos, int32_t ypos, int32_t /*sofsx*/,
                      int32_t /*sofsy*/, int32_t ssizex, int32_t ssizey, int32_t /*mode*/) {
  const int32_t old_x = app.scr_now_x;
  if (flag_set(app, save_flag::kViewScroll)) {
    lock_axis(app.scr_now_x, app.view_x, app.scr_min_x, app.scr_max_x - app.scr_put_dot_size_x);
    lock_axis(app.scr_now_y, app.view_y, app.scr_min_y, app.scr_max_y - app.scr_put_dot_size_y);
  } else {
    // The middle of the character's cell in the middle of the view.
    app.scr_now_x = xpos - app.scr_put_dot_size_x / 2 + grid::kHalfCell;
    app.scr_now_y = ypos - app.scr_put_dot_size_y / 2 + grid::kHalfCell;
    if (app.scr_loop_flg != 0) {
      world_wrap(gs, app);
    } else {
      clamp_axis(app.scr_now_x, app.scr_min_x, app.scr_max_x, app.scr_put_dot_size_x);
      clamp_axis(app.scr_now_y, app.scr_min_y, app.scr_max_y, app.scr_put_dot_size_y);
    }
  }
  // An area no wider (higher) than the view sits in its middle.
  const int32_t area_w = app.scr_max_x - app.scr_min_x, area_h = app.scr_max_y - app.scr_min_y;
  if (area_w - ssizex <= 0) app.scr_now_x = app.scr_min_x - (ssizex - area_w) / 2;
  if (area_h - ssizey <= 0) app.scr_now_y = app.scr_min_y - (ssizey - area_h) / 2;

  if (app.map_top_obj_wind_flg != 0 && app.scr_now_x != old_x)
    map_top_obj_wind_set(gs, app, app.map_top_obj_wind_flg - 1);
  app.map_rewrite_flg = 1;
}

void gctrl_scroll_step(gameSystem& gs, GameLib& app) {
  const int32_t tx = app.scr_now_x, ty = app.scr_now_y;
  if (app.next_sroll_init != 0) {
    app.scr_x = tx;
    app.scr_y = ty;
    if (app.next_sroll_init > 0) --app.next_sroll_init;
    return;
  }
  if (std::abs(tx - app.scr_x) > kJumpDistance || std::abs(ty - app.scr_y) > kJumpDistance ||
      app.scr_x == kJumpMark) {
    app.scr_x = tx;
    app.scr_y = ty;
    return;
  }
  const int32_t s = scroll_speed(gs, app);
  step_axis(app.scr_x, tx, s);
  step_axis(app.scr_y, ty, s);
}

void gctrl_scroll_base_pos_get(gameSystem& /*gs*/, GameLib& app, int32_t xpos, int32_t ypos) {
  anchor_axis(app.scr_now_x, xpos, app.scr_put_dot_size_x, app.scr_min_x, app.scr_max_x);
  anchor_axis(app.scr_now_y, ypos, app.scr_put_dot_size_y, app.scr_min_y, app.scr_max_y);
}

void scroll_base_pos_get(gameSystem& /*gs*/, GameLib& app, int32_t xpos, int32_t ypos) {
  base_axis(app.scr_x, xpos, app.scr_put_dot_size_x, app.scr_min_x, app.scr_max_x);
  base_axis(app.scr_y, ypos, app.scr_put_dot_size_y, app.scr_min_y, app.scr_max_y);
}

int32_t speed_max_chk(gameSystem& gs, GameLib& app) {
  if (app.sys_save[sys_byte::kFieldSpeedLimit] != 0) return 1;
  if (boots_chk(gs, app) != 0) return 1;
  if (bos_war_item_spc_chk(gs, app, 2) >= 1) return 1;
  return 0;
}

}  // namespace game
